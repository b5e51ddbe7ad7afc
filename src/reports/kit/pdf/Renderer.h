#pragma once

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/Rect.h"
#include "platform/files/FolderItem.h"

#include <QByteArray>
#include <QImage>

class FwPicture;
class DynaPDFMBS;

namespace RKT_DorizaDynaPDF {

class DynaPDF;

// Writes a whole report document as PDF through the PDF engine: the
// document's Render walks it once, with a view of Scale 1 at origin 0, 0 so
// view units are points. Pages take their own size; items are placed through
// the view with the open groups' offsets, boxes widened to whole units, and
// styles resolved through the walk's style stack. A text item goes to the
// engine whole, into a text rectangle of the item's box: the engine breaks,
// aligns and cuts it, and asks the user about a cut and every other engine
// error (DynaPDF).
// Barcodes write nothing.
//
// With a file the PDF replaces it only when the whole document was written;
// the engine's failures (a file that cannot be created or written, a refused
// page, no pages) are not raised here but reach the user through the engine's
// Error event, and the old file then stays. Without a file the finished PDF is left
// in m_sBuffer. One document per renderer, on the main thread (the engine's
// error dialog is modal).
class Renderer : public RKT_Doriza::IRenderer {
public:
    explicit Renderer(const FolderItem& outputFile = FolderItem());
    ~Renderer() override;

    // After EndDocument without a file: the finished PDF, byte for byte.
    QByteArray m_sBuffer;

    // A folder whose fonts the engine may use (and its subfolders); the
    // engine's result.
    int SetFontsPath(const FolderItem& folder, bool recursive);

    void Barcode(const RKT_Doriza::BarcodeItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void BeginDocument(const RKT_Doriza::DocumentPtr& document, const RKT_Doriza::ViewPtr& view) override;
    void BeginGroup(const RKT_Doriza::GroupItemPtr& group, const RKT_Doriza::ViewPtr& view) override;
    void BeginPage(const RKT_Doriza::IPagePtr& page, const RKT_Doriza::ViewPtr& view) override;
    void EndDocument(const RKT_Doriza::DocumentPtr& document, const RKT_Doriza::ViewPtr& view) override;
    void EndGroup(const RKT_Doriza::GroupItemPtr& group, const RKT_Doriza::ViewPtr& view) override;
    void EndPage(const RKT_Doriza::IPagePtr& page, const RKT_Doriza::ViewPtr& view) override;
    void Image(const RKT_Doriza::ImageItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void Line(const RKT_Doriza::LineItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void Oval(const RKT_Doriza::OvalItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void PlainText(const RKT_Doriza::TextItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void Rect(const RKT_Doriza::RectItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void RoundRect(const RKT_Doriza::RoundRectItemPtr& item, const RKT_Doriza::ViewPtr& view) override;

    // The picture itself when it has the box's proportions, else a picture of
    // the box at 300 pixels per inch, opaque white, with the picture fitted
    // into its top-left corner.
    static QImage PadImage(const QImage& picture, int64_t width, int64_t height);
    static QImage PadImage(const FwPicture& picture, int64_t width, int64_t height);

private:
    using Box = RKT_Doriza::OutputBox;
    Box OutputBounds(const RKT_Doriza::ViewPtr& view, const RKT_Doriza::Rect& bounds) const;
    void ApplyLineStyle(const RKT_Doriza::ViewPtr& view, DynaPDFMBS& pdf, const RKT_Doriza::StyleSetPtr& style) const;
    RKT_Doriza::Variant lookup(const RKT_Doriza::StyleSetPtr& style, const QString& key, const RKT_Doriza::Variant& def) const;
    void shape(const RKT_Doriza::Item& item, const RKT_Doriza::Rect& bounds, const RKT_Doriza::ViewPtr& view, int kind,
               double cornerWidth, double cornerHeight);
    // Sets the engine's text colour and font from the style; the alignment.
    int applyTextStyle(const RKT_Doriza::StyleSetPtr& style, const RKT_Doriza::ViewPtr& view);
    void popStyle();

    RKT_Doriza::StyleList m_aroStyle;
    double m_dGroupX = 0;
    double m_dGroupY = 0;
    FolderItem m_fOut;
    std::unique_ptr<DynaPDF> m_oPDF;
};

} // namespace RKT_DorizaDynaPDF
