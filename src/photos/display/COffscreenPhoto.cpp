/*
 * Draws a photo and its annotations into a picture in memory. Each constructor turns its input
 * into a QImage and hands it to build, which sizes the photo, makes the white picture and reads
 * the drawing into mLayer and mAdjust. GetPhotoPicture does the drawing later, so highlight
 * settings made between construction and that call still take effect.
 */
#include "photos/display/COffscreenPhoto.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/modAppGlobals.h"
#include "photos/annotation/BoxClass.h"
#include "photos/display/modPhotoEffects.h"
#include "platform/text/FwText.h"

#include <QPainter>
#include <cmath>

namespace {

// 72 pixels per inch, in the unit QImage keeps.
constexpr int kDotsPerMeter72 = 2835;

} // namespace

COffscreenPhoto::COffscreenPhoto(const QByteArray& pictureText, const QString& vectorData, bool fit)
{
    // Returning before build leaves mOffscreenPicture null, which is what IsEmpty reports.
    if (pictureText.isEmpty())
        return;
    const FwPicture stored = FwPicture::fromBytes(pictureText);
    QImage source = fit ? BoxClass::FitPicture(stored, kFitWidth, kFitHeight) : ListBoxGraphics::StringToPicture(pictureText);
    build(std::move(source), vectorData, fit, true);
}

COffscreenPhoto::COffscreenPhoto(const QImage& picture, const QString& vectorData, bool fit)
{
    if (picture.isNull())
        return;
    build(picture, vectorData, fit, true);
}

COffscreenPhoto::COffscreenPhoto(const CReferenceImagePtr& image, bool fit)
{
    if (!image || image->ImageData.isNull())
        return;
    QImage source = fit ? BoxClass::FitPicture(image->ImageData, kFitWidth, kFitHeight) : image->ImageData.image();
    // With the annotation switch off the drawing text is not read at all, so mAdjust keeps its
    // defaults and the brightness, contrast and greyscale stored with the drawing are not applied
    // either.
    build(std::move(source), image->ImageVectorData, fit, image->ImageDisplayAnnotation);
}

void COffscreenPhoto::build(QImage source, const QString& vectorData, bool fit, bool readDrawing)
{
    if (fit) {
        mSourcePicture = ListBoxGraphics::SizePicture(source, kFitWidth, kFitHeight, true);
        // Made at full size whatever became of the source, so a fitted photo that does not decode
        // gives a white picture rather than a null one.
        mOffscreenPicture = QImage(kFitWidth, kFitHeight, QImage::Format_ARGB32);
    } else {
        // A photo that would not decode leaves nothing to draw on.
        if (source.isNull())
            return;
        mSourcePicture = std::move(source);
        mOffscreenPicture = QImage(mSourcePicture.size(), QImage::Format_ARGB32);
    }
    if (mOffscreenPicture.isNull())
        return;
    // Margins the photo does not cover show white, never leftover memory.
    mOffscreenPicture.fill(Qt::white);
    // Has to come after mOffscreenPicture is made, because the drawing is mapped to its width and
    // height.
    if (readDrawing)
        SetVectorObjectsFromString(vectorData);
}

void COffscreenPhoto::SetVectorObjectsFromString(const QString& text)
{
    AnnotationCodec::DisplayTarget target;
    target.Width = mOffscreenPicture.width();
    target.Height = mOffscreenPicture.height();
    target.Map = AnnotationCodec::DisplayTarget::Mapping::Fit;
    target.ScaleBorderWidth = true;
    target.PadClaimedSegments = true;
    AnnotationCodec::ReadDisplay(text, target, mLayer, mAdjust, [](const QSizeF& fitted) {
        modAppGlobals::WriteDebugLog(QStringLiteral("originalWidth = ") + fw::Str(fitted.width())
                                         + QStringLiteral(" originalHeight = ") + fw::Str(fitted.height()),
                                     true);
    });
}

QImage COffscreenPhoto::GetPhotoPicture()
{
    if (mOffscreenPicture.isNull() || mSourcePicture.isNull())
        return mOffscreenPicture;
    QImage adjusted = modPhotoEffects::AdjustPicture(mSourcePicture, mAdjust.Brightness, mAdjust.Contrast, mAdjust.GreyScale);
    if (adjusted.isNull())
        return mOffscreenPicture;
    // 72 dots per inch are about 2835 per metre. A 300 dpi photo has about 11811, so both axes are
    // set to 2835; this changes the stated resolution and no pixels.
    if (adjusted.dotsPerMeterX() > kDotsPerMeter72 || adjusted.dotsPerMeterY() > kDotsPerMeter72) {
        adjusted.setDotsPerMeterX(kDotsPerMeter72);
        adjusted.setDotsPerMeterY(kDotsPerMeter72);
    }
    QPainter g(&mOffscreenPicture);
    // Centres the photo: one 500 wide on 633 leaves 133, and half of that, 66.5, is cut to 66.
    const int x = int(std::trunc(double(mOffscreenPicture.width() - adjusted.width()) / 2.0));
    const int y = int(std::trunc(double(mOffscreenPicture.height() - adjusted.height()) / 2.0));
    g.drawImage(QPoint(x, y), adjusted);
    // The shapes come after the photo so that they lie on top of it.
    mHighlight.DrawLayer(g, mLayer);
    // Ends painting before the return, since copying a QImage that is still being painted on makes
    // a deep copy.
    g.end();
    return mOffscreenPicture;
}
