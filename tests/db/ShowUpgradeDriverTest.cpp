/*
 * Runs ShowDBTools::UpdateShowDatabaseSchema on shows of several starting versions and checks the
 * boxes, the log and the database it leaves. Each test builds a show with make(), may replace a
 * registered step, runs the chain and compares prompts, step lines or a full dump with what is
 * expected. Successful, failing, stuck and throwing chains run in this process; the last suite
 * ends a forked child in mid-chain and reopens its file. Steps and provider are set through static
 * functions, so a test that replaces a step takes its replacement out again.
 */
#include "ShowUpgradeFixture.h"

#include "db/IShowDBProvider.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <sys/wait.h>
#include <unistd.h>

// The upgrade driver called directly: one transaction for the whole chain,
// committed only at version 13, everything rolled back otherwise.

namespace {

const QString kAnnounce = "Show Document created with an earlier software version.\nDocument will be updated.";
const QString kSuccess = "Show document updated to v1.2";
const QString kFailure = "An error occured while attempting to upgrade the document.";

class ShowUpgradeDriverTest : public ShowUpgradeFixture {};

TEST_F(ShowUpgradeDriverTest, AVersion1ShowGoesThroughEveryStepInOrderToTheCurrentLayout)
{
    make(1);
    OldShowDocument::StandInSteps later(5);
    EXPECT_TRUE(ShowDBTools::UpdateShowDatabaseSchema());

    const QStringList shown = prompts.messages();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.first(), kAnnounce);
    EXPECT_EQ(shown.last(), kSuccess);
    // Two boxes in all means that no step showed one of its own between the announcement and the
    // outcome.
    EXPECT_EQ(shown.size(), 2) << shown.join("|").toStdString();
    QStringList expected;
    for (int v = 1; v <= 12; ++v)
        expected << stepPair(v);
    EXPECT_EQ(stepLines(), expected);
    EXPECT_EQ(versions(), (QList<int64_t>{13, 5, 3}));
    EXPECT_EQ(ShowSchemaComparison::Differences(db()), QStringList());
    // Depth 0 shows that the chain closed the transaction it opened; later statements would
    // otherwise still run inside it.
    EXPECT_EQ(db().TransactionDepth(), 0);
    // The steps from versions 3 and 4 showed their windows and closed them.
    EXPECT_EQ(host.shownAndClosed(),
              (QStringList{"show:Updating Show Document", "close", "show:Updating Show Document", "close"}));
}

TEST_F(ShowUpgradeDriverTest, AFailedStepRollsTheWholeChainBackAndSaysSo)
{
    // Version 2 without ShowPreferences: step 2 fails after step 1 never ran.
    make(2);
    exec("DROP TABLE ShowPreferences");
    const QStringList before = dump();
    // Dumped from the hook of the box itself, this shows that the rollback is finished before the
    // failure box appears.
    QStringList atFailureBox;
    prompts.onMessage = [&](const QString& text) {
        if (text == kFailure)
            atFailureBox = dump();
    };
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());

    QStringList expected{kAnnounce};
    // A refused column does not end the step: the other columns are still tried, each with its own
    // box, before the one box for the whole upgrade.
    for (int i = 1; i <= 6; ++i)
        expected << "Show Database Update Error.\nUnable to add columns - ColumnUser" + QString::number(i)
                        + "Name.\nno such table: ShowPreferences";
    expected << kFailure;
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_EQ(atFailureBox, before);
    EXPECT_EQ(dump(), before);
    // No line for version 3 is expected, because a step that returns false ends the chain.
    EXPECT_EQ(stepLines(), stepPair(2, false));
}

TEST_F(ShowUpgradeDriverTest, ALaterFailureUndoesTheStepsThatSucceededBeforeIt)
{
    make(1);
    // A preset entry and a channel entry with the same type and ID give step 1 a link to write, so
    // the rollback has row data to undo as well as added columns.
    insert("PresetData_PresetInfo", {{"IsChannelEntry", 0}, {"PresetType", "Focus"}, {"PresetID", "1"}});
    insert("PresetData_PresetInfo", {{"IsChannelEntry", 1}, {"PresetType", "Focus"}, {"PresetID", "1"}});
    const QStringList before = dump();
    // Steps 1 and 2 run for real. The replacement writes no log line, which is why none for
    // version 3 to 4 is expected below; the closing line names the starting version and the
    // version reached, 1 and 3.
    ShowDBTools::SetUpgradeStep(3, [] { return false; });
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    ShowDBTools::RegisterUpgradeSteps();
    EXPECT_EQ(prompts.messages().last(), kFailure);
    EXPECT_EQ(dump(), before);
    // The two steps' COMPLETE lines are followed by the line that takes them back.
    EXPECT_EQ(stepLines(),
              stepPair(1) + stepPair(2)
                  + QStringList{"ShowDB - Update version 1 to version 3 NOT STORED, the document stays at version 1"});
}

// One way for the chain to get stuck at its version; the name also becomes the suffix of the
// test's name.
struct EndingCase {
    const char* name;
    int64_t stored;               // the version the show holds
    std::function<bool()> step12; // the step registered for version 12, if any
    // False empties the slot for version 12, true puts step12 into it.
    bool registerStep12;
};

// GoogleTest finds PrintTo by argument-dependent lookup and prints the name instead of the
// object's bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class DriverEndingTest : public ShowUpgradeDriverTest, public ::testing::WithParamInterface<EndingCase> {};

// A version no step can take further ends the chain at once, with the failure
// box and without a step line, instead of running passes without end.
TEST_P(DriverEndingTest, FailsWithTheBoxAndWritesNothing)
{
    const EndingCase& c = GetParam();
    make(12);
    // Only the number changes here: the tables stay in the layout of version 12 whatever `stored`
    // says.
    exec("UPDATE VersionInfo SET ShowDatabaseVersion = " + QString::number(c.stored) + " WHERE rowID = 1");
    const QStringList before = dump();
    if (c.registerStep12)
        ShowDBTools::SetUpgradeStep(12, c.step12);
    else
        ShowDBTools::SetUpgradeStep(12, {});
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    ShowDBTools::SetUpgradeStep(12, {});
    EXPECT_EQ(prompts.messages(), (QStringList{kAnnounce, kFailure}));
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(stepLines().isEmpty());
}

// The last two steps report success and the chain must fail all the same. The first leaves version
// 12 in place, so its inserted row has to be rolled back. The second commits when nothing has been
// written yet, so the dump still matches although there is no transaction left to roll back.
INSTANTIATE_TEST_SUITE_P(Cases, DriverEndingTest,
                         ::testing::Values(EndingCase{"NegativeVersion", -1, {}, false},
                                           EndingCase{"NoStepForTheVersion", 12, {}, false},
                                           EndingCase{"AStepThatDoesNotRaiseTheVersion", 12,
                                                      [] {
                                                          // Writes something, succeeds, and leaves the version as it was.
                                                          return ShowDBTools::GetShowDB()->SQLExecute(
                                                              "INSERT INTO Fixtures (Channel) VALUES (9)");
                                                      },
                                                      true},
                                           EndingCase{"AStepThatEndsTheChainsTransaction", 12,
                                                      [] {
                                                          // Commits the one transaction the chain runs in.
                                                          return ShowDBTools::GetShowDB()->Commit();
                                                      },
                                                      true}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(ShowUpgradeDriverTest, AnExceptionRollsBackAndReachesTheCallerRenamed)
{
    make(2);
    const QStringList before = dump();
    // The step from 2 succeeds before this one throws, so there are changes to undo.
    ShowDBTools::SetUpgradeStep(3, []() -> bool { throw NilObjectException("Fixtures.Channel"); });
    try {
        ShowDBTools::UpdateShowDatabaseSchema();
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        // The thrown text "Fixtures.Channel" gives way to the routine's name, but the kind
        // survives, so a caller can still tell which sort of exception it was.
        EXPECT_EQ(e.message(), "ShowDBTools.UpdateShowDatabaseSchema");
        EXPECT_EQ(e.kind(), OrvException::Kind::NilObject);
    }
    ShowDBTools::RegisterUpgradeSteps();
    // No outcome box on that path; the step from 2 is undone.
    EXPECT_EQ(prompts.messages(), QStringList{kAnnounce});
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(db().TransactionDepth(), 0);
}

TEST_F(ShowUpgradeDriverTest, AStepsExceptionCarriesItsQualifiedName)
{
    make(3);
    // A column the profile conversion reads is gone: the field cannot be had.
    exec("ALTER TABLE Profile_FixtureProfiles DROP COLUMN Control_DMXModeChans4");
    // The conversion reads the fields of profiles it finds, so without this row the dropped column
    // would not be asked for and nothing would be thrown.
    insert("Profile_FixtureProfiles", {{"Name", "Spot"}});
    try {
        ShowDBTools::UpdateShowDBVersion_From_3_To_4();
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "ShowDBTools.UpdateShowDBVersion_From_3_To_4");
    }
    // No end line on that path, and no window left standing.
    EXPECT_EQ(stepLines(), QStringList{"ShowDB - Updating version 3 to version 4"});
    EXPECT_EQ(host.shownAndClosed(), (QStringList{"show:Updating Show Document", "close"}));
}

// ---- a hard end in the middle of the chain ----

class OneConnection : public IShowDBProvider {
public:
    // Gives ShowDBTools the child's own connection, as the one in the test document is closed
    // before the fork.
    explicit OneConnection(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mDb; }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

struct CrashCase {
    const char* name;
    int version;
    // Compared as a whole, so it must equal the logged text exactly.
    const char* line; // the debug line at which the child ends
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class HardEndTest : public ShowUpgradeDriverTest, public ::testing::WithParamInterface<CrashCase> {};

// The child upgrades the file and ends itself at the chosen debug line; the parent waits, opens
// the file again and expects the old version and content. The exit code tells what happened: 42
// the line came, 1 the upgrade returned without it, 2 no connection, 3 an exception.
TEST_P(HardEndTest, LeavesTheWorkingCopyAsItWasRead)
{
    const CrashCase& c = GetParam();
    make(c.version);
    insert("Fixtures", {{"Channel", 1}});
    insert("PresetData_PresetInfo", {{"IsChannelEntry", 0}, {"PresetType", "Focus"}, {"PresetID", "1"}});
    const QStringList before = dump();
    const QString path = doc->path;
    // An open SQLite connection must not be carried across fork(), so the parent closes its own
    // and each process opens the file for itself.
    doc->db->Close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QString at = QString::fromLatin1(c.line);
        // _exit runs no destructors and no exit handlers, so the program gets no chance to roll
        // back or to close the database.
        DebugLog::setSink([at](const QString& entry) {
            if (entry == at)
                _exit(42);
        });
        auto db = SQLiteDatabase::create(path);
        if (!db->Connect())
            _exit(2);
        OneConnection provider(db);
        ShowDBTools::SetShowDBProvider(&provider);
        OldShowDocument::StandInSteps later(5);
        // The child may leave this block only through _exit. An escaping exception would take it
        // back into GoogleTest, where it would go on as a second test run.
        try {
            ShowDBTools::UpdateShowDatabaseSchema();
        } catch (...) {
            _exit(3);
        }
        _exit(1); // the line never came
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42);

    // With the child gone, SQLite undoes its uncommitted transaction when the file is next read,
    // which the checks below rely on.
    doc->db = SQLiteDatabase::create(path);
    ASSERT_TRUE(doc->db->Connect());
    EXPECT_EQ(versions().value(0), c.version);
    EXPECT_EQ(dump(), before);
}

// The second case starts at version 2, so a whole finished step is pending when the child ends.
// The third ends after a COMPLETE line, and the file must still say 3, because only the end of the
// chain commits.
INSTANTIATE_TEST_SUITE_P(Lines, HardEndTest,
                         ::testing::Values(CrashCase{"AtTheStartOfTheStepFrom3", 3, "ShowDB - Updating version 3 to version 4"},
                                           CrashCase{"AfterTheStepFrom2", 2, "ShowDB - Updating version 3 to version 4"},
                                           CrashCase{"AfterTheVersionWriteOfTheStepFrom3", 3,
                                                     "ShowDB - Update version 3 to version 4 COMPLETE"}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

} // namespace
