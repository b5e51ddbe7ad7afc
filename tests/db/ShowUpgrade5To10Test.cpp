/*
 * Builds an old show at a chosen version, damages or fills it with SQL where a case needs that,
 * runs upgrade code on it and then compares boxes, log lines, stored versions and the database
 * itself. A step called directly keeps the statements that worked even when it answers False,
 * while the driver undoes a failed upgrade, so the two ways of running it expect different
 * leftovers. The fixture holds the show, the log, the prompts and the host events, and these
 * collect what the code under test reports. SQL that prepares a case must therefore come after
 * make and before the call.
 */
#include "ShowUpgradeFixture.h"

// The show upgrades from version 5 to 10, each step run directly on an old show
// or through the driver, and the UUID fills of the step to version 10.

namespace {

// The driver shows this box before its first step, so it heads the expected list in the tests that
// go through UpdateShowDatabaseSchema. A step called directly does not show it, which is why those
// tests expect only the step's own boxes.
const QString kAnnounce = "Show Document created with an earlier software version.\nDocument will be updated.";
// The driver's closing box after a failed step. It follows the box of the step itself, so a
// failure normally reads announce, cause, failure.
const QString kFailure = "An error occured while attempting to upgrade the document.";

class ShowUpgrade5To10Test : public ShowUpgradeFixture {
protected:
    // A step run on its own commits each of its hundreds of statements; the
    // file needs no syncing for that.
    void make(int version)
    {
        ShowUpgradeFixture::make(version);
        exec("PRAGMA synchronous = OFF");
    }
    // "name type" of each column, types in lower case.
    QStringList layout(const QString& table)
    {
        // Trimming matters for a column declared without a type: its entry is then the bare name,
        // without a trailing space.
        QStringList out;
        for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(db(), table))
            out << (c.name + " " + c.type.toLower()).trimmed();
        return out;
    }
    // The columns of an index, in order; empty when there is none.
    QString indexColumns(const QString& index)
    {
        return column("SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno").join(',');
    }
    QString indexTable(const QString& index)
    {
        return value("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'").toString();
    }
    // The lines that start with `prefix`.
    QStringList linesStarting(const QString& prefix) const
    {
        QStringList out;
        for (const QString& l : log.lines())
            if (l.startsWith(prefix))
                out << l;
        return out;
    }
    // Counts only the entries equal to "repaint"; the show and close events in the same list do
    // not add to it.
    int repaints() const { return int(host.events.count("repaint")); }
    // The boxes of the steps and fills separate their lines with this value, so expected texts are
    // built from it and not from a literal newline. kAnnounce is the exception and holds a plain
    // \n.
    const QString eol = fw::EndOfLine();
};

// ---- 5 to 6 ----

TEST_F(ShowUpgrade5To10Test, FiveToSixAddsItsColumnTableAndIndexes)
{
    make(5);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_5_To_6());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // stepPair gives the log lines that open and close a step; a second argument of false gives
    // the pair of a step that failed.
    EXPECT_EQ(stepLines(), stepPair(5));
    // Only the first of the three numbers is moved by the steps. The other two must stay 4 and 3,
    // so a step that touched them would fail here.
    EXPECT_EQ(versions(), (QList<int64_t>{6, 4, 3}));
    EXPECT_EQ(declaredType("PresetData_PresetInfo", "CueIsChannelSpecific"), "boolean");
    EXPECT_EQ(layout("RigCheck"),
              (QStringList{"rowID integer", "SequenceID varchar", "FromCue double", "ToCue double", "UUID varchar"}));
    // In table_info, pk is 0 for an ordinary column and otherwise the column's place in the
    // primary key, so 1 means that rowID leads the key.
    EXPECT_EQ(value("SELECT pk FROM pragma_table_info('RigCheck') WHERE name = 'rowID'").toInt(), 1);
    // Each entry is index, table and columns. The column order is part of the check, since an
    // index serves lookups by its leading columns: PresetData_Index must start with Channel.
    const QList<std::tuple<const char*, const char*, const char*>> indexes{
        {"PresetInfo_Index", "PresetData_PresetInfo", "UUID,PresetUUID"},
        {"CueInfo_Index", "CueList_CueInfo", "UUID,SequenceID,CueNumber"},
        {"Fixtures_Index", "Fixtures", "UUID,Channel"},
        {"ReferenceImage_Index", "ReferenceImages", "UUID,ImageRefID"},
        {"PresetData_Index", "PresetData", "Channel,Fixture,PresetType"}};
    for (const auto& [index, table, columns] : indexes) {
        EXPECT_EQ(indexTable(index), table) << index;
        EXPECT_EQ(indexColumns(index), columns) << index;
    }
}

TEST_F(ShowUpgrade5To10Test, FiveToSixShowsTheBoxOfAnIndexThatIsThereAndTheChainGoesOn)
{
    make(5);
    // Uses the name the step will use, so its own CREATE INDEX fails although table and columns
    // are fine.
    exec("CREATE INDEX PresetInfo_Index ON PresetData_PresetInfo (UUID,PresetUUID)");
    // The steps from 6 on are stood in, so the step from 5 is the one under test while the driver
    // can still run its chain to the end.
    OldShowDocument::StandInSteps later(6);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(),
              (QStringList{kAnnounce, "PresetInfo_Index Database Error" + eol + "index PresetInfo_Index already exists",
                           "Show document updated to v1.2"}));
    // Reaching 13 shows that a failed index is only reported. It does not make the step answer
    // False, unlike a failed table or column.
    EXPECT_EQ(versions().value(0), 13);
}

TEST_F(ShowUpgrade5To10Test, FiveToSixFailsOnARigCheckTableThatIsThereAndLeavesTheShowAsItWas)
{
    make(5);
    // The table lacks most of the step's columns. The step must report the clash and not adopt a
    // table of the wrong shape.
    exec("CREATE TABLE RigCheck (rowID integer PRIMARY KEY, SequenceID varchar)");
    // Taken after the clashing table is made, so the comparison at the end expects that table to
    // survive with everything else.
    const QStringList before = dump();
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce,
                                               "Show Database Update Error." + eol + "Unable to add table - RigCheck." + eol
                                                   + "table RigCheck already exists",
                                               kFailure}));
    // The log names the table twice and keeps the database's message on the same line, while the
    // box spreads the same facts over three lines.
    EXPECT_TRUE(log.lines().contains(
        "showDB update error (RigCheck) - Unable to add table RigCheck. DB error : table RigCheck already exists"));
    EXPECT_EQ(stepLines(), stepPair(5, false));
    // The step had already opened its work on the show when it failed; an equal dump means the
    // driver took back all of it, the version included.
    EXPECT_EQ(dump(), before);
}

TEST_F(ShowUpgrade5To10Test, FiveToSixWithoutPresetDataShowsTheIndexBoxAndStillSucceeds)
{
    make(5);
    // Without the table the last index has nothing to be built on. The step creates indexes but
    // does not otherwise need PresetData, so it can still succeed.
    exec("DROP TABLE PresetData");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_5_To_6());
    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the start is compared, which leaves the wording of the database's message open. This
    // box says "Index Database Error" after the name, unlike the one for PresetInfo_Index.
    EXPECT_TRUE(prompts.messages().first().startsWith("PresetData_Index Index Database Error" + eol))
        << prompts.messages().first().toStdString();
    EXPECT_EQ(versions().value(0), 6);
}

// ---- 6 to 7, 7 to 8 ----

TEST_F(ShowUpgrade5To10Test, SixToSevenLogsAColumnThatIsThereAndShowsNothing)
{
    make(6);
    // Adds one of the step's own columns beforehand, so that its ALTER TABLE meets a duplicate.
    exec("ALTER TABLE ShowPreferences ADD Console_MainShowSequence varchar");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_6_To_7());
    EXPECT_TRUE(prompts.messages().isEmpty());
    QStringList lines = log.lines();
    // The first and last lines are the step's opening and closing pair. With both gone, the list
    // must hold the duplicate notice and nothing else, which also proves that no other column
    // clashed.
    lines.removeFirst();
    lines.removeLast();
    EXPECT_EQ(lines, QStringList{"ShowDB - Duplicate column: Console_MainShowSequence"});
    EXPECT_EQ(versions(), (QList<int64_t>{7, 4, 3}));
}

TEST_F(ShowUpgrade5To10Test, SevenToEightAddsItsColumnsWithTheirTypes)
{
    make(7);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_7_To_8());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(versions(), (QList<int64_t>{8, 4, 3}));
    // Spellings such as "Seperator" are the column names stored in shows. They have to match the
    // step letter for letter and must not be tidied here alone.
    const QList<std::pair<const char*, QStringList>> added{
        {"CueList",
         {"UpDelayTime", "Duration", "Block", "Assert", "AllFade", "Follow", "Curve", "ExternalLinks", "TriggerTime", "Mode",
          "AE", "Path", "LoopCount", "LoopTime", "Preheat"}},
        {"CueList_CueInfo",
         {"Action", "Description", "ML_Description", "Page", "SeperatorType", "SeperatorTitle", "SeperatorNote"}},
        {"ProductionInfo", {"ProductionImportFileName"}}};
    for (const auto& [table, columns] : added)
        for (const QString& c : columns)
            EXPECT_EQ(declaredType(table, c), "varchar") << table << "." << c.toStdString();
    EXPECT_EQ(declaredType("CueList_CueInfo", "SeperatorBPM"), "double");
    // Counts by prefix to catch an extra or doubly spelt column that the checks by name would
    // miss. The four are Type, Title, Note and BPM.
    int seperators = 0;
    for (const DBUpgrade::ColumnInfo& c : DBUpgrade::TableColumns(db(), "CueList_CueInfo"))
        seperators += c.name.startsWith("Seperator") ? 1 : 0;
    EXPECT_EQ(seperators, 4);
}

TEST_F(ShowUpgrade5To10Test, SevenToEightWithoutProductionInfoFailsAndKeepsNoneOfItsColumns)
{
    make(7);
    // A missing table is a real failure, unlike a duplicate column, which is only logged.
    exec("DROP TABLE ProductionInfo");
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    const QString message = "no such table: ProductionInfo";
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce,
                                               "Show Database Update Error." + eol
                                                   + "Unable to add columns - ProductionImportFileName." + eol + message,
                                               kFailure}));
    EXPECT_TRUE(log.lines().contains(
        "showDB update error (ProductionInfo) - Unable to add column ProductionImportFileName. DB error : " + message));
    // CueList and CueList_CueInfo were intact, so the step could have extended them. Their columns
    // are absent because a failed upgrade through the driver keeps no part of a step.
    EXPECT_FALSE(hasColumn("CueList", "UpDelayTime"));
    EXPECT_FALSE(hasColumn("CueList_CueInfo", "SeperatorBPM"));
    EXPECT_EQ(versions().value(0), 7);
}

// ---- 8 to 9 ----

TEST_F(ShowUpgrade5To10Test, EightToNineAddsGateGoboAndTheAutoPhotoTableWithItsIndex)
{
    make(8);
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_8_To_9());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(versions(), (QList<int64_t>{9, 4, 3}));
    EXPECT_EQ(declaredType("Fixtures", "GateGobo"), "varchar");
    EXPECT_EQ(layout("CueList_AutoPhoto"),
              (QStringList{"rowID integer", "SequenceID varchar", "CueNumber varchar", "CueNumberAsNumeric double",
                           "Part varchar", "AutoPhoto boolean", "UUID varchar"}));
    EXPECT_EQ(indexTable("CueAutoPhoto_Index"), "CueList_AutoPhoto");
    EXPECT_EQ(indexColumns("CueAutoPhoto_Index"), "UUID,SequenceID,CueNumber");
}

TEST_F(ShowUpgrade5To10Test, EightToNineFailsOnAnAutoPhotoTableThatIsThere)
{
    make(8);
    // Holds the three columns CueAutoPhoto_Index needs, so the index gives no trouble of its own
    // and the expected list has a single box from the step.
    exec("CREATE TABLE CueList_AutoPhoto (rowID integer PRIMARY KEY, UUID varchar, SequenceID varchar, CueNumber varchar)");
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce,
                                               "Show Database Update Error." + eol + "Unable to add table - CueList_AutoPhoto."
                                                   + eol + "table CueList_AutoPhoto already exists",
                                               kFailure}));
    EXPECT_TRUE(log.lines().contains("showDB update error (CueList_AutoPhoto) - Unable to add table. DB error : table "
                                     "CueList_AutoPhoto already exists"));
    EXPECT_EQ(versions().value(0), 8);
}

// ---- the progress window of each step ----

struct RepaintCase {
    // The version the show is made at; it also names the test case.
    int from;
    std::function<bool()> step;
    // The exact number of repaints during the step. Adding or removing a repaint in a step means
    // changing its number in the list below.
    int repaints;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RepaintCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << "From" << c.from; }

// The fixture is not parameterised itself, so the parameter comes in through WithParamInterface
// and the plain tests can go on using TEST_F.
class StepWindowTest : public ShowUpgrade5To10Test, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(StepWindowTest, IsShownRepaintedAtItsPlacesAndClosed)
{
    make(GetParam().from);
    EXPECT_TRUE(GetParam().step());
    // The order counts as well: one window with this title is shown, then closed, and no second
    // one appears.
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
    EXPECT_EQ(repaints(), GetParam().repaints);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepWindowTest,
                         ::testing::Values(RepaintCase{5, ShowDBTools::UpdateShowDBVersion_From_5_To_6, 8},
                                           RepaintCase{6, ShowDBTools::UpdateShowDBVersion_From_6_To_7, 3},
                                           RepaintCase{7, ShowDBTools::UpdateShowDBVersion_From_7_To_8, 25},
                                           RepaintCase{8, ShowDBTools::UpdateShowDBVersion_From_8_To_9, 4},
                                           RepaintCase{9, ShowDBTools::UpdateShowDBVersion_From_9_To_10, 104}),
                         [](const ::testing::TestParamInfo<RepaintCase>& info) {
                             // The names must be unique within the suite and hold only letters,
                             // digits or underscores. Each version occurs once in the list, so
                             // "From5" to "From9" are enough.
                             return "From" + std::to_string(info.param.from);
                         });

// The version record of each step: a show without row 1, and one whose row
// refuses the write. Either way the step's statements took effect, the box
// says why, the stored version stays and the step answers False.
struct VersionRecordCase {
    int from;
    std::function<bool()> step;
    // SQL run on the fresh show just before the step, either a trigger that refuses the write or
    // the removal of the row.
    const char* prepare;
    const char* box; // its first line; the database's message follows when it has one
    bool withMessage;
};

// Prints the same text as the name generator below, so a failure message and the test's name can
// be matched.
void PrintTo(const VersionRecordCase& c, std::ostream* os) { *os << "From" << c.from << (c.withMessage ? "Refused" : "NoRow"); }

class VersionRecordTest : public ShowUpgrade5To10Test, public ::testing::WithParamInterface<VersionRecordCase> {};

TEST_P(VersionRecordTest, ThatCannotBeWrittenFailsTheStepWithItsBox)
{
    const VersionRecordCase& c = GetParam();
    make(c.from);
    exec(c.prepare);
    EXPECT_FALSE(c.step());
    // A refused write gives the box's line, the line end and "refused", the text raised by the
    // trigger. A missing row is no database error, so the box then stands alone.
    const QString box = QString(c.box) + (c.withMessage ? eol + "refused" : QString());
    EXPECT_EQ(prompts.messages(), QStringList{box});
    EXPECT_EQ(stepLines(), stepPair(c.from, false));
    // In the other variant VersionInfo is empty and there is no stored version left to compare.
    if (c.withMessage) {
        EXPECT_EQ(versions().value(0), c.from);
    }
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

// ABORT undoes only the UPDATE it interrupts and leaves the earlier statements and any transaction
// in place. The trigger fires per row, so it needs a row in VersionInfo to refuse.
const char* const kRefuse = "CREATE TRIGGER refuse BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ABORT, 'refused'); END";
const char* const kRefusedBox = "Show Document Database Update Error.";
const char* const kNoRowBox = "Unable to update Show Database version.";

INSTANTIATE_TEST_SUITE_P(
    Steps, VersionRecordTest,
    ::testing::Values(
        VersionRecordCase{5, ShowDBTools::UpdateShowDBVersion_From_5_To_6, kRefuse, kRefusedBox, true},
        VersionRecordCase{6, ShowDBTools::UpdateShowDBVersion_From_6_To_7, kRefuse, kRefusedBox, true},
        VersionRecordCase{7, ShowDBTools::UpdateShowDBVersion_From_7_To_8, kRefuse, kRefusedBox, true},
        VersionRecordCase{8, ShowDBTools::UpdateShowDBVersion_From_8_To_9, kRefuse, kRefusedBox, true},
        VersionRecordCase{9, ShowDBTools::UpdateShowDBVersion_From_9_To_10, kRefuse, kRefusedBox, true},
        VersionRecordCase{5, ShowDBTools::UpdateShowDBVersion_From_5_To_6, "DELETE FROM VersionInfo", kNoRowBox, false},
        VersionRecordCase{7, ShowDBTools::UpdateShowDBVersion_From_7_To_8, "DELETE FROM VersionInfo", kNoRowBox, false},
        VersionRecordCase{8, ShowDBTools::UpdateShowDBVersion_From_8_To_9, "DELETE FROM VersionInfo", kNoRowBox, false}),
    [](const ::testing::TestParamInfo<VersionRecordCase>& info) {
        // Versions 5, 7 and 8 occur in both variants, so the version alone would give duplicate
        // names. The suffix separates From5Refused from From5NoRow.
        return "From" + std::to_string(info.param.from) + (info.param.withMessage ? "Refused" : "NoRow");
    });

TEST_F(ShowUpgrade5To10Test, AStepRunWithoutAConnectionStartsThenRaisesWithItsNameAndClosesItsWindow)
{
    struct Case {
        int from;
        bool (*step)();
        const char* name;
    };
    for (const Case& c : {Case{6, ShowDBTools::UpdateShowDBVersion_From_6_To_7, "UpdateShowDBVersion_From_6_To_7"},
                          Case{9, ShowDBTools::UpdateShowDBVersion_From_9_To_10, "UpdateShowDBVersion_From_9_To_10"}}) {
        SCOPED_TRACE(c.name);
        make(c.from);
        // Drops the show and its connection; from here on the test may look only at the log and
        // the host, not at the database.
        doc.reset();
        // Clears what was recorded so far, so that the comparisons below see the step's own lines
        // and events.
        log.clear();
        host.events.clear();
        try {
            c.step();
            // Reached only if the step returns. ADD_FAILURE records the miss, and the checks after
            // the try still run.
            ADD_FAILURE() << "no exception";
        } catch (const OrvException& e) {
            EXPECT_EQ(e.message(), QString("ShowDBTools.") + c.name);
        }
        // Only the opening line of the pair is expected: the exception leaves the step before it
        // can log an end.
        EXPECT_EQ(stepLines(), QStringList{stepPair(c.from).first()});
        // The close event must come even though the step is left by an exception, so closing the
        // window cannot depend on reaching the step's last statement.
        EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
    }
}

TEST_F(ShowUpgrade5To10Test, FromFiveTheStepsReachTheCurrentLayoutWithTheLaterOnesStoodIn)
{
    make(5);
    OldShowDocument::StandInSteps later(10);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(ShowSchemaComparison::Differences(db()), QStringList());
    // Five steps with two lines each make the first ten lines, in ascending order. What the later
    // steps log is left out of the comparison.
    EXPECT_EQ(stepLines().mid(0, 10), stepPair(5) + stepPair(6) + stepPair(7) + stepPair(8) + stepPair(9));
}

// ---- 9 to 10 ----

TEST_F(ShowUpgrade5To10Test, NineToTenKeysEveryRowAndAddsItsColumnsAndTables)
{
    // The rows go in while the tables have no UUID column yet, as in an old show, so the step has
    // to add the column before it can fill it.
    make(9);
    insert("Patch", {{"Channel", 12}});
    insert("Patch", {{"Channel", 40}});
    insert("PresetData", {{"PresetType", "Focus"}, {"PresetID", "3.5"}});
    insert("PresetData", {{"PresetType", "Focus"}, {"PresetID", "7"}});
    for (int c = 1; c <= 5; ++c)
        insert("CueData", {{"SequenceID", "1"}, {"CueNumber", QString::number(c)}, {"Channel", c}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_9_To_10());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(versions(), (QList<int64_t>{10, 4, 3}));
    for (const char* table : {"Patch", "PresetData", "CueData"})
        expectUniqueKeys(table);
    // Each fill logs one line per row, named by the table's own number: Channel, PresetID or
    // CueNumber. Comparing the whole list fixes the order of the rows and rules out a row handled
    // twice.
    EXPECT_EQ(linesStarting("Patch Channel: "),
              (QStringList{"Patch Channel: 12 UUID Updated.", "Patch Channel: 40 UUID Updated."}));
    EXPECT_EQ(linesStarting("PresetData Preset: "),
              (QStringList{"PresetData Preset: 3.5 UUID Updated.", "PresetData Preset: 7 UUID Updated."}));
    QStringList cues;
    for (int c = 1; c <= 5; ++c)
        cues << "CueData Cue: " + QString::number(c) + " UUID Updated.";
    EXPECT_EQ(linesStarting("CueData Cue: "), cues);
    // The fills come after their table's columns and before the next group's.
    const QStringList lines = log.lines();
    // Both lines are known to be present from the checks above, so neither indexOf gives -1, which
    // would make the comparison pass by accident.
    EXPECT_LT(lines.indexOf("Patch Channel: 40 UUID Updated."), lines.indexOf("PresetData Preset: 3.5 UUID Updated."));
    EXPECT_EQ(stepLines(), stepPair(9));

    const QStringList form = layout("MA2_Form");
    // Indexes count from 0: entry 5 is the first SubForm column, and mid(68) takes the last two of
    // the 70. A column added or lost in between shifts them and fails the size check first.
    ASSERT_EQ(form.size(), 70);
    EXPECT_EQ(form.mid(68), (QStringList{"SubForm_16_Point_List varchar", "UUID varchar"}));
    EXPECT_EQ(form.value(5), "SubForm_1_Used boolean");
    // sqlite_master keeps the text of the CREATE statement, so the spaces and their absence after
    // commas are compared too. Reformatting the statement in the step fails this check.
    EXPECT_EQ(value("SELECT sql FROM sqlite_master WHERE name = 'Groups'").toString(),
              "CREATE TABLE Groups ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,GroupID varchar,GroupIDAsNumeric "
              "double,GroupName varchar,Channel_List varchar,UUID varchar)");
    EXPECT_TRUE(value("SELECT sql FROM sqlite_master WHERE name = 'MA2_Effect'")
                    .toString()
                    .contains("Effect_Default_Auto_Stop varchar,Effect_Default_Off_On_Overwritten,Effect_Default_On_Off_Time "
                              "varchar"));
    // An empty type means that the column is declared by name alone, as the SQL text above shows.
    // Giving it a type would change the layout of upgraded shows.
    EXPECT_EQ(declaredType("MA2_Effect", "Effect_Default_Off_On_Overwritten"), "");
    EXPECT_EQ(layout("FixtureTypes").size(), 14);
    EXPECT_EQ(layout("MA2_EffectLine").size(), 36);
    EXPECT_EQ(layout("MA2_EffectData").size(), 15);
    EXPECT_EQ(declaredType("Patch", "FixtureTypeID"), "integer");
    EXPECT_EQ(declaredType("PresetData", "Mode"), "integer");
    EXPECT_TRUE(hasColumn("PresetData", "ParameterNested100"));
    // Together with the line above this pins the end of the numbered columns: 100 exists and 101
    // does not.
    EXPECT_FALSE(hasColumn("PresetData", "ParameterNested101"));
    EXPECT_TRUE(hasColumn("CueData", "ParameterEffectData100"));
    EXPECT_EQ(declaredType("ShowPreferences", "Console_LowestOnIntensityValue"), "double");
    EXPECT_TRUE(hasColumn("ShowPreferences", "CueListColWidthsUser10"));
}

TEST_F(ShowUpgrade5To10Test, NineToTenRenewsEveryPatchKeyWhateverItHeld)
{
    make(9);
    exec("ALTER TABLE Patch ADD ScalingX varchar");
    // Added by hand so that rows can hold keys before the step runs; the step's own ADD of the
    // column then only logs a duplicate.
    exec("ALTER TABLE Patch ADD UUID varchar");
    // Five starting states follow: a key of its own, one key shared by two rows, NULL and an empty
    // string. A fill that wrote only missing or doubled keys would leave the first row alone and
    // fail below.
    const QString kept = QString(32, 'A');
    const QString shared = QString(32, 'B');
    const int64_t a = insert("Patch", {{"Channel", 1}, {"UUID", kept}});
    const int64_t b = insert("Patch", {{"Channel", 2}, {"UUID", shared}});
    const int64_t c = insert("Patch", {{"Channel", 3}, {"UUID", shared}});
    const int64_t d = insert("Patch", {{"Channel", 4}, {"UUID", QVariant()}});
    const int64_t e = insert("Patch", {{"Channel", 5}, {"UUID", ""}});
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_9_To_10());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Duplicates in Patch are logged by column name only, while those of the nested PresetData
    // columns also carry the table in brackets.
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: ScalingX"));
    EXPECT_TRUE(log.lines().contains("ShowDB - Duplicate column: UUID"));
    // Reads the key afresh on each call by rowID, which the fill does not change, so every row can
    // be followed from its old key to its new one.
    auto key = [&](int64_t id) { return value("SELECT UUID FROM Patch WHERE rowID = " + QString::number(id)).toString(); };
    for (int64_t id : {a, b, c, d, e}) {
        EXPECT_TRUE(isUUID(key(id))) << id;
        EXPECT_NE(key(id), kept);
        EXPECT_NE(key(id), shared);
    }
    expectUniqueKeys("Patch");
    EXPECT_EQ(linesStarting("Patch Channel: "),
              (QStringList{"Patch Channel: 1 UUID Updated.", "Patch Channel: 2 UUID Updated.", "Patch Channel: 3 UUID Updated.",
                           "Patch Channel: 4 UUID Updated.", "Patch Channel: 5 UUID Updated."}));
}

TEST_F(ShowUpgrade5To10Test, NineToTenLogsTheNestedSlotsThatAreThereAndAddsTheRest)
{
    make(9);
    // Fills slots 1 to 40 of 100, as if the columns had been added in part. The step has to pass
    // over these 40 and still add the 60 from 41 on.
    for (int n = 1; n <= 40; ++n)
        exec("ALTER TABLE PresetData ADD ParameterNested" + QString::number(n) + " varchar");
    EXPECT_TRUE(ShowDBTools::UpdateShowDBVersion_From_9_To_10());
    EXPECT_TRUE(prompts.messages().isEmpty());
    QStringList expected;
    for (int n = 1; n <= 40; ++n)
        expected << "ShowDB - Duplicate column: ParameterNested" + QString::number(n) + " (PresetData)";
    // Equality of the full list also shows that no column outside the 40 was taken for a
    // duplicate.
    EXPECT_EQ(linesStarting("ShowDB - Duplicate column: "), expected);
    for (int n = 41; n <= 100; ++n)
        EXPECT_EQ(declaredType("PresetData", "ParameterNested" + QString::number(n)), "varchar") << n;
}

TEST_F(ShowUpgrade5To10Test, NineToTenWithoutShowPreferencesShowsABoxPerColumnWithBothLogForms)
{
    make(9);
    // Each column the step wants to add to this table now fails by itself. The step does not stop
    // at the first, so every one gives its own box and its own log line.
    exec("DROP TABLE ShowPreferences");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_9_To_10());
    const QString message = "no such table: ShowPreferences";
    const QStringList boxes = prompts.messages();
    // An assert, because first and last below need a list that is not empty.
    ASSERT_EQ(boxes.size(), 62);
    EXPECT_EQ(boxes.first(), "Show Database Update Error." + eol
                                 + "Unable to add columns - Console_LowestOnIntensityValue (ShowPreferences)." + eol + message);
    EXPECT_EQ(boxes.last(), "Show Database Update Error." + eol
                                + "Unable to add columns - CueListColWidthsUser10 (ShowPreferences)." + eol + message);
    const QStringList failures = linesStarting("showDB update error (ShowPreferences)");
    ASSERT_EQ(failures.size(), 62);
    // The first two lines have a full stop after the column name and the third has none. Both
    // forms are compared exactly, so a search through logs must allow for either.
    EXPECT_EQ(failures.at(0), "showDB update error (ShowPreferences) - Unable to add column Console_LowestOnIntensityValue. "
                              "DB error : "
                                  + message);
    EXPECT_EQ(failures.at(1),
              "showDB update error (ShowPreferences) - Unable to add column RigData_ChannelBrackets. DB error : " + message);
    EXPECT_EQ(failures.at(2),
              "showDB update error (ShowPreferences) - Unable to add column RigDataColSelectionNameUser1 DB error : " + message);
    // The fills ran before the failing group; the version stays.
    EXPECT_EQ(versions().value(0), 9);
    EXPECT_EQ(stepLines(), stepPair(9, false));
    // The step carried on after the failing group, and since it ran without the driver nothing was
    // undone. The table is there although the version is still 9.
    EXPECT_TRUE(hasColumn("MA2_Form", "UUID"));
}

TEST_F(ShowUpgrade5To10Test, NineToTenWithAGroupsTableFailsAndKeepsNoConsoleTable)
{
    make(9);
    // Clashes with one of the six tables the step creates; the other five could be created without
    // trouble.
    exec("CREATE TABLE Groups (rowID integer PRIMARY KEY, GroupID varchar)");
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce,
                                               "Show Database Update Error." + eol + "Unable to add table - Groups." + eol
                                                   + "table Groups already exists",
                                               kFailure}));
    EXPECT_TRUE(log.lines().contains("showDB update error (Groups) - Unable to add table. DB error : table Groups already "
                                     "exists"));
    // The same step run directly would keep these tables, as the tests around this one show. Here
    // the driver's undo removes them together with the rest.
    for (const char* table : {"FixtureTypes", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form"})
        EXPECT_FALSE(DBUpgrade::TableExists(db(), table)) << table;
}

TEST_F(ShowUpgrade5To10Test, NineToTenCallsNoFillAfterAFailedColumn)
{
    make(9);
    insert("Patch", {{"Channel", 1}});
    insert("PresetData", {{"PresetID", "2"}});
    insert("CueData", {{"CueNumber", "3"}});
    // CueList gets its columns after the Patch and PresetData fills and before the CueData fill.
    // Dropping it therefore splits the fills into two that run and one that does not.
    exec("DROP TABLE CueList");
    EXPECT_FALSE(ShowDBTools::UpdateShowDBVersion_From_9_To_10());
    EXPECT_EQ(prompts.messages().size(), 3);
    EXPECT_EQ(linesStarting("Patch Channel: "), QStringList{"Patch Channel: 1 UUID Updated."});
    EXPECT_EQ(linesStarting("PresetData Preset: "), QStringList{"PresetData Preset: 2 UUID Updated."});
    // The CueData columns were added, so the fill was possible. It is skipped because a failure
    // had already been recorded in the step.
    EXPECT_TRUE(linesStarting("CueData Cue: ").isEmpty());
    // Every statement after the failure still ran.
    EXPECT_TRUE(hasColumn("CueData", "ParameterEffectData100"));
    EXPECT_TRUE(hasColumn("MA2_Form", "UUID"));
}

// ---- the fills ----

TEST_F(ShowUpgrade5To10Test, AFillWhoseWriteFailsReportsItAndTheUpgradeLeavesTheShowAsItWas)
{
    make(9);
    insert("Patch", {{"Channel", 12}});
    insert("Patch", {{"Channel", 40}});
    insert("PresetData", {{"PresetType", "Focus"}, {"PresetID", "1"}});
    // Refuses only the row with channel 12. ABORT cancels that one UPDATE and keeps the
    // transaction alive, so the fill can go on to channel 40.
    exec("CREATE TRIGGER boom BEFORE UPDATE ON Patch WHEN OLD.Channel = 12 BEGIN SELECT RAISE(ABORT, 'boom'); END");
    const QStringList before = dump();
    OldShowDocument::StandInSteps later(10);
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, "Patch Update Error !" + eol + "boom" + eol, kFailure}));
    EXPECT_TRUE(log.lines().contains("Patch Update error : boom" + eol));
    // Channel 12 is listed although its write was refused: the line tells that the fill reached
    // the row, not that the key was stored.
    EXPECT_EQ(linesStarting("Patch Channel: "),
              (QStringList{"Patch Channel: 12 UUID Updated.", "Patch Channel: 40 UUID Updated."}));
    // A failed fill counts like a failed column, so the later fill is not called even though
    // PresetData has a row waiting.
    EXPECT_TRUE(linesStarting("PresetData Preset:").isEmpty());
    EXPECT_EQ(stepLines(), stepPair(9, false));
    EXPECT_EQ(dump(), before);
}

// SQLite rolls the chain's whole transaction back (as it may on a full disk or
// an I/O error): the failing write gives its own report, then its step ends
// without writing anything more outside the transaction.
TEST_F(ShowUpgrade5To10Test, AWriteThatEndsTheChainsTransactionGivesItsOwnReportAndEndsTheStep)
{
    struct Case {
        const char* name;
        int from;
        const char* trigger;
        QStringList box;
        QStringList lines; // log lines of the report and the rows the fill reached
    };
    // Both triggers raise ROLLBACK, which ends the whole transaction and not just the statement as
    // ABORT does. One strikes the version write at the end of a step, the other the first row of a
    // fill.
    const QList<Case> cases{
        {"VersionWrite",
         6,
         "CREATE TRIGGER boom BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ROLLBACK, 'boom'); END",
         {"Show Document Database Update Error." + eol + "boom"},
         {}},
        {"PatchFill",
         9,
         "CREATE TRIGGER boom BEFORE UPDATE ON Patch WHEN OLD.Channel = 12 BEGIN SELECT RAISE(ROLLBACK, 'boom'); END",
         {"Patch Update Error !" + eol + "boom" + eol},
         {"Patch Channel: 12 UUID Updated.", "Patch Update error : boom" + eol}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.from);
        // Both cases get the same rows, but only the fill reads them. The order matters: channel
        // 12 must come first, so that channel 40 is still ahead when the transaction ends.
        insert("Patch", {{"Channel", 12}});
        insert("Patch", {{"Channel", 40}});
        exec(c.trigger);
        // Includes the rows and the trigger, since both were made before the upgrade began and
        // must outlast its rollback.
        const QStringList before = dump();
        log.clear();
        prompts.clear();
        EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
        EXPECT_EQ(prompts.messages(), QStringList{kAnnounce} + c.box + QStringList{kFailure});
        for (const QString& line : c.lines)
            EXPECT_TRUE(log.lines().contains(line)) << line.toStdString();
        // Unlike the ABORT test above, the fill must stop at once. A write for channel 40 would
        // now fall outside any transaction and stay in the file.
        EXPECT_TRUE(linesStarting("Patch Channel: 40").isEmpty());
        // The cause has been reported by the failing write; the lost transaction must not add a
        // second message of its own.
        EXPECT_FALSE(log.contains("transaction ended"));
        EXPECT_EQ(stepLines(), stepPair(c.from, false));
        EXPECT_EQ(dump(), before);
    }
}

TEST_F(ShowUpgrade5To10Test, AFillOverAMissingTableLogsTheFailedSelectAndAnswersTrue)
{
    struct Case {
        const char* table;
        bool (*fill)();
    };
    for (const Case& c : {Case{"Patch", ShowDBTools::UpdatePatchUUID}, Case{"PresetData", ShowDBTools::UpdatePresetDataUUID},
                          Case{"CueData", ShowDBTools::UpdateCueDataUUID}}) {
        SCOPED_TRACE(c.table);
        make(10);
        // The fill cannot read any rows now. The failed SELECT is logged and treated like an empty
        // result, so the answer stays true and no box appears.
        exec(QString("DROP TABLE %1").arg(c.table));
        log.clear();
        EXPECT_TRUE(c.fill());
        EXPECT_EQ(
            log.lines(),
            QStringList{QString("ERROR SQLSelect : SELECT * FROM %1 ErrorCode : 1 Message: no such table: %1").arg(c.table)});
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
}

TEST_F(ShowUpgrade5To10Test, AFillOverAnEmptyTableWritesNothing)
{
    make(10);
    EXPECT_TRUE(ShowDBTools::UpdateCueDataUUID());
    EXPECT_TRUE(linesStarting("CueData Cue:").isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Depth 0 shows that the fill leaves no transaction or savepoint open even when there was
    // nothing to write.
    EXPECT_EQ(db().TransactionDepth(), 0);
}

TEST_F(ShowUpgrade5To10Test, AFillWhoseCommitFailsReportsTheCommitsMessage)
{
    make(10);
    insert("CueData", {{"CueNumber", "1"}});
    insert("CueData", {{"CueNumber", "2"}});
    // A deferred key check makes the release of the fill's savepoint fail.
    exec("PRAGMA foreign_keys = ON");
    exec("CREATE TABLE Parent (id integer PRIMARY KEY)");
    exec("CREATE TABLE Child (parent integer REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
    exec("CREATE TRIGGER orphan AFTER UPDATE ON CueData BEGIN INSERT INTO Child VALUES (99); END");
    EXPECT_FALSE(ShowDBTools::UpdateCueDataUUID());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("CueData Update Error !" + eol + "FOREIGN KEY constraint failed"))
        << prompts.messages().first().toStdString();
    // Undone: no key was kept.
    EXPECT_EQ(column("SELECT UUID FROM CueData"), (QStringList{"<null>", "<null>"}));
    // SQLite keeps a transaction open when its commit fails on a deferred key. Depth 0 therefore
    // needs an explicit rollback in the fill; without it later writes would join the dead work.
    EXPECT_EQ(db().TransactionDepth(), 0);
}

TEST_F(ShowUpgrade5To10Test, AFillRunWithoutAConnectionRaisesWithItsName)
{
    make(10);
    doc.reset();
    try {
        ShowDBTools::UpdatePatchUUID();
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        // The message names the fill itself, not the step that would call it, and the kind marks
        // the missing object as the cause.
        EXPECT_EQ(e.message(), "ShowDBTools.UpdatePatchUUID");
        EXPECT_EQ(e.kind(), OrvException::Kind::NilObject);
    }
}

TEST_F(ShowUpgrade5To10Test, AFillOverRowsWithoutTheNamingColumnRaisesWithItsNameAndWritesNothing)
{
    make(10);
    // PresetID is what the fill puts into its log line for a row. SQLite refuses to drop an
    // indexed column, but PresetData_Index covers only Channel, Fixture and PresetType, so this
    // one can go.
    exec("ALTER TABLE PresetData DROP COLUMN PresetID");
    insert("PresetData", {{"PresetType", "Focus"}});
    try {
        ShowDBTools::UpdatePresetDataUUID();
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "ShowDBTools.UpdatePresetDataUUID");
    }
    // The row still has its NULL key: an exception in the middle of the fill must not leave a key
    // behind.
    EXPECT_EQ(column("SELECT UUID FROM PresetData"), QStringList{"<null>"});
}

} // namespace
