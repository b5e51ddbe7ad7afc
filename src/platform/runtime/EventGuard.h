#pragma once

#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

// Every entry point from the event loop (menu, button, timer, socket) runs its
// work through EventGuard::Run, so an exception that nothing caught reaches the
// program's unhandled-exception handler instead of terminating the process.
namespace EventGuard {

struct UnhandledError {
    QString where;    // the entry point, "windMain.pushOK_Action"
    QString typeName; // "NilObjectException", a demangled C++ type, or "Unknown Exception"
    QString message;
    int errorNumber = 0;
    std::exception_ptr exception;
    // False for an error raised on another thread than the main thread, also
    // once it has been handed over to the main thread.
    bool raisedOnMainThread = true;
};

// Answers true when the error was handled and the program runs on; false lets
// the guard end the event loop with exit code 1. It runs on the thread that
// raised, which need not be the main thread.
using Handler = std::function<bool(const UnhandledError&)>;

// Installs the handler (the application object does at start-up); an empty
// function restores the default. Returns the previous handler.
Handler SetUnhandledExceptionHandler(Handler handler);

// The default: writes one debug-log line and tells the user through the prompt
// service (on the main thread; from another thread the message is queued to it).
bool DefaultHandler(const UnhandledError& error);

// Describes the exception that is being handled (call inside a catch block).
UnhandledError DescribeCurrentException(const QString& where);

// Runs `work`; returns true when it completed, false when it raised (the
// exception has then been handed to the handler).
bool Run(const QString& where, const std::function<void()>& work);

// Wraps a callable for connect(): the slot runs through Run.
template <typename F>
auto Guarded(QString where, F work)
{
    // Constrained, so Qt can tell how many of a signal's arguments it takes.
    return [ where = std::move(where),
             work = std::move(work) ]<typename... A>(A && ... args) mutable requires std::invocable<F&, A...>
    {
        Run(where, [&] { work(std::forward<A>(args)...); });
    };
}

} // namespace EventGuard
