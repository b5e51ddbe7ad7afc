#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// How the report databases store pictures. Any thread.
namespace ReportDBPictures {

// The picture as PNG at zlib level 1: PNG is lossless, so a faster level
// changes nothing the report shows, only the size of a file that lives for one
// report. Empty for a null picture.
QByteArray PNGBytes(const QImage& picture);
// The picture as JPEG at the encoder's default quality; empty for a null picture.
QByteArray JPEGBytes(const QImage& picture);

enum class Encoding { JPEG, PNG };
// A stored photo decoded and encoded again as asked, and its rendering with
// its annotation drawn over it (the photo alone for an empty annotation
// text), both at the photo's own size. Both are empty (stored as NULL) when
// the bytes decode as no picture.
struct Photo {
    QByteArray picture;
    QByteArray annotated;
};
Photo PhotoWithAnnotation(const QByteArray& stored, const QString& vectorData, Encoding encoding);

} // namespace ReportDBPictures
