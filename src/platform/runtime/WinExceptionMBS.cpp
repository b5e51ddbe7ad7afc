#include "platform/runtime/WinExceptionMBS.h"

#include "platform/runtime/CrashFile.h"

#include <array>
#include <csignal>
#include <cstring>

namespace {

constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The previous handlers, put back by the destructor.
std::array<struct sigaction, kSignals.size()> gPrevious{};
bool gInstalled = false;

// Big enough for the unwinder and backtrace_symbols_fd.
alignas(16) char gAlternateStack[256 * 1024];

void append(char* out, size_t size, size_t& at, const char* text) noexcept
{
    for (; *text != '\0' && at + 1 < size; ++text)
        out[at++] = *text;
    out[at] = '\0';
}

void onSignal(int signal, siginfo_t* info, void*)
{
    static volatile sig_atomic_t entered = 0;
    if (!entered) {
        entered = 1;
        // Kernel-raised faults carry the address; a kill() or raise() does not.
        const bool fault = signal != SIGABRT && info && info->si_code > 0;
        char name[64];
        WinExceptionMBS::ExceptionName(signal, fault, fault ? reinterpret_cast<uintptr_t>(info->si_addr) : 0, name, sizeof name);
        CrashFile::Write(name);
    }
    // SA_RESETHAND has put the default action back: the signal, raised again
    // (a fault also by the instruction once the handler returns), ends the
    // process as if the hook had not been there.
    raise(signal);
}

} // namespace

WinExceptionMBS::WinExceptionMBS()
{
    if (gInstalled)
        return;
    stack_t stack{};
    stack.ss_sp = gAlternateStack;
    stack.ss_size = sizeof gAlternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &action, &gPrevious[i]);
    gInstalled = true;
}

WinExceptionMBS::~WinExceptionMBS()
{
    if (!gInstalled)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &gPrevious[i], nullptr);
    gInstalled = false;
}

const char* WinExceptionMBS::SignalName(int signal) noexcept
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return nullptr;
    }
}

void WinExceptionMBS::ExceptionName(int signal, bool hasAddress, uintptr_t address, char* out, size_t size) noexcept
{
    if (size == 0)
        return;
    size_t at = 0;
    out[0] = '\0';
    const char* name = SignalName(signal);
    append(out, size, at, name ? name : "Signal");
    if (!hasAddress)
        return;
    append(out, size, at, " at ");
    char digits[2 * sizeof address + 1];
    size_t n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[address & 0xF];
        address >>= 4;
    } while (address != 0);
    char hex[sizeof digits];
    for (size_t i = 0; i < n; ++i)
        hex[i] = digits[n - 1 - i];
    hex[n] = '\0';
    append(out, size, at, hex);
}
