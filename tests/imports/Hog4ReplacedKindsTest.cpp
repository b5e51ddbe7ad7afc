#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ReadAfterFirstCommit.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "support/HeldRead.h"

#include <QRegularExpression>
#include <optional>
#include <ostream>

// A Hog 4 replace, run through its progress window, while the show refuses
// every row of a kind (a trigger on its table's inserts) or every commit
// from just after the first that stores rows (another program's read held
// past the run's end). Each kind's removal goes in only with the file's rows
// of it: a kind the show took none of keeps its old rows, the others are the
// file's, and one box names the kinds kept. A file the show took nothing of
// leaves the show as it was, and its box says that nothing of it is stored.
// No fixture's line tells a row the show does not hold.
namespace {

enum class Kind { CueLists, Presets, Patch };

struct Case {
    const char* name;
    QStringList refusedTables; // every insert refused
    bool readAfterFirstCommit = false;
    bool patchOnly = false; // a file of fixtures alone
    QList<Kind> kept;       // the kinds that keep their old rows
    QStringList boxKinds;   // the kinds the box names; empty: nothing of the file stored
    const char* reason = "refused";
    int storedCues = 3; // the file's cues the show holds when their kind went in
    int64_t refusedRows = 0;
    QStringList unremovedKinds = {}; // kinds the file brought none of whose removal the show refused
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QByteArray kFixtures = R"(<Schedule><Fixture product="Spot" number="1"/><Fixture product="Spot" number="2"/>
      <Fixture product="Spot" number="3"/><Fixture product="Spot" number="4"/></Schedule>)";
const QByteArray kCues = R"(<Cuelist number="1" name="Main"><Cue number="1"/><Cue number="2"/><Cue number="3"/></Cuelist>)";

class Hog4ReplacedKinds : public ImportShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    ConsoleHoldingHost host;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Old', '1'), ('C2', 'Old', '2'), ('C3', 'Old', "
            "'3')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Old', '1', 1), ('D2', 'Old', '2', 1), "
            "('D3', 'Old', '3', 1)");
        sql("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('R1', 'Colour', '1'), ('R2', 'Colour', '2')");
        sql("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 11, 'Old'), ('P2', 12, 'Old'), ('P3', 13, 'Old'), "
            "('P4', 14, 'Old'), ('P5', 15, 'Old')");
        sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.xml')");
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 5, ConsoleDataControlType = 'tracking'");
        host.format = 5;
        host.controlType = QStringLiteral("tracking");
    }
    QStringList cueRows() { return rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid"); }
    QStringList cueData() { return rows("SELECT UUID FROM CueData ORDER BY rowid"); }
    QStringList presets() { return rows("SELECT UUID FROM PresetData ORDER BY rowid"); }
    QStringList patch() { return rows("SELECT Channel, Type FROM Patch ORDER BY rowid"); }
};

TEST_P(Hog4ReplacedKinds, AKindTheShowTakesNoneOfKeepsItsOldRowsAndOneBoxNamesIt)
{
    const Case& c = GetParam();
    const QStringList before = snapshot();
    const QStringList oldCues = cueRows(), oldCueData = cueData(), oldPresets = presets(), oldPatch = patch();
    const QString path = writeFile(QStringLiteral("show.xml"),
                                   "<Hog><Show name=\"S\">" + (c.patchOnly ? QByteArray() : kCues) + kFixtures + "</Show></Hog>");
    for (const QString& table : c.refusedTables)
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
    {
        HeldRead read(*show, HeldRead::Later{});
        std::optional<ReadAfterFirstCommit> watch;
        if (c.readAfterFirstCommit)
            watch.emplace(*show, read);
        dlogConsoleImportProgressHog4 dialog(host);
        dialog.ProcessFile(path, ctx, true);
        if (watch) {
            EXPECT_TRUE(watch->Committed());
            EXPECT_GT(read.Refusals(), 0);
        }
    }
    for (const QString& table : c.refusedTables)
        sql(QStringLiteral("DROP TRIGGER refuse%1").arg(table));
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();

    // One box, its sentences in the log too, under the file's own lines.
    const ImportRunEnd end{c.refusedRows, c.boxKinds, c.unremovedKinds, QLatin1String(c.reason), true};
    const QStringList sentences = c.boxKinds.isEmpty() ? QStringList{ConsoleDataOps::NothingStoredText()} : end.Lines();
    EXPECT_EQ(prompts.messages(),
              QStringList{c.boxKinds.isEmpty() ? ConsoleDataOps::NothingStoredMessage(QLatin1String(c.reason)) : end.Message()});
    for (const QString& sentence : sentences)
        EXPECT_GT(log.indexOf(QStringLiteral("ERROR - ") + sentence + QLatin1Char('\n')), log.indexOf("Import took : "))
            << log.toStdString();

    if (c.boxKinds.isEmpty()) {
        // Nothing of the file: the show as it was, its console, file name and no change to save.
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(host.console(), "5|tracking");
        EXPECT_EQ(host.dirty, 0);
        EXPECT_FALSE(log.contains(QLatin1String("Deleted all"))) << log.toStdString();
    } else {
        const auto keeps = [&c](Kind kind) { return c.kept.contains(kind); };
        if (keeps(Kind::CueLists)) {
            EXPECT_EQ(cueRows(), oldCues);
            EXPECT_EQ(cueData(), oldCueData);
        } else {
            EXPECT_EQ(cueRows(), (QStringList{"(1) Main|1", "(1) Main|2", "(1) Main|3"}).mid(0, c.storedCues));
            EXPECT_TRUE(cueData().isEmpty());
        }
        EXPECT_EQ(presets(), keeps(Kind::Presets) ? oldPresets : QStringList());
        EXPECT_EQ(patch(), keeps(Kind::Patch) ? oldPatch : QStringList({"1|Spot", "2|Spot", "3|Spot", "4|Spot"}));
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"show.xml"});
        EXPECT_EQ(host.dirty, 1);
    }
    // A fixture's line for each fixture the show holds, and none for one it does not.
    const qsizetype fixtureLines
        = log.count(QRegularExpression(QStringLiteral("^Spot Chan \\d$"), QRegularExpression::MultilineOption));
    EXPECT_EQ(fixtureLines, c.kept.contains(Kind::Patch) || c.boxKinds.isEmpty() ? 0 : 4) << log.toStdString();
}

const Case kCases[] = {
    {"EveryFixtureRefused", {"Patch"}, false, false, {Kind::Patch}, {"patch"}, "refused", 3, 4},
    {"EveryCueRefused", {"CueList"}, false, false, {Kind::CueLists}, {"cue lists and cue data"}, "refused", 3, 3},
    {"EveryRowRefused", {"CueList", "Patch"}, false, false, {}, {}},
    {"APatchOnlyFileWhoseFixturesAreRefused", {"Patch"}, false, true, {}, {}},
    // The first cue goes in with the old cue lists' removal; every row (two
    // cues, four fixtures) and removal after it is refused. The presets the
    // file brought none of are named apart.
    {"ReadFromJustAfterTheFirstStoredCommit",
     {},
     true,
     false,
     {Kind::Presets, Kind::Patch},
     {"patch"},
     "database is locked",
     1,
     6,
     {"presets"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Hog4ReplacedKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
