/*
 * Holds a page layout in points and two resolutions, and works out every dot size from them on
 * request, so no size can go stale. The setup leaves and enters as a prefixed JSON string, and
 * equality compares those strings. The dialog goes through a replaceable runner; without one, a
 * temporary QPrinter carries the layout into Qt's dialog and back.
 */
#include "platform/PrinterSetup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include <cmath>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ORVPS1");

// One runner shared by all setups, made on first use. Empty means Qt's own dialog.
PrinterSetup::DialogRunner& runner()
{
    static PrinterSetup::DialogRunner r;
    return r;
}

} // namespace

PrinterSetup::PrinterSetup()
    : mLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point)
{}

void PrinterSetup::SetPageLayout(const QPageLayout& layout)
{
    // An invalid layout is ignored and the old one stays.
    if (!layout.isValid())
        return;
    mLayout = layout;
    mLayout.setUnits(QPageLayout::Point);
}

void PrinterSetup::SetResolution(int horizontal, int vertical)
{
    // Zero and negative values become 1, so a string written by SetupString passes the resolution
    // check when read back.
    mHorizontalDpi = std::max(1, horizontal);
    mVerticalDpi = std::max(1, vertical);
}

// A point is 1/72 inch. Letter paper is 612 points wide, so at 300 dots per inch it gives 612 *
// 300 / 72 = 2550 dots.
int64_t PrinterSetup::dots(double points, int dpi) const { return int64_t(std::llround(points * dpi / 72.0)); }

int64_t PrinterSetup::PageWidth() const { return dots(mLayout.fullRect(QPageLayout::Point).width(), mHorizontalDpi); }

int64_t PrinterSetup::PageHeight() const { return dots(mLayout.fullRect(QPageLayout::Point).height(), mVerticalDpi); }

// The origin is the corner of the printable area, so the paper's edge lies at a negative place: an
// 18 point margin at 300 dots per inch gives -75.
int64_t PrinterSetup::PageLeft() const { return -dots(mLayout.margins(QPageLayout::Point).left(), mHorizontalDpi); }

int64_t PrinterSetup::PageTop() const { return -dots(mLayout.margins(QPageLayout::Point).top(), mVerticalDpi); }

// The paper less its margins: Letter with 18 points on each side leaves 576 points, or 2400 dots
// at 300. Each size is rounded on its own, so the sum of the parts may differ from PageWidth by a
// dot.
int64_t PrinterSetup::Width() const { return dots(mLayout.paintRect(QPageLayout::Point).width(), mHorizontalDpi); }

int64_t PrinterSetup::Height() const { return dots(mLayout.paintRect(QPageLayout::Point).height(), mVerticalDpi); }

void PrinterSetup::Landscape(bool landscape)
{
    mLayout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QByteArray PrinterSetup::SetupString() const
{
    // QPageSize describes the paper unrotated: Letter in landscape is still written as 612 by 792,
    // and only the "landscape" entry tells of the turn.
    const QSizeF paper = mLayout.pageSize().size(QPageSize::Point);
    const QMarginsF m = mLayout.margins(QPageLayout::Point);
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
    if (!settings.startsWith(kMagic))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(settings.mid(kMagic.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    // A missing entry, or one of the wrong type, reads as 0, so the check below also refuses a
    // string without a size or resolution. The paper is found by its size; "paperId" is not
    // consulted.
    const double width = o.value("paperWidth").toDouble();
    const double height = o.value("paperHeight").toDouble();
    const int hres = o.value("hres").toInt();
    const int vres = o.value("vres").toInt();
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
    // Members change only here, after the last check that can return false, so a refused string
    // leaves the setup intact.
    mLayout = layout;
    mHorizontalDpi = hres;
    mVerticalDpi = vres;
    return true;
}

bool PrinterSetup::PageSetupDialog(QWidget* parent)
{
    // A set runner replaces the dialog entirely, and its result is returned as it is.
    if (runner())
        return runner()(*this, parent);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(mLayout);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only the layout is taken back; the resolution keeps its value whatever the printer used.
    // Cancelling returns before this and changes nothing.
    SetPageLayout(printer.pageLayout());
    return true;
}

void PrinterSetup::SetDialogRunner(DialogRunner r) { runner() = std::move(r); }

// Equal when paper, orientation, margins and resolutions all match. QJsonObject keeps its keys
// sorted, so equal settings give equal text.
bool operator==(const PrinterSetup& a, const PrinterSetup& b) { return a.SetupString() == b.SetupString(); }
