#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

// Checks of what a widget shows against the picture files the program ships,
// read straight from the resources rather than through the program's loader.

// The shipped file of a picture: for an image set its representation for a
// factor of 1, 2 or 3; for a single picture (a name with its ending) the file
// itself. A null image when there is no such file.
QImage ShippedFile(const QString& name, int factor = 1);

// Whether two pictures hold the same pixels, whatever their formats and
// device pixel ratios.
bool SamePixels(const QImage& a, const QImage& b);

// The pixels an icon gives a widget of that logical size on a screen of that scale.
QImage IconPixels(const QIcon& icon, QSize logical, qreal scale);

// A JPEG of one colour, told apart by its colour and size after a decode.
inline QByteArray SolidJpeg(QColor colour, QSize size = QSize(8, 6))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}
