#include "reports/kit/engine/ReportPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>

#include <cmath>

namespace ReportPictures {

QSize BoxPixels(double width, double height)
{
    if (!(width > 0) || !(height > 0))
        return {};
    auto pixels = [](double points) { return int(std::min(32767.0, std::ceil(points / 72.0 * kDotsPerInch))); };
    return QSize(pixels(width), pixels(height));
}

FwPicture Decode(const QByteArray& bytes, QSize box)
{
    if (bytes.isEmpty())
        return {};
    QByteArray data = bytes; // QBuffer needs a non-const array; the copy shares the bytes
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    const bool scale
        = size.isValid() && box.isValid() && !box.isEmpty() && (size.width() > box.width() || size.height() > box.height());
    // A reader that decodes straight at a smaller size (JPEG) never holds the
    // source's pixels; any other decodes them all before it scales.
    const bool decodesSmaller = scale && reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!decodesSmaller && size.isValid() && qint64(size.width()) * qint64(size.height()) > kMostPixels)
        return {};
    if (scale)
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * qint64(image.height()) > kMostPixels)
        return {};
    if (!scale)
        return FwPicture::fromBytes(bytes);
    if (!image.hasAlphaChannel())
        return FwPicture::fromImage(image, 90);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return FwPicture::fromBytes(png);
}

} // namespace ReportPictures
