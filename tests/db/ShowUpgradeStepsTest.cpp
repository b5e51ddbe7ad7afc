/*
 * Calls the steps from version 1, 2 and 3 and the conversion of a single profile directly, without
 * the driver and its transaction. The tests fill an old show with rows, run one step and check the
 * rows, the versions, the boxes and the log. Triggers that raise ABORT stand for writes the
 * database refuses, since ABORT undoes one statement and lets the step carry on. Two things recur:
 * a refused row write is reported but the step still succeeds, while a refused schema change makes
 * it fail and keeps the old version.
 */
#include "ShowUpgradeFixture.h"

#include "records/profiles/CProfileOption.h"

// The show's upgrade steps from version 1 to 4 and the profile conversion they
// share with the step from version 4, each run directly on an old show.

namespace {

class ShowUpgradeStepsTest : public ShowUpgradeFixture {
protected:
    // A preset entry, the row that channel entries are linked to by type and ID.
    int64_t preset(const QString& type, const QString& id, const QString& name = {})
    {
        return insert("PresetData_PresetInfo",
                      {{"IsChannelEntry", 0}, {"PresetType", type}, {"PresetID", id}, {"PresetName", name}});
    }
    // The name "own" shows afterwards whether a step has overwritten it with the preset entry's
    // name.
    int64_t channelEntry(const QString& type, const QString& id)
    {
        return insert("PresetData_PresetInfo",
                      {{"IsChannelEntry", 1}, {"PresetType", type}, {"PresetID", id}, {"PresetName", "own"}});
    }
    // `column` is pasted into the select, so an expression such as quote(Name) works too.
    QVariant field(const QString& table, const QString& column, int64_t rowID)
    {
        return value("SELECT " + column + " FROM " + table + " WHERE rowID = " + QString::number(rowID));
    }
};

// ---- 1 to 2 ----

TEST_F(ShowUpgradeStepsTest, OneToTwoLinksEveryChannelEntryToItsPresetEntryByRowID)
{
    make(1);
    const int64_t one = preset("Focus", "1");
    // The apostrophe would break a statement that pasted the ID between quotes.
    const int64_t obrien = preset("Focus", "O'Brien");
    preset("Beam", "3");
    const int64_t three = preset("Beam", "3"); // the later of two with the same pair
    // Pairs each channel entry with the rowID it must point to. Two entries share one preset
    // entry, and the doubled Beam 3 has to resolve to the later row.
    const QList<std::pair<int64_t, int64_t>> links{{channelEntry("Focus", "1"), one},
                                                   {channelEntry("Focus", "O'Brien"), obrien},
                                                   {channelEntry("Focus", "O'Brien"), obrien},
                                                   {channelEntry("Beam", "3"), three}};
    // Differs from "O'Brien" only in case and must stay unlinked: the comparison is
    // case-sensitive.
    const int64_t orphan = channelEntry("Focus", "o'brien");

    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_1_To_2());
    for (const auto& [entry, presetRow] : links)
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", entry).toLongLong(), presetRow) << entry;
    EXPECT_TRUE(field("PresetData_PresetInfo", "PresetRowID", orphan).isNull());
    // Only channel entries get a link; the preset entry's own field stays NULL.
    EXPECT_TRUE(field("PresetData_PresetInfo", "PresetRowID", one).isNull());
    // This step leaves the channel entry's name alone, while the step from 3 to 4 copies the
    // preset entry's.
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetName", links.first().first).toString(), "own");
    // The step writes its version itself; no driver is involved here.
    EXPECT_EQ(versions().value(0), 2);
    EXPECT_EQ(stepLines(), stepPair(1));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ShowUpgradeStepsTest, OneToTwoOverItsOwnEarlierColumnLinksAgain)
{
    make(1);
    // As if an earlier run had added the column already. The duplicate is logged without a box,
    // and the linking must still take place.
    exec("ALTER TABLE PresetData_PresetInfo ADD PresetRowID Integer");
    const int64_t p = preset("Focus", "1");
    const int64_t c = channelEntry("Focus", "1");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_1_To_2());
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: PresetRowID"));
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", c).toLongLong(), p);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ShowUpgradeStepsTest, OneToTwoWithoutItsTableShowsTheBoxAndWritesNoVersion)
{
    make(1);
    exec("DROP TABLE PresetData_PresetInfo");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_1_To_2());
    EXPECT_EQ(prompts.messages(), QStringList{"Show Document Database Update Error.\nUnable to add columns - "
                                              "PresetRowID.\nno such table: PresetData_PresetInfo"});
    // The version is written only if the statements before it did not fail, so the show can be
    // recognised as still being at version 1.
    EXPECT_EQ(versions().value(0), 1);
    EXPECT_EQ(stepLines(), stepPair(1, false));
}

// ---- 2 to 3 ----

TEST_F(ShowUpgradeStepsTest, OneToTwoShowsARefusedLinkAfterEveryLaterPresetEntryWithChannelEntries)
{
    // The error text is kept from one preset entry to the next. Focus 1 has the refused entry and
    // shows the box, Focus 2 has no channel entries and shows none, Beam 3 links well but shows
    // the same text again: two equal boxes.
    make(1);
    const int64_t focus = preset("Focus", "1");
    preset("Focus", "2"); // without channel entries: no box after it
    const int64_t beam = preset("Beam", "3");
    const int64_t refused = channelEntry("Focus", "1");
    const int64_t linked = channelEntry("Focus", "1");
    const int64_t later = channelEntry("Beam", "3");
    // Refuses updates of this one row only, so the entry after it shows that the loop goes on.
    exec(QString("CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo WHEN OLD.rowID = %1 "
                 "BEGIN SELECT RAISE(ABORT, 'boom'); END")
             .arg(refused));
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_1_To_2());
    const QString box = "Error updating ProfileRowID" + fw::EndOfLine() + "boom";
    EXPECT_EQ(prompts.messages(), (QStringList{box, box}));
    EXPECT_TRUE(field("PresetData_PresetInfo", "PresetRowID", refused).isNull());
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", linked).toLongLong(), focus);
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", later).toLongLong(), beam);
    // A refused link does not count as a failure of the step: the version is raised and the end
    // line says COMPLETE.
    EXPECT_EQ(versions().value(0), 2);
    EXPECT_EQ(stepLines(), stepPair(1));
}

TEST_F(ShowUpgradeStepsTest, TwoToThreeCountsColumnsThatAreThereAsDone)
{
    make(2);
    for (int i = 1; i <= 6; ++i)
        exec("ALTER TABLE ShowPreferences ADD ColumnUser" + QString::number(i) + "Name varchar");
    // Only one of the option columns is there beforehand; Option_Default6, checked below, must
    // still be added.
    exec("ALTER TABLE Profile_ProfileOptions ADD Option_IsVariableValue6 Boolean");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_2_To_3());
    // The order matters: the option columns come before the ShowPreferences columns, and their
    // line starts with a different prefix.
    QStringList expected;
    expected << "App.mDocument.showDB - Duplicate column: Option_IsVariableValue6";
    for (int i = 1; i <= 6; ++i)
        expected << "ShowDB - Duplicate column: ColumnUser" + QString::number(i) + "Name";
    QStringList duplicates;
    for (const QString& l : log.lines())
        if (l.contains("Duplicate column"))
            duplicates << l;
    EXPECT_EQ(duplicates, expected);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(versions(), (QList<int64_t>{3, 2, 1}));
    EXPECT_TRUE(hasColumn("Profile_ProfileOptions", "Option_Default6"));
    EXPECT_TRUE(hasColumn("Fixtures", "PositionOrder"));
    EXPECT_TRUE(DBUpgrade::TableExists(db(), "Positions"));
}

TEST_F(ShowUpgradeStepsTest, TwoToThreeTakesAnExistingPositionsTableOnlyWithItsColumns)
{
    make(2);
    // Holds the columns the step needs, so the refused CREATE TABLE counts as done and is logged
    // as a duplicate.
    exec("CREATE TABLE Positions ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,AdditionalTrims varchar,"
         "IsMetric boolean,ListOrderNumber integer,NormalOutTrim double,PositionName varchar,PositionNotes varchar)");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_2_To_3());
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: Positions table"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A fresh show in the same test. The prompts are not reset, but none were shown so far, so the
    // exact comparison below still holds.
    make(2);
    // The same table name with other columns: taking it over would leave later code without the
    // columns it reads, so the step fails.
    exec("CREATE TABLE Positions (rowID integer PRIMARY KEY, Name varchar)");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_2_To_3());
    EXPECT_EQ(prompts.messages(),
              QStringList{"Show Database Update Error.\nUnable to add table - Positions.\ntable Positions already exists"});
    EXPECT_EQ(versions().value(0), 2);
}

// ---- 3 to 4 ----

TEST_F(ShowUpgradeStepsTest, ThreeToFourAddsItsColumnsUnderItsWindowAndWritesItsVersions)
{
    make(3);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(stepLines(), stepPair(3));
    // All three version numbers move, from 3, 2, 1 to 4, 3, 2.
    EXPECT_EQ(versions(), (QList<int64_t>{4, 3, 2}));
    // The window is shown once and closed once, also when the step is not run by the driver.
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
    // These eleven tables each get a UUID column.
    for (const char* table : {"Profile_FixtureProfiles", "Profile_WheelLoad", "WheelLoad", "Positions", "Universes", "Fixtures",
                              "Gobo_GoboLib", "Control_Consoles", "CueList_CueInfo", "PresetData_PresetInfo", "Systems"})
        EXPECT_EQ(declaredType(table, "UUID"), "varchar") << table;
    for (const char* column : {"Control_DMXModeParameterList10", "Control_DMXModeCellCount1", "Options_ProfileOptions"})
        EXPECT_EQ(declaredType("Profile_FixtureProfiles", column), "varchar") << column;
    for (const char* column : {"Name", "IntensityLightwrightID", "ColourLightwrightID", "BeamLightwrightID"})
        EXPECT_EQ(declaredType("Fixtures", column), "varchar") << column;
    EXPECT_EQ(declaredType("PresetData_PresetInfo", "PresetUUID"), "varchar");
}

TEST_F(ShowUpgradeStepsTest, ThreeToFourKeysEveryRowAndLinksChannelEntriesByUUID)
{
    make(3);
    // Cue information and Systems already hold keys: every row gets a new one all the same.
    exec("ALTER TABLE CueList_CueInfo ADD UUID varchar");
    exec("ALTER TABLE Systems ADD UUID varchar");
    const QString kept = "0123456789ABCDEF0123456789ABCDEF";
    const QString shared = "FEDCBA9876543210FEDCBA9876543210";
    // Three starting states for the key: a valid one, an empty text and, from DEFAULT VALUES,
    // NULL.
    const int64_t keyed = insert("CueList_CueInfo", {{"UUID", kept}});
    insert("CueList_CueInfo", {{"UUID", ""}});
    exec("INSERT INTO CueList_CueInfo DEFAULT VALUES");
    // Two rows with one shared key; both must end up with new and different ones.
    const int64_t first = insert("Systems", {{"System_Name", "Main"}, {"UUID", shared}});
    const int64_t second = insert("Systems", {{"System_Name", "Second"}, {"UUID", shared}});
    // Two rows in each table, so that one key written to a whole table would be noticed.
    for (const char* table : {"Profile_WheelLoad", "WheelLoad", "Positions", "Universes", "Gobo_GoboLib", "Fixtures"}) {
        exec(QString("INSERT INTO %1 DEFAULT VALUES").arg(table));
        exec(QString("INSERT INTO %1 DEFAULT VALUES").arg(table));
    }
    const int64_t focus = preset("Focus", "1", "Downstage");
    const int64_t beam = preset("Beam", "O'Brien", "Special");
    const int64_t c1 = channelEntry("Focus", "1");
    const int64_t c2 = channelEntry("Beam", "O'Brien");
    // No preset entry has Beam 2, so this one must keep its name and get no link.
    const int64_t orphan = channelEntry("Beam", "2");

    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // One line each for CueList_CueInfo and Systems, the two tables that were given the column
    // above.
    EXPECT_EQ(log.lines().count("ShowDB - Duplicate column: UUID"), 2);
    for (const char* table : {"Profile_WheelLoad", "WheelLoad", "Positions", "Fixtures", "Universes", "Gobo_GoboLib",
                              "PresetData_PresetInfo", "CueList_CueInfo", "Systems"})
        expectUniqueKeys(table);
    // Being valid does not save an old key.
    EXPECT_NE(field("CueList_CueInfo", "UUID", keyed).toString(), kept);
    for (const int64_t system : {first, second}) {
        EXPECT_TRUE(isUUID(field("Systems", "UUID", system).toString())) << system;
        EXPECT_NE(field("Systems", "UUID", system).toString(), shared) << system;
    }

    // The channel entry gets three things from its preset entry: rowID, key and name, so "own"
    // becomes "Downstage" for the first and "Special" for the second.
    for (const auto& [entry, presetRow] : QList<std::pair<int64_t, int64_t>>{{c1, focus}, {c2, beam}}) {
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", entry).toLongLong(), presetRow);
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetUUID", entry), field("PresetData_PresetInfo", "UUID", presetRow));
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetName", entry), field("PresetData_PresetInfo", "PresetName", presetRow));
    }
    EXPECT_TRUE(field("PresetData_PresetInfo", "PresetUUID", orphan).isNull());
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetName", orphan).toString(), "own");
}

TEST_F(ShowUpgradeStepsTest, ThreeToFourShowsARefusedLinkAfterEveryLaterPresetEntryWithChannelEntries)
{
    make(3);
    // Keys that are there already; every row gets a new one, and the link
    // written after the key passes gives the preset entry's new key.
    exec("ALTER TABLE PresetData_PresetInfo ADD UUID varchar");
    // Inserts an entry that already holds a key. The short keys such as "P1" cannot be mistaken
    // for generated ones.
    auto keyed = [&](int isChannel, const char* type, const char* id, const char* key) {
        return insert("PresetData_PresetInfo",
                      {{"IsChannelEntry", isChannel}, {"PresetType", type}, {"PresetID", id}, {"UUID", key}});
    };
    const int64_t focus = keyed(0, "Focus", "1", "P1");
    keyed(0, "Focus", "2", "P2");
    const int64_t beam = keyed(0, "Beam", "3", "P3");
    const int64_t refused = keyed(1, "Focus", "1", "C1");
    const int64_t linked = keyed(1, "Focus", "1", "C2");
    const int64_t later = keyed(1, "Beam", "3", "C3");
    // Fires only for updates that name PresetUUID. The key pass writes UUID and gets through; only
    // the link write of this row is refused.
    exec(QString("CREATE TRIGGER refuse BEFORE UPDATE OF PresetUUID ON PresetData_PresetInfo WHEN OLD.rowID = %1 "
                 "BEGIN SELECT RAISE(ABORT, 'boom'); END")
             .arg(refused));
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    const QString box = "Error updating PresetUUID" + fw::EndOfLine() + "boom";
    // Twice the same box, as in the step from 1 to 2: after Focus 1 and after Beam 3, none after
    // Focus 2, which has no channel entries.
    EXPECT_EQ(prompts.messages(), (QStringList{box, box}));
    EXPECT_TRUE(field("PresetData_PresetInfo", "PresetUUID", refused).isNull());
    // The refused link leaves the entry its new key.
    EXPECT_TRUE(isUUID(field("PresetData_PresetInfo", "UUID", refused).toString()));
    EXPECT_NE(field("PresetData_PresetInfo", "UUID", focus).toString(), "P1");
    // The link must carry the new key, not "P1"; this holds only if the keys are written before
    // the links.
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetUUID", linked), field("PresetData_PresetInfo", "UUID", focus));
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", linked).toLongLong(), focus);
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetUUID", later), field("PresetData_PresetInfo", "UUID", beam));
    EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", later).toLongLong(), beam);
    EXPECT_EQ(versions().value(0), 4);
    EXPECT_EQ(stepLines(), stepPair(3));
}

TEST_F(ShowUpgradeStepsTest, ThreeToFourLinksTheChannelEntriesOfAnUnkeyedPresetEntryToTheKeyItHolds)
{
    make(3);
    const int64_t focus = preset("Focus", "1", "Downstage");
    const int64_t before = channelEntry("Focus", "1");
    const int64_t after = channelEntry("Focus", "1");
    // Refuses each update of the preset entry itself, so it never gets a key, while its channel
    // entries can still be written.
    exec(QString("CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo WHEN OLD.rowID = %1 "
                 "BEGIN SELECT RAISE(ABORT, 'boom'); END")
             .arg(focus));
    const QString eol = fw::EndOfLine();
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    // One box from the key pass; the link pass adds none, as its own writes succeed.
    EXPECT_EQ(prompts.messages(), QStringList{"PresetData_PresetInfo Update Error !" + eol + "boom" + eol});
    EXPECT_TRUE(field("PresetData_PresetInfo", "UUID", focus).isNull());
    for (const int64_t entry : {before, after}) {
        EXPECT_TRUE(isUUID(field("PresetData_PresetInfo", "UUID", entry).toString())) << entry;
        // There is no key to pass on, so the link's key compares as empty, but rowID and name are
        // still taken over.
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetUUID", entry).toString(), "") << entry;
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetRowID", entry).toLongLong(), focus) << entry;
        EXPECT_EQ(field("PresetData_PresetInfo", "PresetName", entry).toString(), "Downstage") << entry;
    }
    EXPECT_EQ(versions().value(0), 4);
}

TEST_F(ShowUpgradeStepsTest, ThreeToFourFailsOnAKeyColumnThatOnlyEightOfItsTablesMayNotHoldYet)
{
    // `tolerated` tells whether a UUID column that is there already counts as done for this table.
    struct Case {
        const char* table;
        bool tolerated;
    };
    const Case cases[] = {{"Profile_FixtureProfiles", false},
                          {"Profile_WheelLoad", false},
                          {"WheelLoad", false},
                          {"Positions", false},
                          {"Universes", false},
                          {"Fixtures", false},
                          {"Gobo_GoboLib", false},
                          {"Control_Consoles", false},
                          {"CueList_CueInfo", true},
                          {"PresetData_PresetInfo", true},
                          {"Systems", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        make(3);
        // Boxes and lines add up over the loop, so each round looks only at what came after these
        // positions.
        const qsizetype shownBefore = prompts.messages().size(), linesBefore = log.lines().size();
        exec(QString("ALTER TABLE %1 ADD UUID varchar").arg(c.table));
        EXPECT_EQ(ShowDBTools::UpdateShowDBVersion_From_3_To_4(), c.tolerated);
        const QStringList shown = prompts.messages().mid(shownBefore), lines = log.lines().mid(linesBefore);
        const QString table = c.table;
        if (c.tolerated) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
            EXPECT_EQ(lines.count("ShowDB - Duplicate column: UUID"), 1);
            EXPECT_TRUE(lines.contains(stepPair(3).last()));
            EXPECT_EQ(versions().value(0), 4);
            continue;
        }
        ASSERT_EQ(shown.size(), 1);
        // Only the start is compared, which leaves room for further text after SQLite's message.
        EXPECT_TRUE(shown.first().startsWith(table
                                             + " Database Update Error.\nUnable to add columns - UUID.\n"
                                               "duplicate column name: UUID"))
            << shown.first().toStdString();
        EXPECT_TRUE(lines.contains("showDB update error (" + table
                                   + ") - Unable to add column UUID. DB error : duplicate column name: UUID"));
        // The duplicate line belongs to the tolerated case only; here the same SQLite message
        // counts as an error.
        EXPECT_FALSE(lines.contains("ShowDB - Duplicate column: UUID"));
        EXPECT_TRUE(lines.contains(stepPair(3, false).last()));
        // The step from 3 has failed, so the version stays where it was.
        EXPECT_EQ(versions().value(0), 3);
    }
}

TEST_F(ShowUpgradeStepsTest, ThreeToFourReportsAMissingTableAndKeepsItsVersion)
{
    make(3);
    exec("DROP TABLE Gobo_GoboLib");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    EXPECT_EQ(prompts.messages(), QStringList{"Gobo_GoboLib Database Update Error.\nUnable to add columns - UUID.\n"
                                              "no such table: Gobo_GoboLib"});
    EXPECT_TRUE(log.lines().contains("showDB update error (Gobo_GoboLib) - Unable to add column UUID. DB error : "
                                     "no such table: Gobo_GoboLib"));
    // The refused column does not end the step at once: the key pass still selects from the
    // missing table, which logs this line but shows no second box.
    EXPECT_TRUE(
        log.lines().contains("ERROR SQLSelect : SELECT * FROM Gobo_GoboLib ErrorCode : 1 Message: no such table: Gobo_GoboLib"));
    EXPECT_EQ(stepLines(), stepPair(3, false));
    // None of the three numbers may move when the step fails.
    EXPECT_EQ(versions(), (QList<int64_t>{3, 2, 1}));
}

TEST_F(ShowUpgradeStepsTest, ARefusedUUIDWriteIsShownInOneBoxAndOneLineAndTheStepGoesOn)
{
    make(3);
    // The first universe is refused by the trigger and the second is not, so the second shows that
    // the pass goes on after a refused row.
    exec("INSERT INTO Universes (UniverseID) VALUES (1)");
    exec("INSERT INTO Universes (UniverseID) VALUES (2)");
    exec("INSERT INTO Gobo_GoboLib DEFAULT VALUES");
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON Universes WHEN OLD.UniverseID = 1 BEGIN SELECT RAISE(ABORT, 'boom'); END");
    const QString eol = fw::EndOfLine();
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    // The pass after it begins with an empty text: one box only.
    EXPECT_EQ(prompts.messages(), QStringList{"Universe Update Error !" + eol + "boom" + eol});
    EXPECT_TRUE(log.lines().contains("Universe Update error : boom" + eol));
    // quote() turns a NULL into the text NULL, which tells it apart from an empty string.
    EXPECT_EQ(column("SELECT quote(UUID) FROM Universes ORDER BY rowID").value(0), "NULL");
    EXPECT_TRUE(isUUID(column("SELECT UUID FROM Universes ORDER BY rowID").value(1)));
    // The gobo pass comes out complete too, so the error of one table does not hold up another.
    expectUniqueKeys("Gobo_GoboLib");
    EXPECT_EQ(versions().value(0), 4);
    EXPECT_EQ(stepLines(), stepPair(3));
}

TEST_F(ShowUpgradeStepsTest, ARefusedProfileWriteIsListedAndTheStepGoesOn)
{
    make(3);
    // One channel in mode 1, with the matching parameter row below, gives each profile the list
    // "Dim" to write.
    const int64_t spot = insert("Profile_FixtureProfiles", {{"Name", "Spot"}, {"Control_DMXModeChans1", 1}});
    const int64_t wash = insert("Profile_FixtureProfiles", {{"Name", "Wash"}, {"Control_DMXModeChans1", 1}});
    for (const int64_t id : {spot, wash})
        insert("Profile_Parameters", {{"Parameters_ProfileID", qint64(id)},
                                      {"Parameters_DMXMode", 1},
                                      {"Parameters_DMXChannel", 1},
                                      {"Parameters_ParameterText", "Dim"}});
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON Profile_FixtureProfiles WHEN OLD.Name = 'Spot' "
         "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const QString eol = fw::EndOfLine();
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
    // Failed profiles are named by rowID; the box puts "Error " before the text and the log line
    // its own prefix.
    const QString text = "Profile Save Error: rowID " + QString::number(spot) + eol;
    EXPECT_EQ(prompts.messages(), QStringList{"Error " + text});
    EXPECT_TRUE(log.lines().contains("Profile_FixtureProfiles Update error : " + text));
    // Wash is converted although Spot, inserted before it, was refused.
    EXPECT_EQ(field("Profile_FixtureProfiles", "Control_DMXModeParameterList1", wash).toString(), "Dim");
    EXPECT_EQ(versions().value(0), 4);
}

// An old table without a column: a select that filters on it finds no row; a
// field that a found row cannot give raises.
TEST_F(ShowUpgradeStepsTest, AnOldTableWithoutAColumnRaisesOnlyWhenAFoundRowMustGiveIt)
{
    struct Case {
        const char* name;
        const char* dropped;
        bool withProfile; // a profile whose channel has the old row
        bool raises;
    };
    // Dropping the filter column never raises, even with a profile, because the select then finds
    // no row. Dropping the text column raises only when a profile leads to the row; otherwise
    // nobody asks that row for its text.
    for (const Case& c : {Case{"FilterColumnNoProfile", "Parameters_DMXChannel", false, false},
                          Case{"FilterColumnWithProfile", "Parameters_DMXChannel", true, false},
                          Case{"TextOfAnotherProfilesRow", "Parameters_ParameterText", false, false},
                          Case{"TextOfAFoundRow", "Parameters_ParameterText", true, true}}) {
        SCOPED_TRACE(c.name);
        make(3);
        // 99 is the rowID of no profile here, so the parameter row is there but is never looked
        // up.
        const int64_t owner
            = c.withProfile ? insert("Profile_FixtureProfiles", {{"Name", "Spot"}, {"Control_DMXModeChans1", 1}}) : 99;
        insert("Profile_Parameters", {{"Parameters_ProfileID", qint64(owner)},
                                      {"Parameters_DMXMode", 1},
                                      {"Parameters_DMXChannel", 1},
                                      {"Parameters_ParameterText", "Dim"}});
        exec(QString("ALTER TABLE Profile_Parameters DROP COLUMN %1").arg(c.dropped));
        bool raised = false;
        try {
            EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_3_To_4());
        } catch (const NilObjectException& e) {
            // Other exception types are not caught and would fail the test, so `raised` stands for
            // this kind alone.
            raised = true;
            EXPECT_EQ(e.message(), "ShowDBTools.UpdateShowDBVersion_From_3_To_4");
        }
        EXPECT_EQ(raised, c.raises);
    }
}

// ---- one profile to the packed layout ----

class ProfileConversionTest : public ShowUpgradeStepsTest {
protected:
    // Version 4 is the layout in which the packed columns and the profile's UUID column exist
    // already.
    void SetUp() override
    {
        ShowUpgradeStepsTest::SetUp();
        make(4);
    }
    // The rowID is given by the caller, since the parameter and option rows refer to it and
    // column() reads row 7.
    int64_t profile(int64_t rowID, const QList<std::pair<QString, QVariant>>& values)
    {
        // qint64 fits one of QVariant's constructors exactly; int64_t can be another type, long on
        // 64-bit Linux, and would be ambiguous.
        QList<std::pair<QString, QVariant>> all{{"rowID", qint64(rowID)}, {"Name", "Spot"}};
        all += values;
        return insert("Profile_FixtureProfiles", all);
    }
    void parameter(int64_t id, int mode, int channel, const QString& text)
    {
        insert("Profile_Parameters", {{"Parameters_ProfileID", qint64(id)},
                                      {"Parameters_DMXMode", mode},
                                      {"Parameters_DMXChannel", channel},
                                      {"Parameters_ParameterText", text}});
    }
    // Inserts an option row and returns an object with the same values, whose Serialise() gives
    // the expected text. The columns count from 1 and the arrays from 0, so Option_Choice1 is
    // index 0 and Option_Default2 is index 1.
    CProfileOption option(int64_t id, const QString& name, int number, const QString& choice1, bool default2)
    {
        insert("Profile_ProfileOptions", {{"Option_ProfileRowID", qint64(id)},
                                          {"Option_Name", name},
                                          {"Option_Number", number},
                                          {"Option_Choice1", choice1},
                                          {"Option_Default2", default2 ? 1 : 0}});
        CProfileOption o;
        o.Option_Name = name;
        o.Option_Number = number;
        o.Option_Choice[0] = choice1;
        o.Option_Default[1] = default2;
        return o;
    }
    // Hides the fixture's column(), which takes a whole select; this one takes a column name and
    // reads profile 7.
    QVariant column(const QString& name) { return field("Profile_FixtureProfiles", name, 7); }
};

TEST_F(ProfileConversionTest, ChannelsGoByPositionAndTheFirstRowOfAChannelCounts)
{
    // Mode 2 has three channels. Channel 1 gives "Pan" and its second row "PanDup" is ignored,
    // channel 2 has no row and stays empty, channel 3 gives "Tilt": "Pan;;Tilt" replaces "old".
    profile(7, {{"Control_DMXModeChans2", 3}, {"Control_DMXModeParameterList2", "old"}});
    parameter(7, 2, 1, "Pan");
    parameter(7, 2, 3, "Tilt");
    parameter(7, 2, 1, "PanDup");
    // An empty text means success; an error comes back as its message.
    EXPECT_EQ(ShowDBTools::UpdateProfile_From_2_To_3(7), "");
    EXPECT_EQ(column("Control_DMXModeParameterList2").toString(), "Pan;;Tilt");
    EXPECT_TRUE(isUUID(column("UUID").toString()));
}

TEST_F(ProfileConversionTest, AModeWithoutChannelsOrWithoutRowsKeepsItsList)
{
    // Mode 1 has no channels, so its parameter row is ignored. Mode 3 has four channels but no
    // rows and keeps "Kept" instead of becoming a list of empty names. There are no option rows
    // either, so the packed options stay.
    profile(7, {{"Control_DMXModeChans1", 0},
                {"Control_DMXModeParameterList1", "Zero"},
                {"Control_DMXModeChans3", 4},
                {"Control_DMXModeParameterList3", "Kept"},
                {"Options_ProfileOptions", "options"},
                {"UUID", "0123456789ABCDEF0123456789ABCDEF"}});
    parameter(7, 1, 1, "Ignored");
    EXPECT_EQ(ShowDBTools::UpdateProfile_From_2_To_3(7), "");
    EXPECT_EQ(column("Control_DMXModeParameterList1").toString(), "Zero");
    EXPECT_EQ(column("Control_DMXModeParameterList3").toString(), "Kept");
    EXPECT_EQ(column("Options_ProfileOptions").toString(), "options");
    // A profile gets a new key whatever it held, a unique one too.
    EXPECT_TRUE(isUUID(column("UUID").toString()));
    EXPECT_NE(column("UUID").toString(), "0123456789ABCDEF0123456789ABCDEF");
}

// The profile is saved back as one record: every column of it as loaded, an
// empty one as its kind's empty value, and the show's TimeStamp unchanged.
TEST_F(ProfileConversionTest, TheSaveWritesEveryColumnOfTheRecordBackAsLoaded)
{
    // Only a few columns are set; the others start without a value and show what the save makes of
    // them.
    profile(7, {{"Physical_Weight_Metric", 12.5}, {"TimeStamp", 100.0}, {"Control_DMXModeChans1", 1}});
    parameter(7, 1, 1, "Dim");
    EXPECT_EQ(ShowDBTools::UpdateProfile_From_2_To_3(7), "");
    EXPECT_EQ(column("Physical_Weight_Metric").toDouble(), 12.5);
    EXPECT_EQ(column("TimeStamp").toDouble(), 100.0);
    EXPECT_EQ(column("Control_DMXModeParameterList1").toString(), "Dim");
    // quote() shows the stored literal, so 0 and '' are told apart from NULL, which a plain read
    // would not make clear.
    EXPECT_EQ(field("Profile_FixtureProfiles", "quote(Electrical_FixturePower)", 7).toString(), "0");
    EXPECT_EQ(field("Profile_FixtureProfiles", "quote(Frost_FittedWith)", 7).toString(), "''");
}

TEST_F(ProfileConversionTest, OptionRowsBecomeOneSerialisedLineEachEndedByACarriageReturn)
{
    profile(7, {});
    const CProfileOption o1 = option(7, "Fan", 1, "Slow", false);
    const CProfileOption o2 = option(7, "Lamp", 2, "Economy", true);
    // Belongs to profile 8 and must not turn up in the text of profile 7.
    option(8, "Other", 1, "No", false);
    EXPECT_EQ(ShowDBTools::UpdateProfile_From_2_To_3(7), "");
    // The last line ends with a carriage return as well, so the text is not a plain join of the
    // lines.
    EXPECT_EQ(column("Options_ProfileOptions").toString(), o1.Serialise() + "\r" + o2.Serialise() + "\r");
}

TEST_F(ProfileConversionTest, ARowIDWithoutARowIsALoadErrorAndWritesNothing)
{
    profile(7, {{"Control_DMXModeChans1", 1}});
    // The parameter row refers to 12 but no profile has that rowID: the load has to fail before
    // anything is written, for profile 7 too.
    parameter(12, 1, 1, "Dim");
    const QStringList before = dump();
    EXPECT_EQ(ShowDBTools::UpdateProfile_From_2_To_3(12), "Profile Load Error: rowID 12");
    EXPECT_EQ(dump(), before);
}

TEST_F(ProfileConversionTest, AnExceptionCarriesTheRoutinesName)
{
    profile(7, {});
    // Without a provider there is no show database to be had, which makes the routine raise.
    ShowDBTools::SetShowDBProvider(nullptr);
    try {
        ShowDBTools::UpdateProfile_From_2_To_3(7);
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "ShowDBTools.UpdateProfile_From_2_To_3");
    }
    // Reached on both paths, as ADD_FAILURE does not leave the test; the provider is static and
    // has to point to the document again.
    ShowDBTools::SetShowDBProvider(doc.get());
}

} // namespace
