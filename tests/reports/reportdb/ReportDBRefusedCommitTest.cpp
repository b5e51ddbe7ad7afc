#include "ReportDBTestSupport.h"

#include "reports/reportdb/CReportDBFile_CueList.h"
#include "reports/reportdb/CReportDBFile_RigData.h"
#include "support/HeldRead.h"

#include <sqlite3.h>

using namespace ORV_ReportDB;

// A report database whose one commit of computed columns another program's
// read of the file holds back (it begins once the rows are copied, at the
// first computed row): the rows stay on the connection and go in with the
// preparation's last commit once the read is over; a read that outlasts the
// preparation rolls them back, and the log says so.

namespace {

struct RefusedReportCase {
    const char* name;
    bool cueList;      // the cue list report, else the rig data report
    bool readOutlasts; // the read lasts past the preparation, else it ends after one refusal
};

void PrintTo(const RefusedReportCase& c, std::ostream* os) { *os << c.name; }

class ReportDBRefusedCommitTest : public ReportDBTest, public ::testing::WithParamInterface<RefusedReportCase> {};

// The read begins at the first updated row of the report file.
void beginAtFirstUpdate(void* read, int op, const char*, const char*, sqlite3_int64)
{
    if (op == SQLITE_UPDATE)
        static_cast<HeldRead*>(read)->Begin();
}

// What a third program reads in the report file.
QVariant storedValue(const QString& file, const QString& sql)
{
    auto reader = SQLiteDatabase::create(file);
    QVariant v;
    if (reader->ConnectReadOnly())
        if (RecordSetPtr rs = reader->SQLSelect(sql); rs && rs->RecordCount() > 0)
            v = rs->IdxField(1)->Value();
    reader->Close();
    return v;
}

TEST_P(ReportDBRefusedCommitTest, KeepsTheRowsForTheLastCommitOrSaysTheyWereRolledBack)
{
    const RefusedReportCase& c = GetParam();
    Insert(show, "CueList",
           {{"rowID", 1}, {"SequenceID", "1"}, {"CueNumber", "1"}, {"Part", ""}, {"FocusDelay", "2"}, {"FocusTime", "5"}});
    Insert(show, "Fixtures", {{"rowID", 1}, {"UUID", "F1"}, {"DMXUniverse", 1}, {"DMXAddress", 12}});
    auto make = [&]() -> std::unique_ptr<CReportDBFile> {
        if (c.cueList)
            return std::make_unique<CReportDBFile_CueList>(context);
        return std::make_unique<CReportDBFile_RigData>(context);
    };
    const QString computed = c.cueList ? "SELECT EOSFocusTime FROM CueList" : "SELECT Addr FROM Fixtures";
    QVariant expected;
    {
        // The same report prepared with nobody reading its file.
        const auto clean = make();
        clean->PrepareReportDB();
        expected = Value(clean->GetDatabase(), computed);
        ASSERT_FALSE(expected.toString().isEmpty());
    }
    const auto report = make();
    const auto db = report->GetDatabase();
    const QString file = db->DatabaseFile();
    const QString prefix
        = c.cueList ? "CReportDBFile_CueList.PrepareCueListReportDB - " : "CReportDBFile_RigData.PrepareFixturesReportDB - ";

    {
        HeldRead read(*db, HeldRead::Later{});
        if (!c.readOutlasts)
            read.EndAfterRefusals(1);
        {
            auto lock = db->LockConnection();
            sqlite3_update_hook(db->Handle(), &beginAtFirstUpdate, &read);
        }
        EXPECT_NO_THROW(report->PrepareReportDB());
        {
            auto lock = db->LockConnection();
            sqlite3_update_hook(db->Handle(), nullptr, nullptr);
        }
        EXPECT_GE(read.Refusals(), 1);
        EXPECT_FALSE(db->HoldsKeptTransaction());
        EXPECT_EQ(db->TransactionDepth(), 0);
        // What the report reads is what the file holds.
        EXPECT_EQ(Value(db, computed), c.readOutlasts ? QVariant() : expected);
    }
    EXPECT_TRUE(log.contains(prefix + "Committing changes Error: database is locked"));
    EXPECT_EQ(log.contains("CReportDBFile.PrepareReportDB - Committing changes Error: database is locked"), c.readOutlasts);
    EXPECT_EQ(storedValue(file, computed), c.readOutlasts ? QVariant() : expected);
    EXPECT_EQ(storedValue(file, c.cueList ? "SELECT count(*) FROM CueList" : "SELECT count(*) FROM Fixtures").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportDBRefusedCommitTest,
                         ::testing::Values(RefusedReportCase{"CueListReadEnds", true, false},
                                           RefusedReportCase{"CueListReadOutlasts", true, true},
                                           RefusedReportCase{"RigDataReadEnds", false, false},
                                           RefusedReportCase{"RigDataReadOutlasts", false, true}),
                         [](const ::testing::TestParamInfo<RefusedReportCase>& info) { return std::string(info.param.name); });

} // namespace
