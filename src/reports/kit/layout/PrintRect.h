#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

// A rectangle item, with rounded corners when the corner sizes are above 0.
class PrintRect : public PrintItem {
public:
    PrintRect() = default;
    // From a template's item object ("type" "rect").
    explicit PrintRect(const QJsonObject& item);

    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    double CornerWidth = 0;
    double CornerHeight = 0;
    // The name of the item's style.
    QString DorizaStyle;
};

} // namespace PAF_PrintKit
