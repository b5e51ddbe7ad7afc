#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A constant item: a text item that shows a report constant.
class PrintConstant : public PrintText {
public:
    PrintConstant() = default;
    // From a template's item object ("type" "constant").
    explicit PrintConstant(const QJsonObject& item);

    // The key of the report constant whose value the item shows.
    QString ConstantKey;
};

} // namespace PAF_PrintKit
