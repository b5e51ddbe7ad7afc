#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <cstdint>

namespace PAF_PrintKit {

// A barcode item with a fixed text.
class PrintBarcode : public PrintItem {
public:
    PrintBarcode() = default;
    // From a template's item object ("type" "barcode").
    explicit PrintBarcode(const QJsonObject& item);

    // Index into the barcode item's list of symbologies.
    int64_t BarcodeFormat = 8;
    QString BarcodeText;
};

} // namespace PAF_PrintKit
