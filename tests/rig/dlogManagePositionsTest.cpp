/*
 * Tests the positions of a show at two levels: the commands that change the window's position
 * list, and the dialog that edits the positions as rows. The dialog works on rows of its own; OK
 * turns them into one undoable step that updates the window's list, the Positions table and the
 * fixtures that name a position. Many tests call the dialog's methods directly without showing it,
 * while the last ones open it from the menu and use mouse and keys. The checks compare three
 * places that must agree after a save, an undo or a refusal: the rows, the window's list and the
 * database.
 */
#include "RigShowFixture.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"
#include "support/CaptionFit.h"
#include "support/X11Keys.h"

#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "records/rig/CPosition.h"
#include "rig/positions/CmdAddPositionToArray.h"
#include "rig/positions/CmdGrpEditPositions.h"
#include "rig/positions/CmdRemovePositionFromArray.h"
#include "rig/positions/dlogManagePositions.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

class PositionsTest : public RigShowTest {
protected:
    // A reference to the window's own list, so assigning to it or clearing it changes what the
    // commands work on.
    std::vector<std::shared_ptr<CPosition>>& array() { return *window->PositionsArray(); }
    // Makes a record with just a name; it is not saved, which is enough for the commands that work
    // on the list.
    std::shared_ptr<CPosition> named(const char* name)
    {
        auto p = std::make_shared<CPosition>(window->ShowDB(), QStringLiteral("Positions"));
        p->PositionName = QLatin1String(name);
        return p;
    }
    QStringList names()
    {
        QStringList out;
        for (const auto& p : array())
            out << p->PositionName;
        return out;
    }
};

// Three removals and two additions run as one group, and a single undo must bring back the same
// objects, not equal copies.
TEST_F(PositionsTest, AGroupOfRemovalsAndAddsIsUndoneToTheSameObjectsInOrder)
{
    window->BuildPositionsArray();
    array() = {named("P0"), named("P1"), named("P2")};
    // Copies the pointers, not the records, so the later comparison with `before` checks for the
    // same objects in the same order.
    const std::vector<std::shared_ptr<CPosition>> before = array();
    auto group = std::make_shared<CmdGrpEditPositions>(QStringLiteral("Edit Positions"));
    // Removing from the end keeps the remaining indexes valid; going upwards, index 2 would be out
    // of range after two removals. It also makes the undo work: an undone removal is appended, and
    // undoing in reverse appends P0, P1 and P2 in that order.
    for (int64_t i = 2; i >= 0; --i)
        group->AppendCommand(std::make_shared<CmdRemovePositionFromArray>(i));
    // Additions go to the end of the emptied list, which gives P2, P0.
    group->AppendCommand(std::make_shared<CmdAddPositionToArray>(before[2]));
    group->AppendCommand(std::make_shared<CmdAddPositionToArray>(before[0]));
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(names(), (QStringList{"P2", "P0"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(array(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(names(), (QStringList{"P2", "P0"}));
}

// A command that cannot run leaves the list alone and keeps its reason in GetErrorMsg, so the
// caller has to ask for it.
TEST_F(PositionsTest, TheArrayCommandsReportWhatTheyCannotDo)
{
    array() = {named("P0"), named("P1"), named("P2")};
    // With three items the valid indexes are 0 to 2, so 3 is the first one past the end.
    CmdRemovePositionFromArray beyond(3), negative(-1), middle(1);
    beyond.Execute();
    EXPECT_EQ(beyond.GetErrorMsg().trimmed(), QStringLiteral("Out of bounds array index : 3"));
    negative.Execute();
    EXPECT_EQ(negative.GetErrorMsg().trimmed(), QStringLiteral("Out of bounds array index : -1"));
    EXPECT_EQ(array().size(), 3u);
    // A removal keeps the item it took out. One that never ran holds none and has nothing to put
    // back.
    CmdRemovePositionFromArray neverRan(0);
    neverRan.Unexecute();
    EXPECT_EQ(neverRan.GetErrorMsg().trimmed(), QStringLiteral("Undo position item was nil."));
    // An undone removal goes to the end, not back to its index.
    middle.Execute();
    middle.Unexecute();
    // P1 was taken from index 1, leaving P0 and P2, and came back behind them.
    EXPECT_EQ(names(), (QStringList{"P0", "P2", "P1"}));

    // `unrun` has not been executed, so its index is still -1, and that is the number its undo
    // reports.
    CmdAddPositionToArray nil(nullptr), unrun(named("X"));
    nil.Execute();
    EXPECT_EQ(nil.GetErrorMsg().trimmed(), QStringLiteral("Nil position item pointer passed to command."));
    unrun.Unexecute();
    EXPECT_EQ(unrun.GetErrorMsg().trimmed(), QStringLiteral("Out of bounds array index : -1"));
    EXPECT_EQ(array().size(), 3u);
}

class PositionsDialog : public PositionsTest {
protected:
    // Built anew by open(), and released in TearDown before the window it works on goes away.
    std::unique_ptr<dlogManagePositions> dialog;

    // The rows must be in the tables before BuildPositionsArray reads them, and the window's list
    // has to exist before the dialog is opened. Clearing the presenter keeps one set by another
    // test from taking the errors.
    void SetUp() override
    {
        PositionsTest::SetUp();
        CommandHistory::SetErrorPresenter({});
        sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
            "('PF', 'FOH', 0, 7.5, 'true', 'Low;6.50\r\nHigh;9.00\r\n'), ('PB', 'Boom', 1, 0.5, 'true', '')");
        for (const char* uuid : {"F1", "F2", "F3"})
            fixture({"UUID", "Position", "ChangedFields"}, {uuid, "FOH", ""});
        // "Tower" has no row in Positions: the dialog must find it through this fixture alone.
        fixture({"UUID", "Position", "ChangedFields"}, {"F4", "Tower", ""});
        window->BuildPositionsArray();
        open();
    }
    void TearDown() override
    {
        dialog.reset();
        PositionsTest::TearDown();
    }
    // Starts over from what the show holds at present, dropping the rows and unsaved edits of the
    // dialog before. The dialog's own array is built first, as the list box is filled from it. It
    // is not shown.
    void open()
    {
        dialog = std::make_unique<dlogManagePositions>(window);
        dialog->BuildPositionArray();
        dialog->PopulateListBox();
    }
    FwListBox& list() { return *dialog->listPositions; }
    // The four cells in order: name, number of fixtures, weight and trim height, as in "FOH", "3",
    // "0 kg", "7.50".
    QStringList row(int64_t r)
    {
        QStringList cells;
        for (int64_t c = 0; c < 4; ++c)
            cells << list().Cell(r, c);
        return cells;
    }
    // As a double-click on the cell does.
    void edit(int64_t r, int64_t column)
    {
        list().EditCell(r, column);
        // Set by hand, since the cell is opened by code and not by a double-click. Without it OK
        // finds nothing to save.
        dialog->mDataChanged = true;
    }
    void rename(int64_t r, const QString& name)
    {
        edit(r, 0);
        list().ActiveCell()->setText(name);
        // The argument true keeps the typed text and runs the checks on it, so a refused name is
        // already replaced when this returns.
        list().CloseActiveCell(true);
    }
    // Reads the table, not the list, and puts the order number in front, as in "0:FOH", so one
    // comparison covers both names and order.
    QStringList stored()
    {
        QStringList out;
        auto rs
            = show().SQLSelect(QStringLiteral("SELECT PositionName, ListOrderNumber FROM Positions ORDER BY ListOrderNumber"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText("ListOrderNumber") + ":" + rs->FieldText("PositionName");
        return out;
    }
    // Gives the fixtures at a position with their change marks. After a rename a line reads
    // "F1|Position:1"; before it the part after the bar is empty.
    QStringList fixturesAt(const char* position)
    {
        auto stmt = show().Prepare(QStringLiteral("SELECT UUID, ChangedFields FROM Fixtures WHERE Position = ? ORDER BY UUID"));
        auto rs = stmt->SQLSelect({QLatin1String(position)});
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText("UUID") + "|" + rs->FieldText("ChangedFields");
        return out;
    }
    // The action behind OK, sent directly to the dialog.
    void commit() { dialog->UserActionDispatch(QStringLiteral("User Committed")); }
};

TEST_F(PositionsDialog, ListsThePositionsThenThoseOnlyFixturesName)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Positions"));
    EXPECT_EQ(dialog->width(), 520);
    // The user cannot resize it; only the drawer changes its width.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_TRUE(dialog->listPositions->ColumnsResizable());
    EXPECT_FALSE(dialog->listTrims->ColumnsResizable());
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    EXPECT_LT(dialog->pushOK->x(), dialog->pushCancel->x());
    ASSERT_EQ(list().ListCount(), 3);
    // The 3 counts F1, F2 and F3, which name this position.
    EXPECT_EQ(row(0), (QStringList{"FOH", "3", "0 kg", "7.50"}));
    // Boom's 0.5 is shown as ".50", without a leading zero.
    EXPECT_EQ(row(1), (QStringList{"Boom", "0", "0 kg", ".50"}));
    EXPECT_EQ(row(2).first(), QStringLiteral("Tower"));
    // Nothing is selected after opening, so the controls that act on a row are off.
    EXPECT_FALSE(dialog->bevlRemove->isEnabled());
    EXPECT_FALSE(dialog->textPositionNote->isEnabled());
}

// The changed flag decides whether OK saves, so a double-click on a column that cannot be edited
// must neither open a cell nor set it.
TEST_F(PositionsDialog, OnlyANameOrTrimDoubleClickOrADragMarksTheDialogChanged)
{
    dialog->show();
    QWidget* cells = list().viewport();
    const int y = int(list().RowHeight() / 2);
    // Ten pixels past the width of the first column, hence in the fixture count.
    QTest::mouseDClick(cells, Qt::LeftButton, Qt::NoModifier, QPoint(int(list().WidthActual(0) + 10), y));
    EXPECT_EQ(list().ActiveCell(), nullptr);
    EXPECT_FALSE(dialog->mDataChanged);
    QTest::mouseDClick(cells, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    EXPECT_NE(list().ActiveCell(), nullptr);
    EXPECT_TRUE(dialog->mDataChanged);
    list().CloseActiveCell(false);
    // Reset so that the next check sees the effect of the drag alone.
    dialog->mDataChanged = false;
    // The signal stands for a finished drag; no row is really moved here.
    Q_EMIT list().rowsReordered(2);
    EXPECT_TRUE(dialog->mDataChanged);
}

// The rename reaches the fixtures, the table and the window's list in one step, and one undo takes
// all three back.
TEST_F(PositionsDialog, RenamingAPositionRenamesItsFixturesInOneUndoStep)
{
    rename(0, QStringLiteral("FOH Truss"));
    // The saved order follows the rows.
    list().MoveRow(1, 2);
    commit();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Positions"));
    EXPECT_EQ(fixturesAt("FOH Truss"), (QStringList{"F1|Position:1", "F2|Position:1", "F3|Position:1"}));
    EXPECT_EQ(stored(), (QStringList{"0:FOH Truss", "1:Tower", "2:Boom"}));
    EXPECT_EQ(names(), (QStringList{"FOH Truss", "Tower", "Boom"}));

    CommandHistory::UndoCommand();
    EXPECT_EQ(fixturesAt("FOH").size(), 3);
    EXPECT_EQ(names(), (QStringList{"FOH", "Boom", "Tower"}));
    // The undo writes the whole list as it was, so Tower now has a row although the table held
    // just two before the save.
    EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Boom", "2:Tower"}));
    CommandHistory::RedoCommand();
    EXPECT_EQ(stored(), (QStringList{"0:FOH Truss", "1:Tower", "2:Boom"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// OK on a save that another program's read on the show file holds back keeps
// the dialog open with the edited rows and stores nothing; OK once the file
// is free stores them as one step.
TEST_F(PositionsDialog, ASaveTheShowRefusesKeepsTheDialogOpenForOKAgain)
{
    rename(0, QStringLiteral("FOH Truss"));
    list().MoveRow(1, 2);
    {
        // Holds the file for this block alone, so that the first commit is refused and the checks
        // after it can read and write freely.
        HeldRead reader(show());
        commit();
    }
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The change could not be saved.")) << prompts.messages()[0].toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Two rows, as at the start: Tower would have been added by the save, so its absence shows
    // that nothing was written.
    EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Boom"}));
    EXPECT_EQ(fixturesAt("FOH").size(), 3);
    EXPECT_EQ(names(), (QStringList{"FOH", "Boom", "Tower"}));
    // The dialog keeps the new name while the window's list still has "FOH", which is what lets
    // the second OK save without typing again.
    EXPECT_EQ(row(0)[0], QStringLiteral("FOH Truss"));
    EXPECT_EQ(list().ListCount(), 3);

    commit();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(fixturesAt("FOH Truss"), (QStringList{"F1|Position:1", "F2|Position:1", "F3|Position:1"}));
    EXPECT_EQ(stored(), (QStringList{"0:FOH Truss", "1:Tower", "2:Boom"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(fixturesAt("FOH").size(), 3);
    EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Boom", "2:Tower"}));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// A save that renames no fixture, so the positions table is its only write,
// refused by another program's read or by a table that takes no writes: the
// refusal is told in one box, once the show has taken the step back (so no
// box waits with the show file locked against other programs); the window's
// list keeps the positions the show holds (a later write of the list, as
// closing the show does, stores nothing refused), the dialog stays open with
// its rows, and a reopened dialog lists the show's positions. OK once the show
// takes writes stores the new list as one step.
TEST_F(PositionsDialog, ASaveWhosePositionsTheShowRefusesLeavesTheListAsTheShowHoldsIt)
{
    // Replaces the usual prompts within this test, because it can run code at the moment a message
    // appears.
    HookedPrompts told;
    const HookedPromptsInUse inUse(told);
    QList<int64_t> openLevels;
    // Notes how many transactions are open while the message is up. The later comparison with a
    // list holding a single 0 therefore checks two things: one message, and none open.
    told.onMessage = [&](const QString&) { openLevels << show().TransactionDepth(); };
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held read" : "table refusing writes");
        CommandHistory::ClearCommandHistory();
        open();
        told.clear();
        openLevels.clear();
        // Read in each round, because the rounds start differently: the first with two rows, the
        // second with three, as Tower was written in between.
        const QStringList storedBefore = stored();
        list().MoveRow(1, 2);
        // MoveRow called from code does not count as a drag, so the flag has to be set for OK to
        // save.
        dialog->mDataChanged = true;
        if (held) {
            HeldRead reader(show());
            commit();
        } else {
            // One trigger per kind of write, so the save is refused whichever statement it uses.
            // Reading the table still works.
            for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Positions BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QLatin1String(op)));
            commit();
            for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(op)));
        }
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        // The messages are joined with a bar, so a second one would make this comparison fail.
        EXPECT_EQ(told.messages().join('|').toStdString(),
                  std::string("The change could not be saved. DB error : ") + (held ? "database is locked" : "refused") + "\n");
        EXPECT_EQ(openLevels, QList<int64_t>{0});
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(stored(), storedBefore);
        EXPECT_EQ(names(), (QStringList{"FOH", "Boom", "Tower"}));
        EXPECT_EQ(row(1)[0], QStringLiteral("Tower"));
        // Writes the window's list on its own. Had the refused order leaked into it, Tower would
        // now be stored ahead of Boom.
        window->SavePositionsArray();
        EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Boom", "2:Tower"}));

        // The same dialog again, without a new change: the moved row and the flag have survived
        // the refusal.
        commit();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Tower", "2:Boom"}));
        EXPECT_EQ(names(), (QStringList{"FOH", "Tower", "Boom"}));
        CommandHistory::UndoCommand();
        EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:Boom", "2:Tower"}));
        EXPECT_EQ(names(), (QStringList{"FOH", "Boom", "Tower"}));
        open();
        EXPECT_EQ(row(1)[0], QStringLiteral("Boom"));
    }
}

// A refused name is replaced by the one the position had when the dialog opened: "Boom", not the
// "Side" typed in between.
TEST_F(PositionsDialog, ADuplicateNameIsRefusedAndTheOriginalNameComesBack)
{
    rename(1, QStringLiteral("Side"));
    EXPECT_EQ(list().Cell(1, 0), QStringLiteral("Side"));
    rename(1, QStringLiteral("FOH"));
    EXPECT_EQ(prompts.messages(), QStringList{"Position name already exists."});
    EXPECT_EQ(list().Cell(1, 0), QStringLiteral("Boom"));
    // Differs from "FOH" in case alone and is accepted, so names are compared with regard to case.
    rename(1, QStringLiteral("foh"));
    EXPECT_EQ(list().Cell(1, 0), QStringLiteral("foh"));
}

TEST_F(PositionsDialog, AddInsertsANewPositionBelowTheSelectionAndRemoveAsksFirst)
{
    list().ListIndex(0);
    dialog->UserActionDispatch(QStringLiteral("User Add Position"));
    // A new row has its own starting texts: the weight is "0" without the unit and the trim
    // "0.00", where a loaded row shows "0 kg" and drops a leading zero.
    EXPECT_EQ(row(1), (QStringList{"New Position", "0", "0", "0.00"}));
    EXPECT_NE(list().ActiveCell(), nullptr);
    // Adding opens a cell for typing; it is closed here, leaving the name as it is.
    list().CloseActiveCell(true);

    list().ListIndex(0);
    dialog->UserActionDispatch(QStringLiteral("User Remove Position"));
    // FOH has three fixtures, so it is refused outright, without the question that Boom gets
    // below.
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("You can not Remove a position with Fixtures on it."));
    EXPECT_EQ(list().ListCount(), 4);

    list().ListIndex(2); // Boom
    // The answer has to be waiting before the action, which asks and reads it in one go.
    prompts.answerDialog(Prompts::Button::Action);
    dialog->UserActionDispatch(QStringLiteral("User Remove Position"));
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("You will not be unable to undo this action. "));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Are you sure you want to Delete the Position ? \nBoom"));
    ASSERT_EQ(list().ListCount(), 3);
    commit();
    EXPECT_EQ(stored(), (QStringList{"0:FOH", "1:New Position", "2:Tower"}));
}

// A new row's trim reads "0.00" in every locale, and is saved as no trim.
TEST_F(PositionsDialog, ANewRowsTrimReadsZeroPointZeroZeroInEveryLocale)
{
    // A default-made QLocale is a copy of the current default, so this remembers what to put back.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before open(), so the rows are built and the new one added under this locale.
        QLocale::setDefault(locale);
        open();
        dialog->UserActionDispatch(QStringLiteral("User Add Position"));
        const int64_t added = list().ListIndex();
        EXPECT_EQ(row(added), (QStringList{"New Position", "0", "0", "0.00"}));
        list().CloseActiveCell(true);
        commit();
        // Put back before the ASSERT below, which would otherwise end the test with the changed
        // locale left for those that follow.
        QLocale::setDefault(before);
        auto rs = show().SQLSelect(QStringLiteral("SELECT NormalOutTrim FROM Positions WHERE PositionName = 'New Position'"));
        ASSERT_TRUE(rs && rs->RecordCount() >= 1);
        // The second round can also find the row saved by the first, so all rows of that name are
        // checked.
        for (; !rs->AfterLastRow(); rs->MoveNext())
            EXPECT_EQ(rs->FieldText("NormalOutTrim"), QStringLiteral("0"));
    }
}

// The positions are stored inside the save's step, so by the time the
// command's errors are shown (a fixture that could not be renamed) the table
// and the rig view's position filter hold the new names, written once.
TEST_F(PositionsDialog, TheSaveStoresThePositionsWithinItsStepBeforeItsErrorsAreShown)
{
    // Refuses updates of fixtures alone; the positions can still be written. This gives a save
    // with an error that is nevertheless kept.
    sql("CREATE TRIGGER KeepFixtures BEFORE UPDATE ON Fixtures BEGIN SELECT RAISE(ABORT, 'fixture kept'); END");
    auto filter = [this] {
        QStringList out;
        for (int i = 0; i < view().combFilterItem()->count(); ++i)
            out << view().combFilterItem()->itemText(i);
        return out;
    };
    ASSERT_FALSE(filter().contains(QStringLiteral("FOH Truss")));
    // Filled from inside the presenter, so they hold the state at the time the error is shown and
    // not after the commit.
    QStringList storedWhileShown, filterWhileShown;
    const auto presenter = CommandHistory::ErrorPresenter();
    CommandHistory::SetErrorPresenter([&](const QString&) {
        storedWhileShown = stored();
        filterWhileShown = filter();
    });
    rename(0, QStringLiteral("FOH Truss"));
    commit();
    // The test's presenter refers to local variables, so the earlier one must be back before they
    // go out of scope.
    CommandHistory::SetErrorPresenter(presenter);
    EXPECT_EQ(storedWhileShown, (QStringList{"0:FOH Truss", "1:Boom", "2:Tower"}));
    EXPECT_TRUE(filterWhileShown.contains(QStringLiteral("FOH Truss")));
    EXPECT_EQ(stored(), (QStringList{"0:FOH Truss", "1:Boom", "2:Tower"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Positions"));
    // Unlike a refused write of the positions, a fixture that cannot be renamed does not stop the
    // save: the step is recorded and the dialog closes.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The cell shows two decimals, while the table gets the plain number: "2.5" becomes "2.50" in the
// row and is stored as 2.5.
TEST_F(PositionsDialog, TypedTrimsAreKeptInTheTwoDecimalForm)
{
    list().ListIndex(1);
    edit(1, 3);
    list().ActiveCell()->setText(QStringLiteral("2.5"));
    list().CloseActiveCell(true);
    EXPECT_EQ(list().Cell(1, 3), QStringLiteral("2.50"));
    commit();
    auto rs = show().SQLSelect(QStringLiteral("SELECT NormalOutTrim FROM Positions WHERE PositionName = 'Boom'"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->FieldText("NormalOutTrim"), QStringLiteral("2.5"));
}

// Two ways to end with no step: OK while the changed flag is off, and Cancel after a real rename.
TEST_F(PositionsDialog, OKWithoutChangesAndCancelStoreNothing)
{
    commit();
    EXPECT_FALSE(CommandHistory::CanUndo());
    open();
    rename(0, QStringLiteral("Gone"));
    dialog->UserActionDispatch(QStringLiteral("User Cancelled"));
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(names().first(), QStringLiteral("FOH"));
    EXPECT_EQ(fixturesAt("FOH").size(), 3);
}

TEST_F(PositionsDialog, TheDrawerRoundTripsTheTrimsText)
{
    list().ListIndex(0);
    dialog->UserActionDispatch(QStringLiteral("User Show/Hide Trims"));
    ASSERT_EQ(dialog->listTrims->ListCount(), 2);
    EXPECT_EQ(dialog->listTrims->Cell(1, 0), QStringLiteral("High"));
    EXPECT_EQ(dialog->WinGetAdditionalTrims(), QStringLiteral("Low;6.50\r\nHigh;9.00\r\n"));
    // Shows how odd lines are read: "a;b;c" keeps its first two parts, the empty line is skipped,
    // "Lone" gets an empty height, and ";7" keeps its empty name.
    dialog->WinSetAdditionalTrims(QStringLiteral("a;b;c\r\n\r\nLone\r\n;7\r\n"));
    EXPECT_EQ(dialog->WinGetAdditionalTrims(), QStringLiteral("a;b\r\nLone;\r\n;7\r\n"));
}

// Heights are shown and typed with the comma of the locale, but the stored text keeps the period,
// so it reads the same under any other locale.
TEST_F(PositionsDialog, TrimsAreStoredWithAPeriodUnderACommaLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    list().ListIndex(0);
    dialog->UserActionDispatch(QStringLiteral("User Show/Hide Trims"));
    EXPECT_EQ(dialog->listTrims->Cell(0, 1), QStringLiteral("6,50"));
    dialog->UserActionDispatch(QStringLiteral("User Add Trim"));
    // Low and High take rows 0 and 1, so the added trim is row 2; column 1 is its height.
    dialog->listTrims->EditCell(2, 1);
    dialog->listTrims->ActiveCell()->setText(QStringLiteral("7,5"));
    dialog->listTrims->CloseActiveCell(true);
    EXPECT_EQ(dialog->listTrims->Cell(2, 1), QStringLiteral("7,50"));
    // A separator typed into a name would break the stored text.
    dialog->listTrims->EditCell(2, 0);
    dialog->listTrims->ActiveCell()->setText(QStringLiteral("Mid;dle"));
    dialog->listTrims->CloseActiveCell(true);
    // With Boom selected, the trims shown for FOH must have reached FOH's own record in the
    // dialog's array, which is checked next.
    list().ListIndex(1);
    QLocale::setDefault(before);
    // The semicolon separates name and height in this text, so the one in "Mid;dle" has become a
    // space.
    EXPECT_EQ(dialog->mDlogPositionArray[0]->AdditionalTrims, QStringLiteral("Low;6.50\r\nHigh;9.00\r\nMid dle;7.50\r\n"));
}

// A typed height is the number its text begins with, in the two-decimal form;
// text that does not begin with a number, a separator included, is .00.
TEST_F(PositionsDialog, ATypedTrimHeightIsTheNumberItsTextBeginsWith)
{
    list().ListIndex(0);
    dialog->UserActionDispatch(QStringLiteral("User Show/Hide Trims"));
    dialog->UserActionDispatch(QStringLiteral("User Add Trim"));
    // A leading blank is skipped, so " 3" gives "3.00", while in ";5" the semicolon comes first
    // and the 5 is not reached.
    const std::pair<const char*, const char*> cases[] = {{"7.5", "7.50"}, {" 3", "3.00"}, {";5", ".00"}, {"abc", ".00"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        dialog->listTrims->EditCell(2, 1);
        dialog->listTrims->ActiveCell()->setText(QString::fromLatin1(typed));
        dialog->listTrims->CloseActiveCell(true);
        EXPECT_EQ(dialog->listTrims->Cell(2, 1), QLatin1String(shown));
        // The added trim is the last one, so its height must end the text, with a period and the
        // closing line break.
        EXPECT_TRUE(dialog->WinGetAdditionalTrims().endsWith(QStringLiteral(";%1\r\n").arg(QLatin1String(shown))))
            << dialog->WinGetAdditionalTrims().toStdString();
    }
}

// The trims list stays empty while the drawer is closed. Moving the selection must not write that
// emptiness back over the stored trims.
TEST_F(PositionsDialog, SelectingWithoutOpeningTheDrawerKeepsEveryPositionsTrims)
{
    list().ListIndex(0);
    list().ListIndex(1);
    list().SetAllSelected(false);
    EXPECT_EQ(dialog->mDlogPositionArray[0]->AdditionalTrims, QStringLiteral("Low;6.50\r\nHigh;9.00\r\n"));
}

// The timer's action is called by hand, which makes the widths exact: no event loop runs here to
// add ticks of its own.
TEST_F(PositionsDialog, TheDrawerOpensAndClosesInElevenTicks)
{
    list().ListIndex(0);
    dialog->WinExpand();
    for (int i = 0; i < 10; ++i)
        dialog->timrResize_Action();
    // Ten ticks add 300 to the starting 520; the eleventh adds the last 2 and stops the timer.
    EXPECT_EQ(dialog->WindowWidth(), 820);
    dialog->timrResize_Action();
    EXPECT_EQ(dialog->WindowWidth(), 822);
    EXPECT_FALSE(dialog->timrResize->isActive());
    EXPECT_TRUE(dialog->WinIsExpanded());
    dialog->WinCollapse();
    for (int i = 0; i < 11; ++i)
        dialog->timrResize_Action();
    EXPECT_EQ(dialog->WindowWidth(), 520);
    EXPECT_FALSE(dialog->timrResize->isActive());
    // Halfway, neither request starts anything.
    dialog->WinExpand();
    dialog->timrResize_Action();
    // Stopped after one tick, the drawer is neither open nor closed. Both requests must then leave
    // the timer alone.
    dialog->timrResize->stop();
    dialog->WinExpand();
    dialog->WinCollapse();
    EXPECT_FALSE(dialog->timrResize->isActive());
}

// The functions take a language, yet the result must not depend on it.
TEST(PositionsTexts, EveryLanguageGetsTheEnglishTexts)
{
    for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr")}) {
        EXPECT_EQ(dlogManagePositions_timrResize::kLANG_ADDITIONAL_TRIMS(language), QStringLiteral("Additional Trims"));
        EXPECT_EQ(dlogManagePositions_timrResize::kLANG_TRIM_HEIGHT(language), QStringLiteral("Height"));
        EXPECT_EQ(dlogManagePositions_timrResize::kLANG_TRIM_NAME(language), QStringLiteral("Trim Name"));
        EXPECT_EQ(dlogManagePositions_timrResize::kLANG_NEW_TRIM(language), QStringLiteral("New Trim"));
    }
    EXPECT_EQ(dlogManagePositions::kLANG_NEW_TRIM(), QStringLiteral("New Trim"));
}

// The left edge of a column in the list's cells.
int leftOf(const FwListBox& list, int64_t column)
{
    int64_t left = 0;
    // Adds up the widths of the columns before the one asked for, so column 0 starts at 0.
    for (int64_t c = 0; c < column; ++c)
        left += list.WidthActual(c);
    return int(left);
}

// A point inside a cell, where a user clicks it.
QPoint cellPoint(const FwListBox& list, int64_t row, int64_t column)
{
    // Six pixels into the cell and halfway down the row: at a row height of 20, row 2 gives y =
    // 50. Scrolling is not taken into account, so the cell has to be visible in an unscrolled
    // list.
    return QPoint(leftOf(list, column) + 6, int(row * list.RowHeight() + list.RowHeight() / 2));
}

// Dark pixels of the picture inside the rectangle.
int inkIn(const QImage& picture, const QRect& area)
{
    int n = 0;
    // The right and bottom edges of a QRect belong to it, hence the <=. Parts of the area outside
    // the picture count as no ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) < 128)
                ++n;
    return n;
}

// The dialog as the menu opens it, driven by the mouse and the keys: the trims drawer,
// a trim removed and one retyped, the position's height and note, then OK.
TEST_F(PositionsDialog, WhatTheMouseAndKeysChangeIsStoredAtOKInOneStep)
{
    sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
        "('PP', 'Pipe', 2, 10, 'false', 'Top;10.00\r\n')");
    // Read again because Pipe was added after SetUp had built the list. Its order number 2 puts it
    // in row 2, and Tower moves to row 3.
    window->BuildPositionsArray();
    RigWindowLinks::Install();
    QStringList seen;
    // Queued before Menu_ManagePositions, which blocks until the dialog closes; all the steps
    // below run inside that call.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<dlogManagePositions*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        FwListBox& positions = *d->listPositions;
        FwListBox& trims = *d->listTrims;
        auto at = [](FwListBox& l, int64_t row, int64_t column) { return cellPoint(l, row, column); };
        QTest::mouseClick(positions.viewport(), Qt::LeftButton, Qt::NoModifier, at(positions, 2, 0)); // Pipe
        QTest::mouseClick(d->bevlTrims, Qt::LeftButton);
        // The drawer opens by timer, so the loop lets events run, for about a second at most.
        for (int i = 0; i < 100 && !d->WinIsExpanded(); ++i)
            QTest::qWait(10);
        EXPECT_TRUE(d->WinIsExpanded());
        // 10 ft shown in metres; its stored text stays as it was.
        seen << trims.Cell(0, 0) + ";" + trims.Cell(0, 1);

        // Leaves Pipe while its trims are shown in metres. The final check that Pipe still has
        // "Top;10.00" proves that the converted 3.05 was not written back.
        QTest::mouseClick(positions.viewport(), Qt::LeftButton, Qt::NoModifier, at(positions, 0, 0)); // FOH
        EXPECT_EQ(trims.ListCount(), 2);
        EXPECT_FALSE(d->bevlRemoveTrim->isEnabled());
        QTest::mouseClick(trims.viewport(), Qt::LeftButton, Qt::NoModifier, at(trims, 0, 0));
        EXPECT_TRUE(d->bevlRemoveTrim->isEnabled());
        prompts.answerDialog(Prompts::Button::Action);
        QTest::mouseClick(d->bevlRemoveTrim, Qt::LeftButton);
        seen << prompts.messages().last();
        // With Low removed, High is now row 0.
        QTest::mouseDClick(trims.viewport(), Qt::LeftButton, Qt::NoModifier, at(trims, 0, 1));
        ASSERT_TRUE(trims.ActiveCell());
        // Selects the old height so that the typed keys replace it instead of adding to it.
        trims.ActiveCell()->selectAll();
        X11Keys::Type(trims.ActiveCell(), "9.5");
        X11Keys::Click(trims.ActiveCell(), Qt::Key_Return);

        // The trims list draws the unit right after each height.
        const QImage drawnTrims = trims.viewport()->grab().toImage();
        const QFontMetrics metrics(trims.font());
        // The end of the number: left edge of the column, 4 pixels of margin and the width of the
        // text. Dark pixels right after it must come from the unit.
        const int numberEnd = leftOf(trims, 1) + 4 + metrics.horizontalAdvance(trims.Cell(0, 1));
        EXPECT_GT(inkIn(drawnTrims, QRect(numberEnd, 0, metrics.horizontalAdvance("m"), int(trims.RowHeight()))), 0);

        QTest::mouseDClick(positions.viewport(), Qt::LeftButton, Qt::NoModifier, at(positions, 0, 3));
        ASSERT_TRUE(positions.ActiveCell());
        positions.ActiveCell()->selectAll();
        X11Keys::Type(positions.ActiveCell(), "8.25");
        X11Keys::Click(positions.ActiveCell(), Qt::Key_Return);
        QTest::mouseClick(d->textPositionNote, Qt::LeftButton);
        X11Keys::Type(d->textPositionNote, "Front");

        // An overweight position's weight is drawn in red.
        positions.CellTag(1, 2, true);
        const QImage drawn = positions.viewport()->grab().toImage();
        // The weight cell of row 1, so its top is one row height down.
        const QRect weight(leftOf(positions, 2), int(positions.RowHeight()), int(positions.WidthActual(2)),
                           int(positions.RowHeight()));
        bool red = false;
        for (int y = weight.top(); y <= weight.bottom(); ++y)
            for (int x = weight.left(); x <= weight.right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // One clearly red pixel is enough; the limits leave room for the softened edges of
                // drawn text.
                red = red || (c.red() > 150 && c.green() < 100 && c.blue() < 100);
            }
        EXPECT_TRUE(red);
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    });
    window->Menu_ManagePositions();
    EXPECT_EQ(seen, (QStringList{"Top;3.05", "Are you sure you want to Delete the Trim ? \nLow"}));
    auto rows = [this] {
        auto rs = show().SQLSelect(QStringLiteral(
            "SELECT PositionName, NormalOutTrim, AdditionalTrims, PositionNotes FROM Positions ORDER BY ListOrderNumber"));
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText("PositionName") + "|" + rs->FieldText("NormalOutTrim") + "|" + rs->FieldText("AdditionalTrims")
                       + "|" + rs->FieldText("PositionNotes");
        return out;
    };
    // High has its new height and FOH its trim and note, Pipe is unchanged in its own unit, and
    // Tower has gained a row with 0.
    EXPECT_EQ(rows(), (QStringList{"FOH|8.25|High;9.50\r\n|Front", "Boom|0.5||", "Pipe|10|Top;10.00\r\n|", "Tower|0||"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Positions"));
    // One undo takes back the removed trim, the retyped heights and the note together.
    CommandHistory::UndoCommand();
    // The undo writes the positions as they were, the one only fixtures named included.
    EXPECT_EQ(rows(), (QStringList{"FOH|7.5|Low;6.50\r\nHigh;9.00\r\n|", "Boom|0.5||", "Pipe|10|Top;10.00\r\n|", "Tower|0||"}));
}

// Every road that changes the rows, after a trim was selected by a click: the
// buttons, the note field and the drawer follow the selection that is left.
TEST_F(PositionsDialog, TheButtonsAndTheDrawerFollowTheSelectionLeftByEveryChangeOfTheRows)
{
    RigWindowLinks::Install();
    // The ways in which the selected row or trim can change under an open drawer.
    enum class Road { OtherPosition, RemoveTrim, RemovePosition };
    const struct {
        const char* name;
        Road road;
        // The row clicked first. Removing a position uses Boom in row 1, because FOH in row 0 has
        // fixtures and could not be removed.
        int64_t position;
    } cases[] = {
        {"another position with the drawer open", Road::OtherPosition, 0},
        {"the selected trim removed", Road::RemoveTrim, 0},
        {"the position removed with its drawer open", Road::RemovePosition, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<dlogManagePositions*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
            FwListBox& positions = *d->listPositions;
            FwListBox& trims = *d->listTrims;
            auto at = [](FwListBox& l, int64_t row) { return cellPoint(l, row, 0); };
            // Waits about a second at most for the drawer to reach the wanted state, and tells
            // whether it did.
            auto waitFor = [d](bool expanded) {
                for (int i = 0; i < 100 && d->WinIsExpanded() != expanded; ++i)
                    QTest::qWait(10);
                return d->WinIsExpanded() == expanded;
            };
            int changes = 0;
            int emptyChanges = 0;
            // Connected before the first click, so that click counts as well. An emptyChanges
            // above 0 would mean that the list reported a moment without a selected row.
            QObject::connect(&positions, &FwListBox::changed, d, [&] {
                ++changes;
                emptyChanges += positions.ListIndex() < 0 ? 1 : 0;
            });
            QTest::mouseClick(positions.viewport(), Qt::LeftButton, Qt::NoModifier, at(positions, c.position));
            QTest::mouseClick(d->bevlTrims, Qt::LeftButton);
            ASSERT_TRUE(waitFor(true));
            // Boom has no trims, so there is nothing to click in its case.
            if (trims.ListCount() > 0) {
                QTest::mouseClick(trims.viewport(), Qt::LeftButton, Qt::NoModifier, at(trims, 0));
                EXPECT_TRUE(d->bevlRemoveTrim->isEnabled());
            }
            switch (c.road) {
            case Road::OtherPosition:
                QTest::mouseClick(positions.viewport(), Qt::LeftButton, Qt::NoModifier, at(positions, 1)); // Boom
                // One change, never one with no row: the drawer stays open on Boom's trims.
                EXPECT_EQ(changes, 2);
                EXPECT_EQ(emptyChanges, 0);
                EXPECT_TRUE(d->WinIsExpanded());
                EXPECT_EQ(trims.ListCount(), 0);
                EXPECT_FALSE(d->bevlRemoveTrim->isEnabled());
                EXPECT_TRUE(d->bevlRemove->isEnabled());
                break;
            case Road::RemoveTrim:
                prompts.answerDialog(Prompts::Button::Action);
                QTest::mouseClick(d->bevlRemoveTrim, Qt::LeftButton);
                // One of FOH's two trims is left, and it is not selected in place of the removed
                // one, so the button goes off.
                EXPECT_EQ(trims.ListCount(), 1);
                EXPECT_FALSE(d->bevlRemoveTrim->isEnabled());
                break;
            case Road::RemovePosition:
                // Puts text into the note field first, to show that removing the position empties
                // the field and does not leave the note behind.
                QTest::mouseClick(d->textPositionNote, Qt::LeftButton);
                X11Keys::Type(d->textPositionNote, "Gone");
                prompts.answerDialog(Prompts::Button::Action);
                QTest::mouseClick(d->bevlRemove, Qt::LeftButton);
                EXPECT_EQ(positions.ListIndex(), -1);
                EXPECT_FALSE(d->bevlRemove->isEnabled());
                EXPECT_FALSE(d->bevlTrims->isEnabled());
                EXPECT_FALSE(d->textPositionNote->isEnabled());
                EXPECT_TRUE(d->textPositionNote->text().isEmpty());
                // The drawer closes without being asked once no position is selected, and it does
                // so by timer, hence the wait.
                EXPECT_TRUE(waitFor(false));
                break;
            }
            // Cancel drops the changes, so the next case starts from the same rows.
            QTest::mouseClick(d->pushCancel, Qt::LeftButton);
        });
        window->Menu_ManagePositions();
    }
}

TEST_F(PositionsDialog, TheManageMenuOpensTheDialog)
{
    RigWindowLinks::Install();
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), QStringLiteral("dlogManagePositions"));
        // Ends the modal loop so that the menu call can return; a rejected dialog must leave no
        // step to undo.
        shown->reject();
    });
    window->Menu_ManagePositions();
    EXPECT_FALSE(CommandHistory::CanUndo());
}

} // namespace
