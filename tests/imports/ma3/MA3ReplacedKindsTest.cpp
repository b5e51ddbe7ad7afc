#include "../ShowFixture.h"

#include "../ConsoleHoldingHost.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

#include <QRegularExpression>

#include <optional>
#include <ostream>
#include <sqlite3.h>

// A grandMA3 import that replaces a stage, a sequence and a preset the show
// holds, one file each, while the show takes none of the file's rows of one
// kind (a trigger refusing every insert into its table, another program's
// read held from the first commit that stores rows to the end): the show
// keeps the old rows of that kind, the other files replace theirs, and the
// file of which nothing is stored is told in one box with the show's reason.
// A single refused row is logged and skipped, and its file replaces the old
// rows all the same; the file's box says the show refused one of its rows.
namespace {

enum class Kind { Stage, Sequence, Preset };
enum class Refusal { EveryInsert, FirstInsert };

struct Case {
    Kind kind;
    Refusal refusal;
};

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Stage: return "Stage";
    case Kind::Sequence: return "Sequence";
    case Kind::Preset: return "Preset";
    }
    return "";
}

std::string caseName(const Case& c)
{
    return std::string(kindName(c.kind)) + (c.refusal == Refusal::EveryInsert ? "EveryInsertRefused" : "FirstInsertRefused");
}

void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

struct KindRows {
    const char* table;
    // The rows of the kind that the files replace, as one text.
    const char* select;
    const char* old;
    const char* file;
    // The file's rows with its first row refused.
    const char* fileButFirst;
    // The trigger's condition that refuses the file's first row.
    const char* firstRow;
    // The line that counts the file's rows saved when the show took none.
    const char* noneSaved;
    // The line that names the removal of the old rows.
    const char* removal;
};

KindRows rowsOf(Kind kind)
{
    switch (kind) {
    case Kind::Stage:
        return {"Patch",
                "SELECT group_concat(Name, ',') FROM (SELECT Name FROM Patch WHERE DeviceGroup = 'Main' ORDER BY Fixture)",
                "old 101,old 102",
                "Spot 101,Spot 102",
                "Spot 102",
                "NEW.Name = 'Spot 101'",
                "Stage: Main Fixtures Saved: 0",
                "Import Stage conflict - Deleting Stage (Patch) Main"};
    case Kind::Sequence:
        // The cue lists of the sequence, and its cue data, which the file does not bring.
        return {"CueList",
                "SELECT ifnull(group_concat(CueNumber, ','), '') || '|' || (SELECT COUNT(*) FROM CueData WHERE SequenceID = "
                "'Main' AND Console_UID = 'S1') FROM (SELECT CueNumber FROM CueList WHERE SequenceID = '(1) Main' ORDER BY "
                "CueNumber)",
                "7,8,9|3",
                "1,2|0",
                "2|0",
                "NEW.CueNumber = '1'",
                "Sequence: Main Cues Saved: 0",
                "Import Sequence conflict - Deleting sequence (CueList) Main"};
    case Kind::Preset:
        return {"PresetData",
                "SELECT group_concat(PresetName || Fixture, ',') FROM (SELECT PresetName, Fixture FROM PresetData WHERE "
                "Console_UID = 'G' ORDER BY Fixture)",
                "old101,old102,old103",
                "N101,N102",
                "N102",
                "NEW.Fixture = 101",
                "Preset: N Fixtures Saved: 0",
                "Import Preset conflict - Deleting Preset N"};
    }
    return {};
}

constexpr Kind kKinds[] = {Kind::Stage, Kind::Sequence, Kind::Preset};

class MA3ReplacedKinds : public ImportShowFileTest {
protected:
    ConsoleHoldingHost host;
    QStringList files;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        sql("INSERT INTO Patch (UUID, DeviceGroup, Channel, Fixture, Name) VALUES ('P1', 'Main', 0, 101, 'old 101'), "
            "('P2', 'Main', 0, 102, 'old 102'), ('P3', 'Side', 0, 103, 'kept 103')");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C7', '(1) Main', '7'), ('C8', '(1) Main', '8'), "
            "('C9', '(1) Main', '9')");
        sql("INSERT INTO CueData (UUID, SequenceID, Console_UID, CueNumber, Channel) VALUES ('D1', 'Main', 'S1', '7', 1), "
            "('D2', 'Main', 'S1', '8', 1), ('D3', 'Main', 'S1', '9', 1)");
        sql("INSERT INTO PresetData (UUID, Console_UID, PresetName, Fixture) VALUES ('R1', 'G', 'old', 101), "
            "('R2', 'G', 'old', 102), ('R3', 'G', 'old', 103)");
        files << writeFile("orv_stage_1_Main.xml",
                           "<GMA3 DataVersion=\"1.9.3.3\"><Stage Name=\"Main\"><Fixtures><Fixture FID=\"101\" Name=\"Spot 101\"/>"
                           "<Fixture FID=\"102\" Name=\"Spot 102\"/></Fixtures></Stage></GMA3>")
              << writeFile("orv_sequence_1_Main.xml",
                           "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\"><Part/></Cue>"
                           "<Cue No=\"2\"><Part/></Cue></Sequence></GMA3>")
              << writeFile("orv_preset_4_Color_12.xml",
                           "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\"><PresetData><Phaser IDType=\"0\" "
                           "ID=\"101\"/><Phaser IDType=\"0\" ID=\"102\"/></PresetData></Preset></GMA3>");
    }
    std::string held(Kind kind) { return rows(QLatin1String(rowsOf(kind).select)).join('\n').toStdString(); }
    // Every file of the run, each replace answered with OK; the run's log.
    QString importAll()
    {
        for (int i = 0; i < files.size(); ++i)
            prompts.answerDialog(Prompts::Button::Action);
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        dialog.ProcessFileList(files);
        return ctx.log->Text();
    }
    QStringList boxes() const
    {
        QStringList out;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
                out << shown.text;
        return out;
    }
    std::string console()
    {
        return rows("SELECT ifnull(ConsoleDataFormat, '') || '|' || ifnull(ConsoleDataControlType, '') FROM VersionInfo")
            .join('\n')
            .toStdString();
    }
};

class MA3RefusedKind : public MA3ReplacedKinds, public ::testing::WithParamInterface<Case> {};

TEST_P(MA3RefusedKind, KeepsItsOldRowsAndTheOtherFilesReplaceTheirs)
{
    const Case c = GetParam();
    const KindRows refused = rowsOf(c.kind);
    const QString when = c.refusal == Refusal::FirstInsert ? QStringLiteral("WHEN ") + QLatin1String(refused.firstRow) : "";
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(QLatin1String(refused.table), when));
    const QString log = importAll();
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QStringList lines = log.split('\n');
    for (Kind kind : kKinds) {
        SCOPED_TRACE(kindName(kind));
        const KindRows k = rowsOf(kind);
        const char* expected = kind != c.kind ? k.file : c.refusal == Refusal::EveryInsert ? k.old : k.fileButFirst;
        // The preset's rows follow the patch: fixture 101, refused, is not patched.
        if (kind == Kind::Preset && c.kind == Kind::Stage && c.refusal == Refusal::FirstInsert)
            expected = k.fileButFirst;
        EXPECT_EQ(held(kind), expected) << log.toStdString();
        // A removal is named where it went in, never for old rows the show keeps.
        const bool kept = kind == c.kind && c.refusal == Refusal::EveryInsert;
        EXPECT_EQ(lines.count(QLatin1String(k.removal)), kept ? 0 : 1) << log.toStdString();
    }
    // The stage of another name is not the file's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = 'Side'"), 1);
    EXPECT_EQ(console(), "7|tracking");
    EXPECT_FALSE(lines.filter(QStringLiteral("Save Object Error: refused")).isEmpty()) << log.toStdString();
    if (c.refusal == Refusal::FirstInsert) {
        // The one refused row is told in the file's box, and named in the log.
        const ImportRunEnd oneRefused{1, {}, {}, QStringLiteral("refused")};
        EXPECT_EQ(boxes(), QStringList{oneRefused.Message()}) << log.toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false)).size(), 1)
            << log.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText()));
        return;
    }
    EXPECT_EQ(boxes(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused"))}) << log.toStdString();
    EXPECT_TRUE(lines.contains(QLatin1String(refused.noneSaved))) << log.toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText()).size(), 1) << log.toStdString();
}

std::vector<Case> refusedCases()
{
    std::vector<Case> cases;
    for (Kind kind : kKinds)
        for (Refusal refusal : {Refusal::EveryInsert, Refusal::FirstInsert})
            cases.push_back({kind, refusal});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, MA3RefusedKind, ::testing::ValuesIn(refusedCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

// Every kind refused: the show is as it was, its console too, and each file
// is told as one of which nothing is stored.
TEST_F(MA3ReplacedKinds, EveryKindRefusedLeavesTheShowAsItWas)
{
    sql("UPDATE VersionInfo SET ConsoleDataFormat = 0, ConsoleDataControlType = ''");
    const QStringList before = snapshot();
    for (Kind kind : kKinds)
        sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(rowsOf(kind).table)));
    const QString log = importAll();
    for (Kind kind : kKinds)
        sql(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(rowsOf(kind).table)));
    EXPECT_EQ(snapshot(), before) << log.toStdString();
    EXPECT_EQ(host.console(), "0|");
    EXPECT_EQ(boxes(), QStringList(3, ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused"))));
}

// Another program's read begun just after the run's first commit that stores
// rows (the stage's) and held past its end: the stage is replaced, the
// sequence and the preset keep their old rows, and each is told.
TEST_F(MA3ReplacedKinds, AReadHeldFromTheFirstStoredCommitKeepsTheLaterKindsOldRows)
{
    HeldRead reader(*show, HeldRead::Later{});
    {
        auto lock = show->LockConnection();
        sqlite3_update_hook(
            show->Handle(),
            [](void* read, int op, const char*, const char* table, sqlite3_int64) {
                if (op == SQLITE_INSERT && qstrcmp(table, "CueList") == 0)
                    static_cast<HeldRead*>(read)->Begin();
            },
            &reader);
    }
    const QString log = importAll();
    {
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
    }
    EXPECT_GT(reader.Refusals(), 0);
    reader.End();
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(held(Kind::Stage), rowsOf(Kind::Stage).file) << log.toStdString();
    EXPECT_EQ(held(Kind::Sequence), rowsOf(Kind::Sequence).old) << log.toStdString();
    EXPECT_EQ(held(Kind::Preset), rowsOf(Kind::Preset).old) << log.toStdString();
    EXPECT_EQ(console(), "7|tracking");
    EXPECT_EQ(boxes(), QStringList(2, ConsoleDataOps::NothingStoredMessage(QStringLiteral("database is locked"))));
    const QStringList lines = log.split('\n');
    EXPECT_TRUE(lines.contains("              Nothing of this file is stored from the sequence Main on.")) << log.toStdString();
    EXPECT_TRUE(lines.contains("              Nothing of this file is stored from the preset N on.")) << log.toStdString();
    EXPECT_FALSE(log.contains("Cues Saved")) << log.toStdString();
    EXPECT_TRUE(lines.contains(QLatin1String(rowsOf(Kind::Stage).removal))) << log.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String(rowsOf(Kind::Sequence).removal))) << log.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String(rowsOf(Kind::Preset).removal))) << log.toStdString();
}

// Each kind alone, the read held across its whole run: the old rows stay.
TEST_F(MA3ReplacedKinds, AReadHeldAcrossAReplacingFileKeepsItsOldRows)
{
    const QStringList all = files;
    for (int i = 0; i < int(std::size(kKinds)); ++i) {
        const Kind kind = kKinds[i];
        SCOPED_TRACE(kindName(kind));
        ctx.log->TakeText();
        prompts.clear();
        files = {all.at(i)};
        std::optional<HeldRead> reader;
        reader.emplace(*show);
        const QString log = importAll();
        EXPECT_GT(reader->Refusals(), 0);
        reader.reset();
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(held(kind), rowsOf(kind).old) << log.toStdString();
        EXPECT_EQ(boxes(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("database is locked"))});
        EXPECT_FALSE(log.contains("Delete Error")) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String(rowsOf(kind).removal))) << log.toStdString();
    }
}

// A cue's part rows stand only with the cue's own row: a cue row the show
// refuses takes out the parts written before it and leaves out those after,
// each named in the log and counted in the file's box. When that takes out
// every row of the sequence, the show keeps its old cue lists and says that
// nothing of the file is stored.
TEST_F(MA3ReplacedKinds, ARefusedCueRowTakesItsPartsWithIt)
{
    files = {writeFile("orv_sequence_1_Main.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\">"
                                                  "<Cue No=\"1\"><Part Part=\"1\"/><Part/><Part Part=\"2\"/></Cue>"
                                                  "<Cue No=\"2\"><Part Part=\"1\"/><Part/></Cue></Sequence></GMA3>")};
    struct Case {
        const char* what;
        const char* refuse;
        const char* held;
        QStringList lines;
        QString box;
    };
    const QString refused = QStringLiteral("Cue List Save Object Error: refused");
    const Case cases[] = {
        {"the first cue's row",
         "NEW.Part = '' AND NEW.CueNumber = '1'",
         "2,2|0",
         {refused, "Cue List Save Object Error: cue 1 part 1 left out with its cue",
          "Cue List Save Object Error: cue 1 part 2 left out with its cue", "Sequence: Main Cues Saved: 1",
          "ERROR - " + ImportRunEnd::NotAllStoredText(3, false)},
         ImportRunEnd{3, {}, {}, QStringLiteral("refused")}.Message()},
        {"every cue's row",
         "NEW.Part = ''",
         rowsOf(Kind::Sequence).old,
         {refused, "Cue List Save Object Error: cue 1 part 1 left out with its cue",
          "Cue List Save Object Error: cue 1 part 2 left out with its cue", refused,
          "Cue List Save Object Error: cue 2 part 1 left out with its cue", "Sequence: Main Cues Saved: 0",
          "ERROR - " + ConsoleDataOps::NothingStoredText()},
         ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.log->TakeText();
        prompts.clear();
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueList WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.refuse)));
        const QString log = importAll();
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(held(Kind::Sequence), c.held) << log.toStdString();
        EXPECT_EQ(log.split('\n').filter(QRegularExpression("Save Object|Saved|ERROR")), c.lines) << log.toStdString();
        EXPECT_EQ(boxes(), QStringList{c.box}) << log.toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
        // Back to the old sequence for the next case.
        sql("DELETE FROM CueList");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C7', '(1) Main', '7'), ('C8', '(1) Main', '8'), "
            "('C9', '(1) Main', '9')");
        sql("DELETE FROM CueData");
        sql("INSERT INTO CueData (UUID, SequenceID, Console_UID, CueNumber, Channel) VALUES ('D1', 'Main', 'S1', '7', 1), "
            "('D2', 'Main', 'S1', '8', 1), ('D3', 'Main', 'S1', '9', 1)");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE Part <> '' AND CueNumber = '1'"), 0);
}

// A replace on a nearly full disk: SQLite takes the object's rows back with
// the removal, or the show refuses the console or the removal before the
// file is read. Either way
// the old rows stay whole, no row of the file stands beside them, no line
// names a removal, and one box says what happened, with the disk's reason.
TEST_F(MA3ReplacedKinds, AReplaceOnANearlyFullDiskKeepsTheOldRowsWholeAndSaysSo)
{
    QByteArray fixtures;
    for (int i = 1; i <= 4000; ++i)
        fixtures += "<Fixture Name=\"Spot of the upstage truss " + QByteArray::number(i) + "\" FID=\"" + QByteArray::number(i)
                    + "\" Patch=\"1." + QByteArray::number(i % 512 + 1) + "\"/>";
    files = {writeFile("orv_stage_1_Main.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Stage Name=\"Main\"><Fixtures>" + fixtures
                                                   + "</Fixtures></Stage></GMA3>")};
    const QStringList before = snapshot();
    const QString full = QStringLiteral("database or disk is full");
    for (const int64_t freeBytes : {int64_t(0), int64_t(4096), int64_t(200 * 1024)}) {
        SCOPED_TRACE(freeBytes);
        ctx.log->TakeText();
        prompts.clear();
        QString log;
        {
            FullDisk disk(freeBytes);
            log = importAll();
        }
        EXPECT_EQ(snapshot(), before) << log.toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_FALSE(log.contains(QLatin1String(rowsOf(Kind::Stage).removal))) << log.toStdString();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << log.toStdString();
        // Kept out before anything was removed (the console it goes in with,
        // or the removal, refused), or taken back whole.
        const QString first = shown.first().section('\n', 0, 0);
        EXPECT_TRUE(first == ConsoleDataOps::ConsoleKeptOutText() || first == ConsoleDataOps::FileKeptOutText()
                    || first == ConsoleDataOps::NothingStoredText())
            << shown.first().toStdString();
        EXPECT_TRUE(shown.first().endsWith(full)) << shown.first().toStdString();
    }
}

} // namespace
