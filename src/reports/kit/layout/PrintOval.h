#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

// An oval item.
class PrintOval : public PrintItem {
public:
    PrintOval() = default;
    // From a template's item object ("type" "oval").
    explicit PrintOval(const QJsonObject& item);

    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    // The name of the item's style.
    QString DorizaStyle;
};

} // namespace PAF_PrintKit
