#pragma once

#include "platform/FwColor.h"

#include <QJsonObject>
#include <QString>

namespace PAF_PrintKit {

// The base of every object of a report layout: the layout items proper, the
// bands that hold them and the design canvas's selection rectangle. Items are
// held through std::shared_ptr by their band. Positions and sizes are points
// relative to the item's band (a band's own Top is its place in the design).
// Plain values: copying an item copies it whole.
class PrintItem {
public:
    PrintItem() = default;
    virtual ~PrintItem();
    PrintItem(const PrintItem&) = default;
    PrintItem& operator=(const PrintItem&) = default;

    // Fill colour of the item's content; a band's background.
    FwColor FillColor = FwColor(0xFF, 0xFF, 0xFF);
    // Foreground colour of the item's content; the text colour of text items.
    FwColor ForeColor = FwColor(0, 0, 0);

    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    // The name band scripts address the item by; may be empty.
    QString UID;
    // Whether the item is printed.
    bool Visible = true;
    // Whether the designer keeps the item from moving and resizing.
    bool Locked = false;

protected:
    // The members every item object holds: "uid", "Locked", "visible" and
    // "position" (left, top, width, height; a missing one keeps the item's
    // place and size).
    void ReadCommonJSON(const QJsonObject& item);
};

} // namespace PAF_PrintKit
