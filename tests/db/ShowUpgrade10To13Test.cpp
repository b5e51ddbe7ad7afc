/*
 * Runs the upgrade steps from version 10 to 13 on shows of older layouts and checks the schema,
 * rows, log lines, boxes and version record they leave. A test makes a show of some version, often
 * puts a table, column or trigger in the way with SQL, and calls one step or
 * UpdateShowDatabaseSchema, which runs the chain. A duplicate column is logged and passed over,
 * whereas another schema failure makes the step return false and keep the stored version. A chain
 * that fails must leave the database as it was.
 */
#include "ShowUpgradeFixture.h"

#include "db/IShowDBProvider.h"

#include <sys/wait.h>
#include <unistd.h>

// The show upgrades from version 10 to 13, the animation-wheel and loop value
// migrations, and the whole chain from every older version to the current one.

namespace {

// The boxes are compared with these texts character by character, so a change of wording has to be
// made in both places.
const QString kAnnounce = "Show Document created with an earlier software version.\nDocument will be updated.";
const QString kSuccess = "Show document updated to v1.2";
const QString kFailure = "An error occured while attempting to upgrade the document.";

class ShowUpgrade10To13Test : public ShowUpgradeFixture {
protected:
    // A step run on its own commits each of its hundreds of statements; the
    // file needs no syncing for that.
    void make(int version)
    {
        ShowUpgradeFixture::make(version);
        // SQLite keeps this setting per connection and not in the file, so it has to be given
        // after the show is made. The tests of the working copy and of the hard end call the base
        // make() and do without it.
        exec("PRAGMA synchronous = OFF");
    }
    // A v12 show that reads as version `stored`: every column of the later
    // steps is there already.
    void makeAllPresent(int stored)
    {
        // The layout is that of version 12 and the stored number alone is lowered. With 11, the
        // step to version 12 runs into its own columns and takes the duplicate path for them.
        make(12);
        exec("UPDATE VersionInfo SET ShowDatabaseVersion = " + QString::number(stored) + " WHERE rowID = 1");
    }
    // Keeps the order of the table, which lets the tests use mid() and last() to check that new
    // columns were added at the end.
    QStringList names(const QString& table)
    {
        QStringList out;
        for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(db(), table))
            out << c.name;
        return out;
    }
    // The order of the log is kept, so callers can check the first and last line as well as the
    // number.
    QStringList linesStarting(const QString& prefix) const
    {
        QStringList out;
        for (const QString& l : log.lines())
            if (l.startsWith(prefix))
                out << l;
        return out;
    }
    QStringList duplicates() const { return linesStarting("ShowDB - Duplicate column: "); }
    // The start and end lines of the steps (the loop migration's lines begin alike).
    QStringList stepLines() const
    {
        // The line of the loop copy begins with "ShowDB - Update Copying", so the word "version"
        // in both prefixes is what leaves it out.
        QStringList out;
        for (const QString& l : ShowUpgradeFixture::stepLines())
            if (l.startsWith("ShowDB - Updating version ") || l.startsWith("ShowDB - Update version "))
                out << l;
        return out;
    }
    // The type word of a column as its table's schema text holds it.
    QString typeWord(const QString& table, const QString& name)
    {
        // SQLite stores the type word as it was written, which makes "Integer" and "integer"
        // distinguishable here.
        const QString sql = value("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'").toString();
        const QRegularExpressionMatch m = QRegularExpression("[ ,(]" + name + " ([A-Za-z]+)[,)]").match(sql);
        return m.hasMatch() ? m.captured(1) : QString("<none>");
    }
    // Both ends are included: 51 to 100 gives 50 names, such as ParameterNested51 up to
    // ParameterNested100.
    static QStringList family(const QString& stem, int first, int last, const QString& suffix = {})
    {
        QStringList out;
        for (int n = first; n <= last; ++n)
            out << stem + QString::number(n) + suffix;
        return out;
    }
    // The duplicate lines of these columns of `table`.
    static QStringList duplicateLines(const QStringList& columns, const QString& table)
    {
        QStringList out;
        for (const QString& c : columns)
            out << "ShowDB - Duplicate column: " + c + " (" + table + ")";
        return out;
    }
    QVariant field(const QString& table, const QString& column, int64_t rowID)
    {
        return value("SELECT " + column + " FROM " + table + " WHERE rowID = " + QString::number(rowID));
    }
    int repaints() const { return int(host.events.count("repaint")); }
    const QString eol = fw::EndOfLine();
};

// ---- 10 to 11 ----

TEST_F(ShowUpgrade10To13Test, TenToElevenOnTheLayoutOfVersionTenWidensTheSlotsAndMarksTheDataTracking)
{
    make(10);
    // Rows are put in before the step so that the checks below can see what an added column holds
    // in a row that was there already: null, with no default filled in.
    exec("INSERT INTO ShowPreferences (rowID) VALUES (1)");
    const int64_t entry = insert("PresetData_PresetInfo", {{"IsChannelEntry", 0}, {"PresetID", "1"}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_10_To_11());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(stepLines(), stepPair(10));
    // The first number is the show version. The second stays at 4 here and goes to 5 with the next
    // step.
    EXPECT_EQ(versions(), (QList<int64_t>{11, 4, 3}));
    EXPECT_EQ(value("SELECT ConsoleDataControlType FROM VersionInfo WHERE rowID = 1").toString(), "tracking");
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
    EXPECT_EQ(repaints(), 44);

    // What the step to version 10 added already: only duplicate lines, in order.
    const QStringList expected = duplicateLines(family("ParameterNested", 51, 100), "PresetData")
                                 + duplicateLines(family("ParameterPresetID", 51, 100), "CueData")
                                 + duplicateLines(family("ParameterEffect", 51, 100), "CueData")
                                 + duplicateLines(family("ParameterEffectID", 51, 100), "CueData")
                                 + duplicateLines(family("ParameterEffectData", 51, 100), "CueData");
    // Five families of 50 columns make 250 lines. Comparing whole lists checks their order as well
    // as their number.
    EXPECT_EQ(duplicates(), expected);

    // Counts the columns numbered 1 to 100 of four families, hence 400. The anchors matter:
    // without them ParameterEffectID51 could pass for a ParameterEffect column, and the number
    // pattern also turns down 0, 101 and leading zeros.
    int slots = 0;
    for (const QString& c : names("PresetData"))
        for (const char* stem : {"ParameterEffect", "ParameterName", "ParameterValue", "ParameterNested"})
            slots += QRegularExpression(QString("^%1([1-9][0-9]?|100)$").arg(stem)).match(c).hasMatch() ? 1 : 0;
    EXPECT_EQ(slots, 400);
    EXPECT_EQ(names("CueList").mid(names("CueList").size() - 4), (QStringList{"Macro", "Snapshot", "Timecode", "TimecodeRaw"}));
    for (const char* c : {"Macro", "Snapshot", "Timecode"})
        EXPECT_EQ(declaredType("CueList", c), "varchar") << c;
    EXPECT_EQ(declaredType("CueList", "TimecodeRaw"), "integer");
    for (int n = 1; n <= 100; ++n)
        EXPECT_TRUE(hasColumn("CueData", "ParameterTime" + QString::number(n))) << n;
    // Number 0 and number 101 must be absent, which catches a loop that starts or ends one off.
    for (const char* stem : {"ParameterTime", "ParameterName", "ParameterValue", "ParameterPreset"}) {
        EXPECT_FALSE(hasColumn("CueData", QString(stem) + "0")) << stem;
        EXPECT_FALSE(hasColumn("CueData", QString(stem) + "101")) << stem;
    }
    QStringList info = names("PresetData_PresetInfo");
    EXPECT_EQ(info.mid(info.size() - 5), (QStringList{"Priority", "SequenceID", "Reconcilliation_PresetState",
                                                      "Reconcilliation_ChannelState", "ChannelsUsePreset"}));
    EXPECT_EQ(declaredType("ShowPreferences", "PresetDoc_PriorityDefault"), "integer");
    EXPECT_EQ(column("SELECT PresetDoc_PriorityDefault FROM ShowPreferences"), QStringList{"<null>"});
    EXPECT_TRUE(field("PresetData_PresetInfo", "Priority", entry).isNull());
    // The index name begins with PresetInfo, so the table it belongs to is checked by itself.
    EXPECT_EQ(value("SELECT tbl_name FROM sqlite_master WHERE name = 'PresetInfo_LastImport_Index'").toString(),
              "PresetData_LastImport");
    // The order counts: an index on PresetType and then PresetID does not serve a search by
    // PresetID alone in the same way.
    EXPECT_EQ(column("SELECT name FROM pragma_index_info('PresetInfo_LastImport_Index') ORDER BY seqno"),
              (QStringList{"PresetType", "PresetID"}));
    EXPECT_EQ(names("TimecodeList"), (QStringList{"rowID", "TCName", "TCNumber", "TCIndex", "TCFPS", "TCEventList", "TCNote",
                                                  "TCEnabled", "TCOffset", "TCSync", "TCUserBits", "UUID"}));
    // Leaves out the first six names, so these three must be the last columns, in this order.
    EXPECT_EQ(names("Groups").mid(6), (QStringList{"Mode", "Rule", "Arrangement"}));
}

TEST_F(ShowUpgrade10To13Test, TenToElevenLogsAControlTypeThatIsThereAndShowsNothing)
{
    make(10);
    exec("ALTER TABLE VersionInfo ADD ConsoleDataControlType varchar");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_10_To_11());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(duplicates().value(0), "ShowDB - Duplicate column: ConsoleDataControlType (VersionInfo)");
    // Finding the column there does not stop the step from writing its value.
    EXPECT_EQ(value("SELECT ConsoleDataControlType FROM VersionInfo WHERE rowID = 1").toString(), "tracking");
}

TEST_F(ShowUpgrade10To13Test, TenToElevenFailsOnAPresetOrderTableThatIsThereAndUpgradesOnceItIsGone)
{
    make(10);
    exec("CREATE TABLE PresetOrder (rowID integer PRIMARY KEY, Name varchar)");
    // Taken after the clashing table is added, so that table belongs to the state that must come
    // back. The dump compares what the database holds, the bytes what is on disk.
    const QStringList before = dump();
    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce,
                                               "Show Database Update Error." + eol + "Unable to add table - PresetOrder." + eol
                                                   + "table PresetOrder already exists",
                                               kFailure}));
    EXPECT_TRUE(log.lines().contains(
        "showDB update error (PresetOrder) - Unable to add table. DB error : table PresetOrder already exists"));
    EXPECT_EQ(stepLines(), stepPair(10, false));
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(fileBytes(), bytes);

    // With the clash gone, the same file goes all the way to 13, so the failed run left nothing
    // behind that blocks a second one.
    exec("DROP TABLE PresetOrder");
    // Drops the boxes of the failed run, so the next check sees those of the second run alone.
    prompts.clear();
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, kSuccess}));
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
}

TEST_F(ShowUpgrade10To13Test, TenToElevenTreatsAnExistingIndexLikeAnExistingTable)
{
    make(10);
    exec("CREATE TABLE PresetData_LastImport (rowID integer PRIMARY KEY, PresetType varchar, PresetID varchar)");
    exec("CREATE INDEX PresetInfo_LastImport_Index ON PresetData_LastImport (PresetType,PresetID)");
    // The step does not stop at its first failure: the table and the index are both tried and both
    // get a box, and the result is false at the end.
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_10_To_11());
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Show Database Update Error." + eol + "Unable to add table - PresetData_LastImport." + eol
                               + "table PresetData_LastImport already exists",
                           "Show Database Update Error." + eol + "Unable to add Index - PresetData_LastImport_Index." + eol
                               + "index PresetInfo_LastImport_Index already exists"}));
    EXPECT_TRUE(log.lines().contains("showDB update error (PresetData_LastImport_Index) - Unable to add index. DB error : "
                                     "index PresetInfo_LastImport_Index already exists"));
    // The step run by itself does not take back what it has done, so this table stays although the
    // step failed. Undoing belongs to the chain, as the test before this one shows.
    EXPECT_TRUE(DBUpgrade::TableExists(db(), "TimecodeList"));
    EXPECT_EQ(versions().value(0), 10);
}

// ---- 11 to 12 ----

TEST_F(ShowUpgrade10To13Test, ElevenToTwelveAddsTheWheelThreeAndProfileColumnsWithTheirTypeWords)
{
    make(11);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(duplicates().isEmpty()) << duplicates().join("|").toStdString();
    EXPECT_EQ(stepLines(), stepPair(11));
    EXPECT_EQ(versions(), (QList<int64_t>{12, 5, 3}));
    EXPECT_EQ(value("SELECT ConsoleDataControlType FROM VersionInfo WHERE rowID = 1").toString(), "tracking");
    EXPECT_EQ(repaints(), 107);

    const QString fp = "Profile_FixtureProfiles";
    // The letter case of the type words is part of the check, and it differs between columns of
    // the same table.
    EXPECT_EQ(typeWord(fp, "Control_DMXModeChans11"), "Integer");
    EXPECT_EQ(typeWord(fp, "Optical_LampWatts11"), "integer");
    EXPECT_EQ(typeWord(fp, "Effect_IsAnimationWheel3"), "Boolean");
    EXPECT_EQ(typeWord(fp, "Effect_SizeWheel3"), "varchar");
    EXPECT_EQ(typeWord(fp, "Control_DMXModeCellCount20"), "Integer");
    // The numbers end at 20, so 21 must be missing.
    EXPECT_EQ(typeWord(fp, "Control_DMXModeName21"), "<none>");
    // One count column and 20 positions with three fields each make 61 names, in the order _Man,
    // _ID, _Title within a position.
    QStringList wheel3{"EffectLoad_Wh3_NumPositions"};
    for (int n = 1; n <= 20; ++n)
        for (const char* f : {"_Man", "_ID", "_Title"})
            wheel3 << "EffectLoad_Wh3_Pos" + QString::number(n) + f;
    for (const char* table : {"WheelLoad", "Profile_WheelLoad"}) {
        const QStringList all = names(table);
        EXPECT_EQ(all.mid(all.size() - 61), wheel3) << table;
        EXPECT_EQ(typeWord(table, "EffectLoad_Wh3_NumPositions"), "Integer") << table;
    }
    const QStringList info = names("PresetData_PresetInfo");
    EXPECT_EQ(info.mid(info.size() - 3), (QStringList{"FocusList_Cue", "FocusList_CueAsNumeric", "FocusList_SequenceID"}));
    EXPECT_EQ(typeWord("Fixtures", "SubFixtureID"), "integer");
}

TEST_F(ShowUpgrade10To13Test, ElevenToTwelveWithEveryColumnThereLogsThemAllAndShowsNothing)
{
    makeAllPresent(11);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QStringList lines = duplicates();
    // The two load tables account for 122 of these, 61 each.
    EXPECT_EQ(lines.size(), 275);
    EXPECT_EQ(lines.value(0), "ShowDB - Duplicate column: EffectLoad_Wh3_NumPositions (WheelLoad)");
    EXPECT_EQ(lines.value(274), "ShowDB - Duplicate column: FocusList_SequenceID (PresetData_PresetInfo)");
    EXPECT_EQ(versions().value(0), 12);
}

TEST_F(ShowUpgrade10To13Test, ElevenToTwelveWithoutShowPreferencesShowsABoxPerColourAndFails)
{
    // A missing table is no duplicate, so the six colour columns fail one by one, each with a box
    // and a log line.
    make(11);
    exec("DROP TABLE ShowPreferences");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    const QString message = "no such table: ShowPreferences";
    const QStringList boxes = prompts.messages();
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_EQ(boxes.first(), "Show Database Update Error." + eol
                                 + "Unable to add columns - PresetDoc_Priority1_Colour (ShowPreferences)." + eol + message);
    EXPECT_EQ(linesStarting("showDB update error (ShowPreferences)").size(), 6);
    EXPECT_EQ(stepLines(), stepPair(11, false));
    EXPECT_EQ(versions().value(0), 11);
    // The progress window is closed after a failure too.
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

TEST_F(ShowUpgrade10To13Test, ElevenToTwelveOverAProfileViewLogsBothFailureForms)
{
    make(11);
    // A view takes over the table's name. SQLite adds no column to a view, so the additions to the
    // profile table fail while reads of the name still work.
    exec("ALTER TABLE Profile_FixtureProfiles RENAME TO Profile_FixtureProfiles_Kept");
    exec("CREATE VIEW Profile_FixtureProfiles AS SELECT rowID, Name FROM Profile_FixtureProfiles_Kept");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    const QStringList failures = linesStarting("showDB update error (Profile_FixtureProfiles) - Unable to add column ");
    // Four groups of columns, 142 in total; the sum is left open so that a wrong total can be
    // traced to its group.
    EXPECT_EQ(failures.size(), 51 + 70 + 12 + 9) << failures.join("\n").toStdString();
    auto has = [&](const QString& start) {
        for (const QString& l : failures)
            if (l.startsWith(start))
                return true;
        return false;
    };
    // One form of the line has a full stop after the column name and the other has none, and the
    // test holds both as they are.
    EXPECT_TRUE(has("showDB update error (Profile_FixtureProfiles) - Unable to add column Control_DMXModeDefault12 DB error : "));
    EXPECT_TRUE(has("showDB update error (Profile_FixtureProfiles) - Unable to add column "
                    "Electrical_DeriveLampPowerFromLampChoice. DB error : "));
    EXPECT_TRUE(has("showDB update error (Profile_FixtureProfiles) - Unable to add column Effect_HasWheel3. DB error : "));
    EXPECT_EQ(versions().value(0), 11);
}

TEST_F(ShowUpgrade10To13Test, ElevenToTwelveMovesEachAnimationWheelIntoWheelThree)
{
    make(11);
    const int64_t loaded = insert("WheelLoad", {{"EffectLoad_HasAnimation", 1},
                                                {"EffectLoad_Animation_ID", "A"},
                                                {"EffectLoad_Animation_Man", "B"},
                                                {"EffectLoad_Animation_Title", "C"}});
    // Carries an animation ID but a flag of 0, to show that the flag decides and not the ID.
    const int64_t unloaded = insert("WheelLoad", {{"EffectLoad_HasAnimation", 0}, {"EffectLoad_Animation_ID", "X"}});
    // The title is null here, which the move turns into an empty text.
    const int64_t untitled = insert("Profile_WheelLoad", {{"EffectLoad_HasAnimation", 1},
                                                          {"EffectLoad_Animation_ID", "P"},
                                                          {"EffectLoad_Animation_Man", "Q"},
                                                          {"EffectLoad_Animation_Title", QVariant()}});
    const int64_t profile
        = insert("Profile_FixtureProfiles",
                 {{"Name", "Spot"}, {"Effect_HasAnimationWheel", 1}, {"Effect_AnimationSize", "D Size (49.5mm)"}});
    const int64_t plain = insert("Profile_FixtureProfiles", {{"Name", "Wash"}, {"Effect_HasAnimationWheel", 0}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    const QString wl = "WheelLoad";
    EXPECT_EQ(field(wl, "EffectLoad_Wh3_NumPositions", loaded).toLongLong(), 1);
    EXPECT_EQ(field(wl, "EffectLoad_Wh3_Pos1_ID", loaded).toString(), "A");
    EXPECT_EQ(field(wl, "EffectLoad_Wh3_Pos1_Man", loaded).toString(), "B");
    EXPECT_EQ(field(wl, "EffectLoad_Wh3_Pos1_Title", loaded).toString(), "C");
    // The values are copied, not moved: the animation columns keep what they had.
    EXPECT_EQ(field(wl, "EffectLoad_Animation_ID", loaded).toString(), "A");
    EXPECT_EQ(field(wl, "EffectLoad_HasAnimation", loaded).toLongLong(), 1);
    EXPECT_TRUE(field(wl, "EffectLoad_Wh3_Pos2_ID", loaded).isNull());
    for (const char* c : {"EffectLoad_Wh3_NumPositions", "EffectLoad_Wh3_Pos1_ID", "EffectLoad_Wh3_Pos1_Title"})
        EXPECT_TRUE(field(wl, c, unloaded).isNull()) << c;
    const QVariant title = field("Profile_WheelLoad", "EffectLoad_Wh3_Pos1_Title", untitled);
    // Checked apart from the text, because a null QVariant also turns into an empty string.
    EXPECT_FALSE(title.isNull());
    EXPECT_EQ(title.toString(), "");
    EXPECT_EQ(field("Profile_WheelLoad", "EffectLoad_Wh3_Pos1_Man", untitled).toString(), "Q");

    const QString fp = "Profile_FixtureProfiles";
    for (const char* c : {"Effect_HasWheel3", "Effect_IsAnimationWheel3", "Effect_PositionsWheel3"})
        EXPECT_EQ(field(fp, c, profile).toLongLong(), 1) << c;
    EXPECT_EQ(field(fp, "Effect_SizeWheel3", profile).toString(), "D Size (49.5mm)");
    // These two have no source among the animation columns set above and are left null.
    EXPECT_TRUE(field(fp, "Effect_WheelIsSideways3", profile).isNull());
    EXPECT_TRUE(field(fp, "Effect_ClockwiseWheel3", profile).isNull());
    EXPECT_TRUE(field(fp, "Effect_HasWheel3", plain).isNull());
}

TEST_F(ShowUpgrade10To13Test, ALoadThatCannotBeConvertedIsShownAndTheUpgradeGoesOn)
{
    make(11);
    const int64_t moved = insert("WheelLoad", {{"EffectLoad_HasAnimation", 1}, {"EffectLoad_Animation_ID", "A"}});
    const int64_t stuck = insert("WheelLoad", {{"EffectLoad_HasAnimation", 1}, {"EffectLoad_Animation_ID", "Stuck"}});
    // The trigger refuses the update of the one row. ABORT takes back that statement and leaves
    // the transaction open, so the other load's change can stand.
    exec("CREATE TRIGGER boom BEFORE UPDATE ON WheelLoad WHEN OLD.EffectLoad_Animation_ID = 'Stuck' "
         "BEGIN SELECT RAISE(ABORT, 'boom'); END");
    // A load that cannot be converted does not make the step fail, in contrast to a refused loop
    // copy, which ends the upgrade.
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, "WheelLoad Update Error !" + eol + "boom" + eol, kSuccess}));
    // The line ends with what the database says once the rows are committed.
    EXPECT_EQ(linesStarting("showDB update error (WheelLoad) - Updating profile wheel loads. DB error : "),
              QStringList{"showDB update error (WheelLoad) - Updating profile wheel loads. DB error : "});
    EXPECT_EQ(stepLines().mid(0, 2), stepPair(11));
    EXPECT_EQ(field("WheelLoad", "EffectLoad_Wh3_Pos1_ID", moved).toString(), "A");
    EXPECT_TRUE(field("WheelLoad", "EffectLoad_Wh3_Pos1_ID", stuck).isNull());
    EXPECT_EQ(versions().value(0), 13);
}

// A conversion stands for its whole-row select: only when that select fails is
// it logged, under its own text; a column it reads that is missing matters only
// when a row is selected.
TEST_F(ShowUpgrade10To13Test, AConversionIsJudgedByItsWholeRowSelect)
{
    // The log runs on through the whole test, so later cases build on the single line the first
    // one leaves: the second still expects one line, and the CueList case skips it with mid(1).
    const auto selectLines = [this] { return linesStarting("ERROR SQLSelect : "); };
    // No flag column: the select fails, is logged under its own text, and the step goes on.
    make(11);
    exec("ALTER TABLE Profile_WheelLoad DROP COLUMN EffectLoad_HasAnimation");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    EXPECT_EQ(selectLines(), QStringList{"ERROR SQLSelect : SELECT * FROM Profile_WheelLoad WHERE EffectLoad_HasAnimation = 1 "
                                         "ErrorCode : 1 Message: no such column: EffectLoad_HasAnimation"});
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    // A missing animation column with no row selected converts nothing and says nothing.
    make(11);
    exec("ALTER TABLE WheelLoad DROP COLUMN EffectLoad_Animation_Title");
    const int64_t unloaded = insert("WheelLoad", {{"EffectLoad_HasAnimation", 0}, {"EffectLoad_Animation_ID", "X"}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_11_To_12());
    EXPECT_EQ(selectLines().size(), 1);
    EXPECT_TRUE(field("WheelLoad", "EffectLoad_Wh3_Pos1_ID", unloaded).isNull());

    // With a row selected, that row has no such field.
    make(11);
    exec("ALTER TABLE WheelLoad DROP COLUMN EffectLoad_Animation_Title");
    insert("WheelLoad", {{"EffectLoad_HasAnimation", 1}, {"EffectLoad_Animation_ID", "A"}});
    // The missing field is met when the selected row is read, and that raises where the failed
    // select above was just logged.
    EXPECT_THROW(ShowDBTools::UpdateShowDBVersion_From_11_To_12(), NilObjectException);

    // The loop copy stands for "SELECT * FROM CueList".
    make(12);
    // Format 3 is one of the two that copy the loop value, so the step gets as far as selecting
    // from CueList.
    exec("UPDATE VersionInfo SET ConsoleDataFormat = 3 WHERE rowID = 1");
    exec("DROP TABLE CueList");
    // The result is not looked at, as the log line is what this case is about.
    ShowDBTools::UpdateShowDBVersion_From_12_To_13();
    EXPECT_EQ(selectLines().mid(1),
              QStringList{"ERROR SQLSelect : SELECT * FROM CueList ErrorCode : 1 Message: no such table: CueList"});

    // The console's format is read by "SELECT * FROM VersionInfo WHERE rowID = 1";
    // a version row without the field raises.
    make(12);
    exec("DROP TABLE VersionInfo");
    const qsizetype before = selectLines().size();
    ShowDBTools::UpdateShowDBVersion_From_12_To_13();
    // Looks for the line among the new ones, because other selects may fail on the missing table
    // as well.
    EXPECT_TRUE(selectLines().mid(before).contains(
        "ERROR SQLSelect : SELECT * FROM VersionInfo WHERE rowID = 1 ErrorCode : 1 Message: no such table: VersionInfo"))
        << selectLines().join("\n").toStdString();
    EXPECT_TRUE(log.lines().contains("ShowDB - Update Unable to get console data format."));
    make(12);
    exec("ALTER TABLE VersionInfo DROP COLUMN ConsoleDataFormat");
    EXPECT_THROW(ShowDBTools::UpdateShowDBVersion_From_12_To_13(), NilObjectException);
}

// ---- 12 to 13 ----

struct LoopCase {
    const char* name;
    // Written to ConsoleDataFormat. 3 copies to LoopCount, 1 to LoopDestination, and 4 and 0 copy
    // nothing.
    int format;
    bool copied;
    const char* destination; // the column that gets Loop, if any
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// The fixture is a GoogleTest class already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LoopMigrationTest : public ShowUpgrade10To13Test, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopMigrationTest, CopiesTheLoopValueIntoTheConsolesColumn)
{
    const LoopCase& c = GetParam();
    make(12);
    exec("UPDATE VersionInfo SET ConsoleDataFormat = " + QString::number(c.format) + " WHERE rowID = 1");
    // The three rows hold a value, an empty text and a null in Loop. The 9 and the 7 tell a column
    // that was overwritten with nothing from one that was not touched.
    insert("CueList", {{"CueNumber", "1"}, {"Loop", "2"}, {"LoopCount", "9"}, {"LoopDestination", "7"}});
    insert("CueList", {{"CueNumber", "2"}, {"Loop", ""}, {"LoopCount", "9"}, {"LoopDestination", "7"}});
    insert("CueList", {{"CueNumber", "3"}, {"Loop", QVariant()}, {"LoopCount", "9"}, {"LoopDestination", "7"}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_12_To_13());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QString copyLine = "ShowDB - Update Copying Loop to LoopCount(EOS) or LoopDestination(MA1)";
    EXPECT_EQ(log.lines().contains(copyLine), c.copied);
    const QStringList copied{"2", "", ""};
    const QStringList count = column("SELECT LoopCount FROM CueList ORDER BY rowID");
    const QStringList destination = column("SELECT LoopDestination FROM CueList ORDER BY rowID");
    // With format 3, LoopCount goes from 9, 9, 9 to "2", "", "" and LoopDestination keeps 7, 7, 7.
    // A null Loop therefore also wipes the old value. QString is needed for the comparison, since
    // two char pointers would be compared by address.
    EXPECT_EQ(count, QString(c.destination) == "LoopCount" ? copied : QStringList({"9", "9", "9"}));
    EXPECT_EQ(destination, QString(c.destination) == "LoopDestination" ? copied : QStringList({"7", "7", "7"}));
    // The source column stays as it was, its null included.
    EXPECT_EQ(column("SELECT Loop FROM CueList ORDER BY rowID"), (QStringList{"2", "", "<null>"}));
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
}

INSTANTIATE_TEST_SUITE_P(Formats, LoopMigrationTest,
                         ::testing::Values(LoopCase{"Eos", 3, true, "LoopCount"}, LoopCase{"MA1", 1, true, "LoopDestination"},
                                           LoopCase{"Format4", 4, false, ""}, LoopCase{"NoFormat", 0, false, ""}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(ShowUpgrade10To13Test, TwelveToThirteenOnANormalShowLogsItsWheelThreeColumnsAndAddsTheConsoleIDs)
{
    make(12);
    const int64_t patch = insert("Patch", {{"Channel", 1}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_12_To_13());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QStringList lines = duplicates();
    // The step to version 12 has added these 61 columns to Profile_WheelLoad already, so on a
    // normal show this step meets them as duplicates.
    ASSERT_EQ(lines.size(), 61);
    EXPECT_EQ(lines.first(), "ShowDB - Duplicate column: EffectLoad_Wh3_NumPositions (Profile_WheelLoad)");
    EXPECT_EQ(lines.last(), "ShowDB - Duplicate column: EffectLoad_Wh3_Pos20_Title (Profile_WheelLoad)");
    EXPECT_EQ(stepLines(), stepPair(12));
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
    EXPECT_EQ(repaints(), 36);
    // last() also shows that the column went to the end of the table, and it needs the table to
    // exist, as it may not be called on an empty list.
    for (const char* table :
         {"Patch", "CueData", "PresetData", "PresetData_PresetInfo", "PresetData_LastImport", "CueList", "CueList_CueInfo",
          "FixtureTypes", "Groups", "TimecodeList", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form"})
        EXPECT_EQ(names(table).last(), "Console_UID") << table;
    EXPECT_TRUE(field("Patch", "Console_UID", patch).isNull());
}

TEST_F(ShowUpgrade10To13Test, TwelveToThirteenWithoutFixtureTypesFailsAndKeepsNoLoopValue)
{
    make(12);
    exec("UPDATE VersionInfo SET ConsoleDataFormat = 3 WHERE rowID = 1");
    insert("CueList", {{"CueNumber", "1"}, {"Loop", "4"}});
    exec("DROP TABLE FixtureTypes");
    // Taken after FixtureTypes is dropped, so the missing table is part of the state to come back
    // to.
    const QStringList before = dump();
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(),
              (QStringList{kAnnounce,
                           "Show Database Update Error." + eol + "Unable to add columns - Console_UID (FixtureTypes)." + eol
                               + "no such table: FixtureTypes",
                           kFailure}));
    EXPECT_TRUE(log.lines().contains(
        "showDB update error (FixtureTypes) - Unable to add column Console_UID. DB error : no such table: FixtureTypes"));
    // The migration ran, and went with the rest.
    EXPECT_TRUE(log.lines().contains("ShowDB - Update Copying Loop to LoopCount(EOS) or LoopDestination(MA1)"));
    // The 4 had been copied by then; null shows that the rollback took the copy back.
    EXPECT_EQ(column("SELECT LoopCount FROM CueList"), QStringList{"<null>"});
    EXPECT_EQ(dump(), before);
}

TEST_F(ShowUpgrade10To13Test, AnEosShowWhoseCueListRefusesTheCopyFailsTheUpgrade)
{
    make(12);
    exec("UPDATE VersionInfo SET ConsoleDataFormat = 3 WHERE rowID = 1");
    insert("CueList", {{"CueNumber", "1"}, {"Loop", "4"}});
    // UPDATE OF limits the trigger to statements that set LoopCount, so other changes to CueList
    // pass.
    exec("CREATE TRIGGER boom BEFORE UPDATE OF LoopCount ON CueList BEGIN SELECT RAISE(ABORT, 'boom'); END");
    const QStringList before = dump();
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    // The failure of the copy gives its own box and then fails the whole chain, where a refused
    // wheel load lets it go on.
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, "CueList Update Error !" + eol + "boom" + eol, kFailure}));
    EXPECT_TRUE(log.lines().contains("CueList Update error : boom" + eol));
    EXPECT_EQ(stepLines(), stepPair(12, false));
    EXPECT_EQ(dump(), before);
}

// ---- shared by the three steps ----

struct StepCase {
    int from;
    std::function<bool()> step;
    // Used twice: as the suffix of the test's name and, behind "ShowDBTools.", as the message the
    // step must throw with.
    const char* name;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class LaterStepTest : public ShowUpgrade10To13Test, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LaterStepTest, WithoutTheVersionRowFailsWithItsBox)
{
    make(GetParam().from);
    // The table stays and just its row goes, so reads succeed with no rows rather than fail.
    exec("DELETE FROM VersionInfo");
    EXPECT_FALSE(GetParam().step());
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to update Show Database version."});
    EXPECT_EQ(stepLines(), stepPair(GetParam().from, false));
    // The step from 12 also reads the console format from that row, so it logs that loss too.
    if (GetParam().from == 12) {
        EXPECT_TRUE(log.lines().contains("ShowDB - Update Unable to get console data format."));
    }
}

TEST_P(LaterStepTest, WhoseVersionWriteIsRefusedFailsWithItsBoxAndKeepsTheVersion)
{
    make(GetParam().from);
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(GetParam().step());
    EXPECT_EQ(prompts.messages(), QStringList{"Show Document Database Update Error." + eol + "refused"});
    EXPECT_EQ(stepLines(), stepPair(GetParam().from, false));
    EXPECT_EQ(versions().value(0), GetParam().from);
}

TEST_P(LaterStepTest, RunWithoutAConnectionStartsThenRaisesWithItsName)
{
    make(GetParam().from);
    // Takes the whole document away, so the step finds no show when it asks for one.
    doc.reset();
    try {
        GetParam().step();
        // Reached when nothing was thrown; the catch block alone would let that pass.
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QString("ShowDBTools.") + GetParam().name);
    }
    // The start line and the window come first; no end line follows.
    EXPECT_EQ(stepLines(), QStringList{stepPair(GetParam().from).first()});
    // The window is closed although an exception leaves the step.
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

TEST_P(LaterStepTest, AVersionRecordWithoutAColumnItWritesRaisesBeforeWritingIt)
{
    make(GetParam().from);
    // The step writes this field of the version record as well, and the record now lacks it.
    exec("ALTER TABLE VersionInfo DROP COLUMN GoboDatabaseVersion");
    try {
        GetParam().step();
        ADD_FAILURE() << "no exception";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), QString("ShowDBTools.") + GetParam().name);
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // The exception skips the end line, so the start line stands alone.
    EXPECT_EQ(stepLines(), QStringList{stepPair(GetParam().from).first()});
    EXPECT_EQ(value("SELECT ShowDatabaseVersion FROM VersionInfo").toLongLong(), GetParam().from);
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LaterStepTest,
    ::testing::Values(StepCase{10, ShowDBTools::UpdateShowDBVersion_From_10_To_11, "UpdateShowDBVersion_From_10_To_11"},
                      StepCase{11, ShowDBTools::UpdateShowDBVersion_From_11_To_12, "UpdateShowDBVersion_From_11_To_12"},
                      StepCase{12, ShowDBTools::UpdateShowDBVersion_From_12_To_13, "UpdateShowDBVersion_From_12_To_13"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// ---- the whole chain ----

class FullChainTest : public ShowUpgrade10To13Test, public ::testing::WithParamInterface<int> {};

// The show opens on a working copy of the user's file; the chain runs on the
// copy, with every real step from the stored version on.
TEST_P(FullChainTest, ReachesTheCurrentLayoutStepByStepAndLeavesTheUsersFileAlone)
{
    const int from = GetParam();
    // Calls the base make(), so this connection keeps its normal syncing.
    ShowUpgradeFixture::make(from);
    insert("Fixtures", {{"Channel", 1}});
    insert("Patch", {{"Channel", 1}});
    insert("CueList", {{"SequenceID", "1"}, {"CueNumber", "1"}});
    const QString user = doc->path;
    // The file has to be complete on disk before its bytes are read and copied, and the open
    // connection could still hold it.
    doc->db->Close();
    const QByteArray bytes = fileBytes();
    const QString working = doc->dir.filePath("Working.orv");
    ASSERT_TRUE(QFile::copy(user, working));
    // Replaces the document's connection, so from here on db() and the upgrade work on the copy.
    doc->db = SQLiteDatabase::create(working);
    ASSERT_TRUE(doc->db->Connect());

    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, kSuccess}));
    EXPECT_EQ(ShowSchemaComparison::Differences(db()), QStringList());
    QStringList expected;
    // From 10 this gives the pairs for 10, 11 and 12; from 1 it gives twelve pairs. A step left
    // out or run twice would show.
    for (int v = from; v <= 12; ++v)
        expected << stepPair(v);
    EXPECT_EQ(stepLines(), expected);
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
    EXPECT_EQ(db().TransactionDepth(), 0);
    doc->db->Close();
    QFile f(user);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

// Range leaves out its end, so the cases run from version 1 to version 12.
INSTANTIATE_TEST_SUITE_P(From, FullChainTest, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });

// A provider around a single connection, for the child process below, which opens the file itself.
class OneConnection : public IShowDBProvider {
public:
    explicit OneConnection(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mDb; }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

TEST_F(ShowUpgrade10To13Test, AHardEndInTheMiddleOfTheChainLeavesTheWorkingCopyAsItWasRead)
{
    ShowUpgradeFixture::make(9);
    insert("Patch", {{"Channel", 12}});
    insert("CueData", {{"CueNumber", "1"}, {"Channel", 12}});
    const QStringList before = dump();
    const QString path = doc->path;
    // Closed before the fork, because an SQLite connection must not be carried over into a child
    // process.
    doc->db->Close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends the child at the moment the step from 11 starts, when the steps from 9 and 10 have
        // done their work. _exit runs no destructors, so no rollback or close tidies up the file.
        DebugLog::setSink([](const QString& entry) {
            if (entry == QLatin1String("ShowDB - Updating version 11 to version 12"))
                _exit(42);
        });
        auto db = SQLiteDatabase::create(path);
        if (!db->Connect())
            _exit(2);
        // Lives on the child's stack and has to outlast the upgrade, which reaches it through a
        // plain pointer.
        OneConnection provider(db);
        ShowDBTools::SetShowDBProvider(&provider);
        // An exception must not get out of the child, or it would go on running the tests as a
        // second copy of the program.
        try {
            ShowDBTools::UpdateShowDatabaseSchema();
        } catch (...) {
            _exit(3);
        }
        _exit(1); // the line never came
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 42 means that the chosen line was reached. The other codes tell the failures apart: 1 for a
    // chain that ran through, 2 for no connection, 3 for an exception.
    ASSERT_EQ(WEXITSTATUS(status), 42);

    // Opens the file as the next start of the program would. Had a step been committed by itself,
    // the version would read 10 or 11 here and not 9.
    doc->db = SQLiteDatabase::create(path);
    ASSERT_TRUE(doc->db->Connect());
    EXPECT_EQ(versions().value(0), 9);
    EXPECT_EQ(dump(), before);
}

} // namespace
