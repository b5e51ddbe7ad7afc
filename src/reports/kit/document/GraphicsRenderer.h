#pragma once

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/Rect.h"

#include <QStringList>

class FwGraphics;
class MeasureGraphics;

namespace RKT_Doriza {

class BoxItem;

// Draws a report into a graphics context: the screen preview (one renderer
// per painted page) and printing (one per printer page). Keeps the walk's
// style stack (document, page, open groups, innermost last) and the summed
// offset of the open groups; item boxes are mapped through the view and
// widened to whole pixels (left and top down, right and bottom up). Text
// sizes are pixels of the target (TextSize × Scale). Barcodes draw nothing.
// The context belongs to the caller and must outlive
// the renderer; a nil context raises NilObjectException at the first drawing.
class GraphicsRenderer : public IRenderer {
public:
    explicit GraphicsRenderer(FwGraphics* g);
    ~GraphicsRenderer() override;

    // Shares the barcode notice with the other renderers of one document.

    void Barcode(const BarcodeItemPtr& item, const ViewPtr& view) override;
    void BeginDocument(const DocumentPtr& document, const ViewPtr& view) override;
    void BeginGroup(const GroupItemPtr& group, const ViewPtr& view) override;
    void BeginPage(const IPagePtr& page, const ViewPtr& view) override;
    void EndDocument(const DocumentPtr& document, const ViewPtr& view) override;
    void EndGroup(const GroupItemPtr& group, const ViewPtr& view) override;
    void EndPage(const IPagePtr& page, const ViewPtr& view) override;
    void Image(const ImageItemPtr& item, const ViewPtr& view) override;
    void Line(const LineItemPtr& item, const ViewPtr& view) override;
    void Oval(const OvalItemPtr& item, const ViewPtr& view) override;
    void PlainText(const TextItemPtr& item, const ViewPtr& view) override;
    void Rect(const RectItemPtr& item, const ViewPtr& view) override;
    void RoundRect(const RoundRectItemPtr& item, const ViewPtr& view) override;

    // The text layout's steps, open to tests.
    // The item's lines wrapped at Width × scale (g's font size as set by the
    // caller), split at hard line ends afterwards; a blank line is kEndOfLine.
    QStringList TextParagraphCalculate(const TextItem& item, double scale);
    // Each line cut after its last space, tab or "-" that fits `width`
    // (measured in g), the lines joined with kEndOfLine.
    static QString FitTextToWidth(FwGraphics& g, const QString& text, double width);
    // The words spread over `width`; a line wider than it is logged and drawn
    // as it is. A single word that fits is drawn at x.
    static void TextJustify(FwGraphics& g, const QString& text, int64_t x, int64_t y, int64_t width);
    // Splits at every separator; an empty text gives an empty list.
    static QStringList TextSplitStringHotfix(const QString& text, const QString& separator);

private:
    using Box = RKT_Doriza::OutputBox;
    FwGraphics& target() const;
    Box OutputBounds(const ViewPtr& view, const RKT_Doriza::Rect& bounds) const;
    void ApplyLineStyle(const ViewPtr& view, FwGraphics& g, const StyleSetPtr& style) const;
    void ApplyTextStyle(FwGraphics& g, const StyleSetPtr& style) const;
    void Shape(const BoxItem& item, const ViewPtr& view, int kind, double cornerWidth, double cornerHeight);
    void popStyle();

    FwGraphics* g;
    StyleList m_aroStyle;
    double m_dGroupX = 0;
    double m_dGroupY = 0;
    std::unique_ptr<MeasureGraphics> m_pict;
};

} // namespace RKT_Doriza
