#pragma once

#include <QByteArray>
#include <QtEndian>

// The start of a PNG file whose header promises `w` x `h` pixels, with a
// valid header checksum and garbage after it: a reader learns the size
// without any picture data to decode.
inline QByteArray PngClaiming(quint32 w, quint32 h)
{
    QByteArray chunk("IHDR", 4);
    char size[8];
    qToBigEndian(w, size);
    qToBigEndian(h, size + 4);
    chunk.append(size, 8).append("\x08\x02\0\0\0", 5);
    quint32 crc = 0xFFFFFFFFu;
    for (char c : chunk) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    char tail[4];
    qToBigEndian(~crc, tail);
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12) + chunk + QByteArray(tail, 4) + QByteArray("\0\0\0\x40IDAT", 8)
           + QByteArray(64, '\x7f');
}
