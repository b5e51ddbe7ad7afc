// The fixture option save commands: one state text into every fixture as one
// step, each fixture's own text back on undo, a missing row reported while
// the others are written, a refused or unreadable row reported while the
// others are written.

#include "commands/CommandsTestSupport.h"

#include "rig/options/CmdGrpSaveFixtureOptions.h"
#include "rig/options/CmdSaveFixtureOptions.h"
#include "commands/CommandGroupBase.h"
#include "db/SQLiteTransaction.h"

namespace {

// The rig data view that says when its options column is rewritten.
struct OptionsRigView : FakeRigView {
    // Notes each call by name, so the tests can count how often the column is refreshed.
    void UpdateFixtureOptionsColumn() override { calls << QStringLiteral("UpdateFixtureOptionsColumn"); }
};
struct OptionsWindow : FakeWindow {
    OptionsRigView optionsRig;
    IRigDataView* viewRigData() override { return &optionsRig; }
};

// Holds three fixtures, U0 to U2, with their row IDs in the same order, and makes a window current
// whose rig view records the refreshes.
class FixtureOptionCommands : public CommandsTest {
public:
    std::vector<int64_t> rowIDs;
    OptionsWindow optionsWindow;

    void SetUp() override
    {
        CommandsTest::SetUp();
        // The commands' column refreshes reach optionsRig only while this window is the current
        // one.
        IDocumentWindow::SetCurrent(&optionsWindow);
        // The three texts differ, one of them being empty, so an undo that gave a fixture another
        // one's text would show. The UUID takes its number from rowIDs.size() before the push, so
        // U0 belongs to rowIDs[0].
        for (const char* state : {"[A]1[/A]", "[B]2[/B]", ""}) {
            show.exec(QStringLiteral("INSERT INTO Fixtures (UUID, FixtureOptionState) VALUES ('U%1', '%2')")
                          .arg(rowIDs.size())
                          .arg(QString::fromLatin1(state)));
            rowIDs.push_back(show.db->LastRowID());
        }
    }
    // Reads the texts back by UUID in the order of rowIDs, so the lists can be compared by
    // position.
    QStringList states()
    {
        QStringList out;
        for (size_t i = 0; i < rowIDs.size(); ++i)
            out << column(QStringLiteral("U%1").arg(i), QStringLiteral("FixtureOptionState"));
        return out;
    }
    // Makes one command for each ID, all with the same text. The IDs are not checked here, which
    // lets a test pass one that has no row.
    std::shared_ptr<CmdGrpSaveFixtureOptions> group(const std::vector<int64_t>& ids, const QString& state)
    {
        auto g = std::make_shared<CmdGrpSaveFixtureOptions>();
        for (int64_t id : ids)
            g->AppendCommand(std::make_shared<CmdSaveFixtureOptions>(id, state));
        return g;
    }
};

TEST_F(FixtureOptionCommands, EveryFixtureTakesTheTextAndUndoGivesEachItsOwn)
{
    // The line break at the end is part of the text and must be stored unaltered.
    const QString common = QStringLiteral("[C]3[/C]\r\n");
    CommandHistory::ExecuteCommand(group(rowIDs, common));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("").toStdString();
    EXPECT_EQ(states(), QStringList(3, common));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Options"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), (QStringList{"[A]1[/A]", "[B]2[/B]", ""}));
    CommandHistory::RedoCommand();
    EXPECT_EQ(states(), QStringList(3, common));
    // Execute, undo and redo refresh the column once each, not once for each fixture: nine writes,
    // three calls.
    EXPECT_EQ(optionsWindow.optionsRig.calls,
              (QStringList{"UpdateFixtureOptionsColumn", "UpdateFixtureOptionsColumn", "UpdateFixtureOptionsColumn"}));
}

TEST_F(FixtureOptionCommands, AMissingRowIsReportedAndTheOthersAreWritten)
{
    // No fixture has row ID 42. It stands between two existing rows to show that the group goes on
    // after the failure.
    CommandHistory::ExecuteCommand(group({rowIDs[0], 42, rowIDs[2]}, QStringLiteral("[D]1[/D]")));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not find the fixture record in the database - rowID : 42\n")});
    EXPECT_EQ(states(), (QStringList{"[D]1[/D]", "[B]2[/B]", "[D]1[/D]"}));
    // A group that failed in part is still recorded, as the rows it did write need their undo.
    EXPECT_TRUE(CommandHistory::CanUndo());

    // The messages pile up in errors, so they are cleared to show that the undo reports row 42
    // anew.
    errors.clear();
    CommandHistory::UndoCommand();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not find the fixture record in the database - rowID : 42\n")});
    EXPECT_EQ(states(), (QStringList{"[A]1[/A]", "[B]2[/B]", ""}));
}

TEST_F(FixtureOptionCommands, ARefusedWriteIsReportedAndTheOthersAreWrittenAndUndone)
{
    // The trigger picks its row by UUID and aborts only that UPDATE, so U0 and U2 keep their new
    // text while U1 stays at "[B]2[/B]".
    show.exec(QStringLiteral("CREATE TRIGGER refuse_one BEFORE UPDATE ON Fixtures WHEN OLD.UUID = 'U1' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList refused{QStringLiteral("Unable to set fixture options - DB Error :refused\n")};
    CommandHistory::ExecuteCommand(group(rowIDs, QStringLiteral("[E]1[/E]")));
    EXPECT_EQ(errors, refused);
    EXPECT_EQ(states(), (QStringList{"[E]1[/E]", "[B]2[/B]", "[E]1[/E]"}));
    EXPECT_TRUE(CommandHistory::CanUndo());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Options"));

    // Undo writes the refused fixture's own text back too, and is refused again.
    errors.clear();
    CommandHistory::UndoCommand();
    EXPECT_EQ(errors, refused);
    EXPECT_EQ(states(), (QStringList{"[A]1[/A]", "[B]2[/B]", ""}));
    EXPECT_EQ(optionsWindow.optionsRig.calls, (QStringList{"UpdateFixtureOptionsColumn", "UpdateFixtureOptionsColumn"}));
}

TEST_F(FixtureOptionCommands, AFailedReadIsReportedForEveryFixtureAndTheStepIsRecorded)
{
    // The rows still exist but the column no longer does, so the read itself fails. It is reported
    // with the same message as a missing row.
    show.exec(QStringLiteral("ALTER TABLE Fixtures RENAME COLUMN FixtureOptionState TO Gone"));
    CommandHistory::ExecuteCommand(group({rowIDs[0], rowIDs[1]}, QStringLiteral("[H]1[/H]")));
    // The messages are joined first, so the check does not depend on how they are split into
    // entries.
    EXPECT_EQ(errors.join(QString()), QStringLiteral("Could not find the fixture record in the database - rowID : %1\n"
                                                     "Could not find the fixture record in the database - rowID : %2\n")
                                          .arg(rowIDs[0])
                                          .arg(rowIDs[1]));
    EXPECT_TRUE(CommandHistory::CanUndo());
    // The column is refreshed once even though no fixture was written.
    EXPECT_EQ(optionsWindow.optionsRig.calls, QStringList{"UpdateFixtureOptionsColumn"});
}

// An undo that SQLite rolled back by itself at its commit (a full disk) is
// done again by the next Undo, which gives each fixture its own text back; a
// redo that read the unchanged row would otherwise keep the common text as
// the old one for good.
TEST_F(FixtureOptionCommands, AnUndoTheShowRolledBackIsDoneAgainByTheNextUndo)
{
    const QString common = QStringLiteral("[C]3[/C]");
    CommandHistory::ExecuteCommand(group(rowIDs, common));
    auto db = show.db;
    // Stands in for a commit that fails: all commands finish their undo inside the transaction,
    // then the rollback discards their writes and the exception reports it. The commands have run,
    // yet the rows still hold the common text.
    CommandGroupBase::SetTransactionRunner([db](const std::function<void()>& work) {
        SQLiteTransaction tx(db);
        work();
        tx.Rollback();
        throw DatabaseException(QStringLiteral("database or disk is full"));
    });
    CommandHistory::UndoCommand();
    // Takes the failing runner out again, so the next undo can keep its writes.
    CommandGroupBase::SetTransactionRunner(nullptr);
    EXPECT_EQ(errors, QStringList{QStringLiteral("database or disk is full\n")});
    ASSERT_EQ(states(), QStringList(3, common));

    // The failed undo has left the group as the next step to undo, so this call repeats it for the
    // same fixtures.
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), (QStringList{"[A]1[/A]", "[B]2[/B]", ""}));
    // One more round trip shows that the redo took each fixture's own text as the old one, and not
    // the common text.
    CommandHistory::RedoCommand();
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), (QStringList{"[A]1[/A]", "[B]2[/B]", ""}));
}

// An empty result gives no group at all, so there is no empty step to execute; otherwise there is
// one command for each row. The select names rowID because * alone leaves out SQLite's implicit
// row ID.
TEST_F(FixtureOptionCommands, NoRowsMakeNoGroup)
{
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT rowID, * FROM Fixtures WHERE UUID = 'none'"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(CmdGrpSaveFixtureOptions::ForRows(rs.get(), QString()), nullptr);
    rs = show.db->SQLSelect(QStringLiteral("SELECT rowID, * FROM Fixtures ORDER BY rowID"));
    auto g = CmdGrpSaveFixtureOptions::ForRows(rs.get(), QString());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->CommandCount(), 3);
}

} // namespace
