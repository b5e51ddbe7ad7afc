#include "platform/graphics/RawJpegImporter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

QImage RawJpegImporter::OpenFromString(const QByteArray& data) const
{
    if (data.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMB);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 32767 || size.height() > 32767)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
