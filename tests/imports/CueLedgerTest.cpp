#include "ShowFixture.h"

#include "db/SQLiteTransaction.h"
#include "imports/CueRowsUnit.h"
#include "imports/KeptImportRows.h"

// A cue's data stands only with its cue row, whichever an import writes
// first: a cue row the show refuses takes out the data written before it, and
// the data of a refused cue written after is left out. The cue lists and cue
// data of a file count as taken only when a cue row went in with its data.
namespace {

class CueLedgerTest : public ImportShowFileTest {
public:
    using ImportShowTest::sql;
    KeptImportRows kept;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        kept = KeptImportRows();
        sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('old', '1')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('old', '1', 1)");
    }
    // A cue data row of the cue, as an import writes it, told to the ledger.
    void data(CueLedger& cues, const char* cue, int channel)
    {
        const bool stored = show->SQLExecute(QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel) "
                                                            "VALUES ('Main', '%1', %2)")
                                                 .arg(QLatin1String(cue))
                                                 .arg(channel));
        cues.DataRow(QStringLiteral("Main"), QLatin1String(cue), stored, show->LastRowID());
    }
    bool cue(CueLedger& cues, const char* number)
    {
        const bool stored = show->SQLExecute(
            QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Main', '%1')").arg(QLatin1String(number)));
        return cues.CueRow(*show, QStringLiteral("Main"), QLatin1String(number), stored);
    }
    void refuseCue(const char* number)
    {
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON CueList WHEN NEW.CueNumber = '%1' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(number)));
    }
    QStringList fileData() { return rows("SELECT CueNumber, Channel FROM CueData WHERE SequenceID = 'Main' ORDER BY rowid"); }
};

TEST_F(CueLedgerTest, ARefusedCueRowTakesOutTheDataWrittenBeforeIt)
{
    refuseCue("2");
    CueLedger cues;
    data(cues, "1", 1);
    data(cues, "2", 1);
    data(cues, "2", 2);
    data(cues, "1", 2);
    EXPECT_TRUE(cue(cues, "1"));
    EXPECT_TRUE(cue(cues, "2"));
    EXPECT_EQ(fileData(), QStringList({"1|1", "1|2"}));
    EXPECT_TRUE(cues.Refused("Main", "2"));
    EXPECT_FALSE(cues.Refused("Main", "1"));
    EXPECT_TRUE(cues.Taken());
}

TEST_F(CueLedgerTest, TheDataOfARefusedCueWrittenAfterItsRowIsLeftOut)
{
    refuseCue("2");
    CueLedger cues;
    for (const char* number : {"1", "2"}) {
        ASSERT_TRUE(cue(cues, number));
        for (int channel : {1, 2})
            if (!cues.Refused("Main", QLatin1String(number)))
                data(cues, number, channel);
    }
    EXPECT_EQ(fileData(), QStringList({"1|1", "1|2"}));
    EXPECT_TRUE(cues.Taken());
}

TEST_F(CueLedgerTest, TheCuesCountAsTakenOnlyWhenARowWentInWithItsData)
{
    struct Case {
        const char* name;
        std::function<void(CueLedgerTest&, CueLedger&)> write;
        bool taken;
    };
    const Case cases[] = {
        {"every cue row refused, their data stored first",
         [](CueLedgerTest& t, CueLedger& c) {
             t.refuseCue("1");
             t.data(c, "1", 1);
             t.cue(c, "1");
         },
         false},
        {"the cue row stored, every data row refused",
         [](CueLedgerTest& t, CueLedger& c) {
             t.sql("CREATE TRIGGER refuseData BEFORE INSERT ON CueData BEGIN SELECT RAISE(ABORT, 'refused'); END");
             t.cue(c, "1");
             t.data(c, "1", 1);
         },
         false},
        {"a file of cue rows only", [](CueLedgerTest& t, CueLedger& c) { t.cue(c, "1"); }, true},
        {"one cue of two stored with its data",
         [](CueLedgerTest& t, CueLedger& c) {
             t.refuseCue("2");
             t.data(c, "2", 1);
             t.cue(c, "2");
             t.cue(c, "1");
             t.data(c, "1", 1);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        CueLedger cues;
        c.write(*this, cues);
        EXPECT_TRUE(cues.Brought());
        EXPECT_EQ(cues.Taken(), c.taken);
        EXPECT_EQ(cues.NoneTaken(), !c.taken);
        if (!c.taken) {
            EXPECT_TRUE(fileData().isEmpty());
        }
    }
}

// The unit of a replaced sequence: taken back whole, its removal with it,
// when no cue row of the file went in with its data.
TEST_F(CueLedgerTest, AUnitWhoseCuesAllLostTheirRowsKeepsTheOldSequence)
{
    sql("CREATE TRIGGER refuseCues BEFORE INSERT ON CueList BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CueRowsUnit unit(show, kept, QStringLiteral("the removal of the old rows"));
    ASSERT_TRUE(unit.Began());
    sql("DELETE FROM CueList WHERE SequenceID = 'old'");
    sql("DELETE FROM CueData WHERE SequenceID = 'old'");
    {
        SQLiteTransaction level(show, SQLiteTransaction::RefusedCommit::Keep);
        data(unit.Cues(), "1", 1);
        data(unit.Cues(), "1", 2);
        EXPECT_EQ(unit.Commit(level, QStringLiteral("cue data"), 2), KeptImportRows::Landed::Stored);
    }
    EXPECT_TRUE(unit.Holding());
    {
        SQLiteTransaction level(show, SQLiteTransaction::RefusedCommit::Keep);
        cue(unit.Cues(), "1");
        unit.Commit(level, QStringLiteral("cue list"), 1);
    }
    EXPECT_EQ(unit.End(), CueRowsUnit::Ended::TakenBack);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList({"old|1"}));
    EXPECT_EQ(rows("SELECT SequenceID, Channel FROM CueData"), QStringList({"old|1"}));
}

// A cue row that goes in before its data cannot tell yet whether data will
// follow: the unit waits for the data, and a show that then refuses every data
// row keeps the old sequence.
TEST_F(CueLedgerTest, ACueRowWrittenBeforeItsDataDoesNotCommitTheUnit)
{
    sql("CREATE TRIGGER refuseData BEFORE INSERT ON CueData BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CueRowsUnit unit(show, kept, QStringLiteral("the removal of the old rows"));
    sql("DELETE FROM CueList WHERE SequenceID = 'old'");
    sql("DELETE FROM CueData WHERE SequenceID = 'old'");
    {
        SQLiteTransaction level(show, SQLiteTransaction::RefusedCommit::Keep);
        cue(unit.Cues(), "1");
        unit.Commit(level, QStringLiteral("cue list"), 1);
    }
    EXPECT_TRUE(unit.Holding());
    {
        SQLiteTransaction level(show, SQLiteTransaction::RefusedCommit::Keep);
        data(unit.Cues(), "1", 1);
        unit.Commit(level, QStringLiteral("cue data"), 1);
    }
    EXPECT_EQ(unit.End(), CueRowsUnit::Ended::TakenBack);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList({"old|1"}));
}

} // namespace
