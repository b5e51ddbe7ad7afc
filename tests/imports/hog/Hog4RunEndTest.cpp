#include "../ConsoleHoldingHost.h"
#include "../ShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "platform/text/FwText.h"
#include "support/FullDisk.h"

#include <atomic>
#include <optional>
#include <ostream>
#include <sqlite3.h>

// How a Hog 4 run through its progress window ends when the show does not
// take all of it: one box, whose sentences stand in the show's import log
// under the file's own lines, naming only what the show holds.
namespace {

struct Case {
    const char* name;
    bool replace;
    QByteArray show;     // the file's Show element's children
    const char* trigger; // refuses writes; empty: none
    int64_t freeBytes;   // the room left on the disk from the first commit on; -1: room enough
    QString box;
    QStringList cueLists, patch; // what the show then holds
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QByteArray kCues = R"(<Cuelist number="1" name="Main"><Cue number="1"/><Cue number="2"/></Cuelist>)";
const QByteArray kFixtures = R"(<Schedule><Fixture product="Spot" number="1"/><Fixture product="Spot" number="2"/></Schedule>)";
const QStringList kOldCueLists{"Old A|1", "Old B|1", "Old C|1"};

// A disk that fills with the show's first commit: the replace's removals
// are tried with room, and find none once the file's rows go in.
class FillAtFirstCommit {
public:
    FillAtFirstCommit(SQLiteDatabase& show, int64_t freeBytes) : mShow(show), mFree(freeBytes)
    {
        auto lock = mShow.LockConnection();
        sqlite3_commit_hook(mShow.Handle(), &FillAtFirstCommit::onCommit, this);
    }
    ~FillAtFirstCommit()
    {
        auto lock = mShow.LockConnection();
        sqlite3_commit_hook(mShow.Handle(), nullptr, nullptr);
    }
    FillAtFirstCommit(const FillAtFirstCommit&) = delete;
    FillAtFirstCommit& operator=(const FillAtFirstCommit&) = delete;

private:
    static int onCommit(void* self)
    {
        auto* fill = static_cast<FillAtFirstCommit*>(self);
        if (!fill->mFilled.exchange(true))
            FullDisk::SetFree(fill->mFree);
        return 0;
    }

    SQLiteDatabase& mShow;
    int64_t mFree;
    std::atomic<bool> mFilled{false};
};

class Hog4RunEnd : public ImportShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    ConsoleHoldingHost host;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        // Three old cue lists, with cue data enough that their removal needs
        // more room than a nearly full disk has; no presets.
        const QString text(2000, QLatin1Char('x'));
        for (const char* list : {"Old A", "Old B", "Old C"}) {
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('%1', '1')").arg(QLatin1String(list)));
            for (int channel = 1; channel <= 100; ++channel)
                sql(QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel, ParameterName1) VALUES ('%1', '1', %2, "
                                   "'%3')")
                        .arg(QLatin1String(list))
                        .arg(channel)
                        .arg(text));
        }
        sql("INSERT INTO Patch (Channel, Type) VALUES (7, 'Old')");
    }
};

TEST_P(Hog4RunEnd, OneBoxTellsWhatTheShowDidNotTake)
{
    const Case& c = GetParam();
    if (*c.trigger)
        sql(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(c.trigger));
    const QString path = writeFile(QStringLiteral("show.xml"), "<Hog><Show name=\"S\">" + c.show + "</Show></Hog>");
    {
        std::optional<FullDisk> disk;
        std::optional<FillAtFirstCommit> fill;
        if (c.freeBytes >= 0) {
            disk.emplace(int64_t(64) << 20);
            fill.emplace(*show, c.freeBytes);
        }
        dlogConsoleImportProgressHog4 dialog(host);
        dialog.ProcessFile(path, ctx, c.replace);
    }
    if (*c.trigger)
        sql("DROP TRIGGER refuse");
    const QString log = ctx.log->Text();
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_EQ(prompts.messages(), QStringList{c.box}) << log.toStdString();
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid"), c.cueLists);
    EXPECT_EQ(rows("SELECT Channel, Type FROM Patch ORDER BY rowid"), c.patch);
    // No line tells a removal the show did not keep.
    if (c.cueLists.startsWith(kOldCueLists.first())) {
        EXPECT_FALSE(log.contains(QLatin1String("Deleted all console Cue List data."))) << log.toStdString();
    }
    const QString sentence = QStringLiteral("ERROR - ") + c.box.split(fw::EndOfLine()).first() + QLatin1Char('\n');
    EXPECT_GT(log.indexOf(sentence), log.indexOf(QLatin1String("Import took : "))) << log.toStdString();
}

const Case kCases[] = {
    // Before, a merge the show took none of ended without a word.
    {"AMergeWhoseEveryRowIsRefused",
     false,
     kCues + kFixtures,
     "BEFORE INSERT ON Patch BEGIN SELECT RAISE(ABORT, 'refused'); END; CREATE TRIGGER refuseCues BEFORE INSERT ON CueList "
     "BEGIN SELECT RAISE(ABORT, 'refused'); END",
     -1,
     ConsoleDataOps::NothingStoredMessage("refused"),
     kOldCueLists,
     {"7|Old"}},
    {"AMergeWithOneRowRefused",
     false,
     kCues + kFixtures,
     "BEFORE INSERT ON Patch WHEN NEW.Channel = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END",
     -1,
     ImportRunEnd::NotAllStoredText(1, true) + fw::EndOfLine() + "refused",
     kOldCueLists + QStringList{"(1) Main|1", "(1) Main|2"},
     {"7|Old", "1|Spot"}},
    // A file of fixtures alone: its rows go in, and the old cue lists' removal
    // at the end finds the disk full. The show keeps them and holds no
    // presets, so only the cue lists are named.
    {"ARemovalAtTheEndOnANearlyFullDisk",
     true,
     kFixtures,
     "",
     64 * 1024,
     ReplacedKinds::UnremovedKindsText({"cue lists and cue data"}) + fw::EndOfLine() + "database or disk is full",
     kOldCueLists,
     {"1|Spot", "2|Spot"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Hog4RunEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
