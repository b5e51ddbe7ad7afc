/*
 * Runs the commands that add and modify cue list rows against a temporary show database and reads
 * the table back with SQL. Records are stored, reloaded and edited, then handed to commands that
 * run alone, in a group or through the shared command history. A fake window registers as the
 * current view, so the refresh after a group can be counted. The tests also cover a row the
 * database refuses, a row deleted before the command runs, and commands without a record.
 */
#include "commands/CommandHistory.h"
#include "cues/CCueList_Cue.h"
#include "cues/commands/CmdCueListRows.h"
#include "cues/commands/ICueInfoView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"

namespace {

// The window as the commands see it: it lists the sequences at each refresh.
class FakeWindow : public ICueInfoView {
public:
    // Commands reach the window through this static registration, so the destructor has to
    // withdraw it before the object is gone.
    explicit FakeWindow(SQLiteDatabase& db) : mDb(db) { ICueInfoView::SetCurrent(this); }
    ~FakeWindow() override { ICueInfoView::SetCurrent(nullptr); }
    void CueListRowsChanged() override
    {
        ++refreshes;
        sequences.clear();
        // Sorting makes the list comparable as a whole, and a sequence drops out of it once its
        // last row is deleted.
        auto rs = mDb.SQLSelect("SELECT DISTINCT SequenceID FROM CueList ORDER BY SequenceID");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            sequences << rs->IdxField(1)->StringValue();
    }
    int refreshes = 0;
    QStringList sequences;

private:
    SQLiteDatabase& mDb;
};

class CueListRows : public ::testing::Test {
protected:
    CueListRows() { CommandHistory::ClearCommandHistory(); }
    // The history is shared between tests. Clearing it here releases its commands while the show
    // their records use still exists, since members are destroyed after this body.
    ~CueListRows() override { CommandHistory::ClearCommandHistory(); }

    std::shared_ptr<CCueList_Cue> storedCue(const char* sequence, const char* cue, const char* fade)
    {
        auto c = std::make_shared<CCueList_Cue>(show.db, "CueList");
        c->SequenceID = sequence;
        c->CueNumber = cue;
        c->FadeTime = fade;
        c->Name = "stored";
        c->Save();
        EXPECT_FALSE(c->Error()) << c->ErrorMessage().toStdString();
        // Hands back a second record read by UUID, so a test edits a row as loaded, with its
        // stored values behind it.
        return std::make_shared<CCueList_Cue>(c->GetUUID(), show.db, "CueList");
    }
    QString query(const QString& sql)
    {
        auto rs = show.db->SQLSelect(sql);
        // The marker tells a missing row from a row whose text is empty.
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }

    TestShowDocument show;
    // Must stay below show: it takes a reference to that database, and members are built in this
    // order and destroyed in reverse.
    FakeWindow window{*show.db};
};

TEST_F(CueListRows, AnImportIsOneStepThatUndoesAndRedoesEveryRow)
{
    auto five = storedCue("1", "5", "3");
    // The last argument ends up behind the colon in ChangedFields, here FadeTime:2.
    five->SetField("FadeTime", "5", 2);
    five->SetField("Name", "renamed", 2);
    EXPECT_EQ(five->ChangedFields, "FadeTime:2,Name:2");
    auto seven = std::make_shared<CCueList_Cue>(show.db, "CueList");
    seven->SequenceID = "9";
    seven->CueNumber = "7";
    auto group = std::make_shared<CmdGrpModifyCueList>("Cue List Text Import");
    group->AppendCommand(std::make_shared<CmdModifyCueList_Cue>(five));
    group->AppendCommand(std::make_shared<CmdAddCueList_Cue>(seven));
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");
    EXPECT_EQ(query("SELECT FadeTime || '/' || Name || '/' || ChangedFields FROM CueList WHERE CueNumber = '5'"),
              "5/renamed/FadeTime:2,Name:2");
    // Sequence 9 exists only through the added cue 7, and the two rows of the group cause a single
    // refresh.
    EXPECT_EQ(window.sequences, (QStringList{"1", "9"}));
    EXPECT_EQ(window.refreshes, 1);

    CommandHistory::UndoCommand();
    EXPECT_EQ(query("SELECT FadeTime || '/' || Name || '/' || ChangedFields FROM CueList WHERE CueNumber = '5'"), "3/stored/");
    EXPECT_EQ(query("SELECT COUNT(*) FROM CueList WHERE CueNumber = '7'"), "0");
    EXPECT_EQ(window.sequences, QStringList{"1"});

    CommandHistory::RedoCommand();
    // Redo brings the row back under the UUID it had at first, so references by UUID still fit.
    EXPECT_EQ(query("SELECT UUID FROM CueList WHERE CueNumber = '7'"), seven->GetUUID());
    EXPECT_EQ(query("SELECT FadeTime FROM CueList WHERE CueNumber = '5'"), "5");
    CommandHistory::UndoCommand();
    EXPECT_EQ(query("SELECT FadeTime FROM CueList WHERE CueNumber = '5'"), "3");
}

TEST_F(CueListRows, TheGroupOpensNoTransactionAndARefusedRowIsToldAtEveryRun)
{
    int units = 0;
    // The runner counts transactions and still performs the work, so the final 0 shows that the
    // group asked for none.
    CommandGroupBase::SetTransactionRunner([&](const std::function<void()>& work) {
        ++units;
        work();
    });
    auto two = storedCue("1", "2", "1");
    auto three = storedCue("1", "3", "1");
    two->FadeTime = "9";
    three->FadeTime = "8";
    auto five = std::make_shared<CCueList_Cue>(show.db, "CueList");
    five->SequenceID = "1";
    five->CueNumber = "5";
    // Only an update to fade 8 is refused, which makes cue 3 fail between two rows that succeed.
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON CueList WHEN NEW.FadeTime = '8' BEGIN SELECT RAISE(ABORT, "
              "'cue 3 refused'); END");
    CmdGrpModifyCueList group("Cue List Text Import");
    group.AppendCommand(std::make_shared<CmdModifyCueList_Cue>(two));
    group.AppendCommand(std::make_shared<CmdModifyCueList_Cue>(three));
    group.AppendCommand(std::make_shared<CmdAddCueList_Cue>(five));
    const auto fades = [&] {
        // Cue 5 has no fade time. Without IFNULL its whole text would be NULL and GROUP_CONCAT
        // would leave the row out.
        return query("SELECT GROUP_CONCAT(CueNumber || '=' || IFNULL(FadeTime, ''), ' ') FROM "
                     "(SELECT * FROM CueList ORDER BY CueNumber)");
    };

    group.Execute();
    EXPECT_EQ(group.GetErrorMsg().count("cue 3 refused"), 1) << group.GetErrorMsg().toStdString();
    // The refusal stops neither neighbour: cue 2 goes from 1 to 9, cue 3 keeps 1 and cue 5 is
    // inserted.
    EXPECT_EQ(fades(), "2=9 3=1 5=");
    // The undo writes the rows back and tells the refusal again.
    group.Unexecute();
    EXPECT_EQ(group.GetErrorMsg().count("cue 3 refused"), 1) << group.GetErrorMsg().toStdString();
    EXPECT_EQ(fades(), "2=1 3=1");
    group.Execute();
    EXPECT_EQ(group.GetErrorMsg().count("cue 3 refused"), 2) << group.GetErrorMsg().toStdString();
    EXPECT_EQ(fades(), "2=9 3=1 5=");
    EXPECT_EQ(units, 0);
    // The runner is static and captures the local counter by reference, so it must not outlive
    // this test.
    CommandGroupBase::SetTransactionRunner(nullptr);
}

// The undo copy of a row that had vanished keeps the record's values: the
// modify inserts the row, and its undo writes those values again.
TEST_F(CueListRows, AModifiedRowThatHadVanishedIsWrittenAndItsUndoKeepsIt)
{
    auto five = storedCue("1", "5", "3");
    show.exec("DELETE FROM CueList");
    five->FadeTime = "5";
    CmdModifyCueList_Cue modify(five);
    modify.Execute();
    EXPECT_EQ(query("SELECT FadeTime FROM CueList"), "5");
    modify.Unexecute();
    EXPECT_FALSE(modify.DidErrorOccur()) << modify.GetErrorMsg().toStdString();
    // The stored fade of 3 went with the deleted row, so undo leaves one row with 5.
    EXPECT_EQ(query("SELECT COUNT(*) || '/' || FadeTime FROM CueList"), "1/5");
}

TEST_F(CueListRows, NothingToDoWithoutARecordOrBeforeTheFirstRun)
{
    auto five = storedCue("1", "5", "3");
    five->FadeTime = "5";
    CmdModifyCueList_Cue notRun(five);
    // Undo before a first run writes nothing: the record holds 5, yet the table keeps 3.
    notRun.Unexecute();
    CmdModifyCueList_Cue none(nullptr);
    none.Execute();
    none.Unexecute();
    CmdAddCueList_Cue noneAdded(nullptr);
    noneAdded.Execute();
    EXPECT_FALSE(none.DidErrorOccur() || noneAdded.DidErrorOccur() || notRun.DidErrorOccur());
    EXPECT_EQ(query("SELECT FadeTime FROM CueList"), "3");
}

} // namespace
