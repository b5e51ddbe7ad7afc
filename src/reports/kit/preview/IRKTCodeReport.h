#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <cstdint>
#include <memory>

class PrinterSetup;

// A report drawn in code instead of run from a template. The preview hands
// it a copy of its page setup on the main thread (SetPrinterSetup), then
// calls CreateReport and GetDocument on its worker thread, where the report
// must touch no window. CreateReport reports a failure by throwing; it may
// call RKT_Thread::CurrentCheckpoint() in its loops, so a newer run or a
// closing window need not wait for it. The document GetDocument returns is
// shown as it is, never copied.
class IRKTCodeReport {
public:
    virtual ~IRKTCodeReport() = default;

    virtual void CreateReport() = 0;
    // The document of the last CreateReport; none when nothing was built.
    virtual RKT_Doriza::DocumentPtr GetDocument() = 0;
    // The page size the last CreateReport took from the page setup, in its dots.
    virtual int64_t GetPageHeight() = 0;
    virtual int64_t GetPageWidth() = 0;
    // The report's own copy of the page setup, read when CreateReport runs.
    virtual void SetPrinterSetup(std::shared_ptr<const PrinterSetup> setup) = 0;
};
