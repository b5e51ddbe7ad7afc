#pragma once

#include <QByteArray>

class QImage;

// Decodes the bytes of a JPEG file; bytes of any other picture format are no
// picture to it.
class RawJpegImporter {
public:
    // Images larger than this many megabytes once decoded are refused.
    static constexpr int kAllocationLimitMB = 512;

    // True when the bytes are what OpenFromString reads, judged from their
    // header without decoding the picture.
    static bool IsJpeg(const QByteArray& data);

    // The decoded picture; a null image for empty bytes, bytes that are no
    // JPEG, or a picture too large to decode safely.
    QImage OpenFromString(const QByteArray& data) const;
};
