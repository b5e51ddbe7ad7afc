/*
 * Fills a triangle whose right angle sits in the cell's top left or top right corner, with both
 * legs mMarkerSize long, then restores the drawing colour.
 */
#include "common/listsheet/ListMarker.h"

#include "platform/graphics/FwGraphics.h"

void ListMarker::DrawMarker(FwGraphics& g) const
{
    const QColor kept = g.ForeColor();
    g.ForeColor(MarkerColor);
    const double s = double(mMarkerSize);
    if (Placement == 1) {
        g.FillPolygon(QPolygonF{QPointF(0, 0), QPointF(0, s), QPointF(s, 0)});
    } else if (Placement == 3) {
        const double w = double(int64_t(g.Width()));
        g.FillPolygon(QPolygonF{QPointF(w, 0), QPointF(double(int64_t(g.Width() - s)), 0), QPointF(w, s)});
    }
    g.ForeColor(kept);
}
