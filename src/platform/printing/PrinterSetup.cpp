/*
 * Keeps a page layout and a resolution for printing, and derives from them the paper and printable
 * sizes in device pixels. The settings travel as a prefixed JSON string, which also serves to
 * compare two setups. The page and print dialogs start from the stored layout and write the user's
 * choice back only when accepted, unless a runner has been set to take the dialog's place. An
 * accepted print dialog yields a surface that owns the printer and a running painter, and
 * destroying that surface finishes the job.
 */
#include "platform/desktop/DialogOwner.h"
#include "platform/printing/PrinterSetup.h"

#include "platform/graphics/QPainterGraphics.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ORVPS1");

PrinterSetup::DialogRunner& runner()
{
    // A local static is built on first use, so a runner can be set from another file's static
    // initialisation. Left empty, it lets Qt's own dialog be shown.
    static PrinterSetup::DialogRunner r;
    return r;
}

PrinterSetup::PrintDialogRunner& printRunner()
{
    static PrinterSetup::PrintDialogRunner r;
    return r;
}

// The printer and its painter live as long as the surface; ending the painter
// sends the job.
class QtPrinterGraphics : public PrinterGraphics {
public:
    QtPrinterGraphics(std::unique_ptr<QPrinter> printer, int first, int last, int copies)
        : mPrinter(std::move(printer)), mFirst(first), mLast(last), mCopies(copies)
    {
        // Painting starts here, so the printer's layout, resolution and copy count have to be
        // settled before it is handed over.
        mPainter.begin(mPrinter.get());
        mGraphics = std::make_unique<QPainterGraphics>(mPainter);
    }
    ~QtPrinterGraphics() override
    {
        // The graphics object was built on mPainter, so it goes before the painter is ended.
        mGraphics.reset();
        if (mPainter.isActive())
            mPainter.end();
    }
    FwGraphics& Graphics() override { return *mGraphics; }
    int FirstPage() const override { return mFirst; }
    int LastPage() const override { return mLast; }
    int Copies() const override { return mCopies; }
    void NextPage() override { mPrinter->newPage(); }

private:
    // Declared before the painter so that it is destroyed after it.
    std::unique_ptr<QPrinter> mPrinter;
    QPainter mPainter;
    std::unique_ptr<QPainterGraphics> mGraphics;
    int mFirst, mLast, mCopies;
};

// The paper in inches from the units it is defined in, unrounded.
QSizeF paperInches(const QPageSize& size)
{
    const QSizeF d = size.definitionSize();
    // Each case divides by the units in an inch; for Didot and Cicero the factor is the unit's
    // length in millimetres over 25.4.
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter: return d / 25.4;
    case QPageSize::Inch: return d;
    case QPageSize::Point: return d / 72.0;
    case QPageSize::Pica: return d / 6.0;
    case QPageSize::Didot: return d * (0.376065 / 25.4);
    case QPageSize::Cicero: return d * (4.51278 / 25.4);
    }
    return size.size(QPageSize::Inch);
}

} // namespace

PrinterSetup::PrinterSetup()
    : mLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point)
{}

void PrinterSetup::SetPageLayout(const QPageLayout& layout)
{
    if (!layout.isValid())
        return;
    // Units are set to points whatever the caller used, as in the constructor's layout.
    mLayout = layout;
    mLayout.setUnits(QPageLayout::Point);
}

void PrinterSetup::SetResolution(int horizontal, int vertical)
{
    // At least 1, which is also the lowest value SetupString accepts when reading, so a stored
    // resolution can be read back.
    mHorizontalDpi = std::max(1, horizontal);
    mVerticalDpi = std::max(1, vertical);
}

// The paper comes from its own definition (millimetres for A4), not from its
// size rounded to whole points, so A4 at 300 dpi is 2480 wide.
int64_t PrinterSetup::PageWidth() const
{
    const QSizeF paper = paperInches(mLayout.pageSize());
    // The paper's definition does not turn with the orientation, so landscape swaps the sides
    // here. A4 is 210 / 25.4 × 300 = 2480.3, so 2480, where 595 whole points would give 2479.
    return std::llround((Landscape() ? paper.height() : paper.width()) * mHorizontalDpi);
}

int64_t PrinterSetup::PageHeight() const
{
    const QSizeF paper = paperInches(mLayout.pageSize());
    return std::llround((Landscape() ? paper.width() : paper.height()) * mVerticalDpi);
}

// Positions count from the printable area's corner, so the paper's own edge is negative: a margin
// of 18 points at 300 dpi gives -75.
int64_t PrinterSetup::PageLeft() const { return -int64_t(mLayout.paintRectPixels(mHorizontalDpi).left()); }

int64_t PrinterSetup::PageTop() const { return -int64_t(mLayout.paintRectPixels(mVerticalDpi).top()); }

// paintRectPixels takes one resolution for both axes, so each measure asks with its own and uses
// only its own side. Letter with margins of 18 points at 300 dpi is 2550 - 150 = 2400 wide.
int64_t PrinterSetup::Width() const { return mLayout.paintRectPixels(mHorizontalDpi).width(); }

int64_t PrinterSetup::Height() const { return mLayout.paintRectPixels(mVerticalDpi).height(); }

void PrinterSetup::Landscape(bool landscape)
{
    mLayout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QByteArray PrinterSetup::SetupString() const
{
    const QSizeF paper = mLayout.pageSize().size(QPageSize::Point);
    const QMarginsF m = mLayout.margins(QPageLayout::Point);
    // QJsonObject keeps its keys sorted, so equal settings give equal bytes, which operator==
    // relies on. The paperId is written but not read back; the paper is found again from its size.
    const QJsonObject o{{"paperId", mLayout.pageSize().key()},
                        {"paperWidth", paper.width()},
                        {"paperHeight", paper.height()},
                        {"landscape", Landscape()},
                        {"left", m.left()},
                        {"top", m.top()},
                        {"right", m.right()},
                        {"bottom", m.bottom()},
                        {"hres", mHorizontalDpi},
                        {"vres", mVerticalDpi}};
    return kMagic + QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool PrinterSetup::SetupString(const QByteArray& settings)
{
    // Nothing is stored until every check has passed, so a refused string leaves the setup as it
    // was.
    if (!settings.startsWith(kMagic))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(settings.mid(kMagic.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    const double width = o.value("paperWidth").toDouble();
    const double height = o.value("paperHeight").toDouble();
    const int hres = o.value("hres").toInt();
    const int vres = o.value("vres").toInt();
    // A missing or non-numeric value reads as 0, so a string without size or resolution is
    // refused, while missing margins simply become 0.
    if (!(width > 0) || !(height > 0) || hres < 1 || vres < 1)
        return false;
    // A standard paper keeps its identity; any other size is a custom one.
    QPageSize size(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!size.isValid())
        return false;
    QPageLayout layout(size, o.value("landscape").toBool() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
    // Margins beyond what the paper allows are clipped to it, not refused.
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(QMarginsF(o.value("left").toDouble(), o.value("top").toDouble(), o.value("right").toDouble(),
                                o.value("bottom").toDouble()));
    mLayout = layout;
    mHorizontalDpi = hres;
    mVerticalDpi = vres;
    return true;
}

bool PrinterSetup::PageSetupDialog(QWidget* parent)
{
    if (!parent)
        parent = DialogOwner::Current();
    // The runner gets this setup to change, and its answer is returned as it is.
    if (runner())
        return runner()(*this, parent);
    // This printer only carries the layout into the dialog and back; nothing is printed on it, and
    // the stored resolution stays.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(mLayout);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetPageLayout(printer.pageLayout());
    return true;
}

void PrinterSetup::SetDialogRunner(DialogRunner r) { runner() = std::move(r); }

std::unique_ptr<PrinterGraphics> PrinterSetup::ShowPrinterDialog(QWidget* parent, int pageCount)
{
    pageCount = std::max(1, pageCount);
    if (!parent)
        parent = DialogOwner::Current();
    if (printRunner())
        return printRunner()(*this, parent, pageCount);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(mLayout);
    int dpi = printer->resolution();
    // A limit of 0 or less means none. The printer has one resolution for both axes, so the lower
    // limit wins: 600 across and none down on a 1200 dpi printer gives 600.
    const int cap = std::min(mMaxHorizontalDpi > 0 ? mMaxHorizontalDpi : dpi, mMaxVerticalDpi > 0 ? mMaxVerticalDpi : dpi);
    if (cap < dpi)
        printer->setResolution(cap);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    SetPageLayout(printer->pageLayout());
    // Read again, because the user may have picked another printer or quality in the dialog.
    dpi = printer->resolution();
    SetResolution(dpi, dpi);
    // Qt answers "all pages" with 0 for both ends.
    const int first = printer->fromPage() > 0 ? printer->fromPage() : 1;
    const int last = printer->fromPage() > 0 ? printer->toPage() : pageCount;
    // The caller prints every copy itself, collated; the printer prints one.
    const int copies = std::max(1, printer->copyCount());
    printer->setCopyCount(1);
    return std::make_unique<QtPrinterGraphics>(std::move(printer), first, last, copies);
}

void PrinterSetup::SetPrintDialogRunner(PrintDialogRunner r) { printRunner() = std::move(r); }

// Compares only what the string holds, so setups that differ just in their maximum resolutions are
// equal.
bool operator==(const PrinterSetup& a, const PrinterSetup& b) { return a.SetupString() == b.SetupString(); }
