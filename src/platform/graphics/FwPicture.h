#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

// A picture as the program keeps it: its encoded (JPEG) bytes, with the decoded
// image made only when somebody draws it. Loading and saving move the bytes
// untouched, so a stored photo never loses quality by being re-encoded.
class FwPicture {
public:
    FwPicture() = default;

    // Takes encoded bytes as they are; empty bytes give no picture.
    static FwPicture fromBytes(const QByteArray& encoded);
    // Takes encoded bytes together with the image they decode to, for a reader
    // that decoded them itself (under its own size checks): copies share that image.
    static FwPicture fromDecoded(const QByteArray& encoded, const QImage& decoded);
    // Encodes an image as JPEG (a null image gives no picture).
    static FwPicture fromImage(const QImage& image, int quality = 90);

    bool isNull() const { return mBytes.isEmpty(); }
    const QByteArray& bytes() const { return mBytes; }
    // The decoded image; null when there is no picture or the bytes do not decode.
    QImage image() const;
    // True when the bytes carry the header of an image format Qt can read,
    // without decoding the whole image.
    static bool looksDecodable(const QByteArray& encoded);

    bool operator==(const FwPicture& other) const { return mBytes == other.mBytes; }
    bool operator!=(const FwPicture& other) const { return !(*this == other); }

private:
    QByteArray mBytes;
    mutable std::shared_ptr<QImage> mDecoded; // shared by copies, made on first use
};
