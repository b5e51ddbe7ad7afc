#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ConsoleHoldingHost.h"
#include "imports/ReplacedKinds.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"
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
    bool runRoad(Road road, const QString& path)
    {
        ConsoleHoldingHost host;
        host.format = 6;
        host.controlType = QStringLiteral("tracking");
        if (streaming(road)) {
            dlogVx76ImportProgress dialog(host);
            dialog.ProcessFile(path, streamOptions(replacing(road), {QStringLiteral("1")}), streamContext(path, replacing(road)));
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
        const bool refused = label == QLatin1String(c.table)
                             || (QLatin1String(c.table) == QLatin1String("PresetData")
                                 && (label == "Preset" || label == "Color" || label == "Beam"));
        if (refused)
            expected[i] = kOld[i];
    }
    EXPECT_EQ(held().join(" | "), expected.join(" | ")) << log.toStdString();
    const QStringList kinds = keptKindsOf(c.road, QString::fromLatin1(c.table));
    EXPECT_EQ(prompts.messages(), QStringList{ReplacedKinds::KeptKindsMessage(kinds, QStringLiteral("refused"))});
    EXPECT_TRUE(log.contains(ReplacedKinds::KeptKindsText(kinds))) << log.toStdString();
    // The log counts only what the show holds, and tells no removal of the kept kinds.
    if (streaming(c.road) && QLatin1String(c.table) == QLatin1String("Patch")) {
        EXPECT_TRUE(log.contains(QLatin1String("Patch Devices imported : 0"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("Deleted all console Patch data."))) << log.toStdString();
    }
    if (QLatin1String(c.table) == QLatin1String("Groups")) {
        EXPECT_FALSE(log.contains(QLatin1String("Deleted all console Groups data."))) << log.toStdString();
    }
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"6|tracking"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

std::vector<KindCase> kindCases()
{
    std::vector<KindCase> cases;
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace})
        for (const char* table : {"Patch", "Groups", "PresetData"})
            cases.push_back({road, table});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, Vx76KeptKindsTable, ::testing::ValuesIn(kindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return kindCaseName(info.param); });

// Every kind refused, or the cue data the file's cue lists hold (the file is
// then held whole until the show took cue data of it): the show is as it was,
// its console and last imported file included, the window answers that
// nothing is stored, and one box says so with the show's reason.
TEST_F(Vx76KeptKinds, AFileTheShowTakesNoRowOfLeavesTheShowAsItWas)
{
    for (Road road : {Road::StreamMerge, Road::StreamReplace, Road::DocumentMerge, Road::DocumentReplace})
        for (const bool everyKind : {true, false}) {
            SCOPED_TRACE(std::string(roadName(road)) + (everyKind ? " every kind refused" : " the cue data refused"));
            NewShow();
            ctx.db = show;
            ctx.log = std::make_shared<ImportLogSink>();
            prompts.clear();
            seedOldShow();
            sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.xml')");
            const QString path = writeFile(QStringLiteral("show.xml"), kFile);
            const QStringList before = snapshot();
            for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
                if (everyKind || QLatin1String(table) == QLatin1String("CueData"))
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
// place of the old patch, and keeps its other old rows; one box says that not
// all of the file is stored and names the kinds kept.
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
        QStringList kinds;
        if (streaming(road)) {
            StartsReadAfterFirstChunk thread(streamContext(path, replacing(road)), read);
            thread.ProcessFile(path, streamOptions(replacing(road), {}));
            thread.Wait();
            EXPECT_FALSE(thread.Error()) << thread.ErrorMessage().toStdString();
            box = thread.Context().KeptOutMessage();
            kinds = QStringList{"beam palettes", "colour palettes", "cue lists and cue data", "groups", "presets"};
            const int64_t stored = count("SELECT COUNT(*) FROM Patch");
            EXPECT_TRUE(stored > 0 && stored < 6000) << stored;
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
            kinds = replacing(road) ? QStringList{"cue lists and cue data", "presets and palettes", "groups"}
                                    : QStringList{"presets", "colour palettes", "beam palettes", "groups"};
            EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 6000);
        }
        EXPECT_GT(read.Refusals(), 0);
        read.End();
        const QStringList now = held();
        EXPECT_EQ(now.mid(1).join(" | "), kOld.mid(1).join(" | ")) << ctx.log->Text().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE Type = 'Old'"), 0);
        EXPECT_EQ(box, Vx76ImportContext::PartlyStoredText() + "\n" + ReplacedKinds::KeptKindsText(kinds) + "\n" + locked);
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
    EXPECT_EQ(run.KeptOutMessage(), ReplacedKinds::KeptKindsMessage({"cue lists and cue data", "presets and palettes"},
                                                                    QStringLiteral("database is locked")));
    EXPECT_EQ(show->TransactionDepth(), 0);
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
