/*
 * Draws the selection's black outline from its signed extents, without the base item's marks.
 */
#include "reports/kit/layout/PrintSelectionRect.h"

#include "platform/graphics/FwGraphics.h"

namespace PAF_PrintKit {

void PrintSelectionRect::Draw(FwGraphics& g, double scale)
{
    g.ForeColor(QColor(0, 0, 0));
    g.DrawRect(Left * scale, Top * scale, Width * scale, Height * scale);
}

} // namespace PAF_PrintKit
