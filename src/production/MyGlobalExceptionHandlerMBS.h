#pragma once

#include "platform/runtime/GlobalExceptionHandlerMBS.h"

// The bug reporter's terminate hook: a terminate on the main thread is
// reported as "C++ exception" in a report window, and the program then ends
// with exit code 1. Without an application object, or while a report window
// is open, it leaves the failure to the crash file, which the next start
// reports.
class MyGlobalExceptionHandlerMBS : public GlobalExceptionHandlerMBS {
protected:
    void GotException() override;
};
