#pragma once

// The hook for a C++ failure that ends the program through std::terminate
// (an exception leaving a noexcept function or a thread, a second exception
// while one unwinds). The latest hook object gets GotException when the
// terminate happens on the main thread (the thread that made it), where a
// window may still be shown; GotException must end the program itself. Off
// the main thread, or when GotException returns or fails, the failure is
// written to the crash file (CrashFile) as "C++ exception" with the call
// stack, touching no Qt, and the program aborts.
class GlobalExceptionHandlerMBS {
public:
    GlobalExceptionHandlerMBS();
    virtual ~GlobalExceptionHandlerMBS();
    GlobalExceptionHandlerMBS(const GlobalExceptionHandlerMBS&) = delete;
    GlobalExceptionHandlerMBS& operator=(const GlobalExceptionHandlerMBS&) = delete;

protected:
    virtual void GotException() = 0;

private:
    [[noreturn]] static void onTerminate() noexcept;
};
