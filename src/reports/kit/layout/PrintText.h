#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <cstdint>

namespace PAF_PrintKit {

// A text item of a layout: the base of field and constant items.
class PrintText : public PrintItem {
public:
    QString TextFont = QStringLiteral("Arial");
    int64_t TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // 1 left, 2 centre, 3 right, 4 justify; 0 the default alignment.
    int64_t Alignment = 0;
    // The name of the item's style.
    QString DorizaStyle;
};

} // namespace PAF_PrintKit
