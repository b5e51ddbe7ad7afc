#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/graphics/FwColor.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

class Dictionary;

namespace RKT_Doriza {
class StyleSet;
}

namespace PAF_PrintKit {

// A named report style: the text and shape attributes that layout items take
// when the style is applied, and that a report template's "Styles" list and
// the "Styles" preference file store as style records. "Text" styles carry
// font, size, emphasis, alignment and colours; "Shape" styles fill, line and
// corners; every style carries all fourteen fields whatever its kind. Styles
// are shared (std::shared_ptr) between the style dictionary, editors and
// callers; a style is a plain value object with no thread affinity, and a
// report thread works on deep copies (StyleDictionary::Snapshot).
class PrintStyle {
public:
    // The defaults of a new style.
    PrintStyle() = default;
    // Reads a style record: each field whose member of the same name has a
    // non-empty text form takes that value (strings, numbers and Booleans are
    // read; colours from "&h" AARRGGBB or "&c" RRGGBBAA), then a non-empty
    // "name" member replaces Name. Member names match exactly. A colour text
    // that does not read leaves the field's default.
    explicit PrintStyle(const QJsonObject& record);
    // The dictionary form: every field from its key by the framework's value
    // conversion, else its default; "Name" (even empty) before "name".
    explicit PrintStyle(const Dictionary& values);

    // The style record: all fourteen fields in table order, each a JSON string
    // ("True"/"False", decimal numbers without a fraction for whole values,
    // colours as FwColor::ToHexText).
    static OrderedJsonObject SerializeJSON(const PrintStyle& style);

    // True when every field but Name is equal: numbers and colours exactly,
    // the three texts (TextAlign, TextFont, Type) without regard to letter case.
    bool CompareAllButName(const PrintStyle& other) const;

    // The style's sample for the designer's style menus: Name in the style's
    // text attributes on a transparent picture of the name's measured size,
    // filled unless the fill is white (opaque or fully transparent). A null
    // image for a name that measures nothing, or more than 4096 pixels either
    // way. Needs the kit's measuring graphics (NilObjectException before a
    // design canvas opened), whose text attributes it leaves set. Main thread.
    QImage Draw() const;
    // A new document style record: bold, text colour, font, italic, size,
    // underline, and the alignment of the TextAlign word ("Default", "Left",
    // "Center", "Right", "Justify", letter case ignored; another word sets
    // none). No fill, line or name.
    std::shared_ptr<RKT_Doriza::StyleSet> DorizaStyleSet() const;

    bool Bold = false;
    double CornerHeight = 0;
    double CornerWidth = 0;
    FwColor FillColor = FwColor(0xFF, 0xFF, 0xFF);
    bool Italic = false;
    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    QString Name;
    QString TextAlign = QStringLiteral("Left");
    FwColor TextColor = FwColor(0, 0, 0);
    QString TextFont = QStringLiteral("Arial");
    int64_t TextSize = 12;
    // "Text", "Shape", or empty when never set.
    QString Type;
    bool Underline = false;
};

} // namespace PAF_PrintKit
