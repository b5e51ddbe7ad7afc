/*
 * Stops exceptions at the edge of the event loop. Run calls the work and, when it throws,
 * describes the exception, passes it to the installed handler or the default one, and asks the
 * event loop to end if the answer is false. The handler sits in one process-wide slot whose mutex
 * is held only to swap or copy it, not while it runs.
 */
#include "platform/runtime/EventGuard.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/QueuedCall.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>

namespace EventGuard {
namespace {

std::mutex& handlerMutex()
{
    static std::mutex m;
    return m;
}

Handler& installedHandler()
{
    static Handler h;
    return h;
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

Handler SetUnhandledExceptionHandler(Handler handler)
{
    std::lock_guard g(handlerMutex());
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

UnhandledError DescribeCurrentException(const QString& where)
{
    UnhandledError error;
    error.where = where;
    error.exception = std::current_exception();
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no thread to compare with, so the error counts as
    // raised on the main thread. onMainThread answers false in that case, and DefaultHandler then
    // only logs.
    error.raisedOnMainThread = !app || QThread::currentThread() == app->thread();
    try {
        // Rethrows the current exception to sort it by type; with none being handled, this would
        // terminate the program.
        throw;
    } catch (const OrvException& e) {
        error.typeName = ExceptionTypeName(e);
        error.message = e.message();
        // Only this branch sets a number; for other exceptions it stays 0.
        error.errorNumber = e.errorNumber();
    } catch (const std::exception& e) {
        error.typeName = ExceptionTypeName(e);
        error.message = ExceptionMessage(e);
    } catch (...) {
        error.typeName = QStringLiteral("Unknown Exception");
    }
    return error;
}

bool DefaultHandler(const UnhandledError& error)
{
    DebugLog::write(QStringLiteral("EventGuard.Run - Unhandled %1 in %2 : %3").arg(error.typeName, error.where, error.message));
    const QString text = QStringLiteral("An unexpected error occurred (%1).").arg(error.typeName)
                         + (error.message.isEmpty() ? QString() : QStringLiteral("\n") + error.message);
    if (onMainThread()) {
        Prompts::instance().MsgBox(text);
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        // The text is captured by value, because `error` may be gone by the time the queued call
        // runs.
        PostQueuedCall(app, [text] { Prompts::instance().MsgBox(text); });
    }
    return true;
}

bool Run(const QString& where, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        const UnhandledError error = DescribeCurrentException(where);
        Handler handler;
        {
            std::lock_guard g(handlerMutex());
            // Copied under the lock and called after its release, so a handler can itself install
            // another one without deadlock.
            handler = installedHandler();
        }
        bool handled = false;
        try {
            handled = handler ? handler(error) : DefaultHandler(error);
        } catch (...) {
            // A failing handler must not take the event loop down with it.
            DebugLog::write(QStringLiteral("EventGuard.Run - the unhandled-exception handler failed in ") + where);
            handled = true;
        }
        // This only asks the event loop to leave; Run still returns false to its caller.
        if (!handled)
            QCoreApplication::exit(1);
        return false;
    }
}

} // namespace EventGuard
