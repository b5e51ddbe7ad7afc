/*
 * Drives the channel usage view from outside: a test fills a document double, calls InitView, sets
 * widgets and dispatches action names such as "Process", then reads back list cells, field texts,
 * status messages and the input of the last run. The document stays reachable after the view has
 * taken it, so a test can change its answers between two InitView calls. Most runs go through a
 * processor double that returns fixed rows, throws or runs long; the test of listed rows and
 * unused status uses the view's own processor on real tables. Process must have finished before
 * its results are read, and the tests rely on the dispatch returning only then.
 */
#include "PresetUseFixture.h"

#include "support/CaptionFit.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ProgressReport.h"
#include "cues/tracking/dlogChannelUsageProgressThreaded.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/OrvException.h"
#include "presets/usage/CChannelUsageProcessor.h"
#include "presets/usage/IChannelUsageDocument.h"
#include "presets/usage/cntChannelUsage.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

// Every getter hands back a public field, so a test changes what the view sees by assigning to the
// field, even after SetDocument has moved the object into the view.
class FakeDocument : public IChannelUsageDocument {
public:
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked;
    std::vector<std::shared_ptr<CTrackedCueList>> lists;
    // The view picks captions by this value: 3 gives the tabs Presets, Focus, Colour and Beam,
    // while 6 turns the second tab into "--" and heading 6 into "All".
    int64_t format = 3;
    QStringList sequences;
    bool building = false;
    // Borrowed, not owned. While it is null the status texts are dropped; SetUp points it at the
    // test's own list.
    QStringList* status = nullptr;

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    int64_t GetConsoleDataFormat() const override { return format; }
    QStringList ConsoleDataSequences() const override { return sequences; }
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override { return tracked; }
    std::vector<std::shared_ptr<CTrackedCueList>> TrackedCueLists() const override { return lists; }
    bool IsTrackedCueDataBuilding() const override { return building; }
    void StatusBar_SetGeneralStatus(const QString& text) override
    {
        if (status)
            *status << text;
    }
};

// A run double: fixed rows, a failure, or a long run that honours Cancel.
class FakeProcessor : public CChannelUsageProcessor {
public:
    enum class Mode { Rows, Throw, Long };
    // The run input is moved into the base class, so the long run must read its cancel flag back
    // through Input().
    FakeProcessor(ChannelUsageRunInput input, Mode mode, ChannelUsageResult rows)
        : CChannelUsageProcessor(std::move(input)), mMode(mode), mRows(std::move(rows))
    {}
    ChannelUsageResult Run(ProgressReport* progress) override
    {
        // This text differs from the one the failure test expects in the prompt, which shows that
        // the view reports a failure under its own name.
        if (mMode == Mode::Throw)
            throw DatabaseException(QStringLiteral("cntChannelUsage.ThreadRun_ProcessChannels"));
        if (mMode == Mode::Rows)
            return mRows;
        ChannelUsageResult result;
        // The maximum equals the loop's row count. With a sleep of at least 2 ms a row, the full
        // run takes 6 seconds or more, so a test that ends in under 3 seconds must have been
        // cancelled.
        progress->SetProgressMaximum(3000);
        for (int i = 0; i < 3000; ++i) {
            // The flag is polled once a row, before the row is built. A cancel therefore takes
            // effect within about one sleep, and the rows already pushed stay in the result.
            if (Input().cancel->load()) {
                result.cancelled = true;
                break;
            }
            progress->SetProgressValue(i);
            auto row = std::make_shared<CChannelUsageRow>();
            row->Channel = QString::number(i + 1);
            row->IntCues = QStringLiteral("1");
            result.rows.push_back(row);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }

private:
    Mode mMode;
    ChannelUsageResult mRows;
};

// The view owns the document once SetUp is done; the raw pointer beside it is only for changing
// the document's fields and is valid as long as the view keeps that document.
class ChannelUsageViewTest : public PresetUseFixture {
protected:
    cntChannelUsage view;
    FakeDocument* document = nullptr;
    QStringList status;
    // Counts calls of the processor factory, so 0 means that the view never even asked for a
    // processor.
    int runs = 0;

    void SetUp() override
    {
        // The base goes first, because the database and tracked data copied into the document
        // below belong to it.
        PresetUseFixture::SetUp();
        auto doc = std::make_unique<FakeDocument>();
        // The raw pointer has to be taken before the move, which leaves doc empty.
        document = doc.get();
        document->show = show;
        document->tracked = tracked;
        document->sequences = {"1", "2"};
        document->status = &status;
        view.SetDocument(std::move(doc));
    }
    // Replaces the view's processor for all later runs. Mode and rows are captured by value, so
    // each run starts from the same result; a test may call this again to switch the mode, as the
    // failure test does.
    void useFake(FakeProcessor::Mode mode, ChannelUsageResult rows = {})
    {
        view.SetProcessorFactory([this, mode, rows](ChannelUsageRunInput in) -> std::unique_ptr<CChannelUsageProcessor> {
            ++runs;
            return std::make_unique<FakeProcessor>(std::move(in), mode, rows);
        });
    }
    // Reads one column from top to bottom, so comparing the result checks the number and order of
    // the rows as well as their texts.
    QStringList column(int c)
    {
        QStringList out;
        for (int64_t r = 0; r < view.listChannels()->ListCount(); ++r)
            out << view.listChannels()->Cell(r, c);
        return out;
    }
    // Takes the first column only. Opened child rows count as list rows here, so they appear
    // between their parents.
    static QStringList rows(FwListBox* list)
    {
        QStringList out;
        for (int64_t r = 0; r < list->ListCount(); ++r)
            out << list->Cell(r, 0);
        return out;
    }
};

TEST_F(ChannelUsageViewTest, InitViewFillsTheSequencesHeadingsAndTabs)
{
    view.InitView();
    // The two sequences from SetUp follow a leading "All" row, which makes three entries: "All",
    // "1", "2".
    ASSERT_EQ(view.popmCueList()->count(), 3);
    EXPECT_EQ(view.popmCueList()->itemText(0), "All");
    EXPECT_EQ(view.popmCueList()->itemText(2), "2");
    EXPECT_EQ(view.popmCueList()->currentIndex(), 0);
    EXPECT_FALSE(view.popmAct()->isEnabled());
    EXPECT_FALSE(view.editFromCue()->isEnabled());
    EXPECT_EQ(view.listChannels()->Heading(6), "Presets");
    EXPECT_EQ(view.listChannels()->Heading(9), "B Palettes");
    QStringList tabs;
    for (int t = 0; t < 4; ++t)
        tabs << view.tabpLists()->tabText(t);
    EXPECT_EQ(tabs, QStringList({"Presets", "Focus", "Colour", "Beam"}));

    // Row 1 is sequence "1". Act popup and cue fields are enabled only for one particular cue
    // list, so clearing the filter, which goes back to "All", disables them again.
    view.popmCueList()->setCurrentIndex(1);
    view.UserActionDispatch("Popup Cue List Changed");
    EXPECT_TRUE(view.popmAct()->isEnabled());
    EXPECT_TRUE(view.editFromCue()->isEnabled());
    view.UserActionDispatch("Clear Filter");
    EXPECT_EQ(view.popmCueList()->currentIndex(), 0);
    EXPECT_FALSE(view.editFromCue()->isEnabled());

    // No action is dispatched here: the caption must follow the check box by its own signal.
    view.chbxFixture()->setChecked(true);
    EXPECT_EQ(view.textChannels()->text(), "Fixtures :");
    view.chbxFixture()->setChecked(false);
    EXPECT_EQ(view.textChannels()->text(), "Channels :");

    // The same view is set up a second time, so captions left over from format 3 would show up as
    // failures.
    document->format = 6;
    view.InitView();
    EXPECT_EQ(view.tabpLists()->tabText(1), "--");
    EXPECT_EQ(view.listChannels()->Heading(6), "All");

    // A sequence called "All" (in any case) is the row selected, and is read as every list.
    for (const QString& name : {QStringLiteral("All"), QStringLiteral("ALL")}) {
        SCOPED_TRACE(name.toStdString());
        // The popup now holds the leading "All", "1" and the sequence's own name, at rows 0, 1 and
        // 2. InitView selects row 2, yet both row 0 and row 2 must leave the act popup disabled;
        // only row 1 enables it.
        document->sequences = {"1", name};
        view.InitView();
        EXPECT_EQ(view.popmCueList()->currentIndex(), 2);
        EXPECT_FALSE(view.popmAct()->isEnabled());
        EXPECT_FALSE(view.editFromCue()->isEnabled());
        view.popmCueList()->setCurrentIndex(0);
        view.UserActionDispatch("Popup Cue List Changed");
        EXPECT_FALSE(view.popmAct()->isEnabled());
        view.popmCueList()->setCurrentIndex(1);
        view.UserActionDispatch("Popup Cue List Changed");
        EXPECT_TRUE(view.popmAct()->isEnabled());
        view.popmCueList()->setCurrentIndex(2);
        view.UserActionDispatch("Popup Cue List Changed");
        EXPECT_FALSE(view.popmAct()->isEnabled());
        useFake(FakeProcessor::Mode::Rows);
        view.UserActionDispatch("Process");
        // The run gets the name as the sequence spells it, "ALL" included, rather than the popup's
        // leading "All".
        EXPECT_EQ(view.LastRunInput().cueList, name);
    }

    view.resize(1329, 611);
    EXPECT_TRUE(CaptionsFit(&view));
}

// The main window opens at 992 x 664; its page for the view is 992 x 525.
TEST_F(ChannelUsageViewTest, AtTheMainWindowsOpeningSizeEveryControlIsInReach)
{
    view.resize(992, 525);
    view.show();
    // Showing a window queues layout and resize work. It has to be handled before geometry is
    // read, or the rectangles could still be those from before the layout.
    QApplication::processEvents();
    const QRect viewRect = view.rect();
    auto at = [&](const char* name) {
        // Looks a control up by object name and maps it into the view's coordinates, since nested
        // controls have positions relative to their parent. A missing control is reported and
        // gives a null rectangle, which no rectangle contains, so the checks below fail as well.
        auto* w = view.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w ? QRect(w->mapTo(&view, QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect process = at("bevlProcess"), options = at("grpbProcessingOptions"), filter = at("GroupBox1");
    const QRect list = at("listChannels"), presets = at("GroupBox2");
    for (const QRect& r : {process, options, filter, list, presets, at("radoListUsed"), at("radoListUnused"), at("tabpLists"),
                           at("bevlClear"), at("popmActTo")})
        EXPECT_TRUE(viewRect.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // Process keeps to the right of the options and at the left column's right edge.
    EXPECT_GT(process.left(), options.right());
    EXPECT_EQ(process.right(), list.right());
    EXPECT_EQ(filter.width(), 632 + 22);
    EXPECT_LT(list.right(), presets.left());
    EXPECT_EQ(presets.width(), 286);
    EXPECT_EQ(list.bottom(), presets.bottom());
    // The radio buttons stay inside their group, below the tab panel.
    EXPECT_TRUE(presets.contains(at("radoListUnused")));
    // Being inside the group is not enough, as the buttons could still lie over the tab panel;
    // this compares their vertical order too.
    EXPECT_GT(at("radoListUsed").top(), at("tabpLists").bottom());
}

// No factory is set until the last block, so these runs use the view's own processor. Channel 10
// has levels in the tracked list, while channel 11 appears only in the CueData table and so comes
// out as unused.
TEST_F(ChannelUsageViewTest, ProcessListsTheRowsAndTheUnusedStatus)
{
    auto list = std::make_shared<CTrackedCueList>("1");
    for (double cue : {1, 2, 3}) {
        // Each cue goes into both the tracked list and the CueList table, with the same number and
        // part 1, so that the two sources agree.
        list->AddCue(cue, 1);
        insert(*show, "CueList", {{"SequenceID", "1"}, {"CueNumberAsNumeric", cue}, {"Part", "1"}});
    }
    // Levels of 50 in cue 2 and 80 in cue 3 give channel 10 its row: 2 intensity cues, level 80
    // and "2 (1)", which is cue 2 part 1.
    list->SetLevel(10, 0, 2, 1, 50);
    list->SetLevel(10, 0, 3, 1, 80);
    document->lists = {list};
    for (int channel : {10, 11})
        insert(*show, "CueData", {{"Channel", channel}, {"Fixture", 0}, {"SequenceID", "1"}});
    view.InitView();

    view.UserActionDispatch("Process");
    EXPECT_TRUE(view.IsRangeProcessed());
    EXPECT_EQ(column(0), QStringList({"10", "11"}));
    EXPECT_EQ(column(3), QStringList({"2", "UNUSED"}));
    EXPECT_EQ(column(4), QStringList({"80", ""}));
    EXPECT_EQ(column(5), QStringList({"2 (1)", ""}));
    EXPECT_EQ(column(7), QStringList({"-", "-"}));
    // Only the "UNUSED" cell carries a style of its own, with a red font; the used row's cell has
    // none, so CellStyle gives null there.
    auto style = view.listChannels()->Row(1)->CellStyle(3);
    ASSERT_TRUE(style);
    EXPECT_TRUE(style->HasFontColor);
    EXPECT_EQ(style->FontColor, QColor(255, 0, 0));
    EXPECT_FALSE(view.listChannels()->Row(0)->CellStyle(3));
    const QString found = "Found 1 channels/fixtures which have no intensity within the ranges set.";
    EXPECT_EQ(view.GetGeneralStatusText(), found);
    // One run sends exactly two texts to the status bar, one at the start and the outcome at the
    // end.
    EXPECT_EQ(status, QStringList({"Processing...", found}));
    EXPECT_EQ(view.GetNumberOfDisplayedChannels(), 2);
    // Rows are numbered from 1 here, unlike the list's own rows: 2 is the last of two, and both 0
    // and 3 give null.
    EXPECT_EQ(view.GetChannelRow(2)->Channel, "11");
    EXPECT_FALSE(view.GetChannelRow(3));
    EXPECT_FALSE(view.GetChannelRow(0));

    view.chbxIgnoreUnused()->setChecked(true);
    view.UserActionDispatch("Process");
    // With unused rows left out there is nothing to count, so the status text is empty instead of
    // reporting 0 channels.
    EXPECT_EQ(column(0), QStringList({"10"}));
    EXPECT_EQ(view.GetGeneralStatusText(), "");

    view.chbxIgnoreUnused()->setChecked(false);
    view.chbxShowOnlyUnused()->setChecked(true);
    view.UserActionDispatch("Process");
    EXPECT_EQ(column(0), QStringList({"11"}));

    // With both boxes ticked "Show Only Unused" decides: the unused rows show.
    view.chbxIgnoreUnused()->setChecked(true);
    view.UserActionDispatch("Process");
    EXPECT_EQ(column(0), QStringList({"11"}));
    EXPECT_EQ(view.GetNumberOfDisplayedChannels(), 1);
    EXPECT_EQ(view.GetGeneralStatusText(), found);
    view.chbxIgnoreUnused()->setChecked(false);

    // While the tracked data are rebuilt nothing runs.
    document->building = true;
    // The counting factory is installed so that a run would be noticed; the row from the previous
    // run must also still be listed.
    useFake(FakeProcessor::Mode::Rows);
    view.UserActionDispatch("Process");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(column(0), QStringList({"11"}));
}

// Checks how field texts become numbers for a run, by reading the input the view passed on. The
// fake returns no rows, because only the input matters.
TEST_F(ChannelUsageViewTest, ChannelFieldsBecomeTheRange)
{
    useFake(FakeProcessor::Mode::Rows);
    view.InitView();
    struct Case {
        QString from, to;
        int64_t fromKey, toKey;
    };
    // An empty end field takes the start value, so "5" alone means 5 to 5. Two empty fields give 0
    // and 0, "12.7" is cut to 12, and text that is no number counts as 0. A reversed range such as
    // 10 to 5 is passed on as typed, without swapping.
    for (const Case& c :
         {Case{"5", "", 5, 5}, Case{"", "", 0, 0}, Case{"10", "5", 10, 5}, Case{"12.7", "", 12, 12}, Case{"abc", "", 0, 0}}) {
        view.editFromChannel()->setText(c.from);
        view.editToChannel()->setText(c.to);
        view.UserActionDispatch("Process");
        EXPECT_EQ(view.LastRunInput().fromChanFix, c.fromKey) << c.from.toStdString() << "/" << c.to.toStdString();
        EXPECT_EQ(view.LastRunInput().toChanFix, c.toKey) << c.from.toStdString() << "/" << c.to.toStdString();
    }
    // Row 2 is sequence "2", since "All" takes row 0. A single cue list must be chosen first, as
    // that is what enables the cue fields.
    view.popmCueList()->setCurrentIndex(2);
    view.UserActionDispatch("Popup Cue List Changed");
    view.editFromCue()->setText("3");
    view.editToCue()->setText("5.5");
    view.UserActionDispatch("Process");
    EXPECT_EQ(view.LastRunInput().cueList, "2");
    EXPECT_EQ(view.LastRunInput().fromCue, 3);
    EXPECT_EQ(view.LastRunInput().toCue, 5.5);
    EXPECT_EQ(view.GetFromCue(), "3");
    // Editing a cue field after the run withdraws the processed range at once, without a dispatch.
    // GetFromCue then gives an empty text although the field itself still holds "3".
    view.editToCue()->setText("6");
    EXPECT_FALSE(view.IsRangeProcessed());
    EXPECT_EQ(view.GetFromCue(), "");
}

// One row carries three presets: one active in cues, one used only while the channel is dark, and
// one unused. The test follows them through selection, opening and closing, and the used/unused
// switch.
TEST_F(ChannelUsageViewTest, PresetListsOfTheSelectedRow)
{
    auto row = std::make_shared<CChannelUsageRow>();
    row->Channel = "5";
    row->IntCues = "1";
    auto front = std::make_shared<CPresetUse>();
    front->PresetText = "(12) Front";
    front->ActiveCueCount = 2;
    // The doubled semicolon encloses an empty field, so splitting gives three parts: "3 (1)", an
    // empty text and "4 (1)".
    front->ActiveInCues = "3 (1);;4 (1)";
    auto dark = std::make_shared<CPresetUse>();
    dark->PresetText = "(13) Dark";
    dark->InactiveCueCount = 1;
    auto spare = std::make_shared<CPresetUse>();
    spare->PresetText = "(14) Spare";
    row->PresetUseList->AddUsedPositionPreset(front);
    row->PresetUseList->AddUsedPositionPreset(dark);
    row->PresetUseList->AddUnusedPositionPreset(spare);
    ChannelUsageResult result;
    result.rows = {row};
    useFake(FakeProcessor::Mode::Rows, result);
    view.InitView();
    view.UserActionDispatch("Process");

    view.listChannels()->SelectRow(0);
    view.UserActionDispatch("List Selection Changed");
    FwListBox* position = view.listPosition();
    EXPECT_EQ(rows(position), QStringList({"(12) Front", "(13) Dark"}));
    EXPECT_FALSE(position->CellTag(0, 0).toBool());
    EXPECT_TRUE(position->CellTag(1, 0).toBool()); // used only while dark: grey
    EXPECT_TRUE(rows(view.listColour()).isEmpty());

    // A used preset opens on its cues, one child row per field, empty ones included.
    EXPECT_TRUE(position->RowIsFolder(0));
    // Opening row 0 inserts three child rows at 1 to 3, which moves "(13) Dark" from row 1 to row
    // 4. The next toggle has to use that new index.
    view.TogglePresetRow(position, 0);
    EXPECT_EQ(rows(position), QStringList({"(12) Front", "3 (1)", "", "4 (1)", "(13) Dark"}));
    EXPECT_EQ(position->RowDepth(1), 1);
    // Row 1 was the grey preset before the opening; the cue row now in its place must not inherit
    // that mark.
    EXPECT_FALSE(position->CellTag(1, 0).toBool());
    view.TogglePresetRow(position, 4); // no active cues: no child rows
    EXPECT_EQ(position->ListCount(), 5);
    view.TogglePresetRow(position, 0);
    EXPECT_EQ(rows(position), QStringList({"(12) Front", "(13) Dark"}));
    // The row is closed at this point, so three toggles open, close and open it. The count must be
    // 2 presets plus 3 cue rows, which is 5.
    view.TogglePresetRow(position, 0);
    view.TogglePresetRow(position, 0);
    view.TogglePresetRow(position, 0);
    EXPECT_EQ(position->ListCount(), 5); // opened again: the cue rows once, not twice
    view.TogglePresetRow(position, 0);

    // Switching the radio button refills the lists for the selected row by itself. An unused
    // preset has no cues, so it is no folder and toggling it adds nothing.
    view.radoListUnused()->setChecked(true);
    EXPECT_EQ(rows(position), QStringList({"(14) Spare"}));
    EXPECT_FALSE(position->RowIsFolder(0));
    view.TogglePresetRow(position, 0);
    EXPECT_EQ(position->ListCount(), 1);
    view.radoListUsed()->setChecked(true);
    EXPECT_EQ(rows(position), QStringList({"(12) Front", "(13) Dark"}));

    // With no channel row selected, a refill has to empty the preset lists instead of keeping
    // those of the last row.
    view.listChannels()->SelectNone();
    view.UserActionDispatch("Changed Preset Use List");
    EXPECT_TRUE(rows(position).isEmpty());
}

// A good run comes first, so that there is a row which the failing run could wrongly clear.
TEST_F(ChannelUsageViewTest, AFailedRunClosesTheDialogAndKeepsTheRows)
{
    auto row = std::make_shared<CChannelUsageRow>();
    row->Channel = "7";
    ChannelUsageResult result;
    result.rows = {row};
    useFake(FakeProcessor::Mode::Rows, result);
    view.InitView();
    view.UserActionDispatch("Process");
    ASSERT_EQ(column(0), QStringList({"7"}));

    useFake(FakeProcessor::Mode::Throw);
    QElapsedTimer clock;
    clock.start();
    view.UserActionDispatch("Process");
    // Nothing in this test clicks the progress dialog. If it stayed open after the exception, the
    // dispatch would not return in time.
    EXPECT_LT(clock.elapsed(), 1000);
    // The range counts as not processed even though the rows of the earlier run are still shown.
    EXPECT_FALSE(view.IsRangeProcessed());
    EXPECT_EQ(column(0), QStringList({"7"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0], "cntChannelUsage.processDataThread.Run");
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

TEST_F(ChannelUsageViewTest, CancelEndsTheRunAndListsTheRowsSoFar)
{
    useFake(FakeProcessor::Mode::Long);
    view.InitView();
    // The timer must be started before the dispatch, because "Process" does not return until the
    // run is over. It fires inside the dialog's event loop while the processor is still adding
    // rows.
    QTimer::singleShot(300, [] {
        // The view creates the dialog itself and the test has no pointer to it, so it is found
        // among the top-level windows; hidden dialogs are skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<dlogChannelUsageProgressThreaded*>(w); dialog && dialog->isVisible())
                dialog->pushCancel()->click();
    });
    QElapsedTimer clock;
    clock.start();
    view.UserActionDispatch("Process");
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(view.IsRangeProcessed());
    // At 2 ms or more a row, a cancel after 300 ms leaves roughly 150 rows at most. The exact
    // number depends on timing, so only the bounds are checked.
    EXPECT_GT(view.listChannels()->ListCount(), 0);
    EXPECT_LT(view.listChannels()->ListCount(), 3000);
}

} // namespace

namespace {

TEST_F(ChannelUsageViewTest, ActsAndScenesGiveTheCueRange)
{
    // The inserts below need this table, so the test stops here if it can't be created from the
    // schema's definition.
    ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable("CueList_CueInfo"))));
    // Cues 1 to 10 form act 1, 11 to 20 act 2 and 21 to 30 act 10. Within an act the last digit
    // picks the scene: 0 to 4 is A, 5 to 9 is B. So act 1 has A in cues 1 to 4 and 10, and B in 5
    // to 9.
    for (int cue = 1; cue <= 30; ++cue) {
        insert(*show, "CueList", {{"SequenceID", "1"}, {"CueNumberAsNumeric", double(cue)}, {"Part", "1"}});
        const QString act = cue <= 10 ? "1" : cue <= 20 ? "2" : "10";
        insert(*show, "CueList_CueInfo",
               {{"SequenceID", "1"},
                {"CueNumberAsNumeric", double(cue)},
                {"ActNumber", act},
                {"SceneNumber", cue % 10 < 5 ? "A" : "B"},
                {"SceneText", "Scene " + act + (cue % 10 < 5 ? "A" : "B")}});
    }
    // Documented cue 40 is not in cue list 1, nor is 20.5, whose scene name
    // differs from scene A's only in letter case.
    insert(*show, "CueList_CueInfo", {{"SequenceID", "2"}, {"CueNumberAsNumeric", 40.0}, {"ActNumber", "2"}});
    insert(
        *show, "CueList_CueInfo",
        {{"SequenceID", "1"}, {"CueNumberAsNumeric", 20.5}, {"ActNumber", "2"}, {"SceneNumber", "C"}, {"SceneText", "SCENE 2A"}});
    view.InitView();
    view.popmCueList()->setCurrentIndex(1);
    view.UserActionDispatch("Popup Cue List Changed");

    // Opening the act popup is what fills it, and the "to" popup along with it; no act is chosen
    // by that, so the index stays at -1.
    view.popmAct()->showPopup();
    view.popmAct()->hidePopup();
    QStringList acts;
    for (int i = 0; i < view.popmAct()->count(); ++i)
        acts << view.popmAct()->itemText(i);
    // The list is in number order, with 10 after 2, and starts with a blank entry. The range check
    // further down compares acts as text, so the two orders differ.
    EXPECT_EQ(acts, QStringList({"", "1", "2", "10"}));
    EXPECT_EQ(view.popmActTo()->count(), 4);
    EXPECT_EQ(view.popmAct()->currentIndex(), -1);

    view.popmAct()->setCurrentIndex(1);
    view.UserActionDispatch("Popup Act Changed");
    EXPECT_EQ(view.editFromCue()->text(), "1");
    EXPECT_EQ(view.editToCue()->text(), "10");
    EXPECT_EQ(view.popmScene()->count(), 3); // "", "A", "B"
    // Entry 2 is scene B, which narrows act 1 from cues 1 to 10 down to 5 to 9.
    view.popmScene()->setCurrentIndex(2);
    view.UserActionDispatch("Popup Scene Changed");
    EXPECT_EQ(view.editFromCue()->text(), "5");
    EXPECT_EQ(view.editToCue()->text(), "9");

    view.popmActTo()->setCurrentIndex(2);
    view.UserActionDispatch("Popup Act To Changed");
    EXPECT_EQ(view.editFromCue()->text(), "1"); // acts compare as text: "1" <= "10" <= "2"
    EXPECT_EQ(view.editToCue()->text(), "30");
    EXPECT_EQ(view.popmScene()->count(), 0); // scenes only within one act

    view.popmAct()->showPopup(); // a further press refills quietly
    view.popmAct()->hidePopup();
    EXPECT_EQ(view.editFromCue()->text(), "1");
    EXPECT_EQ(view.editToCue()->text(), "30");

    useFake(FakeProcessor::Mode::Rows);
    // Goes back to act 2 alone. The dispatch refills the scenes, so scene A can only be picked
    // after it.
    view.popmAct()->setCurrentIndex(2);
    view.popmActTo()->setCurrentIndex(-1);
    view.UserActionDispatch("Popup Act Changed");
    view.popmScene()->setCurrentIndex(1);
    view.UserActionDispatch("Process");
    EXPECT_EQ(view.GetActNumber(), "2");
    EXPECT_EQ(view.GetSceneNumber(), "A");
    EXPECT_EQ(view.GetSceneName(), "Scene 2A");
    EXPECT_EQ(view.GetFromCue(), "11");
    // Act 2 ends at 20. The documented cues 40 and 20.5 also belong to act 2 and would raise this
    // value if cues outside cue list 1 were counted. Scene A has the same limits, as its cues are
    // 11 to 14 and 20.
    EXPECT_EQ(view.GetToCue(), "20");
    // Taken while the range is still processed, since the scene change on the next line clears
    // what the getters return.
    const auto snapshot = view.TakeReportSnapshot();
    view.UserActionDispatch("Popup Scene Changed");
    EXPECT_EQ(view.GetActNumber(), "");
    EXPECT_EQ(snapshot.act, "2"); // a report started before keeps its range
    EXPECT_EQ(snapshot.fromCue, "11");

    // Scene names: a last scene without a last act has no name; two names
    // that differ only in letter case read as one.
    auto scene = [&](KEPopupMenu* popup, const QString& text) { popup->setCurrentIndex(popup->findText(text)); };
    scene(view.popmSceneTo(), "B");
    view.UserActionDispatch("Process");
    EXPECT_EQ(view.GetSceneNumber(), "A To : B");
    EXPECT_EQ(view.GetSceneName(), "Scene 2A");
    // Both act popups now say "2", which keeps the scenes within one act. The scenes are chosen
    // again after the dispatch, because an act change can rebuild their popups.
    scene(view.popmActTo(), "2");
    view.UserActionDispatch("Popup Act To Changed");
    scene(view.popmScene(), "A");
    scene(view.popmSceneTo(), "C");
    view.UserActionDispatch("Process");
    EXPECT_EQ(view.GetSceneNumber(), "A To : C");
    EXPECT_EQ(view.GetSceneName(), "Scene 2A");
    scene(view.popmSceneTo(), "B");
    view.UserActionDispatch("Process");
    // Two names that really differ are joined with " To : ", now that a last act is set.
    EXPECT_EQ(view.GetSceneName(), "Scene 2A To : Scene 2B");
}

} // namespace
