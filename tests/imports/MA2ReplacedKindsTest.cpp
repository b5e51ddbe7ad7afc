#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ReadAfterFirstCommit.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "presets/data/PresetLastImport.h"
#include "support/HeldRead.h"

#include <QRegularExpression>
#include <ostream>
#include <vector>

// Every grandMA2 export that replaces rows of the show, run through the
// import dialog while the show refuses every row of its kind (a trigger on
// its table; deletes stay allowed), or while another program holds a read
// from just after the run's first commit to past its end: the kind keeps its
// old rows, the run's other files still replace theirs, and the run ends with
// one box naming the kinds kept, or, when the show holds nothing of the run,
// one box saying that nothing of it is stored.
namespace {

struct KindCase {
    const char* name;
    const char* kind; // as the box names it
    const char* fileName;
    const char* body;
    const char* refusedTable;
    // The tables that keep their rows when the show takes none of the file's.
    std::vector<const char*> keptTables;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const std::vector<KindCase>& kindCases()
{
    static const std::vector<KindCase> all{
        {"Groups",
         "groups",
         "groups.xml",
         "<Group index=\"0\" name=\"New A\"/><Group index=\"1\" name=\"New B\"/>",
         "Groups",
         {"Groups"}},
        // The snapshot of the type's presets goes with their removal.
        {"Presets",
         "presets",
         "orv_presets_dimmer_1.xml",
         "<Preset index=\"0\" name=\"Full\" preset_mode=\"Universal\"><Values><Attributes><PresetValue Value=\"100\">"
         "<Attribute name=\"DIM\"/></PresetValue></Attributes></Values></Preset>",
         "PresetData",
         {"PresetData", "PresetData_LastImport"}},
        {"Patch",
         "patch",
         "my_patch.xml",
         "<Layers><Layer index=\"1\" name=\"Spots\"><Fixture index=\"0\" name=\"Spot 1\" fixture_id=\"1\"><SubFixture "
         "index=\"0\"><Patch><Address>1</Address></Patch></SubFixture></Fixture><Fixture index=\"1\" name=\"Spot 2\" "
         "fixture_id=\"2\"/></Layer></Layers>",
         "Patch",
         {"Patch"}},
        // Each type replaces the stored one of its index, with the delete taken back when its save is refused.
        {"FixtureTypes",
         "fixture types",
         "fixture_type_1.xml",
         "<FixtureType index=\"0\" name=\"Spot\" mode=\"M1\"/><FixtureType index=\"1\" name=\"Wash\" mode=\"M2\"/>",
         "FixtureTypes",
         {"FixtureTypes"}},
        // The lines and data follow their effects out.
        {"Effects",
         "effects",
         "effects.xml",
         "<Effect index=\"2\" name=\"Circle\"><Effectline index=\"0\"><Fixtures><Fixture>12</Fixture></Fixtures>"
         "</Effectline><EFFECTDATA fixture=\"0:101\" line=\"0\"/></Effect>",
         "MA2_Effect",
         {"MA2_Effect", "MA2_EffectLine", "MA2_EffectData"}},
        {"Forms", "forms", "forms.xml", "<Form index=\"0\" name=\"Sin\"/>", "MA2_Form", {"MA2_Form"}},
        {"Timecode", "timecode lists", "timecode.xml", "<Timecode index=\"2\" name=\"Song\"/>", "TimecodeList", {"TimecodeList"}},
    };
    return all;
}

class MA2ReplacedKindsRun : public ImportShowFileTest {
protected:
    ConsoleHoldingHost host;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
        // A grandMA2 show already holding rows of every kind the exports replace.
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 4, ConsoleDataControlType = 'tracking'");
        sql("INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('G1', '91', 'old'), ('G2', '92', 'old')");
        sql("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('R1', '1.Dimmer', '7', 'old'), "
            "('R2', '2.Position', '3', 'kept')");
        sql("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('1.Dimmer', '5', 'earlier')");
        sql("INSERT INTO Patch (UUID, DeviceGroup, Channel, Name) VALUES ('P1', 'Old', 1, 'old'), ('P2', 'Old', 2, 'old')");
        sql("INSERT INTO FixtureTypes (UUID, FixtureTypeIndex, FixtureTypeName) VALUES ('T1', 1, 'old'), ('T2', 2, 'old')");
        sql("INSERT INTO MA2_Effect (UUID, Effect_Number) VALUES ('E1', '4')");
        sql("INSERT INTO MA2_EffectLine (UUID, Effect_Number) VALUES ('L1', '4')");
        sql("INSERT INTO MA2_EffectData (UUID, Effect_Number) VALUES ('D1', '4')");
        sql("INSERT INTO MA2_Form (UUID, Form_Number) VALUES ('F1', '4')");
        sql("INSERT INTO TimecodeList (UUID, TCNumber, TCName) VALUES ('C1', 7, 'old')");
        sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before')");
    }
    QString exportFile(const KindCase& c)
    {
        return writeFile(QLatin1String(c.fileName),
                         QByteArray("<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>") + c.body + "</MA>");
    }
    QString table(const char* name) { return rows(QStringLiteral("SELECT * FROM ") + QLatin1String(name)).join(';'); }
    // Runs the files through the dialog; answers its log.
    QString run(const QStringList& files)
    {
        ctx.log->TakeText();
        prompts.clear();
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList(files);
        EXPECT_EQ(show->TransactionDepth(), 0);
        return ctx.log->Text();
    }
    void refuseInserts(const char* table)
    {
        sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(table)));
    }
};

class MA2ReplacedKinds : public MA2ReplacedKindsRun, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MA2ReplacedKinds, AKindTheShowTakesNoneOfKeepsItsOldRowsAndIsToldOnceAtTheEnd)
{
    const KindCase& c = GetParam();
    // The run's other file replaces another kind.
    const bool groups = QLatin1String(c.kind) == QLatin1String("groups");
    const KindCase& other = kindCases()[groups ? 5 : 0];
    const QStringList before = snapshot();
    QStringList kept;
    for (const char* name : c.keptTables)
        kept << table(name);
    refuseInserts(c.refusedTable);
    // The file's log says what the run's box says.
    const QString nothingLine = QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText();

    // Alone, the file leaves the show as it was: its console and production information too.
    QString log = run({exportFile(c)});
    EXPECT_EQ(snapshot(), before) << log.toStdString();
    EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused"))});
    EXPECT_EQ(log.split('\n').filter(QStringLiteral("ERROR - ")), QStringList{nothingLine}) << log.toStdString();
    // Nothing was removed, and no line says so.
    EXPECT_FALSE(log.contains(QRegularExpression(QStringLiteral("[Cc]onflict - Deleting")))) << log.toStdString();
    EXPECT_FALSE(log.contains(QRegularExpression(QStringLiteral("Added : [1-9]")))) << log.toStdString();

    // Beside a file the show takes, it keeps its rows and the other is replaced.
    log = run({exportFile(c), exportFile(other)});
    QStringList after;
    for (const char* name : c.keptTables)
        after << table(name);
    EXPECT_EQ(after, kept) << log.toStdString();
    if (groups) {
        EXPECT_EQ(rows("SELECT Form_Name FROM MA2_Form"), QStringList{"Sin"});
    } else {
        EXPECT_EQ(rows("SELECT GroupName FROM Groups ORDER BY GroupName"), (QStringList{"New A", "New B"}));
    }
    EXPECT_EQ(rows("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"), QStringList{"4|tracking"});
    // The box of the two files names the one of which nothing is stored, as its log says.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Nothing of %1 is stored.\nrefused").arg(QLatin1String(c.fileName))})
        << log.toStdString();
    EXPECT_EQ(log.split('\n').filter(nothingLine).size(), 1) << log.toStdString();
    // Only the other file's removal is named, where its conflict step asked for it.
    const QString otherConflict = groups ? QStringLiteral("Import Forms conflict - Deleting Forms Data")
                                         : QStringLiteral("Import Groups conflict - Deleting Groups Data");
    const QStringList lines = log.split('\n');
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("[Cc]onflict - Deleting"))), QStringList{otherConflict})
        << log.toStdString();
    EXPECT_EQ(
        lines.indexOf(otherConflict) - 1,
        lines.indexOf(QStringLiteral("Importing %1 file - %2").arg(groups ? "Form" : "Group", QLatin1String(other.fileName))))
        << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, MA2ReplacedKinds, ::testing::ValuesIn(kindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Every file of the run refused: the show is as it was, and one box says so.
TEST_F(MA2ReplacedKindsRun, ARunOfWhichEveryKindIsRefusedLeavesTheShowAsItWasInOneBox)
{
    QStringList files;
    for (const KindCase& c : kindCases()) {
        files << exportFile(c);
        refuseInserts(c.refusedTable);
    }
    const QStringList before = snapshot();
    const QString log = run(files);
    EXPECT_EQ(snapshot(), before) << log.toStdString();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Nothing of these files is stored: groups.xml, orv_presets_dimmer_1.xml, my_patch.xml, "
                          "fixture_type_1.xml, effects.xml, forms.xml and timecode.xml.\nrefused"});
}

// A read begun just after the first commit that stores rows of the run, and
// held past its end: the fixture types went in with that commit; every later
// file is taken back whole, its removal with it, and its kind keeps its rows.
TEST_F(MA2ReplacedKindsRun, ARunReadFromItsFirstCommitOnKeepsTheLaterKindsInOneBox)
{
    const std::vector<KindCase>& cases = kindCases();
    QStringList files{exportFile(cases[3]), exportFile(cases[0]), exportFile(cases[1]), exportFile(cases[5])};
    QStringList kept;
    for (const char* name : {"Groups", "PresetData", "PresetData_LastImport", "MA2_Form"})
        kept << table(name);
    QString log;
    {
        HeldRead reader(*show, HeldRead::Later{});
        const ReadAfterFirstCommit watch(*show, reader);
        log = run(files);
        EXPECT_TRUE(reader.Holding());
        EXPECT_GT(reader.Refusals(), 0);
    }
    EXPECT_EQ(rows("SELECT FixtureTypeIndex, FixtureTypeName FROM FixtureTypes ORDER BY FixtureTypeIndex"),
              (QStringList{"1|Spot", "2|Wash"}))
        << log.toStdString();
    QStringList after;
    for (const char* name : {"Groups", "PresetData", "PresetData_LastImport", "MA2_Form"})
        after << table(name);
    EXPECT_EQ(after, kept) << log.toStdString();
    // The files whose commits were refused to the end are named in the box.
    EXPECT_EQ(prompts.messages(),
              QStringList{"Nothing of these files is stored: groups.xml, orv_presets_dimmer_1.xml and forms.xml.\n"
                          "database is locked"})
        << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("Nothing of this file is stored from the groups on."))) << log.toStdString();
}

// An effect file's effects, lines and data make sense only together: they
// are one commit, so a read begun just after the file's first commit finds
// all three stored, the old ones of all three tables removed.
TEST_F(MA2ReplacedKindsRun, AnEffectFilesEffectsLinesAndDataGoInAsOneCommit)
{
    QString log;
    {
        HeldRead reader(*show, HeldRead::Later{});
        const ReadAfterFirstCommit watch(*show, reader);
        log = run({exportFile(kindCases()[4])});
        EXPECT_TRUE(watch.Committed());
    }
    EXPECT_EQ(rows("SELECT Effect_Number FROM MA2_Effect"), QStringList{"3"}) << log.toStdString();
    EXPECT_EQ(rows("SELECT EffectLine_Fixture_List FROM MA2_EffectLine"), QStringList{"F12"}) << log.toStdString();
    EXPECT_EQ(rows("SELECT EffectData_Fixture FROM MA2_EffectData"), QStringList{"101"}) << log.toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

} // namespace
