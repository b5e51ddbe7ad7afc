/*
 * Shows the tracked parameter values of one cue as a grid with one column per parameter name.
 * Choosing a sequence rebuilds the cue number and parameter name lists and moves to the first cue,
 * while typing or stepping only changes the current cue. These paths end in UpdateChannelDataGrid,
 * which queries ChannelData, counts flags, lays out columns and hands the record set to the grid.
 * Row requests then place each slot by its name's position in the same parameter name list, so
 * that list must be built before the grid is updated. The highlight boxes run no query; they
 * repaint the cells and rewrite the status text.
 */
#include "cues/dataviews/cntCueData.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/ConsoleDataViewTools.h"
#include "cues/dataviews/ConsoleDataViewWiring.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "cues/dataviews/RecordSetRowSource.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/desktop/FwKey.h"
#include "records/cues/CueNumberSteps.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/runtime/OrvException.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
    EventGuard::Run(QStringLiteral("cntCueData.") + handler, work);
}

// Console formats as GetConsoleDataFormat returns them. A value other than these three gets the
// plain layout with two fixed columns.
constexpr int64_t kGrandMA1 = 1;
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
// The tracked table has 100 parameter slots.
constexpr int64_t kSlots = 100;

// List lookup, reordering and the effect ID tests go through this one comparison, so they agree on
// which names count as equal.
bool same(const QString& a, const QString& b) { return fw::TextEquals(a, b); }

// A column the record set lacks reads as 0, the same as a stored 0. Callers rely on this: without
// NumParameters the slot loops simply do not run.
int64_t integerField(RecordSet& rs, const QString& name)
{
    DatabaseField* f = rs.Field(name);
    return f ? f->IntegerValue() : 0;
}

// Fetched anew on each call and not stored, so the view follows whichever document is current.
IConsoleDataViewDocument& document() { return IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")); }

} // namespace

cntCueData::cntCueData(QWidget* parent) : QWidget(parent)
{
    // The design size is set before createControls, because that method ends with a layout pass
    // over this widget.
    setObjectName(QStringLiteral("cntCueData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    createControls();
}

cntCueData::~cntCueData()
{
    // The grid outlives this destructor body, so its row source is detached here, while the view's
    // own members still exist.
    if (mListChanView)
        mListChanView->DataSource(nullptr);
    mCueNumberArray.clear();
    mParameterNameArray.clear();
}

void cntCueData::createControls()
{
    mEditCue = MakeEdit(this, nullptr, "editCue", 20, 15, 98, 32);
    QFont big = mEditCue->font();
    big.setPointSize(20);
    big.setBold(true);
    mEditCue->setFont(big);
    mEditCue->setAlignment(Qt::AlignCenter);
    // Lets eventFilter see key presses before the field handles them.
    mEditCue->installEventFilter(this);

    const SequenceControls sequence = MakeSequenceControls(this);
    mPopmSequence = sequence.popup;
    mLablSequence = sequence.caption;

    const FilterControls filter = MakeFilterBox(this, 580);
    mGroupBox1 = filter.box;
    mPopmFilterType = filter.type;
    mPopmFilterData = filter.data;
    mBevlApply = filter.apply;
    mBevlClear = filter.clear;

    mArrwChannel = MakeArrows(this);

    mTextCueName = MakeTitle(this, "textCueName", 20, 51, 173, 20);
    mTextCueName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const SearchControls search = MakeSearch(this, QRect(621, 114, 109, 22), QRect(742, 114, 60, 22));
    mEditSearch = search.edit;
    mBevlSearch = search.button;

    const HighlightControls highlight = MakeHighlightBox(this, 361, 131, 50);
    mGroupBox2 = highlight.box;
    mChbxAbsoluteValues = highlight.absoluteValues;
    mChbxLiveMoves = highlight.liveMoves;
    mChbxRedundantMoves = highlight.redundantMoves;
    mChbxAbsoluteIntensity = highlight.absoluteIntensity;
    // The tracked data carry no move flags, so these stay off here.
    for (QCheckBox* c : {mChbxLiveMoves, mChbxRedundantMoves})
        c->setEnabled(false);

    // Positions here are view coordinates even for controls inside the box. The box starts at 20,
    // 71 and radoRangeChannel at 26, 88, so the button sits 6, 17 from the box's corner.
    // PlaceInView is given the box for that reason.
    mGroupBox3 = new QGroupBox(QStringLiteral("Channel/Fixture Range"), this);
    mGroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    PlaceInView(mGroupBox3, nullptr, 20, 71, 320, 61);
    mRadoRangeChannel = new QRadioButton(QStringLiteral("Channel"), mGroupBox3);
    mRadoRangeChannel->setObjectName(QStringLiteral("radoRangeChannel"));
    PlaceInView(mRadoRangeChannel, mGroupBox3, 26, 88, 76, 20);
    // Matches the initial mRangeIsFixture of false. The choice takes effect only when the range's
    // Apply button is pressed.
    mRadoRangeChannel->setChecked(true);
    mRadoRangeFixture = new QRadioButton(QStringLiteral("Fixture"), mGroupBox3);
    mRadoRangeFixture->setObjectName(QStringLiteral("radoRangeFixture"));
    PlaceInView(mRadoRangeFixture, mGroupBox3, 26, 110, 76, 20);
    mEditRangeFrom = MakeEdit(this, mGroupBox3, "editRangeFrom", 108, 100, 55, 22);
    mEditRangeTo = MakeEdit(this, mGroupBox3, "editRangeTo", 205, 101, 55, 22);
    auto* to = new QLabel(QStringLiteral("To"), mGroupBox3);
    to->setObjectName(QStringLiteral("StaticText6"));
    to->setAlignment(Qt::AlignCenter);
    PlaceInView(to, mGroupBox3, 169, 102, 30, 20);
    mBevlRangeApply = new QPushButton(QStringLiteral("Apply"), mGroupBox3);
    mBevlRangeApply->setObjectName(QStringLiteral("bevlRangeApply"));
    PlaceInView(mBevlRangeApply, mGroupBox3, 272, 100, 60, 22);

    mScrlGrid = MakeGridScrollBar(this);

    mChbxShowLabels = MakeCheckBox(this, nullptr, "chbxShowLabels", "Show Labels (EOS)", 205, 50, 144, 20);
    // The checked state matches the initial mShowLabels. The box stays disabled until InitView
    // finds the Eos format.
    mChbxShowLabels->setChecked(true);
    mChbxShowLabels->setEnabled(false);

    mListChanView = MakeGrid(this);
    // This grid keeps both scroll bars in place, needed or not.
    mListChanView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListChanView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListChanView->AllowCellSelection = true;
    mListChanView->BorderColor = QColor(0xCC, 0xCC, 0xCC);
    resizeEvent(nullptr);

    // The table copies the pointers as they are now, so this must come after the controls are
    // created; an earlier call would pass null.
    ConsoleDataViewWiring::Connect<cntCueData>(this, QStringLiteral("cntCueData"),
                                               {
                                                   {mChbxAbsoluteValues, &cntCueData::chbxAbsoluteValues_Action},
                                                   {mChbxLiveMoves, &cntCueData::chbxLiveMoves_Action},
                                                   {mChbxRedundantMoves, &cntCueData::chbxRedundantMoves_Action},
                                                   {mChbxAbsoluteIntensity, &cntCueData::chbxAbsoluteIntensity_Action},
                                                   {mChbxShowLabels, &cntCueData::chbxShowLabels_Action},
                                               });

    // Passing this as the context object ends the connection together with the view, so the lambda
    // cannot run on a destroyed one.
    connect(mBevlRangeApply, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("bevlRangeApply_Action"), [this] { bevlRangeApply_Action(mBevlRangeApply); }); });
}

void cntCueData::resizeEvent(QResizeEvent* event)
{
    // createControls calls this with null for the first layout, and the base class must only be
    // given a real event.
    if (event)
        QWidget::resizeEvent(event);
    LayOutGrid(this, mScrlGrid, mListChanView, 148);
}

bool cntCueData::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key press, so a key that loads a cue never reaches the line
    // edit, while other keys are typed as usual.
    if (watched == mEditCue && event->type() == QEvent::KeyPress) {
        const QString k = FwKey::Text(*static_cast<QKeyEvent*>(event));
        bool used = false;
        guarded(QStringLiteral("editCue_KeyDown"), [&] { used = editCue_KeyDown(mEditCue, k); });
        return used;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Life cycle ----

void cntCueData::InitView()
{
    UpdateSequencePopup();
    UpdateFilterTypePopup();
    // Row filling looks up labels only for the Eos format, so the box has an effect only there.
    if (document().GetConsoleDataFormat() == kEos)
        mChbxShowLabels->setEnabled(true);
}

void cntCueData::DisableTrackedCueDataControls()
{
    // This list must name the same controls as EnableTrackedCueDataControls, or a control would
    // stay off after the rebuild.
    for (QWidget* w : std::initializer_list<QWidget*>{mPopmSequence, mEditCue, mArrwChannel, mBevlRangeApply})
        w->setEnabled(false);
}

void cntCueData::EnableTrackedCueDataControls()
{
    // Only switches the controls back on; the lists and the grid keep their contents until the
    // next update is asked for.
    for (QWidget* w : std::initializer_list<QWidget*>{mPopmSequence, mEditCue, mArrwChannel, mBevlRangeApply})
        w->setEnabled(true);
}

QString cntCueData::GetGeneralStatusText() { return mGeneralStatusText; }

// Asked from the document on each use, so a replaced database is picked up by the next query. The
// name and grid queries test the result for null.
std::shared_ptr<SQLiteDatabase> cntCueData::trackedDatabase() { return document().TrackedCueDataDB(); }

// ---- Lists ----

void cntCueData::UpdateSequencePopup()
{
    // The qualified name is needed: unqualified, the call would find this member instead of the
    // shared helper.
    ConsoleDataViewTools::UpdateSequencePopup(mPopmSequence, document().ConsoleDataSequences());
}

void cntCueData::UpdateFilterTypePopup()
{
    ConsoleDataViewTools::UpdateFilterTypePopup(mPopmFilterType, document().ConsoleDataPresetTypes());
}

void cntCueData::BuildCueNumberArray()
{
    // Reads currentSequence, so that must be set first. The next and previous cue searches work on
    // this list alone.
    mCueNumberArray = CueNumberSteps::TrackedCueNumbers(trackedDatabase(), currentSequence);
}

double cntCueData::GetNextCueNumber(double cue) const
{
    // The match is exact, with no tolerance. With cues 1, 2 and 2.5, cue 2 gives 2.5, while the
    // last cue 2.5 and an unlisted 1.7 give themselves back. Testing i + 1 against the size also
    // keeps an empty list from being read.
    for (size_t i = 0; i + 1 < mCueNumberArray.size(); ++i)
        if (mCueNumberArray[i] == cue)
            return mCueNumberArray[i + 1];
    return cue;
}

double cntCueData::GetPreviousCueNumber(double cue) const
{
    // The first equal entry decides, as for the next cue.
    for (size_t i = 0; i < mCueNumberArray.size(); ++i)
        if (mCueNumberArray[i] == cue)
            return i > 0 ? mCueNumberArray[i - 1] : cue;
    return cue;
}

QString cntCueData::GetCueTitle(double cue)
{
    // Titles come from the show's CueList, not from the tracked data. A missing show raises an
    // exception, but a statement that cannot be prepared or a cue without a row just gives an
    // empty title.
    auto db = document().ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ShowDBTools.GetShowDB"));
    auto stmt = db->Prepare(QStringLiteral("SELECT Name FROM CueList WHERE SequenceID = ? AND CueNumberAsNumeric = ?"));
    if (!stmt)
        return QString();
    const QString sequence = currentSequence;
    auto rs = stmt->Select([&](SQLiteBinder& b) {
        b.Text(0, sequence);
        b.Double(1, cue);
    });
    if (!rs || rs->RecordCount() < 1)
        return QString();
    rs->MoveFirst();
    return rs->FieldText(QStringLiteral("Name"));
}

// Gives the zero-based place of the first equal name, or -1. Row filling adds this place to the
// first parameter column to find the cell.
int64_t cntCueData::IsParameterInArray(const QString& name) const
{
    for (qsizetype i = 0; i < mParameterNameArray.size(); ++i)
        if (same(mParameterNameArray[i], name))
            return int64_t(i);
    return -1;
}

bool cntCueData::ReOrderParameter(const QString& name, int64_t place)
{
    // True means the name now stands at the given place, whether or not it had to move. On false
    // the list is unchanged, because the place lies outside it or the name is not in it.
    if (place < 0 || place >= int64_t(mParameterNameArray.size()))
        return false;
    if (same(mParameterNameArray[qsizetype(place)], name))
        return true;
    const int64_t at = IsParameterInArray(name);
    if (at < 0)
        return false;
    // An exchange, not a shift: the displaced name takes the moved one's place.
    mParameterNameArray[qsizetype(at)] = mParameterNameArray[qsizetype(place)];
    // Moving Dim to place 0 in Pan, Blue, Dim gives Dim, Blue, Pan. The name must not refer to an
    // element of this list, since the entry it was found in has already been overwritten here.
    mParameterNameArray[qsizetype(place)] = name;
    return true;
}

void cntCueData::BuildParameterNameArray()
{
    mParameterNameArray.clear();
    auto db = trackedDatabase();
    if (db) {
        // DISTINCT works on the whole combination of 100 names, so it only drops repeated rows. A
        // single name can still turn up in several rows or slots, and the lookup below removes
        // those repeats.
        QString sql = QStringLiteral("SELECT DISTINCT parameterName1");
        for (int n = 2; n <= kSlots; ++n)
            sql += QStringLiteral(",parameterName") + QString::number(n);
        sql += QStringLiteral(" FROM ChannelData WHERE SequenceID = ?");
        auto stmt = db->Prepare(sql);
        const QString sequence = currentSequence;
        if (auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, sequence); }) : nullptr) {
            for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
                for (int n = 1; n <= kSlots; ++n) {
                    // IdxField counts columns from 1, so column n is parameterName n, in the order
                    // the statement selects them.
                    DatabaseField* f = rs->IdxField(n);
                    const QString name = f ? f->StringValue() : QString();
                    if (!name.isEmpty() && IsParameterInArray(name) < 0)
                        mParameterNameArray << name;
                }
        }
    }
    static const char* const kGrandMA1Order[] = {"Dim", "Pan", "Tilt", "Blue", "Amber", "Magenta", "CM1", "CM2", "CM3", "C1"};
    static const char* const kEosOrder[]
        = {"Intens", "Pan", "Tilt", "Cyan", "Magenta", "Yellow", "Scroller", "Hue", "Saturatn", "Iris", "Edge", "Zoom"};
    const int64_t format = document().GetConsoleDataFormat();
    auto order = [this](const auto& names) {
        // The place advances only when a name was found, so absent names leave no gap. With the
        // Eos order, Zoom, Tilt, Intens first becomes Intens, Tilt, Zoom; Pan is missing, so Tilt
        // is tried at place 1 and Zoom later at place 2, where both already stand.
        int64_t place = 0;
        for (const char* n : names)
            if (ReOrderParameter(QString::fromLatin1(n), place))
                ++place;
    };
    // Other formats keep the order in which the names were first met in the data.
    if (format == kGrandMA1)
        order(kGrandMA1Order);
    else if (format == kEos)
        order(kEosOrder);
}

void cntCueData::GetFlagCounts(RecordSet* rs)
{
    // Reset before the early return, so a cue without records does not keep the counts of the cue
    // shown before.
    mCounter_AbsoluteValues = mCounter_LiveMoves = mCounter_RedundantMoves = mCounter_AbsoluteIntensity = 0;
    if (!rs || rs->RecordCount() < 1)
        return;
    // Flag columns are looked up once; the table has no slot past 100.
    std::vector<int> columns(kSlots + 1, 0);
    for (int i = 1; i <= rs->ColumnCount(); ++i) {
        const QString name = rs->ColumnName(i);
        if (name.startsWith(QStringLiteral("ParameterFlags"), Qt::CaseInsensitive)) {
            bool ok = false;
            // The prefix is 14 characters long, so ParameterFlags7 leaves 7 and its column number
            // goes into entry 7. Entries left at 0 mean no such column, as column numbers start at
            // 1.
            const int n = name.mid(14).toInt(&ok);
            if (ok && n >= 1 && n <= kSlots)
                columns[size_t(n)] = i;
        }
    }
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        // The cap keeps k inside the columns vector, whatever number the record claims.
        const int64_t n = std::min(integerField(*rs, QStringLiteral("NumParameters")), kSlots);
        for (int64_t k = 1; k <= n; ++k) {
            DatabaseField* f = columns[size_t(k)] ? rs->IdxField(columns[size_t(k)]) : nullptr;
            const int64_t flags = f ? f->IntegerValue() : 0;
            // Each slot adds to at most one counter: one with both flag 1 and flag 2 counts only
            // as an absolute value. The show switches play no part, so toggling them needs no
            // recount.
            if (HasFlag(flags, 1))
                ++mCounter_AbsoluteValues;
            else if (HasFlag(flags, 2))
                ++mCounter_LiveMoves;
            else if (HasFlag(flags, 4))
                ++mCounter_RedundantMoves;
            else if (HasFlag(flags, 8))
                ++mCounter_AbsoluteIntensity;
        }
    }
    rs->MoveFirst();
}

void cntCueData::DisplayStatus(const QString& text)
{
    // A given text is shown as it is; an empty one asks for the text to be built from the counters
    // and switches.
    if (!text.isEmpty()) {
        mGeneralStatusText = text;
    } else {
        // With 12 absolute values and 5 absolute intensities the figure is 17 when intensity is
        // shown, otherwise 12.
        const int64_t a = mShowAbsoluteIntensity ? mCounter_AbsoluteValues + mCounter_AbsoluteIntensity : mCounter_AbsoluteValues;
        mGeneralStatusText = HighlightStatusText(mShowAbsoluteValues, mShowLiveMoves, mShowRedundantMoves, QString::number(a),
                                                 QString::number(mCounter_LiveMoves), QString::number(mCounter_RedundantMoves),
                                                 QStringLiteral("cue"));
        // Without a highlight text the row count is shown, so the grid must already hold the new
        // records.
        if (mGeneralStatusText.isEmpty())
            mGeneralStatusText = QString::number(mListChanView->Rows()) + QStringLiteral(" Channels for this cue.");
    }
    document().StatusBar_SetGeneralStatus(mGeneralStatusText);
}

// ---- Grid ----

int64_t cntCueData::firstParameterColumn(int64_t format) const
{
    // These counts must equal the number of fixed headings in UpdateChannelDataGrid and of
    // identity cells in listChanView_RequestRowData. A mismatch would put parameter values under
    // the wrong headings.
    switch (format) {
    case kGrandMA1:
    case kEos: return 3;
    case kGrandMA2: return 4;
    default: return 2;
    }
}

void cntCueData::UpdateChannelDataGrid()
{
    mTextCueName->setText(GetCueTitle(currentCue));
    std::shared_ptr<RecordSet> rs;
    std::shared_ptr<RecordSet> counted;
    if (auto db = trackedDatabase()) {
        QString sql = QStringLiteral("SELECT * FROM ChannelData WHERE SequenceID = ? AND CueNumberAsNumeric = ?");
        // A mRangeFrom of 0 means no range. The binder below tests the same condition, so the
        // number of bound values matches the placeholders.
        if (mRangeFrom != 0)
            sql += mRangeIsFixture ? QStringLiteral(" AND Fixture >= ? AND Fixture <= ?")
                                   : QStringLiteral(" AND Channel >= ? AND Channel <= ?");
        auto stmt = db->Prepare(sql);
        const QString sequence = currentSequence;
        const auto bind = [&](SQLiteBinder& b) {
            b.Text(0, sequence);
            b.Double(1, currentCue);
            if (mRangeFrom != 0) {
                b.Integer(2, mRangeFrom);
                b.Integer(3, mRangeTo);
            }
        };
        // Two runs of the one statement: the grid keeps the first set, the
        // flag counting reads the second.
        if (stmt) {
            rs = stmt->Select(bind);
            // Counting walks through its set to the end; a set of its own leaves the position of
            // the grid's set alone.
            counted = stmt->Select(bind);
        }
    }
    // Runs before the test for records, because it also accepts null and clears the counters in
    // that case.
    GetFlagCounts(counted.get());
    // Only the records are taken from the grid; its columns and headings stay as the last filled
    // cue left them.
    if (!rs || rs->RecordCount() < 1) {
        mListChanView->UseDataSource(true);
        mListChanView->DataSource(nullptr);
        DisplayStatus(QStringLiteral("No data for cue."));
        return;
    }
    const int64_t format = document().GetConsoleDataFormat();
    const int64_t first = firstParameterColumn(format);
    // Eos with 12 parameter names gives 3 + 12 = 15 columns, numbered 0 to 14.
    mListChanView->Cols(first + int64_t(mParameterNameArray.size()));
    mListChanView->ColumnWidths(
        QStringList(qsizetype(mListChanView->Cols()), QString::number(kColumnWidth)).join(QLatin1Char(',')));
    {
        // The value stays where it was; only the range follows the columns.
        const QSignalBlocker quiet(mScrlGrid);
        mScrlGrid->setRange(int(first), int(mListChanView->Cols()));
    }
    // The order of these headings must match the order in which listChanView_RequestRowData fills
    // the identity cells.
    QStringList fixed{QStringLiteral("Channel")};
    if (format == kGrandMA1 || format == kGrandMA2)
        fixed << QStringLiteral("Fixture");
    fixed << QStringLiteral("Fixture Type");
    if (format == kEos || format == kGrandMA2)
        fixed << QStringLiteral("Part");
    for (qsizetype c = 0; c < fixed.size(); ++c)
        mListChanView->Heading(c, fixed[c]);
    for (int64_t k = 0; first + k < mListChanView->Cols(); ++k)
        mListChanView->Heading(first + k, mParameterNameArray.value(qsizetype(k)));
    mListChanView->UseDataSource(true);
    // Handed over as a shared pointer, since the local one ends with this method while the grid
    // asks for rows later.
    mListChanView->DataSource(std::make_shared<RecordSetRowSource>(rs));
    // Must follow the new data source, because the fallback text reads the grid's row count.
    DisplayStatus(QString());
}

void cntCueData::listChanView_RequestRowData(ListSheet* sheet, ListRow* row, IListRowSource* records)
{
    (void)sheet;
    const auto tracked = MakeStyle(mListChanView, true, kGrey);
    const auto absolute = MakeStyle(mListChanView, false, kRed);
    const auto live = MakeStyle(mListChanView, false, kCyan);
    const auto redundant = MakeStyle(mListChanView, false, kMagenta);

    // A null or different row source gives null here, and the row is left unfilled. The record set
    // must already stand on the requested row; nothing in this method moves it.
    auto* source = dynamic_cast<RecordSetRowSource*>(records);
    RecordSet* rs = source ? source->Records() : nullptr;
    if (!rs || rs->RecordCount() < 1 || rs->AfterLastRow() || !row)
        return;
    IConsoleDataViewDocument& doc = document();
    const int64_t format = doc.GetConsoleDataFormat();
    const QString channelText = rs->FieldText(QStringLiteral("Channel"));
    const int64_t channel = integerField(*rs, QStringLiteral("Channel"));
    const int64_t fixture = integerField(*rs, QStringLiteral("Fixture"));
    const QString part = rs->FieldText(QStringLiteral("Part"));
    auto cell = [row](int64_t c, const std::shared_ptr<ListStyle>& s, const QString& text) {
        row->CellStyle(c, s);
        row->CellText(c, text);
    };
    // A record with channel 0 and fixture 12 takes its type from fixture 12; with channel 5 and
    // fixture 12 it takes it from channel 5.
    auto typeOfUnit = [&] {
        return channel == 0 && fixture >= 1 ? doc.GetConsoleFixtureProfileString(fixture)
                                            : doc.GetConsoleChannelProfileString(channel);
    };
    const int64_t first = firstParameterColumn(format);
    if (format == kEos) {
        // For Eos, a record that names a part has its channel number in the tracked style, which
        // sets it apart from a record without one.
        cell(0, part.isEmpty() ? nullptr : tracked, channelText);
        cell(1, nullptr, doc.GetConsoleChannelProfileString(int64_t(fw::Val(channelText))));
        cell(2, nullptr, part);
    } else if (format == kGrandMA1 || format == kGrandMA2) {
        cell(0, nullptr, channelText);
        cell(1, nullptr, rs->FieldText(QStringLiteral("Fixture")));
        cell(2, nullptr, typeOfUnit());
        if (format == kGrandMA2)
            cell(3, nullptr, part);
    } else {
        cell(0, nullptr, channelText);
        cell(1, nullptr, doc.GetConsoleChannelProfileString(int64_t(fw::Val(channelText))));
    }

    const bool labels = format == kEos && doc.HasEOSLabelCache() && mShowLabels;
    const bool round = doc.RoundIntensityValues();
    // Slots count from 1, so a missing or zero dimmer number matches none and nothing is rounded.
    const int64_t dimmer = integerField(*rs, QStringLiteral("DimmerParameterNumber"));
    // The record's own slots, never more than the table holds: a record
    // with more slots than the sequence has names keeps every cell.
    const int64_t slots = std::min(integerField(*rs, QStringLiteral("NumParameters")), kSlots);
    for (int64_t s = 1; s <= slots; ++s) {
        const QString n = QString::number(s);
        const QString name = rs->FieldText(QStringLiteral("ParameterName") + n);
        // The name decides the column, not the slot number. In Eos, a slot 7 holding Tilt, with
        // Tilt at place 2 of the list, lands in column 3 + 2 = 5. Names outside the list are
        // skipped.
        const int64_t k = IsParameterInArray(name);
        if (k < 0)
            continue;
        const int64_t c = first + k;
        const QString preset = rs->FieldText(QStringLiteral("ParameterPreset") + n);
        const QString value = rs->FieldText(QStringLiteral("ParameterValue") + n);
        const int64_t flags = integerField(*rs, QStringLiteral("ParameterFlags") + n);
        const QString effect = rs->FieldText(QStringLiteral("ParameterEffect") + n);
        const QString effectID = rs->FieldText(QStringLiteral("ParameterEffectID") + n);
        DatabaseField* trackedField = rs->Field(QStringLiteral("ParameterTracked") + n);
        const bool isTracked = trackedField && trackedField->BooleanValue();
        // The preset text, or its label, is what the cell shows. Rounding applies to the dimmer
        // slot only while that text still equals the value, so a named preset is kept. A preset
        // and value of 49.6 become 50.
        QString text = preset;
        if (labels)
            text = doc.GetEOSLabel(preset);
        // An empty value is no level: rounded it would read as 0.
        if (s == dimmer && round && !value.isEmpty() && text == value)
            text = QString::number(int64_t(std::round(fw::Val(value))));
        // Unlike the counting, a switched-off highlight lets the next flag decide. A slot with
        // flags 1 and 2 is cyan when only live moves are shown. Flag 8 shares the red of flag 1,
        // and null means no highlight.
        auto highlight = [&] {
            if (mShowAbsoluteValues && HasFlag(flags, 1))
                return absolute;
            if (mShowLiveMoves && HasFlag(flags, 2))
                return live;
            if (mShowRedundantMoves && HasFlag(flags, 4))
                return redundant;
            if (mShowAbsoluteIntensity && HasFlag(flags, 8))
                return absolute;
            return std::shared_ptr<ListStyle>();
        };
        if (format == kGrandMA2) {
            // Tracked cells keep the tracked style and are never highlighted. With effect ID 3,
            // effect Sine and text 50, a tracked cell reads (EFX: 3) Sine and an untracked one
            // (EFX: 3 Sine)50. A slot with neither effect ID nor text leaves its cell untouched.
            if (isTracked) {
                if (same(effectID, QStringLiteral("Stomp")))
                    cell(c, tracked, QStringLiteral("(S) ") + text);
                else if (same(effectID, QStringLiteral("Release")))
                    cell(c, tracked, QStringLiteral("(R) ") + text);
                else if (!effectID.isEmpty())
                    cell(c, tracked, QStringLiteral("(EFX: ") + effectID + QStringLiteral(") ") + effect);
                else if (!text.isEmpty())
                    cell(c, tracked, text);
            } else if (!effectID.isEmpty()) {
                cell(c, nullptr, QStringLiteral("(EFX: ") + effectID + QLatin1Char(' ') + effect + QLatin1Char(')') + text);
            } else if (!text.isEmpty()) {
                row->CellStyle(c, nullptr);
                cell(c, highlight(), text);
            }
        } else if (isTracked) {
            // Outside grandMA2 the effect fields are not shown, and the cell is written even when
            // its text is empty.
            cell(c, tracked, text);
        } else {
            row->CellStyle(c, nullptr);
            cell(c, highlight(), text);
        }
    }
}

// ---- Handlers ----

bool cntCueData::editCue_KeyDown(QLineEdit* field, const QString& key)
{
    if (key == QString(QChar(13)) || key == QString(QChar(3))) {
        // The number need not belong to the sequence. An unlisted cue gives the no-data status,
        // and the arrows then stay on it, since neither search finds it.
        currentCue = fw::Val(field->text());
        UpdateChannelDataGrid();
        return true;
    }
    return false;
}

void cntCueData::popmSequence_Change(QComboBox* popup)
{
    // Set first, because both builders below query by it. The names must in turn be ready before
    // the grid is updated, as they set its column count and headings.
    currentSequence = popup->currentText();
    WaitCursor wait;
    BuildCueNumberArray();
    BuildParameterNameArray();
    // A sequence without cues leaves the previous cue number in place, and the grid then looks for
    // that number in the new sequence.
    if (!mCueNumberArray.empty())
        currentCue = mCueNumberArray.front();
    mEditCue->setText(fw::Str(currentCue));
    UpdateChannelDataGrid();
}

void cntCueData::arrwChannel_Up(FwUpDownArrows* arrows)
{
    (void)arrows;
    // Up means the next cue in the list. On the last cue the number stays and the same data are
    // read again.
    currentCue = GetNextCueNumber(currentCue);
    UpdateChannelDataGrid();
    mEditCue->setText(fw::Str(currentCue));
}

void cntCueData::arrwChannel_Down(FwUpDownArrows* arrows)
{
    (void)arrows;
    // Down means the previous cue; on the first one the number stays.
    currentCue = GetPreviousCueNumber(currentCue);
    UpdateChannelDataGrid();
    mEditCue->setText(fw::Str(currentCue));
}

void cntCueData::chbxAbsoluteValues_Action(QCheckBox* box)
{
    mShowAbsoluteValues = box->isChecked();
    FollowAbsoluteValues(mChbxAbsoluteIntensity, mShowAbsoluteValues);
    // The flags are already in the records and the counts do not depend on the switches, so a
    // repaint and a new status text are enough.
    mListChanView->Invalidate(true);
    DisplayStatus(QString());
}

void cntCueData::chbxAbsoluteIntensity_Action(QCheckBox* box)
{
    // Also changes the absolute figure in the status text, which adds the intensity count while
    // this is on.
    mShowAbsoluteIntensity = box->isChecked();
    mListChanView->Invalidate(true);
    DisplayStatus(QString());
}

void cntCueData::chbxLiveMoves_Action(QCheckBox* box)
{
    mShowLiveMoves = box->isChecked();
    mListChanView->Invalidate(true);
    DisplayStatus(QString());
}

void cntCueData::chbxRedundantMoves_Action(QCheckBox* box)
{
    mShowRedundantMoves = box->isChecked();
    mListChanView->Invalidate(true);
    DisplayStatus(QString());
}

void cntCueData::chbxShowLabels_Action(QCheckBox* box)
{
    mShowLabels = box->isChecked();
    // Labels change only cell texts, not counts, so the status text is left alone.
    mListChanView->Invalidate(true);
}

void cntCueData::bevlRangeApply_Action(QPushButton* button)
{
    (void)button;
    // The two radio buttons share a parent and exclude each other, so testing one is enough.
    mRangeIsFixture = !mRadoRangeChannel->isChecked();
    const auto from = int64_t(fw::Val(mEditRangeFrom->text()));
    const auto to = int64_t(fw::Val(mEditRangeTo->text()));
    // A reversed range such as 10 to 5 becomes 0 and 0, which shows the whole cue. A start of 0
    // also means no range, whatever the end. The range stays in force for later cues and sequences
    // until Apply is pressed again.
    mRangeFrom = from <= to ? from : 0;
    mRangeTo = from <= to ? to : 0;
    UpdateChannelDataGrid();
}

// The bar counts in grid columns and its range starts at the first parameter column, as set in
// UpdateChannelDataGrid.
void cntCueData::scrlGrid_ValueChanged(QScrollBar* bar) { ShowColumnsFrom(mListChanView, bar); }

// The chosen type decides what the second popup offers; the grid itself is not updated here.
void cntCueData::popmFilterType_Change(QComboBox* popup) { FillFilterData(mPopmFilterData, popup->currentText()); }

void cntCueData::bevlApply_Action(QToolButton* button)
{
    (void)button;
    UpdateChannelDataGrid();
}
