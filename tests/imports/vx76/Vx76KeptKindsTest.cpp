#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ConsoleHoldingHost.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

#include <memory>
#include <optional>
#include <ostream>

// Both Vx76 imports replacing a show of every kind of console data, while
// the show refuses every row of some kinds (a trigger on their table) or
// every commit from just after its first one that stored rows (another
// program's read). The old rows of a kind go only with the file's rows of it
// that the show takes: a kind it takes none of keeps its old rows, the other
// kinds go in, and one box names the kinds kept; a file the show takes none
// of leaves the show as it was, told in one box.
namespace {

enum class Road { StreamMerge, StreamReplace, DocumentMerge, DocumentReplace };

const char* roadName(Road road)
{
    switch (road) {
    case Road::StreamMerge: return "StreamMerge";
    case Road::StreamReplace: return "StreamReplace";
    case Road::DocumentMerge: return "DocumentMerge";
    case Road::DocumentReplace: return "DocumentReplace";
    }
    return "?";
}

bool streaming(Road road) { return road == Road::StreamMerge || road == Road::StreamReplace; }
bool replacing(Road road) { return road == Road::StreamReplace || road == Road::DocumentReplace; }

// One row of every kind, the cue data on a channel of the file's patch.
const QByteArray kFile = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<referenced_data>
  <presets><preset num="1"><fixture chan="11" _type="Spot"/></preset></presets>
  <colors><color num="1"><fixture chan="11" device_type="3" _type="Spot"/></color></colors>
  <beams><beam num="1"><fixture chan="11" device_type="3" _type="Spot"/></beam></beams>
  <groups><group num="1"/></groups>
</referenced_data>
<stacks><stack num="1" label1="Main"><cue num="1"><cue_data><fixture chan="11"><int val="50"/></fixture></cue_data></cue>
</stack></stacks>
</vx76>
)";

// What the show holds of each kind, old ("Patch 1 2", "Groups 9" …) or the
// file's ("Patch 11 12", "Groups 1" …).
const QStringList kOld{"Patch 1 2", "Groups 9", "Preset 9", "Color 9", "Beam 9", "CueList 9", "CueData 99"};
const QStringList kNew{"Patch 11 12", "Groups 1", "Preset 1", "Color 1", "Beam 1", "CueList 1", "CueData 11"};

// What a road stores of the file: the document's Merge removes the old cue
// data only, and its cue lists stay beside the file's.
QStringList newRows(Road road)
{
    QStringList rows = kNew;
    if (road == Road::DocumentMerge)
        rows[5] = QStringLiteral("CueList 1 9");
    return rows;
}

class Vx76KeptKinds : public ImportShowFileTest {
protected:
    Vx76DocumentImportOptions savedOptions = modVx76DocumentImport::Options();

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        ctx.log = std::make_shared<ImportLogSink>();
        modVx76DocumentImport::ChannelDeviceTypes().clear();
    }
    void TearDown() override { modVx76DocumentImport::Options() = savedOptions; }

    void seedOldShow()
    {
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'");
        sql("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 1, 'Old'), ('P2', 2, 'Old')");
        sql("INSERT INTO Groups (UUID, GroupID) VALUES ('G1', '9')");
        for (const char* type : {"Preset", "Color", "Beam"})
            sql(QStringLiteral("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('%1', '%1', '9')").arg(type));
        sql("INSERT INTO CueList (UUID, SequenceID, SequenceIndex, CueNumber) VALUES ('C1', 'Old', 9, '1')");
        sql("INSERT INTO CueData (UUID, SequenceID, SequenceIndex, CueNumber, Channel) VALUES ('D1', 'Old', 9, '1', 99)");
    }
    QStringList held()
    {
        const auto keys = [this](const char* label, const QString& select) {
            return QLatin1String(label) + QLatin1Char(' ') + rows(select).join(QLatin1Char(' '));
        };
        QStringList out{keys("Patch", "SELECT Channel FROM Patch ORDER BY Channel"),
                        keys("Groups", "SELECT GroupID FROM Groups ORDER BY GroupID")};
        for (const char* type : {"Preset", "Color", "Beam"})
            out << keys(type,
                        QStringLiteral("SELECT PresetID FROM PresetData WHERE PresetType = '%1' ORDER BY PresetID").arg(type));
        out << keys("CueList", "SELECT SequenceIndex FROM CueList ORDER BY SequenceIndex")
            << keys("CueData", "SELECT Channel FROM CueData ORDER BY Channel");
        return out;
    }
    static Vx76ImportOptions streamOptions(bool replace, const QStringList& stacks)
    {
        Vx76ImportOptions o;
        o.ImportPatch = o.ImportPresets = o.ImportBeams = o.ImportColors = o.ImportCueData = o.ImportGroups = true;
        o.DialogConfirmed = true;
        o.StackNumberArray = stacks;
        o.ReplaceData = replace;
        return o;
    }
    Vx76ImportContext streamContext(const QString& path, bool replace)
    {
        thrdXMLAnalysis analysis;
        analysis.ProcessFile(path);
        analysis.Wait();
        Vx76ImportContext run;
        run.doc = ctx;
        run.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
        run.replaceData = replace;
        run.controlType = analysis.Result().ControlType();
        run.channelDeviceTypes = analysis.Result().ChannelDeviceTypes;
        return run;
    }
    // The road run through its progress window, as the window's menu runs it:
    // whether the window answers that it stored data.
    bool runRoad(Road road, const QString& path, const QStringList& stacks = {QStringLiteral("1")})
    {
        ConsoleHoldingHost host;
        host.format = 6;
        host.controlType = QStringLiteral("tracking");
        if (streaming(road)) {
            dlogVx76ImportProgress dialog(host);
            dialog.ProcessFile(path, streamOptions(replacing(road), stacks), streamContext(path, replacing(road)));
            return dialog.Stored();
        }
        Vx76DocumentImportOptions& o = modVx76DocumentImport::Options();
        o.ImportPatch = o.ImportGroups = o.ImportPresets = o.ImportColorPalettes = o.ImportBeamPalettes = o.ImportCueData = true;
        dlogConsoleImportProgressVx76 dialog(host);
        dialog.ProcessFile(path, ctx, replacing(road));
        return dialog.Stored();
    }
    void refuseInserts(const QString& table)
    {
        sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
    }
};

struct KindCase {
    Road road;
    const char* table; // every insert into it refused
};

std::string kindCaseName(const KindCase& c) { return std::string(roadName(c.road)) + c.table + "Refused"; }
void PrintTo(const KindCase& c, std::ostream* os) { *os << kindCaseName(c); }

// The kinds the box names for a refused table, in the order the road gives
// their removals: the streaming import's own order, the document's walk.
QStringList keptKindsOf(Road road, const QString& table)
{
    if (table == QLatin1String("Patch"))
        return {"patch"};
    if (table == QLatin1String("Groups"))
        return {"groups"};
    if (table.startsWith(QLatin1String("Cue")))
        return {"cue lists and cue data"};
    if (road == Road::DocumentReplace)
        return {"presets and palettes"};
    if (streaming(road))
        return {"beam palettes", "colour palettes", "presets"};
    return {"presets", "colour palettes", "beam palettes"};
}

class Vx76KeptKindsTable : public Vx76KeptKinds, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Vx76KeptKindsTable, AKindTheShowTakesNoneOfKeepsItsOldRowsAndTheOthersGoIn)
{
    const KindCase c = GetParam();
    seedOldShow();
    const QString path = writeFile(QStringLiteral("show.xml"), kFile);
    refuseInserts(QString::fromLatin1(c.table));
    EXPECT_TRUE(runRoad(c.road, path));
    const QString log = ctx.log->Text();
    QStringList expected = newRows(c.road);
    for (int i = 0; i < expected.size(); ++i) {
        const QString label = expected[i].section(QLatin1Char(' '), 0, 0);
        const QString table = QString::fromLatin1(c.table);
        const bool refused
            = label == table
              || (table == QLatin1String("PresetData") && (label == "Preset" || label == "Color" || label == "Beam"))
              || (table.startsWith(QLatin1String("Cue")) && label.startsWith(QLatin1String("Cue")));
        if (refused)
            expected[i] = kOld[i];
    }
    EXPECT_EQ(held().join(" | "), expected.join(" | ")) << log.toStdString();
    const QStringList kinds = keptKindsOf(c.road, QString::fromLatin1(c.table));
    // The file's rows the show does not hold: two devices, a group, a preset
    // and two palettes, or its cue row and its cue data row (whichever of the
    // two the show refused, the other goes out with it).
    const QString table = QString::fromLatin1(c.table);
    const int64_t refused = table == QLatin1String("Groups") ? 1 : table == QLatin1String("PresetData") ? 3 : 2;
    EXPECT_EQ(prompts.messages(), QStringList{(ImportRunEnd{refused, kinds, {}, QStringLiteral("refused")}.Message())});
    EXPECT_TRUE(log.contains(ReplacedKinds::KeptKindsText(kinds))) << log.toStdString();
    // The log counts only what the show holds, and tells no removal of the kept kinds.
    if (streaming(c.road) && QLatin1String(c.table) == QLatin1String("Patch")) {
        EXPECT_TRUE(log.contains(QLatin1String("Patch Devices imported : 0"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("Deleted all console Patch data."))) << log.toStdString();
    }
    // A line that names a removal stands only where the removal went in.
    const std::pair<QString, const char*> removalLines[] = {
        {QStringLiteral("Groups"), "Deleted all console Group data."},
        {QStringLiteral("Groups"), "Import Group conflict - Deleting Group Data"},
        {QStringLiteral("PresetData"), "Import Preset conflict - Deleting Preset Data"},
        {QStringLiteral("PresetData"), "Import Color conflict - Deleting Color Data"},
        {QStringLiteral("CueList"), "Deleted all console Cue List data."},
        {QStringLiteral("CueData"), "Deleted all console Cue data."},
        {QStringLiteral("CueData"), "Import Stack conflict - Deleting Stack Data"},
    };
    for (const auto& [kindTable, line] : removalLines) {
        if (kindTable == table || (table.startsWith(QLatin1String("Cue")) && kindTable.startsWith(QLatin1String("Cue")))) {
            EXPECT_FALSE(log.contains(QLatin1String(line))) << line << "\n" << log.toStdString();
        }
    }
    if (streaming(c.road) && table == QLatin1String("Groups")) {
        EXPECT_TRUE(log.contains(QLatin1String("Import Preset conflict - Deleting Preset Data"))) << log.toStdString();
    }
    // A refused cue row's line stands under the file's version lines.
    if (log.contains(QLatin1String("Cue List Save Object Error"))) {
        EXPECT_LT(log.indexOf(QLatin1String("Vx76 Version: ")), log.indexOf(QLatin1String("Cue List Save Object Error")))
            << log.toStdString();
    }
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"6|tracking"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

std::vector<KindCase> kindCases()
{
    std::vector<KindCase> cases;
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace})
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            cases.push_back({road, table});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, Vx76KeptKindsTable, ::testing::ValuesIn(kindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return kindCaseName(info.param); });

// Two stacks, the second with two cues; each cue with cue data. The stacks
// have no labels: the streaming import names both sequences alike.
const QByteArray kTwoStacks = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<stacks>
  <stack num="1"><cue num="1"><cue_data><fixture chan="11"><int val="50"/></fixture><fixture chan="12"><int val="60"/></fixture>
  </cue_data></cue></stack>
  <stack num="2"><cue num="1"><cue_data><fixture chan="11"><int val="70"/></fixture></cue_data></cue>
  <cue num="2"><cue_data><fixture chan="12"><int val="80"/></fixture></cue_data></cue></stack>
</stacks>
</vx76>
)";

// One stack that brings cue 2 twice, a cue of each name.
const QByteArray kCueTwice = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<stacks><stack num="1">
  <cue num="1"><cue_data><fixture chan="11"><int val="10"/></fixture></cue_data></cue>
  <cue num="2" label="b"><cue_data><fixture chan="12"><int val="20"/></fixture></cue_data></cue>
  <cue num="2" label="c"><cue_data><fixture chan="13"><int val="30"/></fixture></cue_data></cue>
</stack></stacks>
</vx76>
)";

// A cue with cue data, then one without.
const QByteArray kDataThenNone = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<stacks><stack num="1"><cue num="1"><cue_data><fixture chan="11"><int val="10"/></fixture></cue_data></cue>
  <cue num="2"/></stack></stacks>
</vx76>
)";

// The stacks before the patch, as a console may write them.
QByteArray stacksFirst(const QByteArray& file)
{
    const QByteArray patch
        = R"(<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
)";
    QByteArray moved = file;
    moved.replace(patch, "");
    return moved.replace("</vx76>", patch + "</vx76>");
}

// A stack, the patch, then another stack: the streaming import meets the
// patch between them.
const QByteArray kPatchBetween = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<stacks><stack num="1"><cue num="1"><cue_data><fixture chan="11"><int val="50"/></fixture><fixture chan="12"><int val="60"/>
  </fixture></cue_data></cue></stack></stacks>
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<stacks><stack num="2"><cue num="1"><cue_data><fixture chan="11"><int val="70"/></fixture></cue_data></cue>
  <cue num="2"><cue_data><fixture chan="12"><int val="80"/></fixture></cue_data></cue></stack></stacks>
</vx76>
)";

// The show refuses the cue rows of one list, one cue row, one of two cue
// elements of one number, or every cue row or cue data row of a file whose
// stacks come before its patch: a cue's data stands only with its own row
// (written before it and taken out, or left out after it), each element of a
// cue number with its own; the other cues stand with their data in place of
// the old cue lists, and a cue whose data the show refused stays with the
// file's others. A file none of whose cue rows went in with their data keeps
// the old cue lists and cue data. The patch goes in whatever became of the
// cues, and one box counts the rows of the file the show does not hold (a
// refused row and those that went out with it). No cue data of the show is
// left without its cue row.
TEST_F(Vx76KeptKinds, ACueRowTheShowRefusesTakesItsCueDataOutAndTheOtherCuesStand)
{
    const QStringList old{"9.1"}, oldData{"9.1.99"}, cueKind{"cue lists and cue data"};
    struct Case {
        const char* name;
        QByteArray file;
        const char* table;   // the trigger's
        const char* refused; // its WHEN
        QStringList cues;    // SequenceIndex.CueNumber and the name, if any
        QStringList data;    // SequenceIndex.CueNumber.Channel
        int64_t refusedRows;
        QStringList kept;
    };
    const QByteArray stacksBefore = stacksFirst(kTwoStacks);
    const QByteArray noDataBefore = stacksFirst(R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices><device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch>
<stacks><stack num="1"><cue num="1"/><cue num="2"/></stack></stacks>
</vx76>
)");
    const Case cases[] = {
        {"one list", kTwoStacks, "CueList", "NEW.SequenceIndex = 2", {"1.1"}, {"1.1.11", "1.1.12"}, 4, {}},
        {"one cue",
         kTwoStacks,
         "CueList",
         "NEW.SequenceIndex = 2 AND NEW.CueNumber = '2'",
         {"1.1", "2.1"},
         {"1.1.11", "1.1.12", "2.1.11"},
         2,
         {}},
        {"cue 2 twice, the first refused", kCueTwice, "CueList", "NEW.Name = 'b'", {"1.1", "1.2 c"}, {"1.1.11", "1.2.13"}, 2, {}},
        {"cue 2 twice, the second refused",
         kCueTwice,
         "CueList",
         "NEW.Name = 'c'",
         {"1.1", "1.2 b"},
         {"1.1.11", "1.2.12"},
         2,
         {}},
        {"the one cue with data refused", kDataThenNone, "CueList", "NEW.CueNumber = '1'", old, oldData, 3, cueKind},
        {"the stacks before the patch, every cue row refused", stacksBefore, "CueList", "1", old, oldData, 7, cueKind},
        {"the stacks before the patch, every cue data row refused", stacksBefore, "CueData", "1", old, oldData, 7, cueKind},
        {"the stacks before the patch, nothing refused",
         stacksBefore,
         "CueList",
         "0",
         {"1.1", "2.1", "2.2"},
         {"1.1.11", "1.1.12", "2.1.11", "2.2.12"},
         0,
         {}},
        {"cues without data before the patch", noDataBefore, "CueList", "0", {"1.1", "1.2"}, {}, 0, {}},
        {"the patch between the stacks, the first stack's data refused",
         kPatchBetween,
         "CueData",
         "NEW.SequenceIndex = 1",
         {"1.1", "2.1", "2.2"},
         {"2.1.11", "2.2.12"},
         2,
         {}},
    };
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(roadName(road)) + " " + c.name);
            NewShow();
            ctx.db = show;
            ctx.log = std::make_shared<ImportLogSink>();
            prompts.clear();
            seedOldShow();
            const QString path = writeFile(QStringLiteral("show.xml"), c.file);
            sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(QLatin1String(c.table), QLatin1String(c.refused)));
            EXPECT_TRUE(runRoad(road, path, {QStringLiteral("1"), QStringLiteral("2")}));
            sql("DROP TRIGGER refuse");
            const QString log = ctx.log->Text();
            // The document's Merge keeps the old cue list beside the file's.
            QStringList cues = c.cues;
            if (road == Road::DocumentMerge && !cues.contains("9.1"))
                cues << "9.1";
            cues.sort();
            EXPECT_EQ(rows("SELECT SequenceIndex || '.' || CueNumber || CASE WHEN ifnull(Name, '') = '' THEN '' ELSE ' ' || "
                           "Name END FROM CueList ORDER BY 1")
                          .join(' ')
                          .toStdString(),
                      cues.join(' ').toStdString())
                << log.toStdString();
            EXPECT_EQ(rows("SELECT SequenceIndex || '.' || CueNumber || '.' || Channel FROM CueData "
                           "ORDER BY SequenceIndex, CueNumber, Channel")
                          .join(' ')
                          .toStdString(),
                      c.data.join(' ').toStdString())
                << log.toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE "
                            "l.SequenceIndex = d.SequenceIndex AND l.SequenceID = d.SequenceID AND l.CueNumber = d.CueNumber "
                            "AND ifnull(l.Part, '') = ifnull(d.Part, ''))"),
                      0);
            EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), (QStringList{"11", "12"}));
            if (streaming(road)) {
                EXPECT_TRUE(log.contains(QLatin1String("Patch Devices imported : 2\n"))) << log.toStdString();
                EXPECT_TRUE(log.contains(
                    QStringLiteral("Cues imported : %1\n").arg(count("SELECT COUNT(*) FROM CueList WHERE SequenceIndex < 9"))))
                    << log.toStdString();
            }
            EXPECT_EQ(log.contains(CueRowsUnit::TakenBackText(true)), !c.kept.isEmpty()) << log.toStdString();
            const ImportRunEnd end{c.refusedRows, c.kept, {}, "refused"};
            EXPECT_EQ(prompts.messages().join('|').toStdString(), (end.IsEmpty() ? QString() : end.Message()).toStdString());
            EXPECT_EQ(show->TransactionDepth(), 0);
        }
}

// A disk that fills part-way through the file, at several sizes: whatever of
// the file the show holds, no kind holds both its old rows and the file's,
// no cue data stands without its cue row, the log's counts say what the show
// holds, and the one box counts the rows of the file the show does not hold
// and names the kinds kept with their old rows, with the show's reason.
TEST_F(Vx76KeptKinds, ADiskThatFillsMidFileIsToldInOneBoxThatSaysWhatTheShowHolds)
{
    QByteArray file = R"(<?xml version="1.0"?>
<vx76 version="6" build="1" format="2" control_type="Tracking">
<patch><devices>
)";
    constexpr int kDevices = 3000, kStacks = 2, kCues = 60, kFixtures = 8;
    for (int channel = 1; channel <= kDevices; ++channel)
        file += "<device channel=\"" + QByteArray::number(channel) + "\" name=\"Spot\" manufacturer=\"" + QByteArray(40, 'm')
                + "\"/>\n";
    file += "</devices></patch>\n<stacks>\n";
    for (int stack = 1; stack <= kStacks; ++stack) {
        file += "<stack num=\"" + QByteArray::number(stack) + "\" label1=\"S" + QByteArray::number(stack) + "\">\n";
        for (int cue = 1; cue <= kCues; ++cue) {
            file += "<cue num=\"" + QByteArray::number(cue) + "\"><cue_data>";
            for (int fixture = 1; fixture <= kFixtures; ++fixture)
                file += "<fixture chan=\"" + QByteArray::number(fixture) + "\"><int val=\"50\"/></fixture>";
            file += "</cue_data></cue>\n";
        }
        file += "</stack>\n";
    }
    file += "</stacks>\n</vx76>\n";
    const int64_t fileRows = kDevices + kStacks * kCues * (1 + kFixtures);
    const QString full = QStringLiteral("database or disk is full");
    int partly = 0;
    for (Road road : {Road::StreamReplace, Road::DocumentReplace})
        // Kept out at once, part of the patch (streaming), the patch alone, part of
        // the cues, the whole file.
        for (const int64_t room : {0, 600 * 1024, 1200 * 1024, 2400 * 1024, 4000 * 1024}) {
            SCOPED_TRACE(std::string(roadName(road)) + " " + std::to_string(room));
            NewShow();
            ctx.db = show;
            ctx.log = std::make_shared<ImportLogSink>();
            prompts.clear();
            seedOldShow();
            const QString path = writeFile(QStringLiteral("show.xml"), file);
            {
                FullDisk disk(room);
                runRoad(road, path, {QStringLiteral("1"), QStringLiteral("2")});
            }
            const QString log = ctx.log->Text();
            EXPECT_EQ(show->TransactionDepth(), 0);
            EXPECT_FALSE(show->HoldsKeptTransaction());
            const int64_t devices = count("SELECT COUNT(*) FROM Patch WHERE Type = 'Spot'");
            const int64_t cues = count("SELECT COUNT(*) FROM CueList WHERE SequenceIndex IN (1, 2)");
            const int64_t data = count("SELECT COUNT(*) FROM CueData WHERE SequenceIndex IN (1, 2)");
            // Nothing doubled, nothing half replaced.
            EXPECT_EQ(count("SELECT COUNT(DISTINCT Channel) FROM Patch WHERE Type = 'Spot'"), devices);
            EXPECT_EQ(count("SELECT COUNT(DISTINCT SequenceIndex || '.' || CueNumber) FROM CueList"),
                      count("SELECT COUNT(*) FROM CueList"));
            const int64_t oldDevices = count("SELECT COUNT(*) FROM Patch WHERE Type = 'Old'");
            const int64_t oldCues = count("SELECT COUNT(*) FROM CueList WHERE SequenceIndex = 9")
                                    + count("SELECT COUNT(*) FROM CueData WHERE SequenceIndex = 9");
            EXPECT_TRUE(devices == 0 || oldDevices == 0) << devices << " " << oldDevices;
            EXPECT_TRUE(cues == 0 || oldCues == 0) << cues << " " << oldCues;
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE "
                            "l.SequenceIndex = d.SequenceIndex AND l.SequenceID = d.SequenceID AND l.CueNumber = d.CueNumber)"),
                      0);
            if (streaming(road)) {
                EXPECT_TRUE(log.contains("Patch Devices imported : " + QString::number(devices) + "\n")) << devices;
                EXPECT_TRUE(log.contains("Cues imported : " + QString::number(cues) + "\n")) << cues;
            }
            // The box: what the show holds of the file, and the kinds that keep
            // their old rows, the file's (none of it held) and the others.
            const int64_t stored = devices + cues + data;
            QString box;
            if (stored == 0) {
                // Kept out before a row was written (the show refused the
                // file's console), or nothing of it stored: one box says so.
                EXPECT_EQ(prompts.messages().size(), 1);
                EXPECT_TRUE(prompts.messages().value(0).endsWith(full)) << prompts.messages().join('|').toStdString();
                EXPECT_EQ(oldDevices, 2);
                EXPECT_EQ(oldCues, 2);
                continue;
            }
            if (stored < fileRows) {
                ++partly;
                ImportRunEnd end{fileRows - stored, {}, {}, full};
                const QStringList given = streaming(road)
                                              ? QStringList{"beam palettes", "colour palettes", "cue lists and cue data",
                                                            "groups",        "patch",           "presets"}
                                              : QStringList{"cue lists and cue data", "presets and palettes", "patch"};
                for (const QString& kind : given) {
                    const bool brought = kind == QLatin1String("patch") || kind.startsWith(QLatin1String("cue"));
                    const bool old = kind == QLatin1String("patch")          ? oldDevices > 0
                                     : kind.startsWith(QLatin1String("cue")) ? oldCues > 0
                                     : kind == QLatin1String("groups")       ? count("SELECT COUNT(*) FROM Groups") > 0
                                     : kind == QLatin1String("beam palettes")
                                         ? count("SELECT COUNT(*) FROM PresetData WHERE PresetType = 'Beam'") > 0
                                     : kind == QLatin1String("colour palettes")
                                         ? count("SELECT COUNT(*) FROM PresetData WHERE PresetType = 'Color'") > 0
                                     : kind == QLatin1String("presets")
                                         ? count("SELECT COUNT(*) FROM PresetData WHERE PresetType = 'Preset'") > 0
                                         : count("SELECT COUNT(*) FROM PresetData") > 0;
                    if (old)
                        (brought ? end.keptKinds : end.unremovedKinds) << kind;
                }
                box = end.Message();
            }
            EXPECT_EQ(prompts.messages().join('|').toStdString(), box.toStdString()) << log.toStdString();
        }
    // The sizes reach the file part-way on both roads.
    EXPECT_GE(partly, 2);
}

// Every kind refused: the show is as it was, its console and last imported
// file included, the window answers that nothing is stored, and one box says
// so with the show's reason.
TEST_F(Vx76KeptKinds, AFileTheShowTakesNoRowOfLeavesTheShowAsItWas)
{
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace}) {
        SCOPED_TRACE(roadName(road));
        NewShow();
        ctx.db = show;
        ctx.log = std::make_shared<ImportLogSink>();
        prompts.clear();
        seedOldShow();
        sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.xml')");
        const QString path = writeFile(QStringLiteral("show.xml"), kFile);
        const QStringList before = snapshot();
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            refuseInserts(QString::fromLatin1(table));
        EXPECT_FALSE(runRoad(road, path));
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            sql(QStringLiteral("DROP TRIGGER IF EXISTS refuse_%1").arg(QLatin1String(table)));
        EXPECT_EQ(snapshot(), before) << ctx.log->Text().toStdString();
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused"))});
        EXPECT_TRUE(ctx.log->Text().contains(ConsoleDataOps::NothingStoredText())) << ctx.log->Text().toStdString();
        EXPECT_FALSE(ctx.log->Text().contains(QLatin1String("Deleted all"))) << ctx.log->Text().toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// Another program begins to read the show file just after the run's first
// commit that stored rows (the patch's, with its removal), and holds its read
// past the run's end: the later rows, and the removals that waited with them
// or for the end, are taken back. The show holds the file's first rows, in
// place of the old patch, and keeps its other old rows; one box says how many
// of the file's rows the show refused, names the kinds kept, and names apart
// the kinds the file did not bring whose removal the show refused at the end.
class StartsReadAfterFirstChunk : public thrdVx76XMLReader {
public:
    StartsReadAfterFirstChunk(Vx76ImportContext ctx, HeldRead& read) : thrdVx76XMLReader(std::move(ctx)), mRead(read) {}

protected:
    void chunkParsed() override
    {
        if (mRead.Refusals() == 0)
            mRead.Begin();
    }

private:
    HeldRead& mRead;
};

TEST_F(Vx76KeptKinds, AReadHeldFromTheFirstStoredRowsKeepsTheKindsStillToComeAndTellsIt)
{
    const QString locked = QStringLiteral("database is locked");
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace}) {
        SCOPED_TRACE(roadName(road));
        NewShow();
        ctx.db = show;
        ctx.log = std::make_shared<ImportLogSink>();
        seedOldShow();
        // Devices enough for several chunks of the streaming import, and the
        // referenced data after them; no cue data, so no unit holds the rows.
        QByteArray devices;
        for (int channel = 11; channel < 11 + 6000; ++channel)
            devices += "<device channel=\"" + QByteArray::number(channel) + "\" name=\"Spot\" manufacturer=\"Maker\"/>\n";
        QByteArray file = kFile;
        file.replace(R"(<device channel="11" name="Spot"/><device channel="12" name="Wash"/>)", devices);
        ASSERT_GT(file.size(), 250000);
        const QString path = writeFile(QStringLiteral("show.xml"), file);
        HeldRead read(*show, HeldRead::Later{});
        QString box;
        QStringList kinds, unremoved;
        // The rows of the file's lists after the patch: a preset, a colour, a beam, a group.
        int64_t refused = 4;
        if (streaming(road)) {
            StartsReadAfterFirstChunk thread(streamContext(path, replacing(road)), read);
            thread.ProcessFile(path, streamOptions(replacing(road), {}));
            thread.Wait();
            EXPECT_FALSE(thread.Error()) << thread.ErrorMessage().toStdString();
            box = thread.Context().KeptOutMessage();
            kinds = QStringList{"beam palettes", "colour palettes", "groups", "presets"};
            unremoved = QStringList{"cue lists and cue data"};
            const int64_t stored = count("SELECT COUNT(*) FROM Patch");
            EXPECT_TRUE(stored > 0 && stored < 6000) << stored;
            refused += 6000 - stored;
            EXPECT_EQ(thread.ImportCounts().PatchDevicesImported, stored);
        } else {
            Vx76ImportContext run;
            run.doc = ctx;
            run.replaceData = replacing(road);
            run.progress = std::make_shared<ImportProgressState>();
            run.documentOptions.ImportPatch = run.documentOptions.ImportGroups = run.documentOptions.ImportPresets
                = run.documentOptions.ImportColorPalettes = run.documentOptions.ImportBeamPalettes = true;
            run.checkpoint = [&run, &read] {
                if (run.rows.StoredSome())
                    read.Begin();
            };
            EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, path), modVx76DocumentImport::Outcome::Stored);
            box = run.KeptOutMessage();
            kinds = replacing(road) ? QStringList{"presets and palettes", "groups"}
                                    : QStringList{"presets", "colour palettes", "beam palettes", "groups"};
            if (replacing(road))
                unremoved = QStringList{"cue lists and cue data"};
            EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 6000);
        }
        EXPECT_GT(read.Refusals(), 0);
        read.End();
        const QStringList now = held();
        EXPECT_EQ(now.mid(1).join(" | "), kOld.mid(1).join(" | ")) << ctx.log->Text().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE Type = 'Old'"), 0);
        EXPECT_EQ(box, (ImportRunEnd{refused, kinds, unremoved, locked}.Message()));
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// The same read when the file's rows all went in before it (begun at the
// walk's next section, which brings nothing), and only the removals of the
// kinds the file does not bring waited for the run's end: the box names those
// kinds alone, and the show holds the whole file.
TEST_F(Vx76KeptKinds, AReadHeldPastTheFilesRowsKeepsOnlyTheKindsItDoesNotBring)
{
    seedOldShow();
    const QString path = writeFile(QStringLiteral("show.xml"), R"(<vx76 control_type="Tracking"><patch><devices>
      <device channel="11" name="Spot"/><device channel="12" name="Wash"/></devices></patch><referenced_data/></vx76>)");
    HeldRead read(*show, HeldRead::Later{});
    Vx76ImportContext run;
    run.doc = ctx;
    run.replaceData = true;
    run.progress = std::make_shared<ImportProgressState>();
    run.documentOptions.ImportPatch = true;
    run.checkpoint = [&run, &read] {
        if (run.rows.StoredSome())
            read.Begin();
    };
    EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, path), modVx76DocumentImport::Outcome::Stored);
    EXPECT_GT(read.Refusals(), 0);
    read.End();
    EXPECT_EQ(held().join(" | "), (kNew.mid(0, 1) + kOld.mid(1)).join(" | ")) << ctx.log->Text().toStdString();
    EXPECT_EQ(run.KeptOutMessage(),
              (ImportRunEnd{0, {}, {"cue lists and cue data", "presets and palettes"}, QStringLiteral("database is locked")}
                   .Message()));
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A Replace of two lists of devices into a show that holds no cue rows,
// while another program reads the file from just after the first list's
// commit: held past the run, it takes back the second list and the removals
// of the kinds the file does not bring; ended after a refusal or more, the
// rows go in with a later commit and nothing is lost. The box names apart
// only the kinds that still hold old rows: none of a fresh show.
TEST_F(Vx76KeptKinds, AReadHeldAcrossTheCommitNamesOnlyKindsThatStillHoldOldRows)
{
    constexpr int kPerList = 300;
    QByteArray file = R"(<vx76 control_type="Tracking"><patch>)";
    for (int list = 0; list < 2; ++list) {
        file += "<devices>";
        for (int channel = 1; channel <= kPerList; ++channel)
            file += "<device channel=\"" + QByteArray::number(list * kPerList + channel) + "\" name=\"Spot\"/>";
        file += "</devices>";
    }
    file += "</patch><stacks/></vx76>";
    const QString locked = QStringLiteral("database is locked");
    struct Case {
        const char* name;
        bool oldPresets;
        int releaseAfter; // refusals before the read ends; 0: it outlasts the run
        int64_t devices;
        QString box;
    };
    const Case cases[] = {
        {"a fresh show, the read outlasting the run", false, 0, kPerList, ImportRunEnd{kPerList, {}, {}, locked}.Message()},
        {"a fresh show, the read ended after the second list's commit", false, 1, 2 * kPerList, {}},
        {"a fresh show, the read ended after an end removal's commit", false, 2, 2 * kPerList, {}},
        {"a fresh show, the read ended after both end removals' commits", false, 3, 2 * kPerList, {}},
        {"a show of old presets, the read outlasting the run", true, 0, kPerList,
         ImportRunEnd{kPerList, {}, {"presets and palettes"}, locked}.Message()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        ctx.db = show;
        ctx.log = std::make_shared<ImportLogSink>();
        if (c.oldPresets)
            sql("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('P9', 'Preset', '9')");
        const QString path = writeFile(QStringLiteral("show.xml"), file);
        HeldRead read(*show, HeldRead::Later{});
        if (c.releaseAfter > 0)
            read.EndAfterRefusals(c.releaseAfter);
        Vx76ImportContext run;
        run.doc = ctx;
        run.replaceData = true;
        run.progress = std::make_shared<ImportProgressState>();
        run.documentOptions.ImportPatch = run.documentOptions.ImportPresets = run.documentOptions.ImportCueData = true;
        run.checkpoint = [&run, &read] {
            if (run.rows.StoredSome())
                read.Begin();
        };
        EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, path), modVx76DocumentImport::Outcome::Stored);
        EXPECT_GT(read.Refusals(), 0);
        read.End();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), c.devices);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), c.oldPresets ? 1 : 0);
        EXPECT_EQ(run.KeptOutMessage().toStdString(), c.box.toStdString()) << run.progress->LogTextSoFar().toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A Replace that asks for none of the file's kinds still removes every kind,
// as the user chose; the file's rows are not stored.
TEST_F(Vx76KeptKinds, AStreamingReplaceThatAsksForNothingStillEmptiesTheConsoleData)
{
    seedOldShow();
    const QString path = writeFile(QStringLiteral("show.xml"), kFile);
    Vx76ImportOptions options;
    options.ReplaceData = options.DialogConfirmed = true;
    thrdVx76XMLReader thread(streamContext(path, true));
    thread.ProcessFile(path, options);
    thread.Wait();
    EXPECT_FALSE(thread.Error());
    EXPECT_EQ(held(), (QStringList{"Patch ", "Groups ", "Preset ", "Color ", "Beam ", "CueList ", "CueData "}));
    EXPECT_TRUE(thread.Context().KeptOutMessage().isEmpty()) << thread.Context().KeptOutMessage().toStdString();
}

} // namespace
