/*
 * The first hook object made installs the process-wide terminate handler and fixes which thread
 * counts as main; later ones only take over as the current target.
 */
#include "platform/runtime/GlobalExceptionHandlerMBS.h"

#include "platform/runtime/CrashFile.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <pthread.h>

namespace {

std::atomic<GlobalExceptionHandlerMBS*> gCurrent{nullptr};
pthread_t gMainThread;
std::once_flag gInstallOnce;

} // namespace

GlobalExceptionHandlerMBS::GlobalExceptionHandlerMBS()
{
    std::call_once(gInstallOnce, [] {
        gMainThread = pthread_self();
        std::set_terminate(&GlobalExceptionHandlerMBS::onTerminate);
    });
    gCurrent.store(this);
}

GlobalExceptionHandlerMBS::~GlobalExceptionHandlerMBS()
{
    // The target is cleared only if it is still this object, so destroying an older hook leaves a
    // newer one in place.
    GlobalExceptionHandlerMBS* self = this;
    gCurrent.compare_exchange_strong(self, nullptr);
}

void GlobalExceptionHandlerMBS::onTerminate() noexcept
{
    static std::atomic<bool> entered{false};
    // A second terminate, raised inside GotException or on another thread, finds the flag set and
    // skips the hook.
    const bool first = !entered.exchange(true);
    GlobalExceptionHandlerMBS* target = gCurrent.load();
    if (first && target && pthread_equal(pthread_self(), gMainThread)) {
        try {
            target->GotException();
        } catch (...) {
        }
    }
    CrashFile::Write("C++ exception");
    // The abort ends the process; it is no second failure to record.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGABRT, &fallback, nullptr);
    std::abort();
}
