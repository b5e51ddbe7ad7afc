/*
 * Runs the profile library's upgrade steps from versions 1 to 4, mostly one step at a time and in
 * some tests through UpdateProfileDatabaseSchema, which chains them. A test builds an old library
 * with make, adds rows or part of the new columns, may have SQLite refuse a statement through an
 * authorizer or a trigger, and then runs the step. The outcome is read from the stored version,
 * the boxes in prompts, the lines in log, the window events in host and the tables themselves.
 * Refusals go in after the set-up, because both use the same connection.
 */
#include "ProfileUpgradeFixture.h"

#include "db/LibraryDBSchema.h"
#include "db/ShowDBSchema.h"
#include "db/upgrade/ProfileDBToolsUpgrade.h"
#include "platform/text/FwText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString eol = fw::EndOfLine();

class ProfileUpgradeStepTest : public ProfileUpgradeFixture {
protected:
    // Inserts a load for the profile "Spot", whether or not such a profile exists, and returns its
    // rowID. The given values are put after the two fixed columns.
    int64_t wheelLoad(const QString& name, const QList<std::pair<QString, QVariant>>& values = {})
    {
        DatabaseRecord r;
        r.Column("WheelLoad_Name", name);
        r.Column("WheelLoad_ProfileName", "Spot");
        for (const auto& [column, value] : values)
            put(r, column, value);
        // EXPECT rather than ASSERT, since a failed ASSERT returns without a value and so compiles
        // only in functions returning void.
        EXPECT_TRUE(db->InsertRecord("WheelLoad", r)) << db->ErrorMessage().toStdString();
        return db->LastRowID();
    }
    // The first `count` columns of that version (-1: all), as an interrupted older run left them.
    void addColumns(int version, int count = -1)
    {
        // The list is in the order in which the step adds its columns, so the first `count`
        // entries are what a run stopped part-way would have left.
        const QList<OldProfileLibrary::Column> list = OldProfileLibrary::AddedIn(version);
        // One transaction around the ALTERs means one commit for the whole set instead of one for
        // each column.
        ASSERT_TRUE(db->BeginTransaction());
        for (int i = 0; i < list.size() && (count < 0 || i < count); ++i)
            exec("ALTER TABLE " + list[i].table + " ADD " + list[i].name + " " + list[i].type);
        ASSERT_TRUE(db->Commit());
    }
    // Names the columns a version adds to one table, in the order of adding. The tests use it both
    // as an ordered list and to ask which columns are missing.
    static QStringList names(int version, const QString& table)
    {
        QStringList out;
        for (const OldProfileLibrary::Column& c : OldProfileLibrary::AddedIn(version))
            if (c.table == table)
                out << c.name;
        return out;
    }
    // A key is exactly 32 upper-case hex digits, without hyphens or braces, so a placeholder such
    // as "KEEP1" or "A1B2" does not pass for one.
    static bool isKey(const QString& uuid)
    {
        static const QRegularExpression hex("^[0-9A-F]{32}$");
        return hex.match(uuid).hasMatch();
    }
    // Seconds from local midnight on 1 January 1904 until now, the scale the TimeStamp column
    // uses. By 2024 that is about 3.79 billion, more than a signed 32-bit integer holds, so the
    // value stays a double.
    static double secondsSince1904()
    {
        return double(QDateTime(QDate(1904, 1, 1), QTime(0, 0)).msecsTo(QDateTime::currentDateTime())) / 1000.0;
    }
};

// --- 1 to 2

TEST_F(ProfileUpgradeStepTest, From1AddsTheOptionColumnsAndStampsEveryProfileWithOneMoment)
{
    make(1);
    for (const char* name : {"Spot", "Wash", "Beam"})
        profile(name);
    // Tracing starts after the inserts, so the set-up adds nothing to the batch count checked
    // below.
    traceBatches();
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_1_To_2());
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_EQ(version(), 2);
    EXPECT_TRUE(DBUpgrade::MissingColumns(*db, "ProfileOptions", names(2, "ProfileOptions")).isEmpty());
    // DISTINCT gives one row only if the three profiles hold the same value. A clock reading taken
    // anew for each profile could give several.
    const QStringList stamps = column("SELECT DISTINCT TimeStamp FROM FixtureProfiles");
    ASSERT_EQ(stamps.size(), 1);
    // The five seconds allow for the time between the step's clock reading and this one.
    EXPECT_NEAR(stamps[0].toDouble(), secondsSince1904(), 5.0);
    EXPECT_EQ(batches.size(), 1); // the time-stamp pass, as one batch
    EXPECT_EQ(stepLines(), stepPair(1));
    EXPECT_TRUE(host.events.isEmpty()); // this step shows no progress window
}

TEST_F(ProfileUpgradeStepTest, From1WithoutProfilesBeginsNoBatch)
{
    make(1);
    // With three profiles the step begins one batch for the stamps. With none there is nothing to
    // stamp, so no batch begins, yet the version still moves to 2.
    traceBatches();
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_1_To_2());
    EXPECT_TRUE(batches.isEmpty());
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_EQ(version(), 2);
}

// The profile here has no option rows, so version 2 is written although a column is missing. With
// an option row the same refusal keeps version 1, as the next test shows.
TEST_F(ProfileUpgradeStepTest, From1AFailedAdditionShowsItsBoxRunsTheRestAndStillWritesVersion2)
{
    make(1);
    profile("Spot");
    // The first number is the ALTER at which refusal begins, counted from 1, and the second is how
    // many are refused, with -1 for no limit. Here the fifth of twelve is denied and the others go
    // through.
    refuseAlters(5, 1); // Option_Choice5
    ProfileDBTools::UpdateProfileDatabaseSchema();
    // The driver's opening and closing boxes enclose the one the step shows for its refused
    // column.
    EXPECT_EQ(prompts->messages(),
              QStringList({"Profile Database created with an earlier software version." + eol + "Database will be updated.",
                           "FixtureProfiles Database Update Error." + eol + "Unable to add columns - Option_Choice5." + eol
                               + "not authorized",
                           "An error occured while attempting to upgrade the database."}));
    EXPECT_EQ(altersSeen, 12); // the other eleven still ran
    EXPECT_EQ(DBUpgrade::MissingColumns(*db, "ProfileOptions", names(2, "ProfileOptions")), QStringList({"Option_Choice5"}));
    // The time stamps are written even though a column addition failed before them.
    EXPECT_GT(value("SELECT TimeStamp FROM FixtureProfiles").toDouble(), 0.0);
    EXPECT_EQ(version(), 2); // the driver stops; the next start goes on from version 2
    EXPECT_EQ(stepLines(), QStringList({"ProfileDB - Updating version 1 to version 2",
                                        "ProfileDB - Update version 1 to version 2 ENCOUNTERED ERRORS"}));
}

TEST_F(ProfileUpgradeStepTest, From1OverOptionRowsAColumnItCannotAddKeepsTheRestAndLeavesVersion1)
{
    // The step from version 2 reads every option column of these rows.
    make(1);
    // This single option row is what keeps the library at version 1 below: moving on would leave
    // the next step reading a column that is not there.
    option(profile("Spot"), "Fan", 1, "Auto", false);
    refuseAlters(5, 1);
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_1_To_2());
    EXPECT_EQ(prompts->messages().size(), 1);
    // What did take effect stays: the other columns and the time stamps.
    EXPECT_EQ(DBUpgrade::MissingColumns(*db, "ProfileOptions", names(2, "ProfileOptions")), QStringList({"Option_Choice5"}));
    EXPECT_NEAR(value("SELECT TimeStamp FROM FixtureProfiles").toDouble(), secondsSince1904(), 5.0);
    EXPECT_EQ(version(), 1);
    EXPECT_EQ(stepLines().last(), "ProfileDB - Update version 1 to version 2 ENCOUNTERED ERRORS");
}

// The additions fail as duplicates, so the step reports errors, but no column is missing
// afterwards and version 2 is written despite the option row. What holds the version back is a
// missing column, not a failed ALTER.
TEST_F(ProfileUpgradeStepTest, From1WithAllTwelveColumnsThereShowsTheirBoxesFailsAndWritesVersion2)
{
    make(1);
    option(profile("Spot"), "Fan", 1, "Auto", false);
    addColumns(2);
    ProfileDBTools::UpdateProfileDatabaseSchema();
    QStringList expected{"Profile Database created with an earlier software version." + eol + "Database will be updated."};
    // This step shows a box of its own for each column that fails, twelve here. The steps from
    // versions 3 and 4 gather their messages into one box instead.
    for (const QString& c : names(2, "ProfileOptions"))
        expected << "FixtureProfiles Database Update Error." + eol + "Unable to add columns - " + c + "." + eol
                        + "duplicate column name: " + c;
    expected << "An error occured while attempting to upgrade the database.";
    EXPECT_EQ(prompts->messages(), expected);
    EXPECT_GT(value("SELECT TimeStamp FROM FixtureProfiles").toDouble(), 0.0); // stamped again
    EXPECT_EQ(version(), 2);
    EXPECT_EQ(stepLines(), QStringList({"ProfileDB - Updating version 1 to version 2",
                                        "ProfileDB - Update version 1 to version 2 ENCOUNTERED ERRORS"}));

    // The next start takes the library on from version 2.
    prompts->clear();
    // Cleared so that stepLines below holds the second run alone, which goes through the steps
    // from 2, 3 and 4.
    log.clear();
    ProfileDBTools::UpdateProfileDatabaseSchema();
    EXPECT_EQ(prompts->messages().last(), "Fixture Profile database updated to v5");
    EXPECT_EQ(stepLines(), stepPair(2) + stepPair(3) + stepPair(4));
}

// --- 2 to 3

TEST_F(ProfileUpgradeStepTest, From2PacksEachProfilesParametersAndOptionsAndKeysEveryRow)
{
    make(2);
    // Mode 1 has no channels, mode 2 four, mode 3 a negative count and mode 4 two. The parameter
    // rows below are given as profile row, mode, channel and text.
    const int64_t spot = profile("Spot", {{"Control_DMXModeChans1", 0},
                                          {"Control_DMXModeChans2", 4},
                                          {"Control_DMXModeChans3", -3},
                                          {"Control_DMXModeChans4", 2}});
    const int64_t wash = profile("Wash", {{"Control_DMXModeChans1", 1}});
    parameter(spot, 2, 1, "A");
    parameter(spot, 2, 2, "B");
    parameter(spot, 2, 4, "D");
    parameter(spot, 2, 1, "Z");       // a later row of channel 1: the first one wins
    parameter(spot, 1, 1, "unused");  // mode 1 has no channels
    parameter(spot, 4, 3, "beyond");  // mode 4 has two channels only
    parameter(wash, 1, 1, "Dim;mer"); // ";" inside a value is written as it is
    // The tab and the CR inside these values test the option text, in which a CR also ends each
    // option.
    const CProfileOption first = option(spot, "Fan\tMode", 1, "On\rLine", true);
    const CProfileOption second = option(spot, "Curve", 2, "Square", false);
    for (const char* name : {"Standard", "Festival"})
        wheelLoad(name);
    // The step copies parameters and options into the profile row and leaves the source rows
    // alone. This snapshot is compared again after it.
    const QStringList oldRows = column("SELECT Parameters_ParameterText FROM Parameters ORDER BY rowID")
                                + column("SELECT Option_Name FROM ProfileOptions ORDER BY rowID");

    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_2_To_3());
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_EQ(version(), 3);
    EXPECT_EQ(value("SELECT Control_DMXModeParameterList1 FROM FixtureProfiles WHERE rowID = 2").toString(), "Dim;mer");
    // Mode 2 has four channels and no row for channel 3, which leaves an empty place between B and
    // D. "Z" is dropped because channel 1 already has "A".
    EXPECT_EQ(value("SELECT Control_DMXModeParameterList2 FROM FixtureProfiles WHERE rowID = 1").toString(), "A;B;;D");
    // The lists of modes without channels keep what they loaded, written back as the record holds it.
    EXPECT_EQ(value("SELECT quote(Control_DMXModeParameterList1) FROM FixtureProfiles WHERE rowID = 1").toString(), "''");
    // quote() tells NULL from empty text: the first reads NULL, the second ''. The negative count
    // of mode 3 is treated like no channels at all.
    EXPECT_EQ(value("SELECT quote(Control_DMXModeParameterList3) FROM FixtureProfiles WHERE rowID = 1").toString(), "''");
    // The one row for mode 4 lies beyond its two channels. A mode with no text inside its range
    // gets an empty list, not the bare ";" that two empty items would pack to.
    EXPECT_EQ(value("SELECT Control_DMXModeParameterList4 FROM FixtureProfiles WHERE rowID = 1"), QVariant(QString()));
    const QString options = value("SELECT Options_ProfileOptions FROM FixtureProfiles WHERE rowID = 1").toString();
    // Options follow in row order and each is closed by a CR, the last one too.
    EXPECT_EQ(options, first.Serialise() + QChar(13) + second.Serialise() + QChar(13));
    EXPECT_EQ(options.count(QChar(13)), 2); // a CR inside a value does not end the option's line
    EXPECT_EQ(value("SELECT quote(Options_ProfileOptions) FROM FixtureProfiles WHERE rowID = 2").toString(), "''");
    EXPECT_EQ(column("SELECT count(*) FROM FixtureProfiles WHERE TimeStamp > 0"), QStringList({"2"}));

    QStringList keys = column("SELECT UUID FROM FixtureProfiles") + column("SELECT UUID FROM WheelLoad");
    ASSERT_EQ(keys.size(), 4);
    for (const QString& k : keys)
        EXPECT_TRUE(isKey(k)) << k.toStdString();
    // Two profiles and two loads give four different keys, so a key is not repeated across the two
    // tables either.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 4);

    EXPECT_EQ(column("SELECT Parameters_ParameterText FROM Parameters ORDER BY rowID")
                  + column("SELECT Option_Name FROM ProfileOptions ORDER BY rowID"),
              oldRows);
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
    // A lower bound, not an exact count: one repaint after the columns and one for each of the two
    // profiles.
    EXPECT_GE(host.events.count("repaint"), 3); // after the columns, after each profile
    EXPECT_EQ(stepLines(), stepPair(2));
}

// In this step a duplicate column is an error that undoes the whole step. The steps from versions
// 3 and 4 log duplicates and carry on as long as no column is missing.
TEST_F(ProfileUpgradeStepTest, From2WithItsKeyColumnsAlreadyThereShowsTheirBoxesFailsAndKeepsVersion2)
{
    // As a run of an earlier program that stopped before its version write left them.
    make(2);
    exec("ALTER TABLE FixtureProfiles ADD UUID varchar");
    exec("ALTER TABLE WheelLoad ADD UUID varchar");
    profile("Spot", {{"UUID", "KEEP1"}});
    wheelLoad("Standard");
    // Taken with the key columns and rows in place, so the comparison after the step also covers
    // the "KEEP1" key, which must not be replaced.
    const QStringList before = dump();

    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_2_To_3());
    EXPECT_EQ(prompts->messages(), QStringList({"FixtureProfiles Database Update Error." + eol + "Unable to add columns - UUID."
                                                    + eol + "duplicate column name: UUID",
                                                "WheelLoad Database Update Error." + eol + "Unable to add columns - UUID." + eol
                                                    + "duplicate column name: UUID"}));
    EXPECT_TRUE(log.contains("profileDB update error (FixtureProfiles) - Unable to add column UUID. DB error : duplicate "
                             "column name: UUID"));
    EXPECT_TRUE(log.contains("profileDB update error (WheelLoad) - Unable to add column UUID. DB error : duplicate column "
                             "name: UUID"));
    EXPECT_EQ(stepLines().last(), "ProfileDB - Update version 2 to version 3 ENCOUNTERED ERRORS");
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
    // Without its version the step keeps none of its work.
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(version(), 2);
}

TEST_F(ProfileUpgradeStepTest, From2ProfilesThatCannotBeLoadedAreListedInOneBox)
{
    make(2);
    // In a new table the rows get rowIDs 1 to 8 in this order, which the trigger and the expected
    // messages rely on.
    for (int i = 1; i <= 8; ++i)
        profile(QString("Profile %1").arg(i));
    // Converting profile 1 takes rows 2 and 7 away before their turn.
    exec("CREATE TRIGGER vanish AFTER UPDATE ON FixtureProfiles WHEN NEW.rowID = 1 BEGIN "
         "DELETE FROM FixtureProfiles WHERE rowID IN (2, 7); END");
    // The result is true although two profiles were lost on the way. Rows 2 and 7 are still tried
    // after they are gone, so the rows to convert are settled before the first is written.
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_2_To_3());
    EXPECT_EQ(prompts->messages(), QStringList({"Profile Update Error !" + eol + "Profile Load Error: rowID 2" + eol
                                                + "Profile Load Error: rowID 7" + eol}));
    EXPECT_TRUE(log.contains("Profile : 2 Did not load. Msg : "));
    EXPECT_TRUE(log.contains("Profile : 7 Did not load. Msg : "));
    EXPECT_TRUE(log.contains("profileDB update error (FixtureProfiles) - Updating profile fields. DB error : "));
    EXPECT_EQ(version(), 3);
}

TEST_F(ProfileUpgradeStepTest, From2AProfileThatCannotBeSavedIsListedAndTheUpgradeGoesOn)
{
    make(2);
    for (const char* name : {"Spot", "Wash", "Beam"})
        profile(name, {{"Control_DMXModeChans1", 1}});
    // Relies on the three profiles having rowIDs 1 to 3, in the order they were inserted.
    for (int64_t id = 1; id <= 3; ++id)
        parameter(id, 1, 1, "Dimmer");
    // ABORT undoes just the refused UPDATE and leaves the transaction around it open, so the other
    // profiles can still be written and committed.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON FixtureProfiles WHEN OLD.rowID = 2 BEGIN SELECT RAISE(ABORT, 'boom'); END");
    ProfileDBTools::UpdateProfileDatabaseSchema();
    // One profile that cannot be saved does not stop the driver from reaching version 5. "boom"
    // appears in no later box, so the steps from 3 and 4 do not write row 2.
    EXPECT_EQ(prompts->messages(),
              QStringList({"Profile Database created with an earlier software version." + eol + "Database will be updated.",
                           "Profile Update Error !" + eol + "Profile Save Error: rowID 2" + eol,
                           "Fixture Profile database updated to v5"}));
    EXPECT_TRUE(log.contains("Profile : 2 Did not save. Msg : boom"));
    EXPECT_EQ(stepLines(), stepPair(2) + stepPair(3) + stepPair(4));
    // Row 2 keeps NULL in its list, while its neighbours on both sides are packed.
    EXPECT_EQ(column("SELECT quote(Control_DMXModeParameterList1) FROM FixtureProfiles ORDER BY rowID"),
              QStringList({"'Dimmer'", "NULL", "'Dimmer'"}));
    EXPECT_EQ(version(), 5);
}

// A refusal met while the wheel loads get their keys, either of one row's write or of the commit
// that ends them. The name becomes part of the test's name, so it may hold letters and digits
// only.
struct WheelLoadFault {
    const char* name;
    bool refuseRelease; // else a trigger refuses the second load's write
    QString listed;     // the box's lines after its heading
    QString logged;     // what follows "DB error : " in the line after the box
    int keyed;          // loads that hold their new key afterwards
};

void PrintTo(const WheelLoadFault& c, std::ostream* os) { *os << c.name; }

class From2WheelLoadFaultTest : public ProfileUpgradeStepTest, public ::testing::WithParamInterface<WheelLoadFault> {
protected:
    // An authorizer callback for SQLite, which takes a plain function pointer, so it is static and
    // gets the test object through `self`. SQLite passes the savepoint operation as the first text
    // argument. The first RELEASE is denied, which makes that statement fail with "not
    // authorized", and everything else is allowed.
    static int refuseFirstRelease(void* self, int action, const char* what, const char*, const char*, const char*)
    {
        auto* t = static_cast<From2WheelLoadFaultTest*>(self);
        if (action == SQLITE_SAVEPOINT && qstrcmp(what, "RELEASE") == 0 && !t->released) {
            t->released = true;
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }
    // Makes the refusal happen once. Without it later RELEASE statements would be denied too.
    // GoogleTest builds a new object for each case, so it starts out false every time.
    bool released = false;
};

TEST_P(From2WheelLoadFaultTest, IsListedInItsBoxAndLeavesTheResultAsItWas)
{
    const WheelLoadFault& c = GetParam();
    make(2);
    for (const char* name : {"Standard", "Festival", "Touring"})
        wheelLoad(name);
    if (c.refuseRelease) {
        // The authorizer is set on the raw SQLite handle, so the connection is locked meanwhile.
        // The lock ends with this block, before the step runs.
        auto lock = db->LockConnection();
        sqlite3_set_authorizer(db->Handle(), &From2WheelLoadFaultTest::refuseFirstRelease, this);
    } else {
        exec("CREATE TRIGGER refuse BEFORE UPDATE ON WheelLoad WHEN OLD.rowID = 2 BEGIN SELECT RAISE(ABORT, 'boom'); END");
    }
    // Neither refusal changes the result: the step returns true and moves to version 3, and the
    // box and the log alone tell of it.
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_2_To_3());
    EXPECT_EQ(prompts->messages(), QStringList({"Wheel Load Update Error !" + eol + c.listed}));
    // The filter picks out the wheel-load error lines, and comparing the whole list also shows
    // that there is exactly one.
    EXPECT_EQ(log.lines().filter("profileDB update error (WheelLoad)"),
              QStringList({"profileDB update error (WheelLoad) - Updating profile wheel loads. DB error : " + c.logged}));
    EXPECT_EQ(version(), 3);
    EXPECT_EQ(stepLines(), stepPair(2));
}

// With a refused write the box says "boom", but the commit after it succeeds and the log line ends
// empty. With a refused commit both say "not authorized".
INSTANTIATE_TEST_SUITE_P(Faults, From2WheelLoadFaultTest,
                         // The line reads the connection after the box: the commit's outcome, which a
                         // refused write before it does not outlast.
                         ::testing::Values(WheelLoadFault{"RefusedWrite", false, "boom" + fw::EndOfLine(), "", 2},
                                           WheelLoadFault{"RefusedCommit", true, "not authorized" + fw::EndOfLine(),
                                                          "not authorized", 0}),
                         [](const ::testing::TestParamInfo<WheelLoadFault>& info) { return std::string(info.param.name); });

TEST_F(ProfileUpgradeStepTest, OneProfileConversionFollowsTheLayoutRulesAndReportsAMissingRow)
{
    // The conversion is called directly on a version 3 library, where the list columns can be
    // filled beforehand to see which of them it overwrites.
    make(3);
    const int64_t spot = profile("Spot", {{"Control_DMXModeChans1", 0},
                                          {"Control_DMXModeParameterList1", "keep0"},
                                          {"Control_DMXModeChans2", 3},
                                          {"Control_DMXModeParameterList2", "old2"},
                                          {"Control_DMXModeChans3", -1},
                                          {"Control_DMXModeParameterList3", "keepNeg"},
                                          {"Control_DMXModeChans5", 2},
                                          {"Control_DMXModeParameterList5", "old5"},
                                          {"Control_DMXModeChans6", 2000000000},
                                          {"Options_ProfileOptions", "kept"},
                                          {"UUID", "A1B2"}});
    parameter(spot, 2, 3, "Tilt");
    parameter(spot, 1, 1, "Pan");
    parameter(spot, 6, 2, "Dimmer");
    // Empty text means success. A failure comes back as one line without a line end and without a
    // box, so the calling step can gather such lines under one heading.
    EXPECT_EQ(ProfileDBTools::UpdateProfile_ParametersAndOptions_2_To_3(spot), "");
    // A damaged channel count is read as the most channels a mode can have.
    const QString six = value("SELECT Control_DMXModeParameterList6 FROM FixtureProfiles").toString();
    EXPECT_TRUE(six.startsWith(";Dimmer;;"));
    // 65535 separators stand between 65536 places, so the stored count of 2000000000 has been cut
    // to 65536 channels.
    EXPECT_EQ(six.count(';'), 65535);
    // Counts of 0 and -1 keep the old lists. Three channels with a text on the third give
    // ";;Tilt", and mode 5, with two channels and no rows, has "old5" replaced by empty text. The
    // options stay because the profile has no option rows. In SQLite "||" with a NULL gives NULL,
    // so none of the five is NULL.
    EXPECT_EQ(column("SELECT Control_DMXModeParameterList1 || '|' || Control_DMXModeParameterList2 || '|' || "
                     "Control_DMXModeParameterList3 || '|' || Control_DMXModeParameterList5 || '|' || "
                     "Options_ProfileOptions FROM FixtureProfiles"),
              QStringList({"keep0|;;Tilt|keepNeg||kept"}));
    // A new key whatever the profile held.
    const QString key = value("SELECT UUID FROM FixtureProfiles").toString();
    EXPECT_TRUE(isKey(key)) << key.toStdString();

    // No row 12 exists. The failure is returned and logged, but no box appears.
    EXPECT_EQ(ProfileDBTools::UpdateProfile_ParametersAndOptions_2_To_3(12), "Profile Load Error: rowID 12");
    EXPECT_TRUE(log.contains("Profile : 12 Did not load. Msg : "));
    EXPECT_TRUE(prompts->messages().isEmpty());
}

// --- every step

class RefusedVersionWriteTest : public ProfileUpgradeStepTest, public ::testing::WithParamInterface<int> {};

// Runs each step with the write of its version number refused. The step still returns true and
// logs its normal pair of lines, so the box and the unchanged version are the signs of the
// refusal.
TEST_P(RefusedVersionWriteTest, ShowsItsBoxLeavesTheResultAndKeepsTheOldVersion)
{
    const int from = GetParam();
    make(from);
    profile("Spot");
    // Created after make has stored the old version, so the first write it refuses is the step's
    // own.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ABORT, 'boom'); END");
    const QStringList before = dump();
    bool (*const steps[])()
        = {ProfileDBTools::UpdateProfileDBVersion_From_1_To_2, ProfileDBTools::UpdateProfileDBVersion_From_2_To_3,
           ProfileDBTools::UpdateProfileDBVersion_From_3_To_4, ProfileDBTools::UpdateProfileDBVersion_From_4_To_5};
    // The table starts with the step from version 1, hence the index from - 1.
    EXPECT_TRUE(steps[from - 1]());
    EXPECT_EQ(prompts->messages(), QStringList({"FixtureProfiles Database Update Error." + eol + "boom"}));
    EXPECT_EQ(stepLines(), stepPair(from));
    // The step from version 2 keeps its work only with its version; the others'
    // additions take effect on their own and stay.
    if (from == 2) {
        EXPECT_EQ(dump(), before);
    } else {
        for (const char* table : {"FixtureProfiles", "ProfileOptions", "WheelLoad"})
            EXPECT_TRUE(DBUpgrade::MissingColumns(*db, table, names(from + 1, table)).isEmpty()) << table;
    }
    EXPECT_EQ(version(), from);
}

// The end of Range is exclusive, so this runs for versions 1 to 4, matching the four entries in
// the table of steps.
INSTANTIATE_TEST_SUITE_P(Steps, RefusedVersionWriteTest, ::testing::Range(1, 5));

// --- 3 to 4

TEST_F(ProfileUpgradeStepTest, From3AppendsTheColourPositions21To32)
{
    make(3);
    const qsizetype before = columnNames("WheelLoad").size();
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_3_To_4());
    EXPECT_TRUE(prompts->messages().isEmpty());
    const QList<DBUpgrade::ColumnInfo> columns = DBUpgrade::TableColumns(*db, "WheelLoad");
    // 3 wheels, 12 positions (21 to 32) and 3 columns for each position make 108.
    ASSERT_EQ(columns.size(), before + 108);
    QStringList added;
    // SQLite appends added columns at the end of the table, so those past the old count are the
    // new ones, in the order in which they were added.
    for (qsizetype i = before; i < columns.size(); ++i) {
        added << columns[i].name;
        EXPECT_EQ(columns[i].type, "varchar");
    }
    EXPECT_EQ(added, names(4, "WheelLoad"));
    EXPECT_EQ(added.first(), "ColourLoad_Wh1_Pos21_Man");
    EXPECT_EQ(added.last(), "ColourLoad_Wh3_Pos32_Title");
    EXPECT_EQ(version(), 4);
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
    EXPECT_EQ(stepLines(), stepPair(3));
}

// Duplicates alone do not fail this step: no column is missing afterwards, so it logs them, shows
// no box and writes version 4.
TEST_F(ProfileUpgradeStepTest, From3WithEveryColumnThereLogsTheDuplicatesAndSucceeds)
{
    make(3);
    addColumns(4);
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_3_To_4());
    EXPECT_TRUE(prompts->messages().isEmpty());
    QString messages;
    // The duplicates share one log entry, each message closed by a line end, in the order of the
    // additions.
    for (const QString& c : names(4, "WheelLoad"))
        messages += "duplicate column name: " + c + eol;
    const QStringList lines = log.lines();
    const qsizetype at = lines.indexOf("ProfileDB - Duplicate column: ColourLoad_Wh");
    ASSERT_GE(at, 0);
    // value() gives empty text when the index is past the end, so a missing second line fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(lines.value(at + 1), "ProfileDB - ErrorMessage: " + messages);
    EXPECT_EQ(version(), 4);
}

TEST_F(ProfileUpgradeStepTest, From3WithoutAWheelLoadTableFailsWithEveryMessage)
{
    make(3);
    exec("DROP TABLE WheelLoad");
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_3_To_4());
    QString messages;
    // The step does not stop at the first failure. It tries all 108 additions, and each adds the
    // same message.
    for (int i = 0; i < 108; ++i)
        messages += "no such table: WheelLoad" + eol;
    EXPECT_EQ(prompts->messages(),
              QStringList({"Profile Database Update Error." + eol + "Unable to add columns - ColourLoad_Wh." + eol + messages}));
    EXPECT_TRUE(log.contains("Profile update error (WheelLoad) - Unable to add column ColourLoad_Wh. DB error : no such table"));
    EXPECT_EQ(version(), 3);
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
}

TEST_F(ProfileUpgradeStepTest, From3DuplicatesDoNotExcuseAColumnThatIsStillMissing)
{
    make(3);
    addColumns(4, 50);
    const QStringList before = columnNames("WheelLoad");
    // SQLite finds a duplicate name before it asks the authorizer, so the 50 columns already there
    // do not use up the refusal, and it falls on the fifty-first.
    refuseAlters(1, 1); // the first column that is not there yet
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_3_To_4());
    const QStringList shown = prompts->messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Profile Database Update Error." + eol + "Unable to add columns - ColourLoad_Wh." + eol
                                    + "duplicate column name: ColourLoad_Wh1_Pos21_Man" + eol));
    // The 57 additions after the refused one succeed and add no message, so the refusal is the
    // last line of the box.
    EXPECT_TRUE(shown[0].endsWith("not authorized" + eol));
    EXPECT_EQ(version(), 3);
    // The additions that took effect stay; only the refused one is missing.
    const QStringList missing = DBUpgrade::MissingColumns(*db, "WheelLoad", names(4, "WheelLoad"));
    ASSERT_EQ(missing.size(), 1);
    // The missing column was not there before the step either, so the step has taken nothing away.
    EXPECT_FALSE(before.contains(missing[0]));
    EXPECT_GT(columnNames("WheelLoad").size(), before.size());
}

// --- 4 to 5

TEST_F(ProfileUpgradeStepTest, From4MovesAnimationWheelsOntoEffectWheel3)
{
    make(4);
    // The four profiles cover the flag set, cleared and NULL, and the flag set without a size.
    profile("Anim", {{"Effect_HasAnimationWheel", 1}, {"Effect_AnimationSize", "D Size (49.5mm)"}});
    profile("Plain", {{"Effect_HasAnimationWheel", 0}, {"Effect_AnimationSize", "B Size"}});
    profile("Unset");
    profile("NoSize", {{"Effect_HasAnimationWheel", 1}});
    // Loads go by their own EffectLoad_HasAnimation flag: all of them belong to "Spot", which is
    // not in this library, and still two are converted.
    wheelLoad("Anim", {{"EffectLoad_HasAnimation", 1},
                       {"EffectLoad_Animation_ID", "A1"},
                       {"EffectLoad_Animation_Man", "Acme"},
                       {"EffectLoad_Animation_Title", "Flames"}});
    wheelLoad("Plain", {{"EffectLoad_HasAnimation", 0}, {"EffectLoad_Animation_ID", "A2"}});
    wheelLoad("Unset", {{"EffectLoad_Animation_ID", "A3"}});
    wheelLoad("Nameless", {{"EffectLoad_HasAnimation", 1}});

    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_EQ(version(), 5);
    // A flagged profile gets wheel 3 as an animation wheel with one position and the old size,
    // where a missing size becomes empty text. The old flag keeps its value. "Unset" is filtered
    // out because its NULL would turn the whole joined text into NULL.
    EXPECT_EQ(column("SELECT quote(Effect_HasWheel3) || ' ' || quote(Effect_IsAnimationWheel3) || ' ' || "
                     "quote(Effect_PositionsWheel3) || ' ' || quote(Effect_SizeWheel3) || ' ' || Effect_HasAnimationWheel "
                     "FROM FixtureProfiles WHERE Effect_HasAnimationWheel IS NOT NULL ORDER BY rowID"),
              QStringList({"1 1 1 'D Size (49.5mm)' 1", "NULL NULL NULL NULL 0", "1 1 1 '' 1"}));
    EXPECT_TRUE(value("SELECT Effect_HasWheel3 FROM FixtureProfiles WHERE Name = 'Unset'").isNull());
    // Position 1 of wheel 3 takes the animation's ID, maker and title, and position 2 stays NULL.
    // "Nameless" has the flag but no details, so its three fields become empty text.
    EXPECT_EQ(
        column("SELECT quote(EffectLoad_Wh3_NumPositions) || ' ' || quote(EffectLoad_Wh3_Pos1_ID) || ' ' || "
               "quote(EffectLoad_Wh3_Pos1_Man) || ' ' || quote(EffectLoad_Wh3_Pos1_Title) || ' ' || "
               "quote(EffectLoad_Wh3_Pos2_ID) FROM WheelLoad ORDER BY rowID"),
        QStringList({"1 'A1' 'Acme' 'Flames' NULL", "NULL NULL NULL NULL NULL", "NULL NULL NULL NULL NULL", "1 '' '' '' NULL"}));
    EXPECT_EQ(host.shownAndClosed(), QStringList({"show:Updating Profile", "close"}));
    EXPECT_EQ(stepLines(), stepPair(4));
    EXPECT_FALSE(log.contains("profileDB update error"));
}

TEST_F(ProfileUpgradeStepTest, From4AppendsTheProfileColumnsWithTheirTypeWordsAsWritten)
{
    // The version-5 profile columns in the order they are added, each with its
    // type word letter for letter: the lamp watts say "integer", the channel
    // and cell counts and the wheel-3 position count "Integer".
    QStringList expected{"Electrical_DeriveLampPowerFromLampChoice Boolean"};
    // The five columns of a mode are added together before the next mode begins, and the lens and
    // lamp columns below follow the same pattern.
    for (int n = 11; n <= 20; ++n)
        expected << QString("Control_DMXModeName%1 varchar").arg(n) << QString("Control_DMXModeChans%1 Integer").arg(n)
                 << QString("Control_DMXModeDefault%1 Boolean").arg(n) << QString("Control_DMXModeParameterList%1 varchar").arg(n)
                 << QString("Control_DMXModeCellCount%1 Integer").arg(n);
    for (const char* lens : {"FrontLens", "InternalLens"})
        for (int n = 11; n <= 20; ++n)
            expected << QString("Optical_%1Name%2 varchar").arg(lens).arg(n)
                     << QString("Optical_%1Default%2 Boolean").arg(lens).arg(n);
    for (int n = 11; n <= 20; ++n)
        expected << QString("Optical_LampName%1 varchar").arg(n) << QString("Optical_LampWatts%1 integer").arg(n)
                 << QString("Optical_LampDefault%1 Boolean").arg(n);
    for (const char* stem : {"Gobo_PositionDMXValues", "Colour_PositionDMXValues", "Effect_PositionDMXValues"})
        for (int w = 1; w <= 3; ++w)
            expected << QString("%1%2 varchar").arg(stem).arg(w);
    for (int w = 1; w <= 3; ++w)
        expected << QString("Effect_IsAnimationWheel%1 Boolean").arg(w);
    expected << "Effect_HasWheel3 Boolean"
             << "Effect_PositionsWheel3 Integer"
             << "Effect_SizeWheel3 varchar"
             << "Effect_WheelIsSideways3 Boolean"
             << "Effect_ClockwiseWheel3 Boolean"
             << "Console_Profiles varchar"
             << "Creator_Application varchar"
             << "Lightwright_Profiles varchar"
             << "Unique_ProfileID varchar";
    // 1 lamp power column, 50 for modes, 40 for lenses, 30 for lamps, 9 for position values, 3
    // animation flags and 9 single ones make 142.
    ASSERT_EQ(expected.size(), 142);

    // The table's stored text holds each type word as written; the column
    // listing reports every integer word as "INTEGER", so it cannot show them.
    auto declared = [](SQLiteDatabase& d, const QStringList& columns) {
        QString sql;
        d.SelectEach("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'FixtureProfiles'", {},
                     [&](const SQLiteRow& row) {
                         // Returning false ends the selection after the first row, which is enough
                         // since a table has one entry in sqlite_master.
                         sql = row.Text(0);
                         return false;
                     });
        QStringList out;
        for (const QString& name : columns) {
            const QRegularExpressionMatch m = QRegularExpression("[ ,(]" + name + " ([A-Za-z]+)[,)]").match(sql);
            out << name + ' ' + (m.hasMatch() ? m.captured(1) : QString("<none>"));
        }
        return out;
    };

    make(4);
    const qsizetype before = DBUpgrade::TableColumns(*db, "FixtureProfiles").size();
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());

    const QList<DBUpgrade::ColumnInfo> after = DBUpgrade::TableColumns(*db, "FixtureProfiles");
    QStringList appended;
    for (qsizetype i = before; i < after.size(); ++i)
        appended << after[i].name;
    // The names are taken in table order, so this compares the order of the additions as well as
    // their type words.
    EXPECT_EQ(declared(*db, appended), expected);

    // A library made new at version 5 declares the same names with the same words.
    auto fresh = SQLiteDatabase::create();
    ASSERT_TRUE(fresh->CreateDatabase());
    ASSERT_TRUE(fresh->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles())));
    QStringList names;
    // Keeps the part before the blank, the column name. Each name is looked up on its own, so the
    // order of columns in the new library is not compared here.
    for (const QString& column : std::as_const(expected))
        names << column.section(' ', 0, 0);
    EXPECT_EQ(declared(*fresh, names), expected);
}

TEST_F(ProfileUpgradeStepTest, From4RunAgainOverItsOwnColumnsLogsTheDuplicatesAndSucceeds)
{
    make(4);
    ASSERT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    // Puts back the version alone. The columns stay, so the second run meets each of its additions
    // as a duplicate.
    exec("UPDATE VersionInfo SET ProfileDatabaseVersion = 4");
    log.clear();
    EXPECT_TRUE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    EXPECT_TRUE(prompts->messages().isEmpty());
    const QStringList lines = log.lines();
    const qsizetype at = lines.indexOf("ProfileDB - Duplicate column:");
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines.value(at + 1).startsWith("ProfileDB - ErrorMessage: duplicate column name: "
                                               "Electrical_DeriveLampPowerFromLampChoice"
                                               + eol));
    // One message for each of the 142 profile columns and the 61 wheel-load columns makes 203.
    EXPECT_EQ(lines.value(at + 1).count(eol), 203);
    EXPECT_EQ(version(), 5);
}

TEST_F(ProfileUpgradeStepTest, From4RefusedAdditionsAreListedInOneBoxAndLeaveVersion4)
{
    make(4);
    const QStringList before = dump();
    // Refuses every ALTER from the first one on. With nothing added, the dump afterwards equals
    // the one before.
    refuseAlters(1, -1);
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    QString messages;
    // The additions to both tables share one box, the 142 for FixtureProfiles and the 61 for
    // WheelLoad, and the step goes on through all of them.
    for (int i = 0; i < 142 + 61; ++i)
        messages += "not authorized" + eol;
    EXPECT_EQ(prompts->messages(),
              QStringList({"Profile Database Update Error." + eol + "Unable to add columns - " + eol + messages}));
    EXPECT_TRUE(log.contains("Profile update error (WheelLoad) - Unable to add column DB error : not authorized"));
    EXPECT_EQ(stepLines().last(), "ProfileDB - Update version 4 to version 5 ENCOUNTERED ERRORS");
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(version(), 4);
}

TEST_F(ProfileUpgradeStepTest, From4DuplicatesDoNotExcuseAColumnThatIsStillMissing)
{
    make(4);
    profile("Anim", {{"Effect_HasAnimationWheel", 1}});
    // The first 20 version 5 columns all belong to FixtureProfiles. Their duplicates do not count
    // towards the refusal, which hits the twenty-first.
    addColumns(5, 20);
    refuseAlters(1, 1);
    const QStringList before = dump();
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    const QStringList shown = prompts->messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Profile Database Update Error." + eol + "Unable to add columns - " + eol
                                    + "duplicate column name: Electrical_DeriveLampPowerFromLampChoice" + eol));
    EXPECT_TRUE(shown[0].endsWith("not authorized" + eol));
    EXPECT_TRUE(log.contains("ProfileDB - Duplicate column:"));
    // The additions that took effect stay; only the refused one is missing.
    EXPECT_NE(dump(), before);
    // Both tables are searched, so a single entry shows that the refusal cost one column and that
    // the additions after it were still made.
    QStringList missing;
    for (const char* table : {"FixtureProfiles", "WheelLoad"})
        missing += DBUpgrade::MissingColumns(*db, table, names(5, table));
    EXPECT_EQ(missing.size(), 1) << missing.join(",").toStdString();
    EXPECT_EQ(version(), 4);
}

TEST_F(ProfileUpgradeStepTest, From4AFailedConversionWriteFailsTheStep)
{
    make(4);
    profile("Anim", {{"Effect_HasAnimationWheel", 1}});
    // The trigger fires on UPDATE and not on ALTER TABLE, so the columns go in and the first write
    // of the conversion is what fails. "Anim" has the flag set, which ensures there is such a
    // write.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON FixtureProfiles BEGIN SELECT RAISE(ABORT, 'boom'); END");
    const QStringList before = dump();
    EXPECT_FALSE(ProfileDBTools::UpdateProfileDBVersion_From_4_To_5());
    // The box has the same heading as for refused columns. Here its one message comes from the
    // conversion.
    EXPECT_EQ(prompts->messages(),
              QStringList({"Profile Database Update Error." + eol + "Unable to add columns - " + eol + "boom" + eol}));
    EXPECT_TRUE(log.contains("profileDB update error (WheelLoad) - Updating profile wheel loads. DB error : "));
    // The columns stay added; the refused conversion keeps the step at version 4.
    for (const char* table : {"FixtureProfiles", "WheelLoad"})
        EXPECT_TRUE(DBUpgrade::MissingColumns(*db, table, names(5, table)).isEmpty()) << table;
    EXPECT_NE(dump(), before);
    EXPECT_EQ(version(), 4);
}

} // namespace
