#include "MA1Fixture.h"

#include "../ReadAfterFirstCommit.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/ma1/thrdImportMA1Devices.h"
#include "imports/ma1/thrdImportMA1Presets.h"
#include "imports/ma1/thrdImportMA1Sequence.h"
#include "platform/runtime/DebugLog.h"
#include "support/HeldRead.h"

#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <sqlite3.h>
#include <ostream>

// A grandMA1 import while another program holds a read on the show file, so
// the show refuses its commits until the read ends. Whatever the read does,
// the import ends sound: no row stored twice, no rows missing that the log
// counts as stored, no file stored beside the rows it replaces, the rows
// stored under their console, and a refusal told: through the import
// dialog, in one box once the file's thread has ended.
namespace {

// Dialog: a new sequence through the import dialog; Replace: one the show
// holds; MidFile: a new sequence through the dialog, read from just after its
// first stored commit to the end.
enum class Road { Sequence, Devices, Presets, Dialog, Replace, MidFile };

struct HeldReadCase {
    const char* name;
    Road road;
    // The read ends after that many refused commits; 0: it lasts past the end.
    int refusals;
    // Replace only: the read begins once the old rows are gone, as the file's thread starts.
    bool readFromThreadStart;
    // What the show holds after, as "select" => "rows joined by commas".
    std::vector<std::pair<const char*, const char*>> holds;
    QStringList logHas;
    QStringList logHasNot;
    // The message boxes the import showed.
    QStringList boxes = {};
};

// The console of the show: its format and control type.
const char* kConsole = "SELECT ifnull(ConsoleDataFormat, '') || '|' || ifnull(ConsoleDataControlType, '') FROM VersionInfo";
const char* kNotImported = "ERROR - File not imported, the rows it replaces could not be deleted.";
const char* kStoredLater = "Stored with a later commit";
const QString kNothingStored = ConsoleDataOps::NothingStoredMessage(QStringLiteral("database is locked"));

void PrintTo(const HeldReadCase& c, std::ostream* os) { *os << c.name; }

// Three channels of two cues: three blocks and the cue list, four commits.
const QByteArray kSequence
    = "Cue;x;x;1;2\n" + QByteArray("x;x;x\n").repeated(18) + "Ch 1;F;Dim;10;20\nCh 2;F;Dim;30;40\nCh 3;F;Dim;50;60\n";
const QByteArray kDevices
    = "Name;Type;Channel;Fixture;DMX\nSpot 1;Spot;1;1;1.001\nSpot 2;Spot;2;2;1.020\nSpot 3;Spot;3;3;1.040\n";
const QByteArray kPresets = "x;x;x;1.1\nx;x;x;Open\nCh 1;Spot;Dim;100\nCh 2;Spot;Dim;100\n";

const char* kSequenceData = "SELECT group_concat(Channel || '/' || CueNumber, ',') FROM CueData WHERE SequenceID = 'Seq 1'";
const char* kSequenceCues = "SELECT group_concat(CueNumber, ',') FROM CueList WHERE SequenceID = 'Seq 1'";
const char* kAllSequenceData = "1/1,1/2,2/1,2/2,3/1,3/2";

const std::vector<HeldReadCase>& cases()
{
    static const std::vector<HeldReadCase> all{
        {"ABlockRefusedOnceGoesInWithTheNext",
         Road::Sequence,
         1,
         false,
         {{kSequenceData, kAllSequenceData}, {kSequenceCues, "1,2"}},
         {"CueData Commit Error: database is locked", "Channel : 1 - Cues : 2 Parameters : 1",
          "Stored with a later commit after a refused one: the cue list with Channel : 1."},
         {"ERROR - Database Commit Error"}},
        // The cue list goes in with the first block: three commits, then the file's end.
        {"EveryCommitRefusedGoesInAtTheEnd",
         Road::Sequence,
         3,
         false,
         {{kSequenceData, kAllSequenceData}, {kSequenceCues, "1,2"}},
         {"CueData Commit Error: database is locked", "Cue List has : 2 - Cues",
          "Stored with a later commit after a refused one: the cue list with Channel : 1, Channel : 2, Channel : 3."},
         {"ERROR - Database Commit Error"}},
        {"ASequenceHeldToItsEndIsToldNotStored",
         Road::Sequence,
         0,
         false,
         {{kSequenceData, ""}, {kSequenceCues, ""}},
         {"ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the cue list with Channel : 1 on."},
         {kStoredLater}},
        // The group's removal waits with the first device: refused once, they go in together with the next commit.
        {"ADeviceGroupsRemovalGoesInWithItsFirstDevice",
         Road::Devices,
         1,
         false,
         {{"SELECT group_concat(Name, ',') FROM Patch", "kept,Spot 1,Spot 2,Spot 3"}},
         {"Import Device conflict - Deleting Device Group Data 1.Spots", "Added : 3 Devices.",
          "Stored with a later commit after a refused one: Patch."},
         {"Delete Error", "Insert Error", kNotImported}},
        {"DevicesHeldToTheirEndKeepTheOldGroup",
         Road::Devices,
         0,
         false,
         {{"SELECT group_concat(Name, ',') FROM Patch", "old a,old b,kept"}},
         {"ERROR - Database Commit Error : database is locked", "              Nothing of this file is stored from Patch on."},
         {"Added :", kNotImported, "Deleting Device Group Data", kStoredLater}},
        {"PresetsHeldToTheirEndKeepTheOldOnes",
         Road::Presets,
         0,
         false,
         {{"SELECT group_concat(PresetName, ',') FROM PresetData", "old a,old b,kept"}},
         {"Preset Data Commit Error: database is locked", "ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from Channel : 1 on."},
         {"Delete Error", kNotImported, "Deleting Preset Data", kStoredLater}},
        {"TheConsoleTheDialogCouldNotWriteGoesInWithTheRows",
         Road::Dialog,
         2,
         false,
         {{kSequenceData, kAllSequenceData}, {kSequenceCues, "1,2"}, {kConsole, "1|tracking"}},
         {"Cue List has : 2 - Cues",
          "Stored with a later commit after a refused one: the cue list with Channel : 1, Channel : 2."},
         {"ERROR"}},
        {"ASequenceHeldToItsEndThroughTheDialogIsToldInOneBox",
         Road::Dialog,
         0,
         false,
         {{kSequenceData, ""}, {kSequenceCues, ""}, {kConsole, "|"}},
         {"CueData Commit Error: database is locked", "ERROR - Database Commit Error : database is locked",
          "              Nothing of this file is stored from the cue list with Channel : 1 on."},
         {kStoredLater},
         {kNothingStored}},
        // The old sequence goes with the file's rows: held to the end, the show
        // keeps it, and the log names no removal.
        {"AReplacementHeldToItsEndKeepsTheOldSequence",
         Road::Replace,
         0,
         false,
         {{kSequenceData, "99/9"}, {kSequenceCues, "9"}, {kConsole, "|"}},
         {"              Nothing of this file is stored from the removal of the old rows with the cue list and Channel : 1 on.",
          // The log says what the box says.
          "ERROR - " + ConsoleDataOps::NothingStoredText()},
         {"Import conflict - Delete Error", "Deleting sequence", kStoredLater},
         {kNothingStored}},
        {"AReplacementWhoseFileIsHeldToItsEndKeepsTheOldSequence",
         Road::Replace,
         0,
         true,
         {{kSequenceData, "99/9"}, {kSequenceCues, "9"}},
         {"              Nothing of this file is stored from the removal of the old rows with the cue list and Channel : 1 on."},
         {"Import conflict - Delete Error", kStoredLater},
         {kNothingStored}},
        // The cue list and the first block went in; the show refused the two blocks after.
        {"ASequenceReadFromMidFileEndsWithTheRowsItLost",
         Road::MidFile,
         0,
         false,
         {{kSequenceData, "1/1,1/2"}, {kSequenceCues, "1,2"}, {kConsole, "1|tracking"}},
         {"CueData Commit Error: database is locked", "              Nothing of this file is stored from Channel : 2 on.",
          "ERROR - " + ImportRunEnd::NotAllStoredText(4, false)},
         {kStoredLater},
         {ImportRunEnd::NotAllStoredText(4, false) + "\ndatabase is locked"}},
        {"AReplacementRefusedOnceGoesInWhole",
         Road::Replace,
         3,
         true,
         {{kSequenceData, kAllSequenceData}, {kSequenceCues, "1,2"}, {kConsole, "1|tracking"}},
         {"CueData Commit Error: database is locked", "Cue List has : 2 - Cues",
          "Import Sequence conflict - Deleting sequence (CueData) Seq 1",
          "Stored with a later commit after a refused one: the removal of the old rows with the cue list and Channel : 1, "
          "Channel : 2, Channel : 3."},
         {"ERROR - Database Commit Error", "Delete Error"}},
    };
    return all;
}

class MA1HeldRead : public MA1ShowTest, public ::testing::WithParamInterface<HeldReadCase> {
protected:
    DebugLog::Capture debugLog;

    void SetUp() override
    {
        // The other program needs a file to read.
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        MA1ShowTest::SetUp();
    }
    void holdRead(std::optional<HeldRead>& reader, int refusals)
    {
        reader.emplace(*show);
        if (refusals > 0)
            reader->EndAfterRefusals(refusals);
    }
    QString importThroughTheDialog(const QString& path, std::optional<HeldRead>& reader, int refusals)
    {
        IConsoleDataHost host;
        if (!reader) {
            // The read begins as the file's thread starts: with its first
            // write, the trial of the console its rows go in with.
            reader.emplace(*show, HeldRead::Later{});
            if (refusals > 0)
                reader->EndAfterRefusals(refusals);
            auto lock = show->LockConnection();
            sqlite3_update_hook(
                show->Handle(),
                [](void* read, int op, const char*, const char* table, sqlite3_int64) {
                    if (op == SQLITE_UPDATE && qstrcmp(table, "VersionInfo") == 0)
                        static_cast<HeldRead*>(read)->Begin();
                },
                &*reader);
        }
        dlogImportGrandMA dialog(host, ctx);
        dialog.show();
        dialog.findChild<QRadioButton*>(QStringLiteral("radoSingleFile"))->click();
        prompts.answerFile(path);
        dialog.findChild<QPushButton*>(QStringLiteral("bevlFileChoose"))->click();
        prompts.answerDialog(Prompts::Button::Action);
        dialog.Action_DoImport();
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
        return ctx.log->Text();
    }
};

TEST_P(MA1HeldRead, TheImportEndsSoundAndTellsTheRefusal)
{
    const HeldReadCase& c = GetParam();
    sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', '1.Spots', 'old a'), ('A2', '1.Spots', 'old b'), "
        "('B1', '2.Wash', 'kept')");
    sql("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('A1', '1.Dim', '1.1', 'old a'), "
        "('A2', '1.Dim', '1.2', 'old b'), ('B1', '2.Color', '2.1', 'kept')");
    if (c.road == Road::Replace) {
        sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Seq 1', '9')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('Seq 1', '9', 99)");
    }
    std::optional<HeldRead> reader;
    if (!c.readFromThreadStart)
        holdRead(reader, c.refusals);
    QString log;
    switch (c.road) {
    case Road::Sequence: log = run<thrdImportMA1Sequence>(writeFile("Seq 1.csv", kSequence)); break;
    case Road::Devices: log = run<thrdImportMA1Devices>(writeFile("Devices 1 Spots.csv", kDevices)); break;
    case Road::Presets: log = run<thrdImportMA1Presets>(writeFile("Presets 1 Dim.csv", kPresets)); break;
    case Road::Dialog:
    case Road::Replace: log = importThroughTheDialog(writeFile("Seq 1.csv", kSequence), reader, c.refusals); break;
    case Road::MidFile: {
        reader.emplace(*show, HeldRead::Later{});
        ReadAfterFirstCommit watch(*show, *reader);
        log = importThroughTheDialog(writeFile("Seq 1.csv", kSequence), reader, c.refusals);
        break;
    }
    }
    ASSERT_TRUE(reader);
    EXPECT_GT(reader->Refusals(), 0);
    reader.reset();
    EXPECT_EQ(show->TransactionDepth(), 0);
    for (const auto& [select, expected] : c.holds)
        EXPECT_EQ(rows(QLatin1String(select)).join('\n').toStdString(), expected) << select;
    const QStringList lines = logLines(log);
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

INSTANTIATE_TEST_SUITE_P(Table, MA1HeldRead, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<HeldReadCase>& info) { return std::string(info.param.name); });

} // namespace
