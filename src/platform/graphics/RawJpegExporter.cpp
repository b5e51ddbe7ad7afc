/*
 * Encodes a QImage as JPEG in memory: the writer fills a byte array through a buffer, and a null
 * image or a failed write raises IOException.
 */
#include "platform/graphics/RawJpegExporter.h"

#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

QByteArray RawJpegExporter::SaveToString(const QImage& image) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(Quality);
    if (image.isNull() || !writer.write(image))
        throw IOException(QStringLiteral("RawJpegExporter.SaveToString - %1").arg(writer.errorString()));
    return bytes;
}
