#pragma once

#include <cstddef>
#include <cstdint>

// The hook for failures that end the process without a C++ exception: the
// fatal signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. A signal handler
// may not show a window, allocate or touch Qt, so the handler only writes the
// failure's name ("SIGSEGV at 7F3A10") and the call stack into the crash file
// opened beforehand (CrashFile), with async-signal-safe calls only, and then
// lets the same signal end the process as it would have without the hook. The
// next start of the program finds the file and reports it.
//
// The handlers run on an alternate stack (of the thread that makes the hook,
// the main thread), so a stack overflow there is still recorded. They stay
// installed while a hook object lives; make one per process.
class WinExceptionMBS {
public:
    WinExceptionMBS();
    // Puts the handlers that were there before back.
    ~WinExceptionMBS();
    WinExceptionMBS(const WinExceptionMBS&) = delete;
    WinExceptionMBS& operator=(const WinExceptionMBS&) = delete;

    // "SIGSEGV" and the like for the hooked signals; nullptr for another.
    static const char* SignalName(int signal) noexcept;
    // The first line of a crash record into `out` (always ended by a NUL, cut
    // to `size`): the signal's name, and for a fault at a known address " at "
    // and the address in upper-case hexadecimal without prefix or leading
    // zeros. Async-signal-safe.
    static void ExceptionName(int signal, bool hasAddress, uintptr_t address, char* out, size_t size) noexcept;
};
