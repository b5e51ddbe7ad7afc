/*
 * Runs the undoable wheel load and gobo commands through the static CommandHistory against real
 * tables: WheelLoad in the show database and GoboLib in the library. A typical test stores a
 * record, takes a snapshot of its row, then executes, undoes and redoes a command, comparing the
 * row after each step. The fixture counts refresh callbacks and collects the error texts shown, so
 * a test can also tell how often a command reported back. Later tests refuse writes with SQLite
 * triggers, hide a table to make a read fail, and register a document to catch the default
 * refreshes.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "platform/runtime/OrvException.h"
#include "profiles/gobos/CmdAddGobo.h"
#include "profiles/wheelloads/CmdAddLoad.h"
#include "profiles/wheelloads/CmdDeleteLoad.h"
#include "profiles/wheelloads/CmdCopyLoad.h"
#include "profiles/gobos/CmdDeleteGobo.h"
#include "profiles/gobos/CmdEditGobo.h"
#include "profiles/wheelloads/CmdEditLoad.h"
#include "profiles/wheelloads/CmdRenameLoad.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CGobo.h"
#include "records/profiles/CWheelLoad.h"
#include "records/RigRecordTestValues.h"

namespace {

// Every column of one row as "name=type:value" (pictures in hex); "<none>" without a row.
QStringList RowSnapshot(SQLiteDatabase& db, const QString& table, const QString& uuid)
{
    auto rs = db.SQLSelect("SELECT * FROM \"" + table + "\" WHERE UUID = '" + uuid + "'");
    if (!rs || rs->AfterLastRow())
        return {"<none>"};
    QStringList out;
    for (int c = 1; c <= rs->ColumnCount(); ++c) {
        // A row inserted again after an undo or redo may get another rowid, so comparing this
        // column would make equal records look different.
        if (rs->ColumnName(c).compare("rowID", Qt::CaseInsensitive) == 0)
            continue;
        DatabaseField* f = rs->IdxField(c);
        // Non-null values are compared as the hex of their bytes, whatever the column type, which
        // covers pictures too. NULL is spelled out so that it stays distinct from an empty value,
        // which leaves nothing after the equals sign.
        const QString value = f->IsNull() ? "NULL" : QString::fromLatin1(f->BlobValue().toHex());
        out << rs->ColumnName(c) + "=" + value;
    }
    return out;
}

// Tells a row that was deleted and inserted again from one that stayed in place: the UUID is the
// same, the rowid is not. Gives -1 when the query fails or finds no row.
int64_t RowID(SQLiteDatabase& db, const QString& table, const QString& uuid)
{
    auto rs = db.SQLSelect("SELECT rowid FROM \"" + table + "\" WHERE UUID = '" + uuid + "'");
    return rs && !rs->AfterLastRow() ? rs->IdxField(1)->IntegerValue() : -1;
}

// A wheel load view that counts what it is told, inside a registered document.
class RecordingGoboLibrary : public cntGoboLibrary {
public:
    void UserActionDispatch(const QString& action) override { actions << action; }
    QStringList actions;
};
class RecordingWheelLoad : public cntWheelLoad {
public:
    void UserActionDispatch(const QString& action) override { actions << action; }
    // Gobo refreshes reach the library view through this getter, so the wheel load view has to
    // hand out the recording pane.
    cntGoboLibrary* viewGoboLibrary() const override { return pane; }
    QStringList actions;
    // Not owned. It is null until RegisteredDocument points it at its own pane.
    RecordingGoboLibrary* pane = nullptr;
};

struct RecordCommands : LibraryCommandFixture {
    // Raised once per call of the callback from Refresh(). A full execute, undo and redo therefore
    // adds 3.
    int refreshes = 0;

    // The callback captures the fixture itself, so a command holding it must not run after the
    // test has ended.
    RecordCommand::Refresh Refresh()
    {
        return [this] { ++refreshes; };
    }
    // Fills the record with test values first, so that a snapshot compares real data in the
    // columns, and sets the name afterwards so that the filler cannot replace it. The returned
    // object is the one that was saved: changing it later leaves the row alone until something
    // saves it again.
    std::shared_ptr<CWheelLoad> StoredLoad(const QString& name)
    {
        auto load = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
        RigRecordTestValues::FillAll(*load);
        load->WheelLoad_Name = name;
        load->Save();
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_FALSE(load->Error()) << load->ErrorMessage().toStdString();
        return load;
    }
    // Works like StoredLoad, but the row goes to the library's GoboLib table and not to the show
    // database.
    std::shared_ptr<CGobo> StoredGobo(const QString& title)
    {
        auto gobo = std::make_shared<CGobo>(library, "GoboLib");
        RigRecordTestValues::FillAll(*gobo);
        gobo->Title = title;
        gobo->Save();
        EXPECT_FALSE(gobo->Error()) << gobo->ErrorMessage().toStdString();
        return gobo;
    }
    QString loadName(const QString& uuid)
    {
        return value(*show.db, "SELECT WheelLoad_Name FROM WheelLoad WHERE UUID = '" + uuid + "'");
    }
};

TEST_F(RecordCommands, CopyLoadInsertsRemovesAndInsertsTheSameUUIDLeavingTheSource)
{
    auto source = StoredLoad("Rig A");
    const QStringList sourceRow = RowSnapshot(*show.db, "WheelLoad", source->GetUUID());
    // Clone() returns an owning pointer to a base type. release() gives up that ownership and the
    // shared_ptr takes it over, so the copy is freed exactly once.
    auto copy = std::shared_ptr<CWheelLoad>(static_cast<CWheelLoad*>(source->Clone().release()));
    // Gives the copy a UUID of its own. With the source's UUID, the checks below could not tell
    // the two rows apart.
    copy->MakeNew();
    copy->WheelLoad_Name = "Rig B";
    const QString uuid = copy->GetUUID();
    ASSERT_NE(uuid, source->GetUUID());

    CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(copy, Refresh()));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Load");
    EXPECT_EQ(loadName(uuid), "Rig B");
    const int64_t firstRow = RowID(*show.db, "WheelLoad", uuid);
    CommandHistory::UndoCommand();
    EXPECT_EQ(loadName(uuid), "<none>");
    CommandHistory::RedoCommand();
    EXPECT_EQ(loadName(uuid), "Rig B");
    // Redo inserts a fresh row, hence the new rowid, but under the same UUID, so references by
    // UUID still find the load.
    EXPECT_NE(RowID(*show.db, "WheelLoad", uuid), firstRow);
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", source->GetUUID()), sourceRow);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(RecordCommands, AddLoadBringsItsGobosAndUndoRedoKeepTheUUID)
{
    // Manufacturer "Rosco" and reference "77" are what the load names at position 2 of wheel 1.
    // That match lets the copy callback find this gobo in the library.
    addLibraryGobo({"Breakup", "Rosco", {"77"}, 1});
    auto load = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
    load->WheelLoad_Name = "Added";
    // Position 2, filled below, has to lie within the wheel's 4 positions.
    load->GoboLoad_Wh1_NumPositions = 4;
    load->SetGoboManufacturer("Rosco", 2, 1);
    load->SetGoboID("77", 2, 1);
    const QString uuid = load->GetUUID();
    auto copy = [this](const CWheelLoad& l) { GoboLibraryExchange::CopyGobosForLoadToShowDB(*this, &l); };

    CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(load, Refresh(), copy));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Load");
    EXPECT_EQ(loadName(uuid), "Added");
    EXPECT_EQ(showGobos(), QStringList{"Breakup:Rosco:1"});
    const int64_t firstRow = RowID(*show.db, "WheelLoad", uuid);
    CommandHistory::UndoCommand();
    EXPECT_EQ(loadName(uuid), "<none>");
    EXPECT_EQ(showGobos().size(), 1); // the gobo stays in the show
    CommandHistory::RedoCommand();
    EXPECT_EQ(loadName(uuid), "Added");
    EXPECT_NE(RowID(*show.db, "WheelLoad", uuid), firstRow);
    // The gobo outlived the undo, so redo must not leave a second copy of it in the show.
    EXPECT_EQ(showGobos().size(), 1);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();

    // A refused insert still brings the gobos and refreshes.
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON WheelLoad BEGIN SELECT RAISE(ABORT, 'no more loads'); END");
    // Counts calls of the copy callback only. The trigger stops the row itself from being stored.
    int copies = 0;
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(std::make_shared<CWheelLoad>(show.db, "WheelLoad"), Refresh(),
                                                                [&copies](const CWheelLoad&) { ++copies; }));
    EXPECT_EQ(copies, 1);
    // Three refreshes from the execute, undo and redo above, plus one from the refused run.
    EXPECT_EQ(refreshes, 4);
    ASSERT_EQ(shownErrors.size(), 1);
    EXPECT_TRUE(shownErrors[0].contains("no more loads"));
}

TEST_F(RecordCommands, DeleteLoadUndoInsertsTheRowAsStored)
{
    auto load = StoredLoad("Doomed");
    const QString uuid = load->GetUUID();
    const QStringList stored = RowSnapshot(*show.db, "WheelLoad", uuid);
    // Changes the object only; the row still says "Doomed". Undo has to bring back the row as it
    // was stored, so this name must not turn up in it.
    load->WheelLoad_Name = "unsaved change";

    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteLoad>(load, Refresh()));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Load");
    EXPECT_EQ(loadName(uuid), "<none>");
    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", uuid), stored);
    CommandHistory::RedoCommand();
    EXPECT_EQ(loadName(uuid), "<none>");

    // A load whose row has gone: nothing to delete, no error, and undo stores it.
    auto gone = StoredLoad("Gone");
    show.exec("DELETE FROM WheelLoad WHERE WheelLoad_Name = 'Gone'");
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteLoad>(gone, Refresh()));
    CommandHistory::UndoCommand();
    // With no row to read back, the undo can only write what the record holds, which is still the
    // name "Gone".
    EXPECT_EQ(loadName(gone->GetUUID()), "Gone");
    // Three from the first command's execute, undo and redo, and two from the second's execute and
    // undo. Deleting a missing row still refreshes.
    EXPECT_EQ(refreshes, 5);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(RecordCommands, CommandsOnANilRecordDoNothingOrCannotBeBuilt)
{
    CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(nullptr, Refresh()));
    // FAIL() in the callback proves that the gobo copy is skipped when there is no load to copy
    // for.
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(nullptr, Refresh(), [](const CWheelLoad&) { FAIL(); }));
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteLoad>(nullptr, Refresh()));
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddGobo>(nullptr, Refresh()));
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteGobo>(nullptr, Refresh()));
    // Commands without a record are still entered in the history, so the last one names the undo
    // entry, and undoing it must be harmless.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Gobo");
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(shownErrors.isEmpty());

    // These two refuse a null record in the constructor, so no command exists that could be run or
    // recorded.
    EXPECT_THROW(CmdRenameLoad(nullptr, "x", Refresh()), NilObjectException);
    EXPECT_THROW(CmdEditGobo(nullptr, Refresh()), NilObjectException);
}

TEST_F(RecordCommands, RenameLoadStoresAsPassedAndUndoRestoresTheOldName)
{
    auto load = StoredLoad("spot");
    StoredLoad("Other");
    const QStringList before = RowSnapshot(*show.db, "WheelLoad", load->GetUUID());

    // A case-only change is a rename like any other.
    CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(load, "Spot", Refresh()));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Rename Load");
    EXPECT_EQ(loadName(load->GetUUID()), "Spot");
    CommandHistory::UndoCommand();
    EXPECT_EQ(loadName(load->GetUUID()), "spot");
    // Comparing the whole row, and not only the name, shows that a rename and its undo leave the
    // other columns as they were.
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", load->GetUUID()), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(loadName(load->GetUUID()), "Spot");

    // The command checks nothing: another load's name and an empty name are stored.
    for (const QString& name : {QString("Other"), QString()}) {
        CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(load, name, Refresh()));
        // A null QString equals an empty one in Qt, so the second round passes when the stored
        // name is empty.
        EXPECT_EQ(loadName(load->GetUUID()), name);
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(RecordCommands, RenameOfALoadWhoseRowHasGoneStoresItAgain)
{
    auto load = StoredLoad("Gone");
    // Empties the whole table, so the rename finds no row to update and has to insert the load
    // under its old UUID.
    show.exec("DELETE FROM WheelLoad");
    CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(load, "Back", Refresh()));
    EXPECT_EQ(loadName(load->GetUUID()), "Back");
}

TEST_F(RecordCommands, EditLoadUndoRestoresTheWholeStoredRowAndRedoTheEdit)
{
    auto load = StoredLoad("Load");
    const QStringList before = RowSnapshot(*show.db, "WheelLoad", load->GetUUID());
    // A separate copy takes the edits, so the record behind the stored row keeps its values.
    CWheelLoad edited(*load);
    edited.SetGoboTitle("Edited", 3, 2);
    edited.SetColourTitle("Red", 1, 1);
    edited.GoboLoad_Wh1_NumPositions = 7;

    // The command copies the load when it is built. Later changes to the caller's object are
    // therefore not stored, unlike with CmdAddGobo, which shares the caller's record.
    auto cmd = std::make_shared<CmdEditLoad>(edited, Refresh());
    edited.SetGoboTitle("later change", 3, 2); // never reaches the command
    CommandHistory::ExecuteCommand(cmd);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    const QStringList after = RowSnapshot(*show.db, "WheelLoad", load->GetUUID());
    EXPECT_NE(after, before);
    // Loads a new record by UUID, so the title comes from the table. It is "Edited" and not "later
    // change", which confirms the copy.
    EXPECT_EQ(CWheelLoad(load->GetUUID(), show.db, "WheelLoad").GetGoboTitle(3, 2), "Edited");

    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", load->GetUUID()), before);
    CommandHistory::RedoCommand();
    // Redo must reproduce the first run's row byte for byte, so the snapshot taken after that run
    // serves as the reference.
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", load->GetUUID()), after);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(RecordCommands, EditLoadWithoutAStoredRowNeverWritesOnUndoAndTellsTheUUID)
{
    // Provides a second row, so the count of 2 below shows that the undo neither removed nor added
    // anything.
    auto load = StoredLoad("Load");
    CWheelLoad unsaved(show.db, "WheelLoad"); // no row under its UUID yet
    unsaved.WheelLoad_Name = "New";

    CommandHistory::ExecuteCommand(std::make_shared<CmdEditLoad>(unsaved, Refresh()));
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
    // The edit inserted the row that did not exist before. This snapshot is what the undo must
    // leave untouched, since there is no older state to go back to.
    const QStringList stored = RowSnapshot(*show.db, "WheelLoad", unsaved.GetUUID());
    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*show.db, "WheelLoad", unsaved.GetUUID()), stored);
    EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "2");
    // Only the execute refreshes. The undo stops at the missing old entry and reports its UUID
    // instead.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(shownErrors, QStringList{"Could not find old database entry - DB UUID : " + unsaved.GetUUID() + "\n"});
    (void)load;
}

TEST_F(RecordCommands, DeleteGoboUndoReturnsTheStoredRowUnderTheSameUUID)
{
    auto gobo = StoredGobo("Breakup 1");
    const QString uuid = gobo->GetUUID();
    const QStringList stored = RowSnapshot(*library, "GoboLib", uuid);
    const int64_t firstRow = RowID(*library, "GoboLib", uuid);
    // Title and picture are changed in memory only. The snapshot after the undo must show the
    // stored values, so the command cannot simply save the caller's object.
    gobo->Title = "unsaved change";
    gobo->Image = FwPicture();

    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteGobo>(gobo, Refresh()));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Gobo");
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), QStringList{"<none>"});
    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), stored);
    // A new rowid shows that the row really was removed and inserted again.
    EXPECT_NE(RowID(*library, "GoboLib", uuid), firstRow);
    CommandHistory::RedoCommand();
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), QStringList{"<none>"});
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

// The command holds the caller's record: each run writes what it holds then.
TEST_F(RecordCommands, AddGoboWritesTheCallersRecordAsItStandsAtEachRun)
{
    auto gobo = std::make_shared<CGobo>(library, "GoboLib");
    gobo->Title = "Dots";
    gobo->Manufacturer = "A";
    auto cmd = std::make_shared<CmdAddGobo>(gobo, Refresh());
    // The pointers are equal: the command shares the record and does not clone it.
    EXPECT_EQ(cmd->mGobo, gobo);
    CommandHistory::ExecuteCommand(cmd);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Gobo");
    const QString uuid = gobo->GetUUID();
    EXPECT_EQ(value(*library, "SELECT Title FROM GoboLib WHERE UUID = '" + uuid + "'"), "Dots");
    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), QStringList{"<none>"});
    // Changed between undo and redo. Redo saves the shared record as it is now, so the row says
    // "Stars" although the first run stored "Dots".
    gobo->Title = "Stars";
    CommandHistory::RedoCommand();
    EXPECT_EQ(value(*library, "SELECT Title FROM GoboLib WHERE UUID = '" + uuid + "'"), "Stars");
    EXPECT_EQ(refreshes, 3);
}

TEST_F(RecordCommands, EditGoboWritesOnlyTheLibraryAndUndoRestoresEveryColumn)
{
    auto gobo = StoredGobo("Before");
    // The filled-in test values are replaced by a known manufacturer and reference, because the
    // show copy below is looked up by "A" and "R1".
    gobo->Manufacturer = "A";
    gobo->Reference1 = "R1";
    gobo->Save();
    const QString uuid = gobo->GetUUID();
    GoboLibraryExchange::AddGoboToShowDB(*this, "A", "R1", true);
    const QString wheelLoads = "SELECT group_concat(UUID) FROM WheelLoad";
    // Gives the show a wheel load, so that the check on the load list at the end has something to
    // compare.
    StoredLoad("Untouched");
    const QString loadsBefore = value(*show.db, wheelLoads);
    // Joins the title and the picture's hex into one string, so a change to either in the show's
    // copy is noticed.
    const QString showCopy = "SELECT Title || ':' || hex(Image) FROM Gobo_GoboLib WHERE Manufacturer = 'A'";
    const QString showBefore = value(*show.db, showCopy);
    ASSERT_NE(showBefore, "<none>");
    const QStringList before = RowSnapshot(*library, "GoboLib", uuid);

    gobo->Title = "After";
    // Title, picture and time stamp all change, so the undo is tested on text, binary and numeric
    // columns alike.
    gobo->Image = FwPicture::fromBytes(RigRecordTestValues::PictureBytes(99));
    gobo->TimeStamp = 12345;
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditGobo>(gobo, Refresh()));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Gobo");
    const QStringList after = RowSnapshot(*library, "GoboLib", uuid);
    EXPECT_NE(after, before);
    EXPECT_EQ(value(*show.db, showCopy), showBefore) << "the show's copy is the entry window's to update";

    CommandHistory::UndoCommand();
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(RowSnapshot(*library, "GoboLib", uuid), after);
    EXPECT_EQ(value(*show.db, showCopy), showBefore);
    EXPECT_EQ(value(*show.db, wheelLoads), loadsBefore);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

// The error text only grows: once a run was refused, every later run, undo and
// redo shows the earlier text again, even when its own writes succeed. The
// refused run itself is not recorded.
TEST_F(RecordCommands, ARefusedRunIsToldAgainAfterEveryLaterUndoAndRedo)
{
    // Holds functions that build the commands, not finished commands. Several of them store a
    // record first, which must happen inside the loop, after the history is cleared and before the
    // triggers exist.
    const std::vector<std::pair<const char*, std::function<CommandPtr()>>> cases = {
        {"Add Load",
         [this] {
             return std::make_shared<CmdAddLoad>(std::make_shared<CWheelLoad>(show.db, "WheelLoad"), Refresh(),
                                                 [](const CWheelLoad&) {});
         }},
        {"Delete Load", [this] { return std::make_shared<CmdDeleteLoad>(StoredLoad("Gone"), Refresh()); }},
        {"Copy Load",
         [this] {
             auto copy = std::shared_ptr<CWheelLoad>(static_cast<CWheelLoad*>(StoredLoad("Rig")->Clone().release()));
             copy->MakeNew();
             return std::make_shared<CmdCopyLoad>(copy, Refresh());
         }},
        {"Rename Load", [this] { return std::make_shared<CmdRenameLoad>(StoredLoad("Old"), "New", Refresh()); }},
        {"Edit Load",
         [this] {
             auto load = StoredLoad("Load");
             // The row still says "Load" at this point. The new name exists only in the record
             // that the command copies.
             load->WheelLoad_Name = "Edited";
             return std::make_shared<CmdEditLoad>(*load, Refresh());
         }},
        {"Add Gobo", [this] { return std::make_shared<CmdAddGobo>(std::make_shared<CGobo>(library, "GoboLib"), Refresh()); }},
        {"Delete Gobo", [this] { return std::make_shared<CmdDeleteGobo>(StoredGobo("Gone"), Refresh()); }},
        {"Edit Gobo",
         [this] {
             auto gobo = StoredGobo("Locked");
             gobo->Title = "Edited";
             return std::make_shared<CmdEditGobo>(gobo, Refresh());
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // The history is static, so an entry left by the previous case would make CanUndo() true
        // below.
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        // Built before the triggers are created, since they would refuse the records that the
        // factory stores.
        const CommandPtr command = make();
        for (const char* table : {"WheelLoad", "GoboLib"})
            for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
                // For "WheelLoad" and "INSERT" this gives a trigger named refuse_WheelLoad_INSERT
                // that runs before each insert on WheelLoad and aborts it. Refusing all three
                // operations on both tables covers each command, however it writes.
                const QString sql
                    = QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                          .arg(table, op);
                // GoboLib is a library table and WheelLoad a show table, so the trigger has to be
                // created in the matching database.
                ASSERT_TRUE((QString(table) == "GoboLib" ? *library : *show.db).SQLExecute(sql));
            }
        EXPECT_FALSE(CommandHistory::ExecuteCommand(command));
        ASSERT_EQ(shownErrors.size(), 1);
        EXPECT_TRUE(shownErrors[0].contains("refused")) << shownErrors[0].toStdString();
        // The refused run left nothing to undo. Had it been recorded, an undo would try to reverse
        // a change that was not made.
        EXPECT_FALSE(CommandHistory::CanUndo());
        for (const char* table : {"WheelLoad", "GoboLib"})
            for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
                // Removing the triggers lets the following writes through, so the old text shown
                // again must come from the command itself. It also frees the names for the next
                // case.
                const QString sql = QString("DROP TRIGGER refuse_%1_%2").arg(table, op);
                ASSERT_TRUE((QString(table) == "GoboLib" ? *library : *show.db).SQLExecute(sql));
            }
        // Runs the same command object again on purpose: it still carries the error text of its
        // refused run. A new command would start without it.
        EXPECT_TRUE(CommandHistory::ExecuteCommand(command));
        CommandHistory::UndoCommand();
        CommandHistory::RedoCommand();
        // A record whose insert was refused may report it again on its own undo.
        ASSERT_EQ(shownErrors.size(), 4);
        // Index 0 is the refused run; 1 to 3 are the later execute, undo and redo. Only the start
        // is compared, because a run may add text after the earlier message.
        for (int run = 1; run < 4; ++run)
            EXPECT_TRUE(shownErrors[run].startsWith(shownErrors[0])) << shownErrors[run].toStdString();
        EXPECT_EQ(CommandHistory::UndoMenuText(), QString("Undo ") + name);
    }
}

// A failed read of the old state is told once, when the step is made, and stays
// at the start of what every run shows.
TEST_F(RecordCommands, AnOldStateThatCannotBeReadIsToldOnceAtTheStartOfEveryRun)
{
    // Both records are stored before the loop, while their tables are still in place. The lambdas
    // capture them by reference and run within this scope.
    auto load = StoredLoad("Load");
    auto gobo = StoredGobo("Gobo");
    const std::vector<std::pair<SQLiteDatabase*, std::function<CommandPtr()>>> cases = {
        {show.db.get(), [&] { return std::make_shared<CmdEditLoad>(*load, Refresh()); }},
        {library.get(), [&] { return std::make_shared<CmdEditGobo>(gobo, Refresh()); }},
    };
    for (const auto& [db, make] : cases) {
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        const QString table = db == library.get() ? "GoboLib" : "WheelLoad";
        // With the table renamed, the constructor's read of the old row fails. DidErrorOccur() is
        // therefore already true before the command has run.
        ASSERT_TRUE(db->SQLExecute("ALTER TABLE " + table + " RENAME TO Away"));
        const CommandPtr command = make();
        ASSERT_TRUE(command->DidErrorOccur());
        const QString read = command->GetErrorMsg();
        // The table gets its name back before the first run, so the writes succeed and the failed
        // read remains the only error.
        ASSERT_TRUE(db->SQLExecute("ALTER TABLE Away RENAME TO " + table));
        CommandHistory::ExecuteCommand(command);
        CommandHistory::UndoCommand();
        CommandHistory::RedoCommand();
        // Execute, undo and redo each show exactly the text from construction, hence three equal
        // entries with nothing added.
        EXPECT_EQ(shownErrors, QStringList(3, read)) << table.toStdString();
    }
}

// Without a refresh of their own, the commands refresh the current show's views.
struct RegisteredDocument : IWheelLoadDocument {
    RegisteredDocument()
    {
        // Links the two views before the document is registered, so a command never meets a
        // current document without its library pane.
        view.pane = &pane;
        IWheelLoadDocument::SetCurrent(this);
    }
    // Unregisters the document, because the static current pointer would otherwise outlive this
    // stack object and a later command would call into it.
    ~RegisteredDocument() override { IWheelLoadDocument::SetCurrent(nullptr); }
    // The interface asks for a mutable view from a const method, so the const is cast away. This
    // is valid because the test's document object is not const.
    cntWheelLoad* viewWheelLoad() const override { return const_cast<RecordingWheelLoad*>(&view); }
    // Records calls as "manufacturer/reference". An edit that updated the show's copy would leave
    // "M/R" in the list.
    void UpdateGoboInShowDB(const QString& m, const QString& r) override { updated << m + "/" + r; }
    void CopyGobosForLoadToShowDB(const CWheelLoad* load) override { updated << "load " + load->WheelLoad_Name; }
    // Declared before the view that points to it, so it is built first and destroyed last.
    RecordingGoboLibrary pane;
    RecordingWheelLoad view;
    QStringList updated;
};

TEST_F(RecordCommands, DefaultRefreshesReachTheCurrentDocument)
{
    auto load = StoredLoad("Load");
    auto gobo = StoredGobo("G");
    {
        // No show open: nothing to refresh, and the runs still store.
        CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(load, "Renamed"));
        EXPECT_EQ(loadName(load->GetUUID()), "Renamed");
    }
    // From here on a document is current, so commands built without a refresh callback report to
    // it. The rename above ran without one and left no trace in these lists.
    RegisteredDocument doc;
    CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(load, "Again"));
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditLoad>(*load));
    gobo->Manufacturer = "M";
    gobo->Reference1 = "R";
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditGobo>(gobo));
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteGobo>(gobo));
    auto added = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
    added->WheelLoad_Name = "New";
    // Given neither a refresh nor a copy callback, the add turns to the document for both.
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(added));
    // One action for each load command, in the order run: rename, edit, add. The gobo commands in
    // between do not appear here.
    EXPECT_EQ(doc.view.actions,
              (QStringList{"Command Display Load List", "Command Display Wheel List", "Command Display Load List"}));
    // One entry from the gobo edit and one from the gobo delete; the load commands leave this pane
    // alone.
    EXPECT_EQ(doc.pane.actions, (QStringList{"Command UpdateLibrayList", "Command UpdateLibrayList"}));
    EXPECT_EQ(doc.updated, QStringList{"load New"}) << "a gobo edit leaves the show's copy to its window";
}

} // namespace
