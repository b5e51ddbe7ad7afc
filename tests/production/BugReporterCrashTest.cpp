// Failures that end the process: a fatal signal and a terminate off the main
// thread leave the crash file, and the next start reports it.

#include "BugReporterTestFixture.h"

#include "common/WorkingFolder.h"
#include "platform/runtime/CrashFile.h"

#include <QDir>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

class BugReporterCrash : public BugReporterTest {
protected:
    void SetUp() override
    {
        BugReporterTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The process that crashes runs this test afresh, with a folder of its
        // own: it finds this test's data folder in its environment.
        if (qEnvironmentVariableIsEmpty("ORVANE_TEST_CRASH_HOME"))
            qputenv("ORVANE_TEST_CRASH_HOME", dir.filePath("data").toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("ORVANE_TEST_CRASH_HOME");
        BugReporter::Close();
        WorkingFolder::ResetForTests();
        BugReporterTest::TearDown();
    }

    // Points the working folder at the shared data folder and starts the reporter.
    static void startInSharedHome()
    {
        qputenv("XDG_DATA_HOME", qgetenv("ORVANE_TEST_CRASH_HOME"));
        WorkingFolder::ResetForTests();
        BugReporter::init();
    }

    static QString folder()
    {
        qputenv("XDG_DATA_HOME", qgetenv("ORVANE_TEST_CRASH_HOME"));
        WorkingFolder::ResetForTests();
        return WorkingFolder::instance().Path();
    }

    static QStringList crashFiles() { return CrashFile::Find(folder()); }
};

[[gnu::noinline]] void writeThroughNull(volatile int* target) { *target = 1; }

TEST_F(BugReporterCrash, AFaultLeavesTheCrashFileAndTheNextStartReportsIt)
{
    EXPECT_EXIT(
        {
            startInSharedHome();
            writeThroughNull(nullptr);
        },
        ::testing::KilledBySignal(SIGSEGV), "");

    const QStringList files = crashFiles();
    ASSERT_EQ(files.size(), 1);
    const std::optional<CrashFile::Record> record = CrashFile::Read(files[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "SIGSEGV at 0");
    EXPECT_GE(record->lines.size(), 3) << "one line per frame";

    QStringList reported;
    QString reason;
    BugReporter::SetModalHook([&](BugReporter& w) {
        reported = w.BackTraceLines;
        reason = w.Reason()->text();
        w.CancelButton()->click();
    });
    startInSharedHome();
    EXPECT_EQ(reason, BugReporter::kReasonException() + "SIGSEGV at 0");
    EXPECT_EQ(reported, record->lines);
    EXPECT_TRUE(exitCodes.isEmpty()) << "the program carries on";
    // Only this run's own file is left, empty (it may have the same name when
    // the crash was within the same second).
    EXPECT_EQ(crashFiles(), QStringList{CrashFile::Path()});
    EXPECT_FALSE(CrashFile::Read(CrashFile::Path()).has_value());
}

TEST_F(BugReporterCrash, ATerminateOffTheMainThreadIsRecordedAsACppException)
{
    EXPECT_EXIT(
        {
            startInSharedHome();
            std::thread([] { throw std::runtime_error("nobody catches this"); }).join();
        },
        ::testing::KilledBySignal(SIGABRT), "");

    const QStringList files = crashFiles();
    ASSERT_EQ(files.size(), 1);
    const std::optional<CrashFile::Record> record = CrashFile::Read(files[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "C++ exception");
    EXPECT_FALSE(record->lines.isEmpty());
}

TEST_F(BugReporterCrash, AnExceptionReportEndsTheProcessWithCode1AndLeavesNoCrashFile)
{
    EXPECT_EXIT(
        {
            startInSharedHome();
            DebugLog::setSink({});
            BugReporter::SetExitHandler({});
            BugReporter::SetModalHook([](BugReporter& w) { w.CancelButton()->click(); });
            BugReporter::UnhandledException(errorOf(NilObjectException(QStringLiteral("boom"))));
        },
        ::testing::ExitedWithCode(1), "NilObjectException\nboom\n");
    EXPECT_TRUE(crashFiles().isEmpty());
}

// A terminate on the main thread is the program's own exception: the reporter opens
// with it, and the process ends with code 1 once the report is closed, leaving no
// crash file for the next start.
TEST_F(BugReporterCrash, ATerminateOnTheMainThreadOpensTheReporterAndEndsWithCode1)
{
    EXPECT_EXIT(
        {
            startInSharedHome();
            DebugLog::setSink({});
            BugReporter::SetExitHandler({});
            BugReporter::SetModalHook([](BugReporter& w) {
                std::fprintf(stderr, "reason: %s\n", qPrintable(w.Reason()->text()));
                w.CancelButton()->click();
            });
            std::terminate();
        },
        ::testing::ExitedWithCode(1), "reason: .*C\\+\\+ exception");
    EXPECT_TRUE(crashFiles().isEmpty());
}

} // namespace
