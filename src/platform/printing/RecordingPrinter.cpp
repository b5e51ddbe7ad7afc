/*
 * Answers PrinterSetup's two dialogs from public fields and records what is drawn. The constructor
 * installs runners that capture this object, and the destructor removes them. An accepted print
 * dialog fits the setup, then returns a surface that writes its pages into this object's sheets,
 * so the surface must be destroyed before this object.
 */
#include "platform/printing/RecordingPrinter.h"

#include <QPageSize>

class RecordingPrinterSurface : public PrinterGraphics {
public:
    RecordingPrinterSurface(RecordingPrinter& owner, int width, int height, int first, int last, int copies)
        : mOwner(owner), mGraphics(width, height), mFirst(first), mLast(last), mCopies(copies)
    {}
    // No NextPage follows the final page, so it is stored here: two NextPage calls leave three
    // sheets, two page breaks and one job.
    ~RecordingPrinterSurface() override
    {
        mOwner.sheets.append(mGraphics.Ops());
        ++mOwner.jobsSent;
    }
    FwGraphics& Graphics() override { return mGraphics; }
    int FirstPage() const override { return mFirst; }
    int LastPage() const override { return mLast; }
    int Copies() const override { return mCopies; }
    void NextPage() override
    {
        mOwner.sheets.append(mGraphics.Ops());
        mGraphics.Clear();
        ++mOwner.pageBreaks;
    }

private:
    RecordingPrinter& mOwner;
    RecordingGraphics mGraphics;
    int mFirst, mLast, mCopies;
};

RecordingPrinter::RecordingPrinter()
    : paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
{
    PrinterSetup::SetDialogRunner([this](PrinterSetup& setup, QWidget*) {
        ++pageSetupsShown;
        if (!acceptPageSetup)
            return false;
        setup.SetPageLayout(paper);
        return true;
    });
    PrinterSetup::SetPrintDialogRunner([this](PrinterSetup& setup, QWidget*, int pageCount) -> std::unique_ptr<PrinterGraphics> {
        ++printDialogsShown;
        pageCountOffered = pageCount;
        if (!acceptPrint)
            return nullptr;
        // Must precede the size reads, which are in dots at the resolution set here.
        acceptSetup(setup);
        paperWidth = int(setup.PageWidth());
        paperHeight = int(setup.PageHeight());
        surfaceWidth = int(setup.Width());
        surfaceHeight = int(setup.Height());
        // toPage counts only when fromPage is above 0: 2 and 3 give pages 2 to 3, while 0 and 3
        // give 1 to pageCount.
        const int first = fromPage > 0 ? fromPage : 1;
        const int last = fromPage > 0 ? toPage : pageCount;
        return std::make_unique<RecordingPrinterSurface>(*this, surfaceWidth, surfaceHeight, first, last, std::max(1, copies));
    });
}

RecordingPrinter::~RecordingPrinter()
{
    PrinterSetup::SetDialogRunner({});
    PrinterSetup::SetPrintDialogRunner({});
}

void RecordingPrinter::acceptSetup(PrinterSetup& setup) const
{
    setup.SetPageLayout(paper);
    // Each axis is capped separately: 600 with maxima 300 and 0 gives 300 by 600.
    int h = printerDpi, v = printerDpi;
    if (setup.MaxHorizontalResolution() > 0)
        h = std::min(h, setup.MaxHorizontalResolution());
    if (setup.MaxVerticalResolution() > 0)
        v = std::min(v, setup.MaxVerticalResolution());
    setup.SetResolution(h, v);
}

QStringList RecordingPrinter::TextsOf(int sheet) const
{
    QStringList texts;
    // Sheets count from 0; a number out of range gives an empty list.
    if (sheet < 0 || sheet >= sheets.size())
        return texts;
    for (const RecordingGraphics::Op& op : sheets[sheet])
        if (op.name == QLatin1String("DrawString"))
            texts << op.text;
    return texts;
}
