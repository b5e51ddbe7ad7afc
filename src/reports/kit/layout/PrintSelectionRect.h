#pragma once

#include "reports/kit/layout/PrintItem.h"

namespace PAF_PrintKit {

// The design canvas's rubber-band rectangle: an item that always shows its
// grey boundary and is no layout item.
class PrintSelectionRect : public PrintItem {
public:
    PrintSelectionRect() = default;
    explicit PrintSelectionRect(IDesignCanvas* canvas) : PrintItem(canvas) {}

    ItemKind kind() const override { return ItemKind::SelectionRect; }
};

} // namespace PAF_PrintKit
