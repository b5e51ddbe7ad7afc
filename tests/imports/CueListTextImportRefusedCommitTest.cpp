#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_Cue.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

namespace {

// A cue list text import applied while another program reads the show file.
// As in the program, the show is the open one, so the import's rows land in
// one transaction with the history's step.
class CueListTextImportRefusedCommit : public ImportShowFileTest, public IShowDBProvider {
protected:
    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        ShowDBTools::SetShowDBProvider(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }

    void import(const QString& file)
    {
        CCueListImportOptions o;
        o.DelimiterCharacter = ",";
        o.CueIncrement = 1;
        o.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "FadeTime"};
        thrdImportCueListCSV thread;
        thread.ProcessFile(file, o, show);
        thread.Wait(10000);
        ASSERT_TRUE(thread.IsThreadFinished());
    }
    QStringList cues() { return rows("SELECT SequenceID, CueNumber, FadeTime FROM CueList ORDER BY rowid"); }
    QStringList errors;
};

} // namespace

// The commit the show refuses is told, nothing of the file is stored and no
// undo step is added; once the read has ended, the same file is imported
// with each row once, and its undo, the import's only delete, is held back
// the same way.
TEST_F(CueListTextImportRefusedCommit, ARefusedImportStoresNothingAndTheNextImportStoresEachRowOnce)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, CueNumberAsNumeric, FadeTime) VALUES ('C5', '1', '5', 5, '2')");
    const QStringList before = cues();
    const QString file = writeFile("fades.txt", "1,5,3\n1,6,4");
    {
        HeldRead reader(*show);
        import(file);
    }
    EXPECT_EQ(errors.join("|").toStdString(), "The change could not be saved. DB error : database is locked\n");
    EXPECT_EQ(cues(), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(show->TransactionDepth(), 0);

    errors.clear();
    import(file);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(cues(), (QStringList{"1|5|3", "1|6|4"}));

    // The undo deletes the cue the import added and puts the old fade back:
    // held back by the read, it is told, the show keeps the imported rows and
    // the step stays to be undone once the read has ended.
    {
        HeldRead reader(*show);
        CommandHistory::UndoCommand();
    }
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(cues(), (QStringList{"1|5|3", "1|6|4"}));
    EXPECT_TRUE(CommandHistory::CanUndo());
    EXPECT_EQ(show->TransactionDepth(), 0);
    CommandHistory::UndoCommand();
    EXPECT_EQ(cues(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(cues(), (QStringList{"1|5|3", "1|6|4"}));
}

// A disk too full for the import's step (SQLite takes the transaction back by
// itself): nothing of the file is stored, the refusal is told once and no undo
// step is added. With room the rows are stored once, and an undo or redo the
// full disk refuses leaves the show as it was, the step still next.
TEST_F(CueListTextImportRefusedCommit, OnAFullDiskEachStepLandsWholeOrNotAtAll)
{
    // The show's cue as the program stores one, every column written.
    CCueList_Cue stored(show, QStringLiteral("CueList"));
    stored.SequenceID = "1";
    stored.CueNumber = "5";
    stored.CueNumberAsNumeric = 5;
    stored.FadeTime = "2";
    stored.Save();
    ASSERT_FALSE(stored.Error());
    QByteArray bytes;
    for (int i = 1; i <= 400; ++i)
        bytes += "1," + QByteArray::number(i) + "," + QByteArray::number(i % 10) + ".25\n";
    const QString file = writeFile("fades.txt", bytes);
    const QStringList before = rows("SELECT * FROM CueList ORDER BY rowID");
    for (int64_t room : {int64_t(0), int64_t(8 * 1024), int64_t(40 * 1024)}) {
        SCOPED_TRACE(room);
        errors.clear();
        {
            FullDisk full(room);
            import(file);
        }
        EXPECT_EQ(rows("SELECT * FROM CueList ORDER BY rowID"), before);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("database or disk is full")) << errors[0].toStdString();
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(show->TransactionDepth(), 0);
    }

    errors.clear();
    import(file);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QStringList after = rows("SELECT * FROM CueList ORDER BY rowID");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 400);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CueNumber) FROM CueList"), 400);
    EXPECT_EQ(rows("SELECT FadeTime FROM CueList WHERE CueNumber = '5'"), QStringList{"5.25"});
    {
        FullDisk full(0);
        CommandHistory::UndoCommand();
    }
    EXPECT_EQ(rows("SELECT * FROM CueList ORDER BY rowID"), after);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows("SELECT * FROM CueList ORDER BY rowID"), before);
    {
        FullDisk full(0);
        CommandHistory::RedoCommand();
    }
    EXPECT_EQ(rows("SELECT * FROM CueList ORDER BY rowID"), before);
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo Cue List Text Import");
    CommandHistory::RedoCommand();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 400);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CueNumber) FROM CueList"), 400);
}
