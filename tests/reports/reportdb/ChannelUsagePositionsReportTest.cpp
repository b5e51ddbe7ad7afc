/*
 * Checks the channel usage and positions report databases by building them and reading the tables
 * back with SQL. A report takes its rows when it is constructed: from the context if it carries
 * them, otherwise from the installed usage source or the open show window. PrepareReportDB then
 * creates and fills the tables, so source and window may be gone by that time. A failure while
 * positions are taken is held back and raised by PrepareReportDB.
 */
#include "ReportDBTestSupport.h"

#include "cues/tracking/CChannelUsageRow.h"
#include "platform/runtime/OrvException.h"
#include "reports/reportdb/CReportDBFile_ChannelUsage.h"
#include "reports/reportdb/CReportDBFile_Positions.h"
#include "reports/reportdb/ORV_ReportDB.h"

#include <QJsonObject>

using namespace ORV_ReportDB;

namespace {

class ChannelUsagePositionsReportTest : public ReportDBTest {
protected:
    void TearDown() override
    {
        // The installed source lives outside the fixture and may hold references to a test's
        // locals, so it is removed before the base goes down.
        SetChannelUsageSource({});
        ReportDBTest::TearDown();
    }

    // One presets text fills all four preset columns, and the first cue is always 1.5.
    static std::shared_ptr<const CChannelUsageRow> UsageRow(const char* channel, const char* fixture, const char* type,
                                                            const char* cues, const char* max, const char* presets)
    {
        auto row = std::make_shared<CChannelUsageRow>();
        row->Channel = channel;
        row->Fixture = fixture;
        row->FixtureType = type;
        row->FirstCue = "1.5";
        row->IntCues = cues;
        row->intMax = max;
        row->AllPresets = presets;
        row->PositonPresets = presets;
        row->ColourPresets = presets;
        row->GoboPresets = presets;
        return row;
    }

    // Makes a record for the show's Positions table without storing a row here. ListOrderNumber 1
    // lets a test tell the record from a stored row with another number.
    std::shared_ptr<CPosition> Position(const QString& name, double outTrim, bool metric, const QString& trims = {})
    {
        auto p = std::make_shared<CPosition>(show, "Positions");
        p->PositionName = name;
        p->NormalOutTrim = outTrim;
        p->IsMetric = metric;
        p->AdditionalTrims = trims;
        p->ListOrderNumber = 1;
        return p;
    }
};

} // namespace

// The texts become whole numbers: "UNUSED" and "-" give 0 and "75.5" gives 75, while Fixture stays
// text. The null row is dropped on construction and uses up no rowID, so the second usage row gets
// 2.
TEST_F(ChannelUsagePositionsReportTest, ChannelRowsAreStoredAsWholeNumbersInTheViewsOrder)
{
    ChannelUsageSnapshot snapshot;
    snapshot.rows
        = {UsageRow("12", "0", "Spot", "UNUSED", "75.5", "-"), nullptr, UsageRow("0", "101", "NOT IN PATCH", "3", "100", "4")};
    context.channelUsage = snapshot;
    CReportDBFile_ChannelUsage report(context);
    EXPECT_EQ(report.Channels().size(), 2u);
    report.PrepareReportDB();
    EXPECT_EQ(Rows(report.GetDatabase(), "SELECT rowID, Channel, Fixture, typeof(Fixture), FixtureType, Intensity_Cues, "
                                         "Intensity_Max, Intensity_FirstCue, PresetAll_Count, PresetGobo_Count FROM Channel"),
              (QList<QVariantList>{{1, 12, "0", "text", "Spot", 0, 75, "1.5", 0, 0},
                                   {2, 0, "101", "text", "NOT IN PATCH", 3, 100, "1.5", 4, 4}}));
}

TEST_F(ChannelUsagePositionsReportTest, WithoutASnapshotInTheContextTheInstalledSourceIsAsked)
{
    int asked = 0;
    SetChannelUsageSource([&] {
        ++asked;
        ChannelUsageSnapshot s;
        s.rows = {UsageRow("5", "0", "Wash", "2", "50", "1")};
        return s;
    });
    CReportDBFile_ChannelUsage report(context);
    // The constructor has asked already, before any preparation.
    EXPECT_EQ(asked, 1);
    report.PrepareReportDB();
    EXPECT_EQ(Value(report.GetDatabase(), "SELECT COUNT(*) FROM Channel").toLongLong(), 1);
    SetChannelUsageSource({});
    // With neither snapshot nor source the table is still created, just empty.
    CReportDBFile_ChannelUsage none(context);
    none.PrepareReportDB();
    EXPECT_EQ(Value(none.GetDatabase(), "SELECT COUNT(*) FROM Channel").toLongLong(), 0);
}

TEST_F(ChannelUsagePositionsReportTest, PositionRowsComeFromFreshCopiesInTheShowsUnits)
{
    ReportDBDocument doc(show);
    // This position is in feet and the show reports metres: 10 ft is 3.048 m, shown as 3.05m, and
    // the trims of 2.5 and 4 ft become .76m and 1.22m.
    auto feet = Position("Truss", 10, false, "Low;2.5\r\nHigh;4\r\n");
    feet->mNonDB_NumberOfFixtures = 3;
    feet->mNonDB_PositionWeight = 61.5;
    auto metres = Position("Boom", 2.5, true);
    metres->mNonDB_Error_Weight = true;
    auto none = Position("Floor", 0, true);
    doc.positions = {feet, nullptr, metres, none};
    // The stored row differs from the window's record: the report reads the show.
    Insert(show, "Positions",
           {{"PositionName", "Truss"},
            {"NormalOutTrim", 10.0},
            {"IsMetric", false},
            {"AdditionalTrims", "Low;2.5\r\nHigh;4\r\n"},
            {"PositionNotes", "stored notes"},
            {"ListOrderNumber", 5},
            {"UUID", feet->GetUUID()}});
    feet->PositionNotes = "unsaved notes";
    doc.onUpdate = [&](bool skipCounts) { EXPECT_FALSE(skipCounts); };

    context = ReportDBContext::ForOpenShow("positions");
    EXPECT_EQ(doc.updates, 1);
    CReportDBFile_Positions report(context);
    EXPECT_EQ(doc.updates, 1) << "the context's rows are used";
    EXPECT_EQ(feet->PositionNotes, "unsaved notes");
    // The trims are unpacked on a copy, so the window's record stays as it was.
    EXPECT_TRUE(feet->mNonDB_UnpackedAdditionalTrimArray.isEmpty());

    // The window may go once the object is made.
    doc.positions.clear();
    IDocumentWindow::SetCurrent(nullptr);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();
    // Truss mixes two origins: notes and order number 5 come from the stored row, fixture count
    // and weight from the window's record. Boom and Floor have no stored row and keep the record's
    // order number 1. A weight error replaces the figure with INCOMPLETE, and lengths below 1 lose
    // their leading zero.
    EXPECT_EQ(Rows(db, "SELECT rowID, Position_Name, Position_Notes, Position_OutTrim, Position_FixtureCount, Position_Weight, "
                       "Position_OrderNumber FROM Position ORDER BY rowID"),
              (QList<QVariantList>{{1, "Truss", "stored notes", "3.05m", 3, "61.5 kg", 5},
                                   {2, "Boom", "", "2.50m", 0, "INCOMPLETE", 1},
                                   {3, "Floor", "", ".00m", 0, "0 kg", 1}}));
    EXPECT_EQ(Rows(db, "SELECT Trim_Name, Trim_Height, fk_Position_ID FROM Trim ORDER BY trim_rowID"),
              (QList<QVariantList>{{"Low", ".76m", 1}, {"High", "1.22m", 1}}));
    EXPECT_EQ(log.lines().filter("Added addtional trim: "),
              (QStringList{"Added addtional trim: Low", "Added addtional trim: High"}));
}

TEST_F(ChannelUsagePositionsReportTest, AFailureWhileThePositionsAreTakenIsRaisedByThePreparationAfterTheTables)
{
    ReportDBDocument doc(show);
    doc.positions = {Position("Truss", 1, true)};
    // Thrown while the load below collects the positions; the load must still return a report.
    doc.onUpdate = [](bool) { throw OrvException("The positions could not be counted."); };
    const IReportDBFilePtr report
        = ORV_LoadReportJSON(QJsonObject{{"orv_data", QJsonObject{{"report_type", "positions"}}}}, false);
    ASSERT_TRUE(report) << "the template is a positions template";
    EXPECT_EQ(report->GetReportType(), "positions");
    try {
        report->PrepareReportDB();
        ADD_FAILURE() << "the preparation ended without the failure";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "The positions could not be counted.");
    }
    // The query works because the tables were made before the failure was raised. The count of
    // updates stays at 1, as the preparation does not collect again.
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Position").toLongLong(), 0);
    EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Trim").toLongLong(), 0);
    EXPECT_EQ(doc.updates, 1);

    // Without a show window the collection fails the same way.
    doc.onUpdate = {};
    IDocumentWindow::SetCurrent(nullptr);
    CReportDBFile_Positions none(context);
    EXPECT_THROW(none.PrepareReportDB(), NilObjectException);
}

TEST_F(ChannelUsagePositionsReportTest, LengthsInAFeetShowAreWrittenInFeet)
{
    ReportDBDocument doc(show);
    doc.preferences->UnitsAreMeters = false;
    doc.positions = {Position("Boom", 2.5, true)};
    // ForOpenShow without a report type brings no position rows, so the constructor collects them.
    // 2.5 m / 0.3048 is 8.202, written as 8.20ft.
    CReportDBFile_Positions report(ReportDBContext::ForOpenShow());
    report.PrepareReportDB();
    EXPECT_EQ(Rows(report.GetDatabase(), "SELECT Position_OutTrim, Position_Weight FROM Position"),
              (QList<QVariantList>{{"8.20ft", "0 lbs"}}));
    EXPECT_EQ(doc.updates, 1) << "without rows in the context the constructor collects them";
}

TEST_F(ChannelUsagePositionsReportTest, AFailedCreateOfTheMainTableIsLoggedAndTheBuildGoesOn)
{
    ChannelUsageSnapshot snapshot;
    snapshot.rows = {UsageRow("12", "0", "Spot", "1", "50", "1")};
    context.channelUsage = snapshot;
    // Finished texts handed in directly, so no show window is needed.
    context.positions = std::vector<PositionReportRow>{{"Truss", "", "3.05m", 1, "0 kg", 1, {}}};
    CReportDBFile_ChannelUsage usage(context);
    CReportDBFile_Positions positions(context);
    struct Case {
        CReportDBFile* report;
        const char* table;
        const char* createLine;
        const char* addRowLine;
    };
    const QList<Case> cases{
        {&usage, "Channel", "CReportDBFile_ChannelUsage.PrepareChannelUsageReportDB Channel - mDatabase Error: ",
         "CReportDBFile_ChannelUsage.PrepareChannelUsageReportDB AddRow (Channel) - mDatabase DatabaseException Error: "},
        {&positions, "Position", "CReportDBFile_Positions.PreparePositionsReportDB Position - mDatabase Error: ",
         "CReportDBFile_Positions.PreparePositionsReportDB AddRow (Position) - mDatabase Error: "}};
    for (const Case& c : cases) {
        c.report->PrepareReportDB();
        // A second run over a view of the table's name: its CREATE TABLE fails and so does every row.
        const auto db = c.report->GetDatabase();
        // The first run must have made the table, which is now swapped for a view of the same
        // name.
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("DROP TABLE %1").arg(c.table)));
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS rowID").arg(c.table)));
        // Counts from here on belong to the second run; with one row per report, one row error is
        // expected.
        log.clear();
        EXPECT_NO_THROW(c.report->PrepareReportDB()) << c.table;
        EXPECT_EQ(log.lines().filter(c.createLine).size(), 1) << c.table;
        EXPECT_EQ(log.lines().filter(c.addRowLine).size(), 1) << c.table;
    }
}
