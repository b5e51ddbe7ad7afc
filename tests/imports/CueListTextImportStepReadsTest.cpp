#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "support/HeldRead.h"
#include "support/StatementTrace.h"

#include <functional>

namespace {

// The cue list text import of many new cues into the open show, as the
// program applies it: CueList has no index on UUID, so a step that looks up
// each cue's row by its UUID reads the whole table once per cue (a minute for
// 30,000 cues). Each run of the import's group, the import's own and every
// undo and redo after it, reads the table at most once, and stores each cue once.
class CueListTextImportStepReads : public ImportShowFileTest, public IShowDBProvider {
protected:
    static constexpr int kCues = 60; // as cueFile writes them

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        ShowDBTools::SetShowDBProvider(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
        // Cues of another sequence, held before the import.
        sql("WITH RECURSIVE n(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM n WHERE c < 40) "
            "INSERT INTO CueList (SequenceID, CueNumber, UUID) SELECT '2', CAST(c AS TEXT), 'held-' || c FROM n");
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }

    // The statements of the step that read a whole table more often than the
    // step runs the group (once; a step the show held back runs it back too).
    std::vector<TracedStatement> repeatedScans(const std::function<void()>& step, int runs = 1)
    {
        std::vector<TracedStatement> out;
        for (TracedStatement& s : TraceStatements(*show, step))
            if (s.Scans() && s.runs > runs)
                out.push_back(std::move(s));
        return out;
    }
    static std::string describe(const std::vector<TracedStatement>& statements)
    {
        std::string text;
        for (const TracedStatement& s : statements)
            text += s.Describe() + "\n";
        return text;
    }
    // The imported cues as stored: "rows|distinct UUIDs|distinct cue numbers".
    QString imported()
    {
        return rows("SELECT count(*), count(DISTINCT UUID), count(DISTINCT CueNumber) FROM CueList WHERE SequenceID = '1'")
            .value(0);
    }

    QStringList errors;
};

} // namespace

namespace {

// kCues lines of sequence 1, each cue with the name `name` and its number.
QByteArray cueFile(const char* name)
{
    QByteArray bytes;
    for (int c = 1; c <= 60; ++c)
        bytes += "1," + QByteArray::number(c) + "," + name + " " + QByteArray::number(c) + "\n";
    return bytes;
}

CCueListImportOptions nameOptions()
{
    CCueListImportOptions o;
    o.DelimiterCharacter = ",";
    o.CueIncrement = 1;
    o.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "Name"};
    return o;
}

} // namespace

TEST_F(CueListTextImportStepReads, EveryStepReadsTheCueListOnceAndStoresEachCueOnce)
{
    thrdImportCueListCSV thread;
    thread.ProcessFile(writeFile("cues.txt", cueFile("Cue")), nameOptions(), show);
    thread.Wait(10000);

    const QString all = QStringLiteral("%1|%1|%1").arg(kCues);
    const QString none = QStringLiteral("0|0|0");
    EXPECT_EQ(describe(repeatedScans([&] { ASSERT_TRUE(thread.IsThreadFinished()); })), "");
    EXPECT_EQ(imported(), all);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::UndoCommand(); })), "");
    EXPECT_EQ(imported(), none);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::RedoCommand(); })), "");
    EXPECT_EQ(imported(), all);

    // An undo the show held back, rolled back with every delete in it: the
    // cues stand, and each is deleted once by the next undo and stored once
    // by the redo after it.
    {
        HeldRead reader(*show);
        EXPECT_EQ(describe(repeatedScans([] { CommandHistory::UndoCommand(); }, 2)), "");
    }
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(imported(), all);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::UndoCommand(); })), "");
    EXPECT_EQ(imported(), none);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::RedoCommand(); })), "");
    EXPECT_EQ(imported(), all);
    EXPECT_EQ(count("SELECT count(*) FROM CueList WHERE SequenceID = '2'"), 40) << "the held cues stay";
}

// A second import of the file that renames every cue: its run (the worker's
// loads of the found cues included), its undo and its redo read the table
// once each, and every cue keeps its one row.
TEST_F(CueListTextImportStepReads, AnImportChangingEveryCueReadsTheCueListOnce)
{
    {
        thrdImportCueListCSV first;
        first.ProcessFile(writeFile("first.txt", cueFile("Cue")), nameOptions(), show);
        first.Wait(10000);
        ASSERT_TRUE(first.IsThreadFinished());
    }
    const QString all = QStringLiteral("%1|%1|%1").arg(kCues);
    const QString file = writeFile("renamed.txt", cueFile("Renamed"));
    EXPECT_EQ(describe(repeatedScans([&] {
                  thrdImportCueListCSV second;
                  second.ProcessFile(file, nameOptions(), show);
                  second.Wait(10000);
                  ASSERT_TRUE(second.IsThreadFinished());
              })),
              "");
    EXPECT_EQ(imported(), all);
    EXPECT_EQ(count("SELECT count(*) FROM CueList WHERE Name LIKE 'Renamed %'"), kCues);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::UndoCommand(); })), "");
    EXPECT_EQ(count("SELECT count(*) FROM CueList WHERE Name LIKE 'Cue %'"), kCues);
    EXPECT_EQ(describe(repeatedScans([] { CommandHistory::RedoCommand(); })), "");
    EXPECT_EQ(count("SELECT count(*) FROM CueList WHERE Name LIKE 'Renamed %'"), kCues);
    EXPECT_EQ(imported(), all);
}

// The cues an import added, changed by a second import: both undone, then
// both redone, so that the added cues are stored again under other row ids
// than the changed cues' records last knew. Each step still reads the table
// once, and each cue has one row, with the second import's names.
TEST_F(CueListTextImportStepReads, ChangedCuesStoredAgainUnderOtherRowsAreReadOnce)
{
    for (const char* name : {"Cue", "Renamed"}) {
        thrdImportCueListCSV thread;
        thread.ProcessFile(writeFile(QString::fromLatin1(name) + ".txt", cueFile(name)), nameOptions(), show);
        thread.Wait(10000);
        ASSERT_TRUE(thread.IsThreadFinished());
    }
    const QString all = QStringLiteral("%1|%1|%1").arg(kCues);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(describe(repeatedScans([&] { step < 2 ? CommandHistory::UndoCommand() : CommandHistory::RedoCommand(); })), "");
    }
    EXPECT_EQ(imported(), all);
    EXPECT_EQ(count("SELECT count(*) FROM CueList WHERE Name LIKE 'Renamed %'"), kCues);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
