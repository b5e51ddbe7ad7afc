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
    void data(CueLedger& cues, const char* cue, int channel, const char* part = "", int64_t entry = 0)
    {
        const bool stored = show->SQLExecute(QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel, Part) "
                                                            "VALUES ('Main', '%1', %2, '%3')")
                                                 .arg(QLatin1String(cue))
                                                 .arg(channel)
                                                 .arg(QLatin1String(part)));
        cues.DataRow(key(cue, part, entry), stored, show->LastRowID());
    }
    bool cue(CueLedger& cues, const char* number, const char* part = "", int64_t entry = 0, const char* name = "")
    {
        const bool stored = show->SQLExecute(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, Name) "
                                                            "VALUES ('Main', '%1', '%2', '%3')")
                                                 .arg(QLatin1String(number), QLatin1String(part), QLatin1String(name)));
        return cues.CueRow(*show, key(number, part, entry), stored);
    }
    static CueKey key(const char* number, const char* part = "", int64_t entry = 0)
    {
        return {QStringLiteral("Main"), QLatin1String(number), QLatin1String(part), entry};
    }
    void refuseCue(const char* number)
    {
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON CueList WHEN NEW.CueNumber = '%1' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(number)));
    }
    QStringList fileData() { return rows("SELECT CueNumber, Channel FROM CueData WHERE SequenceID = 'Main' ORDER BY rowid"); }
    // Cue data rows with no cue row of their sequence, cue number and Part.
    int orphans()
    {
        return rows("SELECT 1 FROM CueData d WHERE d.SequenceID = 'Main' AND NOT EXISTS (SELECT 1 FROM CueList c "
                    "WHERE c.SequenceID = d.SequenceID AND c.CueNumber = d.CueNumber AND c.Part = d.Part)")
            .size();
    }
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
    EXPECT_TRUE(cues.Refused(key("2")));
    EXPECT_FALSE(cues.Refused(key("1")));
    EXPECT_TRUE(cues.Taken());
}

TEST_F(CueLedgerTest, TheDataOfARefusedCueWrittenAfterItsRowIsLeftOut)
{
    refuseCue("2");
    CueLedger cues;
    for (const char* number : {"1", "2"}) {
        ASSERT_TRUE(cue(cues, number));
        for (int channel : {1, 2})
            if (!cues.Refused(key(number)))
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

// A cue is its sequence, number, Part and the file's entry: a refused part or
// entry takes out only its own data, whichever the import writes first, and a
// stored one keeps its data.
TEST_F(CueLedgerTest, ARefusedPartOrEntryTakesOutOnlyItsOwnData)
{
    struct Case {
        const char* name;
        const char* trigger; // the CueList rows refused
        bool dataFirst;
        std::vector<std::pair<const char*, int64_t>> cues; // part, entry of cue 1
        QStringList data;                                  // channel per cue, in order
    };
    const Case cases[] = {
        {"part 2 refused, rows first", "NEW.Part = '2'", false, {{"1", 0}, {"2", 0}}, {"1|1"}},
        {"part 2 refused, data first", "NEW.Part = '2'", true, {{"1", 0}, {"2", 0}}, {"1|1"}},
        {"part 1 refused, rows first", "NEW.Part = '1'", false, {{"1", 0}, {"2", 0}}, {"1|2"}},
        {"the first entry refused, data first", "NEW.Name = 'e1'", true, {{"", 1}, {"", 2}}, {"1|2"}},
        {"the second entry refused, data first", "NEW.Name = 'e2'", true, {{"", 1}, {"", 2}}, {"1|1"}},
        {"the first entry refused, rows first", "NEW.Name = 'e1'", false, {{"", 1}, {"", 2}}, {"1|2"}},
        {"the second entry refused, rows first", "NEW.Name = 'e2'", false, {{"", 1}, {"", 2}}, {"1|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueList WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.trigger)));
        CueLedger cues;
        int channel = 0;
        for (const auto& [part, entry] : c.cues) {
            ++channel;
            const QByteArray name = "e" + QByteArray::number(entry);
            if (c.dataFirst) {
                data(cues, "1", channel, part, entry);
                ASSERT_TRUE(cue(cues, "1", part, entry, name.constData()));
            } else {
                ASSERT_TRUE(cue(cues, "1", part, entry, name.constData()));
                if (!cues.Refused(key("1", part, entry)))
                    data(cues, "1", channel, part, entry);
            }
        }
        EXPECT_EQ(fileData(), c.data);
        EXPECT_EQ(orphans(), 0);
        EXPECT_TRUE(cues.Taken());
    }
}

// Data the import left out because the show refused what it depends on (its
// channel's patch row) is still data the file brought: cue rows that went in
// with none of it are not a file of cue rows only.
TEST_F(CueLedgerTest, DataLeftOutForARefusalStillCountsAsBrought)
{
    CueLedger cues;
    cue(cues, "1");
    cues.DataLeftOut(2);
    EXPECT_TRUE(cues.NoneTaken());
    cue(cues, "2");
    data(cues, "2", 1);
    EXPECT_TRUE(cues.Taken());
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
