#pragma once

#include "reports/kit/layout/PrintText.h"

namespace PAF_PrintKit {

// A constant item: a text item that prints the value of a report constant of
// the data source. It stores only the key; the designer shows the key, a
// report run the value. Data, the format, wrapping and border members stay
// unused and are not in its template object.
class PrintConstant : public PrintText {
public:
    // A bare item with the class defaults and no style.
    PrintConstant() = default;
    // A new constant item in the designer, in the "DefaultStyle" style.
    explicit PrintConstant(IDesignCanvas* canvas);
    // From a template's item object ("type" "constant"): "constant",
    // "Locked", "visible", "canGrow", "uid", the style named by "style",
    // "position".
    explicit PrintConstant(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Constant; }

    // The key of the report constant whose value the item prints.
    QString ConstantKey;

    // The text item's copy, the text attributes and UID once more, then the
    // key; a source of another kind raises IllegalCastException after the
    // text part.
    void Clone(const PrintItem& source) override;
    // The key in the item's text attributes on a clip of the item (an empty
    // key draws nothing at all, not even the marks), then the text item's
    // drawing, which adds the base marks.
    void Draw(FwGraphics& g, double scale) override;
    // "type", "uid", "constant", "Locked", "visible", "canGrow", "style",
    // "position", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit
