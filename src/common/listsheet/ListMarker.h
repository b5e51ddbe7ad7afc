#pragma once

#include <QColor>
#include <cstdint>

class FwGraphics;

// A small filled right triangle in a corner of a cell, flagging it (for
// instance a field that was changed).
class ListMarker {
public:
    ListMarker() = default;
    ListMarker(const QColor& color, int64_t placement) : Placement(placement), MarkerColor(color) {}

    // Draws in the cell's context and leaves its drawing colour as it was.
    void DrawMarker(FwGraphics& g) const;

    int64_t Placement = 1; // 1 top left, 3 top right; anything else draws nothing
    QColor MarkerColor{0xFF, 0, 0};

private:
    int64_t mMarkerSize = 5; // leg length in pixels
};
