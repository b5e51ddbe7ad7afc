#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <cstdint>

namespace PAF_PrintKit {

// A barcode item: a fixed text and the number of the symbology to encode it
// with (any number is kept). The designer shows it as a grey box; a report
// run hands box, symbology and text to the document's barcode item.
class PrintBarcode : public PrintItem {
public:
    PrintBarcode() = default;
    // The base constructor, symbology 8 ("Code 39"), no text.
    explicit PrintBarcode(IDesignCanvas* canvas) : PrintItem(canvas) {}
    // From a template's item object ("type" "barcode"): "BarcodeFormat" (8
    // when missing), "BarcodeText", "Locked", "visible", "uid", "position".
    explicit PrintBarcode(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Barcode; }

    // A key of RKT_Doriza::BarcodeItem's symbology table.
    int64_t BarcodeFormat = 8;
    // Encoded as it stands.
    QString BarcodeText;

    // Base fields, then BarcodeFormat and BarcodeText; a source of another
    // kind raises IllegalCastException after the base part.
    void Clone(const PrintItem& source) override;
    // A 0x999999 box over the scaled frame, then the base marks.
    void Draw(FwGraphics& g, double scale) override;
    // "BarcodeFormat", "BarcodeText", "type", "Locked", "visible", "uid",
    // "position", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit
