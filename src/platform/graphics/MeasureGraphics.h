#pragma once

#include "platform/graphics/QPainterGraphics.h"

#include <QImage>
#include <QPainter>

namespace MeasureGraphicsDetail {
// The picture and painter a MeasureGraphics draws on; a base of its own so
// that both exist before the QPainterGraphics that holds the painter.
struct Device {
    Device();
    QImage image;
    QPainter painter;
};
} // namespace MeasureGraphicsDetail

// The drawing adapter on its own 1 × 1 picture at 72 dots per inch, for
// measuring text where no window is: one pixel is one point there, so a text
// size means the same in points and in pixels, and every measure comes out in
// points. It owns its picture and painter, so any thread may make one and
// measure on it (report items sizing their text on the report thread); one
// instance serves one thread at a time. Drawing through it is allowed and
// lands on the 1 × 1 picture.
class MeasureGraphics : private MeasureGraphicsDetail::Device, public QPainterGraphics {
public:
    MeasureGraphics();
    MeasureGraphics(const MeasureGraphics&) = delete;
    MeasureGraphics& operator=(const MeasureGraphics&) = delete;

    static constexpr int kDotsPerInch = 72;
};
