#include "reports/reportdb/ReportDBPictures.h"

#include "photos/display/COffscreenPhoto.h"
#include "platform/graphics/FwPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace ReportDBPictures {

namespace {

QByteArray encode(const QImage& picture, const char* format, int quality)
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture))
        return {};
    return bytes;
}

} // namespace

// Qt's PNG writer takes a quality q as zlib level (100 - q) * 9 / 91: 85 is level 1.
QByteArray PNGBytes(const QImage& picture) { return encode(picture, "png", 85); }

QByteArray JPEGBytes(const QImage& picture) { return encode(picture, "jpeg", -1); }

QByteArray StoredPictureBytes(const QByteArray& bytes)
{
    return !bytes.isEmpty() && FwPicture::looksDecodable(bytes) ? bytes : QByteArray();
}

QByteArray AnnotatedPhotoBytes(const QByteArray& stored, const QString& vectorData, Encoding encoding)
{
    const QByteArray readable = StoredPictureBytes(stored);
    if (readable.isEmpty() || vectorData.isEmpty())
        return readable;
    const QImage drawn = COffscreenPhoto(readable, vectorData, false).GetPhotoPicture();
    return encoding == Encoding::PNG ? PNGBytes(drawn) : JPEGBytes(drawn);
}

} // namespace ReportDBPictures
