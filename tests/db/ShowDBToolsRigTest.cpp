/*
 * Tests the ShowDBTools queries for fixtures, patch, wheel loads and fixture types, and the
 * mapping of rig headings to column names. Most query tests share one seeded rig; some rename a
 * table away to see how a failed select is logged and answered. Patch lookups depend on the
 * console format, taken from the show or handed in by the caller, so both ways are run over the
 * same cases. The heading tests put in their own sources for user column names and translations,
 * which outlive a call and must be cleared afterwards.
 */
#include "TestShowDocument.h"

#include "db/RecordSet.h"
#include "db/ShowDBToolsRig.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/LocalizedStrings.h"
#include "platform/runtime/OrvException.h"

#include <QMap>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Gives the text of a NilObjectException, or a fixed phrase when the call returns normally.
// Another exception type isn't caught here and fails the test.
QString thrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const NilObjectException& e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

// A small rig with a console patch, as a grandMA2 or Eos import leaves it.
class RigQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four rows share the type Rezov's Spot and the load Tour's Load, entered as channels 7,
        // 3, 4, 5 so that sorting shows. The Wash row has the same load and channel 3 again, so a
        // query that ignores the type gives a wrong list.
        doc.exec(
            "INSERT INTO Fixtures (Channel, FixtureNumber, FixtureType, WheelLoad, Position, UUID) VALUES "
            "(7, 107, 'Rezov''s Spot', 'Tour''s Load', 'FOH', 'F7'), (3, 103, 'Rezov''s Spot', 'Tour''s Load', 'FOH', 'F3'), "
            "(4, 104, 'Rezov''s Spot', 'Tour''s Load', 'LX1', 'F4'), (5, 105, 'Rezov''s Spot', 'Tour''s Load', 'LX1', 'F5'), "
            "(9, 109, 'Rezov''s Spot', 'Single', 'LX1', 'F9'), (3, 203, 'Wash', 'Tour''s Load', 'LX2', 'W3')");
        // Channel 12 is patched twice, which tells a match on channel and fixture from a match on
        // channel alone.
        doc.exec("INSERT INTO Patch (Channel, Fixture, Type, FixtureTypeID) VALUES "
                 "(12, 1, 'Spot Mode 1', 4), (12, 2, 'Spot Mode 2', NULL), (20, 999, 'Wash', 6)");
        doc.exec(
            "INSERT INTO FixtureTypes (FixtureTypeIndex, FixtureTypeName, UUID) VALUES (4, 'Spot', 'FT4'), (6, 'Wash', 'FT6')");
        doc.exec("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, UUID) VALUES "
                 "('Tour', 'Spot', 'WL2'), ('Blue Night', 'Spot', 'WL1'), ('Tour', 'Wash', 'WL3')");
        doc.exec("INSERT INTO Profile_FixtureProfiles (Name, UUID) VALUES ('Rezov''s Spot', 'P1')");
    }
    // The text goes into the statement unquoted, so NULL sets a real NULL and 4 a number.
    void setFormat(const char* format) { doc.exec(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = %1").arg(format)); }
    TestShowDocument doc;
};

TEST_F(RigQueries, FixtureRowByUUIDIsBoundNotPasted)
{
    auto rs = ShowDBTools::GetFixtureRSForUUID("F4");
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field("Channel")->IntegerValue(), 4);
    for (const char* key : {"nobody", "x' OR '1'='1"}) {
        SCOPED_TRACE(key);
        auto none = ShowDBTools::GetFixtureRSForUUID(key);
        ASSERT_NE(none, nullptr) << "no match is a set without rows, not null";
        EXPECT_EQ(none->RecordCount(), 0);
    }
}

TEST_F(RigQueries, SelectFixtureUUIDsAppendsAndCountsOnlyWhatItAdded)
{
    QStringList uuids{"EARLIER"};
    // The caller's list is appended to, not replaced, and the result is the number added: EARLIER
    // stays and 3 is returned. No seeded fixture has a UnitNumber, so Channel settles the order as
    // 4, 5, 9.
    EXPECT_EQ(ShowDBTools::SelectFixtureUUIDs(
                  "SELECT UUID FROM Fixtures WHERE Position = ? ORDER BY CAST(UnitNumber AS INTEGER), Channel", {"LX1"}, uuids),
              3);
    EXPECT_EQ(uuids, (QStringList{"EARLIER", "F4", "F5", "F9"}));
    EXPECT_EQ(ShowDBTools::SelectFixtureUUIDs("SELECT UUID FROM Fixtures WHERE Position = ?", {"Nowhere"}, uuids), 0);
    EXPECT_EQ(ShowDBTools::SelectFixtureUUIDs("SELECT UUID FROM Fixtures WHERE Channel = 7", {}, uuids), 1);
    DebugLog::Capture log;
    // A select that fails adds nothing and returns 0, the same as one that finds no rows. The list
    // then holds 1 + 3 + 1 = 5 entries.
    EXPECT_EQ(ShowDBTools::SelectFixtureUUIDs("SELECT UUID FROM NoSuchTable", {}, uuids), 0);
    EXPECT_EQ(uuids.size(), 5);
}

TEST_F(RigQueries, WheelLoadsInNameOrderAndProfileCopiesByExactName)
{
    QStringList uuids;
    auto rs = ShowDBTools::SelectWheelLoads();
    ASSERT_TRUE(rs);
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        uuids << rs->FieldText("UUID");
    // Blue Night was inserted second but comes first by name. The two loads called Tour follow as
    // WL2 and WL3, which is both their profile order and their insertion order.
    EXPECT_EQ(uuids, (QStringList{"WL1", "WL2", "WL3"}));
    doc.exec("DELETE FROM WheelLoad");
    auto none = ShowDBTools::SelectWheelLoads();
    EXPECT_TRUE(!none || none->AfterLastRow());

    EXPECT_TRUE(ShowDBTools::IsProfileInShowDB("Rezov's Spot"));
    EXPECT_FALSE(ShowDBTools::IsProfileInShowDB("rezov's spot"));
    EXPECT_FALSE(ShowDBTools::IsProfileInShowDB("x' OR '1'='1"));
}

TEST_F(RigQueries, PatchAndFixtureTypeLookups)
{
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(12, 1), 4);
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(12, 2), 0) << "a NULL type number reads as 0";
    // An unpatched channel gives 0 as well, so a caller can't tell it from a patched row without a
    // type number.
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(13, 1), 0);
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(6), "FT6");
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(5), "");
    EXPECT_EQ(ShowDBTools::GetChannelForFixture(999), 20);
    EXPECT_EQ(ShowDBTools::GetFixtureForChannel(20), 999);
    EXPECT_EQ(ShowDBTools::GetFixtureForChannel(21), 0);
}

// A worker asks on the connection it was handed and gets what the open
// show's lookups give, a failed select logged the same way and read as none.
TEST_F(RigQueries, TheLookupsOnAWorkersConnectionAnswerAsTheOpenShows)
{
    const auto& db = doc.db;
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(db, 12, 1), 4);
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(db, 12, 2), 0);
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(db, 6), "FT6");
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(db, 0), "");
    // The last argument is the console format. Fixture 3 isn't patched on channel 12, so format 4
    // refuses it and format 3 accepts it on the channel alone.
    EXPECT_TRUE(ShowDBTools::IsChannelFixtureInPatch(db, 12, 2, 4));
    EXPECT_FALSE(ShowDBTools::IsChannelFixtureInPatch(db, 12, 3, 4));
    EXPECT_TRUE(ShowDBTools::IsChannelFixtureInPatch(db, 12, 3, 3)) << "other consoles match the channel alone";
    // With the table renamed, the selects below fail; the lookups answer 0 and false and log one
    // line each.
    doc.exec("ALTER TABLE Patch RENAME TO PatchGone");
    DebugLog::Capture log;
    EXPECT_EQ(ShowDBTools::GetFixtureTypeIDForChannel(db, 12, 1), 0);
    EXPECT_FALSE(ShowDBTools::IsChannelFixtureInPatch(db, 0, 101, 7));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(
        log.lines()[0].startsWith("ERROR SQLSelect : SELECT FixtureTypeID FROM Patch WHERE Channel = 12 AND Fixture = 1"));
    EXPECT_TRUE(log.lines()[1].startsWith("ERROR SQLSelect : SELECT Type FROM Patch WHERE Channel = 0 AND Fixture = 101"));
    EXPECT_EQ(thrownMessage([] { ShowDBTools::GetFixtureTypeIDForChannel(nullptr, 1, 1); }),
              "ShowDBTools.GetFixtureTypeIDForChannel");
}

// A failed lookup logs the statement it ran, its numbers written in decimal.
TEST_F(RigQueries, FailedLookupsLogTheStatementWithItsNumbers)
{
    doc.exec("ALTER TABLE Patch RENAME TO PatchGone");
    doc.exec("ALTER TABLE FixtureTypes RENAME TO TypesGone");
    // Format 4 makes the patch lookup without a format argument ask for channel and fixture; the
    // last case hands in 3 and its statement drops the fixture.
    setFormat("4");
    const QList<std::pair<std::function<void()>, QString>> cases = {
        {[] { ShowDBTools::GetFixtureTypeIDForChannel(12, -3); },
         "SELECT FixtureTypeID FROM Patch WHERE Channel = 12 AND Fixture = -3"},
        {[] { ShowDBTools::GetFixtureTypeUUID(6); }, "SELECT UUID FROM FixtureTypes WHERE FixtureTypeIndex = 6"},
        {[] { ShowDBTools::GetChannelForFixture(999); }, "SELECT Channel FROM Patch WHERE Fixture = 999"},
        {[] { ShowDBTools::GetFixtureForChannel(20); }, "SELECT Fixture FROM Patch WHERE Channel = 20"},
        {[] { ShowDBTools::GetFixtureTypeFromPatch(12, 2); }, "SELECT Type FROM Patch WHERE Channel = 12 AND Fixture = 2"},
        {[] { ShowDBTools::GetFixtureTypeFromPatch(12, 2, 3); }, "SELECT Type FROM Patch WHERE Channel = 12"},
    };
    for (const auto& [call, sql] : cases) {
        SCOPED_TRACE(sql.toStdString());
        DebugLog::Capture log;
        call();
        // Exactly one line, so finding the show's format along the way must not log anything
        // itself.
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines()[0].startsWith("ERROR SQLSelect : " + sql + " ErrorCode : 1 Message: no such table"))
            << log.lines()[0].toStdString();
    }
}

struct PatchCase {
    const char* format; // ConsoleDataFormat of the show ("NULL": no console data)
    int64_t channel, fixture;
    const char* type;
};

void PrintTo(const PatchCase& c, std::ostream* os) { *os << "format" << c.format << "_" << c.channel << "_" << c.fixture; }

class PatchByConsole : public RigQueries, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchByConsole, MatchesChannelAndFixtureOnlyForTheGrandMAConsoles)
{
    const auto& c = GetParam();
    setFormat(c.format);
    EXPECT_EQ(ShowDBTools::GetFixtureTypeFromPatch(c.channel, c.fixture), QString::fromLatin1(c.type));
    // The first character is 0 only for an empty expected type, so a pair counts as patched
    // exactly when a type is expected for it.
    EXPECT_EQ(ShowDBTools::IsChannelFixtureInPatch(c.channel, c.fixture), *c.type != 0);
    // A worker hands the format in and gets the same answer.
    const int64_t format = QString::fromLatin1(c.format).toLongLong();
    // toLongLong turns the text NULL into 0, so a handed-in 0 must give the same answer as a show
    // without console data.
    EXPECT_EQ(ShowDBTools::GetFixtureTypeFromPatch(c.channel, c.fixture, format), QString::fromLatin1(c.type));
    EXPECT_EQ(ShowDBTools::IsChannelFixtureInPatch(c.channel, c.fixture, format), *c.type != 0);
}

// Formats 1, 4 and 7 need both numbers to match; 3, 6 and NULL go by the channel. Channel 20 is
// patched with fixture 999, so fixture 1 finds nothing under 7 and Wash under 6.
INSTANTIATE_TEST_SUITE_P(Formats, PatchByConsole,
                         ::testing::Values(PatchCase{"3", 12, 999, "Spot Mode 1"}, // Eos: channel alone, first row
                                           PatchCase{"4", 12, 999, ""},            // grandMA2: both must match
                                           PatchCase{"4", 12, 2, "Spot Mode 2"}, PatchCase{"1", 12, 2, "Spot Mode 2"},
                                           PatchCase{"7", 20, 1, ""}, PatchCase{"6", 20, 1, "Wash"},
                                           PatchCase{"NULL", 12, 2, "Spot Mode 1"}, PatchCase{"3", 13, 0, ""}));

TEST_F(RigQueries, FixturesOfAWheelLoadAsRangesListsAndCounts)
{
    // Sorted, the channels are 3, 4, 5, 7: the run 3 to 5 becomes 3>5 and 7 stands alone. Fixture
    // numbers stay in row order and aren't joined into ranges.
    EXPECT_EQ(ShowDBTools::GetChannelListForLoad("Tour's Load", "Rezov's Spot"), "3>5,7");
    EXPECT_EQ(ShowDBTools::GetFixtureNumberListForLoad("Tour's Load", "Rezov's Spot"), "107,103,104,105");
    EXPECT_EQ(ShowDBTools::CountChannelsForLoad("Tour's Load", "Rezov's Spot"), 4);
    EXPECT_EQ(ShowDBTools::CountFixtureNumbersForLoad("Tour's Load", "Rezov's Spot"), 4);

    EXPECT_EQ(ShowDBTools::GetChannelListForLoad("Single", "Rezov's Spot"), "9");
    EXPECT_EQ(ShowDBTools::GetFixtureNumberListForLoad("Single", "Rezov's Spot"), "109");

    EXPECT_EQ(ShowDBTools::GetChannelListForLoad("Unused", "Rezov's Spot"), "");
    EXPECT_EQ(ShowDBTools::GetFixtureNumberListForLoad("Unused", "Rezov's Spot"), "");
    EXPECT_EQ(ShowDBTools::CountChannelsForLoad("Unused", "Rezov's Spot"), 0);
    EXPECT_EQ(ShowDBTools::CountFixtureNumbersForLoad("x' OR '1'='1", "Rezov's Spot"), 0);
}

TEST(ChannelRanges, RunsOfConsecutiveChannelsBecomeRanges)
{
    struct Case {
        QList<int> channels; // in row order
        const char* expected;
    };
    // The last case sorts to 1, 10, 11, 12, 20, 21 and gives 1,10>12,20>21. Two neighbours are
    // enough for a range, and a repeated channel is listed twice instead of joined.
    const QList<Case> cases = {{{5, 1, 2, 3}, "1>3,5"}, {{2, 1}, "1>2"}, {{1, 3}, "1,3"},
                               {{1, 1}, "1,1"},         {{7}, "7"},      {{10, 12, 11, 1, 20, 21}, "1,10>12,20>21"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TestShowDocument doc;
        for (int ch : c.channels)
            doc.exec(QStringLiteral("INSERT INTO Fixtures (Channel, FixtureType, WheelLoad) VALUES (%1, 'P', 'L')").arg(ch));
        EXPECT_EQ(ShowDBTools::GetChannelListForLoad("L", "P"), QString::fromLatin1(c.expected));
    }
}

TEST(RigQueriesWithoutShow, GuardsNeedNoShowOtherwiseEachRaisesAsDocumented)
{
    NoShowOpen none;
    // An empty or non-positive key is answered before the show is needed. The fixture query gives
    // null for it, whereas an unknown UUID on an open show gives a set without rows.
    EXPECT_EQ(ShowDBTools::GetFixtureRSForUUID(""), nullptr);
    EXPECT_FALSE(ShowDBTools::IsProfileInShowDB(""));
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(0), "");
    EXPECT_EQ(ShowDBTools::GetFixtureTypeUUID(-3), "");
    EXPECT_EQ(ShowDBTools::GetChannelForFixture(0), 0);
    EXPECT_EQ(ShowDBTools::GetFixtureForChannel(-1), 0);

    QStringList uuids;
    // The message isn't always the name of the function called: GetChannelForFixture and
    // GetFixtureForChannel both raise as ShowDBSelect, and SelectWheelLoads as GetWheelLoads.
    // Changing a message breaks this table.
    const QList<std::pair<const char*, std::function<void()>>> renamed = {
        {"ShowDBTools.GetFixtureRSForUUID", [] { ShowDBTools::GetFixtureRSForUUID("F1"); }},
        {"ShowDBTools.SelectFixtures", [&] { ShowDBTools::SelectFixtureUUIDs("SELECT UUID FROM Fixtures", {}, uuids); }},
        {"ShowDBTools.GetWheelLoads", [] { ShowDBTools::SelectWheelLoads(); }},
        {"ShowDBTools.IsProfileInShowDB", [] { ShowDBTools::IsProfileInShowDB("P"); }},
        {"ShowDBTools.GetFixtureTypeIDForChannel", [] { ShowDBTools::GetFixtureTypeIDForChannel(1, 1); }},
        {"ShowDBTools.GetFixtureType", [] { ShowDBTools::GetFixtureTypeUUID(1); }},
        {"ShowDBTools.ShowDBSelect", [] { ShowDBTools::GetChannelForFixture(1); }},
        {"ShowDBTools.ShowDBSelect", [] { ShowDBTools::GetFixtureForChannel(1); }},
        {"ShowDBTools.GetFixtureTypeFromPatch", [] { ShowDBTools::GetFixtureTypeFromPatch(1, 1); }},
        {"ShowDBTools.IsChannelFixtureInPatch", [] { ShowDBTools::IsChannelFixtureInPatch(1, 1, 4); }},
    };
    for (const auto& [message, call] : renamed)
        EXPECT_EQ(thrownMessage(call), QString::fromLatin1(message));
    // The load functions pass the exception on as it was raised.
    EXPECT_FALSE(thrownMessage([] { ShowDBTools::GetChannelListForLoad("L", "P"); }).startsWith("ShowDBTools."));
    EXPECT_THROW(ShowDBTools::CountFixtureNumbersForLoad("L", "P"), NilObjectException);
}

// --- rig field display names ---------------------------------------------------

class RigDisplayNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        names = {"Notes", "Channel", "Gel Frame", "Notes", "", "Supplier"};
        // User columns are numbered from 1 and the list from 0. The lambda reads names at the time
        // of the call, so a test can replace the list, and it holds this, so TearDown must take it
        // out again.
        ShowDBTools::SetUserColumnNameSource([this](int n) { return names.value(n - 1); });
    }
    void TearDown() override { ShowDBTools::SetUserColumnNameSource({}); }
    QStringList names;
};

TEST_F(RigDisplayNames, MapHeadingsToTheirColumns)
{
    // Letter case is ignored but spaces aren't trimmed. A column's own name is no heading unless
    // the two agree: Name gives nothing, because that column's heading is Label. Notes stands in
    // user columns 1 and 4, and column 5 is unnamed.
    const QList<std::pair<const char*, const char*>> cases = {
        {"Case Colour", "CaseColour"},
        {"CASE COLOUR", "CaseColour"},
        {"case colour", "CaseColour"},
        {"Address", "DMXAddress"},
        {"Label", "Name"},
        {"Lens", "FrontLens"},
        {"Purpose", "Purpose"},
        {"Unit Number", "UnitNumber"},
        {"Gobo/Colour Load", "WheelLoad"},
        {"DMX Slots", "NumDMXChans"},
        {"Fixture Options", "FixtureOptionState"},
        {"Frost", "FrostInstalled"},
        {"Circuit", "SupplyCircuit"},
        {"Multicore Way", "SupplyMultiWay"},
        {"System", "DMXSystem"},
        {"Beam Address", "BeamDMXAddress"},
        {"Intensity Address", "IntensityDMXAddress"},
        {"Name", ""},
        {"DMX Address", ""},
        {"None", ""},
        {" Case Colour", ""},
        // user columns: fixed headings win, the lowest user column wins, an empty name matches ""
        {"Gel Frame", "UserField3"},
        {"Channel", "Channel"},
        {"notes", "UserField1"},
        {"", "UserField5"},
        {"Supplier", "UserField6"},
    };
    for (const auto& [display, column] : cases)
        EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(display), QString::fromLatin1(column)) << display;

    names = {"A", "B", "C", "D", "E", "F"};
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(""), "") << "every user column is named";
}

TEST_F(RigDisplayNames, TranslatedHeadingsFindTheirColumnsInTheLanguageInForce)
{
    // The destructor takes the translations out on every way out of the test, so later tests see
    // the English headings.
    struct RestoreLanguage {
        ~RestoreLanguage() { LocalizedStrings::SetSource({}); }
    } restore;
    const QMap<QString, QString> german = {
        {"modRigDataLanguageStrings.kRigDataColumnHeading_Address", "Adresse"},
        {"modRigDataLanguageStrings.kRigDataColumnHeading_Name", "Bezeichnung"},
        {"modRigDataLanguageStrings.kRigDataColumnHeading_UnitNumber", "Geraetenummer"},
        // A heading comes before the fixed "Mounting", so its translation wins that text.
        {"modRigDataLanguageStrings.kRigDataColumnHeading_Lamp", "Mounting"},
    };
    // Returning nullopt means there is no translation, and the English heading stays in force;
    // that is why Lens still finds FrontLens.
    LocalizedStrings::SetSource([&](const QString& name, const QString&) -> std::optional<QString> {
        if (german.contains(name))
            return german.value(name);
        return std::nullopt;
    });
    // A translated heading replaces the English one, so Address no longer finds anything. Mounting
    // is now the text of two headings, Lamp's and the fixed one, and the earlier, Lamp, is
    // returned.
    const QList<std::pair<const char*, const char*>> cases = {
        {"Adresse", "DMXAddress"},
        {"ADRESSE", "DMXAddress"},
        {"Bezeichnung", "Name"},
        {"Geraetenummer", "UnitNumber"},
        {"Mounting", "Lamp"},
        {"Lens", "FrontLens"},
        {"Accessory", "Accessory"},
        {"Address", ""},
        {"Label", ""},
        {"Unit Number", ""},
    };
    for (const auto& [display, column] : cases)
        EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(display), QString::fromLatin1(column)) << display;

    // Read at every call: back in English, the English headings answer again.
    LocalizedStrings::SetSource({});
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName("Address"), "DMXAddress");
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName("Mounting"), "Mounting");
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName("Adresse"), "");
}

TEST_F(RigDisplayNames, FixedHeadingsNeedNoOpenShow)
{
    // This removes the source that SetUp installed. Accessory is settled by the fixed headings;
    // Gel Frame isn't one, so the user columns have to be asked, and that raises without a show.
    ShowDBTools::SetUserColumnNameSource({});
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName("Accessory"), "Accessory");
    EXPECT_THROW(ShowDBTools::GetRigColumnForDisplayName("Gel Frame"), NilObjectException);
}

} // namespace
