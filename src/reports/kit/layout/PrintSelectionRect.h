#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// The design canvas's rubber-band rectangle: no layout item, it belongs to no
// band. Left and Top hold the press point, Width and Height the signed extent
// of the drag (negative to the left or up).
class PrintSelectionRect : public PrintItem {
public:
    PrintSelectionRect() = default;
    explicit PrintSelectionRect(IDesignCanvas* canvas) : PrintItem(canvas) {}

    ItemKind kind() const override { return ItemKind::SelectionRect; }

    // A black outline of the scaled rectangle in the context's pen width,
    // nothing filled; the colour stays black afterwards.
    void Draw(FwGraphics& g, double scale) override;
};

} // namespace PAF_PrintKit
