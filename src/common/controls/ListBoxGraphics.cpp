/*
 * Turns pictures into JPEG bytes and back, and draws resized copies of them. Both resizing helpers
 * end in stretchedCopy, which takes its blank target from NewPicture, so the side limits for drawn
 * pictures are enforced there. The photo functions map an image resolution of 1 to 4 to a factor;
 * the size variant repeats ScalePicture's arithmetic without drawing, so the two must change
 * together.
 */
#include "common/controls/ListBoxGraphics.h"

#include "common/preferences/OpenShowPreferences.h"
#include "platform/runtime/OrvException.h"
#include "platform/graphics/RawJpegExporter.h"
#include "platform/graphics/RawJpegImporter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace ListBoxGraphics {

namespace {

// Draws the whole source stretched over the whole of a new picture.
QImage stretchedCopy(const QImage& source, int64_t width, int64_t height)
{
    QImage target = NewPicture(width, height);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.rect(), source, source.rect());
    painter.end();
    return target;
}

} // namespace

QImage NewPicture(int64_t width, int64_t height)
{
    // Checked as 64-bit values, before the casts to int below could cut a huge side down to one
    // that looks valid.
    if (width < 1 || width > 32767 || height < 1 || height > 32767)
        throw OutOfBoundsException(QStringLiteral("Width/Height needs to be in the range 1-32767"));
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        throw OrvException(QStringLiteral("Out of memory"));
    // A new QImage holds uninitialised pixels, so without the fill stray data would show wherever
    // nothing is drawn.
    picture.fill(Qt::transparent);
    return picture;
}

QByteArray PictureToString(const QImage& picture)
{
    return RenameFailures("ListBoxGraphics.PictureToString", [&] {
        if (picture.isNull())
            throw NilObjectException();
        RawJpegExporter exporter;
        if (picture.depth() < 24) {
            QImage full = NewPicture(picture.width(), picture.height());
            // The new picture does not know the source's resolution, so it is carried over by hand
            // before the export.
            full.setDotsPerMeterX(picture.dotsPerMeterX());
            full.setDotsPerMeterY(picture.dotsPerMeterY());
            QPainter painter(&full);
            painter.drawImage(0, 0, picture);
            painter.end();
            return exporter.SaveToString(full);
        }
        return exporter.SaveToString(picture);
    });
}

QImage StringToPicture(const QByteArray& text)
{
    return RenameFailures("ListBoxGraphics.StringToPicture", [&] {
        RawJpegImporter importer;
        return importer.OpenFromString(text);
    });
}

QImage ScalePicture(const QImage& picture, double factor)
{
    return RenameFailures("ListBoxGraphics.ScalePicture", [&] {
        if (picture.isNull())
            throw NilObjectException();
        // A side of 1001 at 0.75 gives 750.75 and is cut to 750. Huge products stop at 1e9, which
        // keeps the integer cast defined yet stays far beyond the limit that NewPicture refuses.
        const double w = double(picture.width()) * factor;
        const double h = double(picture.height()) * factor;
        // Cut to whole pixels; anything outside the picture range is refused by NewPicture.
        auto side = [](double v) { return v >= 1e9 ? int64_t(1e9) : v <= -1e9 ? int64_t(-1e9) : int64_t(v); };
        return stretchedCopy(picture, side(w), side(h));
    });
}

QImage SizePicture(const QImage& picture, int64_t width, int64_t height, bool keepRatio)
{
    return RenameFailures("ListBoxGraphics.SizePicture", [&] {
        if (picture.isNull())
            return QImage();
        int64_t newWidth = width;
        int64_t newHeight = height;
        if (keepRatio) {
            const double w = picture.width();
            const double h = picture.height();
            // The smaller ratio makes both sides fit: 400 x 200 into 100 x 100 gives min(0.25,
            // 0.5), so 100 x 50.
            const double ratio = std::min(double(width) / w, double(height) / h);
            newWidth = int64_t(std::clamp(w * ratio, -1e9, 1e9));
            newHeight = int64_t(std::clamp(h * ratio, -1e9, 1e9));
        }
        if (newWidth <= 0)
            newWidth = 10;
        // The minimum is applied after the ratio, which can distort thin pictures: 1000 x 20
        // fitted into 100 x 100 comes to 100 x 2 and is drawn 100 x 10.
        if (newHeight <= 10)
            newHeight = 10;
        return stretchedCopy(picture, newWidth, newHeight);
    });
}

} // namespace ListBoxGraphics

QImage ScalePhotoToShowResolution(const QImage& photo)
{
    // Answered before the preferences are asked, so a null photo needs no open show.
    if (photo.isNull())
        return {};
    return ScalePhotoToShowResolution(photo, OpenShowPreferences::Current().ImageResolution);
}

QSize PhotoSizeAtShowResolution(const QSize& size, int64_t imageResolution)
{
    double factor = 0;
    switch (imageResolution) {
    // Not range-checked, because at this resolution the photo itself is returned unscaled.
    case 1: return size;
    case 2: factor = 0.75; break;
    case 3: factor = 0.5; break;
    case 4: factor = 0.25; break;
    default: return {};
    }
    // Cut to whole pixels as ScalePicture does.
    const auto side = [factor](int v) { return int64_t(double(v) * factor); };
    const int64_t w = side(size.width());
    const int64_t h = side(size.height());
    // Where ScalePicture would throw, this answers an invalid size: 3 x 3 at resolution 4 gives
    // 0.75, cut to 0.
    if (w < 1 || w > 32767 || h < 1 || h > 32767)
        return {};
    return QSize(int(w), int(h));
}

QImage ScalePhotoToShowResolution(const QImage& photo, int64_t imageResolution)
{
    if (photo.isNull())
        return {};
    switch (imageResolution) {
    case 1: return photo;
    case 2: return ListBoxGraphics::ScalePicture(photo, 0.75);
    case 3: return ListBoxGraphics::ScalePicture(photo, 0.5);
    case 4: return ListBoxGraphics::ScalePicture(photo, 0.25);
    default: return {};
    }
}
