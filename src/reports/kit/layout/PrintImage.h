#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

// A picture item: shows a stored report image by name.
class PrintImage : public PrintItem {
public:
    PrintImage() = default;
    // From a template's item object ("type" "image").
    explicit PrintImage(const QJsonObject& item);

    // The name of the stored report image.
    QString Name;
    bool RetainAspectRatio = true;
};

} // namespace PAF_PrintKit
