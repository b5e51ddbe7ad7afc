/*
 * Lists a show's presets by type and by channel, the PresetData rows of the picked item, and below
 * them where the selected row's preset is used in cues, other presets or effects. A pick is copied
 * to mThreadItem and a task is started; the worker posts cells as messages, which the main thread
 * turns into grid rows, while the column layout waits in mRunLayout until the task finishes. A
 * request made during a run is kept in mRequestPending and served afterwards. Cue use goes through
 * a scratch table, ChannelData, refilled for each look-up.
 */
#include "presets/data/cntPresetData.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/modMessages.h"
#include "common/text/modTextParsing.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/desktop/AppCursor.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/usage/CPresetUseQueries.h"
#include "presets/data/PresetChannelConditions.h"
#include "db/ConsolePatchTools.h"
#include "common/modAppGlobals.h"
#include "presets/data/IPresetDataDocument.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsCueData.h"
#include "records/cues/CMA2EffectCue.h"
#include "imports/CMA2_EffectLine.h"

#include <QCheckBox>
#include <QHash>
#include <QSet>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Bounds both the slot columns of the scratch table and the slot loops. NumParameters is clamped
// to 0..100 before it is used as a loop limit, so a row that claims 130 parameters has its first
// 100 read and a negative count reads as none.
constexpr int kSlots = 100;
// Serves as the menu entry's label and as the key that listPresetChannel_ContextualMenuAction
// compares the chosen text with, so both must stay the same text.
const QString kShowInPresetDoc = QStringLiteral("Show in Preset Documentation");

// The scratch table: seven fixed columns, then six per slot.
QString createChannelDataSql()
{
    // With 100 slots the table has 7 + 100 * 6 = 607 columns, which stays below SQLite's default
    // limit of 2000 columns.
    QString sql = QStringLiteral(
        "CREATE TABLE ChannelData (rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, CueNumber varchar, Part varchar, "
        "SequenceID varchar, NumParameters integer, DimmerParameterNumber integer, DimmerLevelTracked double");
    // One arg() fills all six places, because QString::arg replaces each occurrence of the lowest
    // numbered marker.
    for (int n = 1; n <= kSlots; ++n)
        sql += QStringLiteral(", ParameterName%1 varchar, ParameterPreset%1 varchar, ParameterPresetID%1 varchar, "
                              "ParameterValue%1 varchar, ParameterTracked%1 Boolean, ParameterFlags%1 integer")
                   .arg(n);
    return sql + QLatin1Char(')');
}

// Builds an insert for a row with the given number of slots; columns of the slots above it are not
// named and stay NULL. The caller must bind its values in exactly this order: six fixed ones, then
// name, preset, preset ID, value, tracked and flags for each slot. Two slots make 6 + 2 * 6 = 18
// marks.
QString insertSql(int slots)
{
    QString columns = QStringLiteral("CueNumber, Part, SequenceID, NumParameters, DimmerParameterNumber, DimmerLevelTracked");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    for (int n = 1; n <= slots; ++n) {
        columns += QStringLiteral(", ParameterName%1, ParameterPreset%1, ParameterPresetID%1, ParameterValue%1, "
                                  "ParameterTracked%1, ParameterFlags%1")
                       .arg(n);
        // Grows in step with the column list above; six marks here must match the six names there,
        // or SQLite refuses the statement.
        marks += QStringLiteral(", ?, ?, ?, ?, ?, ?");
    }
    return QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
}

// Tolerant read: a column the rows lack gives an empty string, where reqText ends the run. The
// source list, the scratch table and the use list read this way.
QString text(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->StringValue() : QString();
}

// Tolerant like text(): a missing column counts as 0, which the slot loops take as no parameters.
int64_t integer(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->IntegerValue() : 0;
}

// Reads of the list builders: a column the rows lack is a fault of the data
// and ends the run (NilObjectException), not an empty cell.
QString reqText(RecordSet& rs, const QString& column) { return ShowDBQuery::RequireField(rs, column).StringValue(); }

// Strict counterpart of integer(): a missing column raises the exception instead of passing for a
// real 0.
int64_t reqInteger(RecordSet& rs, const QString& column) { return ShowDBQuery::RequireField(rs, column).IntegerValue(); }

// Tolerant like text(), with 0.0 for a missing column.
double real(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->DoubleValue() : 0.0;
}

// Gives the widget back with its own type, so that a control can be created, named, positioned and
// stored in one expression. The widgets passed in are created with the view as their parent, and
// Qt deletes them with it.
template <class W>
W* place(W* w, const char* name, int x, int y, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x, y, width, height);
    return w;
}

void setUpGrid(ListSheet* grid, int designColumns)
{
    // The layout's width list: 68 pixels a column, which ColumnWidth then replaces entry by entry.
    grid->ColumnWidths(QStringList(designColumns, QStringLiteral("68")).join(QLatin1Char(',')));
    grid->HasHeading(true);
    // The grid starts without columns; the fills set the count once they know which parameter
    // names occur.
    grid->Cols(0);
    grid->SelectionType(0);
    grid->RowHeight(16);
    grid->HasHorizontalScrollbar(true);
    grid->HasVerticalScrollbar(true);
    grid->HasBorder(true);
    grid->ColumnsResizable(true);
    grid->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    grid->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    grid->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    grid->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    grid->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    grid->HasBackColor = false;
    grid->SystemBackgroundColors = true;
}

// Anchoring of the controls to the view's edges.
enum Anchor { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

} // namespace

// The order matters: the splitter can take up the controls only after createControls has made
// them. Document and task exist from the initialiser list on, because createControls hangs its
// handlers on the task.
cntPresetData::cntPresetData(QWidget* parent)
    : QWidget(parent), mDocument(std::make_unique<IPresetDataDocument>()), mTaskViewUpdate(std::make_unique<Task>())
{
    setObjectName(QStringLiteral("cntPresetData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // The positions in createControls are laid out for this height: the lower grid starts at 532
    // and is 221 high, which ends at 753.
    resize(1056, 753);
    createControls();
    WindowSplitter1_Open();
    openChannelDatabase();
}

cntPresetData::~cntPresetData()
{
    // The registered source holds a lambda that captures this view, so it has to go before the
    // view does.
    CPresetUseQueries::ClearOpenShowSource(this);
    // The worker uses members of this object, so the task must have ended before they are
    // destroyed.
    CloseView();
}

// Takes ownership of the document. A null one is replaced by a plain IPresetDataDocument, so
// mDocument can be used everywhere without a null check. The registered lambda calls
// MakeUseContext at the time of the question and therefore sees the document that is set then.
void cntPresetData::SetDocument(std::unique_ptr<IPresetDataDocument> document)
{
    // The preset documentation's dialogs ask their use questions of the same
    // show, through the same context as this view's runs.
    if (document)
        CPresetUseQueries::SetOpenShowSource(this, [this] { return MakeUseContext(); });
    else
        CPresetUseQueries::ClearOpenShowSource(this);
    mDocument = document ? std::move(document) : std::make_unique<IPresetDataDocument>();
}

// Creates the controls, stores their anchors and connects the handlers. Each control has the view
// as parent, so the member pointers do not own them.
void cntPresetData::createControls()
{
    mLablPresetUseForChannel
        = place(new QLabel(QStringLiteral("Preset use for Channel."), this), "lablPresetUseForChannel", 247, 500, 150, 20);
    mProgDataProgress = place(new FwProgressBar(this), "progDataProgress", 345, 11, 162, 20);
    mProgDataProgress->SetMaximum(100);
    // A full bar is the idle state; a run sets its own maximum and begins again at 0.
    mProgDataProgress->SetValue(100);
    mCkbxShowParameters = place(new QCheckBox(QStringLiteral("Show Parameters"), this), "ckbxShowParameters", 519, 11, 149, 20);
    mLablProgress = place(new QLabel(QStringLiteral("Progress :"), this), "lablProgress", 271, 11, 62, 20);
    mRadoPresetUseCues = place(new QRadioButton(QStringLiteral("Cues"), this), "radoPresetUseCues", 407, 500, 70, 20);
    mRadoPresetUsePresets = place(new QRadioButton(QStringLiteral("Presets"), this), "radoPresetUsePresets", 489, 500, 70, 20);
    mRadoPresetUseEffects = place(new QRadioButton(QStringLiteral("Effects"), this), "radoPresetUseEffects", 571, 500, 70, 20);
    // Checked before the toggled signals are connected further down, so this initial choice does
    // not start a use look-up.
    mRadoPresetUseCues->setChecked(true);
    // The choices stay disabled until InitView knows the console data format and which kinds of
    // use it offers.
    for (QRadioButton* b : {mRadoPresetUseCues, mRadoPresetUsePresets, mRadoPresetUseEffects})
        b->setEnabled(false);
    mWindowSplitter1 = place(new WindowSplitter(WindowSplitter::Bar::Upright, this), "WindowSplitter1", 233, 0, 14, 695);
    mListPresetChannel = place(new ListSheet(this), "listPresetChannel", 247, 43, 810, 445);
    mListPresetUse = place(new ListSheet(this), "listPresetUse", 247, 532, 810, 221);
    setUpGrid(mListPresetChannel, 9);
    setUpGrid(mListPresetUse, 60);
    mSourceListPresets = place(new FGSourceList(this), "sourceListPresets", 0, 0, 233, 753);
    mTimrThreadUpdate = new QTimer(this);
    mTimrThreadUpdate->setObjectName(QStringLiteral("timrThreadUpdate"));
    mTimrThreadUpdate->setInterval(200);

    // The anchors travel as a dynamic property, which resizeEvent reads back. A control without
    // the property, such as the progress bar, keeps its place when the view is resized.
    for (QWidget* w : std::initializer_list<QWidget*>{mLablPresetUseForChannel, mRadoPresetUseCues, mRadoPresetUsePresets,
                                                      mRadoPresetUseEffects})
        w->setProperty("anchors", kLeft | kBottom);
    mListPresetChannel->setProperty("anchors", kLeft | kTop | kRight | kBottom);
    mListPresetUse->setProperty("anchors", kLeft | kRight | kBottom);
    mSourceListPresets->setProperty("anchors", kLeft | kTop | kBottom);

    connect(mCkbxShowParameters, &QCheckBox::toggled, this, [this] { ckbxShowParameters_Action(); });
    // Switching from one radio button to another sends toggled twice, once for the button going
    // off and once for the one going on.
    for (QRadioButton* b : {mRadoPresetUseCues, mRadoPresetUsePresets, mRadoPresetUseEffects})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Reacting just to the button that goes on gives one look-up per change instead of
            // two.
            if (on)
                radoPresetUse_Action();
        });
    mListPresetChannel->SelectionChanged = [this](ListSheet*) { listPresetChannel_SelectionChanged(); };
    // Context menu events of the grid reach this view through the filter, see eventFilter.
    mListPresetChannel->installEventFilter(this);
    mSourceListPresets->SelectedItem
        = [this](FGSourceList*, const FGSourceListItemPtr& item) { sourceListPresets_SelectedItem(item); };
    mSourceListPresets->KeyDown = [this](FGSourceList*, const QString& key) { return sourceListPresets_KeyDown(key); };
    mSourceListPresets->KeyUp = [this](FGSourceList*, const QString& key) { sourceListPresets_KeyUp(key); };
    connect(mTimrThreadUpdate, &QTimer::timeout, this, [this] { ThreadStateCheck(); });

    // The run handler does the reading on the worker thread and must not touch widgets. What it
    // finds goes through the update handler, and the finished, failed and killed handlers each
    // close the run with endRun.
    mTaskViewUpdate->SetRunHandler([this](Task&) { taskViewUpdate_Run(); });
    mTaskViewUpdate->SetUpdateUIHandler([this](const QVariantMap& m) { taskViewUpdate_UpdateUI(m); });
    mTaskViewUpdate->SetFinishedHandler([this] { taskViewUpdate_Finished(); });
    mTaskViewUpdate->SetFailedHandler([this](const QString& message) { taskViewUpdate_Failed(message); });
    mTaskViewUpdate->SetKilledHandler([this] { taskViewUpdate_Killed(); });
}

// The source list is the one control on the splitter's first side; all others are registered for
// the second. The list and the two grids are added to be resized, the small controls with
// AddControlNoResize.
void cntPresetData::WindowSplitter1_Open()
{
    WindowSplitter* s = mWindowSplitter1;
    s->AddControl(mSourceListPresets, true);
    s->AddControlNoResize(mCkbxShowParameters, false);
    s->AddControl(mListPresetChannel, false);
    s->AddControl(mListPresetUse, false);
    for (QWidget* w : std::initializer_list<QWidget*>{mLablProgress, mProgDataProgress, mRadoPresetUseCues, mRadoPresetUseEffects,
                                                      mRadoPresetUsePresets, mLablPresetUseForChannel})
        s->AddControlNoResize(w, false);
    // Keeps at least 223 pixels for the source list's side and 400 for the grids' side.
    s->MinBeforeArea(223);
    s->MinAfterArea(400);
}

// Makes the connection that holds the scratch table for cue use. Both failures are told in a
// message box and the view goes on; if the database itself cannot be created, no attempt is made
// at the table.
void cntPresetData::openChannelDatabase()
{
    mChannelDatabase = SQLiteDatabase::create();
    if (!mChannelDatabase->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to connect to Channel database"));
        return;
    }
    if (!mChannelDatabase->SQLExecute(createChannelDataSql()))
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error") + fw::EndOfLine()
                                   + mChannelDatabase->ErrorMessage());
}

// Moves or stretches the anchored controls by the change in size. Made 200 pixels wider, a grid
// anchored left and right goes from 810 to 1010 wide, and one anchored just to the right would
// move by 200 instead.
void cntPresetData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // From the size the controls were last laid out for: a hidden view gets
    // one resize event for all the sizes it went through.
    const int dw = event->size().width() - mLayoutSize.width();
    const int dh = event->size().height() - mLayoutSize.height();
    // Stored at once, so that the next event measures its difference from this size and no change
    // is applied twice.
    mLayoutSize = event->size();
    // Direct children only: the inner widgets of a grid or list are laid out by that control.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A missing property converts to 0, which means the control is not moved.
        const int anchors = w->property("anchors").toInt();
        if (anchors == 0)
            continue;
        QRect r = w->geometry();
        // Anchored to both sides, a control stretches; anchored to the far side alone, it keeps
        // its size and moves. The vertical case below works the same way.
        if (anchors & kRight) {
            if (anchors & kLeft)
                r.setWidth(r.width() + dw);
            else
                r.translate(dw, 0);
        }
        if (anchors & kBottom) {
            if (anchors & kTop)
                r.setHeight(r.height() + dh);
            else
                r.translate(0, dh);
        }
        w->setGeometry(r);
    }
}

void cntPresetData::CloseView()
{
    // Nothing starts again once the view has closed.
    mViewClosed = true;
    // Cleared before the kill: the killed handler ends in endRun, which would otherwise serve the
    // pending request.
    mRequestPending = false;
    if (mTaskViewUpdate->IsRunning()) {
        mTaskViewUpdate->KillAndWait();
        // A run sets the wait cursor when it starts, so stopping one here has to restore the
        // standard cursor.
        AppCursor::SetStandard();
    }
    // Waits outside the branch too, so that a task which no longer counts as running has also come
    // to its end before the view goes on closing.
    mTaskViewUpdate->Wait();
    mTimrThreadUpdate->stop();
    if (mChannelDatabase)
        mChannelDatabase->Close();
}

// ---------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------

void cntPresetData::InitView()
{
    // Rebuilds the source list from the current show, then empties both grids and enables the
    // kinds of use the console data format offers.
    PopulateTypeList();
    // The rebuilt source list has nothing picked: rows of the item picked
    // before would show data the show may no longer hold (after an import),
    // with nothing to say which item they belong to.
    mListPresetChannel->DeleteAllRows();
    mListPresetUse->DeleteAllRows();
    // The format decides which use buttons work: cues alone for 1 and 6, cues and presets for 3,
    // all three for 4. Any other format, 7 included, leaves all of them disabled.
    const int64_t format = mDocument->GetConsoleDataFormat();
    bool cues = false;
    bool presets = false;
    bool effects = false;
    if (format == 1) {
        cues = true;
    } else if (format == 4) {
        cues = presets = effects = true;
    } else if (format == 3) {
        cues = presets = true;
    } else if (format == 6) {
        cues = true;
    }
    mRadoPresetUseCues->setEnabled(cues);
    mRadoPresetUsePresets->setEnabled(presets);
    mRadoPresetUseEffects->setEnabled(effects);
}

namespace {

// The icon of a preset type by its first two characters; `byPreset` gives
// grandMA2 and grandMA3 types that match no prefix the custom icon.
QString presetTypeIcon(const QString& type, int64_t format, bool byPreset)
{
    const bool ma = format == 4 || format == 7;
    // Two characters are enough: a type that begins "4." has the head "4." and gets the icon at
    // index 4, while one that begins "10." has the head "10", without its dot.
    const QString head = type.left(2);
    static const char* const kIcons[]
        = {"Icon_PresetAll.png",      "Icon_PresetDimmer.png", "Icon_PresetPanTilt.png", "Icon_PresetGobo.png",
           "Icon_PresetColour.png",   "Icon_PresetBeam.png",   "Icon_PresetFocus.png",   "Icon_PresetControl.png",
           "Icon_PresetShutters.png", "Icon_PresetVideo.png"};
    for (int d = 0; d <= 9; ++d) {
        // The prefix "9." has an icon for formats 4 and 7 only; for the others the search stops
        // after "8.".
        if (d == 9 && !ma)
            break;
        if (fw::TextEquals(head, QStringLiteral("%1.").arg(d)))
            return QLatin1String(kIcons[d]);
    }
    // Compared without a dot because the head holds two characters. For formats 4 and 7 the same
    // type falls through to the last line and gets the custom icon or none.
    if (!ma && head == QLatin1String("10"))
        return QStringLiteral("Icon_PresetAll.png");
    return ma && byPreset ? QStringLiteral("Icon_PresetCustom.png") : QString();
}

} // namespace

// Fills the two sections of the source list. The tags set here steer everything later: types are
// "PresetParent" with their presets below them, channels are "ChannelParent" with "Channel" items
// for their types. The run, ma2Subject and Action_ShowInPresetDoc tell by these texts what was
// picked, so a changed tag must be changed there as well.
void cntPresetData::PopulateTypeList()
{
    FGSourceList& list = *mSourceListPresets;
    list.Clear();
    const int64_t format = mDocument->GetConsoleDataFormat();
    auto show = mDocument->ShowDB();
    // The channel branch logs a read that fails; the preset branch leaves the
    // type without presets and logs nothing.
    auto select = [&](const QString& sql, const QVariantList& values, bool logFailure) -> std::shared_ptr<RecordSet> {
        // Without a show the reads give null, and the loops that use them simply do not run; the
        // types from the document are still listed.
        if (!show)
            return nullptr;
        auto stmt = show->Prepare(sql);
        auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
        if (!rs && logFailure)
            ShowDBQuery::LogSelectError(*show, sql);
        return rs;
    };
    auto makeItem = [](const QString& name, const QString& tag, const QString& icon) {
        auto item = std::make_shared<FGSourceListItem>();
        item->Name = name;
        item->Tag = tag;
        item->Icon = icon;
        return item;
    };

    const QString byPreset = QStringLiteral("BY PRESET");
    list.AppendSection(byPreset, true, false);
    if (auto section = list.GetSection(byPreset))
        section->Tag = byPreset;
    const QStringList types = mDocument->PresetTypeArray();
    // One read of the whole table gives every type its presets, one entry per
    // preset ID (any of its rows names it), ordered by preset number.
    struct PresetEntry {
        QString id;
        QString name;
        int64_t number = 0;
    };
    // Filled just for the single read. With mPerChannelTypeQueries set, each type is asked for
    // with a query of its own further down and this stays empty.
    QHash<QString, std::vector<PresetEntry>> presetsByType;
    if (!mPerChannelTypeQueries && !types.isEmpty()) {
        // Kept per type, because the same preset ID may occur under two types and must then be
        // listed under both.
        QHash<QString, QSet<QString>> seen;
        for (auto rs
             = select(QStringLiteral("SELECT PresetType, PresetID, PresetIDNumber, PresetName FROM PresetData"), {}, false);
             rs && !rs->AfterLastRow(); rs->MoveNext()) {
            const QString type = text(*rs, QStringLiteral("PresetType"));
            const QString id = text(*rs, QStringLiteral("PresetID"));
            QSet<QString>& ids = seen[type];
            // A preset has a row for each channel it holds, so later rows of the same ID are
            // skipped; the first row read gives the name and number.
            if (ids.contains(id))
                continue;
            ids.insert(id);
            presetsByType[type].push_back(
                {id, text(*rs, QStringLiteral("PresetName")), integer(*rs, QStringLiteral("PresetIDNumber"))});
        }
        // A stable sort leaves presets with equal numbers in the order in which they were first
        // read.
        for (auto& entries : presetsByType)
            std::stable_sort(entries.begin(), entries.end(),
                             [](const PresetEntry& a, const PresetEntry& b) { return a.number < b.number; });
    }
    for (const QString& type : types) {
        // The list refuses a nameless item; its presets must not land under the type before.
        if (type.isEmpty())
            continue;
        auto typeItem = makeItem(type, QStringLiteral("PresetParent"), presetTypeIcon(type, format, true));
        typeItem->Collapsible = true;
        list.AppendItem(typeItem, byPreset, -1, -1);
        // Index of the type just appended, which places its presets beneath it. It has to be taken
        // before anything else is appended.
        const int64_t position = list.LastItemIndex();
        std::vector<PresetEntry> entries;
        if (mPerChannelTypeQueries) {
            // GROUP BY reduces the rows of a preset to one. SQLite lets the name and number be
            // selected beside it without an aggregate and takes them from a row of the group.
            auto rows = select(QStringLiteral("SELECT PresetName, PresetID, PresetIDNumber FROM PresetData WHERE PresetType = ? "
                                              "GROUP BY PresetID ORDER BY PresetIDNumber"),
                               {type}, false);
            for (; rows && !rows->AfterLastRow(); rows->MoveNext())
                entries.push_back({text(*rows, QStringLiteral("PresetID")), text(*rows, QStringLiteral("PresetName")),
                                   integer(*rows, QStringLiteral("PresetIDNumber"))});
        } else {
            // A type without presets has no entry in the hash; value() then gives an empty vector
            // and the badge shows 0.
            entries = presetsByType.value(type);
        }
        for (const PresetEntry& entry : entries) {
            // Format 3 shows the preset ID, the others the preset number. selectPickedPreset and
            // Action_ShowInPresetDoc read this number back out of the item's name, so "(12) Blue"
            // must keep its form.
            const QString number = format == 3 ? entry.id : QString::number(entry.number);
            // The tag is what selectPickedPreset searches by where the number is not used: the ID
            // for format 3, the name for a format without a case of its own.
            const QString tag = format == 3 ? entry.id : entry.name;
            list.AppendItem(makeItem(QLatin1Char('(') + number + QStringLiteral(") ") + entry.name, tag, QString()), byPreset,
                            position, -1);
            // A preset the list refuses is logged and the next one is tried; the badge below still
            // counts it, as it goes by the entries read.
            if (list.ErrorCode() != 0)
                modAppGlobals::WriteDebugLog(list.ErrorMessage(), true);
        }
        typeItem->BadgeCount = int64_t(entries.size());
        typeItem->ShowBadge = true;
    }

    const QString byChannel = QStringLiteral("BY CHANNEL");
    list.AppendSection(byChannel, true, false);
    // This tag is how the run recognises a channel that was picked itself: it compares the tag of
    // the item's parent with "BY CHANNEL".
    if (auto section = list.GetSection(byChannel))
        section->Tag = byChannel;
    // For formats 4 and 7 the channels come from the patch, so a patched channel is listed even if
    // no preset row names it. The other formats list the channels that occur in PresetData.
    const QString channelSql = format == 4 ? QStringLiteral("SELECT DISTINCT Channel, Fixture FROM Patch ORDER BY Channel")
                               : format == 7
                                   ? QStringLiteral("SELECT DISTINCT Channel, Fixture FROM Patch ORDER BY Channel, Fixture")
                                   : QStringLiteral("SELECT DISTINCT Channel, Fixture FROM PresetData ORDER BY Channel");
    auto channels = select(channelSql, {}, true);
    std::unique_ptr<PresetChannelConditions::ChannelPresetTypes> grouped;
    // The grouped reader is made only when there are channels to list. It answers for all of them
    // from one object, in place of one or two queries per channel.
    if (!mPerChannelTypeQueries && channels && channels->RecordCount() > 0)
        grouped = std::make_unique<PresetChannelConditions::ChannelPresetTypes>(show, format);
    for (; channels && !channels->AfterLastRow(); channels->MoveNext()) {
        const QString channelText = text(*channels, QStringLiteral("Channel"));
        // Format 6 is listed by channel alone, so a fixture in its rows is ignored.
        const QString fixtureText = format == 6 ? QString() : text(*channels, QStringLiteral("Fixture"));
        // Leaves out rows that name neither: a channel of 0 with a fixture of 0 or none does not
        // become an item.
        if (fw::Val(channelText) <= 0 && fw::Val(fixtureText) <= 0)
            continue;
        PresetChannelConditions::ChannelItem item;
        QString label;
        // The choice goes by the text being present, not by its value: channel 0 with fixture 12
        // becomes "Chan/Fix 0/12". These labels are data as well, since
        // PresetChannelConditions::Parse and parseChanFix get the numbers back from them.
        if (!channelText.isEmpty() && !fixtureText.isEmpty()) {
            item.kind = PresetChannelConditions::ChannelItem::ChannelAndFixture;
            label = QStringLiteral("Chan/Fix ") + channelText + QLatin1Char('/') + fixtureText;
        } else if (!channelText.isEmpty()) {
            item.kind = PresetChannelConditions::ChannelItem::ChannelOnly;
            label = QStringLiteral("Channel ") + channelText;
        } else {
            item.kind = PresetChannelConditions::ChannelItem::FixtureOnly;
            label = QStringLiteral("Fixture ") + fixtureText;
        }
        item.channel = int64_t(fw::Val(channelText));
        item.fixture = int64_t(fw::Val(fixtureText));
        QStringList types;
        QString fixtureType;
        // The fixture type needs a look-up of its own, so it is fetched only for items and formats
        // whose condition uses it.
        const bool needsType = PresetChannelConditions::NeedsFixtureType(item, format);
        if (grouped) {
            if (needsType)
                fixtureType = grouped->FixtureType(item);
            types = grouped->Types(item, fixtureType);
        } else {
            if (needsType) {
                int64_t c = 0;
                int64_t f = 0;
                PresetChannelConditions::FixtureTypeLookup(item, c, f);
                fixtureType = ConsolePatchTools::ChannelFixtureProfileString(show, format, c, f);
            }
            const auto condition = PresetChannelConditions::Types(item, format, fixtureType);
            // Where clause, values and order come from one condition object and belong together;
            // the marks in the clause are bound from its values.
            auto typesOfChannel
                = select(QStringLiteral("SELECT DISTINCT PresetType FROM PresetData WHERE ") + condition.where + condition.order,
                         condition.values, true);
            for (; typesOfChannel && !typesOfChannel->AfterLastRow(); typesOfChannel->MoveNext())
                types << text(*typesOfChannel, QStringLiteral("PresetType"));
        }
        auto channelItem = makeItem(label, QStringLiteral("ChannelParent"), QStringLiteral("Icon_Channel.png"));
        list.AppendItem(channelItem, byChannel, -1, -1);
        // Taken right after the channel is appended, so that its types land beneath it.
        const int64_t position = list.LastItemIndex();
        // Called with byPreset false: a type without a known prefix has no icon here, where the
        // section by preset gives it the custom one for formats 4 and 7.
        for (const QString& type : types)
            list.AppendItem(makeItem(type, QStringLiteral("Channel"), presetTypeIcon(type, format, false)), byChannel, position,
                            -1);
        channelItem->BadgeCount = types.size();
        channelItem->ShowBadge = true;
    }
}

void cntPresetData::TrackedCueDataBuilding(bool building)
{
    // Read before the flag is overwritten, so that the end of a build can be told from a repeated
    // call with false.
    const bool wasBuilding = mTrackingBuilding;
    mTrackingBuilding = building;
    // A run that overlaps the build read half-built data: its marks are
    // replaced by a run over the finished data. Being told the controls are
    // enabled with no build before (the program becoming active) lists nothing again.
    if (building) {
        // No run in progress means nothing has read the half-built data, and nothing has to be
        // repeated.
        if (mRunActive)
            mRequestPending = true;
    } else if (wasBuilding && (mSourceListSelectedRow || mRunActive)) {
        // If a run is still going, DisplayPresetData just marks the request and endRun starts the
        // new listing afterwards.
        DisplayPresetData();
    }
}

// Collects what the use queries need into one object, so that a worker can answer from it without
// asking the document. Each call takes the settings as they stand at that moment.
PresetUseContext cntPresetData::MakeUseContext() const
{
    PresetUseContext context;
    context.showDB = mDocument->ShowDB();
    // While a pass rebuilds the tracked data, nothing is read from it.
    context.trackedData = mTrackingBuilding || mDocument->IsTrackedCueDataBuilding() ? nullptr : mDocument->TrackedCueData();
    context.consoleDataFormat = mDocument->GetConsoleDataFormat();
    // Without preferences the rig-check fields keep the defaults of PresetUseContext.
    if (auto prefs = mDocument->DocumentPreferences()) {
        context.rigCheckIgnore = prefs->RigCheckIgnore;
        context.rigCheckWholeSequence = prefs->RigCheckWholeSequence;
        context.rigCheckSequence = prefs->RigCheckSequence;
        context.rigCheckFromCue = prefs->RigCheckFromCue;
        context.rigCheckToCue = prefs->RigCheckToCue;
    }
    return context;
}

// ---------------------------------------------------------------------------
// Control handlers
// ---------------------------------------------------------------------------

void cntPresetData::ckbxShowParameters_Action()
{
    // Copied to an atomic flag because the worker reads it while it goes through the rows and must
    // not ask the check box itself.
    mShowParametersFlag.store(mCkbxShowParameters->isChecked());
    // During a run this leaves a pending request, so the list is built again with the new state
    // even if the pass already picked up the tick halfway.
    DisplayPresetData();
}

void cntPresetData::radoPresetUse_Action() { DisplayPresetUse(); }

void cntPresetData::listPresetChannel_SelectionChanged() { DisplayPresetUse(); }

bool cntPresetData::listPresetChannel_ConstructContextualMenu(QMenu& base, int64_t x, int64_t y)
{
    base.addAction(kShowInPresetDoc);
    // The click is kept in grid coordinates for Action_ShowInPresetDoc, which turns it into row
    // and column once the entry is chosen. The menu therefore acts on the row clicked, which need
    // not be the selected one.
    mChannelGridClick_X = x;
    mChannelGridClick_Y = y;
    return true;
}

bool cntPresetData::listPresetChannel_ContextualMenuAction(const QString* itemText)
{
    // A null text means that the menu was closed without a choice.
    if (!itemText || !fw::TextEquals(*itemText, kShowInPresetDoc))
        return false;
    Action_ShowInPresetDoc();
    return true;
}

// Turns context menu events of the channel grid into the view's own menu and leaves all other
// events to QWidget.
bool cntPresetData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListPresetChannel && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu menu;
        if (listPresetChannel_ConstructContextualMenu(menu, e->pos().x(), e->pos().y())) {
            // exec() returns when the menu has closed, with null if nothing was chosen. The menu
            // lives on the stack and owns its action, so the text is copied out while both still
            // exist.
            QAction* chosen = menu.exec(e->globalPos());
            const QString chosenText = chosen ? chosen->text() : QString();
            listPresetChannel_ContextualMenuAction(chosen ? &chosenText : nullptr);
        }
        // The event counts as handled whether or not an entry was chosen, so the grid does not act
        // on it too.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void cntPresetData::sourceListPresets_SelectedItem(const FGSourceListItemPtr& item)
{
    // Kept for TrackedCueDataBuilding, which lists again at the end of a build only if an item is
    // picked or a run is active.
    mSourceListSelectedRow = item;
    DisplayPresetData();
}

// Takes no action on the press; the new selection is read on release, in sourceListPresets_KeyUp.
bool cntPresetData::sourceListPresets_KeyDown(const QString&) { return false; }

// Reads the selection after the key has had its effect and lists it. Any key released over the
// list does this, not just those that move the selection.
void cntPresetData::sourceListPresets_KeyUp(const QString& key)
{
    mSourceListSelectedRow = mSourceListPresets->GetSelectedItem();
    DisplayPresetData();
    FGSourceListItemPtr item = mSourceListSelectedRow;
    if (!item)
        return;
    const QString section = item->MySection()->Name;
    // Character 29 expands the picked item and 28 collapses it. The item is addressed by its
    // section's name and its index in the parent.
    if (key == QString(QChar(29)))
        mSourceListPresets->ExpandItemAtIndex(false, section, item->IndexInParent(), -1);
    else if (key == QString(QChar(28)))
        mSourceListPresets->CollapseItemAtIndex(false, section, item->IndexInParent(), -1);
}

void cntPresetData::ThreadStateCheck()
{
    if (mProgressMaximum > 0 && mProgressMaximum != mProgDataProgress->Maximum())
        mProgDataProgress->SetMaximum(int(mProgressMaximum));
    mProgDataProgress->SetValue(double(mProgressValue));
    mProgDataProgress->Refresh();
    if (mThreadFinished.load())
        mTimrThreadUpdate->stop();
}

// ---------------------------------------------------------------------------
// The list task
// ---------------------------------------------------------------------------

void cntPresetData::DisplayPresetData()
{
    // Covers calls that still arrive after CloseView, whose scratch database is closed and whose
    // task has been ended.
    if (mViewClosed)
        return;
    if (mRunActive) {
        // Kept, not dropped: the run in progress lists another item than the
        // one now picked, and nothing else would refresh the list.
        mRequestPending = true;
        return;
    }
    // The cursor and the drawing lock outlast this method. UpdatePresetDataListFinished undoes
    // both after a complete run and taskViewUpdate_Killed after a stopped one.
    AppCursor::Set(Qt::WaitCursor);
    mListPresetChannel->LockDrawing(true);
    mListPresetChannel->DeleteAllRows();
    mListPresetChannel->ScrollPosition(0);
    FGSourceListItemPtr item = GetSourceListSelectedItem();
    // Nothing picked: the grid stays empty, and since no run will follow to undo them, lock and
    // cursor are put back here.
    if (!item) {
        mListPresetChannel->LockDrawing(false);
        AppCursor::SetStandard();
        return;
    }
    // The worker gets plain copies of names and tags rather than the list items, which belong to
    // the main thread and may be rebuilt or changed while it runs.
    mThreadItem = SourceItem{};
    mThreadItem.valid = true;
    mThreadItem.name = item->Name;
    mThreadItem.tag = item->Tag;
    if (FGSourceListItemPtr parent = item->Parent()) {
        mThreadItem.hasParent = true;
        mThreadItem.parentName = parent->Name;
        mThreadItem.parentTag = parent->Tag;
        if (FGSourceListItemPtr grandparent = parent->Parent()) {
            mThreadItem.grandparentName = grandparent->Name;
            mThreadItem.grandparentTag = grandparent->Tag;
        }
    }
    // Layout and half-built row start empty, so that nothing left by a failed or killed run gets
    // into this one.
    mRunLayout = ListLayout{};
    mPendingRow.reset();
    PresetUseContext context = MakeUseContext();
    // The queries stop with the task: they share its cancel flag.
    context.cancel = std::make_shared<std::atomic<bool>>(false);
    // The run has a query object of its own, apart from mMainQueries, so that worker and main
    // thread do not share one.
    mRunQueries = std::make_shared<CPresetUseQueries>(context);
    // Reset before the task starts; done afterwards, it could overwrite the end already reported
    // by a very short run.
    mThreadFinished.store(false);
    // From here until endRun a further request is marked as pending instead of starting a second
    // task.
    mRunActive = mTaskViewUpdate->Start(context.cancel);
}

void cntPresetData::taskViewUpdate_Run() { TaskRun_UpdatePresetDataView(); }

void cntPresetData::TaskRun_UpdatePresetDataView()
{
    try {
        // Comes first, since the question asked for each row in the Populate methods can have the
        // rig check as its answer.
        BuildRigCheckObjectArray();
        if (mThreadItem.valid && mThreadItem.hasParent) {
            // The parent's tag says what was picked: below "PresetParent" a preset, below
            // "ChannelParent" a type of a channel, below "BY CHANNEL" a channel itself. Any other
            // item lists nothing.
            const QString parentTag = mThreadItem.parentTag.toString();
            if (fw::TextEquals(parentTag, QStringLiteral("PresetParent"))) {
                if (auto rows = selectPickedPreset()) {
                    PopulateChannelListByPreset(rows);
                    rows->Close();
                }
            } else if (fw::TextEquals(parentTag, QStringLiteral("ChannelParent"))
                       || fw::TextEquals(parentTag, QStringLiteral("BY CHANNEL"))) {
                // Decides where the channel's name stands: in the parent when one of its types was
                // picked, in the item itself otherwise.
                const bool ofType = fw::TextEquals(parentTag, QStringLiteral("ChannelParent"));
                if (auto rows = selectPickedChannel(ofType)) {
                    PopulateChannelListByChannel(rows);
                    rows->Close();
                }
            }
        }
        ClearRigCheckObjectArray();
        mThreadFinished.store(true);
    } catch (OrvException& e) {
        // A failed run keeps no rig-check copy either.
        ClearRigCheckObjectArray();
        e.setMessage(QStringLiteral("cntPresetData.TaskRun_UpdatePresetDataView"));
        // A bare throw passes on the same exception object with the message just set, not a copy
        // of its base part.
        throw;
    }
}

// Finds the PresetData rows of the picked preset, by the key that suits the console data format.
// Gives null when the type has no name or the select fails; the run then finishes without rows or
// a new layout.
std::shared_ptr<RecordSet> cntPresetData::selectPickedPreset()
{
    const QString presetType = mThreadItem.parentName;
    if (presetType.isEmpty())
        return nullptr;
    const QString tag = mThreadItem.tag.toString();
    const QString& name = mThreadItem.name;
    // Gets back the number that PopulateTypeList put in the name. For "(12) Blue" the loop stops
    // at index 3, the text before it is "(12", and without the bracket "12" remains.
    qsizetype end = 0;
    while (end < name.size() && name[end] != QLatin1Char(')') && name[end] != QLatin1Char('\r') && name[end] != QLatin1Char('\n'))
        ++end;
    QString idText = name.left(end);
    if (const qsizetype open = idText.indexOf(QLatin1Char('(')); open >= 0)
        idText.remove(open, 1);

    // Format and connection come from the run's own context, taken on the main thread before the
    // start, not from the document.
    const PresetUseContext& context = useQueries().Context();
    QString condition = QStringLiteral("PresetID = ? AND PresetType = ?");
    QString order = QStringLiteral(" ORDER BY Channel");
    QVariantList values;
    // Format 3 searches by the ID in the tag, formats 4, 6 and 7 by the number from the name, and
    // other formats by the preset's name. For format 1 the ID is put together: with the priority
    // number "4" and the number "12" it becomes "4.12".
    switch (context.consoleDataFormat) {
    case 3: values << tag; break;
    case 1: values << FindPriorityNumberText(presetType) + QLatin1Char('.') + idText; break;
    case 4:
    case 6: values << idText; break;
    case 7:
        values << idText;
        order = QStringLiteral(" ORDER BY Channel, Fixture");
        break;
    default:
        condition = QStringLiteral("PresetName = ? AND PresetType = ?");
        values << tag;
        break;
    }
    // Appended last because PresetType is the second mark in both forms of the condition.
    values << presetType;
    // A missing show is treated as a fault that ends the run, unlike a select that fails, which is
    // logged and read as no rows.
    if (!context.showDB)
        throw NilObjectException(QStringLiteral("cntPresetData: no show database"));
    const QString sql = QStringLiteral("SELECT * FROM PresetData WHERE ") + condition + order;
    auto stmt = context.showDB->Prepare(sql);
    auto rows = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rows)
        ShowDBQuery::LogSelectError(*context.showDB, sql);
    return rows;
}

// Finds the rows for a picked channel, or for one preset type of it when ofType is set. Gives null
// for a name that names no channel and for a select that fails.
std::shared_ptr<RecordSet> cntPresetData::selectPickedChannel(bool ofType)
{
    const QString presetType = mThreadItem.name;
    // Undoes the label of PopulateTypeList, for example "Chan/Fix 5/101", into kind, channel and
    // fixture.
    const auto item = PresetChannelConditions::Parse(ofType ? mThreadItem.parentName : mThreadItem.name);
    if (item.kind == PresetChannelConditions::ChannelItem::None)
        return nullptr;
    const PresetUseContext& context = useQueries().Context();
    if (!context.showDB)
        throw NilObjectException(QStringLiteral("cntPresetData: no show database"));
    QString fixtureType;
    if (PresetChannelConditions::NeedsFixtureType(item, context.consoleDataFormat)) {
        int64_t c = 0;
        int64_t f = 0;
        PresetChannelConditions::FixtureTypeLookup(item, c, f);
        fixtureType = ConsolePatchTools::ChannelFixtureProfileString(context.showDB, context.consoleDataFormat, c, f);
    }
    // The null pointer for the type means that rows of all types are wanted.
    const auto condition
        = PresetChannelConditions::Rows(item, context.consoleDataFormat, fixtureType, ofType ? &presetType : nullptr);
    auto stmt = context.showDB->Prepare(QStringLiteral("SELECT * FROM PresetData WHERE ") + condition.where + condition.order);
    return stmt ? stmt->SQLSelect(condition.values) : nullptr;
}

// Sends one cell of the row being built to the main thread. A colour is passed instead of a style,
// since a ListStyle is made by the grid and the worker must not call the grid;
// taskViewUpdate_UpdateUI finds or makes the style.
void cntPresetData::postCell(int64_t column, const QString& text, const QColor* fontColor)
{
    CUIRowData cell{column, text, nullptr, fontColor != nullptr, fontColor ? *fontColor : QColor()};
    mTaskViewUpdate->UpdateUI({{QStringLiteral("RowData"), QVariant::fromValue(cell)}});
}

// Lists the rows of one preset in two passes. The first collects the parameter names, as the
// columns must be known before a cell can be placed; the second sends each row as NewRow, RowTag,
// its RowData cells and AppendRow. The messages depend on that order, because the receiver holds
// just one pending row.
void cntPresetData::PopulateChannelListByPreset(const std::shared_ptr<RecordSet>& rows)
{
    try {
        static const QColor kGrey(100, 100, 100);
        static const QColor kBlue(0, 0, 255);
        ListLayout& layout = mRunLayout;
        // Set before the early return, so that an empty result also resets the channel and fixture
        // columns. Column 0 stands for none, which Action_ShowInPresetDoc relies on.
        layout.channelColumnsReset = true;
        layout.channelColumn = 0;
        layout.fixtureColumn = 0;
        // Without rows the layout stays unprepared, and the grid keeps the columns it had.
        if (!rows || rows->RecordCount() <= 0)
            return;
        rows->MoveFirst();
        // The mode of the first row decides the headings and cell order for the whole list, so the
        // rows of one preset are taken to share a mode.
        const int64_t mode = reqInteger(*rows, QStringLiteral("Mode"));
        const int64_t format = useQueries().Context().consoleDataFormat;

        // First pass: the parameter names, in the order they first occur.
        QStringList names;
        // Compares names exactly, while PopulateChannelListByChannel goes by fw::TextEquals. Both
        // passes use the same test, so a name finds the heading it made.
        auto indexOf = [&](const QString& name) -> int {
            for (int i = 0; i < names.size(); ++i)
                if (names[i] == name)
                    return i;
            return -1;
        };
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            mTaskViewUpdate->Checkpoint();
            // "Show Parameters" as it stands for this record: a tick during the
            // pass takes effect from the next record on.
            const int slots = mShowParametersFlag.load()
                                  ? int(std::clamp<int64_t>(reqInteger(*rows, QStringLiteral("NumParameters")), 0, kSlots))
                                  : 0;
            // As long as no name is known, the names of a record go in without a look-up, repeats
            // included. After a record with "Dim" and "Pan", one with "Pan" and "Tilt" adds just
            // "Tilt".
            const bool first = names.isEmpty();
            for (int n = 1; n <= slots; ++n) {
                const QString name = reqText(*rows, QStringLiteral("ParameterName") + QString::number(n));
                if (first || indexOf(name) < 0)
                    names << name;
            }
        }

        // The layout.
        QStringList fixed;
        const QString used = QStringLiteral("Used"), modeH = QStringLiteral("Mode"), channelH = QStringLiteral("Channel"),
                      fixtureH = QStringLiteral("Fixture"), typeH = QStringLiteral("Fixture Type"),
                      dataH = QStringLiteral("Data Type"), idH = QStringLiteral("ID");
        // These headings and the cells posted in the second pass are two descriptions of the same
        // columns. A heading added here needs its cell below at the same place, or every later
        // cell of the row shifts.
        if (format == 1)
            fixed = {used, channelH, fixtureH, dataH, idH};
        else if (format == 4 && mode == 0)
            fixed = {used, modeH, channelH, fixtureH, dataH, idH};
        else if (format == 4 && mode == 1)
            fixed = {used, modeH, typeH, channelH, fixtureH, dataH, idH};
        else if (format == 4)
            fixed = {used, modeH, dataH, idH};
        else if (format == 7 && mode == 0)
            fixed = {used, modeH, channelH, fixtureH, dataH, idH};
        else if (format == 7 && (mode == 1 || mode == 2))
            fixed = {used, modeH, typeH, channelH, fixtureH, dataH, idH};
        else if (format == 7)
            fixed = {used, modeH, dataH, idH};
        else if (format == 6 && mode == 0)
            fixed = {used, channelH, dataH, idH};
        else if (format == 6 && mode == 1)
            fixed = {used, typeH, dataH, idH};
        else if (format == 6)
            fixed = {used, dataH, idH};
        else
            fixed = {used, channelH, dataH, idH};
        layout.prepared = true;
        // Parameter columns follow the fixed ones: seven fixed headings and three names make ten
        // columns, with the parameters in 7 to 9.
        layout.cols = fixed.size() + names.size();
        layout.headers = fixed + names;
        // A width of 0 leaves the column as it is; UpdatePresetDataListFinished applies just the
        // positive ones.
        layout.widths.assign(size_t(layout.cols), 0);
        // Looks up the columns by heading, since their places differ. For format 4 with mode 1 the
        // channel is found at 3 and the fixture at 4, for mode 0 at 2 and 3. Index 0 is "Used" in
        // each layout and so can mean that there is no such column.
        for (int c = 0; c < fixed.size(); ++c) {
            if (fixed[c] == used)
                layout.widths[size_t(c)] = 40;
            else if (fixed[c] == modeH)
                layout.widths[size_t(c)] = 60;
            else if (fixed[c] == channelH)
                layout.channelColumn = c;
            else if (fixed[c] == fixtureH)
                layout.fixtureColumn = c;
        }

        // Second pass: the rows.
        const int64_t count = rows->RecordCount();
        // The first pass left the cursor behind the last row.
        rows->MoveFirst();
        mTaskViewUpdate->UpdateUI({{QStringLiteral("progMax"), QVariant::fromValue<qint64>(count)}});
        mTaskViewUpdate->UpdateUI({{QStringLiteral("progValue"), QVariant::fromValue<qint64>(0)}});
        int64_t record = 0;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            mTaskViewUpdate->Checkpoint();
            mTaskViewUpdate->UpdateUI({{QStringLiteral("progValue"), QVariant::fromValue<qint64>(++record)}});
            // Starts the pending row on the main thread; cells posted before it would be dropped
            // or land in no row.
            mTaskViewUpdate->UpdateUI({{QStringLiteral("NewRow"), QVariant()}});
            const QString presetType = reqText(*rows, QStringLiteral("PresetType"));
            const QString presetID = reqText(*rows, QStringLiteral("PresetID"));
            const QString presetName = reqText(*rows, QStringLiteral("PresetName"));
            const QString fixtureType = reqText(*rows, QStringLiteral("FixtureType"));
            const int64_t channel = reqInteger(*rows, QStringLiteral("Channel"));
            const int64_t fixture = reqInteger(*rows, QStringLiteral("Fixture"));

            // The row's tag names the preset as the tracked cue data do.
            const QString tag = CPresetUseQueries::PresetTag(format, presetType, presetID, presetName);
            mTaskViewUpdate->UpdateUI({{QStringLiteral("RowTag"), tag}});
            const int code = useQueries().PresetRowUse(channel, fixture, {presetType, presetID, presetName, fixtureType, mode});

            // Counts along the headings set above. A cell that stays empty must still move it on,
            // as the mode cell does below.
            int64_t column = 0;
            switch (code) {
            case CPresetUseQueries::UseDark: postCell(column, QStringLiteral("=0")); break;
            case CPresetUseQueries::UseLive: postCell(column, QStringLiteral("Yes")); break;
            // A use known just from the rig check is written in grey, to set it apart from "Yes".
            case CPresetUseQueries::UseRigCheck: postCell(column, QStringLiteral("Rig"), &kGrey); break;
            default: postCell(column, QString()); break;
            }
            ++column;
            if (format == 4 || format == 7) {
                static const char* const kModes[] = {"Selective", "Global", "Universal"};
                // A mode outside 0 to 2 has no word and leaves its cell empty, yet the column is
                // counted.
                if (mode >= 0 && mode <= 2)
                    postCell(column, QLatin1String(kModes[mode]));
                ++column;
            }
            const QString channelText = QString::number(channel);
            const QString fixtureText = QString::number(fixture);
            // These rows carry the fixture type before channel and fixture, in line with the extra
            // heading above.
            const bool perType = (format == 4 && mode == 1) || (format == 7 && (mode == 1 || mode == 2));
            if (format == 1 || ((format == 4 || format == 7) && mode == 0)) {
                postCell(column++, channelText);
                postCell(column++, fixtureText);
            } else if (perType) {
                postCell(column++, fixtureType);
                // Channel and fixture are blank only if both are 0. With channel 7 and no fixture
                // the cells read "7" and "0".
                const bool numbered = channel > 0 || fixture > 0;
                postCell(column++, numbered ? channelText : QString());
                postCell(column++, numbered ? fixtureText : QString());
            } else if (format == 6) {
                // For format 6 a mode above 1 has no such column, so no cell is posted and none is
                // counted.
                if (mode == 0)
                    postCell(column++, channelText);
                else if (mode == 1)
                    postCell(column++, fixtureType);
            } else if (format != 4 && format != 7) {
                postCell(column++, channelText);
            }
            postCell(column++, presetType);
            postCell(column++, presetID);

            // Parameter cells stand under their own names' headings.
            const int64_t firstParameter = column;
            // Runs over the stored slots even if "Show Parameters" has been switched off since.
            // With no names collected the loop ends at once, as there is no column to fill.
            const int slots = int(std::clamp<int64_t>(reqInteger(*rows, QStringLiteral("NumParameters")), 0, kSlots));
            for (int n = 1; n <= slots && !names.isEmpty(); ++n) {
                const QString slot = QString::number(n);
                const QString value = reqText(*rows, QStringLiteral("ParameterValue") + slot);
                // Slot numbers differ between rows for the same parameter, so the place comes from
                // the name: with six fixed columns and the name at index 2, the cell goes to
                // column 8.
                const int position = indexOf(reqText(*rows, QStringLiteral("ParameterName") + slot));
                const bool nested
                    = fw::TextEquals(reqText(*rows, QStringLiteral("ParameterNested") + slot), QStringLiteral("true"));
                const QString effect = reqText(*rows, QStringLiteral("ParameterEffect") + slot);
                // The name can be unknown when "Show Parameters" was ticked during the first pass,
                // after this record had been read.
                if (position < 0)
                    continue;
                // Format 6 shows an effect behind the value, for example "50 (Wave)".
                const QString shown
                    = format == 6 && !effect.isEmpty() ? value + QStringLiteral(" (") + effect + QLatin1Char(')') : value;
                // Values marked as nested are written in blue.
                postCell(firstParameter + position, shown, nested ? &kBlue : nullptr);
            }
            mTaskViewUpdate->UpdateUI({{QStringLiteral("AppendRow"), QVariant()}});
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.PopulateChannelListByPreset"));
        throw;
    }
}

// Lists the rows of one channel, in the same two passes and message order as
// PopulateChannelListByPreset. Here the headings do not depend on the mode, because the rows can
// belong to presets of different modes.
void cntPresetData::PopulateChannelListByChannel(const std::shared_ptr<RecordSet>& rows)
{
    try {
        static const QColor kGrey(100, 100, 100);
        static const QColor kBlue(0, 0, 255);
        ListLayout& layout = mRunLayout;
        // Unlike the list by preset, this one also has type and ID columns, whose places
        // Action_ShowInPresetDoc needs.
        layout.channelColumnsReset = layout.presetColumnsReset = true;
        layout.channelColumn = layout.fixtureColumn = layout.presetTypeColumn = layout.presetIDColumn = 0;
        if (!rows || rows->RecordCount() < 1)
            return;
        const int64_t format = useQueries().Context().consoleDataFormat;
        QStringList names;
        auto indexOf = [&](const QString& name) -> int {
            for (int i = 0; i < names.size(); ++i)
                if (fw::TextEquals(names[i], name))
                    return i;
            return -1;
        };
        for (rows->MoveFirst(); !rows->AfterLastRow(); rows->MoveNext()) {
            mTaskViewUpdate->Checkpoint();
            // "Show Parameters" as it stands for this record: a tick during the
            // pass takes effect from the next record on.
            const int slots = mShowParametersFlag.load()
                                  ? int(std::clamp<int64_t>(reqInteger(*rows, QStringLiteral("NumParameters")), 0, kSlots))
                                  : 0;
            const bool first = names.isEmpty();
            for (int n = 1; n <= slots; ++n) {
                const QString name = reqText(*rows, QStringLiteral("ParameterName") + QString::number(n));
                if (first || indexOf(name) < 0)
                    names << name;
            }
        }
        const bool ma = format == 4 || format == 7;
        QStringList fixed{QStringLiteral("Used")};
        if (ma)
            fixed << QStringLiteral("Mode");
        // The size before the heading is added is the index it gets. Formats 4 and 7 thus have
        // channel 2, fixture 3, type 4 and ID 5; format 1 has 1, 2, 3 and 4; the others have
        // channel 1, type 2, ID 3 and no fixture.
        layout.channelColumn = fixed.size();
        fixed << QStringLiteral("Channel");
        if (format == 1 || ma) {
            layout.fixtureColumn = fixed.size();
            fixed << QStringLiteral("Fixture");
        }
        layout.presetTypeColumn = fixed.size();
        fixed << QStringLiteral("Type");
        layout.presetIDColumn = fixed.size();
        fixed << QStringLiteral("ID") << QStringLiteral("Name");
        layout.prepared = true;
        layout.cols = fixed.size() + names.size();
        layout.headers = fixed + names;
        layout.widths.assign(size_t(layout.cols), 0);
        // The heading at 0 is "Used" and, for formats 4 and 7, the one at 1 is "Mode", so the
        // indexes can be fixed here.
        layout.widths[0] = 40;
        if (ma)
            layout.widths[1] = 60;

        // The channel item picked, whether itself or one of its preset types.
        const QString itemName
            = fw::TextEquals(mThreadItem.parentName, QStringLiteral("BY CHANNEL")) ? mThreadItem.name : mThreadItem.parentName;
        // Needed for rows that do not name the channel themselves; their use is asked for the
        // channel that was picked.
        const PresetChannelConditions::ChannelItem picked = PresetChannelConditions::Parse(itemName);

        const int64_t count = rows->RecordCount();
        rows->MoveFirst();
        mTaskViewUpdate->UpdateUI({{QStringLiteral("progMax"), QVariant::fromValue<qint64>(count)}});
        mTaskViewUpdate->UpdateUI({{QStringLiteral("progValue"), QVariant::fromValue<qint64>(0)}});
        int64_t record = 0;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            mTaskViewUpdate->Checkpoint();
            mTaskViewUpdate->UpdateUI({{QStringLiteral("progValue"), QVariant::fromValue<qint64>(++record)}});
            mTaskViewUpdate->UpdateUI({{QStringLiteral("NewRow"), QVariant()}});
            const int64_t mode = reqInteger(*rows, QStringLiteral("Mode"));
            const QString presetType = reqText(*rows, QStringLiteral("PresetType"));
            const QString presetID = reqText(*rows, QStringLiteral("PresetID"));
            const QString presetName = reqText(*rows, QStringLiteral("PresetName"));
            const QString fixtureType = reqText(*rows, QStringLiteral("FixtureType"));
            const int64_t ownChannel = reqInteger(*rows, QStringLiteral("Channel"));
            const int64_t ownFixture = reqInteger(*rows, QStringLiteral("Fixture"));

            const QString tag = CPresetUseQueries::PresetTag(format, presetType, presetID, presetName);
            mTaskViewUpdate->UpdateUI({{QStringLiteral("RowTag"), tag}});

            // The numbers the use is asked for, kept apart from the row's own, which most formats
            // go on showing.
            int64_t channel = ownChannel;
            int64_t fixture = ownFixture;
            if (mThreadItem.valid) {
                if (format == 4 && (mode == 1 || mode == 2) && picked.kind != PresetChannelConditions::ChannelItem::None) {
                    // A global or universal row stands for the picked channel.
                    channel = picked.channel;
                    fixture = picked.fixture;
                } else if (format == 6) {
                    // Takes the picked channel for every row of format 6: "Channel 12" loses its
                    // first eight characters and gives 12.
                    QString rest = itemName;
                    if (const qsizetype at = rest.indexOf(QStringLiteral("Channel "), 0, Qt::CaseInsensitive); at >= 0)
                        rest.remove(at, 8);
                    channel = int64_t(fw::Val(rest));
                }
            }

            // Asks about this one channel, where PopulateChannelListByPreset asks PresetRowUse
            // about the row.
            const int code
                = useQueries().ChannelUsesPreset(channel, fixture, {presetType, presetID, presetName, fixtureType, mode});

            int64_t column = 0;
            switch (code) {
            case CPresetUseQueries::UseDark: postCell(column, QStringLiteral("=0")); break;
            case CPresetUseQueries::UseLive: postCell(column, QStringLiteral("Yes")); break;
            case CPresetUseQueries::UseRigCheck: postCell(column, QStringLiteral("Rig"), &kGrey); break;
            default: postCell(column, QString()); break;
            }
            ++column;
            if (ma) {
                static const char* const kModes[] = {"Selective", "Global", "Universal"};
                if (mode >= 0 && mode <= 2)
                    postCell(column, QLatin1String(kModes[mode]));
                ++column;
            }
            // Blanks a 0, so that rows which belong to no single channel do not show one.
            auto number = [](int64_t n) { return n > 0 ? QString::number(n) : QString(); };
            // Format 1 writes the numbers as they are, zeros included.
            if (format == 1) {
                postCell(column++, QString::number(ownChannel));
                postCell(column++, QString::number(ownFixture));
            } else if (ma) {
                postCell(column++, number(ownChannel));
                postCell(column++, number(ownFixture));
            } else {
                // Format 6 shows the picked channel, which may differ from the one stored in the
                // row; the remaining formats show the row's own.
                postCell(column++, number(format == 6 ? channel : ownChannel));
            }
            postCell(column++, presetType);
            postCell(column++, presetID);
            postCell(column++, presetName);

            // Parameter cells stand under their own names' headings.
            const int64_t firstParameter = column;
            const int slots = int(std::clamp<int64_t>(reqInteger(*rows, QStringLiteral("NumParameters")), 0, kSlots));
            for (int n = 1; n <= slots && !names.isEmpty(); ++n) {
                const QString slot = QString::number(n);
                const QString value = reqText(*rows, QStringLiteral("ParameterValue") + slot);
                const QString effect = reqText(*rows, QStringLiteral("ParameterEffect") + slot);
                const int position = indexOf(reqText(*rows, QStringLiteral("ParameterName") + slot));
                const bool nested
                    = fw::TextEquals(reqText(*rows, QStringLiteral("ParameterNested") + slot), QStringLiteral("true"));
                // As in the list by preset, a name not met in the first pass has no column and its
                // value is left out.
                if (position < 0)
                    continue;
                const QString shown
                    = format == 6 && !effect.isEmpty() ? value + QStringLiteral(" (") + effect + QLatin1Char(')') : value;
                postCell(firstParameter + position, shown, nested ? &kBlue : nullptr);
            }
            mTaskViewUpdate->UpdateUI({{QStringLiteral("AppendRow"), QVariant()}});
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.PopulateChannelListByChannel"));
        throw;
    }
}

void cntPresetData::SetTaskRowData(int64_t column, const QString& text, const std::shared_ptr<ListStyle>& style)
{
    mTaskViewUpdate->UpdateUI(
        {{QStringLiteral("RowData"), QVariant::fromValue(CUIRowData{column, text, style, false, QColor()})}});
}

// Builds the grid rows from the worker's messages, on the main thread. Each message carries one
// key, and cells gather in mPendingRow, which is not in the grid until AppendRow arrives.
void cntPresetData::taskViewUpdate_UpdateUI(const QVariantMap& message)
{
    if (message.contains(QStringLiteral("progMax"))) {
        mProgDataProgress->SetMaximum(message.value(QStringLiteral("progMax")).toInt());
    } else if (message.contains(QStringLiteral("progValue"))) {
        mProgDataProgress->SetValue(message.value(QStringLiteral("progValue")).toDouble());
    } else if (message.contains(QStringLiteral("NewRow"))) {
        mPendingRow = std::make_shared<ListRow>(mListPresetChannel);
    } else if (message.contains(QStringLiteral("RowData"))) {
        const QVariant value = message.value(QStringLiteral("RowData"));
        // A cell without a row begun, or one that does not hold a CUIRowData, is dropped.
        if (!mPendingRow || !value.canConvert<CUIRowData>())
            return;
        const auto cell = value.value<CUIRowData>();
        mPendingRow->CellText(cell.Column, cell.CellText);
        // A style sent with the cell goes before a colour.
        std::shared_ptr<ListStyle> style = cell.CellStyle;
        if (!style && cell.HasFontColor) {
            // One style per colour, made from the grid here on the main thread.
            auto it
                = std::find_if(mFontStyles.begin(), mFontStyles.end(), [&](const auto& s) { return s.first == cell.FontColor; });
            if (it == mFontStyles.end()) {
                // Made once per colour and kept for later runs; a style for each coloured cell
                // would pile up in a long list.
                auto made = mListPresetChannel->CreateStyle();
                made->HasFontColor = true;
                made->FontColor = cell.FontColor;
                it = mFontStyles.insert(mFontStyles.end(), {cell.FontColor, made});
            }
            style = it->second;
        }
        if (style)
            mPendingRow->CellStyle(cell.Column, style);
    } else if (message.contains(QStringLiteral("RowTag"))) {
        if (mPendingRow)
            mPendingRow->RowTag = message.value(QStringLiteral("RowTag")).toString();
    } else if (message.contains(QStringLiteral("AppendRow"))) {
        // With no row pending there is nothing to append.
        if (!mPendingRow)
            return;
        mListPresetChannel->AppendRow(mPendingRow);
        // Lets go of the row once the grid has it, so that a stray cell cannot change a row
        // already appended.
        mPendingRow.reset();
    }
}

// Common end of a finished, failed or killed run. However many requests came in during the run,
// they are served by a single new one, which reads the selection as it is now.
void cntPresetData::endRun()
{
    // Cleared first: DisplayPresetData would otherwise take the old run for active and just mark
    // the request again.
    mRunActive = false;
    mRunQueries.reset();
    if (mRequestPending) {
        // Cleared before the call, so that a request made during the new run is not lost.
        mRequestPending = false;
        DisplayPresetData();
    }
}

void cntPresetData::taskViewUpdate_Finished()
{
    // From here on the worker has ended, so its layout can be read without a lock.
    mThreadFinished.store(true);
    // The run's layout reaches the view only now, on the main thread.
    if (mRunLayout.prepared) {
        mPresetDataListCols = mRunLayout.cols;
        mPresetDataListColumnHeader = mRunLayout.headers;
        mPresetDataListColumnWidth = mRunLayout.widths;
    }
    // Applied even if the run had no rows, which sets the columns back to 0. A run that did not
    // reach a Populate method leaves the earlier ones.
    if (mRunLayout.channelColumnsReset) {
        mChannelGrid_ChannelColumn = mRunLayout.channelColumn;
        mChannelGrid_FixtureColumn = mRunLayout.fixtureColumn;
    }
    // Set by the list by channel alone; after a list by preset the old places remain, but then the
    // type and ID are taken from the source list item.
    if (mRunLayout.presetColumnsReset) {
        mChannelGrid_PresetTypeColumn = mRunLayout.presetTypeColumn;
        mChannelGrid_PresetIDColumn = mRunLayout.presetIDColumn;
    }
    // Must come before endRun, which may start the next run at once. In the other order, the
    // unlocking here would undo the lock that run had just set.
    UpdatePresetDataListFinished();
    endRun();
}

void cntPresetData::taskViewUpdate_Failed(const QString& message)
{
    // The list stays locked, holding the rows sent so far, and the wait cursor
    // stays until a later run completes.
    mThreadFinished.store(true);
    ShowNonFatalError(OrvException(message), message);
    endRun();
}

void cntPresetData::taskViewUpdate_Killed()
{
    // A killed run is over for good, so the grid is freed with the rows that had arrived.
    mListPresetChannel->LockDrawing(false);
    AppCursor::SetStandard();
    mThreadFinished.store(true);
    endRun();
}

// Closes a complete run. The rows are already in the grid, appended while it was locked; columns
// and headings follow here, so the user sees the list change in one step.
void cntPresetData::UpdatePresetDataListFinished()
{
    // The use list belonged to a row of the former list and no longer fits.
    mListPresetUse->DeleteAllRows();
    mListPresetUse->ScrollPosition(0);
    mListPresetUse->Invalidate(true);
    // The count comes before the headings, so that each index set below exists. After a run
    // without a layout it is still the former one.
    mListPresetChannel->Cols(mPresetDataListCols);
    for (int j = 0; j < mPresetDataListColumnHeader.size(); ++j) {
        mListPresetChannel->Heading(j, mPresetDataListColumnHeader[j]);
        if (size_t(j) < mPresetDataListColumnWidth.size() && mPresetDataListColumnWidth[size_t(j)] > 0)
            mListPresetChannel->ColumnWidth(j, mPresetDataListColumnWidth[size_t(j)]);
    }
    // Emptied after use, so that a later run without a layout does not set old headings and widths
    // again.
    mPresetDataListColumnHeader.clear();
    mPresetDataListColumnWidth.clear();
    mListPresetChannel->LockDrawing(false);
    AppCursor::SetStandard();
}

// ---------------------------------------------------------------------------
// The channel data table
// ---------------------------------------------------------------------------

void cntPresetData::BuildChannelDataDBase(RecordSet* rows, const QString& reference)
{
    // Refills the scratch table with one channel's cue rows and works out which presets track. A
    // slot without a preset takes the one last set in the same slot of that sequence and is marked
    // as tracked. The rows must therefore come ordered by sequence and cue number, as the select
    // of DisplayChannelData_Cues gives them.
    SQLiteDatabase& db = *mChannelDatabase;
    const QString br = fw::EndOfLine();
    // The delete and its transaction are left out when the table is already empty.
    if (auto old = db.SQLSelect(QStringLiteral("SELECT rowID FROM ChannelData")); old && old->RecordCount() >= 1) {
        db.BeginTransaction();
        db.SQLExecute(QStringLiteral("DELETE FROM ChannelData"));
        const bool failed = !db.Commit() || db.Error();
        if (failed)
            Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error.") + br + QStringLiteral("Clearing records.")
                                       + br + db.ErrorMessage());
    }
    // Slots count from 1, so index 0 stays unused and 100 slots need 101 places.
    QString rememberedPreset[kSlots + 1];
    QString rememberedPresetID[kSlots + 1];
    QString rememberedName[kSlots + 1];
    // Comes after the clearing: with no cue rows the table must end up empty, not hold those of
    // the channel shown before.
    if (!rows || rows->RecordCount() < 1)
        return;

    const int64_t format = mDocument->GetConsoleDataFormat();
    // Formats 4 and 6 identify a preset by its ID, the others by the text in ParameterPreset.
    // DisplayChannelData_Cues picks its columns by the same rule.
    const bool byID = format == 4 || format == 6;
    QString previousSequence;
    bool insertFailed = false;
    QString lastInsertError;
    // One transaction for all rows, so that SQLite does not commit each insert by itself.
    db.BeginTransaction();
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        // The table gets the count as stored, while the slots written go by the clamped one.
        // PopulatePresetUseList clamps again when it reads.
        const int64_t numParameters = integer(*rows, QStringLiteral("NumParameters"));
        const int slots = int(std::clamp<int64_t>(numParameters, 0, kSlots));
        const QString sequence = text(*rows, QStringLiteral("SequenceID"));
        QVariantList values{text(*rows, QStringLiteral("CueNumber")),
                            text(*rows, QStringLiteral("Part")),
                            sequence,
                            QVariant::fromValue<qint64>(numParameters),
                            QVariant::fromValue<qint64>(integer(*rows, QStringLiteral("DimmerParameterNumber"))),
                            real(*rows, QStringLiteral("DimmerLevelTracked"))};
        // A new sequence forgets what was remembered, as a preset does not track from one sequence
        // into another.
        if (!fw::TextEquals(sequence, previousSequence)) {
            for (int n = 0; n <= kSlots; ++n) {
                rememberedPreset[n].clear();
                rememberedPresetID[n].clear();
            }
        }
        previousSequence = sequence;
        for (int n = 1; n <= slots; ++n) {
            const QString slot = QString::number(n);
            QString name = text(*rows, QStringLiteral("ParameterName") + slot);
            const QString value = text(*rows, QStringLiteral("ParameterValue") + slot);
            const QString preset = text(*rows, QStringLiteral("ParameterPreset") + slot);
            const QString presetID = text(*rows, QStringLiteral("ParameterPresetID") + slot);
            bool tracked = false;
            QString slotPreset;
            QString slotPresetID;
            // If slot 3 has preset "4.12" in cue 1 and none in cue 2, cue 2 gets "4.12" as well,
            // with tracked set. Before the first preset of a sequence there is nothing to take
            // over and the slot stays empty.
            if (!preset.isEmpty()) {
                slotPreset = preset;
                slotPresetID = presetID;
                rememberedPreset[n] = preset;
                rememberedPresetID[n] = presetID;
                // Format 6 takes over the parameter name with the preset, so a tracked slot
                // appears under the column of the cue that set it.
                if (format == 6)
                    rememberedName[n] = name;
            } else {
                tracked = true;
                slotPreset = rememberedPreset[n];
                slotPresetID = rememberedPresetID[n];
                if (format == 6)
                    name = rememberedName[n];
            }
            const QString compared = byID ? slotPresetID : slotPreset;
            // Marks the slots that hold the preset looked for, whether set here or tracked; the
            // use list highlights them.
            const bool flag = fw::TextEquals(compared, reference);
            // Keeps to the column order of insertSql: name, preset, preset ID, value, tracked,
            // flags.
            values << name << slotPreset << slotPresetID << value << int(tracked) << int(flag);
        }
        // Prepared for each row because the statement's length depends on the number of slots.
        auto stmt = db.Prepare(insertSql(slots));
        if (!stmt || !stmt->SQLExecute(values)) {
            // A refused row does not stop the others. It is told once, after the commit, with the
            // last error met, rather than with a message box per row.
            insertFailed = true;
            lastInsertError = db.ErrorMessage();
        }
    }
    if (!db.Commit() || db.Error())
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Commit Error.") + br + db.ErrorMessage());
    if (insertFailed)
        Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.") + br + lastInsertError);
}

// ---------------------------------------------------------------------------
// Preset use displays
// ---------------------------------------------------------------------------

void cntPresetData::DisplayPresetUse()
{
    // The buttons exclude each other, so one look-up runs for the selected row. Each of the three
    // reads the selection itself and leaves the use list alone unless exactly one row is selected.
    if (mRadoPresetUseCues->isChecked())
        DisplayChannelData_Cues();
    else if (mRadoPresetUsePresets->isChecked())
        DisplayChannelData_Presets();
    else if (mRadoPresetUseEffects->isChecked())
        DisplayChannelData_MA2_Effects();
}

namespace {

// The first "Chan/Fix " of an item name taken off, the rest split at "/".
// False (nothing changed) for a name without it.
bool parseChanFix(const QString& name, QString& channel, QString& fixture)
{
    static const QString kChanFix = QStringLiteral("Chan/Fix ");
    const qsizetype at = name.indexOf(kChanFix, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // The prefix has to go before the split, since it contains a "/" itself: "Chan/Fix 5/101"
    // becomes "5/101" and then "5" and "101". Without a second part the fixture is empty, as
    // value() allows a missing index.
    const QStringList parts = QString(name).remove(at, kChanFix.size()).split(QLatin1Char('/'));
    channel = parts.value(0);
    fixture = parts.value(1);
    return true;
}

// Compares a mode cell of the grid with one of the words the Populate methods write there.
bool isMode(const QString& word, const char* mode) { return fw::TextEquals(word, QLatin1String(mode)); }

// Empty and "0" both mean that no number is given, as the grids write either of them.
bool noNumber(const QString& text) { return text.isEmpty() || text == QLatin1String("0"); }

// Locks a list's drawing for its lifetime, so a failing fill never leaves it frozen.
class DrawingLock {
public:
    explicit DrawingLock(ListSheet* list) : mList(list) { mList->LockDrawing(true); }
    ~DrawingLock() { mList->LockDrawing(false); }
    // Not copyable, because a copy's end would unlock the list while the original still relies on
    // the lock.
    DrawingLock(const DrawingLock&) = delete;
    DrawingLock& operator=(const DrawingLock&) = delete;

private:
    // Not owned; the list must outlive the lock.
    ListSheet* mList;
};

} // namespace

// Gives a row only if exactly one is selected. With none or several it is null, and the use
// displays return without changing anything.
std::shared_ptr<ListRow> cntPresetData::selectedChannelRow() const
{
    auto selection = mListPresetChannel->GetListSelection();
    if (!selection || selection->RowCount() != 1)
        return nullptr;
    return selection->GetFirstSelectedRow();
}

// Finds the channel and fixture that a format 4 row stands for. A selective row names them itself;
// for a global or universal row they depend on what is picked in the source list. The fixture type
// is set only for a global row listed by preset, and only if the caller asks for it.
void cntPresetData::ma2Subject(ListRow& row, QString& channel, QString& fixture, QString* fixtureType) const
{
    // Places of channel and fixture in the layouts Used, Mode, Channel, Fixture; the cases below
    // correct them where the row is laid out otherwise.
    channel = row.CellText(2);
    fixture = row.CellText(3);
    const QString mode = row.CellText(1);
    const bool universal = isMode(mode, "Universal");
    if (!universal && !isMode(mode, "Global"))
        return;
    FGSourceListItemPtr item = GetSourceListSelectedItem();
    if (!item)
        return;
    const QString tag = item->Tag.toString();
    // Listed by channel, a global or universal row is asked about for the channel picked. An item
    // name without "Chan/Fix " leaves the values of the cells.
    if (fw::TextEquals(tag, QStringLiteral("ChannelParent"))) {
        parseChanFix(item->Name, channel, fixture);
    } else if (fw::TextEquals(tag, QStringLiteral("Channel"))) {
        if (item->Parent())
            parseChanFix(item->Parent()->Name, channel, fixture);
    } else if (universal) {
        // A universal preset listed by preset has rows without channel or
        // fixture: its later cells are parameter values, never a channel.
        channel.clear();
        fixture.clear();
    } else {
        // A global row listed by preset has the fixture type in column 2, which moves channel and
        // fixture on to 3 and 4.
        if (fixtureType)
            *fixtureType = row.CellText(2);
        channel = row.CellText(3);
        fixture = row.CellText(4);
    }
}

// Translates a grid row into what the use look-ups search for. The reference has the form in which
// the format's data name a preset. A format without a branch, such as 7, leaves all of them empty,
// and the callers then show no use.
void cntPresetData::channelRowSubject(ListRow& row, int64_t format, QString& channel, QString& fixture, QString* fixtureType,
                                      QString& reference) const
{
    if (format == 1) {
        channel = row.CellText(1);
        fixture = row.CellText(2);
        reference = row.RowTag.toString();
    } else if (format == 3 || format == 6) {
        // In these layouts the channel stands in column 1, the preset type in 2 and the ID in 3.
        channel = row.CellText(1);
        const QString prefix = format == 3 ? CPresetUseQueries::EosReferencePrefix(row.CellText(2))
                                           : CPresetUseQueries::Vx76ReferencePrefix(row.CellText(2));
        // A type without a known prefix leaves the reference empty, which the callers take as
        // nothing to look for.
        if (!prefix.isEmpty())
            reference = prefix + row.CellText(3);
    } else if (format == 4) {
        ma2Subject(row, channel, fixture, fixtureType);
        reference = row.RowTag.toString();
    }
}

// Lists the cues that use the selected row's preset on its channel. The channel's cue rows go
// through the scratch table, because a cue in which the preset only tracks does not name it in
// CueData. Returns whether there was any; without a single selected row it returns false and
// leaves the list as it is.
bool cntPresetData::DisplayChannelData_Cues()
{
    try {
        std::shared_ptr<ListRow> row = selectedChannelRow();
        if (!row)
            return false;
        QString channel;
        QString fixture;
        QString reference;
        const int64_t format = mDocument->GetConsoleDataFormat();
        channelRowSubject(*row, format, channel, fixture, nullptr, reference);

        std::shared_ptr<RecordSet> cues;
        if (auto show = mDocument->ShowDB()) {
            // The channel goes first; the fixture is used when the channel is empty or "0".
            const bool byChannel = !noNumber(channel);
            if (byChannel || !fixture.isEmpty()) {
                // The order is needed by BuildChannelDataDBase, which carries presets from row to
                // row and starts afresh with each sequence.
                auto stmt = show->Prepare(QStringLiteral("SELECT * FROM CueData WHERE ")
                                          + (byChannel ? QStringLiteral("Channel") : QStringLiteral("Fixture"))
                                          + QStringLiteral(" = ? ORDER BY SequenceID, CueNumberAsNumeric, Part"));
                if (stmt)
                    cues = stmt->SQLSelect({fw::Val(byChannel ? channel : fixture)});
            }
        }
        // Called without cue rows too, as it then clears the scratch table.
        BuildChannelDataDBase(cues.get(), reference);

        // An empty reference names no preset: nothing is looked for.
        std::shared_ptr<RecordSet> uses;
        if (!reference.isEmpty()) {
            const QString stem
                = format == 4 || format == 6 ? QStringLiteral("ParameterPresetID") : QStringLiteral("ParameterPreset");
            QString slots;
            for (int n = 1; n <= kSlots; ++n)
                slots += (n > 1 ? QStringLiteral(",") : QString()) + stem + QString::number(n);
            // Asks whether the reference occurs in any of the 100 slot columns. Slots a row does
            // not fill are NULL and cannot match.
            if (auto stmt
                = mChannelDatabase->Prepare(QStringLiteral("SELECT * FROM ChannelData WHERE ? IN (") + slots + QLatin1Char(')')))
                uses = stmt->SQLSelect({reference});
        }
        // Worked out before the list is filled, since PopulatePresetUseList closes the record set.
        const bool found = uses && uses->RecordCount() >= 1;
        PopulatePresetUseList(uses, 0, QString());
        return found;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.DisplayChannelData_Cues"));
        throw;
    }
}

// Lists the presets in which the selected row's preset is nested, limited to rows of the same
// channel, fixture or fixture type. Returns whether there was any.
bool cntPresetData::DisplayChannelData_Presets()
{
    try {
        std::shared_ptr<ListRow> row = selectedChannelRow();
        if (!row)
            return false;
        QString channel;
        QString fixture;
        QString fixtureType;
        QString reference;
        const int64_t format = mDocument->GetConsoleDataFormat();
        // Nested use is looked up for grandMA1, Eos and grandMA2 rows.
        if (format != 6)
            channelRowSubject(*row, format, channel, fixture, &fixtureType, reference);
        // A grandMA2 preset nests as its ID in brackets.
        if (format == 4 && !reference.isEmpty())
            reference = QLatin1Char('(') + reference + QLatin1Char(')');

        std::shared_ptr<RecordSet> presets;
        if (!reference.isEmpty()) {
            QString subject;
            QVariantList values;
            // The narrowest subject at hand is used: the channel, without one the fixture, and
            // without either the fixture type of a global row.
            if (noNumber(channel)) {
                if (noNumber(fixture)) {
                    subject = QStringLiteral("FixtureType = ?");
                    values << fixtureType;
                } else {
                    subject = QStringLiteral("Fixture = ?");
                    values << QVariant::fromValue<qint64>(fw::ValInt(fixture));
                }
            } else {
                subject = QStringLiteral("Channel = ?");
                values << QVariant::fromValue<qint64>(fw::ValInt(channel));
            }
            // Format 4 matches the beginning, because the value may go on after the bracket, as in
            // "(4.12) Blue". The closing bracket keeps "(4.1)" from matching "(4.12)". Wildcard
            // characters in the reference are escaped, so they count as plain text.
            const bool like = format == 4;
            values << (like ? CPresetUseQueries::EscapeLike(reference) + QLatin1Char('%') : reference);
            // The subject is value 1 and the reference value 2, so this is 2 and each of the 100
            // tests refers to "?2".
            const int mark = int(values.size());
            QString nested;
            for (int n = 1; n <= kSlots; ++n)
                nested += (n > 1 ? QStringLiteral(" OR ") : QString())
                          + QStringLiteral("(ParameterNested%1 = 'true' AND ParameterValue%1 %2 ?%3%4)")
                                .arg(n)
                                .arg(like ? QStringLiteral("LIKE") : QStringLiteral("="))
                                .arg(mark)
                                .arg(like ? QStringLiteral(" ESCAPE '\\'") : QString());
            // Numbered marks throughout, so the reference is bound once for all slots.
            subject.replace(QLatin1Char('?'), QStringLiteral("?1"));
            // The brackets around the tests are needed: AND binds more tightly than OR, and
            // without them the subject would limit just the first slot.
            const QString sql = QStringLiteral("SELECT * FROM PresetData WHERE ") + subject + QStringLiteral(" AND (") + nested
                                + QLatin1Char(')');
            if (auto show = mDocument->ShowDB()) {
                auto stmt = show->Prepare(sql);
                presets = stmt ? stmt->SQLSelect(values) : nullptr;
                if (!presets)
                    ShowDBQuery::LogSelectError(*show, sql);
            }
        }
        const bool found = presets && presets->RecordCount() >= 1;
        // The reference goes along so that the list can highlight the values that match it,
        // brackets included for format 4.
        PopulatePresetUseList(presets, 1, reference);
        return found;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.DisplayChannelData_Presets"));
        throw;
    }
}

// Lists the effects that use the selected row's preset as one of their two values: first the lines
// of MA2_EffectLine, then effects stored in cues of the tracked data. Both kinds are brought into
// CMA2_EffectLine objects, so that one method can show them. Returns whether there was any.
bool cntPresetData::DisplayChannelData_MA2_Effects()
{
    try {
        std::shared_ptr<ListRow> row = selectedChannelRow();
        if (!row)
            return false;
        QString channel;
        QString fixture;
        ma2Subject(*row, channel, fixture, nullptr);
        const QString mode = row->CellText(1);
        // A global or universal preset does not depend on a channel, so the check whether the
        // effect covers it is waived below.
        const bool nonSelective = isMode(mode, "Global") || isMode(mode, "Universal");
        const QString address = row->RowTag.toString();
        std::vector<std::shared_ptr<CMA2_EffectLine>> found;

        auto show = mDocument->ShowDB();
        if (show) {
            const QString sql = QStringLiteral("SELECT * FROM MA2_EffectLine");
            auto pool = show->SQLSelect(sql);
            if (!pool)
                ShowDBQuery::LogSelectError(*show, sql);
            for (; pool && !pool->AfterLastRow(); pool->MoveNext()) {
                // Each line is loaded by its UUID, because whether it covers the channel is
                // answered by the object and not by the pool's columns.
                auto line = std::make_shared<CMA2_EffectLine>(text(*pool, QStringLiteral("UUID")), show,
                                                              QStringLiteral("MA2_EffectLine"));
                bool covers = false;
                // Without a channel number the fixture alone decides; with one, either of them is
                // enough.
                if (line->DoesEffectHaveChannelsOrFixtures())
                    covers = noNumber(channel) ? line->IsFixtureInEffect(fixture)
                                               : line->IsChannelInEffect(channel) || line->IsFixtureInEffect(fixture);
                covers = covers || nonSelective;
                // Covering the channel is not enough: the preset must be one of the line's two
                // values.
                if (covers
                    && (fw::TextEquals(line->EffectLine_V1_P_ID, address) || fw::TextEquals(line->EffectLine_V2_P_ID, address)))
                    found.push_back(line);
            }
        }

        // The tracked data as they stand, also while a pass rebuilds them: the
        // cues already tracked are listed.
        const std::shared_ptr<CTrackedCueData> trackedData = mDocument->TrackedCueData();
        auto tracked = trackedData ? trackedData->Connection() : nullptr;
        if (tracked) {
            const int64_t ch = fw::ValInt(channel);
            const int64_t fix = fw::ValInt(fixture);
            QString identity;
            QVariantList values;
            // The tracked data hold 0 for a number that is missing. Channel 5 without a fixture is
            // therefore looked up as channel 5 with fixture 0, which leaves out rows where channel
            // 5 comes with a fixture.
            if (ch > 0 && fix > 0) {
                identity = QStringLiteral("Channel = ? AND Fixture = ?");
                values << channel << fixture;
            } else if (ch > 0 && fix == 0) {
                identity = QStringLiteral("Channel = ? AND Fixture = 0");
                values << channel;
            } else if (ch == 0 && fix > 0) {
                identity = QStringLiteral("Fixture = ? AND Channel = 0");
                values << fixture;
            } else {
                identity = QStringLiteral("Channel = ?");
                values << channel;
            }
            QString anyCue;
            // Lets the database pick out rows with at least one cue effect; the loop below then
            // finds the slots.
            for (int n = 1; n <= kSlots; ++n)
                anyCue += (n > 1 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("ParameterEffectID%1 = 'Cue'").arg(n);
            auto stmt = tracked->Prepare(QStringLiteral("SELECT * FROM ChannelData WHERE ") + identity + QStringLiteral(" AND (")
                                         + anyCue + QLatin1Char(')'));
            auto rows = stmt ? stmt->SQLSelect(values) : nullptr;
            for (; rows && !rows->AfterLastRow(); rows->MoveNext()) {
                for (int n = 1; n <= kSlots; ++n) {
                    const QString slot = QString::number(n);
                    // The row was chosen for having a cue effect in some slot, so the others must
                    // be passed over.
                    if (!fw::TextEquals(text(*rows, QStringLiteral("ParameterEffectID") + slot), QStringLiteral("Cue")))
                        continue;
                    CMA2EffectCue effect;
                    effect.Deserialise(text(*rows, QStringLiteral("ParameterEffectData") + slot));
                    if (!fw::TextEquals(effect.Effect_Low_PresetID, address)
                        && !fw::TextEquals(effect.Effect_High_PresetID, address))
                        continue;
                    // A line made without a database record, used just to carry the texts for the
                    // list. The number column reads "Cue" and the name becomes, for cue 12 of
                    // sequence 3, "Cue: 12 (3)".
                    auto line = std::make_shared<CMA2_EffectLine>();
                    line->Effect_Number = QStringLiteral("Cue");
                    line->Effect_Name = QStringLiteral("Cue: ") + text(*rows, QStringLiteral("CueNumber")) + QStringLiteral(" (")
                                        + text(*rows, QStringLiteral("SequenceID")) + QLatin1Char(')');
                    // Low goes to V1 and high to V2, in line with the list, which shows V1 under
                    // "Lo Preset" and V2 under "Hi Preset".
                    line->EffectLine_V1_P_ID = effect.Effect_Low_PresetID;
                    line->EffectLine_V1_P_Name = effect.Effect_Low_PresetName;
                    line->EffectLine_V2_P_ID = effect.Effect_High_PresetID;
                    line->EffectLine_V2_P_Name = effect.Effect_High_PresetName;
                    line->EffectLine_Attribute = text(*rows, QStringLiteral("ParameterName") + slot);
                    found.push_back(line);
                }
            }
        }
        PopulatePresetUseList_Effects(found, address);
        return !found.empty();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.DisplayChannelData_MA2_Effects"));
        throw;
    }
}

// Fills the use list from rows of the scratch table (list type 0) or of PresetData (list type 1);
// any other type just empties it. Closes the record set when it has listed the rows, so a caller
// must ask for the record count beforehand. The text to find matters for type 1 only, as type 0
// has its marks in ParameterFlags.
void cntPresetData::PopulatePresetUseList(const std::shared_ptr<RecordSet>& rs, int64_t listType, const QString& presetText)
{
    try {
        ListSheet* list = mListPresetUse;
        auto grey = list->CreateStyle();
        grey->FontColor = QColor(100, 100, 100);
        grey->HasFontColor = true;
        auto highlight = list->CreateStyle();
        highlight->FontColor = QColor(0, 0, 0);
        highlight->BackColor = QColor(100, 255, 255);
        highlight->HasBackColor = true;
        auto greyHighlight = list->CreateStyle();
        greyHighlight->FontColor = QColor(100, 100, 100);
        greyHighlight->HasFontColor = true;
        greyHighlight->BackColor = QColor(100, 255, 255);
        greyHighlight->HasBackColor = true;

        // Taken before the first exit, so that the early returns and an exception release it too.
        DrawingLock lock(list);
        // No use found: the rows go, while columns and headings stay as they were.
        if (!rs || rs->RecordCount() < 1) {
            list->DeleteAllRows();
            list->ScrollPosition(0);
            return;
        }
        auto slotsOf
            = [&](RecordSet& r) { return int(std::clamp<int64_t>(integer(r, QStringLiteral("NumParameters")), 0, kSlots)); };
        QStringList names;
        auto indexOf = [&](const QString& name) -> int {
            for (int i = 0; i < names.size(); ++i)
                if (fw::TextEquals(names[i], name))
                    return i;
            return -1;
        };
        if (listType == 0 || listType == 1) {
            for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
                const int slots = slotsOf(*rs);
                // Same rule as in the channel lists: names are added unchecked until some are
                // known, then just the new ones.
                const bool first = names.isEmpty();
                for (int n = 1; n <= slots; ++n) {
                    const QString name = text(*rs, QStringLiteral("ParameterName") + QString::number(n));
                    if (first || indexOf(name) < 0)
                        names << name;
                }
            }
        }
        const int64_t format = mDocument->GetConsoleDataFormat();
        QStringList fixed;
        if (listType == 0)
            fixed = {QStringLiteral("Sequence"), QStringLiteral("Cue"), QStringLiteral("Name")};
        else if (listType == 1 && format == 3)
            fixed = {QStringLiteral("Type"), QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Channel")};
        else if (listType == 1)
            fixed = {QStringLiteral("Type"), QStringLiteral("ID"),      QStringLiteral("Name"),
                     QStringLiteral("Mode"), QStringLiteral("Channel"), QStringLiteral("Fixture")};
        if (listType == 0 || listType == 1) {
            // Columns are set before any row is made, since a cell's column is the number of fixed
            // headings plus the place of its name.
            list->Cols(fixed.size() + names.size());
            const QStringList headings = fixed + names;
            for (int c = 0; c < headings.size(); ++c)
                list->Heading(c, headings[c]);
        }
        list->DeleteAllRows();
        list->ScrollPosition(0);
        if (listType != 0 && listType != 1)
            return;
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            auto row = std::make_shared<ListRow>(list);
            row->RowTag = QVariant::fromValue<qint64>(integer(*rs, QStringLiteral("rowID")));
            if (listType == 0) {
                const QString sequence = text(*rs, QStringLiteral("SequenceID"));
                const QString cue = text(*rs, QStringLiteral("CueNumber"));
                const QString part = text(*rs, QStringLiteral("Part"));
                row->CellText(0, sequence);
                // Part 0 is the cue itself and is not named; part 2 of cue 12 reads "12 - Part 2".
                row->CellText(1, fw::Val(part) > 0 ? cue + QStringLiteral(" - Part ") + part : cue);
                row->CellText(2, ShowDBTools::GetCueName(sequence, cue));
            } else {
                row->CellText(0, text(*rs, QStringLiteral("PresetType")));
                row->CellText(1, text(*rs, QStringLiteral("PresetID")));
                row->CellText(2, text(*rs, QStringLiteral("PresetName")));
                if (format == 3) {
                    row->CellText(3, QString::number(integer(*rs, QStringLiteral("Channel"))));
                } else {
                    static const char* const kModes[] = {"Selective", "Global", "Universal"};
                    const int64_t mode = integer(*rs, QStringLiteral("Mode"));
                    row->CellText(3, mode >= 0 && mode <= 2 ? QLatin1String(kModes[mode]) : QString());
                    row->CellText(4, QString::number(integer(*rs, QStringLiteral("Channel"))));
                    row->CellText(5, QString::number(integer(*rs, QStringLiteral("Fixture"))));
                }
            }
            const int slots = slotsOf(*rs);
            for (int n = 1; n <= slots; ++n) {
                const QString slot = QString::number(n);
                const int position = indexOf(text(*rs, QStringLiteral("ParameterName") + slot));
                if (position < 0)
                    continue;
                // For cues there are three fixed columns, so the name at index 2 belongs to column
                // 5.
                const int64_t column = fixed.size() + position;
                if (listType == 0) {
                    const bool tracked = integer(*rs, QStringLiteral("ParameterTracked") + slot) != 0;
                    const bool flagged = integer(*rs, QStringLiteral("ParameterFlags") + slot) > 0;
                    // Two marks make four cases: grey for a tracked preset, a coloured background
                    // for the one looked for, both together for one that tracks into this cue, and
                    // no style for the rest.
                    std::shared_ptr<ListStyle> style
                        = tracked ? (flagged ? greyHighlight : grey) : (flagged ? highlight : nullptr);
                    if (style)
                        row->CellStyle(column, style);
                    row->CellText(column, text(*rs, QStringLiteral("ParameterPreset") + slot));
                } else {
                    const QString value = text(*rs, QStringLiteral("ParameterValue") + slot);
                    // The empty value is ruled out first, so that an unfilled slot is not
                    // highlighted. Format 4 looks for the reference inside the value, as a name
                    // may follow it; the other formats compare the whole.
                    const bool match
                        = !value.isEmpty()
                          && (format == 4 ? value.contains(presetText, Qt::CaseInsensitive) : fw::TextEquals(value, presetText));
                    if (match)
                        row->CellStyle(column, highlight);
                    row->CellText(column, value);
                }
            }
            list->AppendRow(row);
        }
        rs->Close();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.PopulatePresetUseList"));
        throw;
    }
}

// Shows effect lines and cue effects in five fixed columns. The columns are set even if there are
// no lines, so the headings change with the kind of use.
void cntPresetData::PopulatePresetUseList_Effects(const std::vector<std::shared_ptr<CMA2_EffectLine>>& effectLines,
                                                  const QString& presetID)
{
    try {
        ListSheet* list = mListPresetUse;
        auto highlight = list->CreateStyle();
        highlight->BackColor = QColor(100, 255, 255);
        highlight->HasBackColor = true;
        DrawingLock lock(list);
        list->Cols(5);
        const QStringList headings{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Hi Preset"),
                                   QStringLiteral("Lo Preset"), QStringLiteral("Attribute")};
        for (int c = 0; c < headings.size(); ++c)
            list->Heading(c, headings[c]);
        list->DeleteAllRows();
        list->ScrollPosition(0);
        for (const auto& line : effectLines) {
            auto row = std::make_shared<ListRow>(list);
            row->CellText(0, line->Effect_Number);
            row->CellText(1, line->Effect_Name);
            // V2 stands first, under "Hi Preset", and V1 next to it under "Lo Preset".
            row->CellText(2, QLatin1Char('(') + line->EffectLine_V2_P_ID + QStringLiteral(") ") + line->EffectLine_V2_P_Name);
            row->CellText(3, QLatin1Char('(') + line->EffectLine_V1_P_ID + QStringLiteral(") ") + line->EffectLine_V1_P_Name);
            row->CellText(4, line->EffectLine_Attribute);
            // Checked separately for both columns, because an effect can have the same preset as
            // its high and low value.
            if (fw::TextEquals(line->EffectLine_V2_P_ID, presetID))
                row->CellStyle(2, highlight);
            if (fw::TextEquals(line->EffectLine_V1_P_ID, presetID))
                row->CellStyle(3, highlight);
            list->AppendRow(row);
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetData.PopulatePresetUseList_Effects"));
        throw;
    }
}

void cntPresetData::Action_ShowInPresetDoc()
{
    // Opens the preset documentation at the preset behind the row clicked, with its channel or
    // fixture if the row names one. Uses the click kept by the context menu and the column places
    // kept from the last finished run.
    FGSourceListItemPtr item = GetSourceListSelectedItem();
    FGSourceListItemPtr parent = item ? item->Parent() : nullptr;
    auto cellAtClick = [&](int64_t column) -> QString {
        const int64_t row = mListPresetChannel->RowFromXY(mChannelGridClick_X, mChannelGridClick_Y);
        const int64_t col = mListPresetChannel->ColumnFromXY(mChannelGridClick_X, mChannelGridClick_Y);
        // A click beside the rows or columns gives an empty text, and so does column 0, which
        // stands for a column the list does not have.
        if (row < 0 || col < 0 || row >= mListPresetChannel->Rows() || column <= 0)
            return {};
        return mListPresetChannel->CellText(row, column);
    };
    const int64_t channel = int64_t(fw::Val(cellAtClick(mChannelGrid_ChannelColumn)));
    const int64_t fixture = int64_t(fw::Val(cellAtClick(mChannelGrid_FixtureColumn)));
    if (!item || !parent)
        return;
    const QString parentTag = parent->Tag.toString();
    QString presetType;
    QString presetID;
    if (fw::TextEquals(parentTag, QStringLiteral("PresetParent"))) {
        presetType = parent->Name;
        if (presetType.isEmpty())
            return;
        // Reads the number out of the item's name as selectPickedPreset does, so both must follow
        // the form PopulateTypeList writes.
        const QString& name = item->Name;
        qsizetype end = 0;
        while (end < name.size() && name[end] != QLatin1Char(')') && name[end] != QLatin1Char('\r')
               && name[end] != QLatin1Char('\n'))
            ++end;
        presetID = name.left(end);
        if (const qsizetype open = presetID.indexOf(QLatin1Char('(')); open >= 0)
            presetID.remove(open, 1);
        // Format 1 has the type's priority number in the ID, as in selectPickedPreset: priority
        // "4" and number "12" give "4.12".
        if (mDocument->GetConsoleDataFormat() == 1)
            presetID = FindPriorityNumberText(presetType) + QLatin1Char('.') + presetID;
    } else if (fw::TextEquals(parentTag, QStringLiteral("ChannelParent"))
               || fw::TextEquals(parentTag, QStringLiteral("BY CHANNEL"))) {
        // Listed by channel, each row can be a different preset, so type and ID come from the
        // cells of the row clicked.
        presetType = cellAtClick(mChannelGrid_PresetTypeColumn);
        presetID = cellAtClick(mChannelGrid_PresetIDColumn);
    } else {
        return;
    }
    // The order counts: first the documentation is brought up, then the preset is selected, and
    // last the channel or fixture within that preset.
    mDocument->UserActionDispatch(QStringLiteral("View Preset Documentation Presets"), QString());
    mDocument->PresetDocSelectPresetByTypeAndID(presetType, presetID);
    // An empty cell or 0 counts as not given. With neither number the preset alone is selected.
    if (channel > 0 && fixture > 0)
        mDocument->PresetDocUserActionDispatch(QStringLiteral("Select Channel/Fixture"),
                                               QString::number(channel) + QLatin1Char('/') + QString::number(fixture));
    else if (channel > 0)
        mDocument->PresetDocUserActionDispatch(QStringLiteral("Select Channel"), QString::number(channel));
    else if (fixture > 0)
        mDocument->PresetDocUserActionDispatch(QStringLiteral("Select Fixture"), QString::number(fixture));
}

// ---------------------------------------------------------------------------
// Use queries
// ---------------------------------------------------------------------------

CPresetUseQueries& cntPresetData::useQueries()
{
    // A worker gets the queries made for its run, with the run's cancel flag; the main thread gets
    // its own. This keeps a question asked in the view during a run away from the object the
    // worker is using.
    if (mRunQueries && QThread::currentThread() != thread())
        return *mRunQueries;
    // Made on first use and then kept with the settings of that moment, until
    // BuildRigCheckObjectArray is called on the main thread.
    if (!mMainQueries)
        mMainQueries = std::make_shared<CPresetUseQueries>(MakeUseContext());
    return *mMainQueries;
}

void cntPresetData::BuildRigCheckObjectArray()
{
    // On the main thread a build also takes the show's settings afresh.
    if (QThread::currentThread() == thread())
        mMainQueries.reset();
    // On the worker this fills the copy that belongs to the run; the main thread's stays
    // untouched.
    useQueries().BuildRigCheckObjectArray();
}
// Clears the rig-check copy of the calling thread's queries and keeps the object itself.
void cntPresetData::ClearRigCheckObjectArray() { useQueries().ClearRigCheckObjectArray(); }
// Like the methods that follow, this hands the question to the queries of the calling thread, so
// the same call can be answered from different contexts on the worker and on the main thread.
std::shared_ptr<CRigCheck> cntPresetData::IsSequenceInRigCheck(const QString& sequenceID)
{
    return useQueries().IsSequenceInRigCheck(sequenceID);
}
int cntPresetData::IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference, int64_t unused)
{
    return useQueries().IsChannelUsedInPreset(channel, fixture, reference, unused);
}
int cntPresetData::IsChannelUsedInPresetByPresetID(int64_t channel, int64_t fixture, const QString& presetID)
{
    return useQueries().IsChannelUsedInPresetByPresetID(channel, fixture, presetID);
}
int cntPresetData::IsChannelUsedInPresetOLD(int64_t number, bool isFixture, const QString& reference)
{
    return useQueries().IsChannelUsedInPresetOLD(number, isFixture, reference);
}
int cntPresetData::IsNonSelectivePresetUsedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType)
{
    return useQueries().IsNonSelectivePresetUsedByPresetIDMA2(mode, presetID, fixtureType);
}
int cntPresetData::IsChannelUsedInNestedPresetEOS(int64_t channel, int64_t fixture, const QString& reference, int64_t unused)
{
    return useQueries().IsChannelUsedInNestedPresetEOS(channel, fixture, reference, unused);
}
int cntPresetData::IsChannelUsedInNestedPresetMA2(int64_t channel, int64_t fixture, const QString& presetID)
{
    return useQueries().IsChannelUsedInNestedPresetMA2(channel, fixture, presetID);
}
int cntPresetData::IsNonSelectivePresetUsedNestedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType)
{
    return useQueries().IsNonSelectivePresetUsedNestedByPresetIDMA2(mode, presetID, fixtureType);
}
int cntPresetData::IsChannelUsedInNonSelectivePresetByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode,
                                                                  const QString& presetID, const QString& fixtureType)
{
    return useQueries().IsChannelUsedInNonSelectivePresetByPresetIDMA2(channel, fixture, mode, presetID, fixtureType);
}
int cntPresetData::IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode,
                                                                        const QString& presetID, const QString& fixtureType)
{
    return useQueries().IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(channel, fixture, mode, presetID, fixtureType);
}
int cntPresetData::IsChannelUsedInCueEffectPresetByPresetIDMA2(int64_t channel, int64_t fixture, const QString& presetID)
{
    return useQueries().IsChannelUsedInCueEffectPresetByPresetIDMA2(channel, fixture, presetID);
}
int cntPresetData::IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(int64_t mode, const QString& presetID,
                                                                          const QString& fixtureType)
{
    return useQueries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(mode, presetID, fixtureType);
}
int cntPresetData::IsPaletteUsedByPresetIDVx76(const QString& reference, const QString& fixtureType)
{
    return useQueries().IsPaletteUsedByPresetIDVx76(reference, fixtureType);
}
int cntPresetData::IsChannelUsedInPaletteByPresetIDVx76(int64_t channel, const QString& reference, const QString& fixtureType)
{
    return useQueries().IsChannelUsedInPaletteByPresetIDVx76(channel, reference, fixtureType);
}
