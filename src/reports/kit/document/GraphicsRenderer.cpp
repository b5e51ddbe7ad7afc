/*
 * Turns the walk over a report into drawing calls on a graphics context. The begin calls for
 * document, page and group push a style, if there is one, and groups also add to a running offset;
 * the matching end calls undo both, so they must come in pairs and properly nested. Each box item
 * is shifted by that offset, mapped through the view to whole pixels and skipped when its box is
 * empty. Colours and widths are looked up from the item's own style, the style stack and a
 * default.
 */
#include "reports/kit/document/GraphicsRenderer.h"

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
#include "reports/kit/document/View.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/runtime/OrvException.h"

#include <cmath>

namespace RKT_Doriza {

namespace {
// The fourth component is transparency, not opacity: 0 is solid and 255 paints nothing, which is
// why Shape tests the fill against 255.
constexpr FwColor kOpaqueBlack(0, 0, 0, 0);
constexpr FwColor kNoFill(0, 0, 0, 255);
enum ShapeKind { kRectShape, kOvalShape, kRoundRectShape };
} // namespace

GraphicsRenderer::GraphicsRenderer(FwGraphics* graphics) : g(graphics) {}

GraphicsRenderer::~GraphicsRenderer() = default;

FwGraphics& GraphicsRenderer::target() const { return *Required(g); }

GraphicsRenderer::Box GraphicsRenderer::OutputBounds(const ViewPtr& view, const RKT_Doriza::Rect& r) const
{
    // The group offset is added in report units, before the view maps them, so it scales with the
    // item: a child at 5 in a group at 10 is mapped from 15. Width and height take no offset.
    return OutputBoxOf(*Required(view), r.Left() + m_dGroupX, r.Top() + m_dGroupY, r.Width(), r.Height());
}

void GraphicsRenderer::ApplyLineStyle(const ViewPtr& view, FwGraphics& graphics, const StyleSetPtr& style) const
{
    graphics.ForeColor(
        ToColor(LookupStyleValue(style, QStringLiteral("LineColor"), ColorValue(kOpaqueBlack), &m_aroStyle)).ToQColor());
    const double width = ToDouble(LookupStyleValue(style, QStringLiteral("LineWidth"), 1.0, &m_aroStyle));
    // Rounded up to whole pixels, so width 1 at Scale 1.5 gives a pen of 2. A result of 0, as from
    // a LineWidth of 0, becomes 1, so such a line is still drawn one pixel wide.
    int64_t pen = SaturatedInteger(std::ceil(Required(view)->Scale * width));
    if (pen == 0)
        pen = 1;
    graphics.PenSize(double(pen));
}

void GraphicsRenderer::popStyle()
{
    // An end call without a style pushed for it raises here instead of popping an empty list.
    if (m_aroStyle.empty())
        throw OutOfBoundsException();
    m_aroStyle.pop_back();
}

void GraphicsRenderer::BeginDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    m_dGroupX = 0;
    m_dGroupY = 0;
    // Only a style that exists is pushed, and EndDocument repeats this test to decide whether to
    // pop. The style must therefore not be set or cleared between the two calls; pages and groups
    // follow the same rule.
    if (Required(document)->Style())
        m_aroStyle.push_back(document->Style());
}

void GraphicsRenderer::EndDocument(const DocumentPtr& document, const ViewPtr& view)
{
    (void)view;
    m_dGroupX = 0;
    m_dGroupY = 0;
    if (Required(document)->Style())
        popStyle();
}

void GraphicsRenderer::BeginPage(const IPagePtr& page, const ViewPtr& view)
{
    const View& v = *Required(view);
    Required(page);
    FwGraphics& graphics = target();
    // The edges are rounded outward and the size is taken from the rounded edges, so partly
    // covered pixels turn white too: a page mapped to 0.4 through 99.2 fills 0 to 100.
    const int64_t left = SaturatedInteger(std::floor(v.ViewXFromX(0)));
    const int64_t top = SaturatedInteger(std::floor(v.ViewYFromY(0)));
    const int64_t right = SaturatedInteger(std::ceil(v.ViewXFromX(page->Width())));
    const int64_t bottom = SaturatedInteger(std::ceil(v.ViewYFromY(page->Height())));
    graphics.ForeColor(FwColor(255, 255, 255).ToQColor());
    graphics.FillRect(double(left), double(top), double(right - left), double(bottom - top));
    if (page->Style())
        m_aroStyle.push_back(page->Style());
}

void GraphicsRenderer::EndPage(const IPagePtr& page, const ViewPtr& view)
{
    (void)view;
    if (Required(page)->Style())
        popStyle();
}

void GraphicsRenderer::BeginGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    (void)view;
    // Offsets add up over nested groups: a group at 10 inside one at 20 draws its children at 30.
    // EndGroup subtracts the group's Left and Top as they are then, so the origin must not change
    // while the children are drawn.
    m_dGroupX += Required(group)->Left();
    m_dGroupY += group->Top();
    if (group->Style())
        m_aroStyle.push_back(group->Style());
}

void GraphicsRenderer::EndGroup(const GroupItemPtr& group, const ViewPtr& view)
{
    (void)view;
    m_dGroupX -= Required(group)->Left();
    m_dGroupY -= group->Top();
    if (group->Style())
        popStyle();
}

void GraphicsRenderer::Shape(const BoxItem& item, const ViewPtr& view, int kind, double cornerWidth, double cornerHeight)
{
    // OutputBounds also raises on a null view, so the code below uses the view without a check of
    // its own.
    const Box box = OutputBounds(view, item.Bounds());
    if (box.Empty())
        return;
    FwGraphics& graphics = target();
    double arcWidth = 0, arcHeight = 0;
    if (kind == kRoundRectShape) {
        // Corner sizes go through the view like the box and are then rounded to whole pixels; the
        // other two kinds leave both at 0 and do not use them.
        arcWidth = double(SaturatedInteger(std::round(view->ViewWFromWidth(cornerWidth))));
        arcHeight = double(SaturatedInteger(std::round(view->ViewHFromHeight(cornerHeight))));
    }
    const double x = double(box.x), y = double(box.y), w = double(box.w), h = double(box.h);
    const FwColor fill = ToColor(LookupStyleValue(item.Style(), QStringLiteral("FillColor"), ColorValue(kNoFill), &m_aroStyle));
    // The fill comes first so that the outline lies on top of it. Both use the context's one fore
    // colour, so ApplyLineStyle has to run after the fill, not before.
    if (fill.Alpha() != 255) {
        graphics.ForeColor(fill.ToQColor());
        switch (kind) {
        case kRectShape: graphics.FillRect(x, y, w, h); break;
        case kOvalShape: graphics.FillOval(x, y, w, h); break;
        default: graphics.FillRoundRect(x, y, w, h, arcWidth, arcHeight); break;
        }
    }
    ApplyLineStyle(view, graphics, item.Style());
    switch (kind) {
    case kRectShape: graphics.DrawRect(x, y, w, h); break;
    case kOvalShape: graphics.DrawOval(x, y, w, h); break;
    default: graphics.DrawRoundRect(x, y, w, h, arcWidth, arcHeight); break;
    }
}

void GraphicsRenderer::Rect(const RectItemPtr& item, const ViewPtr& view) { Shape(*Required(item), view, kRectShape, 0, 0); }

void GraphicsRenderer::Oval(const OvalItemPtr& item, const ViewPtr& view) { Shape(*Required(item), view, kOvalShape, 0, 0); }

void GraphicsRenderer::RoundRect(const RoundRectItemPtr& item, const ViewPtr& view)
{
    Shape(*Required(item), view, kRoundRectShape, item->CornerWidth(), item->CornerHeight());
}

void GraphicsRenderer::Line(const LineItemPtr& item, const ViewPtr& view)
{
    const View& v = *Required(view);
    Required(item);
    FwGraphics& graphics = target();
    // Both ends are rounded down and no box is built, so a horizontal or vertical line is not
    // dropped by an empty-box test. The group offset is added here because OutputBounds is not
    // involved.
    const double x1 = std::floor(v.ViewXFromX(item->X1() + m_dGroupX));
    const double y1 = std::floor(v.ViewYFromY(item->Y1() + m_dGroupY));
    const double x2 = std::floor(v.ViewXFromX(item->X2() + m_dGroupX));
    const double y2 = std::floor(v.ViewYFromY(item->Y2() + m_dGroupY));
    ApplyLineStyle(view, graphics, item->Style());
    graphics.DrawLine(x1, y1, x2, y2);
}

void GraphicsRenderer::Image(const ImageItemPtr& item, const ViewPtr& view)
{
    const Box box = OutputBounds(view, Required(item)->Bounds());
    if (box.Empty())
        return;
    const FwPicture picture = item->Image();
    if (picture.isNull())
        return;
    FwGraphics& graphics = target();
    // With the ratio kept, no size is passed: the picture is drawn at the size ScalePictureToFit
    // gave it, starting at the box's top left corner. Otherwise it is stretched over the whole
    // box.
    if (item->RetainAspectRatio()) {
        const QImage scaled = ScalePictureToFit(picture, box.w, box.h);
        graphics.DrawPicture(scaled, double(box.x), double(box.y));
    } else {
        // Decoded at the box's size, so a large photo is neither decoded
        // whole nor scaled again at every paint.
        const QSize size(PictureSide(double(box.w)), PictureSide(double(box.h)));
        const QImage stretched = PictureCache::Decoded(picture, size);
        graphics.DrawPicture(stretched, double(box.x), double(box.y), double(box.w), double(box.h));
    }
}

// A null item or view still raises as it does for the other box items; the computed box itself is
// dropped.
void GraphicsRenderer::Barcode(const BarcodeItemPtr& item, const ViewPtr& view)
{
    // This renderer draws no barcodes. Failing on a non-empty box would leave
    // the paint event and end the program, so a barcode simply draws nothing.
    OutputBounds(view, Required(item)->Bounds());
}

} // namespace RKT_Doriza
