/*
 * Keeps a picture's encoded bytes, which decide whether there is a picture and whether two are
 * equal, with the decoded image beside them as a cache.
 */
#include "platform/graphics/FwPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

FwPicture FwPicture::fromBytes(const QByteArray& encoded)
{
    FwPicture p;
    p.mBytes = encoded;
    return p;
}

FwPicture FwPicture::fromDecoded(const QByteArray& encoded, const QImage& decoded)
{
    FwPicture p;
    p.mBytes = encoded;
    // A null image is not cached, so image() will try to decode the bytes itself.
    if (!encoded.isEmpty() && !decoded.isNull())
        p.mDecoded = std::make_shared<QImage>(decoded);
    return p;
}

FwPicture FwPicture::fromImage(const QImage& image, int quality)
{
    FwPicture p;
    if (image.isNull())
        return p;
    // JPEG has no alpha channel, so such images, and those of low depth, become plain RGB first.
    QImage rgb = image.hasAlphaChannel() || image.depth() < 24 ? image.convertToFormat(QImage::Format_RGB32) : image;
    QBuffer buffer(&p.mBytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // Partial output of a failed write is dropped, so that isNull() answers true.
    if (!writer.write(rgb))
        p.mBytes.clear();
    else
        p.mDecoded = std::make_shared<QImage>(rgb);
    return p;
}

QImage FwPicture::image() const
{
    if (mBytes.isEmpty())
        return {};
    // A failed decode is cached too, as a null image, so bad bytes are tried once.
    if (!mDecoded)
        mDecoded = std::make_shared<QImage>(QImage::fromData(mBytes));
    return *mDecoded;
}

bool FwPicture::looksDecodable(const QByteArray& encoded)
{
    if (encoded.isEmpty())
        return false;
    QByteArray copy = encoded; // QBuffer needs a non-const array; the copy shares the data
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}
