#include "cues/dataviews/cntChannelData.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/CChannelDataBuilder.h"
#include "cues/dataviews/ChannelDataSimpleBuild.h"
#include "cues/dataviews/ConsoleDataViewTools.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "common/modAppGlobals.h"
#include "cues/dataviews/RecordSetRowSource.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "platform/desktop/AppCursor.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

using ConsoleDataViewTools::PlaceInView;

namespace {

// Every entry from the event loop runs guarded, so a failure reaches the
// application's unhandled-exception handling under the handler's name.
void guarded(const QString& handler, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("cntChannelData.") + handler, work);
}

constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int kDesignWidth = 973;
constexpr int kDesignHeight = 587;
constexpr int kColumnWidth = 80;

const QColor kGrey(100, 100, 100);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kPink(255, 0, 127);

QString number(int64_t n) { return QString::number(n); }

bool contains(int64_t flags, int64_t bit) { return (flags & bit) == bit; }

} // namespace

cntChannelData::cntChannelData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntChannelData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    createControls();
    Event_Open();
}

cntChannelData::~cntChannelData() { Event_Close(); }

void cntChannelData::createControls()
{
    auto checkBox = [this](QWidget* box, const char* name, const char* caption, int l, int t, int w, int h) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), box ? box : this);
        c->setObjectName(QLatin1String(name));
        PlaceInView(c, box, l, t, w, h);
        return c;
    };
    auto bevel = [this](QWidget* box, const char* name, const char* caption, int l, int t, int w, int h) {
        auto* b = new QToolButton(box ? box : this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(caption));
        b->setFocusPolicy(Qt::NoFocus);
        PlaceInView(b, box, l, t, w, h);
        return b;
    };

    mEditChannel = new QLineEdit(this);
    mEditChannel->setObjectName(QStringLiteral("editChannel"));
    PlaceInView(mEditChannel, nullptr, 20, 15, 98, 32);
    QFont big = mEditChannel->font();
    big.setPointSize(20);
    big.setBold(true);
    mEditChannel->setFont(big);
    mEditChannel->setAlignment(Qt::AlignCenter);
    mEditChannel->installEventFilter(this);

    mPopmSequence = new QComboBox(this);
    mPopmSequence->setObjectName(QStringLiteral("popmSequence"));
    PlaceInView(mPopmSequence, nullptr, 150, 20, 190, 20);

    mLablSequence = new QLabel(QStringLiteral("Sequence"), this);
    mLablSequence->setObjectName(QStringLiteral("lablSequence"));
    mLablSequence->setAlignment(Qt::AlignCenter);
    PlaceInView(mLablSequence, nullptr, 211, -1, 69, 20);

    QFont nine = font();
    nine.setPointSize(9);
    mBevlChannel = bevel(nullptr, "bevlChannel", "Channel", 20, 49, 50, 16);
    mBevlFixture = bevel(nullptr, "bevlFixture", "Fixture", 68, 49, 50, 16);
    for (QToolButton* b : {mBevlChannel, mBevlFixture}) {
        b->setCheckable(true);
        b->setFont(nine);
    }
    mBevlChannel->setChecked(true);

    mGroupBox1 = new QGroupBox(QStringLiteral("Filter"), this);
    mGroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    PlaceInView(mGroupBox1, nullptr, 612, 1, 349, 100);
    mPopmFilterType = new QComboBox(mGroupBox1);
    mPopmFilterType->setObjectName(QStringLiteral("popmFilterType"));
    PlaceInView(mPopmFilterType, mGroupBox1, 621, 31, 218, 20);
    mPopmFilterData = new QComboBox(mGroupBox1);
    mPopmFilterData->setObjectName(QStringLiteral("popmFilterData"));
    PlaceInView(mPopmFilterData, mGroupBox1, 621, 63, 218, 20);
    mBevlApply = bevel(mGroupBox1, "bevlApply", "Apply", 872, 63, 60, 22);
    mBevlClear = bevel(mGroupBox1, "bevlClear", "Clear", 872, 31, 60, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{mPopmFilterType, mPopmFilterData, mBevlApply, mBevlClear}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    mGroupBox1->setVisible(false);

    mChbxShowAllCues = checkBox(nullptr, "chbxShowAllCues", "Show all cues", 150, 54, 124, 20);
    mChbxDisplayPresetValues = checkBox(nullptr, "chbxDisplayPresetValues", "Preset Values", 150, 83, 124, 20);

    mArrwChannel = new FwUpDownArrows(this);
    mArrwChannel->setObjectName(QStringLiteral("arrwChannel"));
    PlaceInView(mArrwChannel, nullptr, 125, 20, 13, 23);

    mTextProfileName = new QLabel(QStringLiteral("-"), this);
    mTextProfileName->setObjectName(QStringLiteral("textProfileName"));
    QFont profile = font();
    profile.setPointSize(12);
    profile.setBold(true);
    profile.setItalic(true);
    mTextProfileName->setFont(profile);
    mTextProfileName->setAutoFillBackground(true);
    PlaceInView(mTextProfileName, nullptr, 20, 69, 118, 20);

    mEditSearch = new QLineEdit(this);
    mEditSearch->setObjectName(QStringLiteral("editSearch"));
    PlaceInView(mEditSearch, nullptr, 751, 108, 109, 22);
    mBevlSearch = bevel(nullptr, "bevlSearch", "Search", 872, 110, 60, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{mEditSearch, mBevlSearch}) {
        w->setEnabled(false);
        w->setVisible(false);
    }

    mGroupBox2 = new QGroupBox(QStringLiteral("Highlight"), this);
    mGroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    PlaceInView(mGroupBox2, nullptr, 370, 1, 207, 158);
    mChbxAbsoluteValues = checkBox(mGroupBox2, "chbxAbsoluteValues", "Absolute Values", 382, 26, 149, 20);
    mChbxLiveMoves = checkBox(mGroupBox2, "chbxLiveMoves", "Live Moves", 382, 77, 149, 20);
    mChbxRedundantMoves = checkBox(mGroupBox2, "chbxRedundantMoves", "Redundant Moves", 382, 102, 149, 20);
    PlaceInView(ConsoleDataViewTools::MakeBullet(mGroupBox2, "StaticText2", kRed), mGroupBox2, 543, 26, 17, 20);
    PlaceInView(ConsoleDataViewTools::MakeBullet(mGroupBox2, "StaticText3", kRed), mGroupBox2, 543, 52, 17, 20);
    PlaceInView(ConsoleDataViewTools::MakeBullet(mGroupBox2, "StaticText4", kCyan), mGroupBox2, 543, 77, 17, 20);
    PlaceInView(ConsoleDataViewTools::MakeBullet(mGroupBox2, "StaticText5", kMagenta), mGroupBox2, 543, 102, 17, 20);
    mChbxAbsoluteIntensity = checkBox(mGroupBox2, "chbxAbsoluteIntensity", "Absolute Intensity", 400, 49, 146, 20);
    mChbxAbsoluteIntensity->setEnabled(false);
    mChbxHighlightEfects = checkBox(mGroupBox2, "chbxHighlightEfects", "Effects (MA2)", 382, 127, 149, 20);
    mChbxHighlightEfects->setEnabled(false);
    PlaceInView(ConsoleDataViewTools::MakeBullet(mGroupBox2, "StaticText51", kPink), mGroupBox2, 543, 127, 17, 20);

    mScrlGrid = new QScrollBar(Qt::Horizontal, this);
    mScrlGrid->setObjectName(QStringLiteral("scrlGrid"));
    mScrlGrid->setRange(1, 1);
    mScrlGrid->setValue(1);
    mScrlGrid->setSingleStep(1);
    mScrlGrid->setPageStep(20);
    mScrlGrid->setTracking(true);
    mScrlGrid->setFocusPolicy(Qt::StrongFocus);

    mChbxShowLabels = checkBox(nullptr, "chbxShowLabels", "Show Labels (EOS)", 150, 111, 136, 20);
    mChbxShowEffects = checkBox(nullptr, "chbxShowEffects", "Show Effects (MA2)", 150, 139, 165, 20);
    for (QCheckBox* c : {mChbxShowLabels, mChbxShowEffects}) {
        c->setChecked(true);
        c->setEnabled(false);
    }

    mListChanView = new ListSheet(this);
    mListChanView->setObjectName(QStringLiteral("listChanView"));
    mListChanView->Cols(1);
    mListChanView->HasHeading(true);
    mListChanView->AllowCellSelection = false;
    mListChanView->BorderColor = QColor(0, 0, 0);
    mListChanView->HasBackColor = false;
    mListChanView->SystemBackgroundColors = true;
    mListChanView->EvenBackColor = QColor(255, 255, 255);
    mListChanView->OddBackColor = QColor(222, 224, 244);
    mListChanView->OutOfBoundsColor = QColor(180, 180, 180);
    mListChanView->SelectionColor = QColor(235, 181, 98);
    mListChanView->RequestRowData = [this](ListSheet* sheet, ListRow& row, IListRowSource& rs) {
        guarded(QStringLiteral("listChanView_RequestRowData"), [&] { listChanView_RequestRowData(sheet, &row, &rs); });
    };
    resizeEvent(nullptr);

    // Wiring.
    connect(mPopmSequence, &QComboBox::currentIndexChanged, this,
            [this] { guarded(QStringLiteral("popmSequence_Change"), [this] { popmSequence_Change(mPopmSequence); }); });
    connect(mBevlChannel, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlChannel_Action"), [this] { bevlChannel_Action(mBevlChannel); }); });
    connect(mBevlFixture, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlFixture_Action"), [this] { bevlFixture_Action(mBevlFixture); }); });
    connect(mPopmFilterType, &QComboBox::currentIndexChanged, this,
            [this] { guarded(QStringLiteral("popmFilterType_Change"), [this] { popmFilterType_Change(mPopmFilterType); }); });
    connect(mBevlApply, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlApply_Action"), [this] { bevlApply_Action(mBevlApply); }); });
    connect(mArrwChannel, &FwUpDownArrows::Up, this,
            [this] { guarded(QStringLiteral("arrwChannel_Up"), [this] { arrwChannel_Up(mArrwChannel); }); });
    connect(mArrwChannel, &FwUpDownArrows::Down, this,
            [this] { guarded(QStringLiteral("arrwChannel_Down"), [this] { arrwChannel_Down(mArrwChannel); }); });
    const std::pair<QCheckBox*, void (cntChannelData::*)(QCheckBox*)> boxes[] = {
        {mChbxShowAllCues, &cntChannelData::chbxShowAllCues_Action},
        {mChbxDisplayPresetValues, &cntChannelData::chbxDisplayPresetValues_Action},
        {mChbxAbsoluteValues, &cntChannelData::chbxAbsoluteValues_Action},
        {mChbxLiveMoves, &cntChannelData::chbxLiveMoves_Action},
        {mChbxRedundantMoves, &cntChannelData::chbxRedundantMoves_Action},
        {mChbxAbsoluteIntensity, &cntChannelData::chbxAbsoluteIntensity_Action},
        {mChbxHighlightEfects, &cntChannelData::chbxHighlightEfects_Action},
        {mChbxShowLabels, &cntChannelData::chbxShowLabels_Action},
        {mChbxShowEffects, &cntChannelData::chbxShowEffects_Action},
    };
    for (const auto& [box, handler] : boxes)
        connect(box, &QCheckBox::toggled, this, [this, box = box, handler = handler] {
            guarded(box->objectName() + QStringLiteral("_Action"), [=, this] { (this->*handler)(box); });
        });
    connect(mScrlGrid, &QScrollBar::valueChanged, this,
            [this] { guarded(QStringLiteral("scrlGrid_ValueChanged"), [this] { scrlGrid_ValueChanged(mScrlGrid); }); });
}

void cntChannelData::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    // The grid stretches both ways; the bar keeps to the bottom edge and
    // reaches a pixel past either side.
    const int dw = width() - kDesignWidth;
    const int dh = height() - kDesignHeight;
    if (mScrlGrid)
        mScrlGrid->setGeometry(-1, 571 + dh, 975 + dw, 16);
    if (mListChanView)
        mListChanView->setGeometry(0, 171, kDesignWidth + dw, 396 + dh);
}

bool cntChannelData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditChannel && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QString k = key->text();
        if (key->key() == Qt::Key_Return)
            k = QString(QChar(13));
        else if (key->key() == Qt::Key_Enter)
            k = QString(QChar(3));
        bool used = false;
        guarded(QStringLiteral("editChannel_KeyDown"), [&] { used = editChannel_KeyDown(mEditChannel, k); });
        return used;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Life cycle and status ----

void cntChannelData::Event_Open()
{
    channelDatabase = SQLiteDatabase::create();
    if (!channelDatabase->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Channel database"));
        return;
    }
    channelDatabase->SQLExecute(QStringLiteral("PRAGMA cache_size = 20000"));
    channelDatabase->SQLExecute(QStringLiteral("PRAGMA synchronous = 0"));
    if (!channelDatabase->SQLExecute(CChannelDataBuilder::CreateTableSQL()))
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error\n") + channelDatabase->ErrorMessage());
}

void cntChannelData::Event_Close()
{
    if (mListChanView)
        mListChanView->DataSource(nullptr);
    if (channelDatabase)
        channelDatabase->Close();
}

void cntChannelData::DisplayStatus(const QString& text)
{
    const int64_t a = mShowAbsoluteIntensity ? mCounter_AbsoluteValues + mCounter_AbsoluteIntensity : mCounter_AbsoluteValues;
    const QString l = number(mCounter_LiveMoves);
    const QString r = number(mCounter_RedundantMoves);
    const QString as = number(a);
    if (!text.isEmpty()) {
        mGeneralStatusText = text;
    } else {
        const int key = (mShowAbsoluteValues ? 4 : 0) | (mShowLiveMoves ? 2 : 0) | (mShowRedundantMoves ? 1 : 0);
        switch (key) {
        case 4: mGeneralStatusText = as + QStringLiteral(" Absolute parameters for this channel."); break;
        case 2: mGeneralStatusText = l + QStringLiteral(" Live moving parameters for this channel."); break;
        case 1: mGeneralStatusText = r + QStringLiteral(" Redundant moving parameters for this channel."); break;
        case 6:
            mGeneralStatusText
                = as + QStringLiteral(" Absolute, ") + l + QStringLiteral("  Live moving parameters for this channel.");
            break;
        case 5:
            mGeneralStatusText
                = as + QStringLiteral(" Absolute, ") + r + QStringLiteral("  Redundant moving parameters for this channel.");
            break;
        case 3:
            mGeneralStatusText
                = l + QStringLiteral(" Live moving, ") + r + QStringLiteral("  Redundant moving parameters for this channel.");
            break;
        case 7:
            mGeneralStatusText = as + QStringLiteral(" Absolute, ") + l + QStringLiteral(" Live moving, ") + r
                                 + QStringLiteral("  Redundant moving parameters for this channel.");
            break;
        default: mGeneralStatusText = number(mListChanView->Rows()) + QStringLiteral(" Cues for this channel."); break;
        }
    }
    IConsoleDataViewDocument::Require(QStringLiteral("cntChannelData.DisplayStatus"))
        .StatusBar_SetGeneralStatus(mGeneralStatusText);
}

QString cntChannelData::GetGeneralStatusText() { return mGeneralStatusText; }

void cntChannelData::DisableTrackedCueDataControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{mPopmSequence, mEditChannel, mArrwChannel, mBevlChannel, mBevlFixture})
        w->setEnabled(false);
}

void cntChannelData::EnableTrackedCueDataControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{mPopmSequence, mEditChannel, mArrwChannel, mBevlChannel, mBevlFixture})
        w->setEnabled(true);
}

// ---- Build and grid ----

void cntChannelData::BuildChannelDataDBase(RecordSet* rs)
{
    try {
        IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
        CChannelDataBuilder::Options o;
        o.consoleDataFormat = doc.GetConsoleDataFormat();
        o.consoleControlType = doc.GetConsoleControlType();
        o.sequence = currentSequence;
        o.fixtureMode = !channelMode();
        o.unit = o.fixtureMode ? currentFixture : currentChannel;
        o.displayAllCues = mDisplayAllCues;
        mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
        const CChannelDataBuilder::Result r = CChannelDataBuilder(doc.ShowDB(), channelDatabase, o).Build(rs);
        if (r.clearFailed)
            Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error.\nClearing records.\n") + r.clearError);
        mCounter_AbsoluteValues = r.absoluteValues;
        mCounter_LiveMoves = r.liveMoves;
        mCounter_RedundantMoves = r.redundantMoves;
        mCounter_AbsoluteIntensity = r.absoluteIntensity;
        if (r.insertFailed)
            Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.\n") + r.lastInsertError);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntChannelData.BuildChannelDataDBase"));
        throw;
    }
}

void cntChannelData::UpdateChannelDataGrid(const std::shared_ptr<RecordSet>& source)
{
    try {
        if (!source || source->RecordCount() < 1) {
            mListChanView->DeleteAllRows();
            mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
            DisplayStatus(QStringLiteral("No data for channel."));
            return;
        }
        BuildChannelDataDBase(source.get());
        auto rows = channelDatabase ? channelDatabase->SQLSelect(QStringLiteral("SELECT * FROM ChannelData")) : nullptr;
        if (!rows || rows->RecordCount() < 1) {
            mListChanView->UseDataSource(true);
            mListChanView->DataSource(nullptr);
            DisplayStatus(QStringLiteral("No data for channel."));
            return;
        }
        rows->MoveFirst();
        const int64_t p
            = std::min<int64_t>(rows->Field(QStringLiteral("NumParameters"))->IntegerValue(), CChannelDataBuilder::kGroups);
        const int64_t format = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).GetConsoleDataFormat();
        const bool partColumn = format == kEos || format == kGrandMA2;
        const int64_t first = partColumn ? 2 : 1;
        mListChanView->Cols(std::max<int64_t>(p, 0) + first);
        {
            // The value stays where it was; only the range follows the columns.
            const QSignalBlocker quiet(mScrlGrid);
            mScrlGrid->setRange(int(first + 1), int(mListChanView->Cols()));
        }
        // The grid sets single widths only within a width list it holds.
        mListChanView->ColumnWidths(
            QStringList(qsizetype(mListChanView->Cols()), QString::number(kColumnWidth)).join(QLatin1Char(',')));
        mListChanView->Heading(0, QStringLiteral("Cue"));
        mListChanView->ColumnWidth(0, kColumnWidth);
        if (partColumn) {
            mListChanView->Heading(1, QStringLiteral("Part"));
            mListChanView->ColumnWidth(1, kColumnWidth);
        }
        int64_t n = 1;
        for (int64_t c = first; c < mListChanView->Cols(); ++c, ++n) {
            mListChanView->Heading(c, rows->FieldText(QStringLiteral("ParameterName") + number(n)));
            mListChanView->ColumnWidth(c, kColumnWidth);
        }
        mListChanView->UseDataSource(true);
        mListChanView->DataSource(std::make_shared<RecordSetRowSource>(rows));
        DisplayStatus(QString());
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntChannelData.UpdateChannelDataGrid"));
        throw;
    }
}

void cntChannelData::listChanView_RequestRowData(ListSheet* sheet, ListRow* row, IListRowSource* records)
{
    (void)sheet;
    auto style = [this](bool font, const QColor& colour) {
        auto s = mListChanView->CreateStyle();
        if (font) {
            s->HasFontColor = true;
            s->FontColor = colour;
        } else {
            s->HasBackColor = true;
            s->BackColor = colour;
        }
        return s;
    };
    const auto grey = style(true, kGrey);
    const auto red = style(false, kRed);
    const auto cyan = style(false, kCyan);
    const auto magenta = style(false, kMagenta);
    const auto pink = style(false, kPink);

    auto* source = dynamic_cast<RecordSetRowSource*>(records);
    RecordSet* rs = source ? source->Records() : nullptr;
    if (!rs || rs->RecordCount() < 1 || rs->AfterLastRow() || !row)
        return;
    IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
    const int64_t format = doc.GetConsoleDataFormat();
    const QString cue = rs->FieldText(QStringLiteral("CueNumber"));
    const QString part = rs->FieldText(QStringLiteral("Part"));
    int64_t c = 1;
    if (format == kEos) {
        row->CellStyle(0, part.isEmpty() ? nullptr : grey);
        row->CellText(0, cue);
        row->CellStyle(1, nullptr);
        row->CellText(1, part);
        c = 2;
    } else if (format == kGrandMA2) {
        const bool zero = part == QStringLiteral("0");
        row->CellStyle(0, zero ? nullptr : grey);
        row->CellText(0, cue);
        row->CellStyle(1, nullptr);
        row->CellText(1, zero ? QString() : part);
        c = 2;
    } else {
        row->CellStyle(0, nullptr);
        row->CellText(0, cue);
    }
    const bool labels = format == kEos && doc.HasEOSLabelCache() && mShowLabels;
    const bool round = doc.RoundIntensityValues();
    const int64_t dimmer = rs->Field(QStringLiteral("DimmerParameterNumber"))
                               ? rs->Field(QStringLiteral("DimmerParameterNumber"))->IntegerValue()
                               : 0;
    int64_t n = 1;
    for (; c < mListChanView->Cols(); ++c) {
        const QString s = number(n);
        QString text = rs->FieldText(QStringLiteral("ParameterPreset") + s);
        if (labels)
            text = doc.GetEOSLabel(text);
        const QString value = rs->FieldText(QStringLiteral("ParameterValue") + s);
        DatabaseField* flagField = rs->Field(QStringLiteral("ParameterFlags") + s);
        const int64_t flags = flagField ? flagField->IntegerValue() : 0;
        const QString effect = rs->FieldText(QStringLiteral("ParameterEffectText") + s);
        if (mDisplayPresetValues)
            text = value;
        if (n == dimmer && round && value == text)
            text = number(int64_t(std::round(fw::Val(value))));
        if (mShowEffects && !effect.isEmpty())
            text = effect;
        DatabaseField* trackedField = rs->Field(QStringLiteral("ParameterTracked") + s);
        if (trackedField && trackedField->BooleanValue()) {
            row->CellStyle(c, grey);
        } else {
            row->CellStyle(c, nullptr);
            if (mShowAbsoluteValues && contains(flags, CChannelDataBuilder::kParameterFlagAbsoluteValue))
                row->CellStyle(c, red);
            else if (mHighlightEffects && contains(flags, CChannelDataBuilder::kParameterFlagEffect))
                row->CellStyle(c, pink);
            else if (mShowLiveMoves && contains(flags, CChannelDataBuilder::kParameterFlagLiveMove))
                row->CellStyle(c, cyan);
            else if (mShowRedundantMoves && contains(flags, CChannelDataBuilder::kParameterFlagRedundantMove))
                row->CellStyle(c, magenta);
            else if (mShowAbsoluteIntensity && contains(flags, CChannelDataBuilder::kParameterFlagAbsoluteIntensity))
                row->CellStyle(c, red);
        }
        row->CellText(c, text);
        if (n < CChannelDataBuilder::kGroups)
            ++n;
    }
}

void cntChannelData::BuildChannelDataDBase1(RecordSet* rs)
{
    if (!channelDatabase)
        throw NilObjectException(QStringLiteral("cntChannelData.BuildChannelDataDBase1"));
    if (!channelDatabase->SQLExecute(QStringLiteral("DELETE FROM ChannelData")))
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error.\nClearing records.\n")
                                   + channelDatabase->ErrorMessage());
    mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
    if (!rs || rs->RecordCount() < 1)
        return;
    std::vector<ChannelDataSimpleBuild::InputRow> rows;
    // From where the set stands, as the caller left it.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        ChannelDataSimpleBuild::InputRow r;
        r.cueNumber = rs->FieldText(QStringLiteral("CueNumber"));
        r.part = rs->FieldText(QStringLiteral("Part"));
        r.numParameters = int64_t(fw::Val(rs->FieldText(QStringLiteral("NumParameters"))));
        r.dimmer = int64_t(fw::Val(rs->FieldText(QStringLiteral("DimmerParameterNumber"))));
        for (int64_t n = 1; n <= std::min<int64_t>(r.numParameters, CChannelDataBuilder::kGroups + 1); ++n) {
            const QString s = number(n);
            r.slots.push_back({rs->FieldText(QStringLiteral("ParameterName") + s),
                               rs->FieldText(QStringLiteral("ParameterValue") + s),
                               rs->FieldText(QStringLiteral("ParameterPreset") + s)});
        }
        rows.push_back(std::move(r));
    }
    const ChannelDataSimpleBuild::Result built = ChannelDataSimpleBuild::Build(rows);
    auto insert = channelDatabase->Prepare(CChannelDataBuilder::InsertSQL());
    if (!insert)
        throw DatabaseException(channelDatabase->ErrorMessage());
    QString lastError;
    for (const ChannelDataSimpleBuild::OutputRow& r : built.rows) {
        if (r.numParameters > CChannelDataBuilder::kGroups) {
            lastError = CChannelDataBuilder::TooManyGroupsError();
            continue;
        }
        // Each row is stored on its own; no transaction spans the walk.
        const bool ok = insert->Execute([&r](SQLiteBinder& b) {
            int p = 0;
            b.Text(p++, r.cueNumber);
            b.Text(p++, r.part);
            b.Integer(p++, r.numParameters);
            if (r.hasDimmer)
                b.Integer(p++, r.dimmer);
            else
                b.Null(p++);
            for (int g = 0; g < CChannelDataBuilder::kGroups; ++g) {
                if (size_t(g) < r.slots.size()) {
                    const ChannelDataSimpleBuild::OutputSlot& o = r.slots[size_t(g)];
                    b.Text(p++, o.name);
                    b.Text(p++, o.preset);
                    b.Text(p++, o.value);
                    b.Boolean(p++, o.tracked);
                    b.Integer(p++, o.flags);
                } else {
                    for (int k = 0; k < 5; ++k)
                        b.Null(p++);
                }
                b.Null(p++); // effect text
                b.Null(p++); // effect data
            }
        });
        if (!ok)
            lastError = channelDatabase->ErrorMessage();
    }
    mCounter_AbsoluteValues = built.absoluteValues;
    mCounter_LiveMoves = built.liveMoves;
    if (!lastError.isEmpty())
        Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.\n") + lastError);
}

void cntChannelData::Debug_ActiveCueCount()
{
    if (!channelDatabase)
        throw NilObjectException(QStringLiteral("cntChannelData.Debug_ActiveCueCount"));
    std::vector<ChannelDataSimpleBuild::CountRow> rows;
    if (auto rs = channelDatabase->SQLSelect(QStringLiteral("SELECT * FROM ChannelData"))) {
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            ChannelDataSimpleBuild::CountRow r;
            r.cueNumber = rs->FieldText(QStringLiteral("CueNumber"));
            r.numParameters = int64_t(fw::Val(rs->FieldText(QStringLiteral("NumParameters"))));
            for (int64_t n = 1; n <= std::min<int64_t>(r.numParameters, CChannelDataBuilder::kGroups); ++n) {
                const QString s = number(n);
                r.names << rs->FieldText(QStringLiteral("ParameterName") + s);
                r.presets << rs->FieldText(QStringLiteral("ParameterPreset") + s);
                r.values << rs->FieldText(QStringLiteral("ParameterValue") + s);
            }
            rows.push_back(std::move(r));
        }
    }
    // Written always and straight to the log, whatever the debug switch says.
    DebugLog::write(ChannelDataSimpleBuild::ActiveCueCountLine(currentChannel, currentSequence,
                                                               ChannelDataSimpleBuild::ActiveCueCount(rows)));
}

void cntChannelData::scrlGrid_ValueChanged(QScrollBar* bar)
{
    for (int i = bar->minimum(); i <= bar->maximum(); ++i)
        mListChanView->ColumnWidth(i, i < bar->value() ? 0 : kColumnWidth);
    mListChanView->Refresh(true);
}

void cntChannelData::redrawGrid() { mListChanView->Invalidate(true); }

// ---- Selection ----

bool cntChannelData::channelMode() const { return mBevlChannel->isChecked(); }

int64_t cntChannelData::typedNumber() const { return int64_t(fw::Val(mEditChannel->text())); }

void cntChannelData::loadTypedNumber()
{
    const int64_t n = typedNumber();
    if (channelMode()) {
        currentChannel = n;
        UpdateCueList_Channel(n);
    } else {
        currentFixture = n;
        UpdateCueList_Fixture(n);
    }
}

bool cntChannelData::editChannel_KeyDown(QLineEdit* field, const QString& key)
{
    (void)field;
    if (key == QString(QChar(13)) || key == QString(QChar(3))) {
        loadTypedNumber();
        return true;
    }
    return false;
}

void cntChannelData::popmSequence_Change(QComboBox* popup)
{
    currentSequence = popup->currentText();
    loadTypedNumber();
}

void cntChannelData::bevlChannel_Action(QToolButton* button)
{
    if (!button->isChecked())
        return;
    mBevlFixture->setChecked(false);
    currentChannel = typedNumber();
    UpdateCueList_Channel(currentChannel);
}

void cntChannelData::bevlFixture_Action(QToolButton* button)
{
    if (!button->isChecked())
        return;
    mBevlChannel->setChecked(false);
    currentFixture = typedNumber();
    UpdateCueList_Fixture(currentFixture);
}

void cntChannelData::arrwChannel_Up(FwUpDownArrows* arrows)
{
    (void)arrows;
    if (channelMode()) {
        ++currentChannel;
        UpdateCueList_Channel(currentChannel);
        mEditChannel->setText(number(currentChannel));
    } else {
        ++currentFixture;
        UpdateCueList_Fixture(currentFixture);
        mEditChannel->setText(number(currentFixture));
    }
}

void cntChannelData::arrwChannel_Down(FwUpDownArrows* arrows)
{
    (void)arrows;
    if (channelMode()) {
        --currentChannel;
        UpdateCueList_Channel(currentChannel);
        mEditChannel->setText(number(currentChannel));
    } else {
        --currentFixture;
        UpdateCueList_Fixture(currentFixture);
        mEditChannel->setText(number(currentFixture));
    }
}

namespace {

// Shows the wait cursor for one load, whichever way it ends.
struct WaitCursor {
    WaitCursor() { AppCursor::Set(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { AppCursor::SetStandard(); }
};

std::shared_ptr<RecordSet> selectUnit(IConsoleDataViewDocument& doc, const QString& columns, const char* unitColumn, int64_t unit,
                                      const QString& sequence)
{
    auto db = doc.ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ShowDBTools.GetShowDB"));
    auto stmt
        = db->Prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM CueData WHERE ") + QLatin1String(unitColumn)
                      + QStringLiteral(" = ? AND SequenceID = ? ORDER BY CueNumberAsNumeric,Part"));
    if (!stmt) {
        // Said in the log, so an empty grid never hides a broken statement.
        modAppGlobals::WriteDebugLog(QStringLiteral("cntChannelData: cue data select failed: ") + db->ErrorMessage());
        return nullptr;
    }
    return stmt->Select([&](SQLiteBinder& b) {
        b.Integer(0, unit);
        b.Text(1, sequence);
    });
}

} // namespace

void cntChannelData::UpdateCueList_Channel(int64_t channel)
{
    try {
        WaitCursor wait;
        currentChannel = channel;
        if (channel <= 0)
            return;
        IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
        mTextProfileName->setText(doc.GetConsoleChannelProfileString(channel));
        const QString columns = doc.GetSQLCueDataColumnsForChannelFixture(currentChannel, 0);
        if (auto rs = selectUnit(doc, columns, "Channel", channel, currentSequence))
            UpdateChannelDataGrid(rs);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntChannelData.UpdateCueList_Channel"));
        throw;
    }
}

void cntChannelData::UpdateCueList_Fixture(int64_t fixture)
{
    WaitCursor wait;
    currentFixture = fixture;
    if (fixture <= 0)
        return;
    IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
    mTextProfileName->setText(doc.GetConsoleFixtureProfileString(fixture));
    const QString columns = doc.GetSQLCueDataColumnsForChannelFixture(0, currentFixture);
    if (auto rs = selectUnit(doc, columns, "Fixture", fixture, currentSequence))
        UpdateChannelDataGrid(rs);
}

void cntChannelData::UpdateCueList_Filter(int64_t channel)
{
    currentChannel = channel;
    IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
    auto db = doc.ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ShowDBTools.GetShowDB"));
    QString any;
    for (int n = 1; n <= CChannelDataBuilder::kGroups; ++n)
        any += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterPreset%1 = ?").arg(n);
    auto stmt = db->Prepare(QStringLiteral("SELECT * FROM CueData WHERE (") + any
                            + QStringLiteral(") AND SequenceID = ? AND Channel = ?"));
    if (!stmt)
        return;
    const QString preset = mPopmFilterData->currentText();
    const QString sequence = currentSequence;
    // Nothing shows the filter's result yet: the grid keeps what it shows.
    stmt->Select([&](SQLiteBinder& b) {
        for (int n = 0; n < CChannelDataBuilder::kGroups; ++n)
            b.Text(n, preset);
        b.Text(CChannelDataBuilder::kGroups, sequence);
        b.Integer(CChannelDataBuilder::kGroups + 1, channel);
    });
}

void cntChannelData::UpdateSequencePopup()
{
    ConsoleDataViewTools::UpdateSequencePopup(
        mPopmSequence, IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ConsoleDataSequences());
}

void cntChannelData::UpdateFilterTypePopup()
{
    const QStringList types = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ConsoleDataPresetTypes();
    const QSignalBlocker quiet(mPopmFilterType);
    mPopmFilterType->clear();
    mPopmFilterType->addItems(types);
    mPopmFilterType->setCurrentIndex(-1);
}

void cntChannelData::popmFilterType_Change(QComboBox* popup)
{
    mPopmFilterData->clear();
    auto db = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("windMain.showDB"));
    auto stmt = db->Prepare(QStringLiteral("SELECT DISTINCT PresetName FROM PresetData WHERE PresetType = ?"));
    if (!stmt)
        return;
    const QString type = popup->currentText();
    auto rs = stmt->Select([&](SQLiteBinder& b) { b.Text(0, type); });
    if (!rs)
        return;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        mPopmFilterData->addItem(rs->IdxField(1)->StringValue());
}

void cntChannelData::bevlApply_Action(QToolButton* button)
{
    (void)button;
    UpdateCueList_Filter(currentChannel);
}

void cntChannelData::InitView()
{
    UpdateSequencePopup();
    UpdateFilterTypePopup();
    const int64_t format = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).GetConsoleDataFormat();
    if (format == kEos)
        mChbxShowLabels->setEnabled(true);
    if (format == kGrandMA2) {
        mChbxShowEffects->setEnabled(true);
        mChbxHighlightEfects->setEnabled(true);
    }
}

// ---- Option boxes ----

void cntChannelData::chbxShowAllCues_Action(QCheckBox* box)
{
    mDisplayAllCues = box->isChecked();
    if (channelMode())
        UpdateCueList_Channel(currentChannel);
    else
        UpdateCueList_Fixture(currentFixture);
}

void cntChannelData::chbxDisplayPresetValues_Action(QCheckBox* box)
{
    mDisplayPresetValues = box->isChecked();
    redrawGrid();
}

void cntChannelData::chbxShowLabels_Action(QCheckBox* box)
{
    mShowLabels = box->isChecked();
    redrawGrid();
}

void cntChannelData::chbxShowEffects_Action(QCheckBox* box)
{
    mShowEffects = box->isChecked();
    redrawGrid();
}

void cntChannelData::chbxAbsoluteValues_Action(QCheckBox* box)
{
    mShowAbsoluteValues = box->isChecked();
    mChbxAbsoluteIntensity->setEnabled(mShowAbsoluteValues);
    if (!mShowAbsoluteValues)
        mChbxAbsoluteIntensity->setChecked(false); // its own handler follows
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxAbsoluteIntensity_Action(QCheckBox* box)
{
    mShowAbsoluteIntensity = box->isChecked();
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxLiveMoves_Action(QCheckBox* box)
{
    mShowLiveMoves = box->isChecked();
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxRedundantMoves_Action(QCheckBox* box)
{
    mShowRedundantMoves = box->isChecked();
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxHighlightEfects_Action(QCheckBox* box)
{
    mHighlightEffects = box->isChecked();
    redrawGrid();
    DisplayStatus(QString());
}
