#pragma once

#include "platform/graphics/FwPicture.h"

#include <QByteArray>
#include <QSize>

// Pictures a report reads from its data (image fields), decoded under limits:
// the header is read first, and bytes that claim more than kMostPixels (unless
// the reader decodes them straight at their smaller box size), or more than
// Qt's image allocation limit, or that do not decode, give no picture, before
// any pixel memory is taken. Any thread.
namespace ReportPictures {

// 100 megapixels.
inline constexpr qint64 kMostPixels = 100'000'000;
// The resolution a picture is kept at for its box on the page.
inline constexpr double kDotsPerInch = 300;

// The pixel size a box of `width` × `height` points needs at kDotsPerInch;
// an empty size for an empty box.
QSize BoxPixels(double width, double height);

// The picture of the bytes, or a null picture. With a non-empty `box` a
// picture larger than the box (in pixels, its proportions kept) is decoded
// straight at the box's size and kept as newly encoded bytes (JPEG, or PNG
// when it has transparency); a picture that fits keeps its own bytes. Nothing
// keeps the decoded pixels.
FwPicture Decode(const QByteArray& bytes, QSize box = {});

} // namespace ReportPictures
