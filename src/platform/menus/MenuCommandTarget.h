#pragma once

#include <QString>

// A control that takes menu commands while it has the keyboard focus (a
// list's Select All, a canvas's Copy). A chosen item is offered to the
// focused control and its parents first, then to the window's handlers.
class MenuCommandTarget {
public:
    virtual ~MenuCommandTarget() = default;
    // Answers true when the control acted on the item.
    virtual bool MenuCommand(const QString& itemName) = 0;
};
