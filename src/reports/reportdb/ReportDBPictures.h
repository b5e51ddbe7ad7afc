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
// Stored bytes as they are when they carry the header of a picture format the
// report engine reads; empty (stored as NULL) otherwise. Nothing is decoded.
QByteArray StoredPictureBytes(const QByteArray& bytes);

enum class Encoding { JPEG, PNG };
// A stored photo with its annotation drawn over it at the photo's own size,
// encoded as asked; the readable stored bytes themselves when the annotation
// text is empty (the drawing would add nothing); empty when the photo is not
// readable.
QByteArray AnnotatedPhotoBytes(const QByteArray& stored, const QString& vectorData, Encoding encoding);

} // namespace ReportDBPictures
