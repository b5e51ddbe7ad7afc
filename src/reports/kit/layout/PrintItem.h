#pragma once

#include "platform/FwColor.h"

namespace PAF_PrintKit {

// The base of every object of a report layout: the layout items proper, the
// bands that hold them and the design canvas's selection rectangle. Items are
// held through std::shared_ptr by their band.
class PrintItem {
public:
    PrintItem() = default;
    virtual ~PrintItem();
    PrintItem(const PrintItem&) = default;
    PrintItem& operator=(const PrintItem&) = default;

    // Fill colour of the item's content.
    FwColor FillColor = FwColor(0xFF, 0xFF, 0xFF);
    // Foreground colour of the item's content; the text colour of text items.
    FwColor ForeColor = FwColor(0, 0, 0);
};

} // namespace PAF_PrintKit
