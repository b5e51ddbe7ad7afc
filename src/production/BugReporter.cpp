// The bug reporter's shared state and its entry points: start-up, the
// reports of exceptions and hooks, the user-started reports and the end of
// the program.

#include "production/BugReporter.h"

#include "common/WorkingFolder.h"
#include "platform/runtime/CrashFile.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/QueuedCall.h"
#include "platform/runtime/WinExceptionMBS.h"
#include "production/MyGlobalExceptionHandlerMBS.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr size_t kReserveBytes = 1048576;

struct SharedState {
    // Guards the reserve and the hand-over, which another thread may reach.
    std::mutex mutex;
    std::vector<char> buf;
    std::optional<EventGuard::UnhandledError> delayedException;
    QPointer<QTimer> delayedTimer;

    std::unique_ptr<MyGlobalExceptionHandlerMBS> globalHandler;
    bool initialised = false;

    QString companyName;
    bool companyNameReadOnly = false;
    QString emailAddress;
    bool emailAddressReadonly = false;
    QString customData;

    BugReporter::ApplicationSource application;
    std::function<void(int)> exitHandler;
    std::function<void(BugReporter&)> modalHook;

    // Report windows on screen, and whether the one open was started by the user.
    int reporting = 0;
    bool userStarted = false;
    // An exception that arrived during a user-started report, reported after it.
    std::optional<EventGuard::UnhandledError> afterUserReport;
};

SharedState& state()
{
    static SharedState s;
    return s;
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void releaseReserve()
{
    std::lock_guard g(state().mutex);
    std::vector<char>().swap(state().buf);
}

// Sets the user-started flag for the lifetime of a report.
class UserStartedReport {
public:
    UserStartedReport() : mPrevious(state().userStarted) { state().userStarted = true; }
    ~UserStartedReport() { state().userStarted = mPrevious; }
    UserStartedReport(const UserStartedReport&) = delete;
    UserStartedReport& operator=(const UserStartedReport&) = delete;

private:
    bool mPrevious;
};

} // namespace

BugReporter::Settings& BugReporter::DefaultSettings()
{
    static Settings settings;
    return settings;
}

void BugReporter::SetApplication(ApplicationSource source) { state().application = std::move(source); }

std::optional<BugReporter::ApplicationFacts> BugReporter::application()
{
    return state().application ? state().application() : std::nullopt;
}

// ===================================================================
// Start-up
// ===================================================================

void BugReporter::init()
{
    {
        std::lock_guard g(state().mutex);
        state().buf.assign(kReserveBytes, 0);
    }
    // Made on the first call only, and kept for the whole run.
    static WinExceptionMBS signalHook;
    state().globalHandler = std::make_unique<MyGlobalExceptionHandlerMBS>();
    state().initialised = true;
    reportEarlierCrashes();
}

bool BugReporter::IsInitialised() { return state().initialised; }

void BugReporter::reportEarlierCrashes()
{
    const QString folder = WorkingFolder::instance().Path();
    // Read before this run's file is made: it may take the same name.
    QList<std::pair<QString, std::optional<CrashFile::Record>>> earlier;
    for (const QString& path : CrashFile::Find(folder))
        if (path != CrashFile::Path())
            earlier.append({path, CrashFile::Read(path)});
    const QString own = folder + QStringLiteral("/crash-")
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".txt");
    if (!CrashFile::Open(own))
        DebugLog::write(QStringLiteral("BugReporter: the crash file cannot be made: ") + own);
    for (const auto& [path, record] : std::as_const(earlier)) {
        // An empty file is what a run that ended without a crash left behind.
        if (record)
            ShowExceptionReporter(record->name, record->lines);
        if (path != CrashFile::Path())
            QFile::remove(path);
    }
}

void BugReporter::Close() { CrashFile::Discard(); }

void BugReporter::Exit(int code)
{
    if (state().exitHandler) {
        state().exitHandler(code);
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // This end was reported: nothing is left for the next start.
    CrashFile::Discard();
    std::_Exit(code);
}

void BugReporter::SetExitHandler(std::function<void(int)> exitProcess) { state().exitHandler = std::move(exitProcess); }

void BugReporter::SetModalHook(std::function<void(BugReporter&)> hook) { state().modalHook = std::move(hook); }

bool BugReporter::IsReporting() { return state().reporting > 0; }

// ===================================================================
// Exceptions
// ===================================================================

bool BugReporter::UnhandledException(const EventGuard::UnhandledError& error)
{
    // The memory set aside at start-up is what the report itself may need.
    releaseReserve();
    if (!onMainThread() || !error.raisedOnMainThread) {
        keepForTheMainThread(error);
        return true;
    }
    if (IsReporting()) {
        DebugLog::write(QStringLiteral("BugReporter: ") + error.typeName + QStringLiteral(" while a report is open: ")
                        + error.message);
        // A user-started report ends without ending the program: the
        // exception is reported once it has closed.
        if (state().userStarted)
            state().afterUserReport = error;
        return true;
    }
    reportNow(error);
    return false;
}

void BugReporter::keepForTheMainThread(const EventGuard::UnhandledError& error)
{
    {
        std::lock_guard g(state().mutex);
        // A later exception before the timer turn replaces the earlier one.
        state().delayedException = error;
    }
    if (onMainThread()) {
        startDelayedTimer();
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        PostQueuedCall(app, [] { startDelayedTimer(); });
    } else {
        DebugLog::write(QStringLiteral("BugReporter: ") + error.typeName + QStringLiteral(" with no application: ")
                        + error.message);
    }
}

void BugReporter::startDelayedTimer()
{
    if (state().delayedTimer)
        state().delayedTimer->deleteLater();
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, timer, [timer] {
        timer->deleteLater();
        EventGuard::Run(QStringLiteral("BugReporter.UnhandledExceptionTimerAction"), [] { UnhandledExceptionTimerAction(); });
    });
    state().delayedTimer = timer;
    timer->start();
}

void BugReporter::UnhandledExceptionTimerAction()
{
    state().delayedTimer = nullptr;
    std::optional<EventGuard::UnhandledError> error;
    {
        std::lock_guard g(state().mutex);
        error.swap(state().delayedException);
    }
    if (!error)
        return;
    // It is on the main thread now.
    error->raisedOnMainThread = true;
    UnhandledException(*error);
}

void BugReporter::reportNow(const EventGuard::UnhandledError& error)
{
    const QString name = GetExceptionName(error);
    DebugLog::write(name);
    DebugLog::write(error.message);
    // The report must not fail the crash handling itself: whatever happens,
    // the program ends.
    try {
        BugReporter window;
        window.ReasonText = name;
        window.SetClassificationBugReport();
        window.mReason->setText(kReasonException() + QLatin1Char(' ') + name);
        window.SetDetails(&error);
        window.CheckSending();
        window.ShowModal();
    } catch (...) {
        DebugLog::write(QStringLiteral("BugReporter: the report window could not be shown."));
    }
    Exit(1);
}

void BugReporter::ShowExceptionReporter(const QString& name, const QStringList& stack)
{
    if (IsReporting()) {
        DebugLog::write(QStringLiteral("BugReporter: ") + name + QStringLiteral(" while a report is open."));
        return;
    }
    try {
        BugReporter window;
        releaseReserve();
        // Without stack lines the report shows the stack of this call.
        std::optional<EventGuard::UnhandledError> dummy;
        if (stack.isEmpty()) {
            try {
                throw RuntimeException(QStringLiteral("Dummy Exception to get stack trace."));
            } catch (...) {
                dummy = EventGuard::DescribeCurrentException(QStringLiteral("BugReporter.ShowExceptionReporter"));
            }
        }
        window.BackTraceLines = stack;
        window.SetClassificationBugReport();
        window.ReasonText = name;
        window.mReason->setText(kReasonException() + name);
        window.SetDetails(dummy ? &*dummy : nullptr);
        window.CheckSending();
        window.ShowModal();
    } catch (...) {
        DebugLog::write(QStringLiteral("BugReporter: the report window could not be shown for ") + name);
    }
}

// ===================================================================
// User-started reports
// ===================================================================

void BugReporter::showBugReport()
{
    {
        UserStartedReport userStarted;
        BugReporter window;
        window.SetDetails(nullptr);
        window.mReason->setText(kReasonBugReport());
        window.SetClassificationBugReport();
        window.CheckSending();
        window.ShowModal();
    }
    if (std::optional<EventGuard::UnhandledError> error = std::exchange(state().afterUserReport, std::nullopt))
        UnhandledException(*error);
}

void BugReporter::showFeatureRequest()
{
    {
        UserStartedReport userStarted;
        BugReporter window;
        window.ReasonText = QStringLiteral("Feature Request");
        window.mStaticText4->setText(kFeatureRequest());
        window.mReason->setText(kReasonFeature());
        window.SetDetails(nullptr);
        window.SetClassificationFeatureRequest();
        window.DisableSteps();
        window.CheckSending();
        window.ShowModal();
    }
    if (std::optional<EventGuard::UnhandledError> error = std::exchange(state().afterUserReport, std::nullopt))
        UnhandledException(*error);
}

void BugReporter::ShowModal()
{
    ++state().reporting;
    if (state().modalHook)
        QTimer::singleShot(0, this, [this, hook = state().modalHook] { hook(*this); });
    // Not exec(): an event loop refuses to run once the application has been
    // asked to quit (as the handling of an earlier failure may have done),
    // and the report must be shown all the same.
    show();
    while (isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --state().reporting;
}

// ===================================================================
// Presets
// ===================================================================

void BugReporter::SetCompanyName(const QString& name, bool readOnly)
{
    state().companyName = name;
    state().companyNameReadOnly = readOnly;
}

void BugReporter::SetEmailAddress(const QString& address, bool readOnly)
{
    state().emailAddress = address;
    state().emailAddressReadonly = readOnly;
}

void BugReporter::SetCustomData(const QString& data) { state().customData = data; }
QString BugReporter::CompanyName() { return state().companyName; }
bool BugReporter::CompanyNameReadOnly() { return state().companyNameReadOnly; }
QString BugReporter::EmailAddress() { return state().emailAddress; }
bool BugReporter::EmailAddressReadonly() { return state().emailAddressReadonly; }
QString BugReporter::CustomData() { return state().customData; }
