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

    // The cue list text import of `text`, its fields after the first ignored
    // column mapped to `fields`, run to its end on the history.
    void importText(const char* name, const char* text, const QStringList& fields)
    {
        CCueListImportOptions o;
        o.DelimiterCharacter = ",";
        o.CueIncrement = 1;
        o.FieldsArray = QStringList{QString()} + fields;
        thrdImportCueListCSV thread;
        thread.ProcessFile(writeFile(name, text), o, show);
        thread.Wait(10000);
        ASSERT_TRUE(thread.IsThreadFinished());
    }

    // The columns of the cue's row as SQL writes them (NULL, 0, '' and a
    // value apart), "name=value" each, one a line.
    std::string storedCue(const QStringList& columns)
    {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << "'" + c + "=' || quote(\"" + c + "\")";
        return rows("SELECT " + quoted.join(", ") + " FROM CueList").value(0).split('|').join('\n').toStdString();
    }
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

    importText("fades.txt", "1,5,3", {"SequenceID", "CueNumber", "FadeTime"});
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

// An undo of the import gives back each column of a cue it changed as the
// row held it: a NULL (the part, fade and block of a cue another console's
// import left empty) stays NULL, a stored 0 or empty text stays that, after
// the first run and after a redo.
TEST_F(CueListTextImportUndo, AnUndoGivesBackTheNullsAndValuesTheCueHeld)
{
    struct Column {
        const char* name;
        const char* stored; // as SQL writes it
    };
    const Column held[] = {
        {"Part", "NULL"},  {"FadeTime", "NULL"}, {"Block", "NULL"},      {"TimecodeRaw", "NULL"}, {"CueIndex", "0"},
        {"Trigger", "''"}, {"InfoText", "''"},   {"DelayTime", "'1.5'"}, {"Name", "'Open'"},      {"ChangedFields", "NULL"},
    };
    QStringList names{"UUID", "SequenceID", "CueNumber", "CueNumberAsNumeric"}, values{"'C5'", "'1'", "'5'", "5"};
    QStringList heldColumns;
    std::string heldValues;
    for (const Column& c : held) {
        names << c.name;
        values << c.stored;
        heldColumns << c.name;
        heldValues += std::string(heldValues.empty() ? "" : "\n") + c.name + "=" + c.stored;
    }
    sql("INSERT INTO CueList (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")");
    const QStringList columns = rows("SELECT name FROM pragma_table_info('CueList')");
    const std::string before = storedCue(columns);
    ASSERT_EQ(storedCue(heldColumns), heldValues);

    importText("names.txt", "1,5,Close", {"SequenceID", "CueNumber", "Name"});
    ASSERT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");
    for (const char* round : {"first undo", "undo after a redo"}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(storedCue({"Name"}), "Name='Close'");
        CommandHistory::UndoCommand();
        EXPECT_EQ(storedCue(columns), before);
        CommandHistory::RedoCommand();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
