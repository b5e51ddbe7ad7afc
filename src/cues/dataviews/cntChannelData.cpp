/*
 * Shows the cue data of one channel or fixture as a grid, with a column for each parameter.
 * Choosing a number, sequence or mode leads to UpdateCueList_Channel or UpdateCueList_Fixture,
 * which select the unit's rows from the show. UpdateChannelDataGrid has them built into the view's
 * own ChannelData table and gives the grid a record set over it. The grid then calls
 * listChanView_RequestRowData for its rows, which reads the option flags at that moment, so a
 * change of colours or texts needs a redraw and no new build. The build's counters feed
 * DisplayStatus.
 */
#include "cues/dataviews/cntChannelData.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/CChannelDataBuilder.h"
#include "cues/dataviews/ChannelDataSimpleBuild.h"
#include "cues/dataviews/ConsoleDataViewTools.h"
#include "cues/dataviews/ConsoleDataViewWiring.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "cues/dataviews/RecordSetRowSource.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "platform/desktop/FwKey.h"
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

using namespace ConsoleDataViewTools;

namespace {

// Every entry from the event loop runs guarded, so a failure reaches the
// application's unhandled-exception handling under the handler's name.
void guarded(const QString& handler, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("cntChannelData.") + handler, work);
}

// The two console data formats this view treats apart: both add a Part column, the first can show
// labels and the second offers the effect options.
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;

const QColor kPink(255, 0, 127);

QString number(int64_t n) { return QString::number(n); }

} // namespace

cntChannelData::cntChannelData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntChannelData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // LayOutGrid measures against the design size, so starting at exactly that size puts the
    // controls at their design positions.
    resize(kDesignWidth, kDesignHeight);
    createControls();
    Event_Open();
}

// The child widgets still exist here, as Qt deletes them in the base class destructor after this
// body, so Event_Close can still reach the grid.
cntChannelData::~cntChannelData() { Event_Close(); }

void cntChannelData::createControls()
{
    mEditChannel = MakeEdit(this, nullptr, "editChannel", 20, 15, 98, 32);
    QFont big = mEditChannel->font();
    big.setPointSize(20);
    big.setBold(true);
    mEditChannel->setFont(big);
    mEditChannel->setAlignment(Qt::AlignCenter);
    // The view sees the field's key presses before the field does; eventFilter picks them up.
    mEditChannel->installEventFilter(this);

    const SequenceControls sequence = MakeSequenceControls(this);
    mPopmSequence = sequence.popup;
    mLablSequence = sequence.caption;

    QFont nine = font();
    nine.setPointSize(9);
    mBevlChannel = MakeBevel(this, nullptr, "bevlChannel", "Channel", 20, 49, 50, 16);
    mBevlFixture = MakeBevel(this, nullptr, "bevlFixture", "Fixture", 68, 49, 50, 16);
    // The two buttons are checkable but share no button group, so their action handlers untick the
    // other one.
    for (QToolButton* b : {mBevlChannel, mBevlFixture}) {
        b->setCheckable(true);
        b->setFont(nine);
    }
    // Channel is the starting mode, since channelMode looks at this tick alone.
    mBevlChannel->setChecked(true);

    const FilterControls filter = MakeFilterBox(this, 612);
    mGroupBox1 = filter.box;
    mPopmFilterType = filter.type;
    mPopmFilterData = filter.data;
    mBevlApply = filter.apply;
    mBevlClear = filter.clear;

    mChbxShowAllCues = MakeCheckBox(this, nullptr, "chbxShowAllCues", "Show all cues", 150, 54, 124, 20);
    mChbxDisplayPresetValues = MakeCheckBox(this, nullptr, "chbxDisplayPresetValues", "Preset Values", 150, 83, 124, 20);

    mArrwChannel = MakeArrows(this);

    mTextProfileName = MakeTitle(this, "textProfileName", 20, 69, 118, 20);
    mTextProfileName->setAutoFillBackground(true);

    const SearchControls search = MakeSearch(this, QRect(751, 108, 109, 22), QRect(872, 110, 60, 22));
    mEditSearch = search.edit;
    mBevlSearch = search.button;

    const HighlightControls highlight = MakeHighlightBox(this, 370, 158, 49);
    mGroupBox2 = highlight.box;
    mChbxAbsoluteValues = highlight.absoluteValues;
    mChbxLiveMoves = highlight.liveMoves;
    mChbxRedundantMoves = highlight.redundantMoves;
    mChbxAbsoluteIntensity = highlight.absoluteIntensity;
    // The additional row lines up with the shared ones: 382 is the box's left edge of 370 plus 12,
    // and the bullet's 543 is 370 plus 173.
    mChbxHighlightEfects = MakeCheckBox(this, mGroupBox2, "chbxHighlightEfects", "Effects (MA2)", 382, 127, 149, 20);
    mChbxHighlightEfects->setEnabled(false);
    PlaceInView(MakeBullet(mGroupBox2, "StaticText51", kPink), mGroupBox2, 543, 127, 17, 20);

    mScrlGrid = MakeGridScrollBar(this);
    mScrlGrid->setFocusPolicy(Qt::StrongFocus);

    mChbxShowLabels = MakeCheckBox(this, nullptr, "chbxShowLabels", "Show Labels (EOS)", 150, 111, 136, 20);
    mChbxShowEffects = MakeCheckBox(this, nullptr, "chbxShowEffects", "Show Effects (MA2)", 150, 139, 165, 20);
    // Ticked but disabled until InitView finds the console format that each belongs to.
    for (QCheckBox* c : {mChbxShowLabels, mChbxShowEffects}) {
        c->setChecked(true);
        c->setEnabled(false);
    }

    mListChanView = MakeGrid(this);
    mListChanView->HasHorizontalScrollbar(true);
    mListChanView->AllowCellSelection = false;
    mListChanView->BorderColor = QColor(0, 0, 0);
    mListChanView->HasBackColor = false;
    // Places the grid and its bar once by hand. The null event tells resizeEvent that there is
    // nothing to pass to the base class.
    resizeEvent(nullptr);

    // Wired after the boxes have their starting ticks, so those setChecked calls run no handler,
    // and every control that a handler touches exists by then.
    ConsoleDataViewWiring::Connect<cntChannelData>(
        this, QStringLiteral("cntChannelData"),
        {
            {mChbxShowAllCues, &cntChannelData::chbxShowAllCues_Action},
            {mChbxDisplayPresetValues, &cntChannelData::chbxDisplayPresetValues_Action},
            {mChbxAbsoluteValues, &cntChannelData::chbxAbsoluteValues_Action},
            {mChbxLiveMoves, &cntChannelData::chbxLiveMoves_Action},
            {mChbxRedundantMoves, &cntChannelData::chbxRedundantMoves_Action},
            {mChbxAbsoluteIntensity, &cntChannelData::chbxAbsoluteIntensity_Action},
            {mChbxHighlightEfects, &cntChannelData::chbxHighlightEfects_Action},
            {mChbxShowLabels, &cntChannelData::chbxShowLabels_Action},
            {mChbxShowEffects, &cntChannelData::chbxShowEffects_Action},
        });

    // The buttons only this view has.
    connect(mBevlChannel, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlChannel_Action"), [this] { bevlChannel_Action(mBevlChannel); }); });
    connect(mBevlFixture, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlFixture_Action"), [this] { bevlFixture_Action(mBevlFixture); }); });
}

void cntChannelData::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    // The grid starts at 171, clear of the highlight box, which begins at 1 and is 158 high.
    LayOutGrid(this, mScrlGrid, mListChanView, 171);
}

bool cntChannelData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditChannel && event->type() == QEvent::KeyPress) {
        const QString k = FwKey::Text(*static_cast<QKeyEvent*>(event));
        // Stays false unless the handler takes the key. Returning false lets the key go on to the
        // field as normal typing, while true ends it here.
        bool used = false;
        guarded(QStringLiteral("editChannel_KeyDown"), [&] { used = editChannel_KeyDown(mEditChannel, k); });
        return used;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Life cycle and status ----

void cntChannelData::Event_Open()
{
    // This database belongs to the view and is separate from the show's. It holds the ChannelData
    // table that a build fills and the grid reads.
    channelDatabase = SQLiteDatabase::create();
    if (!channelDatabase->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Channel database"));
        return;
    }
    // The larger cache and the missing wait for the disk trade durability for speed, which is
    // acceptable for rows that can be built again from the show.
    channelDatabase->SQLExecute(QStringLiteral("PRAGMA cache_size = 20000"));
    channelDatabase->SQLExecute(QStringLiteral("PRAGMA synchronous = 0"));
    if (!channelDatabase->SQLExecute(CChannelDataBuilder::CreateTableSQL()))
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error\n") + channelDatabase->ErrorMessage());
}

void cntChannelData::Event_Close()
{
    // The grid's source walks a record set of channelDatabase, so the grid has to let go of it
    // before the database closes.
    if (mListChanView)
        mListChanView->DataSource(nullptr);
    if (channelDatabase)
        channelDatabase->Close();
}

void cntChannelData::DisplayStatus(const QString& text)
{
    // Absolute intensities have a counter of their own and join the figure only while their option
    // is on: counts of 12 and 3 show as 15 with it and as 12 without.
    const int64_t a = mShowAbsoluteIntensity ? mCounter_AbsoluteValues + mCounter_AbsoluteIntensity : mCounter_AbsoluteValues;
    // A text passed in is shown as it is. An empty one asks for the highlight counts or, with no
    // highlight on, for the number of rows in the grid.
    if (!text.isEmpty()) {
        mGeneralStatusText = text;
    } else {
        mGeneralStatusText
            = HighlightStatusText(mShowAbsoluteValues, mShowLiveMoves, mShowRedundantMoves, number(a), number(mCounter_LiveMoves),
                                  number(mCounter_RedundantMoves), QStringLiteral("channel"));
        if (mGeneralStatusText.isEmpty())
            mGeneralStatusText = number(mListChanView->Rows()) + QStringLiteral(" Cues for this channel.");
    }
    // The text is stored before the document is needed, so GetGeneralStatusText returns it even
    // when Require raises.
    IConsoleDataViewDocument::Require(QStringLiteral("cntChannelData.DisplayStatus"))
        .StatusBar_SetGeneralStatus(mGeneralStatusText);
}

QString cntChannelData::GetGeneralStatusText() { return mGeneralStatusText; }

void cntChannelData::DisableTrackedCueDataControls()
{
    // These controls choose the unit to load. The list must match the one in
    // EnableTrackedCueDataControls, or a control left out there would stay off.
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
        // The options are gathered anew for each build from the document and the view's selection,
        // so the sequence, the mode button and the current number must be set before this call.
        // The mode decides which of the two numbers is the unit.
        CChannelDataBuilder::Options o;
        o.consoleDataFormat = doc.GetConsoleDataFormat();
        o.consoleControlType = doc.GetConsoleControlType();
        o.sequence = currentSequence;
        o.fixtureMode = !channelMode();
        o.unit = o.fixtureMode ? currentFixture : currentChannel;
        o.displayAllCues = mDisplayAllCues;
        // Zeroed ahead of the build, so that an exception from it does not leave the previous
        // unit's counts standing.
        mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
        const CChannelDataBuilder::Result r = CChannelDataBuilder(doc.ShowDB(), channelDatabase, o).Build(rs);
        // A failed clear or insert comes back as a flag and not as an exception. The user is told,
        // and the counts are still taken over.
        if (r.clearFailed)
            Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error.\nClearing records.\n") + r.clearError);
        mCounter_AbsoluteValues = r.absoluteValues;
        mCounter_LiveMoves = r.liveMoves;
        mCounter_RedundantMoves = r.redundantMoves;
        mCounter_AbsoluteIntensity = r.absoluteIntensity;
        if (r.insertFailed)
            Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.\n") + r.lastInsertError);
    } catch (OrvException& e) {
        // The bare throw passes the same exception on, so the caller stops as well and its type is
        // kept.
        e.setMessage(QStringLiteral("cntChannelData.BuildChannelDataDBase"));
        throw;
    }
}

void cntChannelData::UpdateChannelDataGrid(const std::shared_ptr<RecordSet>& source)
{
    try {
        // A unit without cue data never reaches the builder, so the counters that
        // BuildChannelDataDBase would reset are reset here.
        if (!source || source->RecordCount() < 1) {
            mListChanView->DeleteAllRows();
            mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
            DisplayStatus(QStringLiteral("No data for channel."));
            return;
        }
        BuildChannelDataDBase(source.get());
        auto rows = channelDatabase ? channelDatabase->SQLSelect(QStringLiteral("SELECT * FROM ChannelData")) : nullptr;
        // The build can also end with no stored rows. The source is then dropped, so the grid does
        // not go on showing the previous unit.
        if (!rows || rows->RecordCount() < 1) {
            mListChanView->UseDataSource(true);
            mListChanView->DataSource(nullptr);
            DisplayStatus(QStringLiteral("No data for channel."));
            return;
        }
        // The first row alone decides the columns: its parameter count gives their number and its
        // parameter names become the headings. The count is capped at kGroups, the number of
        // parameter groups a stored row has.
        rows->MoveFirst();
        const int64_t p
            = std::min<int64_t>(rows->Field(QStringLiteral("NumParameters"))->IntegerValue(), CChannelDataBuilder::kGroups);
        const int64_t format = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).GetConsoleDataFormat();
        const bool partColumn = format == kEos || format == kGrandMA2;
        // The first parameter's column comes after Cue and, where there is one, Part. An Eos row
        // with 5 parameters therefore gives 5 + 2 = 7 columns; in a format without parts it gives
        // 6. A negative count is taken as 0.
        const int64_t first = partColumn ? 2 : 1;
        mListChanView->Cols(std::max<int64_t>(p, 0) + first);
        {
            // The value stays where it was; only the range follows the columns.
            const QSignalBlocker quiet(mScrlGrid);
            // Qt moves a value that lies outside the new range to the nearer end. With signals
            // blocked, such a move does not set off ShowColumnsFrom in the middle of this setup.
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
        // n is the parameter number, which starts at 1 whatever the column: with a Part column,
        // parameter 1 heads column 2.
        int64_t n = 1;
        for (int64_t c = first; c < mListChanView->Cols(); ++c, ++n) {
            mListChanView->Heading(c, rows->FieldText(QStringLiteral("ParameterName") + number(n)));
            mListChanView->ColumnWidth(c, kColumnWidth);
        }
        mListChanView->UseDataSource(true);
        // The source shares ownership of the record set, which therefore outlives this method for
        // as long as the grid keeps the source.
        mListChanView->DataSource(std::make_shared<RecordSetRowSource>(rows));
        // Comes last because the text is made from the new build's counters or the grid's row
        // count.
        DisplayStatus(QString());
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntChannelData.UpdateChannelDataGrid"));
        throw;
    }
}

// Fills one grid row from the record set's current row. The sheet moves the set and this method
// only reads it; moving it here would upset the sheet's walk. For each cell a text is settled
// first, with later choices replacing earlier ones (preset, label, value, rounded level, effect),
// and then a style.
void cntChannelData::listChanView_RequestRowData(ListSheet* sheet, ListRow* row, IListRowSource* records)
{
    (void)sheet;
    const auto grey = MakeStyle(mListChanView, true, kGrey);
    const auto red = MakeStyle(mListChanView, false, kRed);
    const auto cyan = MakeStyle(mListChanView, false, kCyan);
    const auto magenta = MakeStyle(mListChanView, false, kMagenta);
    const auto pink = MakeStyle(mListChanView, false, kPink);

    auto* source = dynamic_cast<RecordSetRowSource*>(records);
    RecordSet* rs = source ? source->Records() : nullptr;
    // A source of another type fails the cast and is treated like an empty one: the row stays as
    // it came.
    if (!rs || rs->RecordCount() < 1 || rs->AfterLastRow() || !row)
        return;
    IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
    const int64_t format = doc.GetConsoleDataFormat();
    const QString cue = rs->FieldText(QStringLiteral("CueNumber"));
    const QString part = rs->FieldText(QStringLiteral("Part"));
    int64_t c = 1;
    // In this format a filled part greys the cue number, while a row with an empty part keeps the
    // normal colour. Each path sets a style or null, so no colour from earlier use can linger in
    // the row.
    if (format == kEos) {
        row->CellStyle(0, part.isEmpty() ? nullptr : grey);
        row->CellText(0, cue);
        row->CellStyle(1, nullptr);
        row->CellText(1, part);
        c = 2;
    } else if (format == kGrandMA2) {
        // Here part "0" plays the role of the empty part: the cue number keeps its normal colour
        // and the Part cell stays blank. A part "2" is printed as it is, beside a grey cue number.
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
    // Without the column this is 0. Parameter numbers start at 1, so 0 matches none and no cell is
    // rounded.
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
        // This comes before the rounding, which applies only when the text to be shown is the
        // value itself. An intensity of 49.6 shown as a value becomes 50, but a preset name that
        // differs from the value is left alone.
        if (mDisplayPresetValues)
            text = value;
        // An empty value is no level: rounded it would read as 0.
        if (n == dimmer && round && !value.isEmpty() && value == text)
            text = number(int64_t(std::round(fw::Val(value))));
        // An effect text replaces whatever was chosen so far, a rounded level included.
        if (mShowEffects && !effect.isEmpty())
            text = effect;
        // Tracked wins over every highlight, so such a cell is grey whatever its flags say. For
        // the others the first match counts: a cell flagged as both absolute and live is red, and
        // turns cyan once only live moves are shown.
        DatabaseField* trackedField = rs->Field(QStringLiteral("ParameterTracked") + s);
        if (trackedField && trackedField->BooleanValue()) {
            row->CellStyle(c, grey);
        } else {
            row->CellStyle(c, nullptr);
            if (mShowAbsoluteValues && HasFlag(flags, CChannelDataBuilder::kParameterFlagAbsoluteValue))
                row->CellStyle(c, red);
            else if (mHighlightEffects && HasFlag(flags, CChannelDataBuilder::kParameterFlagEffect))
                row->CellStyle(c, pink);
            else if (mShowLiveMoves && HasFlag(flags, CChannelDataBuilder::kParameterFlagLiveMove))
                row->CellStyle(c, cyan);
            else if (mShowRedundantMoves && HasFlag(flags, CChannelDataBuilder::kParameterFlagRedundantMove))
                row->CellStyle(c, magenta);
            else if (mShowAbsoluteIntensity && HasFlag(flags, CChannelDataBuilder::kParameterFlagAbsoluteIntensity))
                row->CellStyle(c, red);
        }
        row->CellText(c, text);
        // n stops at kGroups, so no field name past the last parameter group is ever asked for.
        if (n < CChannelDataBuilder::kGroups)
            ++n;
    }
}

// Refills ChannelData through ChannelDataSimpleBuild instead of CChannelDataBuilder. That builder
// counts absolute values and live moves, so the other two counters stay at 0 after the reset.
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
    // A column the set lacks stops the build where it is.
    auto text = [rs](const QString& column) {
        DatabaseField* f = rs->Field(column);
        if (!f)
            throw NilObjectException(QStringLiteral("cntChannelData.BuildChannelDataDBase1: no column ") + column);
        return f->StringValue();
    };
    auto insert = channelDatabase->Prepare(CChannelDataBuilder::InsertSQL());
    if (!insert)
        throw DatabaseException(channelDatabase->ErrorMessage());
    ChannelDataSimpleBuild::Builder builder(mCounter_AbsoluteValues, mCounter_LiveMoves);
    // The live-move test looks at the set's own row before the current one.
    const ChannelDataSimpleBuild::PreviousPreset previous = [rs, &text](int64_t n) {
        // Steps back for one read and then forward again, so the walk below finds the set on the
        // row it was working on.
        rs->MovePrevious();
        const QString preset = text(QStringLiteral("ParameterPreset") + number(n));
        rs->MoveNext();
        return preset;
    };
    const ChannelDataSimpleBuild::SlotReader slot = [&text](int64_t n) {
        const QString s = number(n);
        return ChannelDataSimpleBuild::InputSlot{text(QStringLiteral("ParameterName") + s),
                                                 text(QStringLiteral("ParameterValue") + s),
                                                 text(QStringLiteral("ParameterPreset") + s)};
    };
    // Just the latest error is kept, so however many rows fail, the user sees one message after
    // the walk.
    QString lastError;
    // From where the set stands, as the caller left it; each row is built and
    // stored before the next is read, so a failure keeps the rows before it.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        ChannelDataSimpleBuild::InputRow in;
        in.cueNumber = text(QStringLiteral("CueNumber"));
        in.part = text(QStringLiteral("Part"));
        in.numParameters = int64_t(fw::Val(text(QStringLiteral("NumParameters"))));
        if (in.numParameters >= 1)
            in.dimmer = int64_t(fw::Val(text(QStringLiteral("DimmerParameterNumber"))));
        // The first row has nothing before it and gets an empty function, so the builder is never
        // given a way to step back past the start.
        const ChannelDataSimpleBuild::OutputRow r
            = builder.Next(in, slot, rs->CurrentRow() > 0 ? previous : ChannelDataSimpleBuild::PreviousPreset());
        // The table has no columns for more than kGroups parameters, so a wider row is not stored.
        // The walk goes on with the next one.
        if (r.numParameters > CChannelDataBuilder::kGroups) {
            lastError = CChannelDataBuilder::TooManyGroupsError();
            continue;
        }
        // Each row is stored on its own; no transaction spans the walk.
        const bool ok = insert->Execute([&r](SQLiteBinder& b) {
            // p runs through the placeholders in the order of InsertSQL: four leading columns,
            // then seven for each group. The first group takes 4 to 10 and the second starts at
            // 11, so both branches below must advance p equally or later groups would land in the
            // wrong columns.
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
                    // Five nulls stand in for the five texts, marks and flags that a group without
                    // a slot does not have.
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
    if (!lastError.isEmpty())
        Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.\n") + lastError);
}

// Counts from the stored table and not from the grid, so the result is that of the last build. A
// select that gives no record set is counted as an empty list.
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
            // The cap keeps the field names within the table's groups. Filling in order puts
            // parameter n at n - 1 in each list, as CountRow expects.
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

void cntChannelData::scrlGrid_ValueChanged(QScrollBar* bar) { ShowColumnsFrom(mListChanView, bar); }

// The row handler runs again on the repaint and picks up changed option flags, with no query or
// build.
void cntChannelData::redrawGrid() { mListChanView->Invalidate(true); }

// ---- Selection ----

bool cntChannelData::channelMode() const { return mBevlChannel->isChecked(); }

// Reads the field as it stands, confirmed or not. An empty field gives 0, which the UpdateCueList
// methods take as nothing to load, and the cast drops a fraction.
int64_t cntChannelData::typedNumber() const { return int64_t(fw::Val(mEditChannel->text())); }

// Sets the number of the active mode and leaves the other alone, so channel 5 is still remembered
// while fixture 12 is loaded.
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
    // Either of these two key texts starts a load and is reported as used; any other key is left
    // to the field.
    if (key == QString(QChar(13)) || key == QString(QChar(3))) {
        loadTypedNumber();
        return true;
    }
    return false;
}

void cntChannelData::popmSequence_Change(QComboBox* popup)
{
    // The sequence must be stored first because the load reads it. The number comes from the
    // field, so one typed but not yet confirmed takes effect here too.
    currentSequence = popup->currentText();
    loadTypedNumber();
}

void cntChannelData::bevlChannel_Action(QToolButton* button)
{
    // A click that leaves the button unticked loads nothing.
    if (!button->isChecked())
        return;
    // setChecked does not emit clicked, so this does not run the other button's handler.
    mBevlFixture->setChecked(false);
    currentChannel = typedNumber();
    UpdateCueList_Channel(currentChannel);
}

void cntChannelData::bevlFixture_Action(QToolButton* button)
{
    if (!button->isChecked())
        return;
    // Must come before the load: BuildChannelDataDBase asks channelMode which unit to build, and a
    // tick left on Channel would make it take currentChannel.
    mBevlChannel->setChecked(false);
    currentFixture = typedNumber();
    UpdateCueList_Fixture(currentFixture);
}

void cntChannelData::arrwChannel_Up(FwUpDownArrows* arrows)
{
    (void)arrows;
    // Steps from the number last made current and not from the text in the field. The field is
    // updated afterwards, and setting its text starts no load, since only key presses are watched.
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
    // The mirror of arrwChannel_Up. A step from 1 to 0 is shown in the field but loads nothing, as
    // the UpdateCueList methods return at once for numbers below 1.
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

// Selects one unit's cue rows within a sequence. Column names cannot be bound, so they are joined
// into the statement and must come from the program, as the callers' "Channel" and "Fixture" do;
// the unit and the sequence are bound. Sorting by the numeric cue number puts cue 2 before cue 10,
// and Part then orders the rows of one cue.
std::shared_ptr<RecordSet> selectUnit(IConsoleDataViewDocument& doc, const QString& columns, const char* unitColumn, int64_t unit,
                                      const QString& sequence)
{
    auto db = doc.ShowDB();
    // A missing show raises, whereas a statement that cannot be prepared gives null, on which the
    // callers leave the grid as it is.
    if (!db)
        throw NilObjectException(QStringLiteral("ShowDBTools.GetShowDB"));
    auto stmt
        = db->Prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM CueData WHERE ") + QLatin1String(unitColumn)
                      + QStringLiteral(" = ? AND SequenceID = ? ORDER BY CueNumberAsNumeric,Part"));
    if (!stmt)
        return nullptr;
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
        // Stored before the range test, so the arrows go on from this number even when it loads
        // nothing. BuildChannelDataDBase also reads it further down the call.
        currentChannel = channel;
        // Below 1 there is no channel to look up: title, grid and status keep what they show.
        if (channel <= 0)
            return;
        IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
        mTextProfileName->setText(doc.GetConsoleChannelProfileString(channel));
        // The unit that is not wanted is passed as 0, here the fixture.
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
    // The build takes this number only while the view is in fixture mode, so callers switch the
    // buttons before they get here.
    currentFixture = fixture;
    if (fixture <= 0)
        return;
    IConsoleDataViewDocument& doc = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument"));
    mTextProfileName->setText(doc.GetConsoleFixtureProfileString(fixture));
    const QString columns = doc.GetSQLCueDataColumnsForChannelFixture(0, currentFixture);
    // Without a record set the grid keeps its rows. An empty set does go on, and
    // UpdateChannelDataGrid then clears the grid.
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
    // One comparison for each parameter group, joined by OR, so a cue matches when any of its
    // slots holds the preset. The brackets added below are needed because AND binds more tightly
    // than OR.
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
        // The order follows the statement: the same preset for each group from 0 to kGroups - 1,
        // then the sequence, then the channel.
        for (int n = 0; n < CChannelDataBuilder::kGroups; ++n)
            b.Text(n, preset);
        b.Text(CChannelDataBuilder::kGroups, sequence);
        b.Integer(CChannelDataBuilder::kGroups + 1, channel);
    });
}

void cntChannelData::UpdateSequencePopup()
{
    // The qualified name is needed, as a plain UpdateSequencePopup would find this method and not
    // the shared function.
    ConsoleDataViewTools::UpdateSequencePopup(
        mPopmSequence, IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ConsoleDataSequences());
}

void cntChannelData::UpdateFilterTypePopup()
{
    ConsoleDataViewTools::UpdateFilterTypePopup(
        mPopmFilterType, IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ConsoleDataPresetTypes());
}

void cntChannelData::popmFilterType_Change(QComboBox* popup) { FillFilterData(mPopmFilterData, popup->currentText()); }

void cntChannelData::bevlApply_Action(QToolButton* button)
{
    (void)button;
    UpdateCueList_Filter(currentChannel);
}

// Fills the popups and enables the options that fit the show's console format. Unlike the
// constructor it needs an open document, because each step goes through Require.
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
    // This option changes which rows are built and not just how they look, so the unit is loaded
    // again. It uses the number last made current, not the text in the field.
    mDisplayAllCues = box->isChecked();
    if (channelMode())
        UpdateCueList_Channel(currentChannel);
    else
        UpdateCueList_Fixture(currentFixture);
}

void cntChannelData::chbxDisplayPresetValues_Action(QCheckBox* box)
{
    // Presets and values are both in the stored rows, so switching between them takes only a
    // redraw.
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
    // With effects off, a cell falls back to its preset, label or value.
    mShowEffects = box->isChecked();
    redrawGrid();
}

void cntChannelData::chbxAbsoluteValues_Action(QCheckBox* box)
{
    mShowAbsoluteValues = box->isChecked();
    // This may untick the absolute intensity box, whose handler then runs within this call and
    // updates the grid and status itself. The flag above is set first so that the nested run
    // already sees the new state.
    FollowAbsoluteValues(mChbxAbsoluteIntensity, mShowAbsoluteValues);
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxAbsoluteIntensity_Action(QCheckBox* box)
{
    // Changes the count as well as the colours: DisplayStatus adds the absolute intensities while
    // this flag is set.
    mShowAbsoluteIntensity = box->isChecked();
    redrawGrid();
    DisplayStatus(QString());
}

void cntChannelData::chbxLiveMoves_Action(QCheckBox* box)
{
    mShowLiveMoves = box->isChecked();
    redrawGrid();
    // The status names just the highlights that are on, so it is written again with each switch;
    // the empty text asks for the counts.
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
    // Effects have no count of their own in the status. The call still replaces an earlier message
    // with the counts or the number of rows.
    DisplayStatus(QString());
}
