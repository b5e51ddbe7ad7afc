#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <cstdint>

namespace PAF_PrintKit {

// A text item of a layout: the base of field and constant items. Its look in
// a report comes from the style its DorizaStyle names; font, size, emphasis
// and alignment here are the designer's own copy of that style.
class PrintText : public PrintItem {
public:
    PrintText() = default;
    // From a template's item object ("type" "text"); a field and a constant
    // read their own members on top.
    explicit PrintText(const QJsonObject& item);

    QString TextFont = QStringLiteral("Arial");
    int64_t TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // 1 left, 2 centre, 3 right, 4 justify; 0 the default alignment.
    int64_t Alignment = 0;
    // The name of the item's style.
    QString DorizaStyle;

    // The text as laid out; for a field, the text the designer shows for it.
    QString Data;
    // The display format of values: a date format name or a number pattern.
    QString Format;
    bool WrapLines = false;
    // The item grows downwards to fit its text.
    bool CanGrow = false;

    // The border: a line above (BorderType 0), below (1) or a rectangle
    // around (2) the text, doubled 2 points outside with BorderDouble.
    bool Border = false;
    int64_t BorderType = 0;
    bool BorderDouble = false;
    FwColor BorderColor = FwColor(0, 0, 0);
    int64_t BorderWeight = 1;
};

} // namespace PAF_PrintKit
