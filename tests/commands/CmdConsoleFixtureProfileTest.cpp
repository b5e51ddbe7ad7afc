#include "commands/CmdAddConsoleFixtureProfile.h"
#include "commands/CmdDeleteConsoleFixtureProfile.h"
#include "commands/CmdEditConsoleFixtureProfile.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"

#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

const QString kTable = QStringLiteral("Console_FixtureProfiles");

// A show window that counts the profile list refreshes its console patch view is sent.
struct CountingWindow : IDocumentWindow {
    int refreshes = 0;
    // The tests need nothing more from the interface, so the views are null and the setters do
    // nothing.
    CDocumentPreferencesPtr mDocumentPreferences() const override { return nullptr; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr&) override {}
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    void ConsolePatchViewDispatch(const QString& action) override
    {
        if (action == "Command Display Console Profile List")
            ++refreshes;
    }
};

// A temporary show as the current document, an empty history, and the errors
// the history would show.
struct ProfileCommands : ::testing::Test {
    TestShowDocument doc;
    CountingWindow window;
    QStringList shownErrors;
    // A short name for the window's own counter. It is bound to a member of window, so it has to
    // be declared after it.
    const int& refreshes = window.refreshes;

    void SetUp() override
    {
        IDocumentWindow::SetCurrent(&window);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
    }
    void TearDown() override
    {
        // This runs before the members are destroyed. The commands, the presenter that captures
        // this fixture and the pointer to window are all let go while their targets still exist.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IDocumentWindow::SetCurrent(nullptr);
    }
    QStringList StoredUUIDs() const
    {
        QStringList out;
        // Ordering by row ID lists the profiles in the order they were inserted, which the
        // comparisons with several UUIDs depend on.
        auto rs = doc.db->SQLSelect("SELECT UUID FROM Console_FixtureProfiles ORDER BY rowID");
        // A select that returns no record set leaves the list empty, the same result as an empty
        // table.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText("UUID");
        return out;
    }
    // Saves a profile and returns the object that was saved. A test can then change that object
    // without saving and tell its values from those in the row.
    std::shared_ptr<CConsoleFixtureProfile> Stored(const QString& title)
    {
        auto p = std::make_shared<CConsoleFixtureProfile>(doc.db, kTable);
        p->Title = title;
        p->ConsoleFixtureType = "Spot";
        p->NumberOfParameters = 3;
        p->Save();
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // one, so a failed save is only noted here.
        EXPECT_FALSE(p->Error());
        return p;
    }
};

TEST_F(ProfileCommands, AddUndoRedoInsertsRemovesAndInsertsTheSameUUID)
{
    auto profile = std::make_shared<CConsoleFixtureProfile>(doc.db, kTable);
    profile->Title = "Wash";
    // A new record has its UUID before it is saved, so the stored row can be compared with it
    // after the add and again after the redo.
    const QString uuid = profile->GetUUID();

    CommandHistory::ExecuteCommand(std::make_shared<CmdAddConsoleFixtureProfile>(profile));
    EXPECT_EQ(StoredUUIDs(), QStringList{uuid});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Console Fixture Profile");
    EXPECT_EQ(refreshes, 1);

    CommandHistory::UndoCommand();
    EXPECT_TRUE(StoredUUIDs().isEmpty());
    EXPECT_EQ(refreshes, 2);

    CommandHistory::RedoCommand();
    EXPECT_EQ(StoredUUIDs(), QStringList{uuid});
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(ProfileCommands, EditThenUndoRestoresEveryStoredValueAndRedoTheEdit)
{
    auto profile = Stored("Before");
    // A second object loaded from the same row. The edits go into this one, and profile keeps the
    // values from before for the comparison after the undo.
    auto edited = std::make_shared<CConsoleFixtureProfile>(profile->GetUUID(), doc.db, kTable);
    edited->Title = "After";
    edited->IsCompound = true;
    edited->CompoundBeam = 4;
    edited->RigDataFixtureType = "Profile";

    CommandHistory::ExecuteCommand(std::make_shared<CmdEditConsoleFixtureProfile>(edited));
    // The command must work from the values it was given when it was built. If it still read this
    // object, the redo below would store this title instead of "After".
    edited->Title = "changed after the command was built";
    CConsoleFixtureProfile after(profile->GetUUID(), doc.db, kTable);
    EXPECT_EQ(after.Title, "After");
    EXPECT_EQ(after.CompoundBeam, 4);

    CommandHistory::UndoCommand();
    CConsoleFixtureProfile undone(profile->GetUUID(), doc.db, kTable);
    EXPECT_EQ(RigRecordTestValues::Snapshot(undone, true), RigRecordTestValues::Snapshot(*profile, true));

    CommandHistory::RedoCommand();
    EXPECT_EQ(CConsoleFixtureProfile(profile->GetUUID(), doc.db, kTable).Title, "After");
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(ProfileCommands, DeleteThenUndoReturnsTheStoredValuesUnderTheSameUUID)
{
    auto profile = Stored("Keep");
    const int64_t firstRow = profile->GetRowID();
    profile->Title = "unsaved change";

    // The delete has to reload the row first. If it kept the object as passed in, the undo would
    // bring back "unsaved change" instead of "Keep".
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteConsoleFixtureProfile>(profile));
    EXPECT_TRUE(StoredUUIDs().isEmpty());
    CommandHistory::UndoCommand();
    ASSERT_EQ(StoredUUIDs(), QStringList{profile->GetUUID()});
    CConsoleFixtureProfile back(profile->GetUUID(), doc.db, kTable);
    EXPECT_EQ(back.Title, "Keep");
    // The undo inserts a new row, so the row ID changes and only the UUID still identifies the
    // profile.
    EXPECT_NE(back.GetRowID(), firstRow);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ProfileCommands, ADeleteWhoseRowIsGoneDeletesNothingAndItsUndoInsertsTheRecord)
{
    auto profile = Stored("Gone");
    ASSERT_TRUE(doc.db->SQLExecute("DELETE FROM Console_FixtureProfiles"));

    auto cmd = std::make_shared<CmdDeleteConsoleFixtureProfile>(profile);
    CommandHistory::ExecuteCommand(cmd);
    // A row that is already gone is not an error, and the list is refreshed all the same.
    EXPECT_FALSE(cmd->DidErrorOccur());
    EXPECT_EQ(refreshes, 1);

    // There was no stored row to reload, so the undo inserts the values of the record the command
    // was given.
    CommandHistory::UndoCommand();
    EXPECT_EQ(StoredUUIDs(), QStringList{profile->GetUUID()});
    EXPECT_EQ(CConsoleFixtureProfile(profile->GetUUID(), doc.db, kTable).Title, "Gone");
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(ProfileCommands, ADeleteWhoseReloadFailsKeepsTheRowAndItsUndoWritesNothingOverIt)
{
    auto profile = Stored("Keep");
    profile->Title = "unsaved change";
    ASSERT_TRUE(doc.db->SQLExecute("ALTER TABLE Console_FixtureProfiles RENAME TO Elsewhere"));
    // With the table renamed, the reload fails. The command then stops before the delete and sends
    // no refresh, because without the stored values its undo could not restore the row.
    auto cmd = std::make_shared<CmdDeleteConsoleFixtureProfile>(profile);
    CommandHistory::ExecuteCommand(cmd);
    ASSERT_EQ(shownErrors.size(), 1);
    EXPECT_TRUE(shownErrors[0].contains("no such table")) << shownErrors[0].toStdString();
    EXPECT_TRUE(shownErrors[0].endsWith("\n"));
    EXPECT_EQ(refreshes, 0);

    ASSERT_TRUE(doc.db->SQLExecute("ALTER TABLE Elsewhere RENAME TO Console_FixtureProfiles"));
    // This delete was recorded despite its error, so the undo does run and shows the kept text
    // again. Had it also written the record, the title would now be "unsaved change".
    CommandHistory::UndoCommand();
    EXPECT_EQ(CConsoleFixtureProfile(profile->GetUUID(), doc.db, kTable).Title, "Keep");
    EXPECT_EQ(StoredUUIDs(), QStringList{profile->GetUUID()});
    // The reload's error is shown again; the undo adds no text of its own.
    ASSERT_EQ(shownErrors.size(), 2);
    EXPECT_EQ(shownErrors[1], shownErrors[0]);
}

TEST_F(ProfileCommands, AFailedSaveShowsTheDatabaseMessageAndLeavesNoUndoToDeleteAnything)
{
    auto keep = Stored("Other");
    ASSERT_TRUE(doc.db->SQLExecute("PRAGMA query_only = ON"));
    auto profile = std::make_shared<CConsoleFixtureProfile>(doc.db, kTable);
    // A row the add never wrote, under the same UUID.
    ASSERT_TRUE(doc.db->SQLExecute("PRAGMA query_only = OFF"));
    // In SQL two single quotes inside a string stand for one, so the stored title reads "not this
    // command's".
    ASSERT_TRUE(doc.db->SQLExecute("INSERT INTO Console_FixtureProfiles (UUID, Title) VALUES ('" + profile->GetUUID()
                                   + "', 'not this command''s')"));
    // In this mode SQLite still answers queries but refuses writes, so the save fails with
    // SQLite's own readonly message.
    ASSERT_TRUE(doc.db->SQLExecute("PRAGMA query_only = ON"));
    auto cmd = std::make_shared<CmdAddConsoleFixtureProfile>(profile);
    CommandHistory::ExecuteCommand(cmd);
    ASSERT_EQ(shownErrors.size(), 1);
    EXPECT_TRUE(shownErrors[0].contains("readonly")) << shownErrors[0].toStdString();
    // After the failed save the record still counts as new, and the later run of the same command
    // inserts it.
    EXPECT_TRUE(profile->IsNew());
    EXPECT_EQ(refreshes, 1);

    // Refused whole, the add is not recorded: no undo deletes the row of the
    // same UUID that it never wrote.
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_TRUE(doc.db->SQLExecute("PRAGMA query_only = OFF"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(shownErrors.size(), 1);
    EXPECT_EQ(CConsoleFixtureProfile(profile->GetUUID(), doc.db, kTable).Title, "not this command's");
    EXPECT_EQ(refreshes, 1);

    // A later successful run keeps the old error and shows it again.
    ASSERT_TRUE(doc.db->SQLExecute("DELETE FROM Console_FixtureProfiles WHERE Title = 'not this command''s'"));
    // The return value speaks for this run, which succeeded. DidErrorOccur still reports the
    // refusal kept from the first run, which is why the history shows the old text once more.
    EXPECT_TRUE(CommandHistory::ExecuteCommand(cmd));
    EXPECT_TRUE(cmd->DidErrorOccur());
    ASSERT_EQ(shownErrors.size(), 2);
    EXPECT_EQ(shownErrors[1], shownErrors[0]);
    EXPECT_EQ(StoredUUIDs(), QStringList({keep->GetUUID(), profile->GetUUID()}));
}

TEST_F(ProfileCommands, AnEditWhoseOldRowIsMissingSaysSoAndItsUndoWritesNothing)
{
    auto unsaved = std::make_shared<CConsoleFixtureProfile>(doc.db, kTable);
    unsaved->Title = "never stored";
    // The constructor looks up the stored row to keep the old values for the undo. This profile
    // was never saved, so the lookup fails before anything has run.
    auto cmd = std::make_shared<CmdEditConsoleFixtureProfile>(unsaved);
    const QString missing = "Could not find old database entry - DB UUID : " + unsaved->GetUUID() + "\n";
    // Told by the constructor, then again by each undo; nothing clears it.
    EXPECT_EQ(cmd->GetErrorMsg(), missing);
    cmd->Execute();
    EXPECT_EQ(cmd->GetErrorMsg(), missing);
    // Without old values there is nothing to write back, so the undo adds the message a second
    // time and leaves the row that the execute inserted.
    cmd->Unexecute();
    EXPECT_EQ(cmd->GetErrorMsg(), missing + missing);
    EXPECT_EQ(StoredUUIDs(), QStringList{unsaved->GetUUID()}); // the edit's own save inserted it
    // The execute and the undo send one refresh between them, not two.
    EXPECT_EQ(refreshes, 1);
}

// The refresh goes to the console patch view of the show current when the
// command runs, not to the one current when it was built; with no show open
// the command still runs.
TEST_F(ProfileCommands, EachRunRefreshesTheConsolePatchViewOfTheShowThenCurrent)
{
    auto profile = std::make_shared<CConsoleFixtureProfile>(doc.db, kTable);
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddConsoleFixtureProfile>(profile));
    EXPECT_EQ(window.refreshes, 1);

    CountingWindow later;
    // The command was built and first run with the other window, so a window remembered from then
    // would receive this refresh.
    IDocumentWindow::SetCurrent(&later);
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_EQ(later.refreshes, 1);

    // Without a current window the redo stores the row but has nowhere to send a refresh. The
    // total therefore stays at 2, one from the add and one from the undo. It also means the
    // history no longer points at later when that local goes out of scope.
    IDocumentWindow::SetCurrent(nullptr);
    CommandHistory::RedoCommand();
    EXPECT_EQ(StoredUUIDs(), QStringList{profile->GetUUID()});
    EXPECT_EQ(window.refreshes + later.refreshes, 2);
}

} // namespace
