#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_Cue.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "support/RefusedSteps.h"

namespace {

class CueListTextImportUndo : public ImportShowTest {
protected:
    void SetUp() override
    {
        ImportShowTest::SetUp();
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
    }
    QStringList errors;
};

// An import that changed a stored cue, its undo refused by the show, then
// Redo: the undo once the show takes it again still gives back the cue as it
// was before the import.
TEST_F(CueListTextImportUndo, ARedoAfterARefusedUndoKeepsWhatTheCueHeldBeforeTheImport)
{
    CCueList_Cue stored(show, QStringLiteral("CueList"));
    stored.SequenceID = "1";
    stored.CueNumber = "5";
    stored.CueNumberAsNumeric = 5;
    stored.FadeTime = "2";
    stored.Save();
    ASSERT_FALSE(stored.Error());
    const QStringList before = rows("SELECT * FROM CueList");

    CCueListImportOptions o;
    o.DelimiterCharacter = ",";
    o.CueIncrement = 1;
    o.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "FadeTime"};
    thrdImportCueListCSV thread;
    thread.ProcessFile(writeFile("fades.txt", "1,5,3"), o, show);
    thread.Wait(10000);
    ASSERT_TRUE(thread.IsThreadFinished());
    ASSERT_EQ(rows("SELECT FadeTime FROM CueList"), QStringList{"3"});
    ASSERT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");

    RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Write, "CueList", "UPDATE");
    CommandHistory::UndoCommand();
    ASSERT_EQ(errors.size(), 1);
    CommandHistory::RedoCommand();
    EXPECT_EQ(rows("SELECT FadeTime FROM CueList"), QStringList{"3"});
    RefusedSteps::Lift(*show);

    CommandHistory::UndoCommand();
    EXPECT_EQ(rows("SELECT * FROM CueList"), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(rows("SELECT FadeTime FROM CueList"), QStringList{"3"});
}

} // namespace
