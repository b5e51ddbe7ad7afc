/*
 * Drives the preset data view as a user and its document would: layout and splitter, the table of
 * channel data, the task that fills the channel grid, and the questions about preset use. A pick
 * in the source list starts a run of that task; the run sends small update messages, which build a
 * row and append it to the grid on the test's thread, so tests wait by processing events.
 * Subclasses of the view hold a run at a chosen point, which makes picks, ticks and closing during
 * a run repeatable. A fake document supplies the show database, the tracking data and the console
 * format.
 */
#include "PresetUseFixture.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/desktop/AppCursor.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/data/IPresetDataDocument.h"
#include "presets/data/cntPresetData.h"
#include "support/CaptionFit.h"
#include "support/X11Keys.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

template <class F>
bool waitFor(F done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Answers straight from its public fields, so a test can change the format between two calls on
// the same view.
class FakeDocument : public IPresetDataDocument {
public:
    int64_t format = 3;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked;
    std::shared_ptr<CDocumentPreferences> prefs = std::make_shared<CDocumentPreferences>();
    int64_t GetConsoleDataFormat() const override { return format; }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override { return tracked; }
    std::shared_ptr<CDocumentPreferences> DocumentPreferences() const override { return prefs; }
};

class PresetDataViewTest : public PresetUseFixture {
protected:
    // Not owned: the view takes the document over in attach, so this pointer is good no longer
    // than that view's document. It stays null in tests that do not attach.
    FakeDocument* doc = nullptr;
    void attach(cntPresetData& view)
    {
        auto d = std::make_unique<FakeDocument>();
        d->show = show;
        d->tracked = tracked;
        // Taken before the move below, after which d is empty.
        doc = d.get();
        view.SetDocument(std::move(d));
    }
};

TEST_F(PresetDataViewTest, AFreshViewShowsItsStartState)
{
    cntPresetData view;
    EXPECT_TRUE(CaptionsFit(&view));
    for (QRadioButton* b : {view.radoPresetUseCues(), view.radoPresetUsePresets(), view.radoPresetUseEffects()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Cues is the choice from the start even though its button, like the other two, is still
    // disabled.
    EXPECT_TRUE(view.radoPresetUseCues()->isChecked());
    EXPECT_EQ(view.progDataProgress()->Maximum(), 100);
    // The bar starts full, at 100 of 100, rather than at 0.
    EXPECT_EQ(view.progDataProgress()->Value(), 100);
    EXPECT_EQ(view.lablProgress()->text(), "Progress :");
    EXPECT_EQ(view.lablPresetUseForChannel()->text(), "Preset use for Channel.");
    EXPECT_FALSE(view.ckbxShowParameters()->isChecked());
    EXPECT_FALSE(view.mShowParameters());
    EXPECT_EQ(view.listPresetChannel()->Cols(), 0);
    EXPECT_EQ(view.listPresetUse()->Rows(), 0);
    EXPECT_TRUE(view.sourceListPresets()->Sections().empty());
    for (ListSheet* grid : {view.listPresetChannel(), view.listPresetUse()}) {
        EXPECT_TRUE(grid->HasBorder()) << grid->objectName().toStdString();
        EXPECT_TRUE(grid->ColumnsResizable()) << grid->objectName().toStdString();
    }
    EXPECT_EQ(view.sourceListPresets()->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(view.sourceListPresets()->isHeaderHidden());
    EXPECT_FALSE(view.timrThreadUpdate()->isActive());
    EXPECT_TRUE(view.channelDatabase()->IsConnected());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PresetDataViewTest, TheSplitterStopsAtBothMinimumsAndCarriesTheControls)
{
    cntPresetData view;
    const QRect check = view.ckbxShowParameters()->geometry();
    const QRect channels = view.listPresetChannel()->geometry();
    // Far more than there is room for, so the minimum decides where the bar stops. It ends at 223
    // and the controls have moved by 10, so it began at 233.
    view.WindowSplitter1()->MoveBy(-5000);
    EXPECT_EQ(view.WindowSplitter1()->x(), 223);
    EXPECT_EQ(view.sourceListPresets()->width(), 223);
    EXPECT_EQ(view.listPresetChannel()->geometry().left(), channels.left() - 10);
    // The grid takes up the freed room with its right edge fixed, while the check box below just
    // moves and keeps its size.
    EXPECT_EQ(view.listPresetChannel()->geometry().right(), channels.right());
    EXPECT_EQ(view.ckbxShowParameters()->geometry(), check.translated(-10, 0));

    view.WindowSplitter1()->MoveBy(5000);
    const int right = view.WindowSplitter1()->x();
    // On the right side 400 pixels have to remain beyond the bar.
    EXPECT_EQ(view.width() - (right + view.WindowSplitter1()->width()), 400);
    EXPECT_EQ(view.listPresetUse()->geometry().left(), right + view.WindowSplitter1()->width());
    EXPECT_EQ(view.ckbxShowParameters()->size(), check.size());
}

// The bar dragged with the mouse: only an outline follows while the button is held, the
// controls move once on the release, the minimum room stops it whatever the pointer does,
// and the release ends the drag.
TEST_F(PresetDataViewTest, DraggingTheSplitterMovesItsControlsOnTheRelease)
{
    cntPresetData view;
    view.show();
    // Mouse events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    WindowSplitter* bar = view.WindowSplitter1();
    const int start = bar->x();
    const int sourceWidth = view.sourceListPresets()->width();
    const QRect use = view.listPresetUse()->geometry();
    // In the bar's own coordinates. While an outline is dragged the bar itself stays put, so grip
    // plus 40 means 40 pixels to the right until the release; after it the same grip lies on the
    // bar again.
    const QPoint grip(bar->width() / 2, 300);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(40, 0));
    // Still at the start although the pointer has moved: nothing is laid out before the release.
    EXPECT_EQ(bar->x(), start);
    EXPECT_EQ(view.sourceListPresets()->width(), sourceWidth);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(40, 0));
    EXPECT_EQ(bar->x(), start + 40);
    EXPECT_EQ(view.sourceListPresets()->width(), sourceWidth + 40);
    EXPECT_EQ(view.listPresetUse()->geometry().left(), use.left() + 40);
    EXPECT_EQ(view.listPresetUse()->geometry().right(), use.right());
    // Dragged far left, it stops at the source list's minimum of 223.
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip - QPoint(400, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(400, 0));
    EXPECT_EQ(bar->x(), 223);
    EXPECT_EQ(view.sourceListPresets()->width(), 223);
    // Without the button held the pointer moves nothing.
    QTest::mouseMove(bar, grip + QPoint(30, 0));
    EXPECT_EQ(bar->x(), 223);
    // Another button does not take the bar.
    QTest::mousePress(bar, Qt::RightButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(30, 0));
    QTest::mouseRelease(bar, Qt::RightButton, {}, grip + QPoint(30, 0));
    EXPECT_EQ(bar->x(), 223);
}

TEST_F(PresetDataViewTest, ResizingFollowsTheAnchors)
{
    cntPresetData view;
    const QRect use = view.listPresetUse()->geometry();
    const QRect channels = view.listPresetChannel()->geometry();
    const QRect cues = view.radoPresetUseCues()->geometry();
    const QRect progress = view.progDataProgress()->geometry();
    // Different amounts across and down, so that a control tied to the wrong edge shows up in the
    // numbers.
    view.resize(view.width() + 100, view.height() + 50);
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometries are
    // read after this.
    view.show();
    // Tied to left, right and bottom: it widens by 100 and moves down by 50 without growing
    // taller. The channel grid grows both ways, the radio buttons just move down, and the progress
    // bar stays where it was.
    EXPECT_EQ(view.listPresetUse()->geometry(), QRect(use.left(), use.top() + 50, use.width() + 100, use.height()));
    EXPECT_EQ(view.listPresetChannel()->geometry(), channels.adjusted(0, 0, 100, 50));
    EXPECT_EQ(view.radoPresetUseCues()->geometry(), cues.translated(0, 50));
    EXPECT_EQ(view.progDataProgress()->geometry(), progress);
    EXPECT_EQ(view.sourceListPresets()->height(), 753 + 50);
}

TEST_F(PresetDataViewTest, InitViewEnablesTheDisplaysTheConsoleDataSupport)
{
    cntPresetData view;
    attach(view);
    struct Case {
        int64_t format;
        bool cues, presets, effects;
    };
    // Formats 7 and 0 enable nothing. The rows run on one view, so a button enabled for one format
    // must be disabled again for the next.
    for (const Case& c : {Case{1, true, false, false}, Case{3, true, true, false}, Case{4, true, true, true},
                          Case{6, true, false, false}, Case{7, false, false, false}, Case{0, false, false, false}}) {
        doc->format = c.format;
        view.InitView();
        EXPECT_EQ(view.radoPresetUseCues()->isEnabled(), c.cues) << c.format;
        EXPECT_EQ(view.radoPresetUsePresets()->isEnabled(), c.presets) << c.format;
        EXPECT_EQ(view.radoPresetUseEffects()->isEnabled(), c.effects) << c.format;
    }
    doc->format = 4;
    view.InitView();
    view.radoPresetUseEffects()->setChecked(true);
    doc->format = 3;
    view.InitView();
    // InitView changes what can be chosen, not what is chosen: the effects button stays checked
    // after it is disabled.
    EXPECT_TRUE(view.radoPresetUseEffects()->isChecked());
    EXPECT_FALSE(view.radoPresetUseEffects()->isEnabled());
}

// After an import the source list is rebuilt with nothing picked, and the
// lists below it no longer show the rows of the item picked before.
TEST_F(PresetDataViewTest, InitViewEmptiesTheListsOfTheItemPickedBefore)
{
    cntPresetData view;
    attach(view);
    // Both grids get a selected row by hand, standing in for what an earlier pick had listed.
    for (ListSheet* list : {view.listPresetChannel(), view.listPresetUse()}) {
        list->Cols(2);
        list->AppendRow(std::make_shared<ListRow>(list));
        list->SelectRow(0);
    }
    view.InitView();
    EXPECT_EQ(view.listPresetChannel()->Rows(), 0);
    EXPECT_EQ(view.listPresetUse()->Rows(), 0);
    EXPECT_FALSE(view.sourceListPresets()->GetSelectedItem());
}

// ---- The channel data table ----

class ChannelDataTableTest : public PresetDataViewTest {
protected:
    cntPresetData view;
    void SetUp() override
    {
        // The base has to run first: it sets up the show database and tracking data that attach
        // hands to the view.
        PresetDataViewTest::SetUp();
        attach(view);
    }
    // Takes the slots by value and adds the key columns to its own copy. They are written after
    // the caller's, so a key column given by the caller would be overwritten. Every cue belongs to
    // channel 12, and the cue number is stored both as text and as a number, so 2.0 becomes "2"
    // and 2.
    void addCue(const QString& sequence, double cue, int64_t numParameters, std::map<QString, QVariant> slots)
    {
        slots["Channel"] = 12;
        slots["SequenceID"] = sequence;
        slots["CueNumber"] = QString::number(cue);
        slots["CueNumberAsNumeric"] = cue;
        slots["NumParameters"] = QVariant::fromValue<qint64>(numParameters);
        insert(*show, "CueData", slots);
    }
    void build(const QString& reference)
    {
        // Presets carry forward from one row to the next, so the rows have to come in playing
        // order within their sequence.
        auto rows = show->SQLSelect("SELECT * FROM CueData ORDER BY SequenceID, CueNumberAsNumeric, Part");
        ASSERT_TRUE(rows);
        view.BuildChannelDataDBase(rows.get(), reference);
    }
    QStringList column(const QString& name)
    {
        QStringList out;
        auto rs = view.channelDatabase()->SQLSelect("SELECT * FROM ChannelData ORDER BY rowID");
        // A failed select gives an empty list. NULL is spelled out, so that a slot that was not
        // written can be told from one written as empty text.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << (rs->Field(name)->IsNull() ? QString("NULL") : rs->Field(name)->StringValue());
        return out;
    }
};

TEST_F(ChannelDataTableTest, PresetsCarryForwardWithinASequenceOnly)
{
    // Cue 1 sets slot 2 to CP 3; cue 2 gives a new value but no preset, so CP 3 carries on and the
    // slot is marked as tracked, with its own value 20 kept.
    addCue("1", 1, 2, {{"ParameterName2", "Color"}, {"ParameterPreset2", "CP 3"}, {"ParameterValue2", "10"}});
    addCue("1", 2, 2, {{"ParameterName2", "Color"}, {"ParameterValue2", "20"}});
    // Lower case on purpose: the reference still flags "CP 3".
    build("cp 3");
    EXPECT_EQ(column("ParameterPreset2"), (QStringList{"CP 3", "CP 3"}));
    EXPECT_EQ(column("ParameterTracked2"), (QStringList{"0", "1"}));
    EXPECT_EQ(column("ParameterFlags2"), (QStringList{"1", "1"}));
    EXPECT_EQ(column("ParameterValue2"), (QStringList{"10", "20"}));
    // Slot 1 has no preset in either cue and so counts as tracked, but it is not flagged.
    EXPECT_EQ(column("ParameterTracked1"), (QStringList{"1", "1"}));
    EXPECT_EQ(column("ParameterFlags1"), (QStringList{"0", "0"}));
    // Slot 3 lies beyond the two parameters of these cues and is not filled.
    EXPECT_EQ(column("ParameterName3"), (QStringList{"NULL", "NULL"}));

    // The same two cues, now in different sequences. The carried preset is dropped at the change,
    // leaving empty text and no flag in the second row.
    show->SQLExecute("UPDATE CueData SET SequenceID = '2' WHERE CueNumberAsNumeric = 2");
    build("CP 3");
    EXPECT_EQ(column("ParameterPreset2"), (QStringList{"CP 3", ""}));
    EXPECT_EQ(column("ParameterFlags2"), (QStringList{"1", "0"}));
    EXPECT_EQ(column("CueNumber"), (QStringList{"1", "2"})) << "the old rows are gone";
}

TEST_F(ChannelDataTableTest, ByIDFormatsAndVx76Names)
{
    // Format 6 compares the reference with the slot's preset ID, so "CP 4" is found although the
    // preset column says "Red".
    doc->format = 6;
    addCue("1", 1, 1, {{"ParameterName1", "Col"}, {"ParameterPreset1", "Red"}, {"ParameterPresetID1", "CP 4"}});
    addCue("2", 1, 1, {{"ParameterName1", "other"}});
    build("CP 4");
    EXPECT_EQ(column("ParameterFlags1"), (QStringList{"1", "0"}));
    // The name survives the change of sequence; the preset does not.
    EXPECT_EQ(column("ParameterName1"), (QStringList{"Col", "Col"}));
    EXPECT_EQ(column("ParameterPresetID1"), (QStringList{"CP 4", ""}));
    // Format 3 compares the preset column, where "Red" is not "CP 4", so neither row is flagged.
    // Each row also keeps its own parameter name here.
    doc->format = 3;
    build("CP 4");
    EXPECT_EQ(column("ParameterFlags1"), (QStringList{"0", "0"}));
    EXPECT_EQ(column("ParameterName1"), (QStringList{"Col", "other"}));
}

// The flag compares the slot's preset with the reference as it is: an empty
// reference matches a slot that holds no preset (the display never asks for one).
TEST_F(ChannelDataTableTest, AnEmptyReferenceFlagsASlotWithoutPresetAndNoRowsLeaveTheTableEmpty)
{
    addCue("1", 1, 1, {{"ParameterName1", "Pan"}});
    addCue("1", 2, 1, {{"ParameterName1", "Pan"}, {"ParameterPreset1", "CP 3"}});
    build("");
    EXPECT_EQ(column("ParameterFlags1"), (QStringList{"1", "0"}));
    // No rows still empties the table: the two rows of the build above must not remain.
    view.BuildChannelDataDBase(nullptr, "X");
    EXPECT_TRUE(column("rowID").isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ChannelDataTableTest, AFailedInsertIsToldOnceAndTheOtherRowsStay)
{
    // Makes SQLite refuse the middle one of the three cues, so that there is a row before the
    // failure and one after it.
    ASSERT_TRUE(view.channelDatabase()->SQLExecute(
        "CREATE TRIGGER refuse BEFORE INSERT ON ChannelData WHEN NEW.CueNumber = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    for (double cue : {1.0, 2.0, 3.0})
        addCue("1", cue, 1, {{"ParameterPreset1", "CP 3"}});
    build("CP 3");
    // Cue 3 is there, so the build went on after the failed insert.
    EXPECT_EQ(column("CueNumber"), (QStringList{"1", "3"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("ChannelData Insert error.\n")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(prompts.messages().first().contains("refused"));
}

// ---- The list task ----

// A view whose run lists the picked item's name as one row, waiting at a
// gate the test opens.
class GatedView : public cntPresetData {
public:
    // Guards open; the atomics below are read by the test without it.
    std::mutex mutex;
    std::condition_variable cv;
    // Runs pass straight through until a test closes the gate.
    bool open = true;
    std::atomic<int> runs{0};
    std::atomic<bool> fail{false};
    std::atomic<bool> inside{false};

    void TaskRun_UpdatePresetDataView() override
    {
        ++runs;
        // Set before the wait, so a test can tell that the run has begun and is being held.
        inside = true;
        {
            std::unique_lock lock(mutex);
            while (!open) {
                // Wakes at least every 5 milliseconds to pass a checkpoint, where the run can be
                // stopped. Waiting on the gate alone would leave CloseView with a run that never
                // ends. The lock is released around the checkpoint so that setOpen can get in, and
                // so that it is not held if the checkpoint ends the run.
                cv.wait_for(lock, std::chrono::milliseconds(5));
                lock.unlock();
                taskViewUpdate()->Checkpoint();
                lock.lock();
            }
        }
        // Thrown after the gate but before the first message, so a failing run leaves the grid
        // without a row.
        if (fail)
            throw OrvException("cntPresetData.TaskRun_UpdatePresetDataView");
        mPresetDataListCols = 2;
        mPresetDataListColumnHeader = {"Used", "Name"};
        mPresetDataListColumnWidth = {40, 0};
        taskViewUpdate()->UpdateUI({{"progMax", 1}});
        // A row takes three steps: NewRow begins it, SetTaskRowData fills cell 1 and AppendRow
        // puts it into the grid. The order counts, since a cell sent with no row begun is lost,
        // and they are separate messages because NewRow sent together with a cell leaves the cell
        // out.
        taskViewUpdate()->UpdateUI({{"NewRow", QVariant()}});
        SetTaskRowData(1, mThreadSelectedRow().name, nullptr);
        taskViewUpdate()->UpdateUI({{"AppendRow", QVariant()}});
    }
    void setOpen(bool value)
    {
        std::lock_guard lock(mutex);
        // Changed under the lock and then announced, so a waiting run cannot miss it.
        open = value;
        cv.notify_all();
    }
};

class PresetDataTaskTest : public PresetDataViewTest {
protected:
    GatedView view;
    FGSourceListItemPtr type;
    FGSourceListItemPtr a;
    FGSourceListItemPtr b;
    static FGSourceListItemPtr item(const QString& name, const QString& tag)
    {
        auto i = std::make_shared<FGSourceListItem>();
        i->Name = name;
        i->Tag = tag;
        return i;
    }
    void SetUp() override
    {
        PresetDataViewTest::SetUp();
        attach(view);
        FGSourceList& list = *view.sourceListPresets();
        list.AppendSection("BY PRESET", true, false);
        list.GetSection("BY PRESET")->Tag = "BY PRESET";
        type = item("Color", "PresetParent");
        // Without this the Left and Right keys would have nothing to fold.
        type->Collapsible = true; // as the view's own type items are
        list.AppendItem(type, "BY PRESET", -1, -1);
        // The two presets below name their parent by index 0, so that has to be the type's index.
        ASSERT_EQ(list.LastItemIndex(), 0);
        a = item("(1) A", "1");
        b = item("(2) B", "2");
        list.AppendItem(a, "BY PRESET", 0, -1);
        list.AppendItem(b, "BY PRESET", 0, -1);
        ASSERT_EQ(list.ErrorCode(), 0);
    }
    // True once no run is in progress, false if one is still going after the default three
    // seconds.
    bool idle()
    {
        return waitFor([&] { return !view.IsRunInProgress(); });
    }
};

TEST_F(PresetDataTaskTest, ARunFillsTheGridAndRestoresTheList)
{
    view.sourceListPresets()->SelectItem(a);
    // Drawing is locked as soon as the item is picked, before any event has been processed.
    EXPECT_TRUE(view.listPresetChannel()->LockDrawing());
    ASSERT_TRUE(idle());
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(1) A");
    EXPECT_EQ(view.listPresetChannel()->Cols(), 2);
    EXPECT_EQ(view.listPresetChannel()->Heading(1), "Name");
    EXPECT_FALSE(view.listPresetChannel()->LockDrawing());
    // No pointer of the program's own is left set once the run has ended.
    EXPECT_FALSE(AppCursor::Current());
    EXPECT_TRUE(view.mPresetDataUpdateThreadFinished());
}

TEST_F(PresetDataTaskTest, APickDuringARunIsListedWhenTheRunEnds)
{
    view.setOpen(false);
    view.sourceListPresets()->SelectItem(a);
    // Makes sure the first run has really begun, so that the pick and the tick below fall inside
    // it.
    ASSERT_TRUE(waitFor([&] { return view.inside.load(); }));
    view.sourceListPresets()->SelectItem(b);
    view.ckbxShowParameters()->setChecked(true);
    EXPECT_TRUE(view.mShowParameters());
    view.setOpen(true);
    // Both the new pick and the tick ask for a run while one is going, and together they lead to a
    // single further one: two runs in all, the last for B.
    ASSERT_TRUE(waitFor([&] { return view.runs == 2 && !view.IsRunInProgress(); }));
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(2) B");
}

TEST_F(PresetDataTaskTest, NothingPickedEmptiesTheListWithoutARun)
{
    // Picking nothing has to leave no lock and no busy pointer behind, since no run will come to
    // undo them.
    view.sourceListPresets()->SelectItem(nullptr);
    EXPECT_FALSE(view.IsRunInProgress());
    EXPECT_EQ(view.runs, 0);
    EXPECT_FALSE(view.listPresetChannel()->LockDrawing());
    EXPECT_FALSE(AppCursor::Current());
}

TEST_F(PresetDataTaskTest, AFailingRunTellsTheUserAndLeavesTheGridLockedUntilALaterRunCompletes)
{
    view.fail = true;
    view.sourceListPresets()->SelectItem(a);
    ASSERT_TRUE(idle());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.messages().join("\n").contains("cntPresetData.TaskRun_UpdatePresetDataView"));
    // The failed run skips the restoring at its end: the grid stays locked and the pointer stays
    // set until the run for B completes.
    EXPECT_TRUE(view.listPresetChannel()->LockDrawing());
    EXPECT_TRUE(AppCursor::Current());
    view.fail = false;
    view.sourceListPresets()->SelectItem(b);
    ASSERT_TRUE(idle());
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(2) B");
    EXPECT_FALSE(view.listPresetChannel()->LockDrawing());
    EXPECT_FALSE(AppCursor::Current());
}

TEST_F(PresetDataTaskTest, OnlyTheEndOfATrackingBuildListsThePickedItemAgain)
{
    view.sourceListPresets()->SelectItem(a);
    ASSERT_TRUE(idle());
    // The baseline for what follows: one run, for the pick itself.
    ASSERT_EQ(view.runs, 1);
    // The program made active again enables the controls with no build before.
    view.TrackedCueDataBuilding(false);
    EXPECT_FALSE(view.IsRunInProgress());
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(1) A");
    // A build that ends lists the item again over the finished data.
    view.TrackedCueDataBuilding(true);
    view.TrackedCueDataBuilding(false);
    ASSERT_TRUE(idle());
    EXPECT_EQ(view.runs, 2);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(1) A");
}

TEST_F(PresetDataTaskTest, ClosingDuringARunStopsItAndRestoresThePointer)
{
    view.setOpen(false);
    view.sourceListPresets()->SelectItem(a);
    ASSERT_TRUE(waitFor([&] { return view.inside.load(); }));
    // The gate is still closed, so the run can end only through its checkpoint. The state is
    // checked right afterwards without waiting, so CloseView itself has to see the run stop.
    view.CloseView();
    EXPECT_FALSE(view.taskViewUpdate()->IsRunning());
    EXPECT_FALSE(AppCursor::Current());
    EXPECT_FALSE(view.channelDatabase()->IsConnected());
}

TEST_F(PresetDataTaskTest, AClickListsTheItemAndKeyReleasesFollowTheSelection)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    FGSourceList& list = *view.sourceListPresets();
    // Looks a tree node up by its exact caption at any depth, and gives null when there is none.
    auto node = [&list](const char* name) {
        const QList<QTreeWidgetItem*> found = list.findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };
    // A node inside a folded parent has no rectangle to click on.
    list.expandAll();
    ASSERT_TRUE(node("(2) B"));
    // Sent to the viewport, because visualItemRect is given in its coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(node("(2) B")).center());
    ASSERT_TRUE(idle());
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(2) B");

    // Up moves the selection in the list; its release lists what is selected now.
    const int before = view.runs;
    // From B the first Up reaches A, the second the type item above both.
    X11Keys::Click(&list, Qt::Key_Up);
    ASSERT_TRUE(idle());
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "(1) A");
    X11Keys::Click(&list, Qt::Key_Up);
    ASSERT_TRUE(idle());
    EXPECT_EQ(list.GetSelectedItem(), type);
    // Left folds the selected item and Right unfolds it, each release listing again.
    X11Keys::Click(&list, Qt::Key_Left);
    EXPECT_FALSE(list.IsExpanded(type));
    ASSERT_TRUE(idle());
    X11Keys::Click(&list, Qt::Key_Right);
    EXPECT_TRUE(list.IsExpanded(type));
    ASSERT_TRUE(idle());
    // Two Ups, one Left and one Right: each release caused one run, and none caused two.
    EXPECT_EQ(view.runs, before + 4);
}

// A view whose runs each wait, before listing a preset, until the test lets
// that many runs through.
class PausedListView : public cntPresetData {
public:
    std::atomic<int> entered{0};
    std::atomic<int> allowed{0};
    // Called by a run that already has its rows but has not yet listed them, which is the point
    // where the test wants to hold it.
    void PopulateChannelListByPreset(const std::shared_ptr<RecordSet>& rows) override
    {
        // Numbers the runs from 1; run n goes on once allowed has reached n.
        const int run = ++entered;
        while (allowed < run) {
            // Lets the run be stopped while it is held; the short sleep keeps the loop from taking
            // a whole processor.
            taskViewUpdate()->Checkpoint();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        cntPresetData::PopulateChannelListByPreset(rows);
    }
};

TEST_F(PresetDataViewTest, ShowParametersIsReadAsItStandsWhenTheRecordsAreRead)
{
    PausedListView view;
    attach(view);
    // One parameter, so its name shows up as a heading when parameters are shown and is missing
    // when they are not.
    addPreset({{"Channel", 1},
               {"PresetType", "Color Palette"},
               {"PresetID", "12"},
               {"PresetIDNumber", 12},
               {"PresetName", "Red"},
               {"NumParameters", 1},
               {"ParameterName1", "Hue"},
               {"ParameterValue1", "40"}});
    FGSourceList& list = *view.sourceListPresets();
    list.AppendSection("BY PRESET", true, false);
    auto type = std::make_shared<FGSourceListItem>();
    // Has to equal the PresetType of the record above, just as the tag "12" below equals its
    // PresetID, so that the pick leads to that record.
    type->Name = "Color Palette";
    type->Tag = "PresetParent";
    list.AppendItem(type, "BY PRESET", -1, -1);
    auto red = std::make_shared<FGSourceListItem>();
    red->Name = "(12) Red";
    red->Tag = "12";
    list.AppendItem(red, "BY PRESET", 0, -1);
    auto headings = [&] {
        QStringList h;
        for (int64_t c = 0; c < view.listPresetChannel()->Cols(); ++c)
            h << view.listPresetChannel()->Heading(c);
        return h;
    };

    list.SelectItem(red);
    // The run is now held before it lists anything, with the box still unticked.
    ASSERT_TRUE(waitFor([&] { return view.entered == 1; }));
    // Ticked after the run began, before its records are read: this run shows the parameters.
    view.ckbxShowParameters()->setChecked(true);
    view.allowed = 1;
    // The second run is held in turn, so the headings read next are those the first run left.
    ASSERT_TRUE(waitFor([&] { return view.entered == 2; })) << "the tick asks for a run of its own";
    EXPECT_TRUE(headings().contains("Hue")) << headings().join(",").toStdString();
    view.allowed = 2;
    ASSERT_TRUE(waitFor([&] { return !view.IsRunInProgress(); }));
    EXPECT_TRUE(headings().contains("Hue"));
}

TEST_F(PresetDataViewTest, UpdateMessagesBuildTheRowUnderConstruction)
{
    cntPresetData view;
    auto style = std::make_shared<ListStyle>();
    // One entry of a message is acted on: here progMax is, and NewRow is not, so no row is begun.
    view.taskViewUpdate_UpdateUI({{"progMax", 9}, {"NewRow", QVariant()}});
    EXPECT_EQ(view.progDataProgress()->Maximum(), 9);
    EXPECT_FALSE(view.mNewListRow());
    // Handled directly, without a task. With no row begun, both this cell and the AppendRow after
    // it do nothing.
    view.taskViewUpdate_UpdateUI({{"RowData", QVariant::fromValue(CUIRowData{1, "lost", nullptr, false, QColor()})}});
    view.taskViewUpdate_UpdateUI({{"AppendRow", QVariant()}});
    EXPECT_EQ(view.listPresetChannel()->Rows(), 0) << "no row pending";

    view.taskViewUpdate_UpdateUI({{"NewRow", QVariant()}});
    view.taskViewUpdate_UpdateUI({{"RowData", QVariant::fromValue(CUIRowData{0, "dropped", nullptr, false, QColor()})}});
    // Begins again without appending, which throws away the row holding "dropped".
    view.taskViewUpdate_UpdateUI({{"NewRow", QVariant()}});
    // Column 5 comes first and stretches the row to six cells, 0 to 5. The ones not written stay
    // empty and without a style.
    view.taskViewUpdate_UpdateUI({{"RowData", QVariant::fromValue(CUIRowData{5, "five", style, false, QColor()})}});
    view.taskViewUpdate_UpdateUI({{"RowData", QVariant::fromValue(CUIRowData{2, "two", nullptr, false, QColor()})}});
    view.taskViewUpdate_UpdateUI({{"RowTag", "4.12"}});
    view.taskViewUpdate_UpdateUI({{"progValue", 3}});
    // Held here because the view lets go of its row once it is appended.
    std::shared_ptr<ListRow> row = view.mNewListRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CellCount(), 6);
    EXPECT_EQ(row->CellText(0), "");
    EXPECT_EQ(row->CellStyle(5), style);
    EXPECT_FALSE(row->CellStyle(2));
    view.taskViewUpdate_UpdateUI({{"AppendRow", QVariant()}, {"Other", 1}});
    // An unknown key is passed over without a trace.
    view.taskViewUpdate_UpdateUI({{"Unknown", 1}});
    EXPECT_EQ(view.listPresetChannel()->Rows(), 1);
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 2), "two");
    EXPECT_EQ(view.listPresetChannel()->RowTag(0).toString(), "4.12");
    EXPECT_EQ(view.progDataProgress()->Value(), 3);
    EXPECT_FALSE(view.mNewListRow());
}

TEST_F(PresetDataViewTest, ALaterCellWithoutStyleKeepsTheEarlierStyle)
{
    cntPresetData view;
    view.taskViewUpdate_UpdateUI(
        {{"NewRow", QVariant()}, {"RowData", QVariant::fromValue(CUIRowData{0, "x", nullptr, false, QColor()})}});
    ASSERT_TRUE(view.mNewListRow());
    EXPECT_EQ(view.mNewListRow()->CellCount(), 0) << "NewRow alone is acted on";
    // No style is given, but the flag is set and a colour comes with it, so the cell gets a style
    // made from that colour.
    view.taskViewUpdate_UpdateUI(
        {{"RowData", QVariant::fromValue(CUIRowData{1, "first", nullptr, true, QColor(100, 100, 100)})}});
    // Neither a style nor the flag: the text is replaced and the grey made before has to remain.
    view.taskViewUpdate_UpdateUI({{"RowData", QVariant::fromValue(CUIRowData{1, "second", nullptr, false, QColor()})}});
    EXPECT_EQ(view.mNewListRow()->CellText(1), "second");
    ASSERT_TRUE(view.mNewListRow()->CellStyle(1));
    EXPECT_EQ(view.mNewListRow()->CellStyle(1)->FontColor, QColor(100, 100, 100));
}

TEST_F(PresetDataViewTest, TheContextMenuOffersItsOneEntry)
{
    cntPresetData view;
    QMenu menu;
    // The click position is kept in the view for the action that may follow.
    EXPECT_TRUE(view.listPresetChannel_ConstructContextualMenu(menu, 40, 900));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().first()->text(), "Show in Preset Documentation");
    EXPECT_EQ(view.mChannelGridClick_X, 40);
    EXPECT_EQ(view.mChannelGridClick_Y, 900);
    const QString entry = "Show in Preset Documentation";
    const QString other = "Other";
    EXPECT_TRUE(view.listPresetChannel_ContextualMenuAction(&entry));
    EXPECT_FALSE(view.listPresetChannel_ContextualMenuAction(&other));
    // A null entry is accepted and answered with false, like a foreign one.
    EXPECT_FALSE(view.listPresetChannel_ContextualMenuAction(nullptr));
}

TEST_F(PresetDataViewTest, ThreadStateCheckCopiesTheProgressAndStopsWhenFinished)
{
    cntPresetData view;
    // A maximum of 0 must not reach the bar, which stays at 100, while the value 7 is copied as it
    // is.
    view.mProgressMaximum = 0;
    view.mProgressValue = 7;
    // Started by hand, because no run is there to start it; the check then finds none in progress
    // and stops the timer itself.
    view.timrThreadUpdate()->start();
    view.ThreadStateCheck();
    EXPECT_EQ(view.progDataProgress()->Maximum(), 100);
    EXPECT_EQ(view.progDataProgress()->Value(), 7);
    EXPECT_FALSE(view.timrThreadUpdate()->isActive()) << "no run is in progress";
}

TEST_F(PresetDataViewTest, TheWrappersAnswerFromTheShowsData)
{
    cntPresetData view;
    attach(view);
    // Has to be set for the sequence below to be kept apart as a rig check.
    doc->prefs->RigCheckIgnore = true;
    addRigCheck("1", 0, 0);
    // A lit channel using CP 3. The same use is answered as a rig check while sequence 1 is in the
    // array, and as live once the array is cleared.
    addTracked({.channel = 12, .dimmer = 50, .slots = {{"ParameterPreset1", "CP 3"}}});
    view.BuildRigCheckObjectArray();
    EXPECT_TRUE(view.IsSequenceInRigCheck("1"));
    EXPECT_EQ(view.IsChannelUsedInPreset(12, 0, "CP 3", 0), CPresetUseQueries::UseRigCheck);
    view.ClearRigCheckObjectArray();
    EXPECT_FALSE(view.IsSequenceInRigCheck("1"));
    EXPECT_EQ(view.IsChannelUsedInPreset(12, 0, "CP 3", 0), CPresetUseQueries::UseLive);
    // While tracking rebuilds its data nothing is read from it.
    view.TrackedCueDataBuilding(true);
    view.BuildRigCheckObjectArray();
    EXPECT_EQ(view.IsChannelUsedInPreset(12, 0, "CP 3", 0), CPresetUseQueries::UseNone);
    view.TrackedCueDataBuilding(false);
    // Built again after tracking has finished, and the answer is a rig check as at the start.
    view.BuildRigCheckObjectArray();
    EXPECT_EQ(view.IsChannelUsedInPreset(12, 0, "CP 3", 0), CPresetUseQueries::UseRigCheck);
}

// Nothing in the program asks the view's other use queries (its list task asks
// its query set); each answers what the query set answers for the same
// question, channel and fixture kept apart.
TEST_F(PresetDataViewTest, TheOtherUseQueriesOfTheViewAnswerAsTheQuerySet)
{
    cntPresetData view;
    attach(view);
    // Channel 3 is dark and fixture 3 is lit, and they hold different presets. The shared number
    // is the point: a query that mixed up the two kinds would give another answer.
    addTracked({.channel = 3,
                .dimmer = 0,
                .fixtureType = "Spot",
                .slots = {{"ParameterPresetID1", "4.2"}, {"ParameterPreset2", "CP 3"}}});
    addTracked({.channel = 0, .fixture = 3, .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterPresetID100", "4.12"}}});
    view.BuildRigCheckObjectArray();
    CPresetUseQueries q = queries();
    // Pairs one question put to the view with the same one put to the query set, so a wrapper that
    // swapped or dropped an argument would give itself away.
    struct Row {
        const char* name;
        std::function<int(cntPresetData&)> view;
        std::function<int(CPresetUseQueries&)> queries;
    };
    const Row rows[] = {
        {"ByPresetID", [](cntPresetData& v) { return v.IsChannelUsedInPresetByPresetID(3, 0, "4.2"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInPresetByPresetID(3, 0, "4.2"); }},
        {"ByPresetID, fixture", [](cntPresetData& v) { return v.IsChannelUsedInPresetByPresetID(0, 3, "4.2"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInPresetByPresetID(0, 3, "4.2"); }},
        {"OLD", [](cntPresetData& v) { return v.IsChannelUsedInPresetOLD(3, false, "CP 3"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInPresetOLD(3, false, "CP 3"); }},
        {"OLD, fixture", [](cntPresetData& v) { return v.IsChannelUsedInPresetOLD(3, true, "CP 3"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInPresetOLD(3, true, "CP 3"); }},
        {"NonSelective", [](cntPresetData& v) { return v.IsNonSelectivePresetUsedByPresetIDMA2(2, "4.12", "Wash"); },
         [](CPresetUseQueries& q) { return q.IsNonSelectivePresetUsedByPresetIDMA2(2, "4.12", "Wash"); }},
        {"NestedEOS", [](cntPresetData& v) { return v.IsChannelUsedInNestedPresetEOS(3, 0, "CP 3", 0); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInNestedPresetEOS(3, 0, "CP 3", 0); }},
        {"NestedMA2", [](cntPresetData& v) { return v.IsChannelUsedInNestedPresetMA2(3, 0, "4.2"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInNestedPresetMA2(3, 0, "4.2"); }},
        {"NonSelectiveNested", [](cntPresetData& v) { return v.IsNonSelectivePresetUsedNestedByPresetIDMA2(2, "4.12", "Wash"); },
         [](CPresetUseQueries& q) { return q.IsNonSelectivePresetUsedNestedByPresetIDMA2(2, "4.12", "Wash"); }},
        {"ChannelNonSelective",
         [](cntPresetData& v) { return v.IsChannelUsedInNonSelectivePresetByPresetIDMA2(3, 0, 1, "4.2", "Spot"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInNonSelectivePresetByPresetIDMA2(3, 0, 1, "4.2", "Spot"); }},
        {"ChannelNonSelectiveNested",
         [](cntPresetData& v) { return v.IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(3, 0, 2, "4.2", "Spot"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(3, 0, 2, "4.2", "Spot"); }},
        {"CueEffect", [](cntPresetData& v) { return v.IsChannelUsedInCueEffectPresetByPresetIDMA2(3, 0, "4.2"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInCueEffectPresetByPresetIDMA2(3, 0, "4.2"); }},
        {"NonSelectiveCueEffect",
         [](cntPresetData& v) { return v.IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(1, "4.2", "Spot"); },
         [](CPresetUseQueries& q) { return q.IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(1, "4.2", "Spot"); }},
        {"Palette", [](cntPresetData& v) { return v.IsPaletteUsedByPresetIDVx76("CP 3", "Spot"); },
         [](CPresetUseQueries& q) { return q.IsPaletteUsedByPresetIDVx76("CP 3", "Spot"); }},
        {"ChannelPalette", [](cntPresetData& v) { return v.IsChannelUsedInPaletteByPresetIDVx76(3, "CP 3", "Spot"); },
         [](CPresetUseQueries& q) { return q.IsChannelUsedInPaletteByPresetIDVx76(3, "CP 3", "Spot"); }},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.view(view), r.queries(q)) << r.name;
    // The rows above hold uses, so the comparison is not of two empty answers.
    EXPECT_EQ(view.IsChannelUsedInPresetByPresetID(3, 0, "4.2"), CPresetUseQueries::UseDark);
    // Channel 3 holds 4.2, fixture 3 does not, so the same number asked as a fixture finds
    // nothing.
    EXPECT_EQ(view.IsChannelUsedInPresetByPresetID(0, 3, "4.2"), CPresetUseQueries::UseNone);
    // Found through the fixture type "Wash" rather than a number, and live because that fixture
    // stands at 50.
    EXPECT_EQ(view.IsNonSelectivePresetUsedByPresetIDMA2(2, "4.12", "Wash"), CPresetUseQueries::UseLive);
}

} // namespace
