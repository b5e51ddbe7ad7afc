#include "../ShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/modHog2Import.h"
#include "platform/text/FwText.h"
#include "support/FullDisk.h"

#include <optional>
#include <ostream>

// A Hog 2 cue list of 300 cues replacing the show's sequence of that name,
// while the show refuses its rows: a cue's data stands only with its cue, the
// old sequence goes only when a cue went in with its data, and however many
// rows the show refuses, the user closes two boxes: the first refusal's, and
// the run's at its end.
namespace {

using Outcome = Hog2CueListImporter::Outcome;

constexpr int kCues = 300;
constexpr int kChannels = 5;

// Channels 1 to 5 of Wash A, each with one intensity in every cue.
QByteArray cueFile()
{
    QByteArray numbers = ",,", names = ",,", waits = ",,";
    QByteArray levels;
    for (int cue = 1; cue <= kCues; ++cue) {
        numbers += ',' + QByteArray::number(cue);
        names += ",Cue " + QByteArray::number(cue);
        waits += ",0";
        levels += ',' + QByteArray::number(cue % 100);
    }
    QByteArray file = numbers + '\n' + names + '\n' + waits + "\nWash A\n";
    for (int channel = 1; channel <= kChannels; ++channel)
        file += ',' + QByteArray::number(channel) + ",Intensity" + levels + '\n';
    return file;
}

struct Case {
    const char* name;
    const char* trigger; // CREATE TRIGGER refuse ... (empty: a full disk)
    Outcome outcome;
    int64_t cueRows, dataRows; // the file's rows the show then holds; 0 and 0: the old sequence kept
    QStringList boxes;         // the first refusal's, then the run's
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

QString keptBox(const QString& reason)
{
    return ConsoleDataOps::NothingStoredText() + fw::EndOfLine()
           + ReplacedKinds::KeptKindsText({QStringLiteral("cue lists and cue data")}) + fw::EndOfLine() + reason;
}

QString notAllBox(int64_t rows) { return ImportRunEnd::NotAllStoredText(rows, true) + fw::EndOfLine() + "refused"; }

// The show's user numbers for channels 1 to 5 and its sequence Main of two cues.
class Hog2Sequence : public ImportShowFileTest {
protected:
    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        for (int channel = 1; channel <= kChannels; ++channel)
            sql(QStringLiteral("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (%1, %2, 'Wash A')")
                    .arg(20 + channel)
                    .arg(channel));
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Main', '9'), ('C2', 'Main', '10')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('Main', '9', 99), ('Main', '10', 99)");
    }
    QStringList cueRows()
    {
        return rows("SELECT 'L', SequenceID, CueNumber FROM CueList ORDER BY rowid")
               + rows("SELECT 'D', SequenceID, CueNumber, Channel FROM CueData ORDER BY rowid");
    }
};

class Hog2RefusedCues : public Hog2Sequence, public ::testing::WithParamInterface<Case> {};

TEST_P(Hog2RefusedCues, ACuesDataStandsOnlyWithItsCueAndTwoBoxesTellTheRun)
{
    const Case& c = GetParam();
    const QStringList before = cueRows();
    const QString path = writeFile(QStringLiteral("Main.txt"), cueFile());
    const bool fullDisk = QByteArray(c.trigger).isEmpty();
    if (!fullDisk)
        sql(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(c.trigger));
    Outcome outcome;
    {
        std::optional<FullDisk> disk;
        if (fullDisk)
            disk.emplace(100000);
        Hog2CueListImporter importer(ctx);
        outcome = importer.Import(path, true);
    }
    if (!fullDisk)
        sql("DROP TRIGGER refuse");
    const QString log = ctx.log->Text();
    EXPECT_EQ(outcome, c.outcome) << log.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(prompts.messages(), c.boxes) << prompts.messages().join(" // ").toStdString() << log.toStdString();
    if (c.cueRows == 0 && c.dataRows == 0) {
        EXPECT_EQ(cueRows(), before);
    } else {
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE UUID IN ('C1', 'C2')"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), c.cueRows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), c.dataRows);
    }
    // No cue data without its cue.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE "
                    "l.SequenceID = d.SequenceID AND l.CueNumber = d.CueNumber)"),
              0);
    // Each refused row is named in the log, and the run's box stands there
    // too, below the file's own lines.
    if (c.boxes.size() == 2) {
        EXPECT_GE(log.count(QLatin1String("InsertRecord Failed - ")), 1);
        // The window's import action adds that nothing of the file is stored.
        const QString endLine
            = "ERROR - " + c.boxes.last().split(fw::EndOfLine()).value(c.outcome == Outcome::Stored ? 0 : 1) + "\n";
        EXPECT_GT(log.indexOf(endLine), log.indexOf("Cue List has : 300 - Cues")) << log.toStdString();
    } else {
        EXPECT_TRUE(log.contains("ERROR - Database Commit Error : database or disk is full")) << log.toStdString();
    }
}

const Case kCases[] = {
    {"EveryCueRefused",
     "BEFORE INSERT ON CueList BEGIN SELECT RAISE(ABORT, 'refused'); END",
     Outcome::NotStored,
     0,
     0,
     {"refused", keptBox("refused")}},
    {"EveryCueDataRowRefused",
     "BEFORE INSERT ON CueData BEGIN SELECT RAISE(ABORT, 'refused'); END",
     Outcome::NotStored,
     0,
     0,
     {"refused", keptBox("refused")}},
    // The cue's row and its five data rows.
    {"OneCueRefused",
     "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END",
     Outcome::Stored,
     kCues - 1,
     (kCues - 1) * kChannels,
     {"refused", notAllBox(1 + kChannels)}},
    {"OneCueDataRowRefused",
     "BEFORE INSERT ON CueData WHEN NEW.CueNumber = '7' AND NEW.Channel = 23 BEGIN SELECT RAISE(ABORT, 'refused'); END",
     Outcome::Stored,
     kCues,
     (kCues * kChannels) - 1,
     {"refused", notAllBox(1)}},
    // The rows wait in memory and the commit finds the disk full: nothing was
    // refused before it.
    {"AFullDiskAtTheCommit", "", Outcome::NotStored, 0, 0, {ConsoleDataOps::FileKeptOutMessage("database or disk is full")}},
};

INSTANTIATE_TEST_SUITE_P(Table, Hog2RefusedCues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A file that names cue 2 in two columns (b and c), replacing the show's
// sequence of that name: each column is its own cue, its data goes out with
// its own row when the show refuses it and stays with it when the show takes
// it. Then, a channel whose user number row the show refused while the
// channels were read: its data is the file's, left out for that refusal, so
// a file that stores no data keeps the old sequence.
struct RoadCase {
    const char* name;
    const char* trigger;    // CREATE TRIGGER refuse ...
    QByteArray channels;    // the file's rows after its header
    QStringList cueRows;    // 'L', cue, name / 'D', cue, channel, value; empty: the old sequence kept
    QStringList boxes;      // the first refusal's, then the run's
    QStringList errorLines; // the log's error lines after the file's own two
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

const QByteArray kTwoChannels = "Wash A\n,1,Intensity,10,20,30\n,2,Intensity,40,50,60\n";

class Hog2CueTwice : public Hog2Sequence, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(Hog2CueTwice, EachColumnsDataGoesWithItsOwnCueRow)
{
    const RoadCase& c = GetParam();
    const QStringList before = cueRows();
    const QString path = writeFile(QStringLiteral("Main.txt"), ",,,1,2,2\n,,,a,b,c\n,,,0,0,0\n" + c.channels);
    sql(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(c.trigger));
    // The window's road: the user numbers read, Done, then the cue list import
    // told which pairs the show refused.
    modHog2Import::RefusedUserNumbers refused;
    Outcome outcome = Outcome::NoFile;
    modHog2Import::LoadHog2UserNumbers(
        ctx, path, nullptr, [](DocContext&) { return true; },
        [&] {
            Hog2CueListImporter importer(ctx);
            outcome = importer.Import(path, true, refused);
        },
        &refused);
    sql("DROP TRIGGER refuse");
    const QString log = ctx.log->Text();
    EXPECT_EQ(outcome, c.cueRows.isEmpty() ? Outcome::NotStored : Outcome::Stored) << log.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(prompts.messages(), c.boxes) << prompts.messages().join(" // ").toStdString() << log.toStdString();
    const QStringList after = rows("SELECT 'L', CueNumber, Name FROM CueList WHERE SequenceID = 'Main' ORDER BY rowid")
                              + rows("SELECT 'D', CueNumber, Channel, ParameterValue1 FROM CueData WHERE SequenceID = "
                                     "'Main' ORDER BY rowid");
    if (c.cueRows.isEmpty())
        EXPECT_EQ(cueRows(), before);
    else
        EXPECT_EQ(after, c.cueRows) << after.join(" // ").toStdString();
    // No cue data without its cue (the file gives no parts: both are empty).
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE l.SequenceID = "
                    "d.SequenceID AND l.CueNumber = d.CueNumber AND IFNULL(l.Part, '') = IFNULL(d.Part, ''))"),
              0);
    QStringList errors;
    for (const QString& line : log.split(QLatin1Char('\n')).mid(2))
        if (line.startsWith(QLatin1String("ERROR - ")) || line.startsWith(QLatin1String("      ")))
            errors << line;
    EXPECT_EQ(errors, c.errorLines) << errors.join(" // ").toStdString();
}

const QString kRefusedB = "ERROR - CueList InsertRecord Failed - Cue : 2 - refused";
const QString kTwoLeftOut = "              Cue data rows left out with it: 2";

const RoadCase kRoadCases[] = {
    // Before, the stored cue 2 (c) lost its data with b's: 6 data rows → 2,
    // and "refused 5".
    {"TheFirstColumnRefused",
     "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2' AND NEW.Name = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END",
     kTwoChannels,
     {"L|1|a", "L|2|c", "D|1|21|10", "D|2|21|30", "D|1|22|40", "D|2|22|60"},
     {"refused", notAllBox(3)},
     {kRefusedB, kTwoLeftOut, "ERROR - " + ImportRunEnd::NotAllStoredText(3, true)}},
    {"TheSecondColumnRefused",
     "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2' AND NEW.Name = 'c' BEGIN SELECT RAISE(ABORT, 'refused'); END",
     kTwoChannels,
     {"L|1|a", "L|2|b", "D|1|21|10", "D|2|21|20", "D|1|22|40", "D|2|22|50"},
     {"refused", notAllBox(3)},
     {kRefusedB, kTwoLeftOut, "ERROR - " + ImportRunEnd::NotAllStoredText(3, true)}},
    {"BothColumnsRefused",
     "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2' BEGIN SELECT RAISE(ABORT, 'refused'); END",
     kTwoChannels,
     {"L|1|a", "D|1|21|10", "D|1|22|40"},
     {"refused", notAllBox(6)},
     {kRefusedB, kTwoLeftOut, kRefusedB, kTwoLeftOut, "ERROR - " + ImportRunEnd::NotAllStoredText(6, true)}},
    // Spot B 1 is new to the show, which refuses its user number row; the
    // loader's box tells that, the run's end box counts its three data rows.
    {"ANewChannelsUserNumberRefused",
     "BEFORE INSERT ON Hog2UserNums BEGIN SELECT RAISE(ABORT, 'refused'); END",
     kTwoChannels + "Spot B\n,1,Intensity,70,80,90\n",
     {"L|1|a", "L|2|b", "L|2|c", "D|1|21|10", "D|2|21|20", "D|2|21|30", "D|1|22|40", "D|2|22|50", "D|2|22|60"},
     {"refused", notAllBox(3)},
     {"ERROR - Hog2UserNums InsertRecord Failed - Channel : 1 Type: Spot B - refused",
      "              Cue data rows left out with it: 3", "ERROR - " + ImportRunEnd::NotAllStoredText(3, true)}},
    // Before, the file's cues replaced the old sequence with none of their data.
    {"EveryChannelsUserNumberRefused",
     "BEFORE INSERT ON Hog2UserNums BEGIN SELECT RAISE(ABORT, 'refused'); END",
     "Spot B\n,1,Intensity,70,80,90\n",
     {},
     {"refused", keptBox("refused")},
     {"ERROR - Hog2UserNums InsertRecord Failed - Channel : 1 Type: Spot B - refused",
      "              Cue data rows left out with it: 3", "ERROR - " + CueRowsUnit::TakenBackText(true),
      "ERROR - " + ReplacedKinds::KeptKindsText({QStringLiteral("cue lists and cue data")})}},
};

INSTANTIATE_TEST_SUITE_P(Table, Hog2CueTwice, ::testing::ValuesIn(kRoadCases),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

} // namespace
