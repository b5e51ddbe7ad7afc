#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FwGraphics;
class PrinterSetup;
class QPrinter;
class QWidget;

// One print job as the print dialog hands it over: the range and copies the
// user chose and the printer's drawing context. The program's job is a
// QPrinter with a QPainter; tests record instead.
class IPrintJob {
public:
    virtual ~IPrintJob() = default;
    // The chosen range, 1-based; 0 and 0 for "all pages".
    virtual int FirstPage() const = 0;
    virtual int LastPage() const = 0;
    virtual int Copies() const = 0;
    // The job prints each copy itself (collated): the printer makes one.
    virtual void SetPrinterCopies(int copies) = 0;
    // The printable area's origin in dots: 0 and 0 when the drawing context
    // already starts there.
    virtual int64_t PageLeft() const = 0;
    virtual int64_t PageTop() const = 0;
    virtual FwGraphics& Graphics() = 0;
    virtual void NextPage() = 0;
};

// The designer window's printing: which pages a job prints, at what scale,
// and the print dialog behind a seam. Main thread only.
namespace DesignerPrinting {

// The page indexes (from 0) a job prints, in order: every copy is the whole
// range. A range of 0 means all pages; the last page is capped at the count.
std::vector<int64_t> PageOrder(int firstPage, int lastPage, int64_t pageCount, int copies);
// The largest scale at which a page fits the paper, keeping its proportions
// (dots per point).
double FitScale(double paperWidth, double paperHeight, double pageWidth, double pageHeight);

// Prints the pages of `order` through one graphics renderer each, a new sheet
// between each two pages, with the paper size of `setup` in dots.
void PrintPages(const RKT_Doriza::DocumentPtr& document, const std::vector<int64_t>& order, double paperWidth, double paperHeight,
                IPrintJob& job);

// The platform's print dialog for the setup; none when cancelled.
using DialogRunner = std::function<std::unique_ptr<IPrintJob>(PrinterSetup& setup, QWidget* parent)>;
std::unique_ptr<IPrintJob> RunPrintDialog(PrinterSetup& setup, QWidget* parent);
// Replaces the dialog (tests, benchmarks); an empty function restores it.
void SetDialogRunner(DialogRunner runner);
// A job on a printer that is already set up (no dialog): all pages, one copy.
std::unique_ptr<IPrintJob> PrinterJob(std::unique_ptr<QPrinter> printer);

} // namespace DesignerPrinting
