#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "imports/ma2/thrdImportMA2Groups.h"
#include "imports/ma2/thrdImportMA2Layers.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "imports/ma3/MA3ImportContext.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "imports/ma3/thrdImportMA3.h"
#include "platform/text/FwText.h"
#include "platform/runtime/DebugLog.h"
#include "support/HeldRead.h"

#include <optional>
#include <ostream>

// The grandMA2 and grandMA3 imports while another program holds a read on
// the show file, so the show refuses their commits until the read ends.
// Whatever the read does, the import ends sound: no row stored twice, no rows
// missing that the log counts as stored, no file stored beside the rows it
// replaces, the rows stored under their console and with the production
// information their file names, and a refusal told: through the import
// dialog, in one box once the file's thread has ended.
namespace {

// MA2Dialog: a group file through the import dialog; MA2SequenceDialog and
// MA3Dialog: a new sequence through it.
enum class Road {
    MA2Groups,
    MA2Patch,
    // Two devices, on the show's old patch or on a show with none.
    MA2TwoDevices,
    MA2TwoDevicesOnANewPatch,
    MA2Sequence,
    MA2Dialog,
    MA2SequenceDialog,
    MA2Replace,
    MA3Sequence,
    MA3Dialog,
    MA3Replace
};

struct HeldReadCase {
    const char* name;
    Road road;
    // The read ends after that many refused commits; 0: it lasts past the end.
    int refusals;
    // What the show holds after, as "select" => "rows joined by commas".
    std::vector<std::pair<const char*, const char*>> holds;
    QStringList logHas;
    QStringList logHasNot;
    // The message boxes the import showed.
    QStringList boxes = {};
    // Through the dialog, with only import errors logged: the log is `logHas`.
    bool onlyErrors = false;
};

void PrintTo(const HeldReadCase& c, std::ostream* os) { *os << c.name; }

const QByteArray kGroups
    = "<MA><Info showfile=\"Show\"/><Group index=\"0\" name=\"New A\"/><Group index=\"1\" name=\"New B\"/></MA>";
const QByteArray kLayers = "<MA><Layers><Layer index=\"1\" name=\"Spots\"><Fixture index=\"0\" name=\"Spot 1\" fixture_id=\"1\">"
                           "<SubFixture index=\"0\"><Patch><Address>1</Address></Patch></SubFixture></Fixture></Layer>"
                           "</Layers></MA>";
const QByteArray kTwoLayers
    = "<MA><Layers><Layer index=\"1\" name=\"Spots\"><Fixture index=\"0\" name=\"Spot 1\" fixture_id=\"1\">"
      "<SubFixture index=\"0\"><Patch><Address>1</Address></Patch></SubFixture></Fixture>"
      "<Fixture index=\"1\" name=\"Spot 2\" fixture_id=\"2\"><SubFixture index=\"0\"><Patch><Address>20</Address></Patch>"
      "</SubFixture></Fixture></Layer></Layers></MA>";
// One cue with the data of two channels: the cue lists and the cue data, two commits.
const QByteArray kMA2Sequence
    = "<MA><Info showfile=\"Show\"/><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"2\" "
      "sub_number=\"0\"/><CuePart index=\"0\"/>"
      "<CueDatas><CueData value_multipart_index=\"0\"><Channel fixture_id=\"0\" channel_id=\"1\" attribute_name=\"DIM\"/>"
      "<Value>50</Value></CueData><CueData value_multipart_index=\"0\"><Channel fixture_id=\"0\" channel_id=\"2\" "
      "attribute_name=\"DIM\"/><Value>60</Value></CueData></CueDatas></Cue></Sequ></MA>";
const QByteArray kMA3Sequence = "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\"><Part/></Cue>"
                                "<Cue No=\"2\"><Part/></Cue></Sequence></GMA3>";

const char* kMA2Cues = "SELECT group_concat(CueNumber, ',') FROM CueList WHERE SequenceID = '(1) Main'";
const char* kMA2CueData = "SELECT group_concat(Channel, ',') FROM CueData WHERE SequenceID = '(1) Main'";
const char* kMA3Cues = "SELECT group_concat(CueNumber, ',') FROM CueList WHERE SequenceID = '(1) Main'";
const char* kGroupNames = "SELECT group_concat(GroupName, ',') FROM Groups";
// The console of the show, and the file its production information names.
const char* kConsole = "SELECT ifnull(ConsoleDataFormat, '') || '|' || ifnull(ConsoleDataControlType, '') FROM VersionInfo";
const char* kProduction = "SELECT ProductionImportFileName FROM ProductionInfo";
const char* kNotImported = "ERROR - File not imported, the rows it replaces could not be deleted.";
const QString kLocked = QStringLiteral("database is locked");
const char* kStoredLater = "Stored with a later commit";
const char* kPatchNames = "SELECT group_concat(Name, ',') FROM Patch";

const std::vector<HeldReadCase>& cases()
{
    static const std::vector<HeldReadCase> all{
        // The removal of the old groups waits with the file's: let go after
        // their refused commit, they go in together at the file's end.
        {"RefusedGroupsGoInWithTheirRemovalAtTheEnd",
         Road::MA2Groups,
         1,
         {{kGroupNames, "New A,New B"}, {kConsole, "4|tracking"}, {kProduction, "Show"}},
         {"Group Data Commit Error : database is locked", "Groups Added : 2",
          "Stored with a later commit after a refused one: the groups."},
         {"Group Import Error", kNotImported, "ERROR - Database Commit Error"}},
        {"APatchHeldToItsEndKeepsTheOldOne",
         Road::MA2Patch,
         0,
         {{"SELECT group_concat(Name, ',') FROM Patch", "old"}, {kConsole, "|"}},
         {"ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the device Spot 1 on.", "ERROR - Nothing of this file is stored."},
         {"Added :", kNotImported, kStoredLater}},
        // The first device waits with the old patch's removal; the second
        // joins it, and both go in at the file's end.
        {"APatchRefusedOnceGoesInWithItsRemoval",
         Road::MA2TwoDevices,
         1,
         {{kPatchNames, "Spot 1,Spot 2"}, {kConsole, "4|tracking"}},
         {"Added : 2 Devices.", "Stored with a later commit after a refused one: the device Spot 1, the devices saved after it."},
         {"Save Object Error", "ERROR - Database Commit Error"}},
        // With no removal to wait with, the first device is its own commit,
        // with the show's console: refused, it is lost, and its line says why.
        {"ADeviceRefusedOnANewPatchIsToldWithTheShowsReason",
         Road::MA2TwoDevicesOnANewPatch,
         1,
         {{kPatchNames, "Spot 2"}, {kConsole, "4|tracking"}},
         {"Patch Save Object Error: database is locked", "Added : 1 Devices."},
         {kStoredLater}},
        // The production information, the console and the cue lists go with
        // the cue data, whose refused commit the end of the file takes along.
        {"RefusedCueListsGoInWithTheCueData",
         Road::MA2Sequence,
         1,
         {{kMA2Cues, "2"}, {kMA2CueData, "1,2"}, {kConsole, "4|tracking"}, {kProduction, "Show"}},
         {"Cue Data Commit Error : database is locked", "Cues Added : 1", "Channel Cues Added : 2",
          "Stored with a later commit after a refused one: the cue lists and cue data."},
         {"ERROR - Database Commit Error", "Error updating ProductionInfo database."}},
        {"AGrandMA2SequenceHeldToItsEndIsToldNotStored",
         Road::MA2Sequence,
         0,
         {{kMA2Cues, ""}, {kMA2CueData, ""}, {kConsole, "|"}, {kProduction, "before"}},
         {"Cue Data Commit Error : database is locked",
          "              Nothing of this file is stored from the cue lists and cue data on."},
         {"Error updating ProductionInfo database.", "Added :", kStoredLater}},
        // The dialog writes nothing of its own: a file nothing of which is
        // stored leaves the old groups, the show's console and the last
        // imported file as they were.
        {"ADialogsFileHeldToItsEndLeavesTheGroupsTheConsoleAndTheLastImportedFile",
         Road::MA2Dialog,
         0,
         {{kGroupNames, "old"}, {kConsole, "|"}, {kProduction, "before"}},
         {"              Nothing of this file is stored from the groups on."},
         {"Groups Added", kNotImported},
         {ConsoleDataOps::NothingStoredMessage(kLocked)}},
        // A file whose every commit the show refused is told as one of which
        // nothing is stored; let go mid-file, its rows go in and no box comes.
        {"AGrandMA2SequenceHeldToItsEndIsToldInOneBox",
         Road::MA2SequenceDialog,
         0,
         {{kMA2Cues, ""}, {kMA2CueData, ""}, {kConsole, "|"}, {kProduction, "before"}},
         {"Cue Data Commit Error : database is locked",
          "              Nothing of this file is stored from the cue lists and cue data on."},
         {"Added :"},
         {ConsoleDataOps::NothingStoredMessage(kLocked)}},
        {"AGrandMA2SequenceLetGoMidFileIsStoredWithoutABox",
         Road::MA2SequenceDialog,
         1,
         {{kMA2Cues, "2"}, {kMA2CueData, "1,2"}, {kConsole, "4|tracking"}, {kProduction, "Show"}},
         {"Cues Added : 1", "Channel Cues Added : 2",
          "Stored with a later commit after a refused one: the cue lists and cue data."},
         {"ERROR - Database Commit Error"}},
        // The old sequence goes with the file's rows: held to the end, the
        // show keeps it, and its console.
        {"ARefusedGrandMA2ReplacementKeepsTheOldSequenceAndTheFileOut",
         Road::MA2Replace,
         0,
         {{kMA2Cues, "9"}, {kMA2CueData, "99"}, {kConsole, "|"}, {kProduction, "before"}},
         {"Cue Data Commit Error : database is locked",
          "              Nothing of this file is stored from the removal of the old rows with the cue lists and cue data on."},
         {"Added :"},
         {ConsoleDataOps::NothingStoredMessage(kLocked)}},
        // Let go once the file's commit was refused: the file replaces the old sequence whole.
        {"AGrandMA2ReplacementRefusedOnceGoesInWhole",
         Road::MA2Replace,
         1,
         {{kMA2Cues, "2"}, {kMA2CueData, "1,2"}, {kConsole, "4|tracking"}, {kProduction, "Show"}},
         {"Cues Added : 1", "Channel Cues Added : 2",
          "Stored with a later commit after a refused one: the removal of the old rows with the cue lists and cue data."},
         {"ERROR - Database Commit Error", "Delete Error"}},
        {"ARefusedGrandMA3SequenceGoesInAtTheEnd",
         Road::MA3Sequence,
         1,
         {{kMA3Cues, "1,2"}, {kConsole, "7|tracking"}},
         {"Cue List Commit Error: database is locked", "Sequence: Main Cues Saved: 2",
          "Stored with a later commit after a refused one: the sequence Main."},
         {"ERROR - Database Commit Error"}},
        {"AGrandMA3SequenceHeldToItsEndIsToldNotStored",
         Road::MA3Sequence,
         0,
         {{kMA3Cues, ""}, {kConsole, "|"}},
         {"ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the sequence Main on."},
         {"Cues Saved", kStoredLater}},
        {"AGrandMA3SequenceHeldToItsEndIsToldInOneBox",
         Road::MA3Dialog,
         0,
         {{kMA3Cues, ""}, {kConsole, "|"}},
         {"Cue List Commit Error: database is locked", "ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the sequence Main on."},
         {"Cues Saved"},
         {ConsoleDataOps::NothingStoredMessage(kLocked)}},
        // The lines that say what of the file is not stored are errors: a
        // log of errors only keeps them, and only them.
        {"AGrandMA3SequenceHeldToItsEndIsToldInALogOfErrorsOnly",
         Road::MA3Dialog,
         0,
         {{kMA3Cues, ""}, {kConsole, "|"}},
         {"Cue List Commit Error: database is locked", "ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the sequence Main on."},
         {},
         {ConsoleDataOps::NothingStoredMessage(kLocked)},
         true},
        {"AGrandMA3SequenceLetGoMidFileIsStoredWithoutABox",
         Road::MA3Dialog,
         1,
         {{kMA3Cues, "1,2"}, {kConsole, "7|tracking"}},
         {"Cue List Commit Error: database is locked", "Sequence: Main Cues Saved: 2",
          "Stored with a later commit after a refused one: the sequence Main."},
         {"ERROR - Database Commit Error"}},
        // A log of errors only keeps the commit error: the line that answers it too.
        {"AGrandMA3SequenceLetGoMidFileIsToldInALogOfErrorsOnly",
         Road::MA3Dialog,
         1,
         {{kMA3Cues, "1,2"}},
         {"Cue List Commit Error: database is locked", "Stored with a later commit after a refused one: the sequence Main."},
         {},
         {},
         true},
        // The old sequence goes with the file's rows: held to the end, the
        // show keeps it, and its console.
        {"ARefusedGrandMA3ReplacementKeepsTheOldSequence",
         Road::MA3Replace,
         0,
         {{kMA3Cues, "9"}, {kConsole, "|"}},
         {"Cue List Commit Error: database is locked", "ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the sequence Main on."},
         {"Cues Saved", "Delete Error"},
         {ConsoleDataOps::NothingStoredMessage(kLocked)}},
        {"AGrandMA3ReplacementRefusedOnceGoesInWhole",
         Road::MA3Replace,
         1,
         {{kMA3Cues, "1,2"}, {kConsole, "7|tracking"}},
         {"Cue List Commit Error: database is locked", "Sequence: Main Cues Saved: 2",
          "Stored with a later commit after a refused one: the sequence Main."},
         {"ERROR - Database Commit Error", "Delete Error"}},
    };
    return all;
}

class GrandMA23HeldRead : public ImportShowTest, public ::testing::WithParamInterface<HeldReadCase> {
protected:
    DebugLog::Capture debugLog;

    void SetUp() override
    {
        // The other program needs a file to read.
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        ImportShowTest::SetUp();
    }
    template <class Thread>
    QString runMA2(const QString& path)
    {
        modMA2::MA2ImportProgress progress;
        modMA2::MA2ParseSession session(show, &progress, std::make_shared<modMA2::ProductionInfoWriter>(ctx));
        session.MA2_ModuleInitilse(&progress);
        // The console the dialog hands its threads.
        DocContext worker = ctx;
        worker.consoleDataFormat = 4;
        worker.consoleControlType = QStringLiteral("tracking");
        Thread thread(session, worker, &progress);
        thread.ProcessFile(path);
        EXPECT_TRUE(thread.Wait(60000));
        QString log;
        for (const auto& line : progress.Lines())
            log += line.text + '\n';
        return log;
    }
    QString runMA3(const QString& path)
    {
        MA3ImportContext c;
        c.doc = ctx;
        c.doc.consoleDataFormat = 7;
        c.doc.consoleControlType = QStringLiteral("tracking");
        c.progress = std::make_shared<MA3ImportProgress>();
        thrdImportMA3 thread(c);
        thread.ProcessFile(path);
        EXPECT_TRUE(thread.Wait(60000));
        return c.progress->state.LogTextSoFar().replace(fw::EndOfLine(), QStringLiteral("\n"));
    }
};

TEST_P(GrandMA23HeldRead, TheImportEndsSoundAndTellsTheRefusal)
{
    const HeldReadCase& c = GetParam();
    sql("INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('A1', '91', 'old')");
    if (c.road != Road::MA2TwoDevicesOnANewPatch)
        sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', 'Old', 'old')");
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before')");
    const bool replacing = c.road == Road::MA2Replace || c.road == Road::MA3Replace;
    if (replacing) {
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', '(1) Main', '9')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', '(1) Main', '9', 99)");
    }
    std::optional<HeldRead> reader;
    reader.emplace(*show);
    if (c.refusals > 0)
        reader->EndAfterRefusals(c.refusals);
    QString log;
    ConsoleHoldingHost host;
    prompts.answerDialog(Prompts::Button::Action);
    switch (c.road) {
    case Road::MA2Groups: log = runMA2<thrdImportMA2Groups>(writeFile("groups.xml", kGroups)); break;
    case Road::MA2Patch: log = runMA2<thrdImportMA2Layers>(writeFile("patch.xml", kLayers)); break;
    case Road::MA2TwoDevices:
    case Road::MA2TwoDevicesOnANewPatch: log = runMA2<thrdImportMA2Layers>(writeFile("patch.xml", kTwoLayers)); break;
    case Road::MA2Sequence: log = runMA2<thrdImportMA2Sequence>(writeFile("seq.xml", kMA2Sequence)); break;
    case Road::MA2Dialog:
    case Road::MA2SequenceDialog:
    case Road::MA2Replace: {
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList(
            {c.road == Road::MA2Dialog ? writeFile("groups.xml", kGroups) : writeFile("seq.xml", kMA2Sequence)});
        log = ctx.log->Text();
        break;
    }
    case Road::MA3Sequence: log = runMA3(writeFile("orv_sequence_1_Main.xml", kMA3Sequence)); break;
    case Road::MA3Dialog:
    case Road::MA3Replace: {
        ctx.log->SetLogOnlyErrors(c.onlyErrors);
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        dialog.ProcessFileList({writeFile("orv_sequence_1_Main.xml", kMA3Sequence)});
        log = ctx.log->Text();
        // With every line logged, the log reads as the one entry of the collected text.
        if (c.onlyErrors) {
            EXPECT_EQ(log, c.logHas.join('\n') + '\n');
        } else {
            EXPECT_EQ(log, dialog.Progress().state.LogTextSoFar() + fw::EndOfLine());
        }
        break;
    }
    }
    EXPECT_GT(reader->Refusals(), 0);
    reader.reset();
    EXPECT_EQ(show->TransactionDepth(), 0);
    for (const auto& [select, expected] : c.holds)
        EXPECT_EQ(rows(QLatin1String(select)).join('\n').toStdString(), expected) << select;
    const QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : c.logHas)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << log.toStdString();
    for (const QString& text : c.logHasNot)
        EXPECT_FALSE(log.contains(text)) << text.toStdString() << "\n" << log.toStdString();
    QStringList boxes;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
            boxes << shown.text;
    EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Table, GrandMA23HeldRead, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<HeldReadCase>& info) { return std::string(info.param.name); });

} // namespace
