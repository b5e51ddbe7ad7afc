// The fixture record commands (add, delete, modify) and how a fixture-table
// group of them fails: refused writes, a child that throws.

#include "CommandsTestSupport.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdClickPatch.h"
#include "commands/CmdDeleteConsoleFixtureProfile.h"
#include "commands/CmdDeleteFixtures.h"
#include "commands/CmdEditConsoleFixtureProfile.h"
#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditPatch.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdModifyFixtures.h"
#include "cues/CCueList_AutoPhoto.h"
#include "cues/commands/CmdEditCueAutoPhoto.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteRow.h"
#include "photos/reference/CReferenceImage.h"
#include "photos/reference/CmdReferenceImage.h"
#include "platform/runtime/OrvException.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/CmdDeleteUserPresetOrder.h"
#include "presets/commands/CmdEditUserPresetOrder.h"
#include "profiles/gobos/CmdDeleteGobo.h"
#include "profiles/gobos/CmdEditGobo.h"
#include "profiles/wheelloads/CmdDeleteLoad.h"
#include "profiles/wheelloads/CmdEditLoad.h"
#include "profiles/wheelloads/CmdRenameLoad.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/presets/CPresetOrder.h"
#include "records/profiles/CGobo.h"
#include "records/profiles/CWheelLoad.h"
#include "records/rig/CSystem.h"
#include "rig/fixturetypes/CmdChangeDMXMode.h"
#include "rig/fixturetypes/CmdChangeFixtureType.h"
#include "rig/options/CmdSaveFixtureOptions.h"
#include "rig/systems/CmdDeleteSystem.h"
#include "rig/systems/CmdModifySystem.h"
#include "rig/view/CmdEditDoubleField.h"

namespace {

// Fails by exception rather than by a refused write. Placed after other children, it stops a group
// when part of its work is already written. Its Unexecute is empty because Execute leaves nothing
// behind.
class CmdThrow : public CommandBase {
public:
    CmdThrow() : CommandBase("Throw") {}
    void Execute() override { throw DatabaseException("disk I/O error"); }
    void Unexecute() override {}
};

using FixtureCommandsTest = CommandsTest;

// A command built on a null fixture must stay harmless in any order of calls: it reports no error,
// writes no row and still gives its menu text.
TEST_F(FixtureCommandsTest, WithoutAFixtureEveryCommandDoesNothing)
{
    const QStringList before = snapshot();
    // The order counts: the action strings at the end are compared by index.
    const std::vector<std::shared_ptr<CommandBase>> commands{std::make_shared<CmdAddFixtures>(nullptr),
                                                             std::make_shared<CmdDeleteFixtures>(nullptr),
                                                             std::make_shared<CmdModifyFixtures>(nullptr)};
    for (const auto& c : commands) {
        c->Unexecute(); // an undo before any run too
        c->Execute();
        c->Unexecute();
        EXPECT_FALSE(c->DidErrorOccur()) << c->GetCommandActionString().toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(commands[0]->GetCommandActionString(), "Add Fixture");
    EXPECT_EQ(commands[1]->GetCommandActionString(), "Delete Fixture");
    EXPECT_EQ(commands[2]->GetCommandActionString(), "Modify Fixture");
}

// The undo must also turn the record back into a new one, with row ID -1. A record that still
// believed itself stored would have the redo update a row that is gone instead of inserting it.
TEST_F(FixtureCommandsTest, AddUndoRedoKeepsTheUUIDAndValues)
{
    auto f = std::make_shared<CFixture>(show.db, "Fixtures");
    f->Purpose = "Backlight";
    CmdAddFixtures add(f);
    add.Execute();
    EXPECT_FALSE(f->IsNew());
    // Taken after the first run as the measure for the redo, which must produce the same rows and
    // not a fixture under a new identity.
    const QStringList added = snapshot();
    add.Unexecute();
    EXPECT_TRUE(f->IsNew());
    EXPECT_EQ(f->GetRowID(), -1);
    EXPECT_TRUE(snapshot().isEmpty());
    add.Execute();
    EXPECT_EQ(snapshot(), added);
    EXPECT_FALSE(add.DidErrorOccur());
}

// The undo of an add is a delete even where the save was an update. Purpose goes from Wash to Key
// to no row at all; it does not return to Wash.
TEST_F(FixtureCommandsTest, UndoingAnAddDeletesTheRowItsSaveStored)
{
    auto f = storedFixture("Wash");
    f->Purpose = "Key";
    CmdAddFixtures add(f); // a stored record: the save updates its row
    add.Execute();
    EXPECT_EQ(column(f->UUID, "Purpose"), "Key");
    add.Unexecute();
    EXPECT_EQ(column(f->UUID, "Purpose"), "<no row>");
    EXPECT_FALSE(add.DidErrorOccur());
}

// The undo has to go by whether its own save succeeded, not by whether a row with the fixture's
// UUID exists. Otherwise it would delete a row that the command never wrote.
TEST_F(FixtureCommandsTest, UndoingAnAddWhoseInsertWasRefusedDeletesNothingAndSaysNothing)
{
    auto f = std::make_shared<CFixture>(show.db, "Fixtures");
    // A row the add never wrote, under the same UUID.
    show.exec("INSERT INTO Fixtures (UUID, Purpose) VALUES ('" + f->UUID + "', 'not this command''s')");
    // This comes after the foreign row is inserted, since the triggers would refuse that insert
    // too.
    refuseWrites("Fixtures");
    CmdAddFixtures add(f);
    add.Execute();
    EXPECT_EQ(add.GetErrorMsg(), "refused\n");
    // With the triggers gone a delete would succeed, so the row surviving the undo shows that none
    // was tried. Had they stayed, they would have protected the row and hidden a wrong undo.
    for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        show.exec(QStringLiteral("DROP TRIGGER refuse_Fixtures_%1").arg(QString::fromLatin1(when)));
    add.Unexecute();
    EXPECT_EQ(column(f->UUID, "Purpose"), "not this command's");
    EXPECT_EQ(add.GetErrorMsg(), "refused\n") << "the refusal stays, and the undo adds nothing";
}

// The record in memory and the stored row are made to differ in two ways: Purpose is changed only
// in memory, Lamp only in the database. The undo must bring back Wash and MSR 700, so the values
// have to be read from the row when the delete runs, not taken from the record.
TEST_F(FixtureCommandsTest, DeleteUndoRestoresTheValuesStoredAtTheDelete)
{
    auto f = storedFixture("Wash");
    const QString uuid = f->UUID;
    f->Purpose = "only in memory";
    show.exec("UPDATE Fixtures SET Lamp = 'MSR 700' WHERE UUID = '" + uuid + "'");
    // Taken after the direct update, so that the Lamp written behind the record's back is part of
    // what must return.
    const QStringList stored = snapshot();
    CmdDeleteFixtures del(f);
    del.Execute();
    EXPECT_EQ(column(uuid, "Purpose"), "<no row>");
    del.Unexecute();
    EXPECT_EQ(snapshot(), stored);
    EXPECT_EQ(f->UUID, uuid);
    EXPECT_FALSE(del.DidErrorOccur());
}

// With no row to read at the delete, the command has no stored values to give back and falls back
// on the fixture it holds. The undo therefore leaves one row more than there was before the
// delete.
TEST_F(FixtureCommandsTest, DeletingAMissingRowChangesNothingAndItsUndoInsertsTheHeldFixture)
{
    auto f = storedFixture("Wash");
    show.exec("DELETE FROM Fixtures");
    CmdDeleteFixtures del(f);
    del.Execute();
    EXPECT_TRUE(snapshot().isEmpty());
    EXPECT_FALSE(del.DidErrorOccur());
    del.Unexecute();
    EXPECT_EQ(column(f->UUID, "Purpose"), "Wash");
    EXPECT_FALSE(del.DidErrorOccur());
}

// The row goes Wash, Key, Wash, Key, Wash. The second undo must reach the same values as the
// first, so a redo may not take the changed values for the old ones.
TEST_F(FixtureCommandsTest, ModifyUndoRedoUndoRestoresTheFirstValues)
{
    const QString uuid = storedFixture("Wash")->UUID;
    const QStringList original = snapshot();
    // Loaded from the row by UUID, as an edit of a fixture already in the show would start.
    auto f = std::make_shared<CFixture>(uuid, show.db, "Fixtures");
    f->Purpose = "Key";
    CmdModifyFixtures mod(f);
    // No old values have been read yet, so there is nothing to write back; writing here would put
    // Key or blanks into the row.
    mod.Unexecute(); // before any Execute: nothing
    EXPECT_EQ(snapshot(), original);
    mod.Execute();
    EXPECT_EQ(column(uuid, "Purpose"), "Key");
    mod.Unexecute();
    EXPECT_EQ(snapshot(), original);
    mod.Execute();
    EXPECT_EQ(column(uuid, "Purpose"), "Key");
    mod.Unexecute();
    EXPECT_EQ(snapshot(), original);
    EXPECT_FALSE(mod.DidErrorOccur());
}

// A modify never deletes on undo. When there was no row to read, its undo has only the new values
// to write, and the fixture that the save stored stays in the show.
TEST_F(FixtureCommandsTest, ModifyWithoutAStoredRowUndoesToTheNewValues)
{
    auto f = storedFixture("Wash");
    show.exec("DELETE FROM Fixtures");
    f->Purpose = "Key";
    CmdModifyFixtures mod(f);
    mod.Execute(); // nothing stored: the save stores the fixture
    EXPECT_EQ(column(f->UUID, "Purpose"), "Key");
    mod.Unexecute(); // the old values are the new ones: one row, written again
    // A count of one shows that the second write met the row by its UUID and did not add another
    // beside it.
    EXPECT_EQ(snapshot().size(), 1);
    EXPECT_EQ(column(f->UUID, "Purpose"), "Key");
    EXPECT_FALSE(mod.DidErrorOccur());
}

// A refused write does not stop the group as an exception does: the second child still runs, and
// the messages of both are gathered. Since no child succeeded, the group is left out of the
// history.
TEST_F(FixtureCommandsTest, RefusedWritesAreShownAndLeaveTheRowsAsTheyWere)
{
    auto kept = storedFixture("Wash");
    // The fixture to be deleted is stored first; after this call its own insert would be refused.
    refuseWrites("Fixtures");
    const QStringList before = snapshot();
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Add Fixtures", true);
    g->AppendCommand(std::make_shared<CmdAddFixtures>(std::make_shared<CFixture>(show.db, "Fixtures")));
    g->AppendCommand(std::make_shared<CmdDeleteFixtures>(kept));
    EXPECT_FALSE(CommandHistory::ExecuteCommand(g));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(errors.size(), 1);
    // One line from each child, in the order they were appended, shown in a single dialog.
    EXPECT_EQ(errors[0], "refused\nrefused\n");
    // Refused whole: nothing of it to undo, and the show not changed.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
    // An action that wrote nothing must not make the show ask to be saved.
    EXPECT_EQ(dirtyMarks, 0);
    // The refresh still ran once, after the children.
    EXPECT_EQ(window.rig.calls, (QStringList{"LoadPatchedUniverseArray", "UpdateFixtureList", "UpdateDMXAddressColumn"}));
}

// A command keeps what it reported: the dialog of every later undo and redo
// gathers the refusal again, with each new one added behind it.
TEST_F(FixtureCommandsTest, ARefusedDeleteIsShownAgainWithEveryLaterUndoAndRedo)
{
    // The Purpose is what the trigger tests, so this delete is refused and the one of the other
    // fixture goes through.
    auto kept = storedFixture("keep");
    auto gone = storedFixture("gone");
    // RAISE(ABORT) takes back only the statement that fired the trigger and leaves the transaction
    // open, so the group can go on to its second delete and keep it.
    show.exec("CREATE TRIGGER keep_fixture BEFORE DELETE ON Fixtures WHEN OLD.Purpose = 'keep' "
              "BEGIN SELECT RAISE(ABORT, 'fixture kept by trigger'); END");
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Delete Fixtures", true);
    g->AppendCommand(std::make_shared<CmdDeleteFixtures>(kept));
    g->AppendCommand(std::make_shared<CmdDeleteFixtures>(gone));
    // One of the two deletes succeeded, so the group enters the history and can be undone, unlike
    // a group that is refused whole.
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(column(kept->UUID, "Purpose"), "keep");
    EXPECT_EQ(column(gone->UUID, "Purpose"), "<no row>");
    CommandHistory::UndoCommand();
    EXPECT_EQ(column(gone->UUID, "Purpose"), "gone");
    EXPECT_EQ(snapshot().size(), 2) << "the refused delete is written back over its own row, not beside it";
    CommandHistory::RedoCommand();
    EXPECT_EQ(column(gone->UUID, "Purpose"), "<no row>");
    // The run reports one line. The undo meets no new refusal but shows the kept line again. The
    // redo tries the delete once more, is refused once more and shows two lines.
    EXPECT_EQ(errors, (QStringList{"fixture kept by trigger\n", "fixture kept by trigger\n",
                                   "fixture kept by trigger\nfixture kept by trigger\n"}));
}

// The change cannot be redone over the delete that came after its undo: its
// save would store the deleted fixture again, and the delete's undo a second copy.
TEST_F(FixtureCommandsTest, AnUndoneChangeIsNotRedoneOverAFixtureDeletedAfterIt)
{
    const QString uuid = storedFixture("Wash")->UUID;
    auto changed = std::make_shared<CFixture>(uuid, show.db, "Fixtures");
    changed->LocationX = 3.5;
    auto move = std::make_shared<CmdGrpModifyFixturesTable>("Change Location/Rotation", true);
    move->AppendCommand(std::make_shared<CmdModifyFixtures>(changed));
    CommandHistory::ExecuteCommand(move);
    // From here the move can be redone, until the next command is executed.
    CommandHistory::UndoCommand();
    auto del = std::make_shared<CmdGrpModifyFixturesTable>("Delete Fixtures", true);
    // The fixture is loaded after the undo, so the delete starts from the row with its old
    // location.
    del->AppendCommand(std::make_shared<CmdDeleteFixtures>(std::make_shared<CFixture>(uuid, show.db, "Fixtures")));
    CommandHistory::ExecuteCommand(del);
    EXPECT_FALSE(CommandHistory::CanRedo());
    // Called although CanRedo is false: the call itself must do nothing, whatever a menu allows.
    CommandHistory::RedoCommand();
    EXPECT_TRUE(snapshot().isEmpty());
    CommandHistory::UndoCommand();
    // The count matters as much as the values, since a fixture stored twice would still show the
    // right Purpose.
    EXPECT_EQ(snapshot().size(), 1);
    EXPECT_EQ(column(uuid, "Purpose"), "Wash");
}

// An exception rolls back the whole group, whereas a refused write lets the other children stand.
// Rows, records, history, dirty mark and grid must all look as if the group had never run.
TEST_F(FixtureCommandsTest, GroupFailingAtItsSecondChildLeavesTheShowAsBefore)
{
    auto shown = shownFixture("Wash");
    const QStringList before = snapshot();
    // Kept in a variable so that its state can be checked after the failure. The rollback removes
    // its row, and the record must become new again or a later save would aim at a row that does
    // not exist.
    auto added = std::make_shared<CFixture>(show.db, "Fixtures");
    auto g = std::make_shared<CmdGrpModifyFixturesTable>("Text Import", true);
    g->AppendCommand(std::make_shared<CmdAddFixtures>(added));
    // Second of three, so that one child has already written and one has not yet run when the
    // exception comes.
    g->AppendCommand(std::make_shared<CmdThrow>());
    g->AppendCommand(std::make_shared<CmdAddFixtures>(std::make_shared<CFixture>(show.db, "Fixtures")));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(added->IsNew());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(errors, QStringList{"disk I/O error\n"});
    EXPECT_EQ(dirtyMarks, 0);
    // A transaction left open would swallow the writes of later commands, which would then be lost
    // if it were rolled back.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
    EXPECT_TRUE(window.rig.calls.isEmpty()); // no refresh after a throw

    // A cell edit before the failing child: the row and the grid cell come back.
    auto edit = std::make_shared<CmdGrpModifyFixturesTable>("Edit Purpose cell", false);
    edit->AppendCommand(std::make_shared<CmdEditStringField>(shown->UUID, "Key", "Purpose", "Purpose", 1));
    edit->AppendCommand(std::make_shared<CmdThrow>());
    // The cell is given the stored text by hand, so that the comparison after the failure has a
    // known starting value.
    window.rig.row(shown->UUID)->CellText(window.rig.col("Purpose"), "Wash");
    CommandHistory::ExecuteCommand(edit);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(window.rig.row(shown->UUID)->CellText(window.rig.col("Purpose")), "Wash");
    // The marker belongs to the edit as much as the text does; one left behind would show a change
    // that the row does not hold.
    EXPECT_EQ(window.rig.row(shown->UUID)->CellMarker(window.rig.col("Purpose")), nullptr);
}

// An undo gives back the row as it was stored: a NULL stays NULL, a stored 0
// or empty text stays what it was. Every command whose undo writes back what
// it read of a row, after an execute and after a redo.
struct StoredRowUndoCase {
    // Also the name of the generated test, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    // Called once the row is in the database, since many of the makers load their record from it
    // by UUID or look up its rowID.
    std::function<std::shared_ptr<CommandBase>(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid)> make;
    // Another table's row, its UUID as %1 in the insert; empty: the fixture's.
    const char* table = "Fixtures";
    // It must leave at least one column NULL, because the test asserts that the stored row has
    // one. For the Fixtures table it is not used.
    const char* insert = "";
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the bytes of the struct.
void PrintTo(const StoredRowUndoCase& c, std::ostream* os) { *os << c.name; }

// The row's rowID, for the commands that find it by that.
int64_t rowIDOf(const std::shared_ptr<SQLiteDatabase>& db, const QString& table, const QString& uuid)
{
    // Gives -1 both when the select fails and when no row has the UUID. The field index of a
    // record set starts at 1, while the columns of an SQLiteRow start at 0.
    auto rs = db->SQLSelect("SELECT rowID FROM " + table + " WHERE UUID = '" + uuid + "'");
    return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
}

// Reads the row through SQL alone, without the record classes. Those could load a NULL as 0 or as
// empty text and so hide the very differences the test looks for.
class StoredRowUndo : public CommandsTest, public ::testing::WithParamInterface<StoredRowUndoCase> {
protected:
    // Every column of the row as SQL writes it (NULL, 0.0, '' and 0 apart),
    // one a line.
    std::string storedRow(const QString& table, const QString& uuid)
    {
        // The names come from the table itself, so a column added later is compared without a
        // change here. The rowID is left out: a row that is deleted and inserted again may get
        // another one and still count as restored.
        QStringList names;
        show.db->SelectEach("SELECT name FROM pragma_table_info('" + table + "') WHERE name <> 'rowID'", {},
                            [&](const SQLiteRow& row) {
                                names << row.Text(0);
                                return true;
                            });
        // Each column becomes an expression such as 'LocationY=' || quote("LocationY"), which
        // yields LocationY=0.0. Without quote() a NULL would turn the whole expression into NULL,
        // and an empty text could not be told from it.
        QStringList quoted;
        for (const QString& n : names)
            quoted << "'" + n + "=' || quote(\"" + n + "\")";
        // Stays empty when the row is gone, so the result is an empty string. That is how a delete
        // shows up as a change.
        QStringList out;
        show.db->SelectEach(
            "SELECT " + quoted.join(", ") + " FROM \"" + table + "\" WHERE UUID = ?", [&](SQLiteBinder& b) { b.Text(0, uuid); },
            [&](const SQLiteRow& row) {
                for (int i = 0; i < row.ColumnCount(); ++i)
                    out << row.Text(i);
                // The UUID names one row, so reading stops after the first; the query for the
                // names above returns true to get every row.
                return false;
            });
        return out.join('\n').toStdString();
    }
};

// Compares the full text of the row before the command and after each undo. The same command
// object runs through both rounds, so values that it spoils in the first undo or in the redo come
// to light in the second.
TEST_P(StoredRowUndo, GivesBackTheNullsAndValuesTheRowHeld)
{
    const StoredRowUndoCase& c = GetParam();
    const QString uuid = "00000000000000000000000000000A01";
    const QString table = c.table;
    if (table == "Fixtures") {
        // The location of an old or imported row is empty; LocationY holds a real 0.
        show.exec("INSERT INTO Fixtures (UUID, Channel, FixtureType, LocationY, Purpose) VALUES ('" + uuid
                  + "', 7, 'Spot 700', 0.0, '')");
        // The fixture commands may touch the grid as well as the table, so the grid gets a row
        // under the same UUID.
        window.rig.addRow(uuid);
    } else {
        show.exec(QString::fromLatin1(c.insert).arg(uuid));
    }
    const std::string stored = storedRow(table, uuid);
    if (table == "Fixtures") {
        // Checks the test data, not the command. If a default in the table filled one of these
        // columns, the case would go on passing without testing a NULL, a real 0 or an empty text.
        for (const char* held : {"LocationX=NULL", "LocationY=0.0", "Lamp=NULL", "Purpose=''", "ChangedFields=NULL",
                                 "DMXAddress=NULL", "FixtureOptionState=NULL"})
            ASSERT_NE(stored.find(held), std::string::npos) << held;
    }
    // Holds for every table: a row without a NULL could not show whether the undo keeps one.
    ASSERT_NE(stored.find("=NULL"), std::string::npos) << stored;

    // Built only now, after the insert, because the maker may read the row.
    std::shared_ptr<CommandBase> command = c.make(show.db, uuid);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first undo" : "undo after a redo");
        command->Execute();
        // Proves that the command did something, in the redo too. A command without effect would
        // pass the comparison after the undo for the wrong reason.
        EXPECT_NE(storedRow(table, uuid), stored);
        command->Unexecute();
        EXPECT_EQ(storedRow(table, uuid), stored);
    }
    EXPECT_FALSE(command->DidErrorOccur()) << command->GetErrorMsg().toStdString();
}

// The wheel load and gobo commands take a callback; this one does nothing, as these cases look at
// the stored row alone.
const auto noRefresh = [] {};

INSTANTIATE_TEST_SUITE_P(
    Commands, StoredRowUndo,
    ::testing::Values(
        StoredRowUndoCase{"ChangeLocation",
                          [](const auto& db, const QString& uuid) {
                              auto f = std::make_shared<CFixture>(uuid, db, "Fixtures");
                              // LocationX is NULL in the row. The undo must write NULL again, not
                              // the number from which the record began its addition.
                              f->LocationX += 5;
                              // The list of changed fields starts as NULL as well, so the undo has
                              // a second column to bring back.
                              f->RecordChangedField(f->ChangedFields, "LocationX", 1);
                              return std::make_shared<CmdModifyFixtures>(f);
                          }},
        StoredRowUndoCase{"DeleteFixture",
                          [](const auto& db, const QString& uuid) {
                              // The undo inserts the row anew, so every column is at stake here,
                              // not just an edited one.
                              return std::make_shared<CmdDeleteFixtures>(std::make_shared<CFixture>(uuid, db, "Fixtures"));
                          }},
        StoredRowUndoCase{"ChangeFixtureType",
                          [](const auto& db, const QString& uuid) {
                              auto f = std::make_unique<CFixture>(uuid, db, "Fixtures");
                              f->FixtureType = "Wash 1200";
                              f->Lamp = "HMI 1200";
                              f->RecordChangedField(f->ChangedFields, "FixtureType", 1);
                              // The command takes over the record, and f is empty after the move.
                              return std::make_shared<CmdChangeFixtureType>(std::move(f));
                          }},
        // The rig cells, the patch and the options: one column and the changed-field list.
        StoredRowUndoCase{"EditNumberCell",
                          [](const auto&, const QString& uuid) {
                              // The maker ignores the database: the command gets only the UUID and
                              // has to find the show's row itself. The 2.5 goes over a NULL.
                              return std::make_shared<CmdEditDoubleField>(uuid, 2.5, "LocationX", "Location X", 1);
                          }},
        StoredRowUndoCase{"EditTextCell",
                          [](const auto&, const QString& uuid) {
                              // Lamp is NULL in the row, so an undo that wrote an empty text would
                              // be caught.
                              return std::make_shared<CmdEditStringField>(uuid, "HMI 1200", "Lamp", "Lamp", 1);
                          }},
        StoredRowUndoCase{"EditIntegerCell",
                          [](const auto&, const QString& uuid) {
                              return std::make_shared<CmdEditIntegerField>(uuid, 3, "FixtureNumber", "Fixture Number", 1);
                          }},
        StoredRowUndoCase{"EditPatch",
                          [](const auto&, const QString& uuid) { return std::make_shared<CmdEditPatch>(uuid, 10, 1, 0, 1); }},
        StoredRowUndoCase{"ClickPatch",
                          [](const auto&, const QString& uuid) { return std::make_shared<CmdClickPatch>(uuid, 20, 2, 4, 1); }},
        StoredRowUndoCase{"ChangeDMXMode",
                          [](const auto&, const QString& uuid) {
                              return std::make_shared<CmdChangeDMXMode>(uuid, "Mode 2", 24, 1);
                          }},
        StoredRowUndoCase{"SaveFixtureOptions",
                          [](const auto& db, const QString& uuid) {
                              // This command finds its row by rowID. That stays valid through both
                              // rounds, as an edit leaves the row in place.
                              return std::make_shared<CmdSaveFixtureOptions>(rowIDOf(db, "Fixtures", uuid), "DIP:1");
                          }},
        // The other tables' records: the new show's system 1 has no UUID and
        // no more than its number and name.
        StoredRowUndoCase{"ModifySystem",
                          [](const auto& db, const QString& uuid) {
                              auto s = std::make_shared<CSystem>(rowIDOf(db, "Systems", uuid), db, "Systems");
                              // The insert names no System_Name, so the undo must take the name
                              // away again and not leave an empty one.
                              s->System_Name = "Renamed";
                              return std::make_shared<CmdModifySystem>(s);
                          },
                          "Systems", "INSERT INTO Systems (System_Number, UUID) VALUES (3, '%1')"},
        StoredRowUndoCase{"DeleteSystem",
                          [](const auto& db, const QString& uuid) {
                              // The system is loaded by rowID but compared by UUID. In the second
                              // round the command must find and delete the row that its own undo
                              // has put back.
                              return std::make_shared<CmdDeleteSystem>(
                                  std::make_shared<CSystem>(rowIDOf(db, "Systems", uuid), db, "Systems"));
                          },
                          "Systems", "INSERT INTO Systems (System_Number, UUID) VALUES (3, '%1')"},
        StoredRowUndoCase{"EditWheelLoad",
                          [](const auto& db, const QString& uuid) {
                              CWheelLoad load(uuid, db, "WheelLoad");
                              // A number over a column that the insert does not name; writing back
                              // 0 in the undo would differ from what was stored.
                              load.GoboLoad_Wh1_NumPositions = 6;
                              return std::make_shared<CmdEditLoad>(load, noRefresh);
                          },
                          "WheelLoad", "INSERT INTO WheelLoad (UUID, WheelLoad_Name) VALUES ('%1', 'Load 1')"},
        StoredRowUndoCase{"RenameWheelLoad",
                          [](const auto& db, const QString& uuid) {
                              // The record keeps the old name and the new one is passed beside it,
                              // so the undo has to return Load 1 and leave the other columns
                              // untouched.
                              return std::make_shared<CmdRenameLoad>(std::make_shared<CWheelLoad>(uuid, db, "WheelLoad"),
                                                                     "Load 2", noRefresh);
                          },
                          "WheelLoad", "INSERT INTO WheelLoad (UUID, WheelLoad_Name) VALUES ('%1', 'Load 1')"},
        StoredRowUndoCase{"DeleteWheelLoad",
                          [](const auto& db, const QString& uuid) {
                              return std::make_shared<CmdDeleteLoad>(std::make_shared<CWheelLoad>(uuid, db, "WheelLoad"),
                                                                     noRefresh);
                          },
                          "WheelLoad", "INSERT INTO WheelLoad (UUID, WheelLoad_Name) VALUES ('%1', 'Load 1')"},
        StoredRowUndoCase{"EditGobo",
                          [](const auto& db, const QString& uuid) {
                              auto gobo = std::make_shared<CGobo>(uuid, db, "Gobo_GoboLib");
                              // Here the edited column held a value: the undo must bring back
                              // Dots, and keep the NULLs in the columns that the edit did not mean
                              // to change.
                              gobo->Title = "Breakup";
                              return std::make_shared<CmdEditGobo>(gobo, noRefresh);
                          },
                          "Gobo_GoboLib", "INSERT INTO Gobo_GoboLib (UUID, Title) VALUES ('%1', 'Dots')"},
        StoredRowUndoCase{"DeleteGobo",
                          [](const auto& db, const QString& uuid) {
                              return std::make_shared<CmdDeleteGobo>(std::make_shared<CGobo>(uuid, db, "Gobo_GoboLib"),
                                                                     noRefresh);
                          },
                          "Gobo_GoboLib", "INSERT INTO Gobo_GoboLib (UUID, Title) VALUES ('%1', 'Dots')"},
        StoredRowUndoCase{"EditConsoleFixtureProfile",
                          [](const auto& db, const QString& uuid) {
                              auto p = std::make_shared<CConsoleFixtureProfile>(uuid, db, CConsoleFixtureProfile::kTable);
                              // The insert fills only ConsoleFixtureType, so this edit goes into a
                              // column that the undo must return to what the table held.
                              p->RigDataFixtureType = "Spot 700";
                              return std::make_shared<CmdEditConsoleFixtureProfile>(p);
                          },
                          "Console_FixtureProfiles",
                          "INSERT INTO Console_FixtureProfiles (UUID, ConsoleFixtureType) VALUES ('%1', 'Spot')"},
        StoredRowUndoCase{"DeleteConsoleFixtureProfile",
                          [](const auto& db, const QString& uuid) {
                              return std::make_shared<CmdDeleteConsoleFixtureProfile>(
                                  std::make_shared<CConsoleFixtureProfile>(uuid, db, CConsoleFixtureProfile::kTable));
                          },
                          "Console_FixtureProfiles",
                          "INSERT INTO Console_FixtureProfiles (UUID, ConsoleFixtureType) VALUES ('%1', 'Spot')"},
        StoredRowUndoCase{"EditUserPresetOrder",
                          [](const auto& db, const QString& uuid) {
                              auto order = std::make_shared<CPresetOrder>(uuid, db, CPresetOrder::kTableName);
                              // Priority is not named in the insert either, while the name Mine
                              // has to survive both the edit and its undo.
                              order->Priority = 2;
                              return std::make_shared<CmdEditUserPresetOrder>(order);
                          },
                          "PresetOrder", "INSERT INTO PresetOrder (UUID, Name) VALUES ('%1', 'Mine')"},
        StoredRowUndoCase{"DeleteUserPresetOrder",
                          [](const auto& db, const QString& uuid) {
                              return std::make_shared<CmdDeleteUserPresetOrder>(
                                  std::make_shared<CPresetOrder>(uuid, db, CPresetOrder::kTableName));
                          },
                          "PresetOrder", "INSERT INTO PresetOrder (UUID, Name) VALUES ('%1', 'Mine')"},
        // A stored photo and an empty one besides the NULLs.
        StoredRowUndoCase{"DeletePresetInfo",
                          [](const auto& db, const QString& uuid) {
                              // Image1 holds two bytes and Image2 none. quote() writes the empty
                              // one as X'' and a missing one as NULL, so an undo that confused
                              // them would fail the comparison.
                              return std::make_shared<CmdDeletePresetInfo>(
                                  std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName));
                          },
                          "PresetData_PresetInfo",
                          "INSERT INTO PresetData_PresetInfo (UUID, PresetName, Image1, Image2) VALUES ('%1', 'Wash', "
                          "x'0102', x'')"},
        StoredRowUndoCase{"EditCueAutoPhoto",
                          [](const auto& db, const QString& uuid) {
                              CCueList_AutoPhoto wanted(uuid, db, CCueList_AutoPhoto::kTableName);
                              // The wanted state is a loaded copy of the row with one flag set;
                              // the row itself changes only when the command runs.
                              wanted.AutoPhoto = true;
                              return std::make_shared<CmdEditCueAutoPhoto>(wanted, nullptr, db);
                          },
                          "CueList_AutoPhoto", "INSERT INTO CueList_AutoPhoto (UUID, CueNumber) VALUES ('%1', '1')"},
        StoredRowUndoCase{"EditReferenceImage",
                          [](const auto& db, const QString& uuid) {
                              auto image = std::make_shared<CReferenceImage>(uuid, db, CReferenceImage::kTableName);
                              image->ImageTitle = "Stage left";
                              return std::make_shared<CmdEditReferenceImage>(image, nullptr);
                          },
                          "ReferenceImages", "INSERT INTO ReferenceImages (UUID, ImageRefID) VALUES ('%1', 4)"},
        StoredRowUndoCase{"DeleteReferenceImage",
                          [](const auto& db, const QString& uuid) {
                              // The undo must insert the image record again with its ImageRefID of
                              // 4 and with its other columns as empty as they were.
                              return std::make_shared<CmdDeleteReferenceImage>(
                                  std::make_shared<CReferenceImage>(uuid, db, CReferenceImage::kTableName), nullptr);
                          },
                          "ReferenceImages", "INSERT INTO ReferenceImages (UUID, ImageRefID) VALUES ('%1', 4)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
