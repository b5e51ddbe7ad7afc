/*
 * Encodes pictures to PNG or JPEG bytes in memory, and prepares a stored photo in a plain and an
 * annotated version. Both formats share one encoder, where an empty array means no picture or a
 * failed write. Nothing is kept between calls.
 */
#include "reports/reportdb/ReportDBPictures.h"

#include "photos/display/COffscreenPhoto.h"
#include "common/controls/ListBoxGraphics.h"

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
    // A failed write may have left some bytes in the buffer; they are dropped so that no broken
    // picture is stored.
    if (!writer.write(picture))
        return {};
    return bytes;
}

} // namespace

// Qt's PNG writer takes a quality q as zlib level (100 - q) * 9 / 91: 85 is level 1.
QByteArray PNGBytes(const QImage& picture) { return encode(picture, "png", 85); }

QByteArray JPEGBytes(const QImage& picture) { return encode(picture, "jpeg", -1); }

Photo PhotoWithAnnotation(const QByteArray& stored, const QString& vectorData, Encoding encoding)
{
    const QImage photo = ListBoxGraphics::StringToPicture(stored);
    if (photo.isNull())
        return {};
    const auto encoded
        = [encoding](const QImage& picture) { return encoding == Encoding::PNG ? PNGBytes(picture) : JPEGBytes(picture); };
    // The annotation is drawn on the decoded photo, not on the encoded bytes, so the annotated
    // JPEG does not carry the plain one's loss as well.
    return {encoded(photo), encoded(COffscreenPhoto(photo, vectorData, false).GetPhotoPicture())};
}

} // namespace ReportDBPictures
