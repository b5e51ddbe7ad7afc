/*
 * Lists rows for the item picked in a source list, with a second grid below for the use of the
 * selected row. A pick calls DisplayPresetData, which copies the item, makes a query object for
 * the run and starts the task. Rows reach the grid as messages, and the finished, failed or killed
 * handler releases the grid and calls endRun, which serves a request kept during the run. Widgets
 * and run flags have no lock and belong to the main thread. BuildChannelDataDBase separately fills
 * a scratch table with tracked presets, and the use questions are passed on to CPresetUseQueries.
 */
#include "presets/cntPresetData.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/AppCursor.h"
#include "platform/FGSourceList.h"
#include "platform/FwProgressBar.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "platform/Task.h"
#include "platform/WindowSplitter.h"
#include "presets/CPresetUseQueries.h"
#include "presets/IPresetDataDocument.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kSlots = 100;
const QString kShowInPresetDoc = QStringLiteral("Show in Preset Documentation");

// The scratch table: seven fixed columns, then six per slot.
QString createChannelDataSql()
{
    // With 100 slots the table gets 7 + 6 × 100 = 607 columns, which fits SQLite's default limit
    // of 2000. A single arg(n) call replaces each %1 in the text, so the six columns of a slot
    // share one number.
    QString sql = QStringLiteral(
        "CREATE TABLE ChannelData (rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, CueNumber varchar, Part varchar, "
        "SequenceID varchar, NumParameters integer, DimmerParameterNumber integer, DimmerLevelTracked double");
    for (int n = 1; n <= kSlots; ++n)
        sql += QStringLiteral(", ParameterName%1 varchar, ParameterPreset%1 varchar, ParameterPresetID%1 varchar, "
                              "ParameterValue%1 varchar, ParameterTracked%1 Boolean, ParameterFlags%1 integer")
                   .arg(n);
    return sql + QLatin1Char(')');
}

QString insertSql(int slots)
{
    // rowID is left out so that SQLite numbers the rows. Two slots give 6 + 6 × 2 = 18 question
    // marks. Values must be bound in exactly this column order, and the columns of slots above the
    // given count stay NULL.
    QString columns = QStringLiteral("CueNumber, Part, SequenceID, NumParameters, DimmerParameterNumber, DimmerLevelTracked");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    for (int n = 1; n <= slots; ++n) {
        columns += QStringLiteral(", ParameterName%1, ParameterPreset%1, ParameterPresetID%1, ParameterValue%1, "
                                  "ParameterTracked%1, ParameterFlags%1")
                       .arg(n);
        marks += QStringLiteral(", ?, ?, ?, ?, ?, ?");
    }
    return QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
}

QString text(RecordSet& rs, const QString& column)
{
    // When Field returns no field the result is empty text; integer and real below return 0 in the
    // same case, so callers can read slot columns without checking each one.
    DatabaseField* f = rs.Field(column);
    return f ? f->StringValue() : QString();
}

int64_t integer(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->IntegerValue() : 0;
}

double real(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->DoubleValue() : 0.0;
}

// Hands back the same pointer with its own type, so that a control can be created, named and
// placed in one assignment.
template <class W>
W* place(W* w, const char* name, int x, int y, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x, y, width, height);
    return w;
}

void setUpGrid(ListSheet* grid)
{
    grid->HasHeading(true);
    // The grid starts without columns. For listPresetChannel, UpdatePresetDataListFinished sets
    // the column count, headings and widths at the end of a run.
    grid->Cols(0);
    grid->SelectionType(0);
    grid->RowHeight(16);
    grid->HasHorizontalScrollbar(true);
    grid->HasVerticalScrollbar(true);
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

cntPresetData::cntPresetData(QWidget* parent)
    : QWidget(parent), mDocument(std::make_unique<IPresetDataDocument>()), mTaskViewUpdate(std::make_unique<Task>())
{
    setObjectName(QStringLiteral("cntPresetData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // The rectangles in createControls are written for this size: listPresetUse, for instance,
    // ends at 532 + 221 = 753, the bottom edge of the view.
    resize(1056, 753);
    createControls();
    WindowSplitter1_Open();
    openChannelDatabase();
}

// The task's handlers hold a pointer to this view, so the task has to be ended before the members
// are destroyed.
cntPresetData::~cntPresetData() { CloseView(); }

void cntPresetData::SetDocument(std::unique_ptr<IPresetDataDocument> document)
{
    // A null document is replaced by a plain IPresetDataDocument. This keeps mDocument non-null,
    // which the rest of the view relies on when it uses it unchecked.
    mDocument = document ? std::move(document) : std::make_unique<IPresetDataDocument>();
}

IPresetDataDocument& cntPresetData::Document() const { return *mDocument; }

void cntPresetData::createControls()
{
    mLablPresetUseForChannel
        = place(new QLabel(QStringLiteral("Preset use for Channel."), this), "lablPresetUseForChannel", 247, 500, 150, 20);
    mProgDataProgress = place(new FwProgressBar(this), "progDataProgress", 345, 11, 162, 20);
    mProgDataProgress->SetMaximum(100);
    mProgDataProgress->SetValue(100);
    mCkbxShowParameters = place(new QCheckBox(QStringLiteral("Show Parameters"), this), "ckbxShowParameters", 519, 11, 149, 20);
    mLablProgress = place(new QLabel(QStringLiteral("Progress :"), this), "lablProgress", 271, 11, 62, 20);
    mRadoPresetUseCues = place(new QRadioButton(QStringLiteral("Cues"), this), "radoPresetUseCues", 407, 500, 70, 20);
    mRadoPresetUsePresets = place(new QRadioButton(QStringLiteral("Presets"), this), "radoPresetUsePresets", 489, 500, 70, 20);
    mRadoPresetUseEffects = place(new QRadioButton(QStringLiteral("Effects"), this), "radoPresetUseEffects", 571, 500, 70, 20);
    // Checked before the toggled connections further down are made, so this does not already ask
    // for a preset use display while the grids are still missing.
    mRadoPresetUseCues->setChecked(true);
    for (QRadioButton* b : {mRadoPresetUseCues, mRadoPresetUsePresets, mRadoPresetUseEffects})
        b->setEnabled(false);
    mWindowSplitter1 = place(new WindowSplitter(this), "WindowSplitter1", 233, 0, 14, 695);
    mListPresetChannel = place(new ListSheet(this), "listPresetChannel", 247, 43, 810, 445);
    mListPresetUse = place(new ListSheet(this), "listPresetUse", 247, 532, 810, 221);
    setUpGrid(mListPresetChannel);
    setUpGrid(mListPresetUse);
    mSourceListPresets = place(new FGSourceList(this), "sourceListPresets", 0, 0, 233, 753);
    mTimrThreadUpdate = new QTimer(this);
    mTimrThreadUpdate->setObjectName(QStringLiteral("timrThreadUpdate"));
    mTimrThreadUpdate->setInterval(200);

    // resizeEvent reads this property. A control without it reads as 0 there and keeps its place
    // and size when the view is resized.
    for (QWidget* w : std::initializer_list<QWidget*>{mLablPresetUseForChannel, mRadoPresetUseCues, mRadoPresetUsePresets,
                                                      mRadoPresetUseEffects})
        w->setProperty("anchors", kLeft | kBottom);
    mListPresetChannel->setProperty("anchors", kLeft | kTop | kRight | kBottom);
    mListPresetUse->setProperty("anchors", kLeft | kRight | kBottom);
    mSourceListPresets->setProperty("anchors", kLeft | kTop | kBottom);

    connect(mCkbxShowParameters, &QCheckBox::toggled, this, [this] { ckbxShowParameters_Action(); });
    // Changing from one radio button to another emits toggled twice, off for the old button and on
    // for the new one. Reacting to the on signal alone refreshes the lower grid once per change.
    for (QRadioButton* b : {mRadoPresetUseCues, mRadoPresetUsePresets, mRadoPresetUseEffects})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                radoPresetUse_Action();
        });
    mListPresetChannel->SelectionChanged = [this](ListSheet*) { listPresetChannel_SelectionChanged(); };
    mListPresetChannel->installEventFilter(this);
    mSourceListPresets->SelectedItem
        = [this](FGSourceList*, const FGSourceListItemPtr& item) { sourceListPresets_SelectedItem(item); };
    mSourceListPresets->KeyDown = [this](FGSourceList*, const QString& key) { return sourceListPresets_KeyDown(key); };
    mSourceListPresets->KeyUp = [this](FGSourceList*, const QString& key) { sourceListPresets_KeyUp(key); };
    connect(mTimrThreadUpdate, &QTimer::timeout, this, [this] { ThreadStateCheck(); });

    // The run handler is the task's own work and must not touch widgets. The other four change the
    // grid, the cursor and the run flags without a lock, so they have to be called on the main
    // thread.
    mTaskViewUpdate->SetRunHandler([this](Task&) { taskViewUpdate_Run(); });
    mTaskViewUpdate->SetUpdateUIHandler([this](const QVariantMap& m) { taskViewUpdate_UpdateUI(m); });
    mTaskViewUpdate->SetFinishedHandler([this] { taskViewUpdate_Finished(); });
    mTaskViewUpdate->SetFailedHandler([this](const QString& message) { taskViewUpdate_Failed(message); });
    mTaskViewUpdate->SetKilledHandler([this] { taskViewUpdate_Killed(); });
}

void cntPresetData::WindowSplitter1_Open()
{
    WindowSplitter* s = mWindowSplitter1;
    // The flag tells the side of the splitter: the source list is the one control added with true,
    // and the others are added with false.
    s->AddControl(mSourceListPresets, true);
    s->AddControlNoResize(mCkbxShowParameters, false);
    s->AddControl(mListPresetChannel, false);
    s->AddControl(mListPresetUse, false);
    for (QWidget* w : std::initializer_list<QWidget*>{mLablProgress, mProgDataProgress, mRadoPresetUseCues, mRadoPresetUseEffects,
                                                      mRadoPresetUsePresets, mLablPresetUseForChannel})
        s->AddControlNoResize(w, false);
    s->MinBeforeArea = 223;
    s->MinAfterArea = 400;
}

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

void cntPresetData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // From the size the controls were last laid out for: a hidden view gets
    // one resize event for all the sizes it went through.
    const int dw = event->size().width() - mLayoutSize.width();
    const int dh = event->size().height() - mLayoutSize.height();
    mLayoutSize = event->size();
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int anchors = w->property("anchors").toInt();
        if (anchors == 0)
            continue;
        QRect r = w->geometry();
        // Two opposite anchors stretch a control, while a right or bottom anchor alone moves it.
        // When the view grows from 1056 x 753 to 1156 x 853, dw and dh are 100: listPresetChannel
        // goes from 810 x 445 to 910 x 545, and listPresetUse, which has no top anchor, moves from
        // y 532 to 632 and widens to 910 at the same height.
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
    // DisplayPresetData set the wait cursor for the run, so ending the run here has to put the
    // standard one back. The database is closed last, when the task can no longer be using it.
    if (mTaskViewUpdate->IsRunning()) {
        mTaskViewUpdate->KillAndWait();
        AppCursor::SetStandard();
    }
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
    PopulateTypeList();
    const int64_t format = mDocument->GetConsoleDataFormat();
    bool cues = false;
    bool presets = false;
    bool effects = false;
    // Formats 1 and 6 enable Cues alone, 3 enables Cues and Presets, and 4 enables all three; with
    // any other value all three are disabled. Only the enabled state changes here, the checked
    // button stays as it was.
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

void cntPresetData::PopulateTypeList() { mSourceListPresets->Clear(); }

void cntPresetData::TrackedCueDataBuilding(bool building)
{
    // Set first, because DisplayPresetData reads it through MakeUseContext. If a build begins
    // during a run, that run is marked to be repeated. Should the repeat start before the build
    // ends, it works without tracked data, and the call with false then asks for one more run over
    // the finished data.
    mTrackingBuilding = building;
    // A run that overlaps the build read half-built data: its marks are
    // replaced by a run over the finished data.
    if (building) {
        if (mRunActive)
            mRequestPending = true;
    } else if (mSourceListSelectedRow || mRunActive) {
        DisplayPresetData();
    }
}

PresetUseContext cntPresetData::MakeUseContext() const
{
    PresetUseContext context;
    context.showDB = mDocument->ShowDB();
    // While a pass rebuilds the tracked data, nothing is read from it.
    context.trackedData = mTrackingBuilding || mDocument->IsTrackedCueDataBuilding() ? nullptr : mDocument->TrackedCueData();
    context.consoleDataFormat = mDocument->GetConsoleDataFormat();
    // Without preferences the rig check fields keep the defaults of PresetUseContext. The settings
    // are read once per context, at the moment it is made.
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
    // Qt widgets may be read on the main thread only, so the check box state is copied to an
    // atomic that another thread can read. It is stored before the display call, so that the new
    // run starts with the new setting.
    mShowParametersFlag.store(mCkbxShowParameters->isChecked());
    DisplayPresetData();
}

void cntPresetData::radoPresetUse_Action() { DisplayPresetUse(); }

void cntPresetData::listPresetChannel_SelectionChanged() { DisplayPresetUse(); }

bool cntPresetData::listPresetChannel_ConstructContextualMenu(QMenu& base, int64_t x, int64_t y)
{
    base.addAction(kShowInPresetDoc);
    // The click position, relative to the grid, is kept here because the menu action is later
    // given nothing but the item's text.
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

bool cntPresetData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListPresetChannel && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu menu;
        if (listPresetChannel_ConstructContextualMenu(menu, e->pos().x(), e->pos().y())) {
            // exec waits until the menu closes and returns null when nothing was picked. The text
            // is copied into a local whose address stays valid for the whole call below.
            QAction* chosen = menu.exec(e->globalPos());
            const QString chosenText = chosen ? chosen->text() : QString();
            listPresetChannel_ContextualMenuAction(chosen ? &chosenText : nullptr);
        }
        // Returning true ends the event here, so the grid itself does not receive it, whether or
        // not an item was chosen.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void cntPresetData::sourceListPresets_SelectedItem(const FGSourceListItemPtr& item)
{
    mSourceListSelectedRow = item;
    DisplayPresetData();
}

bool cntPresetData::sourceListPresets_KeyDown(const QString&) { return false; }

void cntPresetData::sourceListPresets_KeyUp(const QString& key)
{
    // The selection is read from the list again, since the key may have moved it. The null check
    // comes after the display call because that call is needed without an item too: it then
    // empties the grid.
    mSourceListSelectedRow = mSourceListPresets->GetSelectedItem();
    DisplayPresetData();
    FGSourceListItemPtr item = mSourceListSelectedRow;
    if (!item)
        return;
    // Code 29 expands the selected item and code 28 collapses it. For any other key the refresh
    // above is the whole effect.
    const QString section = item->MySection()->Name;
    if (key == QString(QChar(29)))
        mSourceListPresets->ExpandItemAtIndex(false, section, item->IndexInParent(), -1);
    else if (key == QString(QChar(28)))
        mSourceListPresets->CollapseItemAtIndex(false, section, item->IndexInParent(), -1);
}

void cntPresetData::ThreadStateCheck()
{
    // A maximum of 0 or less is ignored and the bar keeps the one it has. The value is shown
    // before the finished flag is looked at, so the last tick still draws the final progress.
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
    if (mRunActive) {
        // Kept, not dropped: the run in progress lists another item than the
        // one now picked, and nothing else would refresh the list.
        mRequestPending = true;
        return;
    }
    // From here on drawing is locked and the wait cursor is shown until the finished, failed or
    // killed handler undoes both. The early return without an item has to undo them itself.
    AppCursor::Set(Qt::WaitCursor);
    mListPresetChannel->LockDrawing(true);
    mListPresetChannel->DeleteAllRows();
    mListPresetChannel->ScrollPosition(0);
    FGSourceListItemPtr item = GetSourceListSelectedItem();
    if (!item) {
        mListPresetChannel->LockDrawing(false);
        AppCursor::SetStandard();
        return;
    }
    // The task reads this copy and not the source list item, which belongs to the main thread. It
    // is written only while no run is active, so it needs no lock.
    mThreadItem = SourceItem{};
    mThreadItem.valid = true;
    mThreadItem.name = item->Name;
    mThreadItem.tag = item->Tag;
    if (FGSourceListItemPtr parent = item->Parent()) {
        mThreadItem.hasParent = true;
        mThreadItem.parentName = parent->Name;
        mThreadItem.parentTag = parent->Tag;
    }
    // A killed or failed run can leave a half-filled row behind, which must not receive cells of
    // the new run.
    mPendingRow.reset();
    PresetUseContext context = MakeUseContext();
    // The queries stop with the task: they share its cancel flag.
    context.cancel = std::make_shared<std::atomic<bool>>(false);
    mRunQueries = std::make_shared<CPresetUseQueries>(context);
    // Cleared before Start, because clearing it afterwards could wipe out the true that a quick
    // task has already stored.
    mThreadFinished.store(false);
    mRunActive = mTaskViewUpdate->Start(context.cancel);
}

void cntPresetData::taskViewUpdate_Run() { TaskRun_UpdatePresetDataView(); }

void cntPresetData::TaskRun_UpdatePresetDataView()
{
    try {
        // On the task's thread useQueries returns the run's own object, so the build, the
        // questions asked during the run and the clear work on the same one.
        BuildRigCheckObjectArray();
        // An item without a parent, or whose parent has another tag, adds no rows, and the grid
        // stays as empty as DisplayPresetData left it.
        if (mThreadItem.valid && mThreadItem.hasParent) {
            const QString parentTag = mThreadItem.parentTag.toString();
            if (fw::TextEquals(parentTag, QStringLiteral("PresetParent")))
                PopulateChannelListByPreset(nullptr);
            else if (fw::TextEquals(parentTag, QStringLiteral("ChannelParent"))
                     || fw::TextEquals(parentTag, QStringLiteral("BY CHANNEL")))
                PopulateChannelListByChannel(nullptr);
        }
        ClearRigCheckObjectArray();
        mThreadFinished.store(true);
    } catch (OrvException& e) {
        // The exception is caught by reference and passed on with a bare throw, so the same object
        // travels on with the new message. The clear above is skipped in this case, but endRun
        // drops the run's query object anyway.
        e.setMessage(QStringLiteral("cntPresetData.TaskRun_UpdatePresetDataView"));
        throw;
    }
}

void cntPresetData::PopulateChannelListByPreset(const std::shared_ptr<RecordSet>&) {}

void cntPresetData::PopulateChannelListByChannel(const std::shared_ptr<RecordSet>&) {}

void cntPresetData::SetTaskRowData(int64_t column, const QString& text, const std::shared_ptr<ListStyle>& style)
{
    // The cell travels as a message because the row and the grid belong to the main thread. It
    // takes effect only if a NewRow message came before it, as taskViewUpdate_UpdateUI ignores
    // cells without a pending row.
    mTaskViewUpdate->UpdateUI({{QStringLiteral("RowData"), QVariant::fromValue(CUIRowData{column, text, style})}});
}

void cntPresetData::taskViewUpdate_UpdateUI(const QVariantMap& message)
{
    // Each message is handled for the first key that matches, so a map with both progMax and
    // progValue would set the maximum alone. A row takes the sequence NewRow, any number of
    // RowData and RowTag, then AppendRow. A second NewRow before AppendRow discards the row begun
    // earlier.
    if (message.contains(QStringLiteral("progMax"))) {
        mProgDataProgress->SetMaximum(message.value(QStringLiteral("progMax")).toInt());
    } else if (message.contains(QStringLiteral("progValue"))) {
        mProgDataProgress->SetValue(message.value(QStringLiteral("progValue")).toDouble());
    } else if (message.contains(QStringLiteral("NewRow"))) {
        mPendingRow = std::make_shared<ListRow>(mListPresetChannel);
    } else if (message.contains(QStringLiteral("RowData"))) {
        const QVariant value = message.value(QStringLiteral("RowData"));
        if (!mPendingRow || !value.canConvert<CUIRowData>())
            return;
        const auto cell = value.value<CUIRowData>();
        mPendingRow->CellText(cell.Column, cell.CellText);
        // Without a style the cell keeps the look the new row gave it.
        if (cell.CellStyle)
            mPendingRow->CellStyle(cell.Column, cell.CellStyle);
    } else if (message.contains(QStringLiteral("RowTag"))) {
        if (mPendingRow)
            mPendingRow->RowTag = message.value(QStringLiteral("RowTag")).toString();
    } else if (message.contains(QStringLiteral("AppendRow"))) {
        // With no row pending there is nothing to append.
        if (!mPendingRow)
            return;
        mListPresetChannel->AppendRow(mPendingRow);
        // The grid now has the row. Letting go of it here means that a stray RowData without a
        // NewRow is ignored instead of changing a row already listed.
        mPendingRow.reset();
    }
}

void cntPresetData::endRun()
{
    // The order matters. With mRunActive still set, DisplayPresetData would only mark the request
    // again and start nothing. The queries are dropped before the new run stores its own in the
    // same member. mRequestPending is cleared before the call, or the end of the next run would
    // start yet another. Several picks during one run lead to a single new run, for the item
    // selected by then.
    mRunActive = false;
    mRunQueries.reset();
    if (mRequestPending) {
        mRequestPending = false;
        DisplayPresetData();
    }
}

void cntPresetData::taskViewUpdate_Finished()
{
    mThreadFinished.store(true);
    // Has to come before endRun, which may start the next run and lock the grid again; unlocking
    // after that would show the new run's list while it is being filled. The failed and killed
    // handlers keep the same order.
    UpdatePresetDataListFinished();
    endRun();
}

void cntPresetData::taskViewUpdate_Failed(const QString& message)
{
    // A failed run does not go through UpdatePresetDataListFinished, so the lock and the cursor
    // are undone here, and the grid keeps the columns it had.
    mListPresetChannel->LockDrawing(false);
    AppCursor::SetStandard();
    mThreadFinished.store(true);
    ShowNonFatalError(OrvException(message), message);
    endRun();
}

void cntPresetData::taskViewUpdate_Killed()
{
    mListPresetChannel->LockDrawing(false);
    AppCursor::SetStandard();
    mThreadFinished.store(true);
    endRun();
}

void cntPresetData::UpdatePresetDataListFinished()
{
    // These rows described a selection in the old channel list, which has just been replaced.
    mListPresetUse->DeleteAllRows();
    mListPresetUse->ScrollPosition(0);
    mListPresetUse->Invalidate(true);
    mListPresetChannel->Cols(mPresetDataListCols);
    for (int j = 0; j < mPresetDataListColumnHeader.size(); ++j) {
        mListPresetChannel->Heading(j, mPresetDataListColumnHeader[j]);
        // The width list may be shorter than the headings, and a width of 0 or less means no
        // change. With three headings and the widths 60 and 0, column 0 becomes 60 wide and
        // columns 1 and 2 keep theirs.
        if (size_t(j) < mPresetDataListColumnWidth.size() && mPresetDataListColumnWidth[size_t(j)] > 0)
            mListPresetChannel->ColumnWidth(j, mPresetDataListColumnWidth[size_t(j)]);
    }
    // Emptied so that the next run's headings and widths do not add up with these.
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
    SQLiteDatabase& db = *mChannelDatabase;
    const QString br = fw::EndOfLine();
    // The table holds the result of one call at a time. Because rowID is an AUTOINCREMENT key,
    // numbering goes on after the highest number used before the delete and does not restart at 1.
    if (auto old = db.SQLSelect(QStringLiteral("SELECT rowID FROM ChannelData")); old && old->RecordCount() >= 1) {
        db.BeginTransaction();
        db.SQLExecute(QStringLiteral("DELETE FROM ChannelData"));
        const bool failed = !db.Commit() || db.Error();
        if (failed)
            Prompts::instance().MsgBox(QStringLiteral("Channel Data Database Error.") + br + QStringLiteral("Clearing records.")
                                       + br + db.ErrorMessage());
    }
    // Indexed by slot number from 1 to 100, hence the extra element; element 0 is not used for a
    // slot. They carry the last preset seen in a slot from one row to the next.
    QString rememberedPreset[kSlots + 1];
    QString rememberedPresetID[kSlots + 1];
    QString rememberedName[kSlots + 1];
    // The old records are gone by now, so a null or empty record set leaves the table empty.
    if (!rows || rows->RecordCount() < 1)
        return;

    const int64_t format = mDocument->GetConsoleDataFormat();
    // With formats 4 and 6 the caller has to pass a preset ID as the reference, with the others a
    // preset name.
    const bool byID = format == 4 || format == 6;
    QString previousSequence;
    bool insertFailed = false;
    QString lastInsertError;
    // All inserts share one transaction; otherwise SQLite would commit each of them by itself,
    // which is much slower.
    db.BeginTransaction();
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        const int64_t numParameters = integer(*rows, QStringLiteral("NumParameters"));
        // The count itself is stored unchanged, while the slots written are limited to the table's
        // columns: 130 parameters are stored as 130 with 100 slots, and -1 is stored as -1 with
        // none.
        const int slots = int(std::clamp<int64_t>(numParameters, 0, kSlots));
        const QString sequence = text(*rows, QStringLiteral("SequenceID"));
        QVariantList values{text(*rows, QStringLiteral("CueNumber")),
                            text(*rows, QStringLiteral("Part")),
                            sequence,
                            QVariant::fromValue<qint64>(numParameters),
                            QVariant::fromValue<qint64>(integer(*rows, QStringLiteral("DimmerParameterNumber"))),
                            real(*rows, QStringLiteral("DimmerLevelTracked"))};
        // A preset does not track from one sequence into another. The rows must therefore come
        // grouped by sequence and in cue order, since each change of sequence starts the tracking
        // again.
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
            // An empty preset means that the slot tracks the last one named. If slot 1 reads Red,
            // empty, Blue in three rows of a sequence, it is stored as Red, Red, Blue with tracked
            // 0, 1, 0, and a reference of Red compared by name gives the flags 1, 1, 0. A slot
            // with nothing to carry over is stored with an empty preset and tracked 1. The value
            // is taken from the row itself in both cases.
            if (!preset.isEmpty()) {
                slotPreset = preset;
                slotPresetID = presetID;
                rememberedPreset[n] = preset;
                rememberedPresetID[n] = presetID;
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
            // An empty reference names no preset, so it flags nothing.
            const bool flag = !reference.isEmpty() && fw::TextEquals(compared, reference);
            // The order must match the six slot columns in insertSql, as the values are bound by
            // position alone.
            values << name << slotPreset << slotPresetID << value << int(tracked) << int(flag);
        }
        // Prepared for each row because the number of slots, and with it the statement text, can
        // differ between rows. A failed insert does not stop the loop, so the other rows are still
        // stored.
        auto stmt = db.Prepare(insertSql(slots));
        if (!stmt || !stmt->SQLExecute(values)) {
            insertFailed = true;
            lastInsertError = db.ErrorMessage();
        }
    }
    if (!db.Commit() || db.Error())
        Prompts::instance().MsgBox(QStringLiteral("Channel Data Commit Error.") + br + db.ErrorMessage());
    // Reported once after the commit with the last error, so that many failed rows give one
    // message and no message box waits inside the open transaction.
    if (insertFailed)
        Prompts::instance().MsgBox(QStringLiteral("ChannelData Insert error.") + br + lastInsertError);
}

// ---------------------------------------------------------------------------
// Preset use displays
// ---------------------------------------------------------------------------

void cntPresetData::DisplayPresetUse()
{
    // The three buttons share a parent, so Qt keeps them exclusive and at most one branch applies.
    if (mRadoPresetUseCues->isChecked())
        DisplayChannelData_Cues();
    else if (mRadoPresetUsePresets->isChecked())
        DisplayChannelData_Presets();
    else if (mRadoPresetUseEffects->isChecked())
        DisplayChannelData_MA2_Effects();
}

bool cntPresetData::DisplayChannelData_Cues() { return false; }

bool cntPresetData::DisplayChannelData_Presets() { return false; }

bool cntPresetData::DisplayChannelData_MA2_Effects() { return false; }

void cntPresetData::Action_ShowInPresetDoc() {}

// ---------------------------------------------------------------------------
// Use queries
// ---------------------------------------------------------------------------

CPresetUseQueries& cntPresetData::useQueries()
{
    // Keeps the two threads apart: the task uses the object made for its run, the main thread a
    // separate one that is made when first needed. DisplayPresetData sets mRunQueries before Start
    // and endRun clears it after the task has ended, so the pointer does not change while the task
    // reads it.
    if (mRunQueries && QThread::currentThread() != thread())
        return *mRunQueries;
    if (!mMainQueries)
        mMainQueries = std::make_shared<CPresetUseQueries>(MakeUseContext());
    return *mMainQueries;
}

void cntPresetData::BuildRigCheckObjectArray()
{
    // On the main thread a build also takes the show's settings afresh.
    if (QThread::currentThread() == thread())
        mMainQueries.reset();
    // In the task nothing has to be reset, because DisplayPresetData made the run's object from
    // the current settings just before the start.
    useQueries().BuildRigCheckObjectArray();
}
void cntPresetData::ClearRigCheckObjectArray() { useQueries().ClearRigCheckObjectArray(); }
std::shared_ptr<CRigCheck> cntPresetData::IsSequenceInRigCheck(const QString& sequenceID)
{
    // The shared pointer keeps the CRigCheck alive for the caller, even if the array is cleared or
    // the query object dropped in the meantime.
    return useQueries().IsSequenceInRigCheck(sequenceID);
}
int cntPresetData::IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference, int64_t unused)
{
    // Like the questions below, this keeps no state in the view: the thread it is called on
    // decides which query object answers.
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
    // On the task's thread the object asked shares the run's cancel flag. The main thread's object
    // is not given that flag, so ending a run does not stop a question asked there.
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
    // The object asked sees the tracked data as MakeUseContext found it: one made during a build
    // of that data has none to read.
    return useQueries().IsChannelUsedInCueEffectPresetByPresetIDMA2(channel, fixture, presetID);
}
int cntPresetData::IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(int64_t mode, const QString& presetID,
                                                                          const QString& fixtureType)
{
    return useQueries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(mode, presetID, fixtureType);
}
int cntPresetData::IsPaletteUsedByPresetIDVx76(const QString& reference, const QString& fixtureType)
{
    // On the main thread the first question makes the query object and later ones reuse it,
    // together with the document and settings it was made from, until BuildRigCheckObjectArray is
    // called there.
    return useQueries().IsPaletteUsedByPresetIDVx76(reference, fixtureType);
}
int cntPresetData::IsChannelUsedInPaletteByPresetIDVx76(int64_t channel, const QString& reference, const QString& fixtureType)
{
    return useQueries().IsChannelUsedInPaletteByPresetIDVx76(channel, reference, fixtureType);
}
