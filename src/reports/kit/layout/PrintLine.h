#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

// A line item from (Left, Top) to (X2, Y2); its Width and Height are the
// differences of its end points.
class PrintLine : public PrintItem {
public:
    PrintLine() = default;
    // From a template's item object ("type" "line"): "position" holds the two end points.
    explicit PrintLine(const QJsonObject& item);

    double X2 = 0;
    double Y2 = 0;
    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    // The name of the item's style.
    QString DorizaStyle;
};

} // namespace PAF_PrintKit
