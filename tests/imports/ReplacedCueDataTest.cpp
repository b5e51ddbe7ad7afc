#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/eos/EosCsvImport.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "imports/ma1/thrdImportMA1Sequence.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"
#include "support/HeldRead.h"

#include <functional>
#include <optional>
#include <ostream>

// Every import that writes cue data, replacing a sequence the show holds:
// the removal of the old rows, the file's cue lists and their cue data go in
// together. When the show takes none of the file's cue data (a trigger
// refusing every insert, another program holding a read on the file to the
// end), the show keeps the old cue lists and cue data and holds none of the
// file's cue lists; a single refused row is logged and skipped, and the file
// replaces the old sequence all the same.
namespace {

enum class Road { MA1, MA2, Hog2, Hog4, Vx76Merge, Vx76Replace, Vx76Stream, EosMerge, EosReplace };
enum class Refusal { EveryCueDataRow, OneCueDataRow, HeldRead };

struct Case {
    const char* name;
    Road road;
    Refusal refusal;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The sequence the file brings, as each import names it, and one of its channels.
struct FileSequence {
    const char* sequenceID;
    int64_t refusedChannel;
};

FileSequence sequenceOf(Road road)
{
    switch (road) {
    case Road::MA1: return {"Seq 1", 2};
    case Road::MA2: return {"(1) Main", 2};
    case Road::Hog2: return {"Main", 21};
    case Road::Hog4: return {"(1) Main", 1};
    case Road::Vx76Merge:
    case Road::Vx76Replace:
    case Road::Vx76Stream: return {"(1) ", 2};
    case Road::EosMerge:
    case Road::EosReplace: return {"1", 2};
    }
    return {"", 0};
}

const QByteArray kMA1 = "Cue;x;x;1;2\n" + QByteArray("x;x;x\n").repeated(18) + "Ch 1;F;Dim;10;20\nCh 2;F;Dim;30;40\n";
const QByteArray kMA2
    = "<MA><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"2\" sub_number=\"0\"/><CuePart index=\"0\"/>"
      "<CueDatas><CueData value_multipart_index=\"0\"><Channel fixture_id=\"0\" channel_id=\"1\" attribute_name=\"DIM\"/>"
      "<Value>50</Value></CueData><CueData value_multipart_index=\"0\"><Channel fixture_id=\"0\" channel_id=\"2\" "
      "attribute_name=\"DIM\"/><Value>60</Value></CueData></CueDatas></Cue></Sequ></MA>";
// A cue list with no cue data, and the patch.
const QByteArray kHog4 = R"(<Hog><Show name="S"><Cuelist number="1" name="Main"><Cue number="1"/></Cuelist>
  <Schedule><Fixture product="Spot" number="1"/></Schedule></Show></Hog>)";
const QByteArray kHog2 = ",,,1,2,3\n,,,a,b,c\n,,,0,0,0\nWash A\n,4,Intensity,100,50,0\n,5,Intensity,10,20,30\n";
const QByteArray kVx76 = R"(<vx76 version="6.1" build="77" format="2" control_type="Tracking">
  <patch><devices><device channel="1" name="Spot"/><device channel="2" name="Wash"/></devices></patch>
  <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="1"><int val="50"/></fixture>
    <fixture chan="2"><int val="60"/></fixture></cue_data></cue></stack></stacks>
</vx76>)";
const QByteArray kEos = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\n2,Spot,1/21,Right\nEND_CHANNELS\n"
                        "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n"
                        "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n1,1,1,Open,3\n4,,7,Warm,\n"
                        "END_TARGETS\nSTART_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                        "PARAMETER_TYPE_AS_TEXT,LEVEL\n1,1,1,1,1,Intens,75\n1,1,1,1,2,Intens,40\n4,,7,,1,Intens,50\n"
                        "END_LEVELS\n";

class ReplacedCueData : public ImportShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    ImportProgressState state;

    QStringList cueRows()
    {
        return rows("SELECT 'L', SequenceID, CueNumber FROM CueList ORDER BY rowid")
               + rows("SELECT 'D', SequenceID, CueNumber, Channel FROM CueData ORDER BY rowid");
    }
    // Imports the file of the road, replacing the sequence it brings (or, for
    // a sequence the show does not hold, adding it as the window then does);
    // answers the run's log.
    QString import(Road road, bool replacesSequence = true)
    {
        switch (road) {
        case Road::MA1: {
            thrdImportMA1Sequence thread(&state);
            if (replacesSequence)
                thread.ReplaceSequence(QStringLiteral("Seq 1"));
            EXPECT_TRUE(thread.ProcessFile(writeFile(QStringLiteral("Seq 1.csv"), kMA1), ctx));
            EXPECT_TRUE(thread.Wait(60000));
            return state.LogTextSoFar();
        }
        case Road::MA2: {
            modMA2::MA2ImportProgress progress;
            modMA2::MA2ParseSession session(show, &progress, std::make_shared<modMA2::ProductionInfoWriter>(ctx));
            session.MA2_ModuleInitilse(&progress);
            DocContext worker = ctx;
            worker.consoleDataFormat = 4;
            worker.consoleControlType = QStringLiteral("tracking");
            thrdImportMA2Sequence thread(session, worker, &progress);
            if (replacesSequence)
                thread.ReplaceSequence(QStringLiteral("(1) Main"));
            thread.ProcessFile(writeFile(QStringLiteral("seq.xml"), kMA2));
            EXPECT_TRUE(thread.Wait(60000));
            QString log;
            for (const auto& line : progress.Lines())
                log += line.text + '\n';
            return log;
        }
        case Road::Hog2: {
            Hog2CueListImporter importer(ctx);
            importer.Import(writeFile(QStringLiteral("Main.txt"), kHog2), replacesSequence);
            return ctx.log->Text();
        }
        case Road::Hog4: {
            ConsoleHoldingHost host;
            dlogConsoleImportProgressHog4 dialog(host);
            dialog.ProcessFile(writeFile(QStringLiteral("show.xml"), kHog4), ctx, true);
            return ctx.log->Text();
        }
        case Road::Vx76Merge:
        case Road::Vx76Replace: {
            Vx76ImportContext run;
            run.doc = ctx;
            run.progress = std::make_shared<ImportProgressState>();
            run.replaceData = road == Road::Vx76Replace;
            run.documentOptions.ImportPatch = run.documentOptions.ImportCueData = true;
            modVx76DocumentImport::ImportVx76XMLFile(run, writeFile(QStringLiteral("show.xml"), kVx76));
            return run.progress->LogTextSoFar() + ctx.log->Text();
        }
        case Road::Vx76Stream: {
            const QString path = writeFile(QStringLiteral("show.xml"), kVx76);
            thrdXMLAnalysis analysis;
            analysis.ProcessFile(path);
            analysis.Wait();
            Vx76ImportContext run;
            run.doc = ctx;
            run.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
            run.controlType = analysis.Result().ControlType();
            run.channelDeviceTypes = analysis.Result().ChannelDeviceTypes;
            Vx76ImportOptions options;
            options.ImportPatch = options.ImportCueData = options.DialogConfirmed = true;
            options.StackNumberArray = {QStringLiteral("1")};
            thrdVx76XMLReader thread(std::move(run));
            thread.ProcessFile(path, options);
            thread.Wait();
            return ctx.log->Text() + thread.ErrorMessage();
        }
        case Road::EosMerge:
        case Road::EosReplace: {
            EOS_CONSOLE::EosCsvImport importer(ctx, &state);
            importer.ImportEOScsvFile(writeFile(QStringLiteral("show.csv"), kEos), road == Road::EosReplace);
            return state.LogTextSoFar() + ctx.log->Text();
        }
        }
        return {};
    }
};

TEST_P(ReplacedCueData, TheOldSequenceGoesOnlyWithCueDataTheShowTook)
{
    const Case& c = GetParam();
    const FileSequence file = sequenceOf(c.road);
    sql(QStringLiteral("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', '%1', '9')")
            .arg(QLatin1String(file.sequenceID)));
    sql(QStringLiteral("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', '%1', '9', 99)")
            .arg(QLatin1String(file.sequenceID)));
    if (c.road == Road::Hog2)
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A'), (21, 5, 'Wash A')");
    const QStringList before = cueRows();
    std::optional<HeldRead> reader;
    switch (c.refusal) {
    case Refusal::EveryCueDataRow:
        sql("CREATE TRIGGER refuse BEFORE INSERT ON CueData BEGIN SELECT RAISE(ABORT, 'refused'); END");
        break;
    case Refusal::OneCueDataRow:
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueData WHEN NEW.Channel = %1 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(file.refusedChannel));
        break;
    case Refusal::HeldRead: reader.emplace(*show); break;
    }
    const QString log = import(c.road);
    reader.reset();
    if (c.refusal != Refusal::HeldRead)
        sql("DROP TRIGGER refuse");
    EXPECT_EQ(show->TransactionDepth(), 0);
    const bool takenBack = c.refusal != Refusal::OneCueDataRow;
    if (takenBack) {
        EXPECT_EQ(cueRows(), before) << log.toStdString();
    } else {
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE Channel = 99"), 0) << log.toStdString();
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM CueList WHERE CueNumber <> '9'")), 0);
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM CueData WHERE Channel <> 99")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CueData WHERE Channel = %1").arg(file.refusedChannel)), 0);
    }
    EXPECT_EQ(log.contains(CueRowsUnit::TakenBackText(true)), c.refusal == Refusal::EveryCueDataRow) << log.toStdString();
    // A Vx76 file's rows before its stacks commit on their own: its patch stays when its cue rows are taken back.
    const bool vx76 = c.road == Road::Vx76Merge || c.road == Road::Vx76Replace || c.road == Road::Vx76Stream;
    if (vx76 && c.refusal == Refusal::EveryCueDataRow) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 2) << log.toStdString();
        EXPECT_FALSE(log.contains(ConsoleDataOps::NothingStoredText())) << log.toStdString();
    }
    // Each refused row is told (Hog 2 shows it in a box); so is the held read.
    const QString told = log + prompts.messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(told.contains(c.refusal == Refusal::HeldRead ? QLatin1String("database is locked") : QLatin1String("refused")))
        << told.toStdString();
}

std::vector<Case> cases()
{
    const std::pair<const char*, Road> roads[] = {{"GrandMA1", Road::MA1},
                                                  {"GrandMA2", Road::MA2},
                                                  {"Hog2", Road::Hog2},
                                                  {"Vx76Merge", Road::Vx76Merge},
                                                  {"Vx76Replace", Road::Vx76Replace},
                                                  {"Vx76Stream", Road::Vx76Stream},
                                                  {"EosMerge", Road::EosMerge},
                                                  {"EosReplace", Road::EosReplace}};
    const std::pair<const char*, Refusal> refusals[] = {{"EveryCueDataRowRefused", Refusal::EveryCueDataRow},
                                                        {"OneCueDataRowRefused", Refusal::OneCueDataRow},
                                                        {"HeldToTheEnd", Refusal::HeldRead}};
    static std::vector<std::string> names;
    std::vector<Case> all;
    names.reserve(std::size(roads) * std::size(refusals));
    for (const auto& [roadName, road] : roads)
        for (const auto& [refusalName, refusal] : refusals) {
            names.push_back(std::string(roadName) + refusalName);
            all.push_back({names.back().c_str(), road, refusal});
        }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Table, ReplacedCueData, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The imports on a show that never held a cue row, each as the window runs it
// there (Replace where it asks, a new sequence where it asks nothing), the
// show refusing every cue data row of the file (Hog 4's file brings none:
// every cue row): none of the file's cue lists stands, and neither the log
// nor a box says that the show keeps old cue lists or cue data, of which it
// holds none. The cue lists not imported are still told where the run tells
// cue lists taken back.
class CueRowsOfAFreshShow : public ReplacedCueData {};

TEST_P(CueRowsOfAFreshShow, NoLineOrBoxSaysOldCueRowsAreKept)
{
    const Road road = GetParam().road;
    if (road == Road::Hog2)
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A'), (21, 5, 'Wash A')");
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(road == Road::Hog4 ? QLatin1String("CueList") : QLatin1String("CueData")));
    const QString log = import(road, false);
    sql("DROP TRIGGER refuse");
    const QString told = log + prompts.messages().join(QLatin1Char('\n'));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList") + count("SELECT COUNT(*) FROM CueData"), 0) << told.toStdString();
    EXPECT_FALSE(told.contains(QLatin1String("keeps the old ones"))) << told.toStdString();
    EXPECT_FALSE(told.contains(CueRowsUnit::TakenBackText(true))) << told.toStdString();
    EXPECT_EQ(told.contains(CueRowsUnit::TakenBackText(false)), road != Road::Hog4) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("refused"))) << told.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CueRowsOfAFreshShow,
                         ::testing::Values(Case{"GrandMA1", Road::MA1, Refusal::EveryCueDataRow},
                                           Case{"GrandMA2", Road::MA2, Refusal::EveryCueDataRow},
                                           Case{"Hog2", Road::Hog2, Refusal::EveryCueDataRow},
                                           Case{"Hog4", Road::Hog4, Refusal::EveryCueDataRow},
                                           Case{"Vx76Merge", Road::Vx76Merge, Refusal::EveryCueDataRow},
                                           Case{"Vx76Replace", Road::Vx76Replace, Refusal::EveryCueDataRow},
                                           Case{"Vx76Stream", Road::Vx76Stream, Refusal::EveryCueDataRow},
                                           Case{"EosMerge", Road::EosMerge, Refusal::EveryCueDataRow},
                                           Case{"EosReplace", Road::EosReplace, Refusal::EveryCueDataRow}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
