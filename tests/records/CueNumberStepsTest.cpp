#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "records/cues/CueNumberSteps.h"

#include <gtest/gtest.h>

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
