#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/FwColor.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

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

    // The style record: all fourteen fields in table order, each a JSON string
    // ("True"/"False", decimal numbers without a fraction for whole values,
    // colours as FwColor::ToHexText).
    static OrderedJsonObject SerializeJSON(const PrintStyle& style);

    // True when every field but Name is equal: numbers and colours exactly,
    // the three texts (TextAlign, TextFont, Type) without regard to letter case.
    bool CompareAllButName(const PrintStyle& other) const;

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
