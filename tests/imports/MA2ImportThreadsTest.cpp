/*
 * Runs the MA2 import threads over small files written to disk and checks the rows the show holds
 * afterwards together with the lines logged on the way. A test seeds old rows with SQL, lets one
 * thread process one file to its end, then queries the tables. SQLite triggers that abort an
 * insert or a delete stand for a show that refuses a change, and a throwing checkpoint on the
 * session stands for a read that fails midway. The session, the progress log and the show
 * connection are shared by the runs within a test, so what one run leaves behind is what the next
 * one meets.
 */
#include "ShowFixture.h"

#include "imports/CMA2_EffectLine.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Effects.h"
#include "imports/ma2/thrdImportMA2FixtureTypes.h"
#include "imports/ma2/thrdImportMA2Forms.h"
#include "imports/ma2/thrdImportMA2Groups.h"
#include "imports/ma2/thrdImportMA2Layers.h"
#include "imports/ma2/thrdImportMA2Presets.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "imports/ma2/thrdImportMA2Timecode.h"
#include "platform/runtime/OrvException.h"
#include "presets/data/PresetLastImport.h"

#include <QDir>

using namespace modMA2;

namespace {

// Holds what a run needs. The session is built in SetUp and not with the member, as it takes the
// show that the base class has to open first.
class MA2ImportThread : public ImportShowTest {
protected:
    // Declared before the session, which is given its address: members are destroyed in reverse
    // order, so the log outlives the session.
    MA2ImportProgress progress;
    std::unique_ptr<MA2ParseSession> session;

    void SetUp() override
    {
        ImportShowTest::SetUp();
        // The snapshot of the last preset import is built through these two hooks, one for all
        // presets and one for a single preset type. The preset test below depends on the second
        // leaving the other types' snapshot rows alone.
        ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
        session = std::make_unique<MA2ParseSession>(show, &progress, std::make_shared<ProductionInfoWriter>(ctx));
        session->MA2_ModuleInitilse(&progress);
    }
    // Runs one thread of that kind over the file to its end; answers its log lines.
    template <class Thread>
    QStringList run(const QString& path, bool expectFailure = false, const std::function<void(Thread&)>& prepare = {})
    {
        // Drops the lines of earlier runs, so that the lines returned, and those errorLines()
        // reads later, belong to this run alone.
        progress.TakeLines();
        Thread thread(*session, ctx, &progress);
        // The hook gets the thread after it is built and before it is given its file, which is how
        // a test cancels a thread ahead of its work.
        if (prepare)
            prepare(thread);
        thread.ProcessFile(path);
        // The wait has a limit, so a thread that hangs shows up as a failed check on the next line
        // instead of blocking the test run.
        thread.Wait(10000);
        EXPECT_TRUE(thread.IsThreadFinished());
        EXPECT_EQ(thread.Failed(), expectFailure);
        QStringList lines;
        // The lines are read and not taken, as errorLines() goes through the same log after the
        // run.
        for (const auto& line : progress.Lines())
            lines << line.text;
        return lines;
    }
    // Answers the error lines of the latest run. The next run clears them, so they must be checked
    // before it starts.
    QStringList errorLines()
    {
        QStringList lines;
        for (const auto& line : progress.Lines())
            if (line.isError)
                lines << line.text;
        return lines;
    }
    // Wraps the body in the root element with an "Info" whose show file is "Show", the name that
    // the production info test expects to find stored. A second call with the same name is meant
    // to give a file at the same path, so tests reuse names between runs.
    QString xml(const QString& name, const QString& body)
    {
        return writeFile(
            name,
            (QStringLiteral("<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>") + body + QStringLiteral("</MA>")).toUtf8());
    }
    // A BEGIN on the connection works again: nothing was left open.
    void expectConnectionFree()
    {
        // SQLite refuses a BEGIN while a transaction is open on the connection, so an import that
        // forgot to commit or roll back fails here. The rollback then leaves the connection as it
        // was found.
        ASSERT_TRUE(show->BeginTransaction());
        ASSERT_TRUE(show->Rollback());
    }
};

// Only the first fixture has a channel. The other two are expected with channel 0 in the patch.
const QString kLayers
    = QStringLiteral("<Layers><Layer name=\"L\"><Fixture name=\"A\" fixture_id=\"101\" channel_id=\"1\"/>"
                     "<Fixture name=\"B\" fixture_id=\"102\"/><Fixture name=\"C\" fixture_id=\"103\"/></Layer></Layers>");

TEST_F(MA2ImportThread, ALayersFileReplacesThePatch)
{
    const QString path = xml(QStringLiteral("layers.xml"), kLayers);
    QStringList log = run<thrdImportMA2Layers>(path);
    EXPECT_EQ(log.mid(0, 2), (QStringList{"----------------------------------", "Importing Patch file - layers.xml"}));
    EXPECT_EQ(log.last(), QStringLiteral("Added : 3 Devices."));
    // The same file again: the old patch has to go first, so three rows remain and not six.
    log = run<thrdImportMA2Layers>(path);
    EXPECT_TRUE(log.contains(QStringLiteral("Import Patch conflict - Deleting Patch Data")));
    EXPECT_EQ(log.last(), QStringLiteral("Added : 3 Devices."));
    EXPECT_EQ(rows("SELECT Name, Fixture, Channel FROM Patch ORDER BY Name"), (QStringList{"A|101|1", "B|102|0", "C|103|0"}));
}

TEST_F(MA2ImportThread, ACancelLetsTheFileImportAndOnlyThePatchLeavesOutItsCount)
{
    // The cancel comes before the file is handed over, so it is in force for the whole run and
    // does not depend on timing.
    const auto cancel = [](auto& thread) { thread.CancelThread(); };
    QStringList log = run<thrdImportMA2Layers>(xml(QStringLiteral("layers.xml"), kLayers), false,
                                               std::function<void(thrdImportMA2Layers&)>(cancel));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
    EXPECT_TRUE(log.filter(QStringLiteral("Added :")).isEmpty()) << log.join('\n').toStdString();
    // Groups show the other half of the rule: cancelled in the same way, they are stored and their
    // count is logged as well.
    log = run<thrdImportMA2Groups>(xml(QStringLiteral("groups.xml"), QStringLiteral("<Group index=\"0\" name=\"G\"/>")), false,
                                   std::function<void(thrdImportMA2Groups&)>(cancel));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Groups"), 1);
    EXPECT_EQ(log.last(), QStringLiteral("Groups Added : 1"));
}

TEST_F(MA2ImportThread, AThreadWithoutADialogImportsSilently)
{
    // Empties the log first, so that the check for no lines below sees only what this thread might
    // add.
    progress.TakeLines();
    // The thread gets no progress of its own, yet the session still holds the test's one. The
    // checks at the end therefore also cover lines and step texts that could arrive through the
    // session.
    thrdImportMA2Groups thread(*session, ctx, nullptr);
    thread.ProcessFile(xml(QStringLiteral("groups.xml"), QStringLiteral("<Group index=\"0\" name=\"G\"/>")));
    thread.Wait(10000);
    EXPECT_TRUE(thread.IsThreadFinished());
    EXPECT_TRUE(thread.Stored());
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"G"});
    EXPECT_TRUE(progress.Lines().empty());
    EXPECT_EQ(progress.state.Line2(), QString());
}

// The preset type is taken from the file's name: "orv_presets_dimmer_1.xml" stands for "1.Dimmer".
// Only presets of that type are replaced, and only that type's part of the last import snapshot is
// renewed.
TEST_F(MA2ImportThread, APresetFileReplacesOnlyItsPresetType)
{
    sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('1.Dimmer', '7', 'Old', 1)");
    sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('2.Position', '3', 'Pos', 1)");
    // The snapshot an earlier position import took.
    sql("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('2.Position', '5', 'Earlier')");
    const QString path = xml(QStringLiteral("orv_presets_dimmer_1.xml"),
                             QStringLiteral("<Preset index=\"0\" name=\"Full\" preset_mode=\"Universal\"><Values>"
                                            "<Attributes><PresetValue Value=\"100\" x=\"\"><Attribute name=\"DIM\"/>"
                                            "</PresetValue></Attributes></Values></Preset>"));
    const QStringList log = run<thrdImportMA2Presets>(path);
    EXPECT_TRUE(log.contains(QStringLiteral("Importing Preset file: 1.Dimmer - orv_presets_dimmer_1.xml")));
    EXPECT_TRUE(log.contains(QStringLiteral("Import Presets conflict - Deleting Preset Data for - 1.Dimmer")));
    EXPECT_EQ(log.last(), QStringLiteral("Presets Added : 1"));
    // Index 0 becomes preset 1 and the mode "Universal" is stored as 2. The position preset keeps
    // its row, with its unset columns empty.
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName, Mode, ParameterName1, ParameterValue1 FROM PresetData "
                   "ORDER BY PresetType"),
              (QStringList{"1.Dimmer|1|Full|2|DIM|100", "2.Position|3|Pos|||"}));
    // The snapshot holds preset 7, the dimmer preset from before this import, so it has to be
    // taken before the old rows are deleted. Position still shows 5 from its earlier snapshot and
    // not its present preset 3, which proves that its part was not rebuilt.
    EXPECT_EQ(rows("SELECT PresetType, PresetID FROM PresetData_LastImport ORDER BY PresetType"),
              (QStringList{"1.Dimmer|7", "2.Position|5"}));
}

TEST_F(MA2ImportThread, AFixtureTypeReplacesTheTypeOfItsIndex)
{
    const QString path = xml(QStringLiteral("fixturetypes.xml"),
                             QStringLiteral("<FixtureType index=\"0\" name=\"Spot\" mode=\"Mode 1\"><short_name>SP</short_name>"
                                            "<Modules><Module><ChannelType attribute=\"DIM\"/><ChannelType attribute=\"PAN\"/>"
                                            "<ChannelType attribute=\"TILT\"/></Module></Modules></FixtureType>"));
    QStringList log = run<thrdImportMA2FixtureTypes>(path);
    EXPECT_TRUE(log.contains(QStringLiteral("Fixture Type : (Index: 1) Spot Mode 1 (Short: SP)")));
    EXPECT_EQ(log.last(), QStringLiteral("Fixture Types Added : 1"));
    // Importing the file again meets the stored type with index 1, from the file's index 0 plus
    // one. The old type is deleted before the new one is saved, so a single row remains, its three
    // attributes joined by tabs and counted.
    log = run<thrdImportMA2FixtureTypes>(path);
    EXPECT_TRUE(
        log.contains(QStringLiteral("Import Fixture Type Conflict - (Index: 1). Deleting previous Fixture Type with same ID.")));
    EXPECT_EQ(rows("SELECT FixtureTypeIndex, ParameterNames, NumParameters FROM FixtureTypes"),
              QStringList{"1|DIM\tPAN\tTILT|3"});
}

// Saved beside its stored twin, a type would stand behind it in every lookup:
// it is left out, and the file's other types are saved.
TEST_F(MA2ImportThread, AFixtureTypeWhoseStoredTwinCannotBeDeletedIsLeftOut)
{
    sql("INSERT INTO FixtureTypes (FixtureTypeIndex, FixtureTypeName) VALUES (2, 'Old')");
    // The trigger refuses a delete of any fixture type. "Wash" becomes index 1, has no stored twin
    // and needs no delete, while "Spot" becomes index 2 and meets the old row.
    sql("CREATE TRIGGER keep BEFORE DELETE ON FixtureTypes BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const QStringList log = run<thrdImportMA2FixtureTypes>(
        xml(QStringLiteral("fixturetypes.xml"), QStringLiteral("<FixtureType index=\"0\" name=\"Wash\"/>"
                                                               "<FixtureType index=\"1\" name=\"Spot\"/>")));
    EXPECT_EQ(rows("SELECT FixtureTypeIndex, FixtureTypeName FROM FixtureTypes ORDER BY FixtureTypeIndex"),
              (QStringList{"1|Wash", "2|Old"}));
    // The file's last line says that the show did not take all of it.
    const QString notAll = QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false);
    EXPECT_EQ(errorLines(),
              (QStringList{"ERROR - Fixture Type (Index: 2) not imported, the stored one could not be deleted: kept", notAll}));
    // The closing error comes after the count, so the count covers the one type that went in and
    // the last line tells that something is missing.
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Fixture Types Added : 1", notAll}));
    expectConnectionFree();
}

// A type whose save the show refuses keeps the stored type of its index: the
// delete is taken back with the save. The file's other types replace theirs.
TEST_F(MA2ImportThread, AFixtureTypeTheShowRefusesKeepsTheStoredTypeOfItsIndex)
{
    sql("INSERT INTO FixtureTypes (FixtureTypeIndex, FixtureTypeName) VALUES (1, 'Old A'), (2, 'Old B')");
    // Only the insert of index 2 is refused, after its old row was deleted. In SQLite,
    // RAISE(ABORT) undoes just the statement that failed and leaves an open transaction open, so
    // the old row comes back only if the import itself rolls back the delete with the save.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON FixtureTypes WHEN NEW.FixtureTypeIndex = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList log = run<thrdImportMA2FixtureTypes>(
        xml(QStringLiteral("fixturetypes.xml"), QStringLiteral("<FixtureType index=\"0\" name=\"Wash\"/>"
                                                               "<FixtureType index=\"1\" name=\"Spot\"/>")));
    EXPECT_EQ(rows("SELECT FixtureTypeIndex, FixtureTypeName FROM FixtureTypes ORDER BY FixtureTypeIndex"),
              (QStringList{"1|Wash", "2|Old B"}));
    // Only the removal that went in is named.
    EXPECT_TRUE(
        log.contains(QStringLiteral("Import Fixture Type Conflict - (Index: 1). Deleting previous Fixture Type with same ID.")));
    // The conflict line of a type may be logged only once its replacement is in. Logged at the
    // delete, it would report a removal that was then taken back.
    EXPECT_FALSE(
        log.contains(QStringLiteral("Import Fixture Type Conflict - (Index: 2). Deleting previous Fixture Type with same ID.")));
    const QString notAll = QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false);
    EXPECT_EQ(errorLines(), (QStringList{"Fixture Type Save Object Error: refused", notAll}));
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Fixture Types Added : 1", notAll}));
    expectConnectionFree();
}

TEST_F(MA2ImportThread, AGroupFileReplacesAllGroups)
{
    // No group in the file has this number. It must go all the same, as a group file replaces the
    // whole table and not just the groups it names.
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'Old')");
    const QString path = xml(QStringLiteral("groups.xml"),
                             QStringLiteral("<Group index=\"0\" name=\"Front\"><Subfixtures><S fix_id=\"101\"/>"
                                            "<S fix_id=\"102\"/><S fix_id=\"103\" sub_index=\"2\"/><S cha_id=\"7\"/>"
                                            "</Subfixtures></Group><Group index=\"1\" name=\"Back\"/>"));
    const QStringList log = run<thrdImportMA2Groups>(path);
    EXPECT_TRUE(log.contains(QStringLiteral("Import Groups conflict - Deleting Groups Data")));
    EXPECT_EQ(log.filter(QStringLiteral("Group : (ID: ")), (QStringList{"Group : (ID: 1) Front", "Group : (ID: 2) Back"}));
    EXPECT_EQ(log.last(), QStringLiteral("Groups Added : 2"));
    // A fixture number is written with F and a channel number with C, and a sub index follows
    // after a dot, so fixture 103 with sub index 2 becomes F103.2. Tabs part the entries and a
    // carriage return ends the division. A group without fixtures gets an empty list, without a
    // division line.
    EXPECT_EQ(rows("SELECT GroupID, Channel_List FROM Groups ORDER BY GroupID"),
              (QStringList{"1|Division:1\tF101\tF102\tF103.2\tC7\r", "2|"}));
}

TEST_F(MA2ImportThread, AnEffectFileStoresEffectsLinesAndData)
{
    const QString path
        = xml(QStringLiteral("effects.xml"),
              QStringLiteral("<Effect index=\"2\" name=\"Circle\"><Effectline index=\"0\"><Fixtures><Fixture>12</Fixture>"
                             "<Fixture>0:101</Fixture><Fixture>3:2</Fixture></Fixtures></Effectline>"
                             "<EFFECTDATA fixture=\"0:101\" line=\"0\"/></Effect>"));
    const QStringList log = run<thrdImportMA2Effects>(path);
    EXPECT_TRUE(log.contains(QStringLiteral("Effect : (ID: 3) Circle")));
    EXPECT_EQ(log.last(), QStringLiteral("Effects Added : 1"));
    EXPECT_EQ(rows("SELECT Effect_Number, Effect_NumLines, Console_UID IS NULL FROM MA2_Effect"), QStringList{"3|0|1"});
    // A bare number is a fixture, so 12 gives F12. In a pair the first number is the fixture and
    // the second the channel, and a 0 in front means there is no fixture: 0:101 gives C101, and
    // 3:2 gives F3/C2.
    EXPECT_EQ(rows("SELECT EffectLine_Fixture_List, Console_UID IS NULL FROM MA2_EffectLine"), QStringList{"F12\tC101\tF3/C2|1"});
    // The data row splits the same notation over two columns: 0:101 is stored as the number 101
    // with the flag saying that it is a channel.
    EXPECT_EQ(rows("SELECT EffectData_Fixture, EffectData_IsChannelNumber FROM MA2_EffectData"), QStringList{"101|1"});
}

// Numbers past 2^31 in an effect export come back whole: as the show stores
// them and as the records load them again.
TEST_F(MA2ImportThread, EffectNumbersPastTheInt32RangeRoundTrip)
{
    // Each number is raised by one on import, so the file holds values just below the expected
    // ones. The line index 2147483647 is the largest 32-bit signed value: adding one in 32 bits
    // would overflow, while 64 bits give 2147483648.
    const QString path = xml(QStringLiteral("effects.xml"),
                             QStringLiteral("<Effect index=\"2999999999\" name=\"Big\"><Effectline index=\"2147483647\">"
                                            "<flags form_index=\"4294967295\" sub_form_index=\"2147483648\"/></Effectline>"
                                            "<EFFECTDATA fixture=\"1\" line=\"8589934591\"/></Effect>"));
    EXPECT_EQ(run<thrdImportMA2Effects>(path).last(), QStringLiteral("Effects Added : 1"));
    // Answers the first UUID in the table. The file holds one effect, one line and one data
    // element, so this is the row that was just imported.
    auto loaded = [this](const char* table) { return rows(QStringLiteral("SELECT UUID FROM ") + QLatin1String(table)).value(0); };
    const CMA2_Effect effect(loaded("MA2_Effect"), show, QStringLiteral("MA2_Effect"));
    const CMA2_EffectLine line(loaded("MA2_EffectLine"), show, QStringLiteral("MA2_EffectLine"));
    const CMA2_EffectData data(loaded("MA2_EffectData"), show, QStringLiteral("MA2_EffectData"));
    // Each case pairs a column with the value of the record loaded from it, so that storing and
    // loading are checked apart and a failure tells which of the two lost digits. The effect's
    // number appears in three tables because its lines and data carry it too.
    const struct {
        const char* table;
        const char* column;
        int64_t loaded;
        int64_t expected;
    } cases[] = {
        {"MA2_Effect", "Effect_NumberAsNumeric", effect.Effect_NumberAsNumeric, 3000000000},
        {"MA2_EffectLine", "Effect_NumberAsNumeric", line.Effect_NumberAsNumeric, 3000000000},
        {"MA2_EffectLine", "EffectLine_Number", line.EffectLine_Number, 2147483648},
        {"MA2_EffectLine", "EffectLine_Flag_Form", line.EffectLine_Flag_Form, 4294967296},
        {"MA2_EffectLine", "EffectLine_Flag_SubForm", line.EffectLine_Flag_SubForm, 2147483649},
        {"MA2_EffectData", "Effect_NumberAsNumeric", data.Effect_NumberAsNumeric, 3000000000},
        {"MA2_EffectData", "EffectData_Line", data.EffectData_Line, 8589934592},
    };
    for (const auto& c : cases) {
        // SQLite lets a column hold any type, so typeof() is asked as well: a number kept as text
        // or as a real would print much the same but compare and sort differently.
        EXPECT_EQ(rows(QStringLiteral("SELECT %1, typeof(%1) FROM %2").arg(QLatin1String(c.column), QLatin1String(c.table))),
                  QStringList{QString::number(c.expected) + QStringLiteral("|integer")})
            << c.table << "." << c.column;
        EXPECT_EQ(c.loaded, c.expected) << c.table << "." << c.column;
    }
}

TEST_F(MA2ImportThread, FormsAndTimecodeListsAreStored)
{
    const QString forms = xml(QStringLiteral("forms.xml"),
                              QStringLiteral("<Form index=\"0\" name=\"Sin\"><SubForm index=\"15\">"
                                             "<SubFormPoint index=\"0\" x=\"1\" y=\"2\" mode=\"0\"/></SubForm></Form>"));
    // Sub form index 15 fills slot 16, the last one, so this also checks that the highest slot
    // reaches its own columns.
    EXPECT_EQ(run<thrdImportMA2Forms>(forms).last(), QStringLiteral("Forms Added : 1"));
    EXPECT_EQ(rows("SELECT SubForm_16_Used, SubForm_16_Point_List FROM MA2_Form"), QStringList{"1|index:0\tx:1\ty:2\tmode:0\r"});
    const QString timecode = xml(QStringLiteral("timecode.xml"), QStringLiteral("<Timecode index=\"2\" name=\"Song\"/>"));
    // The old list has another name and no number, and it still goes: the timecode import clears
    // the table without matching lists one by one. The new list's index 2 becomes number 3.
    sql("INSERT INTO TimecodeList (TCName) VALUES ('old')");
    const QStringList log = run<thrdImportMA2Timecode>(timecode);
    EXPECT_TRUE(log.contains(QStringLiteral("Import Timecode conflict - Deleting Timecode Data")));
    EXPECT_EQ(log.last(), QStringLiteral("Timecode Lists Added : 1"));
    EXPECT_EQ(rows("SELECT TCName, TCNumber FROM TimecodeList"), QStringList{"Song|3"});
}

// The thread only adds: a sequence the show held is removed by the replace
// question before it starts.
// The whole file is read first; then the cue lists are saved, then the cue data.
TEST_F(MA2ImportThread, ASequenceAddsItsRowsBesideTheOtherSequences)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(2) Other', '1', 'C2')");
    // The triggers write one row here for each insert, so ordering by rowid gives back the order
    // of the saves, which the saved tables alone would not show across each other.
    sql("CREATE TABLE SaveOrder (What TEXT)");
    sql("CREATE TRIGGER listSaved AFTER INSERT ON CueList BEGIN INSERT INTO SaveOrder VALUES ('L' || NEW.CueNumber); END");
    sql("CREATE TRIGGER dataSaved AFTER INSERT ON CueData BEGIN INSERT INTO SaveOrder VALUES ('D' || NEW.Channel); END");
    // The one number serves as cue index, cue number and channel, because arg() replaces every %1
    // in the text. L1 and D1 in the save order therefore belong to the same cue.
    auto cue = [](int number) {
        return QStringLiteral("<Cue index=\"%1\"><Number number=\"%1\" sub_number=\"0\"/><CuePart index=\"0\"/><CueDatas>"
                              "<CueData value_multipart_index=\"0\"><Channel channel_id=\"%1\" fixture_id=\"0\" "
                              "attribute_name=\"DIM\"/><Value>50</Value></CueData></CueDatas></Cue>")
            .arg(number);
    };
    const QString path = xml(QStringLiteral("seq.xml"),
                             QStringLiteral("<Sequ index=\"0\" name=\"Main\">") + cue(1) + cue(2) + QStringLiteral("</Sequ>"));
    const QStringList log = run<thrdImportMA2Sequence>(path);
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Cues Added : 2", "Channel Cues Added : 2"}));
    // The sequence's ID is built from its index plus one and its name, giving "(1) Main". The row
    // of sequence 2 is still there.
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY SequenceID, CueNumber"),
              (QStringList{"(1) Main|1", "(1) Main|2", "(2) Other|1"}));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, Channel, DimmerLevelTracked FROM CueData ORDER BY Channel"),
              (QStringList{"(1) Main|1|1|50", "(1) Main|2|2|50"}));
    // Both cue lists come before any cue data. Saving cue by cue would give L1, D1, L2, D2.
    EXPECT_EQ(rows("SELECT What FROM SaveOrder ORDER BY rowid"), (QStringList{"L1", "L2", "D1", "D2"}));
    // The cue data's own step shows last, its bar over the records' indexes.
    EXPECT_EQ(progress.state.Line2(), "Saving Cue Data...");
    // Two cue data records have the indexes 0 and 1, so the bar ends at 1 and not at their count
    // of 2.
    EXPECT_EQ(progress.state.ProgressMaximum(), 1);
    EXPECT_EQ(progress.state.ProgressValue(), 1);
}

// The show file of the "Info" element is stored as the element is read, so a
// read that fails after it still leaves the name in the show.
TEST_F(MA2ImportThread, TheInfoShowFileIsStoredWhenItIsRead)
{
    // Gives the name a known other value, so that finding "Show" afterwards can only come from
    // this run.
    sql("UPDATE ProductionInfo SET ProductionImportFileName = 'Before'");
    // The read raises at its first cancel point, after "Info".
    session->SetCheckpoint([] { throw OrvException(QStringLiteral("stopped")); });
    const QString path = xml(QStringLiteral("seq.xml"),
                             QStringLiteral("<Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"1\" "
                                            "sub_number=\"0\"/><CuePart index=\"0\"/><CueDatas><CueData "
                                            "value_multipart_index=\"0\"><Channel channel_id=\"1\" fixture_id=\"0\" "
                                            "attribute_name=\"DIM\"/><Value>50</Value></CueData></CueDatas></Cue></Sequ>"));
    run<thrdImportMA2Sequence>(path, true);
    session->SetCheckpoint({});
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Show"});
    // No cue is stored, as saving starts only after the whole file was read. The show file's name
    // is the one thing this run leaves behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    expectConnectionFree();
}

// A sequence file cut short adds nothing (the dialog removes a sequence it
// replaces before the thread starts); a row refused after
// others went in is logged after the cue lists' count, as the cue data is saved
// after them, and the other rows stay; a cue's number written after its data
// still reaches the data.
TEST_F(MA2ImportThread, ASequenceCutShortAddsNothingAndARefusedRowIsLogged)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(2) Other', '9', 'C1')");
    const QStringList before = snapshot();
    auto cueData = [](int channel) {
        return QStringLiteral("<CueData value_multipart_index=\"0\"><Channel channel_id=\"%1\" fixture_id=\"0\" "
                              "attribute_name=\"DIM\"/><Value>50</Value></CueData>")
            .arg(channel);
    };
    // The cue's number stands after its data here. The reader meets three data elements before it
    // knows that the cue is number 4, so the number has to be filled in on them afterwards.
    const QString body = QStringLiteral("<Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><CuePart index=\"0\"/><CueDatas>")
                         + cueData(1) + cueData(2) + cueData(3)
                         + QStringLiteral("</CueDatas><Number number=\"4\" sub_number=\"0\"/></Cue></Sequ>");

    // Well-formed up to its last cue only.
    QStringList log = run<thrdImportMA2Sequence>(
        writeFile(QStringLiteral("broken.xml"), ("<?xml version=\"1.0\"?><MA>" + body + "<Sequ index=\"1\">").toUtf8()));
    EXPECT_TRUE(errorLines().isEmpty());
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Cues Added : 0", "Channel Cues Added : 0"}));
    EXPECT_EQ(snapshot(), before);

    // The third row is refused after two went in.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON CueData WHEN NEW.Channel = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    log = run<thrdImportMA2Sequence>(xml(QStringLiteral("seq.xml"), body));
    // The unpatched channels are told as the rows are made, the refusal once.
    EXPECT_EQ(errorLines().filter(QStringLiteral("Could not get fixture type")).size(), 3);
    // The order of these lines mirrors the order of the saves: the count of cue lists, the refused
    // cue data row, the count of cue data, then the line saying that not everything was stored.
    // The refusal of channel 3 does not take channels 1 and 2 with it.
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{"Cues Added : 1", "Cue Data Save Object Error: refused", "Channel Cues Added : 2",
                           QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false)}));
    EXPECT_EQ(rows("SELECT CueNumber, Channel FROM CueData ORDER BY Channel"), (QStringList{"4|1", "4|2"}));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY SequenceID"), (QStringList{"(1) Main|4", "(2) Other|9"}));
    expectConnectionFree();
    sql("DROP TRIGGER refuse");
    // The thread does not remove a sequence it finds, so the rows of the last run have to be
    // cleared by hand, or the next run would add a second copy beside them.
    sql("DELETE FROM CueList WHERE SequenceID = '(1) Main'");
    sql("DELETE FROM CueData");

    log = run<thrdImportMA2Sequence>(xml(QStringLiteral("seq.xml"), body));
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Cues Added : 1", "Channel Cues Added : 3"}));
    // Without the trigger the same file stores all three channels, each under cue 4, the number
    // that came after them in the file.
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, Channel FROM CueData ORDER BY Channel"),
              (QStringList{"(1) Main|4|1", "(1) Main|4|2", "(1) Main|4|3"}));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY SequenceID"), (QStringList{"(1) Main|4", "(2) Other|9"}));
}

// A sequence file the reader refuses only near its end is read without its
// control characters, and its rows and log lines come out once, as from a file
// sound from the start.
TEST_F(MA2ImportThread, ASequenceWithAControlCharacterNearItsEndIsSavedOnce)
{
    auto cueData = [](int channel) {
        return QStringLiteral("<CueData value_multipart_index=\"0\"><Channel channel_id=\"%1\" fixture_id=\"0\" "
                              "attribute_name=\"DIM\"/><Value>50</Value></CueData>")
            .arg(channel);
    };
    const QString cues = QStringLiteral("<Cue index=\"1\"><Number number=\"4\" sub_number=\"0\"/><CuePart index=\"0\"/>"
                                        "<CueDatas>")
                         + cueData(1) + cueData(2) + cueData(3) + QStringLiteral("</CueDatas></Cue>");
    // The two cases differ in one character within the last cue's name, which XML 1.0 does not
    // allow. It comes after all the cue data, so the first read has already handled those rows
    // when the reader refuses it.
    const std::vector<std::pair<const char*, QString>> cases{
        {"sound", QStringLiteral("<Cue index=\"2\"><Number number=\"5\" sub_number=\"0\"/><CuePart index=\"0\" "
                                 "name=\"AB\"/></Cue>")},
        {"control character", QStringLiteral("<Cue index=\"2\"><Number number=\"5\" sub_number=\"0\"/><CuePart "
                                             "index=\"0\" name=\"A\u0001B\"/></Cue>")},
    };
    std::vector<QStringList> logs;
    for (const auto& [name, last] : cases) {
        SCOPED_TRACE(name);
        // Clears the previous case's rows, as the thread only adds and the counts below would
        // otherwise mix both cases.
        sql("DELETE FROM CueList");
        sql("DELETE FROM CueData");
        const QStringList log
            = run<thrdImportMA2Sequence>(xml(QStringLiteral("seq.xml"), QStringLiteral("<Sequ index=\"0\" name=\"Main\">") + cues
                                                                            + last + QStringLiteral("</Sequ>")));
        // Three lines for the three channels that are not patched. Six would mean that the lines
        // of the refused first read were kept beside those of the second.
        EXPECT_EQ(errorLines().filter(QStringLiteral("Could not get fixture type")).size(), 3);
        EXPECT_TRUE(errorLines().filter(QStringLiteral("could not be read")).isEmpty());
        EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"Cues Added : 2", "Channel Cues Added : 3"}));
        EXPECT_EQ(rows("SELECT CueNumber, Channel FROM CueData ORDER BY Channel"), (QStringList{"4|1", "4|2", "4|3"}));
        // The control character is left out of the name and the letters around it stay, so both
        // cases store "AB".
        EXPECT_EQ(rows("SELECT CueNumber, Name FROM CueList ORDER BY CueNumber"), (QStringList{"4|", "5|AB"}));
        logs.push_back(log);
        expectConnectionFree();
    }
    // Both cases write to the same file name, so even the lines that name the file must match, and
    // a whole comparison of the logs is possible.
    EXPECT_EQ(logs[0], logs[1]);
}

// An entity the reader cannot expand refuses the file wherever it stands, even in an
// element the sequence read passes over, as the check of the whole text did.
TEST_F(MA2ImportThread, ASequenceWithAnUnexpandableEntityAddsNothing)
{
    const QStringList before = snapshot();
    // Written directly and not through xml(), as the document type has to stand before the root
    // element. The entity is not declared in the text itself and stands after a complete sequence,
    // in an element that holds no sequence data.
    const QString path
        = writeFile(QStringLiteral("entity.xml"),
                    "<?xml version=\"1.0\"?><!DOCTYPE MA SYSTEM \"ma.dtd\"><MA><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\">"
                    "<Number number=\"1\" sub_number=\"0\"/><CuePart index=\"0\"/></Cue></Sequ><Other>&outside;</Other></MA>");
    const QStringList log = run<thrdImportMA2Sequence>(path);
    EXPECT_TRUE(errorLines().isEmpty());
    EXPECT_EQ(log.last(), "Channel Cues Added : 0");
    // The sequence before the entity was sound, so an unchanged show proves that the rows wait for
    // the end of the file before they are saved.
    EXPECT_EQ(snapshot(), before);
    expectConnectionFree();
}

// The import dialog passes over a file it cannot read as XML before any
// thread starts; a thread handed one anyway runs its conflict step and adds
// nothing, without a line of its own. A row the show refuses is logged, and
// so is a file of which the show holds nothing.
TEST_F(MA2ImportThread, AFileCutShortRemovesWhatItReplacesAndARefusedRowIsLogged)
{
    sql("INSERT INTO Patch (Channel, Name, UUID) VALUES (1, 'Old', 'P1')");
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'Old')");
    sql("INSERT INTO MA2_Effect (Effect_Number) VALUES ('4')");
    sql("INSERT INTO MA2_Form (Form_Number) VALUES ('4')");
    sql("INSERT INTO PresetData (PresetType, PresetID) VALUES ('1.Dimmer', '7')");
    // Each case gives the table to watch, a body with something to store, the thread to run and
    // the count line expected when nothing goes in. The thread's type is a template argument, so
    // it is wrapped in a function to fit in the table.
    const std::vector<std::tuple<QString, QString, std::function<QStringList(const QString&)>, QString>> cases{
        {"Patch", kLayers, [this](const QString& p) { return run<thrdImportMA2Layers>(p); }, "Added : 0 Devices."},
        {"Groups", "<Group index=\"0\" name=\"G\"/>", [this](const QString& p) { return run<thrdImportMA2Groups>(p); },
         "Groups Added : 0"},
        {"MA2_Effect", "<Effect index=\"0\" name=\"E\"/>", [this](const QString& p) { return run<thrdImportMA2Effects>(p); },
         "Effects Added : 0"},
        {"MA2_Form", "<Form index=\"0\" name=\"F\"/>", [this](const QString& p) { return run<thrdImportMA2Forms>(p); },
         "Forms Added : 0"},
        {"PresetData",
         "<Preset index=\"0\" preset_mode=\"Universal\"><Values><Attributes><PresetValue><Attribute "
         "name=\"D\"/></PresetValue></Attributes>"
         "</Values></Preset>",
         [this](const QString& p) { return run<thrdImportMA2Presets>(p); }, "Presets Added : 0"},
    };
    for (const auto& [table, body, runFile, countLine] : cases) {
        SCOPED_TRACE(table.toStdString());
        // Not XML at all: the old rows go, nothing comes.
        const QString broken = writeFile(QStringLiteral("orv_presets_dimmer_1.broken.xml"), "<MA><Group");
        QStringList log = runFile(broken);
        EXPECT_EQ(log.last(), countLine);
        EXPECT_TRUE(errorLines().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), 0);
        // Readable, but the table refuses the new rows.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
        log = runFile(xml(QStringLiteral("orv_presets_dimmer_1.xml"), body));
        // The count is logged even when each row was refused, and it counts what was stored, not
        // what was read.
        EXPECT_EQ(log.filter(QStringLiteral("Added : ")), QStringList{countLine});
        QStringList errors = errorLines();
        ASSERT_FALSE(errors.isEmpty());
        // The show holds none of the file: the log says so, as the run's box does.
        EXPECT_EQ(errors.takeLast(), QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText());
        ASSERT_FALSE(errors.isEmpty());
        // The filtered list equals the full one only if each line left is a save error that ends
        // with the trigger's message.
        EXPECT_EQ(errors.filter(QRegularExpression(" Save Object Error: refused$")), errors);
        // Dropped within the loop, as the next case creates a trigger of the same name.
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), 0);
        expectConnectionFree();
    }
}

// Old rows the show will not give up keep the file out, with the line of the
// table refused: imported beside them, its rows would be there twice. The
// conflict step is taken back whole, an effect file's removed effects too
// when its effect lines are refused, and the show is as it was.
TEST_F(MA2ImportThread, ARefusedRemovalOfTheOldRowsNamesItsTableAndKeepsTheFileOut)
{
    sql("INSERT INTO Patch (Channel, Name, UUID) VALUES (1, 'Old', 'P1')");
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'Old')");
    sql("INSERT INTO MA2_Effect (Effect_Number) VALUES ('4')");
    // SQLite fires a delete trigger once for each row removed, so a table without rows would
    // refuse nothing. The effect lines need this row for their own case below.
    sql("INSERT INTO MA2_EffectLine (Effect_Number) VALUES ('4')");
    sql("INSERT INTO MA2_Form (Form_Number) VALUES ('4')");
    // Taken once, before the loop: each case must leave the show exactly as it was, so the same
    // picture holds for the next case too.
    const QStringList before = snapshot();
    const QString effect = "<Effect index=\"0\" name=\"E\"/>";
    // The effect file appears twice, once with its effects refused and once with its effect lines
    // refused. The second case is the one in which effects were already deleted when the refusal
    // comes, so it shows whether the step is rolled back as a whole.
    const std::vector<std::tuple<QString, QString, std::function<QStringList(const QString&)>, QString>> cases{
        {"Patch", kLayers, [this](const QString& p) { return run<thrdImportMA2Layers>(p); },
         "Patch Import Error - Deleting conflicted Patch layer. Error : "},
        {"Groups", "<Group index=\"0\" name=\"G\"/>", [this](const QString& p) { return run<thrdImportMA2Groups>(p); },
         "Group Import Error - Deleting conflicted Group. Error : "},
        {"MA2_Effect", effect, [this](const QString& p) { return run<thrdImportMA2Effects>(p); },
         "Effect Import Error - Deleting conflicted Effect. Error : "},
        {"MA2_EffectLine", effect, [this](const QString& p) { return run<thrdImportMA2Effects>(p); },
         "Effect Line Import Error - Deleting conflicted Effect Line. Error : "},
        {"MA2_Form", "<Form index=\"0\" name=\"F\"/>", [this](const QString& p) { return run<thrdImportMA2Forms>(p); },
         "Form Import Error - Deleting conflicted Form. Error : "},
    };
    for (const auto& [table, body, runFile, prefix] : cases) {
        SCOPED_TRACE(table.toStdString());
        sql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'kept'); END").arg(table));
        const QStringList log = runFile(xml(QStringLiteral("export.xml"), body));
        sql("DROP TRIGGER keep");
        // Two errors in a fixed order: the first names the table with the trigger's message, the
        // second tells what became of the file. The run still does not count as failed.
        EXPECT_EQ(errorLines(), (QStringList{prefix + QStringLiteral("kept"),
                                             "ERROR - File not imported, the rows it replaces could not be deleted."}));
        // Not even a count of zero may appear, as the import has to stop before it saves.
        EXPECT_TRUE(log.filter(QStringLiteral("Added")).isEmpty()) << log.join('\n').toStdString();
        EXPECT_EQ(snapshot(), before);
        expectConnectionFree();
    }
}

TEST_F(MA2ImportThread, AMissingFileFinishesAtOnceAndAFolderFailsWithAnErrorLine)
{
    // A file that does not exist is no failure: the thread ends without a single line, not even
    // the heading.
    EXPECT_TRUE(run<thrdImportMA2Groups>(dir.filePath(QStringLiteral("gone.xml"))).isEmpty());
    // Each kind names its own failure.
    const std::vector<std::tuple<QString, std::function<QStringList(const QString&)>, QString>> cases{
        {"groups.xml", [this](const QString& p) { return run<thrdImportMA2Groups>(p, true); }, "thrdImportMA2Groups.Run"},
        {"effects.xml", [this](const QString& p) { return run<thrdImportMA2Effects>(p, true); },
         "thrdImportMA2Effects.ProcessFile"},
        {"presets.xml", [this](const QString& p) { return run<thrdImportMA2Presets>(p, true); },
         "An Exception occured during the Preset Import."},
        {"sequence.xml", [this](const QString& p) { return run<thrdImportMA2Sequence>(p, true); },
         "An Exception occured during the Cue List/Data Import."},
    };
    for (const auto& [name, runFile, failure] : cases) {
        SCOPED_TRACE(name.toStdString());
        // A folder under the file's name exists but cannot be opened as a file, which gives an
        // open error without depending on access rights.
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        const QStringList log = runFile(dir.filePath(name));
        EXPECT_EQ(errorLines(), QStringList{failure});
        // The two heading lines and the failure. The tables are empty here, so no conflict line
        // comes between them.
        EXPECT_EQ(log.size(), 3);
        expectConnectionFree();
    }
}

// The patch, groups, effects and forms go before their file is opened, a
// preset type's presets once it is read: a file that cannot be opened still
// removes the first ones, a file whose parse fails all of them, then the run
// fails.
TEST_F(MA2ImportThread, AFileThatCannotBeOpenedOrParsedFailsAfterTheConflictStep)
{
    const std::vector<std::tuple<QString, std::function<QStringList(const QString&)>, QString, QString>> cases{
        {"Patch", [this](const QString& p) { return run<thrdImportMA2Layers>(p, true); },
         "Import Patch conflict - Deleting Patch Data", "thrdImportMA2Layers.Run"},
        {"Groups", [this](const QString& p) { return run<thrdImportMA2Groups>(p, true); },
         "Import Groups conflict - Deleting Groups Data", "thrdImportMA2Groups.Run"},
        {"MA2_Effect", [this](const QString& p) { return run<thrdImportMA2Effects>(p, true); },
         "Import Effects conflict - Deleting Effects.", "thrdImportMA2Effects.ProcessFile"},
        {"MA2_Form", [this](const QString& p) { return run<thrdImportMA2Forms>(p, true); },
         "Import Forms conflict - Deleting Forms Data", "thrdImportMA2Forms.Run"},
        {"PresetData", [this](const QString& p) { return run<thrdImportMA2Presets>(p, true); },
         "Import Presets conflict - Deleting Preset Data for - 1.Dimmer", "An Exception occured during the Preset Import."},
    };
    int n = 0;
    // The first round puts a folder where the file should be, so opening it fails. The second
    // writes a readable file and lets the checkpoint throw, so the parse fails.
    for (const bool opens : {false, true}) {
        // The first round removes most of these rows, so each round begins with exactly one old
        // row in each table. Otherwise a count of 0 in the second round would prove nothing.
        sql("DELETE FROM Patch");
        sql("INSERT INTO Patch (Channel, Name, UUID) VALUES (1, 'Old', 'P1')");
        sql("DELETE FROM Groups");
        sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'Old')");
        sql("DELETE FROM MA2_Effect");
        sql("INSERT INTO MA2_Effect (Effect_Number) VALUES ('4')");
        sql("DELETE FROM MA2_Form");
        sql("INSERT INTO MA2_Form (Form_Number) VALUES ('4')");
        sql("DELETE FROM PresetData");
        sql("INSERT INTO PresetData (PresetType, PresetID) VALUES ('1.Dimmer', '7')");
        // A parse that fails at its first element.
        session->SetCheckpoint(opens ? std::function<void()>([] { throw std::runtime_error("parse failed"); })
                                     : std::function<void()>());
        for (const auto& [table, runFile, conflictLine, failure] : cases) {
            SCOPED_TRACE(table.toStdString() + (opens ? " parse" : " open"));
            // The running number keeps the paths apart, as creating a folder that exists already
            // would fail. It stands after the part that names the preset type, so each of these
            // names still means 1.Dimmer.
            const QString name = QStringLiteral("orv_presets_dimmer_1.%1.xml").arg(++n);
            // One patch body serves every kind, since the checkpoint throws before the kind of
            // element could matter.
            if (opens)
                writeFile(name, "<MA><Layer index=\"1\" name=\"L\"><Fixture index=\"0\" name=\"F\"/></Layer></MA>");
            else
                ASSERT_TRUE(QDir(dir.path()).mkdir(name));
            const QStringList log = runFile(dir.filePath(name));
            EXPECT_EQ(errorLines(), QStringList{failure});
            // A preset file is read before its type's presets go.
            const bool removes = opens || table != QLatin1String("PresetData");
            EXPECT_EQ(log.contains(conflictLine), removes) << log.join('\n').toStdString();
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), removes ? 0 : 1);
            expectConnectionFree();
        }
    }
    session->SetCheckpoint({});
}

} // namespace
