#include "production/BugReporter.h"

#include "common/modAppGlobals.h"
#include "platform/EventGuard.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <cstdlib>
#include <vector>

namespace BugReporter {

namespace {

std::vector<char>& reserve()
{
    static std::vector<char> r;
    return r;
}

std::function<void(int)>& exitHandler()
{
    static std::function<void(int)> h;
    return h;
}

bool& initialised()
{
    static bool on = false;
    return on;
}

void report(const EventGuard::UnhandledError& error)
{
    modAppGlobals::WriteDebugLog(
        QStringLiteral("BugReporter: ") + error.typeName + QStringLiteral(": ") + error.message
            + (error.where.isEmpty() ? QString() : QStringLiteral(" (in ") + error.where + QStringLiteral(")")),
        true);
    if (exitHandler()) {
        exitHandler()(1);
        return;
    }
    std::_Exit(1);
}

} // namespace

void init()
{
    reserve().assign(1048576, 0);
    initialised() = true;
}

bool IsInitialised() { return initialised(); }

bool UnhandledException(const EventGuard::UnhandledError& error)
{
    // The memory set aside at start-up is what the report itself may need.
    std::vector<char>().swap(reserve());
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        EventGuard::UnhandledError copy = error;
        QMetaObject::invokeMethod(
            app, [copy] { report(copy); }, Qt::QueuedConnection);
        return true;
    }
    report(error);
    return false;
}

void SetExitHandler(std::function<void(int)> exitProcess) { exitHandler() = std::move(exitProcess); }

} // namespace BugReporter
