/*
 * Recognises and decodes JPEG bytes held in memory; both methods give a QImageReader a read-only
 * buffer over the bytes, and decoding checks the reported size before reading pixels.
 */
#include "platform/graphics/RawJpegImporter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

bool RawJpegImporter::IsJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // JPEG alone: Qt would otherwise fall back to whatever format the content looks like.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.canRead();
}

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
    // The size is invalid when the reader cannot tell it, so unreadable bytes stop here too; a
    // side of 32767 passes, 32768 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 32767 || size.height() > 32767)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
