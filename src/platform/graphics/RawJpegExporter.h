#pragma once

#include <QByteArray>

class QImage;

// Encodes a picture as the complete bytes of a JPEG file, with the coder's
// default settings.
class RawJpegExporter {
public:
    int Quality = 75;

    // The JPEG bytes of an image; raises IOException when it cannot be encoded.
    QByteArray SaveToString(const QImage& image) const;
};
