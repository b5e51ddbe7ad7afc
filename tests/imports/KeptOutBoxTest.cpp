#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ConsoleImportRoads.h"
#include "imports/ConsoleDataOps.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"
#include "support/Vx76Options.h"

#include <optional>
#include <ostream>

// Every import that replaces rows of the show, run through the window it
// tells the user in, while the show will not give up the rows the file
// replaces (a trigger refusing their delete, another program's read holding
// back the removal's commit). The file is kept out, and the one box that
// says so opens with that sentence, the show's reason on the line below, and
// comes once the removal has been taken back.
namespace {

using ConsoleImportRoads::Road;
enum class Refusal { Trigger, HeldRead };

struct Case {
    Road road;
    Refusal refusal;
};

std::string caseName(const Case& c)
{
    return std::string(ConsoleImportRoads::Name(c.road)) + (c.refusal == Refusal::Trigger ? "Trigger" : "HeldRead");
}

void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

// The file of each import: a Vx76 one without cue data, so that its removals
// wait for its rows outside a unit of its cue rows.
ConsoleImportRoads::Export exportOf(Road road)
{
    if (road != Road::Vx76Document && road != Road::Vx76Stream)
        return ConsoleImportRoads::SmallExport(road);
    return {"export.xml", "<?xml version=\"1.0\"?>\n<vx76 control_type=\"Tracking\"><patch><devices><device channel=\"7\" "
                          "name=\"Spot\"/></devices></patch></vx76>"};
}

// Whether the road holds its removals until the show takes rows of their
// kinds: a read held across the run refuses no removal there, and the file is
// told as one nothing of which is stored.
bool removalWaitsForRows(Road road)
{
    return road == Road::Vx76Document || road == Road::Vx76Stream || road == Road::GrandMA2 || road == Road::GrandMA1
           || road == Road::Hog4 || road == Road::GrandMA3;
}

constexpr const char* kTables[] = {"CueList", "CueData", "Patch", "Groups", "PresetData"};

class KeptOutBox : public ImportShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    ConsoleHoldingHost host;
    HookedPrompts hooked;
    std::optional<HookedPromptsInUse> hookedInUse;
    Vx76DocumentImportOptions savedVx76 = modVx76DocumentImport::Options();
    // The transaction depth of the show at each box.
    QList<int> depths;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        hookedInUse.emplace(hooked);
        hooked.onMessage = [this](const QString&) { depths << show->TransactionDepth(); };
        Vx76DocumentImportOptions& o = modVx76DocumentImport::Options();
        o.ImportPatch = o.ImportGroups = o.ImportPresets = o.ImportColorPalettes = o.ImportBeamPalettes = o.ImportCueData = true;
    }
    void TearDown() override { modVx76DocumentImport::Options() = savedVx76; }

    // The rows a file replaces (the console and the file name the dialogs
    // write around the run are the business of their own tests).
    std::string consoleRows()
    {
        QStringList out;
        for (const char* table : kTables)
            out << rows(QStringLiteral("SELECT * FROM ") + QLatin1String(table) + QStringLiteral(" ORDER BY UUID")).join(';');
        return out.join('\n').toStdString();
    }

    void run(Road road, const QString& path)
    {
        if (road == Road::GrandMA3)
            hooked.answerDialog(Prompts::Button::Action); // replace the sequence
        if (road == Road::Vx76Stream)
            ConfirmVx76OptionsWithEveryStack();
        EXPECT_FALSE(ConsoleImportRoads::Run(road, host, ctx, path, true));
    }
};

TEST_P(KeptOutBox, OpensWithTheFileKeptOutAndGivesTheReasonBelow)
{
    const Case& c = GetParam();
    // What each import replaces: the sequence of the file, a device group, the groups, or all of it.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', '(1) Main', '9'), ('C2', 'Main', '9')");
    sql("INSERT INTO CueData (UUID, SequenceID, Console_UID, CueNumber, Channel) VALUES ('D1', 'Main', 'S1', '9', 99)");
    sql("INSERT INTO Patch (UUID, DeviceGroup, Channel, Name) VALUES ('P1', '1.Spots', 1, 'old')");
    sql("INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('G1', '91', 'old')");
    const std::string before = consoleRows();
    const ConsoleImportRoads::Export file = exportOf(c.road);
    const QString path = writeFile(QString::fromLatin1(file.name), file.bytes);
    QString reason;
    if (c.refusal == Refusal::Trigger) {
        for (const char* table : kTables)
            sql(QStringLiteral("CREATE TRIGGER keep_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
                    .arg(QLatin1String(table)));
        reason = QStringLiteral("kept");
        run(c.road, path);
        for (const char* table : kTables)
            sql(QStringLiteral("DROP TRIGGER keep_%1").arg(QLatin1String(table)));
    } else {
        HeldRead reader(*show);
        reason = QStringLiteral("database is locked");
        run(c.road, path);
        EXPECT_GT(reader.Refusals(), 0);
    }
    EXPECT_EQ(consoleRows(), before);
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString sentence = c.refusal == Refusal::HeldRead && removalWaitsForRows(c.road) ? ConsoleDataOps::NothingStoredText()
                                                                                           : ConsoleDataOps::FileKeptOutText();
    const QStringList boxes = hooked.messages().filter(sentence);
    ASSERT_EQ(boxes.size(), 1) << hooked.messages().join("\n|").toStdString();
    const QStringList lines = boxes.first().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), sentence);
    EXPECT_EQ(lines.size(), 2) << boxes.first().toStdString();
    EXPECT_TRUE(lines.value(1).contains(reason)) << boxes.first().toStdString();
    EXPECT_FALSE(depths.isEmpty());
    EXPECT_EQ(depths.value(hooked.messages().indexOf(boxes.first())), 0);
}

// A held read is met where the removal is a step committed on its own, and
// by Whole Hog 2, whose removal goes in with the file's rows in one commit.
// The other imports hold the removal with their cue rows, and a held read
// keeps the old rows as a file nothing of which is stored (their own tests).
INSTANTIATE_TEST_SUITE_P(Imports, KeptOutBox,
                         ::testing::Values(Case{Road::Eos, Refusal::Trigger}, Case{Road::GrandMA1, Refusal::Trigger},
                                           Case{Road::GrandMA1, Refusal::HeldRead}, Case{Road::GrandMA2, Refusal::Trigger},
                                           Case{Road::GrandMA2, Refusal::HeldRead}, Case{Road::GrandMA3, Refusal::Trigger},
                                           Case{Road::GrandMA3, Refusal::HeldRead}, Case{Road::Hog2, Refusal::Trigger},
                                           Case{Road::Hog2, Refusal::HeldRead}, Case{Road::Hog4, Refusal::Trigger},
                                           Case{Road::Hog4, Refusal::HeldRead}, Case{Road::Vx76Document, Refusal::Trigger},
                                           Case{Road::Vx76Document, Refusal::HeldRead}, Case{Road::Vx76Stream, Refusal::Trigger},
                                           Case{Road::Vx76Stream, Refusal::HeldRead}),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

} // namespace
