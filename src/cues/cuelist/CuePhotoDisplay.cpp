/*
 * Turns stored photos into images sized for a canvas. Decoded shrinks large pictures while reading
 * them, and Fitted scales that result to the box; NoImage fits the placeholder in the same way.
 */
#include "cues/cuelist/CuePhotoDisplay.h"

#include "common/controls/ListBoxGraphics.h"
#include "platform/files/AppResources.h"

#include <QBuffer>
#include <QImageReader>

namespace CuePhotoDisplay {

QImage Decoded(const FwPicture& picture, QSize box)
{
    if (picture.isNull())
        return QImage();
    QByteArray bytes = picture.bytes();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    // Only ever shrinks: 6000 x 4000 in a 600 x 600 box is read at 600 x 400. If the reader cannot
    // tell the size beforehand, no scaling is requested.
    if (full.isValid() && box.isValid() && !box.isEmpty() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    return image.isNull() ? picture.image() : image;
}

QImage Fitted(const FwPicture& picture, QSize box)
{
    const QImage decoded = Decoded(picture, box);
    // With an empty box there is nothing to fit into, so the decoded image is returned unscaled.
    if (decoded.isNull() || box.isEmpty())
        return decoded;
    return ListBoxGraphics::SizePicture(decoded, box.width(), box.height(), true);
}

QImage NoImage(QSize box)
{
    const QImage picture = AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true);
    if (picture.isNull() || !box.isValid() || box.isEmpty())
        return picture;
    return ListBoxGraphics::SizePicture(picture, box.width(), box.height(), true);
}

QList<Prompts::FileFilter> PhotoFileFilter()
{
    return {{QStringLiteral("image/jpeg; image/png; image/tga"),
             {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.tga")}}};
}

} // namespace CuePhotoDisplay
