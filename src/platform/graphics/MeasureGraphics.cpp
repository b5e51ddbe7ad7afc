#include "platform/graphics/MeasureGraphics.h"

#include <cmath>

namespace MeasureGraphicsDetail {

namespace {
QImage measurePicture()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMeter = int(std::lround(MeasureGraphics::kDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}
} // namespace

Device::Device() : image(measurePicture()), painter(&image) {}

} // namespace MeasureGraphicsDetail

MeasureGraphics::MeasureGraphics() : QPainterGraphics(painter)
{
    // Fonts are measured at the picture's 72 dots per inch, not at the
    // screen's, so a point is a pixel for every text unit.
    SetMeasureOnDevice(true);
}
