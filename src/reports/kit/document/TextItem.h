#pragma once

#include "reports/kit/document/BoxItem.h"

class FwGraphics;

namespace RKT_Doriza {

// Text in a box, drawn by its renderer's PlainText. With AutoAdjustHeight its
// Bounds take the height the text needs wrapped at Width (plus 2 points),
// never less than the stored Height; that measure uses the item's own style
// only (no group, page or document style counts) and keeps a linked
// background rectangle at the same height. Keys: "type" ("text"), "text",
// "left", "top", "width", "height" (the stored height), "metadata", "style".
//
// Measuring is done on the calling thread's own measuring context, so the
// report thread sizes items while the main thread draws others.
class TextItem : public BoxItem {
public:
    TextItem() : TextItem(QString(), 0, 0, 0, 0) {}
    explicit TextItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    TextItem(const QString& text, double left, double top, double width, double height);
    // The style first (nil: "Style cannot be Nil"), then a negative width or
    // height raises RuntimeException without a message.
    TextItem(const QString& text, double left, double top, double width, double height, StyleSetPtr style);
    // Copies text, box, the two flags and FieldName; shares style and metadata.
    explicit TextItem(const std::shared_ptr<const TextItem>& other);

    QString Text() const { return m_sText; }
    // A text that differs byte for byte (letter case counts) is stored and notified.
    void Text(const QString& text);
    bool WrapLines() const { return m_WrapLines; }
    void WrapLines(bool wrap) { m_WrapLines = wrap; }
    bool AutoAdjustHeight() const { return m_AutoAdjustHeight; }
    void AutoAdjustHeight(bool adjust) { m_AutoAdjustHeight = adjust; }

    // The rectangle drawn behind the text, owned by whoever placed it; the
    // text item only keeps its height equal to its own measured height.
    RectItemPtr oBackgroundRect;

    RKT_Doriza::Rect Bounds() const override;
    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    // The item's own text style (no stack); a size below 1 point is 1.
    struct TextStyle {
        bool bold = false, italic = false, underline = false;
        FwColor color;
        QString font;
        double size = 13;
        bool operator==(const TextStyle&) const = default;
    };
    TextStyle OwnTextStyle() const;
    void ApplyTextStyle(FwGraphics& g, const TextStyle& style) const;
    double CalculateTextHeight() const;

    QString m_sText;
    bool m_WrapLines = false;
    bool m_AutoAdjustHeight = false;

    // The last measured height and what it was measured from: bounds are asked
    // for at every paint and layout, the text changes rarely.
    struct Measured {
        bool valid = false;
        QString text;
        double width = 0;
        TextStyle style;
        double needed = 0;
    };
    mutable Measured mMeasured;
};

} // namespace RKT_Doriza
