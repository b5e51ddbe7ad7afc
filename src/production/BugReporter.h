#pragma once

#include <functional>

namespace EventGuard {
struct UnhandledError;
}

// The bug reporter's least form: an exception that nothing caught is written to
// the debug log and the program ends with exit code 1.
namespace BugReporter {

// Called once at start-up, before the update check: sets aside the memory
// reserve the report needs.
void init();
bool IsInitialised();

// Reports the exception and ends the process (does not return on the main
// thread). From another thread the report is handed to the main thread and
// True comes back at once.
bool UnhandledException(const EventGuard::UnhandledError& error);

// Replaces the process exit (tests record the code instead).
void SetExitHandler(std::function<void(int)> exitProcess);

} // namespace BugReporter
