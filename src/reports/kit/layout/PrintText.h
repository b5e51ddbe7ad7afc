#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace PAF_PrintKit {

class PrintStyle;

// A text item of a layout, and the base of field and constant items. Its font,
// emphasis, alignment and colours come from the named style it takes
// (ApplyStyle), which it remembers by name in DorizaStyle; a template keeps
// only that name. Measuring (CalcHeight, CalcWidth) and designer drawing
// always wrap the text at the item's width. Threads and failures as PrintItem;
// the constructors that take a style raise NilObjectException where there is
// no style dictionary to read (ItemStyles.h).
class PrintText : public PrintItem {
public:
    // A bare item with the class defaults and no style, for code that sets
    // every field itself.
    PrintText() = default;
    // A new text item in the designer: the "DefaultStyle" style (or a new
    // default style when the dictionary holds none) applied.
    explicit PrintText(IDesignCanvas* canvas);
    // From a template's item object ("type" "text"; a field and a constant
    // read their own members on top): "Border", "canGrow", "data", "Format",
    // "Locked", "visible", "WrapLines", "uid" (through the identifier rules),
    // the style named by "style" (a name the dictionary does not hold gives a
    // new default style), "BorderColor", "BorderDouble", "BorderType",
    // "BorderWeight" (1 when missing), "position". A malformed "position"
    // raises (PrintItemJSON::Position) with the members before it read.
    explicit PrintText(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Text; }

    // 0 the default alignment (drawn left), 1 left, 2 centre, 3 right,
    // 4 justify (drawn left); other codes are drawn right.
    int64_t Alignment = 0;
    bool Bold = false;
    bool Border = false;
    FwColor BorderColor = FwColor(0, 0, 0);
    // A second border line outside the first.
    bool BorderDouble = false;
    // 0 a line above the item, 1 along its bottom, 2 a rectangle one unit
    // outside it; any other code draws no border.
    int64_t BorderType = 0;
    // Pen width of the border lines.
    int64_t BorderWeight = 0;
    // The measured height may exceed Height.
    bool CanGrow = false;
    // The text the item shows; a field holds its field's name here.
    QString Data;
    // The display format of values; kept in the template, unused here.
    QString Format;
    bool Italic = false;
    // The most lines CalcHeight counts; never stored in a template.
    int64_t MaxLines = 100;
    // The name of the style last applied.
    QString DorizaStyle;
    QString TextFont = QStringLiteral("Arial");
    int64_t TextSize = 12;
    bool Underline = false;
    // Whether the text may wrap in the produced report.
    bool WrapLines = false;

    // Takes the style's font, size, emphasis, alignment ("Left" 1, "Center"
    // 2, "Right" 3, "Justify" 4, any other word 0; letter case ignored), text
    // colour as ForeColor, fill colour and name.
    void ApplyStyle(const PrintStyle& style);

    // 0 "Top", 1 "Bottom", 2 "Square": a new map on every call.
    static QMap<int64_t, QString> BorderTypes();

    // The height the item's text needs on `g` (whole units): at least one
    // line with CanGrow; without it the item shrinks to its lines but keeps a
    // larger Height, never below one line unless it has no line at all.
    int64_t CalcHeight(FwGraphics& g);
    // The width of the widest line of the text (whole units); -1 without a line.
    int64_t CalcWidth(FwGraphics& g);

    // Base fields, then the seventeen text fields when the source is a text kind.
    void Clone(const PrintItem& source) override;
    // Hatch (invisible), fill and text in a context clipped to the item; the
    // border outside it on `g`; the base marks on top. A line wider than the
    // item loses leading characters until it fits. Raises Height to one line
    // (in layout units) when it is lower.
    void Draw(FwGraphics& g, double scale) override;
    // "type", "uid", "Border", "canGrow", "data", "Format", "Locked",
    // "visible", "WrapLines", "BorderColor", "BorderDouble", "BorderType",
    // "BorderWeight", "style", "position", in this order.
    OrderedJsonObject SerializeJSON() const override;

    const PropertyTable& Properties() const override;
    static const PropertyTable& TextProperties();

protected:
    // Font settings on `g` in the order the Parts give, at `size`.
    void SetFont(FwGraphics& g, double size) const;
    // The designer's cross-hatch of an invisible text item over `c`.
    static void DrawHatch(FwGraphics& c);
    // Draws `lines` on the clip `c` as the text item lays them out: baselines
    // one line apart from the ascent, leading characters cut from lines wider
    // than Width, x by the alignment (`justifyRight`: code 4 flush right).
    void DrawLines(FwGraphics& c, const QStringList& lines, double lineHeight, double scale, bool justifyRight) const;
    // Applies the style of the name, or a new default style when the style
    // dictionary holds no such name.
    void ApplyNamedStyle(const QString& name);

private:
    // Hatch, or fill and lines, on the item's clip; false when only the base
    // marks are left to draw (an invisible item, an empty constant).
    bool drawContent(FwGraphics& c, double scale);
};

} // namespace PAF_PrintKit
