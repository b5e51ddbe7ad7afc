#include "common/modAppGlobals.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "records/cues/CueNumberSteps.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The sequence's cue numbers as a plain DISTINCT over every row lists them.
std::vector<double> distinctCues(SQLiteDatabase& db, const QString& sequence)
{
    std::vector<double> cues;
    auto rs = db.SQLSelect(QStringLiteral("SELECT DISTINCT CueNumberAsNumeric FROM ChannelData WHERE SequenceID = '%1' "
                                          "ORDER BY CueNumberAsNumeric")
                               .arg(sequence));
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        cues.push_back(rs->IdxField(1)->DoubleValue());
    return cues;
}

TEST(CueNumberSteps, TrackedCueNumbersListEachNumberOfTheSequenceOnceLowestFirst)
{
    struct Case {
        const char* name;
        const char* rows; // (Channel, SequenceID, CueNumberAsNumeric) values
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"no rows", "", {}},
        {"many channels per cue", "(1,'1',2), (2,'1',2), (1,'1',1), (3,'1',1), (1,'1',10), (2,'1',10)", {1, 2, 10}},
        {"parts, points and below zero",
         "(1,'1',5), (1,'1',5.5), (2,'1',5.5), (1,'1',-1), (1,'1',0), (1,'1',0.25)",
         {-1, 0, 0.25, 5, 5.5}},
        {"other sequences left out", "(1,'2',3), (1,'Main',4), (1,'1',7), (1,'10',8)", {7}},
        {"a row without a number counts first", "(1,'1',NULL), (2,'1',NULL), (1,'1',3)", {0, 3}},
    };
    for (const Case& c : cases) {
        auto db = SQLiteDatabase::create();
        db->CreateDatabase();
        db->SQLExecute("CREATE TABLE ChannelData (Channel INTEGER, SequenceID TEXT, CueNumberAsNumeric DOUBLE)");
        db->SQLExecute("CREATE INDEX TrackedData_SequenceCue_Index ON ChannelData (SequenceID,CueNumberAsNumeric)");
        if (*c.rows) {
            ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO ChannelData VALUES ") + c.rows)) << c.name;
        }
        EXPECT_EQ(CueNumberSteps::TrackedCueNumbers(db, "1"), c.expected) << c.name;
        EXPECT_EQ(CueNumberSteps::TrackedCueNumbers(db, "1"), distinctCues(*db, "1")) << c.name;
    }
    EXPECT_TRUE(CueNumberSteps::TrackedCueNumbers(nullptr, "1").empty());
}

// The work SQLite does to list the cue numbers of a tracked table of `cues`
// cues with 20 channels each, counted in virtual machine steps.
int64_t cueNumberSteps(int cues)
{
    auto data = CTrackedCueData::Create();
    std::shared_ptr<SQLiteDatabase> db = data->Connection();
    EXPECT_TRUE(
        db->SQLExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1 * 20) "
                                      "INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumberAsNumeric) "
                                      "SELECT i % 20 + 1, 0, '1', i / 20 + 1 FROM n")
                           .arg(cues)));
    int64_t steps = 0;
    sqlite3_trace_v2(
        db->Handle(), SQLITE_TRACE_PROFILE,
        [](unsigned, void* context, void* statement, void*) {
            *static_cast<int64_t*>(context)
                += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
            return 0;
        },
        &steps);
    EXPECT_EQ(CueNumberSteps::TrackedCueNumbers(db, "1").size(), size_t(cues));
    sqlite3_trace_v2(db->Handle(), 0, nullptr, nullptr);
    data->Close();
    return steps;
}

TEST(CueNumberSteps, TheCueNumbersOfTwiceTheCuesTakeAboutTwiceTheWork)
{
    // A look-up per cue through the tracked data's own indexes walked every
    // row of the sequence once per cue: four times the work for twice the
    // cues, close to a minute per step through a large show.
    const int64_t few = cueNumberSteps(100);
    const int64_t many = cueNumberSteps(200);
    EXPECT_LT(double(many), 2.5 * double(few)) << few << " then " << many;
}

TEST(CueNumberSteps, TrackedDataThatCannotBeReadGivesNoCuesAndLogsNothing)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase()); // no ChannelData table
    const bool logging = modAppGlobals::DebugLogEnabled;
    modAppGlobals::DebugLogEnabled = true;
    DebugLog::Capture log;
    const std::vector<double> cues = CueNumberSteps::TrackedCueNumbers(db, "1");
    modAppGlobals::DebugLogEnabled = logging;
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(log.lines(), QStringList());
}

} // namespace
