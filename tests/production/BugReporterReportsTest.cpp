// How reports start: an exception that nothing caught, one handed over from
// another thread, a hook's report and the user-started reports.

#include "BugReporterTestFixture.h"

#include "common/WorkingFolder.h"
#include "platform/runtime/CrashFile.h"
#include "platform/text/FwText.h"

#include <QDir>
#include <QTest>
#include <QThread>
#include <thread>

namespace {

// What a report window showed when its modal display ran.
struct Shown {
    QString reason;
    QString reasonText;
    QString staticText4;
    // The number of entries offered, which tells the kinds of report apart: 11 for a bug or an
    // exception, 4 for a feature request.
    int classifications = 0;
    bool stepsHidden = false;
    QString details;
    QStringList backTrace;
    bool onMainThread = false;
    // Counts the window being shown too, so 1 means that no second report is open beside it.
    int reportsOpen = 0;
};

// Replaces the modal display with a hook that notes what the window shows, lets the test act while
// it is open and then closes it. A call that shows a report at once therefore returns with its
// entry already in shown.
class BugReporterReports : public BugReporterTest {
protected:
    void SetUp() override
    {
        BugReporterTest::SetUp();
        // Set after the base SetUp and cleared by the base TearDown. The hook is shared by the
        // class and captures this test object, so it must not outlive it.
        BugReporter::SetModalHook([this](BugReporter& w) {
            Shown s;
            s.reason = w.Reason()->text();
            s.reasonText = w.ReasonText;
            s.staticText4 = w.StaticText4()->text();
            s.classifications = w.iClassification()->count();
            s.stepsHidden = w.iSteps()->isHidden();
            s.details = w.iDetails;
            s.backTrace = w.BackTraceLines;
            s.onMainThread = QThread::currentThread() == qApp->thread();
            s.reportsOpen = int(openReports().size());
            shown << s;
            // Runs after the snapshot and before Cancel: the entry holds the state before the test
            // interferes, and the window is still open when it does.
            if (inside)
                inside(w);
            w.CancelButton()->click();
        });
    }

    QList<Shown> shown;
    // Optional action for the time a report is open; left empty, the window is just noted and
    // closed.
    std::function<void(BugReporter&)> inside;
};

TEST_F(BugReporterReports, AnExceptionIsLoggedReportedAndEndsTheProgramWithCode1)
{
    DebugLog::Capture log;
    // False is the answer when the report was shown within the call. Errors that are put off, or
    // only logged because a window is open, give true.
    EXPECT_FALSE(BugReporter::UnhandledException(errorOf(NilObjectException(QStringLiteral("boom")))));
    EXPECT_EQ(exitCodes, QList<int>{1});
    ASSERT_EQ(shown.size(), 1);
    // kReasonException already ends in a blank and this path adds another. The hook's report joins
    // the two without the extra one.
    EXPECT_EQ(shown[0].reason, BugReporter::kReasonException() + " NilObjectException");
    EXPECT_TRUE(shown[0].reason.contains("fix it:  NilObjectException")) << "two blanks before the name";
    EXPECT_EQ(shown[0].reasonText, "NilObjectException");
    EXPECT_EQ(shown[0].classifications, 11);
    // The exception's name doubles as the first line of the details, where a user's bug report has
    // an empty line.
    EXPECT_TRUE(shown[0].details.startsWith("NilObjectException" + fw::EndOfLine()));
    EXPECT_TRUE(shown[0].details.contains("Message: boom"));
    const QStringList lines = log.lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"NilObjectException", "boom"}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "no message of the framework's own";
}

TEST_F(BugReporterReports, ASecondExceptionWhileTheWindowIsOpenIsOnlyLogged)
{
    DebugLog::Capture log;
    bool handled = false;
    // Both ways in are tried while the first window is open: an exception and a hook's report.
    // Neither may open a window or add an exit code.
    inside = [&](BugReporter&) {
        handled = BugReporter::UnhandledException(errorOf(OutOfBoundsException(QStringLiteral("second"))));
        BugReporter::ShowExceptionReporter(QStringLiteral("C++ exception"), {});
    };
    BugReporter::UnhandledException(errorOf(NilObjectException(QStringLiteral("first"))));
    EXPECT_TRUE(handled);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].reportsOpen, 1);
    EXPECT_EQ(exitCodes, QList<int>{1});
    EXPECT_TRUE(log.contains("OutOfBoundsException while a report is open: second"));
    EXPECT_TRUE(log.contains("C++ exception while a report is open."));
}

TEST_F(BugReporterReports, ErrorsHandedOverFromAnotherThreadGiveOneReportForTheLast)
{
    EventGuard::UnhandledError first = errorOf(NilObjectException(QStringLiteral("first")));
    EventGuard::UnhandledError second = errorOf(OutOfBoundsException(QStringLiteral("second")));
    // The calls below come from the main thread; clearing the flag makes the reporter treat the
    // errors as another thread's and put the report off.
    first.raisedOnMainThread = second.raisedOnMainThread = false;
    EXPECT_TRUE(BugReporter::UnhandledException(first));
    EXPECT_TRUE(BugReporter::UnhandledException(second));
    EXPECT_TRUE(shown.isEmpty()) << "reported on the next timer turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 1000));
    // Gives a second report the chance to appear before the count is checked; qWaitFor stops as
    // soon as the first one is there.
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1);
    // The later error took the place of the waiting one, so two errors lead to one window and one
    // exit.
    EXPECT_EQ(shown[0].reasonText, "OutOfBoundsException");
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST_F(BugReporterReports, AStrayThreadsExceptionIsReportedOnTheMainThread)
{
    bool handled = false;
    std::thread stray([&] {
        try {
            throw IOException(QStringLiteral("disk gone"));
        } catch (...) {
            // Has to be called inside the catch block, as it describes the exception being handled
            // at that moment.
            handled = BugReporter::UnhandledException(EventGuard::DescribeCurrentException(QStringLiteral("worker")));
        }
    });
    // The join makes it safe to read handled. The report itself waits for the main thread's event
    // loop, which first turns in qWaitFor below.
    stray.join();
    EXPECT_TRUE(handled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 1000));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].onMainThread);
    EXPECT_EQ(shown[0].reasonText, "IOException");
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST_F(BugReporterReports, AWindowThatCannotBeMadeIsLoggedAndTheProgramEnds)
{
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        // Throws when the window's title is looked up, so making the window fails before the modal
        // hook is reached. The program must still end with code 1.
        if (name == QLatin1String("BugReporter.kBugReporterTitle"))
            throw NilObjectException(QStringLiteral("no system object"));
        return std::nullopt;
    });
    DebugLog::Capture log;
    BugReporter::UnhandledException(errorOf(NilObjectException(QStringLiteral("boom"))));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(exitCodes, QList<int>{1});
    EXPECT_TRUE(log.contains("the report window could not be shown"));
}

TEST_F(BugReporterReports, AHookReportWithoutStackShowsTheStackOfADummyException)
{
    // With an empty stack the reporter throws and describes an exception of its own, just to have
    // frames to show. That is why the details name a RuntimeException although the reason is the
    // hook's.
    BugReporter::ShowExceptionReporter(QStringLiteral("C++ exception"), {});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].reason, BugReporter::kReasonException() + "C++ exception");
    EXPECT_EQ(shown[0].reasonText, "C++ exception");
    EXPECT_TRUE(shown[0].details.contains("Exception Type: RuntimeException"));
    EXPECT_TRUE(shown[0].details.contains("Message: Dummy Exception to get stack trace."));
    EXPECT_FALSE(shown[0].details.contains("System Backtrace:"));
    EXPECT_TRUE(exitCodes.isEmpty()) << "the hook ends the program, not the report";

    // Given frames are used as they are: no dummy exception is raised, and they form the last
    // block of the details.
    BugReporter::ShowExceptionReporter(QStringLiteral("SIGSEGV at 0"), {QStringLiteral("orvane(main+0x10) [0x1]")});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].backTrace, QStringList{"orvane(main+0x10) [0x1]"});
    EXPECT_FALSE(shown[1].details.contains("Exception Type:"));
    EXPECT_TRUE(shown[1].details.endsWith("System Backtrace:" + fw::EndOfLine() + "orvane(main+0x10) [0x1]" + fw::EndOfLine()));
}

TEST_F(BugReporterReports, UserStartedReportsLetTheProgramCarryOn)
{
    BugReporter::showBugReport();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].reason, "Please enter your bug report in this form:");
    EXPECT_EQ(shown[0].reasonText, "");
    EXPECT_EQ(shown[0].classifications, 11);
    // ReasonText is empty for a bug report, so its line is blank; the feature request below puts
    // its own words there.
    EXPECT_TRUE(shown[0].details.startsWith(fw::EndOfLine() + fw::EndOfLine()));

    BugReporter::showFeatureRequest();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].reason, "Please enter your feature request here:");
    EXPECT_EQ(shown[1].staticText4, "Your feature request:");
    EXPECT_EQ(shown[1].classifications, 4);
    EXPECT_TRUE(shown[1].stepsHidden);
    EXPECT_TRUE(shown[1].details.startsWith("Feature Request" + fw::EndOfLine()));
    EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(BugReporterReports, AnExceptionDuringAUserStartedReportIsReportedWhenItCloses)
{
    inside = [&](BugReporter& w) {
        // ReasonText is empty only in the user's report. Without this check the exception's own
        // window would raise another one in turn.
        if (w.ReasonText.isEmpty())
            BugReporter::UnhandledException(errorOf(NilObjectException(QStringLiteral("during"))));
    };
    BugReporter::showBugReport();
    // Unlike an exception during an exception report, which is only logged, this one is kept until
    // the user's window closes, then gets its own window and ends the program.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].reasonText, "NilObjectException");
    EXPECT_EQ(exitCodes, QList<int>{1});
}

// ---- the crash file ----

class BugReporterCrashFiles : public BugReporterReports {
protected:
    void SetUp() override
    {
        BugReporterReports::SetUp();
        // The variable has to be set before the reset, so that the working folder is worked out
        // again below this test's temporary folder.
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        WorkingFolder::ResetForTests();
        folder = WorkingFolder::instance().Path();
    }
    void TearDown() override
    {
        // Close removes this run's crash file, so it comes before the working folder is reset and
        // the base class takes down the hooks.
        BugReporter::Close();
        WorkingFolder::ResetForTests();
        BugReporterReports::TearDown();
    }
    // Names only, without the folder, in name order; the date and time in the name make that the
    // order of age.
    QStringList crashFiles() const { return QDir(folder).entryList({"crash-*.txt"}, QDir::Files, QDir::Name); }
    QString folder;
};

TEST_F(BugReporterCrashFiles, StartUpOpensThisRunsFileAndReportsAndRemovesEarlierOnes)
{
    QFile recorded(folder + "/crash-20250101-101010.txt");
    ASSERT_TRUE(recorded.open(QIODevice::WriteOnly));
    // The first line is the reason, and each line after it is one frame of the backtrace.
    recorded.write("SIGSEGV at 0\norvane(main+0x10) [0x1]\n/lib/libc.so.6(+0x2) [0x2]\n");
    recorded.close();
    // Stands for a run that opened its file and recorded nothing. It gives no report but is
    // removed with the others.
    QFile empty(folder + "/crash-20250101-090000.txt");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    BugReporter::init();
    EXPECT_TRUE(BugReporter::IsInitialised());
    ASSERT_EQ(shown.size(), 1) << "an empty file is no crash";
    EXPECT_EQ(shown[0].reason, BugReporter::kReasonException() + "SIGSEGV at 0");
    EXPECT_EQ(shown[0].backTrace, (QStringList{"orvane(main+0x10) [0x1]", "/lib/libc.so.6(+0x2) [0x2]"}));
    EXPECT_TRUE(exitCodes.isEmpty()) << "the program carries on";
    const QStringList left = crashFiles();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(folder + "/" + left[0], CrashFile::Path());
    // The file is created empty at start-up, so its presence alone does not mean a crash.
    EXPECT_EQ(QFileInfo(CrashFile::Path()).size(), 0);

    // A second start-up in the same run replaces its own file.
    BugReporter::init();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(crashFiles().size(), 1);
    BugReporter::Close();
    EXPECT_TRUE(crashFiles().isEmpty()) << "a clean end leaves nothing";
}

} // namespace
