#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_Cue.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "support/HeldRead.h"

#include <optional>

namespace {

// A cue list text import applied while another program reads the show file:
// each row lands on its own, a refused one is the import's error, and Undo and
// Redo afterwards lose or double nothing.
class CueListTextImportRefusedCommit : public ImportShowFileTest {
protected:
    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
    }
    QStringList errors;
};

const QString kLocked = QStringLiteral("database is locked");

} // namespace

TEST_F(CueListTextImportRefusedCommit, RefusedRowsAreToldOnceAndUndoRedoLoseOrDoubleNothing)
{
    struct Case {
        const char* name;
        int releaseAfter; // 0: the read lasts until the import has been applied
        QStringList applied;
        QString applyErrors;
    };
    // The file changes cue 5 and adds cue 6, in that order.
    const Case cases[] = {
        {"both rows refused", 0, {"1|5|2"}, kLocked + "\n" + kLocked + "\n"},
        {"the change refused, the new cue stored", 1, {"1|5|2", "1|6|4"}, kLocked + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        CommandHistory::ClearCommandHistory();
        errors.clear();
        CCueList_Cue stored(show, QStringLiteral("CueList"));
        stored.SequenceID = "1";
        stored.CueNumber = "5";
        stored.CueNumberAsNumeric = 5;
        stored.FadeTime = "2";
        stored.Save();
        ASSERT_FALSE(stored.Error());
        const QStringList before = rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid");

        CCueListImportOptions o;
        o.DelimiterCharacter = ",";
        o.CueIncrement = 1;
        o.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "FadeTime"};
        thrdImportCueListCSV thread;
        thread.ProcessFile(writeFile("fades.txt", "1,5,3\n1,6,4"), o, show);
        {
            HeldRead reader(*show);
            if (c.releaseAfter > 0)
                reader.EndAfterRefusals(c.releaseAfter);
            thread.Wait(10000);
            ASSERT_TRUE(thread.IsThreadFinished());
        }
        EXPECT_EQ(errors, QStringList{c.applyErrors});
        EXPECT_EQ(rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid"), c.applied);

        // The undo tells each refused row once more, as the history keeps its
        // commands' errors, and never twice.
        CommandHistory::UndoCommand();
        ASSERT_EQ(errors.size(), 2);
        EXPECT_EQ(errors.last().toStdString(), c.applyErrors.toStdString());
        EXPECT_EQ(rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid"), before);
        CommandHistory::RedoCommand();
        EXPECT_EQ(rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid"), (QStringList{"1|5|3", "1|6|4"}));
        CommandHistory::UndoCommand();
        EXPECT_EQ(rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid"), before);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}
