#pragma once

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/Rect.h"
#include "platform/text/Dictionary.h"
#include "platform/files/FolderItem.h"

#include <QStringList>

namespace RKT_Doriza {

// Writes one rendered report page as one HTML 4.01 file: a head whose style
// sheet is built from the styles met on the page, a white page image on a
// grey body, then one absolutely positioned element per item, coordinates in
// the view's units (points for the export, which renders each page with its
// own renderer at Scale 1). Pieces are joined with CR LF; the file is UTF-8
// without byte-order mark. EndPage replaces the file through a save file, so
// a failure raises IOException and leaves the old file as it was.
//
// Font names and alignment words from styles are written only in forms that
// cannot leave their declaration, and a colour without opacity is written as
// the keyword transparent. One walk at a time, on the caller's thread.
class HTMLRenderer : public IRenderer {
public:
    explicit HTMLRenderer(const FolderItem& outputFile);

    // The style sheet under construction: "body, p, td" for the page rule,
    // else "Style" and a number, each key to its rule body.
    const Dictionary& dictStyles() const { return mStyles; }

    // Pushes the style and registers a rule of its own keys (nothing when it
    // declares nothing); the page rule goes under "body, p, td".
    void AddStyle(const StyleSetPtr& style, bool isPage, const ViewPtr& view);
    void Barcode(const BarcodeItemPtr& item, const ViewPtr& view) override;
    void BeginDocument(const DocumentPtr& document, const ViewPtr& view) override;
    void BeginGroup(const GroupItemPtr& group, const ViewPtr& view) override;
    void BeginPage(const IPagePtr& page, const ViewPtr& view) override;
    void EndDocument(const DocumentPtr& document, const ViewPtr& view) override;
    void EndGroup(const GroupItemPtr& group, const ViewPtr& view) override;
    // Writes the page file.
    void EndPage(const IPagePtr& page, const ViewPtr& view) override;
    // The head of the page file, up to and including the page image.
    QString GetHeader(const IPagePtr& page, const ViewPtr& view) const;
    // The output file's content; empty when it is missing or unreadable.
    QString GetHTML() const;
    QString GetStylesCSS() const;
    void Image(const ImageItemPtr& item, const ViewPtr& view) override;
    void InitHTML() { m_arsHTML.clear(); }
    void Line(const LineItemPtr& item, const ViewPtr& view) override;
    void Oval(const OvalItemPtr& item, const ViewPtr& view) override;
    void PlainText(const TextItemPtr& item, const ViewPtr& view) override;
    void Rect(const RectItemPtr& item, const ViewPtr& view) override;
    void RoundRect(const RoundRectItemPtr& item, const ViewPtr& view) override;

    // The class name for a text's resolved text style (registered when new);
    // empty when there is nothing to declare.
    QString GetStyle(const StyleSetPtr& style, const ViewPtr& view);

    // Six upper-case hex digits of red, green and blue, or "transparent" for
    // a colour whose transparency byte is 255.
    static QString HTMLColor(FwColor color);

private:
    using Box = RKT_Doriza::OutputBox;
    Box OutputBounds(const ViewPtr& view, const RKT_Doriza::Rect& bounds) const;
    QString registerRule(const QStringList& declarations, bool isPage);
    Variant lookup(const StyleSetPtr& style, const QString& key, const Variant& defaultValue) const;
    void popStyle();
    // Fills a box element's position, size, fill, border width and border colour.
    void fillBoxElement(QString& element, const Box& box, const StyleSetPtr& style, const View& view) const;
    // Replaces the first occurrence of the placeholder, letter case ignored.
    static void replaceFirst(QString& text, const QString& placeholder, const QString& value);
    static void replaceAll(QString& text, const QString& placeholder, const QString& value);
    // Base64 with a line break after every 76 characters.
    static QString base64Lines(const QByteArray& bytes);
    // "#" and six hex digits, or the keyword transparent.
    static QString cssColor(FwColor color);

    FolderItem m_fOut;
    Dictionary mStyles;
    StyleList m_aroStyle;
    QStringList m_arsHTML;
    double m_dGroupX = 0;
    double m_dGroupY = 0;
};

} // namespace RKT_Doriza
