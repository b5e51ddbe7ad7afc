/*
 * Prints report pages through an IPrintJob, which hides whether a real QPrinter or something else
 * takes the output. RunPrintDialog yields the job, whose page range and copies can be turned by
 * PageOrder into a list of zero-based page indexes; PrintPages then draws that list, scaling each
 * page to the paper. A dialog runner, once set, replaces the Qt dialog for all later calls.
 */
#include "reports/kit/designer/DesignerPrinting.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/printing/PrinterSetup.h"
#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/View.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

DesignerPrinting::DialogRunner gRunner;

// A QPrinter being painted: the painter starts on the first sheet.
class QPrinterJob : public IPrintJob {
public:
    // Range and copies are read once, here, so they must be set on the printer before the job is
    // made.
    explicit QPrinterJob(std::unique_ptr<QPrinter> printer) : mPrinter(std::move(printer))
    {
        mFirst = mPrinter->fromPage();
        mLast = mPrinter->toPage();
        mCopies = std::max(1, mPrinter->copyCount());
    }
    int FirstPage() const override { return mFirst; }
    int LastPage() const override { return mLast; }
    int Copies() const override { return mCopies; }
    // Call this before Graphics, because a QPrinter's settings should not change once painting has
    // begun. Pages already repeated by PageOrder could be multiplied again by the printer's own
    // copies.
    void SetPrinterCopies(int copies) override { mPrinter->setCopyCount(copies); }
    // The painter of a printer that is not full-page already starts at the
    // printable area.
    int64_t PageLeft() const override { return 0; }
    int64_t PageTop() const override { return 0; }
    FwGraphics& Graphics() override
    {
        // The painter starts with the first request, not with the job, which leaves time for
        // settings.
        if (!mGraphics) {
            mPainter = std::make_unique<QPainter>(mPrinter.get());
            mGraphics = std::make_unique<QPainterGraphics>(*mPainter);
        }
        return *mGraphics;
    }
    void NextPage() override { mPrinter->newPage(); }
    ~QPrinterJob() override
    {
        // The graphics object refers to the painter, so it goes first; ending the painter then
        // finishes the document while the printer still exists.
        mGraphics.reset();
        if (mPainter)
            mPainter->end();
    }

private:
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<QPainter> mPainter;
    std::unique_ptr<QPainterGraphics> mGraphics;
    int mFirst = 0;
    int mLast = 0;
    int mCopies = 1;
};

std::unique_ptr<QPrinter> printerFor(const PrinterSetup& setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(setup.HorizontalResolution());
    printer->setPageLayout(setup.PageLayout());
    // Set after the page layout, which brings a mode of its own. The zero page offsets of
    // QPrinterJob depend on it.
    printer->setFullPage(false);
    return printer;
}

} // namespace

namespace DesignerPrinting {

std::vector<int64_t> PageOrder(int firstPage, int lastPage, int64_t pageCount, int copies)
{
    // Qt's "all pages" is the range 0 to 0.
    if (firstPage <= 0 && lastPage <= 0) {
        firstPage = 1;
        lastPage = int(std::min<int64_t>(pageCount, INT32_MAX));
    }
    const int64_t first = int64_t(firstPage) - 1;
    // Pages 2 to 4 of a 3-page document in 2 copies give 1, 2, 1, 2. An empty document gives an
    // empty list.
    const int64_t last = std::min<int64_t>(lastPage, pageCount) - 1;
    std::vector<int64_t> order;
    for (int copy = 1; copy <= copies; ++copy)
        for (int64_t j = std::max<int64_t>(first, 0); j <= last; ++j)
            order.push_back(j);
    return order;
}

double FitScale(double paperWidth, double paperHeight, double pageWidth, double pageHeight)
{
    // The smaller ratio wins so that both sides fit: a 300 by 1000 page on 600 by 800 paper gets
    // 0.8, not 2.
    return std::min(paperWidth / pageWidth, paperHeight / pageHeight);
}

void PrintPages(const RKT_Doriza::DocumentPtr& document, const std::vector<int64_t>& order, double paperWidth, double paperHeight,
                IPrintJob& job)
{
    for (size_t i = 0; i < order.size(); ++i) {
        const RKT_Doriza::PagePtr page = document->Page(order[i]);
        auto view = std::make_shared<RKT_Doriza::View>();
        view->ViewLeft = job.PageLeft();
        view->ViewTop = job.PageTop();
        view->ViewWidth = int64_t(page->Width());
        view->ViewHeight = int64_t(page->Height());
        view->Scale = FitScale(paperWidth, paperHeight, page->Width(), page->Height());
        RKT_Doriza::GraphicsRenderer renderer(&job.Graphics());
        page->Render(&renderer, view);
        // Sheets are advanced only between pages, so no blank one follows the last.
        if (i + 1 < order.size())
            job.NextPage();
    }
}

std::unique_ptr<IPrintJob> RunPrintDialog(PrinterSetup& setup, QWidget* parent)
{
    if (!parent)
        parent = DialogOwner::Current();
    if (gRunner)
        return gRunner(setup, parent);
    auto printer = printerFor(setup);
    QPrintDialog dialog(printer.get(), parent);
    // A null job means the dialog was not accepted.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QPrinterJob>(std::move(printer));
}

void SetDialogRunner(DialogRunner runner) { gRunner = std::move(runner); }

std::unique_ptr<IPrintJob> PrinterJob(std::unique_ptr<QPrinter> printer)
{
    return std::make_unique<QPrinterJob>(std::move(printer));
}

} // namespace DesignerPrinting
