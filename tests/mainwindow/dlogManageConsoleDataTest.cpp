/*
 * Drives the console data dialog against a seeded SQLite show database. The fixture registers
 * itself as show provider, open() builds the dialog and fills its list, and a test then ticks or
 * edits cells and commits or cancels. Effects are read back from the tables, from the confirmation
 * prompts and from the host calls, which are recorded in order. Answers to prompts are queued
 * before the commit that asks for them.
 */
#include "imports/ShowFixture.h"

#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/IConsoleDataHost.h"
#include "mainwindow/dlogManageConsoleData.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/FwListBox.h"
#include "support/CaptionFit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <ostream>

namespace {

// Notes each notification as text in the order it arrives, so a test can check the sequence as
// well as the set of calls. Reading the format is not recorded.
class RecordingHost : public IConsoleDataHost {
public:
    int64_t format = 0;
    QStringList calls;
    int64_t GetConsoleDataFormat() const override { return format; }
    void BuildSequenceArray() override { calls << "BuildSequenceArray"; }
    void UpdateCueListList() override { calls << "UpdateCueListList"; }
    void CreateTrackedCueDataDB() override { calls << "CreateTrackedCueDataDB"; }
    void BuildTrackedCueDataDB() override { calls << "BuildTrackedCueDataDB"; }
    void RefreshConsoleDataViews(bool progress) override { calls << (progress ? "Refresh(true)" : "Refresh(false)"); }
    void MakeShowDocumentDirty() override { calls << "Dirty"; }
};

// The fixture is its own provider, so ShowDBTools works on the same database that the dialog
// receives through its constructor.
class ManageConsoleData : public ImportShowTest, public IShowDBProvider {
protected:
    RecordingHost host;
    std::unique_ptr<dlogManageConsoleData> dialog;

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    void SetUp() override
    {
        ImportShowTest::SetUp();
        ShowDBTools::SetShowDBProvider(this);
        // Cue list A has two cues and must still give one row. Cue data A pairs with that list,
        // while cue data B stands alone.
        sql("INSERT INTO CueList (SequenceID, CueNumber, SequenceIndex) VALUES ('A', '1', 1), ('A', '2', 1)");
        sql("INSERT INTO CueData (SequenceID, CueNumber, SequenceIndex) VALUES ('A', '1', 1), ('B', '1', 2)");
        sql("INSERT INTO PresetData (PresetType) VALUES ('Colour'), ('Colour')");
        sql("INSERT INTO Patch (DeviceGroup, Channel) VALUES ('Layer 1', 1), ('All Patch', 2)");
        // Range 'a' differs from cue list A in letter case and still belongs to it. 'Z' matches no
        // listed sequence, so it has no row and is gone once a commit has rewritten the table.
        sql("INSERT INTO RigCheck (SequenceID, FromCue, ToCue, UUID) VALUES ('a', 0, 12.5, 'OLD1'), ('Z', 1, 2, 'OLD2')");
    }
    void TearDown() override
    {
        // The dialog goes first, while the provider is still registered. Clearing the provider
        // afterwards keeps ShowDBTools from holding a pointer to a destroyed fixture.
        dialog.reset();
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    FwListBox& list() { return *dialog->listData(); }
    // The range objects are built before the list is filled, because the rows show their ticks and
    // cues. Calling this again in one test replaces the dialog with one that reads the tables as
    // they then stand.
    void open(int64_t format = 3)
    {
        host.format = format;
        dialog = std::make_unique<dlogManageConsoleData>(show, host);
        dialog->BuildRigCheckObjectArray();
        dialog->PopulateDataList();
    }
    // Turns each row into one string: a checkbox becomes [x] or [ ], any other cell its text. "Cue
    // List|A|[x]||12.5|[ ]" is a ticked range with a blank From Cue (stored as 0), ending at 12.5,
    // on a row not marked for deletion.
    QStringList listRows()
    {
        QStringList out;
        for (int64_t r = 0; r < list().ListCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c) {
                const bool box = list().CellType(r, c) == FwListBox::TypeCheckbox;
                cells << (box ? (list().CellCheck(r, c) ? "[x]" : "[ ]") : list().Cell(r, c));
            }
            out << cells.join('|');
        }
        return out;
    }
    // Finds the first row with exactly this kind and name, or -1. With two rows of the same name,
    // as "All Patch" gives under format 3, the second is not reachable this way.
    int64_t rowOf(const QString& kind, const QString& name)
    {
        for (int64_t r = 0; r < list().ListCount(); ++r)
            if (list().Cell(r, 0) == kind && list().Cell(r, 1) == name)
                return r;
        return -1;
    }
};

TEST_F(ManageConsoleData, WindowShowsTheButtonsSwappedAndItsCaptionsFit)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Console Data"));
    EXPECT_EQ(dialog->size(), QSize(710, 400));
    // OK stands left of Cancel: 518 + 80 = 598 leaves a gap of 12 before 610, and 610 + 80 = 690
    // leaves 20 to the window's edge.
    EXPECT_EQ(dialog->pushOK()->geometry(), QRect(518, 360, 80, 20));
    EXPECT_EQ(dialog->pushCancel()->geometry(), QRect(610, 360, 80, 20));
    QStringList headings;
    for (int c = 0; c < 6; ++c)
        headings << list().Heading(c);
    EXPECT_EQ(headings, (QStringList{"Data", "Name", "Rig Check", "From Cue", "To Cue", "Delete"}));
    // A bordered list of fixed columns with thin dotted grid lines both ways.
    EXPECT_TRUE(list().HasBorder());
    EXPECT_FALSE(list().ColumnsResizable());
    EXPECT_EQ(list().GridLinesHorizontal(), FwListBox::GridThinDotted);
    EXPECT_EQ(list().GridLinesVertical(), FwListBox::GridThinDotted);
    EXPECT_TRUE(CaptionsFit(dialog.get()));
}

TEST_F(ManageConsoleData, ListsEachItemOnceWithItsRange)
{
    open(3);
    // Cue data A is paired with cue list A, so it has no Rig Check box and its range is edited on
    // the list's row. The two Colour presets fold into one row, while the two patch groups keep a
    // row each.
    EXPECT_EQ(listRows(),
              (QStringList{"Cue List|A|[x]||12.5|[ ]", "Cue Data|A||||[ ]", "Cue Data|B|[ ]|||[ ]", "Preset Data|Colour||||[ ]",
                           "Patch Data|All Patch||||[ ]", "Patch Data|All Patch||||[ ]"}));
}

// The first cue data spelt like the cue list, whatever its letter case, goes
// with it; the other stands on its own row with its range.
TEST_F(ManageConsoleData, ACueListTakesTheFirstCueDataOfItsNameInAnyCase)
{
    sql("DELETE FROM CueData");
    sql("INSERT INTO CueData (SequenceID, CueNumber, SequenceIndex) VALUES ('a', '1', 1), ('A', '1', 2)");
    open(3);
    // The stored range 'a' appears on both the cue list and the unpaired cue data 'A', since
    // ranges are matched to names without regard to case.
    EXPECT_EQ(listRows(),
              (QStringList{"Cue List|A|[x]||12.5|[ ]", "Cue Data|a||||[ ]", "Cue Data|A|[x]||12.5|[ ]",
                           "Preset Data|Colour||||[ ]", "Patch Data|All Patch||||[ ]", "Patch Data|All Patch||||[ ]"}));
}

struct PatchNameCase {
    int64_t format;
    QStringList names;
};

// Googletest finds this overload by argument type and uses it to describe a failing parameter.
void PrintTo(const PatchNameCase& c, std::ostream* os) { *os << "format " << c.format; }

class PatchNames : public ManageConsoleData, public ::testing::WithParamInterface<PatchNameCase> {};

TEST_P(PatchNames, FollowTheConsoleFormat)
{
    open(GetParam().format);
    QStringList names;
    for (int64_t r = 0; r < list().ListCount(); ++r)
        if (list().Cell(r, 0) == QStringLiteral("Patch Data"))
            names << list().Cell(r, 1);
    EXPECT_EQ(names, GetParam().names);
}

// Formats 1, 4 and 7 show the device group names, 3 and 6 label both rows "All Patch", and 0, 2
// and 5 leave the name blank. The number of rows stays two in each case.
INSTANTIATE_TEST_SUITE_P(Formats, PatchNames,
                         ::testing::Values(PatchNameCase{1, {"Layer 1", "All Patch"}}, PatchNameCase{4, {"Layer 1", "All Patch"}},
                                           PatchNameCase{7, {"Layer 1", "All Patch"}},
                                           PatchNameCase{3, {"All Patch", "All Patch"}},
                                           PatchNameCase{6, {"All Patch", "All Patch"}}, PatchNameCase{0, {"", ""}},
                                           PatchNameCase{2, {"", ""}}, PatchNameCase{5, {"", ""}}));

TEST_F(ManageConsoleData, OkWritesTheRangesAnew)
{
    open();
    const int64_t b = rowOf("Cue Data", "B");
    // Columns count from 0: 2 is Rig Check, 3 From Cue, 4 To Cue and 5 Delete.
    list().CellCheck(b, 2, true);
    list().Cell(b, 3, QStringLiteral("7x"));
    list().CellCheck(rowOf("Cue List", "A"), 2, false);
    dialog->UserActionDispatch(QStringLiteral("clicked ok"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QStringList ranges = rows("SELECT SequenceID, FromCue, ToCue, UUID FROM RigCheck");
    ASSERT_EQ(ranges.size(), 1);
    // "7x" is stored as 7 and the blank To Cue as 0. The pattern wants a fresh identifier of 32
    // hexadecimal digits, so neither seeded row can pass for the new one.
    EXPECT_TRUE(QRegularExpression("^B\\|7\\|0\\|[0-9A-F]{32}$").match(ranges.first()).hasMatch())
        << ranges.first().toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Changed ranges alone mark the document dirty; with nothing deleted, no view is rebuilt.
    EXPECT_EQ(host.calls, QStringList{"Dirty"});
}

// A cue number is read by the decimal numeral at its start: no blank is skipped
// and no &h form is read, so such a text gives 0 (the whole sequence).
TEST_F(ManageConsoleData, RangeCuesAreTheDecimalNumberAtTheirStart)
{
    // The sign and the decimal point belong to the numeral, so "-2.5" is kept whole. An exponent
    // does not: "1e3" stops at the e and gives 1.
    const struct {
        const char* from;
        const char* to;
        const char* stored;
    } cases[] = {
        {"&h10", " 12", "0|0"},
        {"5", "10b", "5|10"},
        {"-2.5", "", "-2.5|0"},
        {"Full", "1e3", "0|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Every pass after the first starts from the range the pass before it wrote. Finding a
        // single row each time shows that a commit replaces the ranges instead of adding to them.
        open();
        const int64_t b = rowOf("Cue Data", "B");
        list().CellCheck(rowOf("Cue List", "A"), 2, false);
        list().CellCheck(b, 2, true);
        list().Cell(b, 3, QString::fromLatin1(c.from));
        list().Cell(b, 4, QString::fromLatin1(c.to));
        dialog->CommitChanges();
        EXPECT_EQ(rows("SELECT FromCue, ToCue FROM RigCheck"), QStringList{QString::fromLatin1(c.stored)});
    }
}

// The walk keeps no transaction: a step that raises ends it, and what was
// removed and written before that step stays in the show.
TEST_F(ManageConsoleData, AFailureInTheWalkKeepsWhatWasDoneBeforeIt)
{
    open();
    list().CellCheck(rowOf("Cue List", "A"), 2, false);
    list().CellCheck(rowOf("Cue Data", "B"), 2, true);
    list().CellCheck(rowOf("Preset Data", "Colour"), 5, true);
    prompts.answerDialog(Prompts::Button::Action);
    // The dialog still holds the show itself, so ranges can be written; only the work that goes
    // through ShowDBTools fails.
    ShowDBTools::SetShowDBProvider(nullptr); // the preset deletion finds no show
    EXPECT_THROW(dialog->CommitChanges(), OrvException);
    // B's new range is already stored when the preset deletion raises, and the seeded ranges are
    // already removed.
    EXPECT_EQ(rows("SELECT SequenceID FROM RigCheck"), QStringList{"B"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 2);
    // The host has been told of the change by the time the exception leaves CommitChanges.
    EXPECT_EQ(host.calls, QStringList{"Dirty"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(ManageConsoleData, EachMarkedItemIsConfirmedAndTheViewsFollow)
{
    // Format 4 gives the patch rows their group names, so "All Patch" here picks out one group.
    open(4);
    list().CellCheck(rowOf("Cue List", "A"), 5, true);
    list().CellCheck(rowOf("Patch Data", "All Patch"), 5, true);
    // One answer is needed per marked row, and the prompts come in list order: the cue list first,
    // then the patch.
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerDialog(Prompts::Button::Action);
    dialog->CommitChanges();

    const auto shown = prompts.shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].dialog.message, QStringLiteral("Are you sure you want to Delete the Cue List\nA ?"));
    EXPECT_EQ(shown[0].dialog.explanation, QStringLiteral("You will not be able to undo this action. "));
    EXPECT_EQ(shown[0].dialog.actionCaption, QStringLiteral("Delete"));
    EXPECT_TRUE(shown[0].dialog.cancelVisible);
    EXPECT_FALSE(shown[0].dialog.alternateVisible);
    EXPECT_EQ(shown[1].dialog.message, QStringLiteral("Are you sure you want to Delete the Patch Data\nAll Patch ?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    // Deleting a cue list leaves the cue data of the same name alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 2);
    // A grandMA2 group that is named "All Patch" is only that group.
    EXPECT_EQ(rows("SELECT DeviceGroup FROM Patch"), QStringList{"Layer 1"});
    // Both deletions share one round of rebuilding. The tracked cue database is created before it
    // is filled, the views are refreshed after that, and the dirty mark comes last.
    EXPECT_EQ(host.calls, (QStringList{"BuildSequenceArray", "UpdateCueListList", "CreateTrackedCueDataDB",
                                       "BuildTrackedCueDataDB", "Refresh(true)", "Dirty"}));
}

TEST_F(ManageConsoleData, TheWholePatchGoesByItsFlagAndADeclinedDeletionKeepsItsRange)
{
    open(3);
    list().CellCheck(rowOf("Cue List", "A"), 5, true);
    // Under format 3 this row stands for the whole patch, so ticking the first of the two rows
    // also removes the "Layer 1" record.
    list().CellCheck(rowOf("Patch Data", "All Patch"), 5, true);
    prompts.answerDialog(Prompts::Button::Cancel); // keeps cue list A
    prompts.answerDialog(Prompts::Button::Action);
    dialog->CommitChanges();
    EXPECT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 0);
    // The declined row is still ticked for a rig check, so its range is written again, now spelt
    // "A" like the row and not "a" as it was seeded.
    EXPECT_EQ(rows("SELECT SequenceID, FromCue, ToCue FROM RigCheck"), QStringList{"A|0|12.5"});
    // The cue list was kept, so the patch deletion alone is enough to have the tracked cue data
    // rebuilt.
    EXPECT_EQ(host.calls.count("CreateTrackedCueDataDB"), 1);
}

TEST_F(ManageConsoleData, CancelAndEscapeWriteNothing)
{
    open();
    list().CellCheck(rowOf("Cue List", "A"), 5, true);
    list().CellCheck(rowOf("Cue Data", "B"), 2, true);
    // Taken after the ticks, which so far live only in the list's cells.
    const QStringList before = snapshot();
    dialog->UserActionDispatch(QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // exec() blocks in its own event loop, so the rejection is queued beforehand and runs once
    // that loop starts. QDialog calls reject() for the Escape key too.
    QTimer::singleShot(0, dialog.get(), [this] { dialog->reject(); });
    dialog->exec();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ManageConsoleData, RangeCellsOpenOnlyWhileTheirRigCheckIsTicked)
{
    open();
    const int64_t a = rowOf("Cue List", "A");
    const int64_t pairedA = rowOf("Cue Data", "A");
    const int64_t b = rowOf("Cue Data", "B");
    // Cells that must stay shut: the paired cue data A without a box, B while unticked, the
    // columns of A that hold no cue, a preset row, and row 99, which lies past the end of the
    // list.
    for (const auto& [row, column] : std::initializer_list<std::pair<int64_t, int64_t>>{
             {pairedA, 3}, {b, 3}, {a, 1}, {a, 2}, {a, 5}, {rowOf("Preset Data", "Colour"), 3}, {99, 3}}) {
        dialog->Action_DoubleClicked_Cell(row, column);
        EXPECT_FALSE(list().ActiveCell()) << row << "/" << column;
    }
    dialog->Action_DoubleClicked_Cell(a, 4);
    EXPECT_EQ(list().CellType(a, 4), FwListBox::TypeEditable);
    // Closes the first editor, so the check on B does not meet a cell that is still open.
    list().CloseActiveCell();
    list().CellCheck(b, 2, true);
    dialog->Action_DoubleClicked_Cell(b, 3);
    EXPECT_EQ(list().CellType(b, 3), FwListBox::TypeEditable);
}

TEST_F(ManageConsoleData, ARangeThatCannotBeSavedIsLoggedAndNotCounted)
{
    open();
    // The trigger aborts inserts only, so the old ranges can still be removed while the ticked
    // range of cue list A cannot be stored.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON RigCheck BEGIN SELECT RAISE(ABORT, 'no ranges'); END");
    // The capture has to exist before the commit to receive its message. The failed save is
    // logged, does not raise, and does not lead to a dirty mark.
    DebugLog::Capture log;
    dialog->CommitChanges();
    EXPECT_TRUE(log.contains(QStringLiteral("dlogManageConsoleData.CommitChanges - rigCheckObject.Save = Error :")));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM RigCheck"), 0);
}

} // namespace
