/*
 * Checks the fixture report that CReportDBFile_RigData builds from a show. A test adds fixtures,
 * runs PrepareReportDB and reads the Fixtures table back, or calls the option text and DIP picture
 * helpers directly. The display columns draw on the fixture's row, its profile, the position list
 * and the context's address settings, so these must be in place before the report is prepared. The
 * later tests break one source at a time to show which failures are raised and which are passed
 * over.
 */
#include "ReportDBTestSupport.h"

#include "platform/runtime/OrvException.h"
#include "records/profiles/CProfileOption.h"
#include "reports/reportdb/CReportDBFile_RigData.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "reports/reportdb/ReportDBCancelled.h"
#include "rig/dipswitch/COffScreenDIPSwitch.h"
#include "rig/dipswitch/DIPSwitchImages.h"
#include "rig/options/FixtureOptionState.h"

using namespace ORV_ReportDB;

namespace {

class RigDataReportTest : public ReportDBTest {
protected:
    // The base SetUp has to run first, since the rows below go into databases and a context
    // inherited from the base class.
    void SetUp() override
    {
        ReportDBTest::SetUp();
        CProfileOption gobo;
        gobo.Option_Name = "Gobo";
        // Choices count from 1, so choice 2 is Star. The third is variable: its text comes from
        // the fixture's option state, not from this list.
        gobo.Option_Choice = {"Open", "Star", "Custom value", "", "", ""};
        gobo.Option_IsVariableValue = {false, false, true, false, false, false};
        CProfileOption fan;
        fan.Option_Name = "Fan";
        fan.Option_Choice = {"Auto", "Quiet", "", "", "", ""};
        AddProfile("Spot", {{"Options_ProfileOptions", CProfileOption::BuildOptionsText({gobo, fan})},
                            {"Physical_Weight_Metric", 21.5},
                            {"Electrical_FixturePower", 700}});
        AddProfile("DimSpot", {{"Control_HasExternalDimmer", true}});
        AddProfile("DIPWash", {{"Control_AddressSelectionType", "DIP Switch"},
                               {"Control_DIP_IsFixtureNumber", true},
                               {"Control_DIP_NumberOfSwitches", 10},
                               {"Control_DIP_NumberOfAddressSwitches", 9}});
        Insert(show, "Positions", {{"PositionName", "LX1"}, {"ListOrderNumber", 4}, {"UUID", "P1"}});
        Insert(show, "Positions", {{"PositionName", "LX2"}, {"ListOrderNumber", 2}, {"UUID", "P2"}});
        Insert(show, "Positions", {{"PositionName", "lx2"}, {"ListOrderNumber", 7}, {"UUID", "P3"}});
        context.addressPreferences.UniverseFormat = 2;
        // Index 2 names system 3: fixtures count DMX systems from 1, this list from 0.
        context.dmxSystemNames[2] = "Stage Left";
    }

    void AddFixture(int rowID, const ColumnValues& values)
    {
        ColumnValues all{{"rowID", rowID}, {"UUID", QString("F%1").arg(rowID)}};
        all.append(values);
        Insert(show, "Fixtures", all);
    }

    // Maps column names to values for one report row; fields count from 1. A row that does not
    // exist gives an empty map, whose lookups read as empty text or 0, so check that the row
    // exists before expecting such values.
    QVariantMap Row(const std::shared_ptr<SQLiteDatabase>& db, int rowID)
    {
        RecordSetPtr rs = db->SQLSelect(QString("SELECT * FROM Fixtures WHERE rowID = %1").arg(rowID));
        QVariantMap out;
        if (rs && rs->RecordCount() > 0)
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                out.insert(rs->ColumnName(c), rs->IdxField(c)->Value());
        return out;
    }
};

} // namespace

TEST_F(RigDataReportTest, EachFixtureGetsItsDisplayValues)
{
    AddFixture(4, {{"FixtureType", "Spot"},
                   {"DMXUniverse", 2},
                   {"DMXAddress", 17},
                   {"IntensityDMXAddress", 5},
                   {"SupplyDMXAddress", 0},
                   {"DMXSystem", 3},
                   {"DMXProfile", "Mode 2"},
                   {"NumDMXChans", 16},
                   {"Position", "LX2"},
                   {"FixtureOptionState", "[Gobo]2[/Gobo]\r\n"}});
    AddFixture(9, {{"FixtureType", "DimSpot"}, {"DMXUniverse", 703}, {"DMXAddress", 1}, {"Position", "Gallery"}});
    AddFixture(12, {{"FixtureType", "Unknown"}, {"DMXSystem", 11}});
    CReportDBFile_RigData report(context);
    report.PrepareReportDB();
    const auto db = report.GetDatabase();
    EXPECT_EQ(Rows(db, "SELECT rowID FROM Fixtures ORDER BY rowID"), (QList<QVariantList>{{4}, {9}, {12}}));

    const QVariantMap spot = Row(db, 4);
    EXPECT_EQ(spot["Addr"].toString(), "2/17");
    // The stored intensity address 5 is not shown, because the Spot profile has no external
    // dimmer. Row 9 is the reverse: a dimmer but no intensity address, which reads Unpatched.
    EXPECT_EQ(spot["IAddr"].toString(), "-");
    EXPECT_EQ(spot["SAddr"].toString(), "Unpatched");
    EXPECT_EQ(spot["DMXMode"].toString(), "Mode 2");
    EXPECT_EQ(spot["NumDMXSlots"].toLongLong(), 16);
    EXPECT_EQ(spot["DMXSystemName"].toString(), "Stage Left");
    EXPECT_EQ(spot["Weight"].toString(), "21.5 kg");
    EXPECT_EQ(spot["FixturePower"].toString(), "700");
    // The report replaces the stored option text with a one-word summary. Fan is not in that text,
    // so it gets no line below.
    EXPECT_EQ(spot["FixtureOptionState"].toString(), "Custom");
    EXPECT_EQ(spot["FixtureOptions"].toString(), "Gobo = Star");
    // The later of two positions of one name (letter case aside) wins.
    EXPECT_EQ(spot["PositionOrder"].toLongLong(), 7);

    const QVariantMap dim = Row(db, 9);
    EXPECT_EQ(dim["Addr"].toString(), ""); // universe 703 lies outside the range
    EXPECT_EQ(dim["IAddr"].toString(), "Unpatched");
    // Gallery is not in the position list; 9999 sorts it behind the listed positions.
    EXPECT_EQ(dim["PositionOrder"].toLongLong(), 9999);
    EXPECT_EQ(dim["FixtureOptionState"].toString(), "Default");
    EXPECT_EQ(dim["FixtureOptions"].toString(), "Default");

    const QVariantMap unknown = Row(db, 12);
    EXPECT_EQ(unknown["Addr"].toString(), "Unpatched");
    EXPECT_EQ(unknown["CAddr"].toString(), "-");
    EXPECT_EQ(unknown["Weight"].toString(), "");
    EXPECT_EQ(unknown["DMXSystemName"].toString(), "");
    EXPECT_EQ(unknown["NumDMXSlots"].toLongLong(), 0);
    EXPECT_EQ(unknown["DMXMode"].toString(), "");
    // A profile without DIP switch addressing, or none at all, shows the blank bank.
    EXPECT_EQ(Decoded(unknown["DIPImage"]).convertToFormat(QImage::Format_ARGB32),
              DIPSwitchImages::DIP10Blank().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(unknown["DIPImage"].toByteArray(), spot["DIPImage"].toByteArray());
}

// The columns must be complete even with no row to fill them. The 13 display columns start at
// index 77, and 77 + 13 = 90, so a new column changes these numbers.
TEST_F(RigDataReportTest, AShowWithoutFixturesGivesAllNinetyColumnsAndNoRow)
{
    CReportDBFile_RigData report(context);
    report.PrepareReportDB();
    const QStringList columns = Columns(report.GetDatabase(), "Fixtures");
    EXPECT_EQ(columns.size(), 90);
    EXPECT_EQ(columns.mid(77), (QStringList{"Addr", "IAddr", "CAddr", "BAddr", "SAddr", "DMXMode", "DMXSystemName", "Weight",
                                            "FixturePower", "LampPower", "NumDMXSlots", "DIPImage", "FixtureOptions"}));
    EXPECT_TRUE(Rows(report.GetDatabase(), "SELECT * FROM Fixtures").isEmpty());
}

TEST_F(RigDataReportTest, TheOptionLinesFollowTheProfileOrderAndTypedValues)
{
    CReportDBFile_RigData report(context);
    // Fan comes first in the state, yet Gobo leads, as in the profile. Only the first colon
    // separates the choice from its typed text, so "3:Ring: 4" gives choice 3 and "Ring: 4".
    EXPECT_EQ(report.GetFixtureOptionString("Spot", "[Fan]2[/Fan]\r\n[Gobo]3:Ring: 4[/Gobo]\r\n"), "Gobo = Ring: 4\nFan = Quiet");
    EXPECT_EQ(report.GetFixtureOptionString("Spot", "[Gobo Wheel]1[/Gobo Wheel]"), "");
    EXPECT_EQ(report.GetFixtureOptionString("Spot", "[Gobo]9[/Gobo]"), "Gobo = ");
    EXPECT_EQ(report.GetFixtureOptionString("Missing", "[Gobo]2[/Gobo]"), "");
}

TEST_F(RigDataReportTest, TheOptionStateReaderIsTheSharedOne)
{
    // The value is preset to "kept" to show when the reader writes it: only when a colon follows
    // the number. "2:45:1" gives choice 2 and value "45:1"; an absent or empty tag gives 0.
    struct Case {
        const char* state;
        int64_t choice;
        const char* value;
    };
    for (const Case& c : {Case{"[Gobo]3[/Gobo]", 3, "kept"}, Case{"[Gobo]2:45:1[/Gobo]", 2, "45:1"},
                          Case{"[Gobo Wheel]1[/Gobo Wheel]", 0, "kept"}, Case{"[Gobo][/Gobo]", 0, "kept"}}) {
        QString value = "kept";
        EXPECT_EQ(FixtureOptionState::GetChannelOptionSetting(c.state, "Gobo", value), c.choice) << c.state;
        EXPECT_EQ(value, c.value) << c.state;
    }
}

TEST_F(RigDataReportTest, ADIPFixtureNumberedByFixtureShowsItsFixtureNumber)
{
    auto bank = [](int64_t value) {
        COffScreenDIPSwitch dip;
        dip.SetAllOffIsOne(false);
        dip.SetOffIsOn(false);
        dip.ConfigureDIPSwitchControl(10, 9);
        return dip.GetDIPAsPicture(value);
    };
    // With 16 slots a fixture, addresses 1 to 16 and 17 to 32 are two full blocks before 33, so
    // the switches show 2. Address 1 has no block before it and shows 0.
    EXPECT_EQ(GetDIPImage(profiles, "DIPWash", 33, 16), bank(2));
    EXPECT_EQ(GetDIPImage(profiles, "DIPWash", 1, 16), bank(0));
    // A slot count of 0 cannot divide the address, so the bank shows 0.
    EXPECT_EQ(GetDIPImage(profiles, "DIPWash", 40, 0), bank(0));
    EXPECT_EQ(GetDIPImage(profiles, "Spot", 33, 16), DIPSwitchImages::DIP10Blank());
    EXPECT_EQ(GetDIPImage(nullptr, "DIPWash", 33, 16), DIPSwitchImages::DIP10Blank());

    AddFixture(1, {{"FixtureType", "DIPWash"}, {"DMXAddress", 33}, {"NumDMXChans", 16}});
    CReportDBFile_RigData report(context);
    report.PrepareReportDB();
    const QByteArray stored = Value(report.GetDatabase(), "SELECT DIPImage FROM Fixtures").toByteArray();
    ASSERT_TRUE(stored.startsWith("\x89PNG"));
    // QImage equality includes the pixel format, so both sides are converted before they are
    // compared.
    EXPECT_EQ(QImage::fromData(stored).convertToFormat(QImage::Format_ARGB32), bank(2).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(RigDataReportTest, AFailingFixturesCopyIsLoggedAndRaisedAfterTheOtherSteps)
{
    // The copy needs the column CaseColour, which the show's table lacks after this, so the INSERT
    // fails.
    ASSERT_TRUE(show->SQLExecute("ALTER TABLE Fixtures RENAME COLUMN CaseColour TO CaseColor"));
    CReportDBFile_RigData report(context);
    try {
        report.PrepareReportDB();
        FAIL() << "no error raised";
    } catch (const DatabaseException& e) {
        EXPECT_TRUE(e.message().startsWith("CReportDBFile_RigData.PrepareFixturesReportDB - INSERT INTO destinationDB.Fixtures "
                                           "from Fixtures Error: "))
            << e.message().toStdString();
        EXPECT_TRUE(log.contains(e.message()));
    }
    // The display columns were still added.
    EXPECT_EQ(Columns(report.GetDatabase(), "Fixtures").size(), 90);
}

TEST_F(RigDataReportTest, AFailedRowUpdateRaisesTheReportDatabasesOwnError)
{
    AddFixture(1, {{"FixtureType", "Spot"}, {"DMXAddress", 1}});
    CReportDBFile_RigData report(context);
    // The first run creates the Fixtures table that the trigger is attached to.
    report.PrepareReportDB();
    // A second run whose row update the report database refuses.
    ASSERT_TRUE(report.GetDatabase()->SQLExecute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Fixtures BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    try {
        report.PrepareReportDB();
        FAIL() << "no error raised";
    } catch (const DatabaseException& e) {
        // The trigger's bare text arrives, without the method and step that a failed copy puts in
        // front.
        EXPECT_EQ(e.message(), "refused");
    }
}

TEST_F(RigDataReportTest, ACancelStopsAtTheNextRowAndLeavesNothingHalfWritten)
{
    for (int n = 1; n <= 5; ++n)
        AddFixture(n, {{"FixtureType", "Spot"}, {"DMXAddress", n}});
    std::optional<QString> fileName;
    {
        auto report = std::make_unique<CReportDBFile_RigData>(context);
        // The path is taken while the report is alive, because the file is gone once the report is
        // destroyed at the end of this block.
        fileName = report->GetDatabaseFile().NativePath();
        // The flag is set before the run starts, so none of the five rows may keep an Addr.
        context.cancel->store(true);
        EXPECT_THROW(report->PrepareReportDB(), ReportDBCancelled);
        // The row updates are rolled back together.
        EXPECT_EQ(Value(report->GetDatabase(), "SELECT COUNT(*) FROM Fixtures WHERE Addr IS NOT NULL").toLongLong(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(*fileName));
}

TEST_F(RigDataReportTest, APositionListThatCannotBeReadGivesEveryFixtureTheUnlistedOrder)
{
    // LX1 had order 4 in this table, so 9999 can only mean that the list was not read. The report
    // is still built without an exception.
    ASSERT_TRUE(show->SQLExecute("DROP TABLE Positions"));
    CReportDBFile_RigData report(context);
    AddFixture(1, {{"Position", "LX1"}});
    report.PrepareReportDB();
    EXPECT_EQ(Value(report.GetDatabase(), "SELECT PositionOrder FROM Fixtures").toLongLong(), 9999);
}
