/*
 * Turns the walk over a report document into PDF engine calls. The Begin methods push a style, if
 * there is one, and for a group add its offset; the matching End methods take both back, so the
 * calls must nest and styles and group positions must not change in between. Item methods compute
 * their place from view and group offset, look up their styles through the stack and draw at once.
 * EndDocument closes the PDF and, without a valid output file, keeps its bytes in m_sBuffer.
 */
#include "reports/kit/pdf/Renderer.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/IPage.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/PictureCache.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "reports/kit/pdf/DynaPDF.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"

#include <QPainter>

#include <cmath>

using namespace RKT_Doriza;

namespace RKT_DorizaDynaPDF {

namespace {

// The fourth number is transparency, not opacity: 0 is solid and 255 is invisible, the reverse of
// Qt's alpha.
constexpr FwColor kOpaqueBlack(0, 0, 0, 0);
constexpr FwColor kNoFill(0, 0, 0, 255);
// A point is 1/72 inch, so this is 300 / 72.
constexpr double kPixelsPerPoint = 4.166666666666667; // 300 pixels per inch
constexpr int kBold = 0x2BC00000;
constexpr int kItalic = 1;
constexpr int kUnderline = 4;
constexpr int kCodePage = 39;
enum ShapeKind { kRectShape, kOvalShape, kRoundRectShape };

// Red goes into the lowest byte: 255, 128, 0 gives 255 + 128 * 256 = 33023. Transparency is
// dropped.
int engineColor(FwColor c) { return c.Red() + c.Green() * 256 + c.Blue() * 65536; }

// The result is the align argument of WriteFText. Letter case does not matter, and an empty or
// unknown word gives 0.
int alignment(const QString& word)
{
    if (word.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        return 2;
    if (word.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
        return 1;
    if (word.compare(QLatin1String("justify"), Qt::CaseInsensitive) == 0)
        return 3;
    return 0;
}

// The picture's transparency as the engine's mask: black opaque, white transparent.
QImage maskOf(const QImage& picture)
{
    QImage mask(picture.size(), QImage::Format_Grayscale8);
    // After the conversion each pixel is one QRgb whatever the source format was, which the cast
    // below needs. Rows are fetched one by one because an 8-bit image pads its lines to four
    // bytes.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = uchar(255 - qAlpha(line[x]));
    }
    return mask;
}

QImage padded(const QImage& scaled, int width, int height)
{
    QImage pad(width, height, QImage::Format_ARGB32);
    // The white is opaque, so transparent parts of the picture drawn over it turn white as well.
    pad.fill(QColor(255, 255, 255));
    QPainter p(&pad);
    p.drawImage(QPointF(0, 0), scaled);
    return pad;
}

} // namespace

Renderer::Renderer(const FolderItem& outputFile) : m_fOut(outputFile), m_oPDF(std::make_unique<DynaPDF>()) {}

Renderer::~Renderer() = default;

int Renderer::SetFontsPath(const FolderItem& folder, bool recursive)
{
    return m_oPDF->AddFontSearchPath(folder.NativePath(), recursive);
}

Renderer::Box Renderer::OutputBounds(const ViewPtr& view, const RKT_Doriza::Rect& r) const
{
    // The group offset is added in document units, before the view converts the box.
    return OutputBoxOf(*Required(view), r.Left() + m_dGroupX, r.Top() + m_dGroupY, r.Width(), r.Height());
}

Variant Renderer::lookup(const StyleSetPtr& style, const QString& key, const Variant& def) const
{
    return LookupStyleValue(style, key, def, &m_aroStyle);
}

void Renderer::ApplyLineStyle(const ViewPtr& view, DynaPDFMBS& pdf, const StyleSetPtr& style) const
{
    const FwColor color = ToColor(lookup(style, QStringLiteral("LineColor"), ColorValue(kOpaqueBlack)));
    const double width = ToDouble(lookup(style, QStringLiteral("LineWidth"), qlonglong(1)));
    pdf.SetStrokeColor(engineColor(color));
    // The width follows the view's scale, as the text size does in applyTextStyle.
    pdf.SetLineWidth(Required(view)->Scale * width);
}

void Renderer::popStyle()
{
    // An End call without its Begin ends in an exception here; pop_back on an empty list would be
    // undefined.
    if (m_aroStyle.empty())
        throw OutOfBoundsException();
    m_aroStyle.pop_back();
}

void Renderer::BeginDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    Required(document);
    // The engine's results are not acted on: its failures reach the user
    // through its Error event.
    m_oPDF->CreateNewPDF(m_fOut);
    m_oPDF->SetResolution(300);
    m_oPDF->SetPageCoords(1);
    // Group offsets start from zero, so the first page's items are placed from the page's own
    // corner.
    m_dGroupX = 0;
    m_dGroupY = 0;
    if (document->Style())
        m_aroStyle.push_back(document->Style());
}

void Renderer::EndDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    Required(document);
    m_dGroupX = 0;
    m_dGroupY = 0;
    if (document->Style())
        popStyle();
    // The buffer is read only after closing, when the PDF is complete.
    m_oPDF->CloseFile();
    if (!m_fOut.IsValid())
        m_sBuffer = m_oPDF->GetBuffer();
}

void Renderer::BeginPage(const IPagePtr& page, const ViewPtr& view)
{
    (void)view;
    Required(page);
    // The size is set before Append so that the page it opens gets it.
    m_oPDF->SetPageWidth(page->Width());
    m_oPDF->SetPageHeight(page->Height());
    m_oPDF->Append();
    if (page->Style())
        m_aroStyle.push_back(page->Style());
}

void Renderer::EndPage(const IPagePtr& page, const ViewPtr& view)
{
    (void)view;
    if (Required(page)->Style())
        popStyle();
    m_oPDF->EndPage();
}

void Renderer::BeginGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    (void)view;
    // Offsets of nested groups add up: with groups at left 20 and 15, an item at 5 lands at 40.
    m_dGroupX += Required(group)->Left();
    m_dGroupY += group->Top();
    if (group->Style())
        m_aroStyle.push_back(group->Style());
}

void Renderer::EndGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    (void)view;
    // Subtracts what BeginGroup added, which brings back the enclosing group's offset.
    m_dGroupX -= Required(group)->Left();
    m_dGroupY -= group->Top();
    if (group->Style())
        popStyle();
}

void Renderer::shape(const Item& item, const RKT_Doriza::Rect& bounds, const ViewPtr& view, int kind, double cornerWidth,
                     double cornerHeight)
{
    const Box box = OutputBounds(view, bounds);
    // Returns before a colour or line width is set, so an empty shape leaves the engine's state as
    // it was.
    if (box.Empty())
        return;
    double rWidth = 0, rHeight = 0;
    // Corners are rounded to whole units, as the box is widened to them. The view can be used
    // without a check because OutputBounds has already passed it through Required.
    if (kind == kRoundRectShape) {
        rWidth = std::round(view->ViewWFromWidth(cornerWidth));
        rHeight = std::round(view->ViewHFromHeight(cornerHeight));
    }
    ApplyLineStyle(view, *m_oPDF, item.Style());
    const FwColor fill = ToColor(lookup(item.Style(), QStringLiteral("FillColor"), ColorValue(kNoFill)));
    // The outline is drawn in both modes; a fill is added unless its colour is fully transparent.
    // A partly transparent fill is painted in its full colour, since engineColor carries no
    // transparency.
    int mode = DynaPDFMBS::kStroke;
    if (fill.Alpha() != 255) {
        m_oPDF->SetFillColor(engineColor(fill));
        mode = DynaPDFMBS::kFillStroke;
    }
    const double x = double(box.x), y = double(box.y), w = double(box.w), h = double(box.h);
    switch (kind) {
    case kRectShape: m_oPDF->Rectangle(x, y, w, h, mode); break;
    case kOvalShape: m_oPDF->Ellipse(x, y, w, h, mode); break;
    default: m_oPDF->RoundRectEx(x, y, w, h, rWidth, rHeight, mode); break;
    }
}

void Renderer::Rect(const RectItemPtr& item, const ViewPtr& view)
{
    shape(*Required(item), item->Bounds(), view, kRectShape, 0, 0);
}

void Renderer::Oval(const OvalItemPtr& item, const ViewPtr& view)
{
    shape(*Required(item), item->Bounds(), view, kOvalShape, 0, 0);
}

void Renderer::RoundRect(const RoundRectItemPtr& item, const ViewPtr& view)
{
    shape(*Required(item), item->Bounds(), view, kRoundRectShape, item->CornerWidth(), item->CornerHeight());
}

void Renderer::Line(const LineItemPtr& item, const ViewPtr& view)
{
    const View& v = *Required(view);
    Required(item);
    ApplyLineStyle(view, *m_oPDF, item->Style());
    // A line does not go through OutputBounds, so the group offset is added to both ends here.
    m_oPDF->MoveTo(v.ViewXFromX(item->X1() + m_dGroupX), v.ViewYFromY(item->Y1() + m_dGroupY));
    m_oPDF->LineTo(v.ViewXFromX(item->X2() + m_dGroupX), v.ViewYFromY(item->Y2() + m_dGroupY));
    m_oPDF->ClosePath(DynaPDFMBS::kStroke);
}

QImage Renderer::PadImage(const QImage& picture, int64_t width, int64_t height)
{
    if (picture.isNull())
        throw NilObjectException();
    // The proportions must match exactly: 400 by 200 in a box of 200 by 100 is 2 == 2 and returns
    // the picture as it is, while 401 by 200 is padded.
    if (double(picture.width()) / double(picture.height()) == double(width) / double(height))
        return picture;
    // The padded picture has the box's size in pixels: a box of 72 by 36 points gives about 300 by
    // 150, where a square picture fills the left half and the rest stays white.
    const int w = PictureSide(double(width) * kPixelsPerPoint);
    const int h = PictureSide(double(height) * kPixelsPerPoint);
    return padded(ScalePictureToFit(picture, w, h), w, h);
}

QImage Renderer::PadImage(const FwPicture& picture, int64_t width, int64_t height)
{
    const QSize own = PictureCache::Size(picture);
    if (own.isEmpty())
        throw NilObjectException();
    const int w = PictureSide(double(width) * kPixelsPerPoint);
    const int h = PictureSide(double(height) * kPixelsPerPoint);
    // With equal proportions the width alone tells whether the picture exceeds the target, so the
    // height needs no test.
    if (double(own.width()) / double(own.height()) == double(width) / double(height)) {
        // The picture itself, decoded no larger than the engine keeps it.
        return PictureCache::Decoded(picture, own.width() <= w ? own : FittedPictureSize(own, w, h));
    }
    return padded(ScalePictureToFit(picture, w, h), w, h);
}

void Renderer::Image(const ImageItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    // A null picture is skipped here because PadImage throws for a picture without a size.
    const FwPicture picture = item->Image();
    if (picture.isNull())
        return;
    QImage image;
    if (item->RetainAspectRatio()) {
        image = PadImage(picture, box.w, box.h);
    } else {
        // Stretched over the box: decoded at no more than the box at 300 pixels per inch.
        const QSize own = PictureCache::Size(picture);
        // Each side is limited on its own, since the picture is stretched anyway: 1000 by 100
        // pixels in a box of 72 by 72 points is decoded at about 300 by 100. A side is never
        // enlarged; the engine stretches it.
        const int w = std::min(own.width(), PictureSide(double(box.w) * kPixelsPerPoint));
        const int h = std::min(own.height(), PictureSide(double(box.h) * kPixelsPerPoint));
        image = PictureCache::Decoded(picture, QSize(w, h));
    }
    if (image.isNull())
        return;
    const double x = double(box.x), y = double(box.y), w = double(box.w), h = double(box.h);
    // This goes by the image's format, not its pixels: a padded picture is ARGB32 and gets a mask
    // too, one that is black throughout and hides nothing.
    if (image.hasAlphaChannel())
        m_oPDF->InsertPicture(image, maskOf(image), x, y, w, h);
    else
        m_oPDF->InsertPicture(image, x, y, w, h);
}

int Renderer::applyTextStyle(const StyleSetPtr& style, const ViewPtr& view)
{
    const double size = view->Scale * ToDouble(lookup(style, QStringLiteral("TextSize"), qlonglong(13)));
    // The three flags share no bits, so adding them combines them: bold and underline give
    // 0x2BC00004.
    int flags = 0;
    if (ToBoolean(lookup(style, QStringLiteral("TextBold"), false)))
        flags += kBold;
    if (ToBoolean(lookup(style, QStringLiteral("TextItalic"), false)))
        flags += kItalic;
    if (ToBoolean(lookup(style, QStringLiteral("TextUnderline"), false)))
        flags += kUnderline;
    const FwColor color = ToColor(lookup(style, QStringLiteral("TextColor"), ColorValue(kOpaqueBlack)));
    const QString font = ToText(lookup(style, QStringLiteral("TextFont"), QStringLiteral("Arial")));
    const int align = alignment(ToText(lookup(style, QStringLiteral("TextAlign"), QString())));
    m_oPDF->SetColors(DynaPDFMBS::RGB(color.Red(), color.Green(), color.Blue()));
    const int result = m_oPDF->SetFont(font, flags, size, true, kCodePage);
    // A negative result means the font was not set. The second font is then tried with the same
    // flags and size, and its own result is not looked at.
    if (result < 0) {
        DebugLog::write(QStringLiteral("DynaPDF Font Error Code: %1").arg(result));
        m_oPDF->SetFont(QStringLiteral("Arial Unicode MS"), flags, size, true, kCodePage);
    }
    // The alignment is returned because the engine takes it with the text in WriteFText, not as
    // part of the font.
    return align;
}

void Renderer::PlainText(const TextItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    // The font and colour must be set before the text is written. applyTextStyle uses the view
    // unchecked and relies on the OutputBounds call above.
    const int align = applyTextStyle(item->Style(), view);
    // The engine breaks, aligns and cuts the text within its rectangle.
    m_oPDF->SetTextRect(double(box.x), double(box.y), double(box.w), double(box.h));
    m_oPDF->WriteFText(align, item->Text());
}

void Renderer::Barcode(const BarcodeItemPtr& item, const ViewPtr& view)
{
    // No engine call is made for a barcode. Failing on a non-empty box would
    // pass out of the save and end the program, so a barcode draws nothing.
    OutputBounds(view, Required(item)->Bounds());
}

} // namespace RKT_DorizaDynaPDF
