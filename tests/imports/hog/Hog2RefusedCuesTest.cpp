#include "../ShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/hog/Hog2CueListImporter.h"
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

class Hog2RefusedCues : public ImportShowFileTest, public ::testing::WithParamInterface<Case> {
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

} // namespace
