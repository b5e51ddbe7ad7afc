#pragma once

#include <QByteArray>

class QImage;

// Decodes the bytes of a JPEG file (other formats Qt reads are recognised by
// their content too, so a stored PNG still shows).
class RawJpegImporter {
public:
    // Images larger than this many megabytes once decoded are refused.
    static constexpr int kAllocationLimitMB = 512;

    // True when the bytes are a JPEG file, judged from their header without
    // decoding the picture.
    static bool IsJpeg(const QByteArray& data);

    // The decoded picture; a null image for empty bytes, bytes that are no
    // JPEG, or a picture too large to decode safely.
    QImage OpenFromString(const QByteArray& data) const;
};
