/*
 * Exercises the main window's work on show data: emptying tables, storing the console format,
 * looking up fixture types, building lists and rig check ranges, and importing. Most tests seed
 * tables with raw SQL through the fixture's helpers, call one window method, then read the result
 * back from SQL, the import log or the scripted prompts. The show database and its provider are
 * state shared with the window, so a test that takes one away puts it back before it ends.
 * Failures take different routes: a raised exception, an error line in the import log, a prompt or
 * a debug log line, and the tests pin down which operation uses which.
 */
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "cues/CRigCheck.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/files/FolderItem.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/data/cntPresetData.h"
#include "rig/console/cntConsolePatch.h"

#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Adds SQL shortcuts to the base fixture, which supplies the open window and the scripted prompts.
// The helpers go straight to the window's database, so seeding and checking do not depend on the
// methods under test.
class WindMainShowData : public NewShowWindowTest {
protected:
    // ASSERT_TRUE returns from this helper alone: a refused statement fails the test and prints
    // its SQL, but the calling test body runs on.
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    void sql(const char* text) { sql(QString::fromLatin1(text)); }
    // Gives -1 when the query yields no record set, so a missing table cannot be mistaken for an
    // empty one. The table name is pasted into the SQL because SQLite cannot bind identifiers.
    int64_t count(const QString& table)
    {
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Reads the first column of the first row; IdxField counts from 1. The "<no row>" marker keeps
    // a missing row apart from a row that holds an empty string, a difference the production info
    // test relies on.
    QString text(const char* query)
    {
        auto rs = window->ShowDB()->SQLSelect(QString::fromLatin1(query));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
};

// ---- Deletions ----

struct DeleteCase {
    // Doubles as the generated test's suffix, so it has to be unique within the suite and made of
    // characters GoogleTest accepts in a name.
    const char* name;
    // A pointer to member, which lets one test body call any of the deletions as long as they take
    // no arguments and return nothing.
    void (windMain::*run)();
    // Tables that must end up empty; the others in kAllTables must keep their row.
    QStringList tables;
    // Expected log lines without their newlines, in the order in which the tables are emptied.
    QStringList lines;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

// The full set checked after each deletion. Systems and Positions belong to no case and act as
// controls that must survive them all. A table named in a case but absent here would be neither
// seeded nor checked, so extend both together.
const QStringList kAllTables = {"CueList",
                                "CueData",
                                "PresetData",
                                "Patch",
                                "Fixtures",
                                "WheelLoad",
                                "Gobo_GoboLib",
                                "PresetData_PresetInfo",
                                "PresetOrder",
                                "CueList_CueInfo",
                                "CueList_AutoPhoto",
                                "ReportTemplates",
                                "ShowPreferences",
                                "Console_FixtureProfiles",
                                "ProductionInfo",
                                "Profile_FixtureProfiles",
                                "Profile_WheelLoad",
                                "Groups",
                                "PresetData_LastImport",
                                "RigCheck",
                                "MA2_Effect",
                                "MA2_EffectData",
                                "MA2_EffectLine",
                                "MA2_Form",
                                "FixtureTypes",
                                "Systems",
                                "Positions"};

// Joins the window fixture with a parameter, so each case runs against its own freshly set up
// fixture.
class DeleteAll : public WindMainShowData, public ::testing::WithParamInterface<DeleteCase> {};

// Puts one row in every listed table, runs a single deletion, then checks both sides: its own
// tables hold 0 rows and the rest still hold 1. This catches a deletion that reaches too far as
// well as one that misses a table.
TEST_P(DeleteAll, EmptiesExactlyItsTablesInOrderAndLogsEach)
{
    const DeleteCase& c = GetParam();
    for (const QString& table : kAllTables) {
        // Clearing first brings the count to exactly one after the insert, even if a new show
        // already comes with rows in the table.
        sql(QStringLiteral("DELETE FROM ") + table);
        sql(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES"));
    }
    // Starts from an empty log, since the last check compares the whole text and not just its end.
    window->SetImportLogText(QString());

    (window->*c.run)();

    for (const QString& table : kAllTables)
        EXPECT_EQ(count(table), c.tables.contains(table) ? 0 : 1) << table.toStdString();
    // Each logged line ends in a newline, while join only puts newlines between lines, hence the
    // extra one. For WheelLoads the text is two lines and two newlines.
    EXPECT_EQ(window->ImportLogText(), c.lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// The messages are compared character by character, including the double space in "document
// gobos/colours". The row-by-row variant expects the same table and message as the plain preset
// deletion and differs in name alone, as two cases may not share one.
INSTANTIATE_TEST_SUITE_P(
    Groups, DeleteAll,
    ::testing::Values(
        DeleteCase{"ConsoleCueData",
                   &windMain::DeleteAllConsoleCueData,
                   {"CueList", "CueData"},
                   {"Deleted all console Cue List data.", "Deleted all console Cue data."}},
        DeleteCase{
            "ConsolePresetData", &windMain::DeleteAllConsolePresetData, {"PresetData"}, {"Deleted all console Preset data."}},
        DeleteCase{"ConsolePatchData", &windMain::DeleteAllConsolePatchData, {"Patch"}, {"Deleted all console Patch data."}},
        DeleteCase{"RigData", &windMain::DeleteAllRigData, {"Fixtures"}, {"Deleted all Rig data."}},
        DeleteCase{"WheelLoads",
                   &windMain::DeleteAllWheelLoads,
                   {"WheelLoad", "Gobo_GoboLib"},
                   {"Deleted all Wheel Loads.", "Deleted all document  gobos/colours."}},
        DeleteCase{
            "PresetDocumentation",
            &windMain::DeleteAllPresetDocumentation,
            {"PresetData_PresetInfo", "PresetOrder"},
            {"Deleted all Preset Documentation (PresetData_PresetInfo).", "Deleted all Preset Documentation (PresetOrder)."}},
        DeleteCase{"CueListInfo",
                   &windMain::DeleteAllCueListInfo,
                   {"CueList_CueInfo", "CueList_AutoPhoto"},
                   {"Deleted all Cue List Info (CueList_CueInfo).", "Deleted all Cue List Info (CueList_AutoPhoto)."}},
        DeleteCase{"DocumentReportTemplates",
                   &windMain::DeleteAllDocumentReportTemplates,
                   {"ReportTemplates"},
                   {"Deleted all Document Report Templates (ReportTemplates)."}},
        DeleteCase{"DocumentPreferences",
                   &windMain::DeleteAllDocumentPreferences,
                   {"ShowPreferences"},
                   {"Deleted all Document Preferences (ShowPreferences)."}},
        DeleteCase{"ConsoleFixtureProfiles",
                   &windMain::DeleteAllConsoleFixtureProfiles,
                   {"Console_FixtureProfiles"},
                   {"Deleted all Console Fixture Profiles (Console_FixtureProfiles)."}},
        DeleteCase{"ProductionInfo",
                   &windMain::DeleteAllProductionInfo,
                   {"ProductionInfo"},
                   {"Deleted all production info (ProductionInfo)."}},
        DeleteCase{"ProfileData",
                   &windMain::DeleteAllProfileData,
                   {"Profile_FixtureProfiles", "Profile_WheelLoad"},
                   {"Deleted all document fixture profiles.", "Deleted all document fixture profile wheel loads."}},
        DeleteCase{"ConsoleGroups", &windMain::DeleteAllConsoleGroups, {"Groups"}, {"Deleted all console Group data."}},
        DeleteCase{"ConsolePresetData_LastImport",
                   &windMain::DeleteAllConsolePresetData_LastImport,
                   {"PresetData_LastImport"},
                   {"Deleted all Preset Last Import data (PresetData_LastImport)."}},
        DeleteCase{"RigCheckData", &windMain::DeleteAllRigCheckData, {"RigCheck"}, {"Deleted all Rig Check data (RigCheck)."}},
        DeleteCase{"ConsoleEffectData",
                   &windMain::DeleteAllConsoleEffectData,
                   {"MA2_Effect", "MA2_EffectData", "MA2_EffectLine", "MA2_Form"},
                   {"Deleted all MA2 Effect Data (MA2_Effect).", "Deleted all MA2 Effect Data (MA2_EffectData).",
                    "Deleted all MA2 Effect Data (MA2_EffectLine).", "Deleted all MA2 Effect Data (MA2_Form)."}},
        DeleteCase{"ConsoleFixtureTypes",
                   &windMain::DeleteAllConsoleFixtureTypes,
                   {"FixtureTypes"},
                   {"Deleted all Console Fixture Types (FixtureTypes)."}},
        // Row by row in one transaction; its line is the group's own.
        DeleteCase{"ConsolePresetDataRowByRow",
                   &windMain::DeleteAllConsolePresetData1,
                   {"PresetData"},
                   {"Deleted all console Preset data."}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// Dropping CueList makes the first of the two deletes fail. The CueData row is there to prove that
// the second still runs: the count has to go from 1 to 0.
TEST_F(WindMainShowData, AFailedTableIsLoggedAsAnErrorAndTheNextIsStillEmptied)
{
    sql("INSERT INTO CueData DEFAULT VALUES");
    sql("DROP TABLE CueList");
    window->SetLogOnlyImportErrors(true);
    window->SetImportLogText(QString());
    window->DeleteAllConsoleCueData();
    EXPECT_EQ(count(QStringLiteral("CueData")), 0);
    // The error line is kept although only errors are logged; the success line is not.
    EXPECT_TRUE(window->ImportLogText().startsWith(QStringLiteral("ERROR Deleting console Cue List data - ERROR - DELETE FROM")))
        << window->ImportLogText().toStdString();
    // One newline means one logged line, the error. Only its start is compared above, because the
    // statement and the database's own wording follow.
    EXPECT_EQ(window->ImportLogText().count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(window->ImportLogText().contains(QStringLiteral("Deleted all")));
}

// Here the show provider is missing, not just the window's database, and the deletion raises
// instead of logging. The name carried by the exception is DeleteAllConsoleData, not the name of
// the method called.
TEST_F(WindMainShowData, DeletionWithoutAnOpenShowRaisesUnderItsOwnName)
{
    ShowDBTools::SetShowDBProvider(nullptr);
    try {
        window->DeleteAllConsoleCueData();
        // ADD_FAILURE does not leave the function, so the step after the try block runs whether or
        // not an exception came.
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.DeleteAllConsoleData"));
    }
    // The provider was replaced through a static call and would outlast this test, so the window
    // is made the current document again.
    window->MakeCurrentDocument();
}

// With a provider but no database in the window, nothing is raised. Both tables of the wheel load
// deletion get their own error line, so the first failure does not stop the second attempt.
TEST_F(WindMainShowData, DeletionWithoutAShowDatabaseLogsEveryTableAsAnError)
{
    const auto db = window->ShowDB();
    window->SetShowDB(nullptr);
    window->SetImportLogText(QString());
    window->DeleteAllWheelLoads();
    // The database goes back before the check, so the window is whole again whatever the
    // comparison finds.
    window->SetShowDB(db);
    EXPECT_EQ(window->ImportLogText(), QStringLiteral("ERROR Deleting Wheel Loads - showDB = nil\n"
                                                      "ERROR Deleting document  gobos/colours - showDB = nil\n"));
}

// ---- Console data format and the version record ----

TEST_F(WindMainShowData, FormatAndControlTypeAreStoredInTheVersionRecord)
{
    // The setter changes two places, the window's own value and row 1 of VersionInfo, and both are
    // read back below.
    window->SetConsoleDataFormat(4);
    window->SetConsoleControlType(QStringLiteral("tracking"));
    EXPECT_EQ(window->GetConsoleDataFormat(), 4);
    EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("tracking"));
    EXPECT_EQ(text("SELECT ConsoleDataFormat FROM VersionInfo WHERE rowid = 1"), QStringLiteral("4"));
    EXPECT_EQ(text("SELECT ConsoleDataControlType FROM VersionInfo WHERE rowid = 1"), QStringLiteral("tracking"));
    // Setting the log text changes the window alone; SaveImportLog is the call that copies it to
    // the version record.
    window->SetImportLogText(QStringLiteral("line 1\n"));
    window->SaveImportLog();
    EXPECT_EQ(text("SELECT ConsoleDataImportLog FROM VersionInfo WHERE rowid = 1"), QStringLiteral("line 1\n"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// With no version row, the three calls each report the same message and none of them inserts a
// row. The two setters still change the window's values, so window and database may differ after a
// reported failure.
TEST_F(WindMainShowData, MissingVersionRecordIsReportedAndTheWindowKeepsItsValues)
{
    sql("DELETE FROM VersionInfo");
    window->SetConsoleDataFormat(7);
    window->SetConsoleControlType(QStringLiteral("cue only"));
    window->SaveImportLog();
    EXPECT_EQ(window->GetConsoleDataFormat(), 7);
    EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("cue only"));
    EXPECT_EQ(prompts.messages(), QStringList(3, QStringLiteral("Unable to get Show data Database version/format.")));
    EXPECT_EQ(count(QStringLiteral("VersionInfo")), 0);
}

// The trigger leaves the version row readable but aborts updates to it. This reaches the later
// failure, where each operation has its own message, unlike the shared one for a missing row.
TEST_F(WindMainShowData, RefusedVersionWritesAreReported)
{
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ABORT, 'refused'); END");
    window->SetConsoleDataFormat(3);
    window->SetConsoleControlType(QStringLiteral("tracking"));
    window->SaveImportLog();
    EXPECT_EQ(prompts.messages(), (QStringList{"Unable to change console format.", "Unable to change console control type.",
                                               "Unable to update import log into database."}));
    // The refused write does not roll back the window's value: it stays 3.
    EXPECT_EQ(window->GetConsoleDataFormat(), 3);
}

// ---- Profile lookups ----

enum class Lookup { Channel, Fixture, Pair };

struct ProfileCase {
    // Console format that picks the lookup rules; the cases below use 2 for Whole Hog 2, 3 for Eos
    // and 4 for grandMA2.
    int64_t format;
    Lookup lookup;
    // Zero stands for no channel in a pair lookup, and a fixture of zero likewise. A single lookup
    // ignores the other number.
    int64_t channel;
    int64_t fixture;
    // An empty string means that no type is found, which is an ordinary answer and not a failure.
    const char* expected;
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    // Indexed by the enum's value, so the words must stay in the order of Lookup's enumerators.
    static const char* kinds[] = {"channel", "fixture", "pair"};
    *os << "format " << c.format << ' ' << kinds[int(c.lookup)] << ' ' << c.channel << '/' << c.fixture;
}

class ProfileLookup : public WindMainShowData, public ::testing::WithParamInterface<ProfileCase> {};

// Runs the same seeded patch through whichever of the three lookups the case names, so differences
// in the answers come from the format and the numbers alone.
TEST_P(ProfileLookup, FindsThePatchedType)
{
    const ProfileCase& c = GetParam();
    // The rows mix NULL and 0 for a missing channel or fixture, since both must count as absent.
    // Only the last row, 5/105, has both numbers.
    sql("INSERT INTO Patch (Channel, Fixture, Type) VALUES (1, NULL, '12 Spot 700'), (2, 0, '3 Wash'), "
        "(NULL, 101, '7 Beam'), (0, 102, 'Generic Dimmer'), (5, 105, '4 Mover')");
    // The channel 0 row makes the pair 0/0 give "Hog Zero" under format 2, while the other formats
    // give an empty type for it.
    sql("INSERT INTO Hog2UserNums (Channel, FixtureType) VALUES (1, 'Hog Spot'), (0, 'Hog Zero')");
    // Lookups follow the loaded format, set here without going through SetConsoleDataFormat and
    // its version record.
    window->SetLoadedConsoleDataFormat(c.format);
    QString type;
    switch (c.lookup) {
    case Lookup::Channel: type = window->GetConsoleChannelProfileString(c.channel); break;
    case Lookup::Fixture: type = window->GetConsoleFixtureProfileString(c.fixture); break;
    case Lookup::Pair: type = window->GetConsoleChannelFixtureProfileString(c.channel, c.fixture); break;
    }
    EXPECT_EQ(type, QString::fromLatin1(c.expected));
}

// When a pair has both numbers, both must match: 5/105 gives "4 Mover" but 5/106 gives nothing,
// although channel 5 is patched. With one number zero the other decides, so 1/0 gives "12 Spot
// 700". Format 2 goes by the channel even when the fixture is unknown, so 1/999 gives "Hog Spot".
INSTANTIATE_TEST_SUITE_P(Formats, ProfileLookup,
                         ::testing::Values(
                             // Eos: types as patched.
                             ProfileCase{3, Lookup::Channel, 1, 0, "12 Spot 700"}, ProfileCase{3, Lookup::Channel, 9, 0, ""},
                             ProfileCase{3, Lookup::Fixture, 0, 101, "7 Beam"}, ProfileCase{3, Lookup::Pair, 1, 0, "12 Spot 700"},
                             ProfileCase{3, Lookup::Pair, 2, 0, "3 Wash"}, ProfileCase{3, Lookup::Pair, 0, 101, "7 Beam"},
                             ProfileCase{3, Lookup::Pair, 0, 102, "Generic Dimmer"},
                             ProfileCase{3, Lookup::Pair, 5, 105, "4 Mover"}, ProfileCase{3, Lookup::Pair, 5, 106, ""},
                             ProfileCase{3, Lookup::Pair, 0, 0, ""},
                             // grandMA2: the leading type number goes.
                             ProfileCase{4, Lookup::Channel, 1, 0, "Spot 700"}, ProfileCase{4, Lookup::Fixture, 0, 101, "Beam"},
                             ProfileCase{4, Lookup::Pair, 2, 0, "Wash"}, ProfileCase{4, Lookup::Pair, 0, 102, "Generic Dimmer"},
                             ProfileCase{4, Lookup::Pair, 5, 105, "Mover"}, ProfileCase{4, Lookup::Pair, 0, 0, ""},
                             // Whole Hog 2: channels from the user numbers, fixtures from the patch.
                             ProfileCase{2, Lookup::Channel, 1, 0, "Hog Spot"}, ProfileCase{2, Lookup::Channel, 3, 0, ""},
                             ProfileCase{2, Lookup::Fixture, 0, 101, "7 Beam"}, ProfileCase{2, Lookup::Pair, 1, 999, "Hog Spot"},
                             ProfileCase{2, Lookup::Pair, 0, 0, "Hog Zero"}));

struct StripCase {
    const char* name;
    const char* expected;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

// The function under test is static, so these cases need no window and skip the heavier fixture.
class StripTypeNumber : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTypeNumber, DropsTheLeadingNumberUpToTheFirstSpace)
{
    EXPECT_EQ(windMain::MA2ProfileTypeStripTypeNumber(QString::fromLatin1(GetParam().name)),
              QString::fromLatin1(GetParam().expected));
}

// A name that starts with a digit loses everything through its first space, so "4.1 Spot" gives
// "Spot" and "5  Wash" keeps its second space. Starting with a digit but having no space leaves
// nothing, as "7" and "12Wash" show. A leading space means there is no leading number, and " 5
// Wash" stays whole.
INSTANTIATE_TEST_SUITE_P(Names, StripTypeNumber,
                         ::testing::Values(StripCase{"12 Spot 700 Profile", "Spot 700 Profile"}, StripCase{"3 Dimmer", "Dimmer"},
                                           StripCase{"4.1 Spot", "Spot"}, StripCase{"5  Wash", " Wash"},
                                           StripCase{"Generic Dimmer", "Generic Dimmer"}, StripCase{" 5 Wash", " 5 Wash"},
                                           StripCase{"7", ""}, StripCase{"12Wash", ""}, StripCase{"", ""}));

// Channel 10 holds two fixtures and the lookup answers with the first, "Spot A", while fixture
// number 2 leads to "Spot B". Unknown numbers give an empty string.
TEST_F(WindMainShowData, RigProfilesByFixtureNumberAndChannel)
{
    sql("INSERT INTO Fixtures (Channel, FixtureNumber, FixtureType) VALUES (10, 1, 'Spot A'), (10, 2, 'Spot B'), "
        "(11, 3, 'Wash')");
    EXPECT_EQ(window->GetRigChannelProfileString(10), QStringLiteral("Spot A"));
    EXPECT_EQ(window->GetRigChannelProfileString(11), QStringLiteral("Wash"));
    EXPECT_EQ(window->GetRigFixtureProfileString(2), QStringLiteral("Spot B"));
    EXPECT_EQ(window->GetRigChannelProfileString(99), QString());
    EXPECT_EQ(window->GetRigFixtureProfileString(99), QString());
}

// ---- Failure names ----

struct FailureCase {
    // Also the expected exception text once "windMain." is put before it, so it must equal the
    // name the operation raises under.
    const char* name;
    // A callable instead of a member pointer, because these methods differ in their arguments and
    // return types.
    std::function<void(windMain&)> run;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WithoutConnection : public WindMainShowData, public ::testing::WithParamInterface<FailureCase> {};

// Takes the window's database away and expects an exception, whereas the table deletions log an
// error in the same state.
TEST_P(WithoutConnection, RaisesUnderTheOperationsName)
{
    const auto db = window->ShowDB();
    window->SetShowDB(nullptr);
    try {
        GetParam().run(*window);
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.") + QString::fromLatin1(GetParam().name));
    }
    // Reached in both outcomes, as the catch block and ADD_FAILURE both fall through to it.
    window->SetShowDB(db);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, WithoutConnection,
    ::testing::Values(FailureCase{"GetConsoleChannelProfileString", [](windMain& w) { w.GetConsoleChannelProfileString(1); }},
                      FailureCase{"GetConsoleFixtureProfileString", [](windMain& w) { w.GetConsoleFixtureProfileString(1); }},
                      FailureCase{"GetConsoleChannelFixtureProfileString",
                                  [](windMain& w) { w.GetConsoleChannelFixtureProfileString(1, 0); }},
                      FailureCase{"GetRigFixtureProfileString", [](windMain& w) { w.GetRigFixtureProfileString(1); }},
                      FailureCase{"GetRigChannelProfileString", [](windMain& w) { w.GetRigChannelProfileString(1); }},
                      FailureCase{"BuildPresetTypeArray", [](windMain& w) { w.BuildPresetTypeArray(); }},
                      FailureCase{"BuildSetList", [](windMain& w) { w.BuildSetList(); }},
                      FailureCase{"BuildRigCheckObjectArray", [](windMain& w) { w.BuildRigCheckObjectArray(); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- Lists ----

TEST_F(WindMainShowData, PresetTypesSortedOnlyForGrandMA2AndGrandMA3)
{
    // The repeated "2 Color" must come out once. The sort goes by text and not by number, which
    // puts "10 Beam" ahead of "2 Color".
    sql("INSERT INTO PresetData (PresetType) VALUES ('2 Color'), ('10 Beam'), ('2 Color'), ('1 Dimmer')");
    window->SetLoadedConsoleDataFormat(4);
    window->BuildPresetTypeArray();
    EXPECT_EQ(window->ConsoleDataPresetTypes(), (QStringList{"1 Dimmer", "10 Beam", "2 Color"}));
    // Other consoles' types ask for no order: each once, in whatever order the database gives.
    window->SetLoadedConsoleDataFormat(3);
    // Building again must replace the earlier list; if it appended, six entries would come back
    // instead of three.
    window->BuildPresetTypeArray();
    QStringList types = window->ConsoleDataPresetTypes();
    types.sort();
    EXPECT_EQ(types, (QStringList{"1 Dimmer", "10 Beam", "2 Color"}));
}

// Scene names come from both the cue info and the preset info. "Act 1" and "ACT 1" count as one
// name, and the spelling from the cue info wins, so that table's names must be taken in first.
TEST_F(WindMainShowData, SetListIsSortedAndKeepsTheFirstSpelling)
{
    sql("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery) VALUES ('1', '1', 'Woods'), ('1', '2', 'Act 1')");
    sql("INSERT INTO PresetData_PresetInfo (PresetName, Scenery) VALUES ('P1', 'ACT 1'), ('P2', 'Bridge')");
    window->BuildSetList();
    EXPECT_EQ(window->SetNames(), (QStringList{"Act 1", "Bridge", "Woods"}));
}

struct RecordingInit {
    // The list sits outside the template on purpose: a static inside InitRecorder would be a
    // separate list for each view type, and the order between views would be lost.
    static QStringList& calls()
    {
        static QStringList list;
        return list;
    }
};

// Stands in for a real view by overriding InitView without calling the base, so a refresh records
// the view's name and loads no data through it.
template <class View>
class InitRecorder : public View {
public:
    using View::View;
    // The object name is not set by the factory below, so it has to be in place before InitView
    // runs. The this-> is needed because the base class depends on the template parameter.
    void InitView() override { RecordingInit::calls() << this->objectName(); }
};

// Uses no fixture because the view factory has to be installed before the window is created. The
// local objects are destroyed in reverse order, so the scope declared first outlives the prompts
// and their installation.
TEST(WindMainRefreshViews, ReloadsTheNineConsoleDataViewsInOrder)
{
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    windMain::SetViewFactory([](const QString& name, QWidget* parent) -> QWidget* {
        if (name == QLatin1String("viewCueList"))
            return new InitRecorder<cntCueList>(parent);
        if (name == QLatin1String("viewCueData"))
            return new InitRecorder<cntCueData>(parent);
        if (name == QLatin1String("viewChannelData"))
            return new InitRecorder<cntChannelData>(parent);
        if (name == QLatin1String("viewPresetData"))
            return new InitRecorder<cntPresetData>(parent);
        if (name == QLatin1String("viewConsolePatch"))
            return new InitRecorder<cntConsolePatch>(parent);
        if (name == QLatin1String("viewCueLinkCommands"))
            return new InitRecorder<cntCueLinkCommands>(parent);
        if (name == QLatin1String("viewChannelUsage"))
            return new InitRecorder<cntChannelUsage>(parent);
        if (name == QLatin1String("viewGroupData"))
            return new InitRecorder<cntGroupData>(parent);
        if (name == QLatin1String("viewEffectData"))
            return new InitRecorder<cntEffectData>(parent);
        // Other names get no recorder, so the recorded list can hold nothing but the nine views.
        return nullptr;
    });
    // A QPointer turns null if the window is deleted, so it cannot be left dangling after the
    // close.
    QPointer<windMain> window = App::instance().CreateNewDocument();
    ASSERT_TRUE(window);
    const QStringList order{"viewCueList",         "viewCueData",      "viewChannelData", "viewPresetData", "viewConsolePatch",
                            "viewCueLinkCommands", "viewChannelUsage", "viewGroupData",   "viewEffectData"};
    for (bool showProgress : {false, true}) {
        // Drops what window creation or the previous pass recorded, leaving just the calls of this
        // refresh.
        RecordingInit::calls().clear();
        window->RefreshConsoleDataViews(showProgress);
        EXPECT_EQ(RecordingInit::calls(), order) << showProgress;
    }
    // Clears the changed flag first, so the close has no unsaved changes to deal with.
    window->SetContentsChanged(false);
    window->close();
}

// ---- Rig check ----

TEST_F(WindMainShowData, RigCheckRangesAreFoundIgnoringLetterCase)
{
    // Two rows name the same sequence in different letter case, one limited to cues 10 to 20 and
    // one with 0/0. "Pre" has only 0/0, and "Keyless" has no UUID to be loaded by.
    sql("INSERT INTO RigCheck (SequenceID, FromCue, ToCue, UUID) VALUES ('Main <1>', 10, 20, 'A1'), "
        "('MAIN <1>', 0, 0, 'A2'), ('Pre', 0, 0, 'A3'), ('Keyless', 0, 0, '')");
    window->BuildRigCheckObjectArray();
    // Each entry is loaded by its row's UUID: a row without one loads nothing
    // and names no sequence.
    EXPECT_FALSE(window->IsSequenceInRigCheck(QStringLiteral("Keyless")));
    const auto range = window->IsSequenceInRigCheck(QStringLiteral("main <1>"));
    ASSERT_TRUE(range);
    // The first range of the sequence answers.
    EXPECT_EQ(range->GetUUID(), QStringLiteral("A1"));
    EXPECT_TRUE(range->IsCueInRigCheck(10));
    EXPECT_TRUE(range->IsCueInRigCheck(20));
    // Both bounds are included and cue numbers can be fractional, so 20 is inside and 20.5 is
    // outside.
    EXPECT_FALSE(range->IsCueInRigCheck(20.5));
    EXPECT_TRUE(range->IsCueRangeInRigCheck(10, 20));
    // A cue range has to fit entirely: 12 to 25 overlaps 10 to 20 but runs past its end.
    EXPECT_FALSE(range->IsCueRangeInRigCheck(12, 25));
    const auto whole = window->IsSequenceInRigCheck(QStringLiteral("Pre"));
    ASSERT_TRUE(whole);
    // Zero for both bounds means the whole sequence and not just cue 0, so even -3 is inside.
    EXPECT_TRUE(whole->IsCueInRigCheck(-3));
    EXPECT_FALSE(window->IsSequenceInRigCheck(QStringLiteral("Other")));

    // The lookup answers from the built array, so "Pre", found a moment ago, is gone once the
    // array is cleared.
    window->ClearRigCheckObjectArray();
    EXPECT_FALSE(window->IsSequenceInRigCheck(QStringLiteral("Pre")));
}

// Bounds are not swapped when reversed: from 20 to 10 holds nothing, not even 15. FromCue is left
// at its default in the second range, which then runs from 0 to 5; a zero opens the whole sequence
// when ToCue is zero too.
TEST(CRigCheckRange, ReversedRangeHoldsNoCueAndZeroFromIsAnOrdinaryBound)
{
    CRigCheck reversed;
    reversed.FromCue = 20;
    reversed.ToCue = 10;
    EXPECT_FALSE(reversed.IsCueInRigCheck(15));
    CRigCheck fromZero;
    fromZero.ToCue = 5;
    EXPECT_TRUE(fromZero.IsCueInRigCheck(0));
    EXPECT_FALSE(fromZero.IsCueInRigCheck(6));
}

// ---- Production info ----

TEST_F(WindMainShowData, LastImportedFileNameInsertsTheRowOnceThenUpdatesIt)
{
    // An empty table forces the first call to insert; the second then finds that row and must
    // update it.
    sql("DELETE FROM ProductionInfo");
    // The quotes in the name check that it reaches the database as data and does not break the
    // statement.
    window->SetProductionInfoLastImportedFileName(QStringLiteral("Show 'A'.csv"));
    EXPECT_EQ(count(QStringLiteral("ProductionInfo")), 1);
    EXPECT_EQ(text("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("Show 'A'.csv"));
    // An empty name clears the stored one but keeps the row, so the count stays 1 and the text
    // helper returns an empty string instead of "<no row>".
    window->SetProductionInfoLastImportedFileName(QString());
    EXPECT_EQ(count(QStringLiteral("ProductionInfo")), 1);
    EXPECT_EQ(text("SELECT ProductionImportFileName FROM ProductionInfo"), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Both rows start with the same file name, so an update without a row condition would show up as a
// changed "Second".
TEST_F(WindMainShowData, LastImportedFileNameChangesOnlyTheFirstRow)
{
    sql("DELETE FROM ProductionInfo");
    sql("INSERT INTO ProductionInfo (ProductionTitle, ProductionImportFileName) VALUES ('First', 'old'), ('Second', 'old')");
    window->SetProductionInfoLastImportedFileName(QStringLiteral("new.xml"));
    EXPECT_EQ(text("SELECT ProductionImportFileName FROM ProductionInfo WHERE ProductionTitle = 'First'"),
              QStringLiteral("new.xml"));
    EXPECT_EQ(text("SELECT ProductionImportFileName FROM ProductionInfo WHERE ProductionTitle = 'Second'"),
              QStringLiteral("old"));
}

// ---- Rig text ----

TEST_F(WindMainShowData, RigTextFieldHeadingsGiveTheirColumns)
{
    // Headings match in any letter case, as "CHANNEL" and "user 3" show, but spaces are not
    // trimmed: "Channel " is unknown. A column name is not accepted in place of its heading, so
    // "UserField1" is unknown too. Unknown headings come back inside a message text, not as an
    // empty string, and callers can't tell them apart by emptiness.
    const std::pair<const char*, const char*> cases[] = {
        {"Label", "Name"},
        {"Lens", "FrontLens"},
        {"Gobo/Colour Load", "WheelLoad"},
        {"System", "DMXSystem"},
        {"Internal ID", "UUID"},
        {"CHANNEL", "Channel"},
        {"user 3", "UserField3"},
        {"DMX Universe/Address Formatted", "DMX Universe/Address Formatted"},
        {"lamp power", "Lamp Power"},
        {"Weight", "Weight"},
        {"Channel ", "unkown user field 'Channel '"},
        {"UserField1", "unkown user field 'UserField1'"},
        {"", "unkown user field ''"},
    };
    for (const auto& [heading, column] : cases)
        EXPECT_EQ(window->GetDBFieldNameForUserFieldName(QString::fromLatin1(heading)), QString::fromLatin1(column)) << heading;
}

TEST_F(WindMainShowData, RigTextImportWithoutAFileLogsAndChangesNoFixture)
{
    window->SetImportLogText(QString());
    // Cleared so that the flag checked at the end can only come from the import call, which marks
    // the show as changed even though no file was read.
    window->SetContentsChanged(false);
    window->ImportRigTextFile(FolderItem(QStringLiteral("/nonexistent/rig.txt")), QStringLiteral("\t"), true, true);
    EXPECT_EQ(window->ImportLogText(),
              QStringLiteral("----------------------------------\nImporting Rig Text File FAIL - No File\n"));
    EXPECT_EQ(count(QStringLiteral("Fixtures")), 0);
    EXPECT_TRUE(window->ContentsChanged());
}

} // namespace

namespace {

// The doubled quote in the SQL stores the cue number 1'a, which the lookup must match as plain
// text. Channel 5 has that cue in sequences A and B, so two rows come back, with A current first.
// Cue 2 and channel 6 are decoys.
TEST_F(WindMainShowData, ChannelCueEntryFindsTheChannelsRowsOfACueOrNone)
{
    sql("INSERT INTO CueData (Channel, CueNumber, SequenceID) VALUES (5, '1''a', 'A'), (5, '1''a', 'B'), (5, '2', 'A'), "
        "(6, '1''a', 'A')");
    auto rs = window->GetChannelCueEntry(5, QStringLiteral("1'a"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Field(QStringLiteral("SequenceID"))->StringValue(), QStringLiteral("A"));
    EXPECT_FALSE(window->GetChannelCueEntry(7, QStringLiteral("1'a")));

    DebugLog::Capture log;
    sql("DROP TABLE CueData");
    // A failed query gives null just as an empty result does; the single debug log line is what
    // tells the two apart.
    EXPECT_FALSE(window->GetChannelCueEntry(5, QStringLiteral("2")));
    EXPECT_EQ(log.lines().size(), 1);
}

} // namespace

namespace {

// A missing table is handled more gently than a missing connection: the same lookups return an
// empty type and log one line each, two in all, where without a database they raise.
TEST_F(WindMainShowData, WholeHog2LookupsWithoutTheirTableGiveNoTypeNotAFailure)
{
    window->SetLoadedConsoleDataFormat(2);
    sql("DROP TABLE Hog2UserNums");
    DebugLog::Capture log;
    EXPECT_EQ(window->GetConsoleChannelProfileString(1), QString());
    EXPECT_EQ(window->GetConsoleChannelFixtureProfileString(1, 5), QString());
    EXPECT_EQ(log.lines().size(), 2);
}

} // namespace
