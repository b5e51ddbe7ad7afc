#pragma once

#include <QByteArray>
#include <QSize>
#include <cstdint>

class QImage;

// Pictures stored as picture texts: the complete bytes of a JPEG file, kept
// as bytes (never as QString). A null QImage stands for "no picture".
// Every failure reaches the caller with the helper's own name as its message
// ("ListBoxGraphics.PictureToString" ...), its kind unchanged.
namespace ListBoxGraphics {

// Pictures shallower than 24 bits are first copied into a full-depth picture.
// A null picture raises NilObjectException.
QByteArray PictureToString(const QImage& picture);
// The picture of a picture text; a null image for empty or undecodable bytes.
QImage StringToPicture(const QByteArray& text);
// A new picture of the sides times the factor (cut to whole pixels), the
// source stretched over it. A null picture raises NilObjectException; a side
// outside 1-32767 raises OutOfBoundsException.
QImage ScalePicture(const QImage& picture, double factor);
// A new picture sized into width x height (keeping the ratio, enlarging too,
// when asked); widths of 0 or less and heights of 10 or less become 10.
// A null picture gives a null picture.
QImage SizePicture(const QImage& picture, int64_t width, int64_t height, bool keepRatio);

// A new picture of the given size with an alpha channel, fully transparent;
// sides outside 1-32767 raise OutOfBoundsException
// "Width/Height needs to be in the range 1-32767".
QImage NewPicture(int64_t width, int64_t height);

} // namespace ListBoxGraphics

// The photo at the open show's image resolution: the same picture at full
// size, three quarters, half or a quarter of its sides; a null picture for a
// null photo or an unknown resolution. With no show open it raises
// NilObjectException. The second form takes the resolution from the caller.
QImage ScalePhotoToShowResolution(const QImage& photo);
QImage ScalePhotoToShowResolution(const QImage& photo, int64_t imageResolution);
// The size ScalePhotoToShowResolution gives a photo of this size, so a
// decoder can read it at that size at once; an invalid size for an unknown
// resolution or one the picture range refuses.
QSize PhotoSizeAtShowResolution(const QSize& size, int64_t imageResolution);
