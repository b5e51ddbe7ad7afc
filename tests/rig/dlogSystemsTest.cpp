/*
 * Runs the systems dialog and its undoable commands against a show database and compares what the
 * list shows, what the Systems table stores and what the user is told. Edits stay in the dialog's
 * list until OK, which stores them as one undo step; rows() reads the list and stored() the table,
 * so a test can tell them apart. Some tests build the commands by hand to reach failures and undo
 * cases. Tests that open the dialog from the menu queue their steps on a timer first, because the
 * menu call returns only once the dialog is closed.
 */
#include "RigShowFixture.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"
#include "support/X11Keys.h"

#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "records/rig/CSystem.h"
#include "rig/systems/CmdAddSystem.h"
#include "rig/systems/CmdDeleteSystem.h"
#include "rig/systems/CmdGrpModifySystems.h"
#include "rig/systems/CmdModifySystem.h"
#include "rig/systems/dlogSystems.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Holds a dialog open on three systems: 1 Main, which the inserted fixture uses, 2 Side and 3
// Rear. The menu tests work on a second, modal dialog instead, which they find through
// activeModalWidget.
class SystemsDialog : public RigShowTest {
protected:
    std::unique_ptr<dlogSystems> dialog;

    void SetUp() override
    {
        RigShowTest::SetUp();
        // The presenter is static state that outlives a test, so it is set back to empty here.
        // Tests below expect command errors to arrive in prompts with this setting.
        CommandHistory::SetErrorPresenter({});
        // Side and Rear get known UUIDs so that stored() can show whether an undo brought back the
        // same system or merely one with the same number.
        sql("INSERT INTO Systems (System_Number, System_Name, UUID) VALUES (2, 'Side', 'U2'), (3, 'Rear', 'U3')");
        // One fixture with main and intensity in universe 1: two universes counted.
        fixture({"UUID", "DMXSystem", "DMXUniverse", "IntensityDMXUniverse"}, {"F1", 1, 1, 1});
        // The rows above were inserted by plain SQL, past the window, so its system array is built
        // again before the dialog opens.
        window->BuildDMXSystemArray();
        open();
    }
    void TearDown() override
    {
        // The dialog was built on the base fixture's window, so it is destroyed before the base
        // tears down.
        dialog.reset();
        RigShowTest::TearDown();
    }
    void open()
    {
        // On a second call the new dialog is built before the assignment destroys the old one, so
        // both exist for a moment.
        dialog = std::make_unique<dlogSystems>(window);
        dialog->PopulateListBox();
    }
    FwListBox& list() { return *dialog->listSystems; }
    // Joins the six cells of each row as the list shows them, unsaved edits included: number,
    // name, letter, a cell that is blank in these tests, universe count and fixture count.
    QStringList rows()
    {
        QStringList out;
        for (int64_t r = 0; r < list().ListCount(); ++r) {
            QStringList cells;
            for (int64_t c = 0; c < 6; ++c)
                cells << list().Cell(r, c);
            out << cells.join('|');
        }
        return out;
    }
    // Reads the table and so does not see pending edits. Sorting by rowID after the number keeps
    // the result stable even if two rows share a number. A system without a UUID ends in a bare
    // bar, as in "1|Main|".
    QStringList stored()
    {
        QStringList out;
        auto rs = show().SQLSelect(QStringLiteral("SELECT * FROM Systems ORDER BY System_Number, rowID"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText("System_Number") + "|" + rs->FieldText("System_Name") + "|" + rs->FieldText("UUID");
        return out;
    }
    // Searches by number because a row's position says nothing about it: an added system goes to
    // the end even when it fills a gap. If no row matches, the selection stays as it was.
    void selectNumber(const char* number)
    {
        for (int64_t r = 0; r < list().ListCount(); ++r)
            if (list().Cell(r, 0) == QLatin1String(number))
                list().ListIndex(r);
    }
    // Types a name into the open editor and ends the edit.
    void type(const QString& name)
    {
        // A failed assertion returns from this helper alone, which keeps the null editor from
        // being used; the calling test carries on.
        ASSERT_NE(list().ActiveCell(), nullptr);
        list().ActiveCell()->setText(name);
        list().CloseActiveCell(true);
    }
    void ok() { dialog->UserActionDispatch(QStringLiteral("User Clicked OK")); }
};

TEST_F(SystemsDialog, ListsTheStoredSystemsWithLettersAndCounts)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Systems"));
    EXPECT_EQ(dialog->size(), QSize(600, 300));
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    EXPECT_EQ(dialog->pushOK->x(), 408);
    EXPECT_EQ(dialog->pushCancel->x(), 500);
    EXPECT_EQ(list().Heading(4), QStringLiteral("Universes"));
    EXPECT_TRUE(list().HasBorder());
    EXPECT_TRUE(list().ColumnsResizable());
    // The letter follows the number: 1 is A, 2 is B, 3 is C. Side and Rear have no fixtures, so
    // both their counts are 0.
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||2|1", "2|Side|B||0|0", "3|Rear|C||0|0"}));
}

TEST_F(SystemsDialog, AddTakesTheLowestFreeNumberAndOpensItsName)
{
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    EXPECT_EQ(rows().last(), QStringLiteral("4|System 4|D||0|0"));
    EXPECT_NE(list().ActiveCell(), nullptr);
    // Add leaves the name editor open, so the edit is ended before the next action; the default
    // name stays.
    list().CloseActiveCell(true);
    selectNumber("2");
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    // With 1, 3 and 4 left, the lowest free number is 2. The row still goes to the end, and its
    // default name is made from the number.
    EXPECT_EQ(rows().last(), QStringLiteral("2|System 2|B||0|0"));
    list().CloseActiveCell(true);
    // Four rows exist here, numbered 1, 3, 4 and 2, so six more adds take the numbers 5 to 10 and
    // fill the list.
    for (int i = 0; i < 6; ++i) {
        dialog->UserActionDispatch(QStringLiteral("Add System"));
        list().CloseActiveCell(true);
    }
    EXPECT_EQ(list().ListCount(), 10);
    EXPECT_EQ(rows().last(), QStringLiteral("10|System 10|N/A||0|0"));
    // An eleventh system is refused with a prompt and adds no row.
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    EXPECT_EQ(list().ListCount(), 10);
    EXPECT_EQ(prompts.messages(), QStringList{"Can not add any more Systems.\nReached maximum number supported."});
}

TEST_F(SystemsDialog, ASystemWithFixturesIsNotRemovedAndNothingSelectedDoesNothing)
{
    // No row is selected yet. The single message expected at the end must come from the attempt on
    // system 1, so this call may not prompt.
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    selectNumber("1");
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(prompts.messages(), QStringList{"You can not Remove a system with Fixtures on it."});
}

TEST_F(SystemsDialog, ANameAnotherRowShowsIsRefusedInTheSameCaseOnly)
{
    list().EditCell(2, 1);
    // Row 1 already shows "Side", so row 2 is refused that name and gets "Rear" back.
    type(QStringLiteral("Side"));
    EXPECT_EQ(prompts.messages(), QStringList{"System name already exists."});
    EXPECT_EQ(list().Cell(2, 1), QStringLiteral("Rear"));
    list().EditCell(2, 1);
    // The comparison is case sensitive: "SIDE" differs from "Side", so it is taken and the message
    // count stays at 1.
    type(QStringLiteral("SIDE"));
    EXPECT_EQ(list().Cell(2, 1), QStringLiteral("SIDE"));
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(SystemsDialog, ADoubleClickOpensOnlyTheNameEditor)
{
    dialog->show();
    QWidget* cells = list().viewport();
    // Half a row height is the middle of row 0. An x of 10 falls in the number column, while
    // WidthActual(0) + 10 falls ten pixels into the name column.
    const int y = int(list().RowHeight() / 2);
    QTest::mouseDClick(cells, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    EXPECT_EQ(list().ActiveCell(), nullptr);
    EXPECT_FALSE(dialog->mDataChanged);
    QTest::mouseDClick(cells, Qt::LeftButton, Qt::NoModifier, QPoint(int(list().WidthActual(0) + 10), y));
    EXPECT_NE(list().ActiveCell(), nullptr);
    // Opening the name editor is enough to set the flag; no text has been typed yet.
    EXPECT_TRUE(dialog->mDataChanged);
}

TEST_F(SystemsDialog, OKWithoutChangesStoresNothingAndCancelDropsEverything)
{
    ok();
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The window reports changed contents here although no command was recorded.
    EXPECT_TRUE(window->ContentsChanged());

    open();
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    type(QStringLiteral("Extra"));
    selectNumber("3");
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    dialog->UserActionDispatch(QStringLiteral("User Clicked Cancel"));
    // The added "Extra" and the deleted system 3 existed only in the dialog's list, so Cancel has
    // nothing to take back from the table.
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(SystemsDialog, OneSaveIsOneUndoStepAndUndoFreesANumberBeforeReusingIt)
{
    // The save now holds a delete and an insert for the same number. It has to delete Side before
    // it inserts "New Two", and its undo has to remove "New Two" before Side returns; in the other
    // order the number would still be in use.
    selectNumber("2");
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    type(QStringLiteral("New Two"));
    list().EditCell(0, 1);
    type(QStringLiteral("Front"));
    ok();
    EXPECT_EQ(stored(), (QStringList{"1|Front|", "2|New Two|", "3|Rear|U3"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Manage Systems"));
    // This name comes from the window, not from the table, so it shows that the save refreshed the
    // window too. The same check follows the undo.
    EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("New Two"));

    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
    EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("Side"));
    CommandHistory::RedoCommand();
    EXPECT_EQ(stored(), (QStringList{"1|Front|", "2|New Two|", "3|Rear|U3"}));
    // A number clash in the save, the undo or the redo would have left a message here.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SystemsDialog, AnAddedRowDeletedAgainLeavesNoCommand)
{
    dialog->UserActionDispatch(QStringLiteral("Add System"));
    list().CloseActiveCell(true);
    // The test selects nothing itself: Add leaves the new row selected, and this delete takes it.
    // If it did not, OK would store a fourth system.
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    ok();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
}

TEST_F(SystemsDialog, SavingAndUndoingKeepTheOverlapMarks)
{
    // O1 covers slots 1 to 16 and O2 slots 10 to 25. They share 10 to 16, so both fixtures are
    // marked and the count is 2.
    patched(QStringLiteral("O1"), 1, 1, 1, 16);
    patched(QStringLiteral("O2"), 1, 1, 10, 16);
    refresh();
    // Without marks at the start the later checks would prove nothing, so the test stops here if
    // there are none.
    ASSERT_EQ(view().mDMXOverlapCount, 2);
    list().EditCell(1, 1);
    type(QStringLiteral("Renamed"));
    ok();
    EXPECT_EQ(view().mDMXOverlapCount, 2);
    CommandHistory::UndoCommand();
    EXPECT_EQ(view().mDMXOverlapCount, 2);
}

TEST_F(SystemsDialog, UndoingADeleteRefusesANumberTakenMeanwhile)
{
    selectNumber("3");
    dialog->UserActionDispatch(QStringLiteral("Delete System"));
    ok();
    // Stored again outside the undo history, as the naming dialog does.
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (3, 'Other')");
    // The undo tries to insert Rear again, but number 3 now belongs to "Other". It must leave that
    // row alone and report the clash once.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Other|"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("System number 3 is already in use.")));
}

TEST_F(SystemsDialog, AFailingChildLeavesTheOthersAndTheRefreshRuns)
{
    auto db = window->ShowDB();
    auto first = std::make_shared<CSystem>(db, QStringLiteral("Systems"));
    first->System_Number = 5;
    first->System_Name = QStringLiteral("Five");
    // The middle child asks for number 2, which Side holds, so it fails between two adds that can
    // succeed.
    auto clash = std::make_shared<CSystem>(db, QStringLiteral("Systems"));
    clash->System_Number = 2;
    auto third = std::make_shared<CSystem>(db, QStringLiteral("Systems"));
    third->System_Number = 6;
    third->System_Name = QStringLiteral("Six");
    auto group = std::make_shared<CmdGrpModifySystems>(QStringLiteral("Manage Systems"), true);
    for (const auto& s : {first, clash, third})
        group->AppendCommand(std::make_shared<CmdAddSystem>(s));
    CommandHistory::ExecuteCommand(group);
    // The clash does not stop the group: 5 was stored before it and 6 after it. The group still
    // reports the child's error.
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3", "5|Five|", "6|Six|"}));
    EXPECT_TRUE(group->DidErrorOccur());
    EXPECT_TRUE(group->GetErrorMsg().contains(QStringLiteral("System number 2 is already in use.")))
        << group->GetErrorMsg().toStdString();
    // The window knows system 6, so its refresh ran in spite of the failed child.
    EXPECT_EQ(window->GetDMXSystemName(6), QStringLiteral("Six"));
    // Undo removes only what was inserted: system 2 stays.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
}

TEST_F(SystemsDialog, ModifyUndoesToTheSnapshotOfItsLatestRun)
{
    auto rs = show().SQLSelect(QStringLiteral("SELECT rowID FROM Systems WHERE System_Number = 3"));
    // Loading by row id brings in the stored number and UUID, so a save that changes just the name
    // keeps "U3".
    auto system = std::make_shared<CSystem>(rs->Field("rowID")->IntegerValue(), window->ShowDB(), QStringLiteral("Systems"));
    system->System_Name = QStringLiteral("Back");
    // The command runs outside CommandHistory, so the test can call Execute and Unexecute in the
    // order it needs.
    auto command = std::make_shared<CmdModifySystem>(system);
    command->Execute();
    EXPECT_EQ(stored().last(), QStringLiteral("3|Back|U3"));
    command->Unexecute();
    EXPECT_EQ(stored().last(), QStringLiteral("3|Rear|U3"));
    command->Execute();
    EXPECT_EQ(stored().last(), QStringLiteral("3|Back|U3"));
    // A row removed by other means comes back under a new row id.
    sql("DELETE FROM Systems WHERE System_Number = 3");
    // With its row gone, the modify stores the record again instead of failing, number and UUID
    // included.
    command->Execute();
    EXPECT_EQ(stored().last(), QStringLiteral("3|Back|U3"));
    EXPECT_FALSE(command->DidErrorOccur());
}

TEST_F(SystemsDialog, UndoNeverWritesWhatItsRunDidNotChange)
{
    // Loads a separate record for each case, so a name changed on one does not reach the next. The
    // number has to be stored at that moment.
    auto rowOf = [&](int number) {
        auto rs = show().SQLSelect(QStringLiteral("SELECT rowID FROM Systems WHERE System_Number = %1").arg(number));
        return std::make_shared<CSystem>(rs->Field("rowID")->IntegerValue(), window->ShowDB(), QStringLiteral("Systems"));
    };
    // A delete the database refused: its undo writes back the values the delete
    // read, never the dialog's rename, and adds no text of its own.
    auto refused = rowOf(3);
    refused->System_Name = QStringLiteral("Renamed in the dialog");
    sql("CREATE TRIGGER keep BEFORE DELETE ON Systems BEGIN SELECT RAISE(ABORT, 'kept'); END");
    CmdDeleteSystem remove(refused);
    remove.Execute();
    EXPECT_TRUE(remove.DidErrorOccur());
    // Kept for comparison after the undo, which may neither clear this text nor add to it.
    const QString refusal = remove.GetErrorMsg();
    remove.Unexecute();
    EXPECT_EQ(remove.GetErrorMsg(), refusal);
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));
    // The trigger has to go, or the plain DELETE further down would be refused as well.
    sql("DROP TRIGGER keep");

    // A reload that fails leaves the row, and the undo writes nothing over it.
    auto unread = rowOf(3);
    unread->System_Name = QStringLiteral("Renamed in the dialog");
    sql("ALTER TABLE Systems RENAME TO Elsewhere");
    CmdDeleteSystem blind(unread);
    blind.Execute();
    // The table gets its name back before the undo. An undo that wrongly wrote the dialog's name
    // would then succeed and show up in stored().
    sql("ALTER TABLE Elsewhere RENAME TO Systems");
    EXPECT_TRUE(blind.GetErrorMsg().contains(QStringLiteral("no such table"))) << blind.GetErrorMsg().toStdString();
    const QString readFailure = blind.GetErrorMsg();
    blind.Unexecute();
    EXPECT_EQ(blind.GetErrorMsg(), readFailure);
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Side|U2", "3|Rear|U3"}));

    // A modify of a row removed by other means had nothing stored to keep: its undo leaves one row.
    auto gone = rowOf(2);
    gone->System_Name = QStringLiteral("Again");
    // The record was loaded before this delete, so it still carries number 2 and "U2", and the
    // modify can store the row again.
    sql("DELETE FROM Systems WHERE System_Number = 2");
    CmdModifySystem modify(gone);
    modify.Execute();
    EXPECT_FALSE(modify.DidErrorOccur());
    // There was no earlier row to go back to, so the undo keeps "Again" and does not bring back
    // "Side" or insert a second row.
    modify.Unexecute();
    EXPECT_FALSE(modify.DidErrorOccur()) << modify.GetErrorMsg().toStdString();
    EXPECT_EQ(stored(), (QStringList{"1|Main|", "2|Again|U2", "3|Rear|U3"}));
}

// The dialog as the menu opens it, driven by its buttons and the keys.
TEST_F(SystemsDialog, TheButtonsRemoveAndAddASystemAndOKStoresBothAsOneStep)
{
    RigWindowLinks::Install();
    const QStringList before = stored();
    // Queued before the menu call, because that call blocks in the dialog's own event loop, where
    // this then runs. A failed ASSERT leaves just the lambda.
    QTimer::singleShot(0, [this] {
        auto* d = dynamic_cast<dlogSystems*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        FwListBox& l = *d->listSystems;
        auto rowOf = [&l](const char* number) {
            for (int64_t r = 0; r < l.ListCount(); ++r)
                if (l.Cell(r, 0) == QLatin1String(number))
                    return r;
            // The cast gives both returns the same type, which a lambda with a deduced return type
            // requires.
            return int64_t(-1);
        };
        auto click = [&l](int64_t row) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(10, int(row * l.RowHeight() + l.RowHeight() / 2)));
        };
        click(rowOf("1")); // holds the fixture: refused
        QTest::mouseClick(d->bevlDelete, Qt::LeftButton);
        EXPECT_EQ(prompts.messages(), QStringList{"You can not Remove a system with Fixtures on it."});
        click(rowOf("3"));
        QTest::mouseClick(d->bevlDelete, Qt::LeftButton);
        EXPECT_EQ(rowOf("3"), -1);
        QTest::mouseClick(d->bevlAdd, Qt::LeftButton);
        ASSERT_TRUE(l.ActiveCell());
        // The editor opens holding the default name. Selecting it lets the typed text replace it.
        l.ActiveCell()->selectAll();
        X11Keys::Type(l.ActiveCell(), "Balcony");
        X11Keys::Click(l.ActiveCell(), Qt::Key_Return);
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    });
    window->Menu_ManageSystems();
    EXPECT_EQ(QStringList(stored().mid(0, 2)), (QStringList{"1|Main|", "2|Side|U2"}));
    ASSERT_EQ(stored().size(), 3);
    // Number 3 was freed by the delete and taken by the new system. Just the start is compared, so
    // the UUID part is left open.
    EXPECT_TRUE(stored()[2].startsWith("3|Balcony|")) << stored()[2].toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Manage Systems"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), before);

    // Cancel keeps what is stored.
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<dlogSystems*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        QTest::mouseClick(d->bevlAdd, Qt::LeftButton);
        QTest::mouseClick(d->pushCancel, Qt::LeftButton);
    });
    window->Menu_ManageSystems();
    EXPECT_EQ(stored(), before);
}

// OK on a save whose every write the show refuses (a trigger), or that
// another program's read on the show file holds back, keeps the dialog open
// with its edits and stores and records nothing; OK once the show takes it
// stores them as one step, nothing doubled.
TEST_F(SystemsDialog, ASaveTheShowRefusesKeepsTheDialogOpenForOKAgain)
{
    RigWindowLinks::Install();
    const QStringList before = stored();
    bool openAfterTrigger = false;
    QStringList storedAfterTrigger;
    bool openAfterRefusal = false;
    QStringList storedAfterRefusal;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<dlogSystems*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        FwListBox& l = *d->listSystems;
        // Row 2 is system 3, Rear. The add after its removal reuses number 3, so the save again
        // needs a delete and an insert.
        l.ListIndex(2);
        QTest::mouseClick(d->bevlDelete, Qt::LeftButton);
        QTest::mouseClick(d->bevlAdd, Qt::LeftButton);
        ASSERT_TRUE(l.ActiveCell());
        l.ActiveCell()->setText(QStringLiteral("Balcony"));
        l.CloseActiveCell(true);
        const int64_t rowsBefore = l.ListCount();
        // Refusing all three kinds of write makes the result independent of which one the save
        // tries first.
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            RefusedSteps::Refuse(show(), RefusedSteps::Refusal::Write, "Systems", op);
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
        RefusedSteps::Lift(show());
        openAfterTrigger = d->isVisible();
        storedAfterTrigger = stored();
        EXPECT_EQ(l.ListCount(), rowsBefore);
        EXPECT_FALSE(CommandHistory::CanUndo());
        {
            // The reader lives until the end of this block, so the show is held during the second
            // OK and free again for the third.
            HeldRead reader(show());
            QTest::mouseClick(d->pushOK, Qt::LeftButton);
        }
        openAfterRefusal = d->isVisible();
        storedAfterRefusal = stored();
        EXPECT_EQ(l.ListCount(), rowsBefore);
        EXPECT_EQ(l.Cell(l.ListCount() - 1, 1), QStringLiteral("Balcony"));
        EXPECT_FALSE(CommandHistory::CanUndo());
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    });
    window->Menu_ManageSystems();
    EXPECT_TRUE(openAfterTrigger);
    EXPECT_EQ(storedAfterTrigger, before);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(storedAfterRefusal, before);
    // One message for each refused OK; the third OK succeeds silently.
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages()[0].contains("refused")) << prompts.messages()[0].toStdString();
    EXPECT_TRUE(prompts.messages()[1].startsWith("The change could not be saved.")) << prompts.messages()[1].toStdString();
    ASSERT_EQ(stored().size(), 3);
    EXPECT_EQ(QStringList(stored().mid(0, 2)), (QStringList{"1|Main|", "2|Side|U2"}));
    EXPECT_TRUE(stored()[2].startsWith("3|Balcony|")) << stored()[2].toStdString();
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), before);
    // One undo empties the history, so the two refused saves left no steps behind.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(SystemsDialog, TheManageMenuOpensANewDialogEachTime)
{
    RigWindowLinks::Install();
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), QStringLiteral("dlogSystems"));
        // Rejecting ends the modal loop and lets the menu call below return.
        shown->reject();
    });
    window->Menu_ManageSystems();
    EXPECT_FALSE(CommandHistory::CanUndo());
}

} // namespace
