#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// The renderer interface: the walk over a document calls one operation per
// element, each with the element and the walk's one view. Calls are nested
// strictly (document around pages, page around its items, group around its
// children); items carry coordinates relative to their container, and keeping
// the group offset and the style stack is the renderer's business. A renderer
// may leave operations empty. An exception from any operation ends the walk
// where it stands; the End operations still open are not called.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Barcode(const BarcodeItemPtr& item, const ViewPtr& view) = 0;
    virtual void BeginDocument(const DocumentPtr& document, const ViewPtr& view) = 0;
    virtual void BeginGroup(const GroupItemPtr& group, const ViewPtr& view) = 0;
    virtual void BeginPage(const IPagePtr& page, const ViewPtr& view) = 0;
    virtual void EndDocument(const DocumentPtr& document, const ViewPtr& view) = 0;
    virtual void EndGroup(const GroupItemPtr& group, const ViewPtr& view) = 0;
    virtual void EndPage(const IPagePtr& page, const ViewPtr& view) = 0;
    virtual void Image(const ImageItemPtr& item, const ViewPtr& view) = 0;
    virtual void Line(const LineItemPtr& item, const ViewPtr& view) = 0;
    virtual void Oval(const OvalItemPtr& item, const ViewPtr& view) = 0;
    virtual void PlainText(const TextItemPtr& item, const ViewPtr& view) = 0;
    virtual void Rect(const RectItemPtr& item, const ViewPtr& view) = 0;
    virtual void RoundRect(const RoundRectItemPtr& item, const ViewPtr& view) = 0;
};

} // namespace RKT_Doriza
