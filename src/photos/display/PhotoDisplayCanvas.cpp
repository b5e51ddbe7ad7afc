/*
 * Shows one photo with its annotations in a widget, optionally with a reference image's picture or
 * drawing. SetImage does the costly work once: it reads both drawings into layers, then fits and
 * adjusts the photo into mAdjustedPhoto. Painting and GetCanvasAsPicture share draw, which only
 * puts these prepared parts together. The highlight methods change state and ask for a repaint
 * without reading anything again.
 */
#include "photos/display/PhotoDisplayCanvas.h"

#include "common/controls/ListBoxGraphics.h"
#include "photos/annotation/BoxClass.h"
#include "photos/display/modPhotoEffects.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A picture that already has the fitted size is kept as it is: views that fit
// before they hand over would otherwise pay for a second scaling.
QImage fitted(const QImage& picture, int width, int height)
{
    if (picture.isNull())
        return {};
    const double ratio = std::min(double(width) / picture.width(), double(height) / picture.height());
    // A 444 x 200 picture on a 222 x 164 canvas has the ratios 0.5 and 0.82; the smaller wins and
    // gives 222 x 100. A picture that already measures 222 x 100 gets ratio 1 and is returned
    // unscaled.
    const QSize size(int(std::trunc(picture.width() * ratio)), int(std::trunc(picture.height() * ratio)));
    if (size == picture.size())
        return picture;
    return ListBoxGraphics::SizePicture(picture, width, height, true);
}

} // namespace

// The canvas takes no keyboard focus, so clicking it leaves the focus where it was.
PhotoDisplayCanvas::PhotoDisplayCanvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

QImage PhotoDisplayCanvas::AdjustImage(const QImage& picture) const
{
    return modPhotoEffects::AdjustPicture(picture, mAdjust.Brightness, mAdjust.Contrast, mAdjust.GreyScale);
}

QImage PhotoDisplayCanvas::AdjustReferenceImage(const QImage& picture) const
{
    return modPhotoEffects::AdjustPicture(picture, mReferenceAdjust.Brightness, mReferenceAdjust.Contrast,
                                          mReferenceAdjust.GreyScale);
}

// Fits the photo to the size the widget has now, so the widget must have its final size before
// this is called.
void PhotoDisplayCanvas::SetImage(const QImage& photo, const QString& vectorData, CReferenceImagePtr reference)
{
    // The readers set the adjustments the pictures below are made with.
    ClearVectorObjects();
    // Reset before reading, so that the adjustments of the previous photo cannot carry over to
    // this one.
    mAdjust = {};
    ClearReferenceVectorObjects();
    mReferenceAdjust = {};
    mVectorData = vectorData;
    SetVectorObjectsFromString(vectorData);
    mReferenceImage = std::move(reference);
    if (mReferenceImage)
        SetReferenceVectorObjectsFromString(mReferenceImage->ImageVectorData);
    // The reference's picture replaces the photo only while its switch is on. With the switch off
    // the photo stays, and the reference's drawing, read above in either case, is still laid over
    // it.
    if (mReferenceImage && mReferenceImage->ImageDisplayPicture)
        mAdjustedPhoto = AdjustReferenceImage(BoxClass::FitPicture(mReferenceImage->ImageData, width(), height()));
    else
        mAdjustedPhoto = AdjustImage(fitted(photo, width(), height()));
    update();
}

// Both layers are read for the widget's current size; they differ only in whether line widths
// scale.
AnnotationCodec::DisplayTarget PhotoDisplayCanvas::target(bool scaleBorderWidth) const
{
    AnnotationCodec::DisplayTarget t;
    t.Width = width();
    t.Height = height();
    t.Map = AnnotationCodec::DisplayTarget::Mapping::Stretch;
    t.ScaleBorderWidth = scaleBorderWidth;
    t.PadClaimedSegments = true;
    return t;
}

void PhotoDisplayCanvas::SetVectorObjectsFromString(const QString& text)
{
    AnnotationCodec::ReadDisplay(text, target(true), mLayer, mAdjust);
}

void PhotoDisplayCanvas::SetReferenceVectorObjectsFromString(const QString& text)
{
    // A reference drawing keeps its stored line widths on any canvas.
    AnnotationCodec::ReadDisplay(text, target(false), mReferenceLayer, mReferenceAdjust);
}

void PhotoDisplayCanvas::UpdateHighlightSelection(int64_t channel, bool toggle)
{
    mHighlight.Update(channel, toggle);
    update();
}

void PhotoDisplayCanvas::ClearHighlightSelection(bool repaint)
{
    mHighlight.Clear();
    // Without a repaint the old highlight stays on screen until the widget is next painted.
    if (repaint)
        update();
}

void PhotoDisplayCanvas::EnableHighlight()
{
    mHighlight.EnableHighlight();
    update();
}

void PhotoDisplayCanvas::DisableHighlight()
{
    mHighlight.DisableHighlight();
    update();
}

void PhotoDisplayCanvas::EnableShowSelectedOnly()
{
    mHighlight.EnableShowSelectedOnly();
    update();
}

void PhotoDisplayCanvas::DisableShowSelectedOnly()
{
    mHighlight.DisableShowSelectedOnly();
    update();
}

// This flag counts in paintEvent only. DrawIntoGraphics passes true, so pictures taken from the
// canvas include the drawings even while they are hidden on screen.
void PhotoDisplayCanvas::ShowVectorObjects()
{
    mShowVectorObjects = true;
    update();
}

void PhotoDisplayCanvas::HideVectorObjects()
{
    mShowVectorObjects = false;
    update();
}

QImage PhotoDisplayCanvas::GetCanvasAsPicture() const
{
    // A canvas without width or height still gives at least one pixel each way, as QPainter cannot
    // paint on a null image.
    QImage picture(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing them keeps the margins around the photo
    // transparent.
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    DrawIntoGraphics(g);
    return picture;
}

void PhotoDisplayCanvas::DrawIntoGraphics(QPainter& g) const { draw(g, true); }

void PhotoDisplayCanvas::draw(QPainter& g, bool layers) const
{
    if (!mAdjustedPhoto.isNull()) {
        // Centred and never scaled; an odd margin leaves its spare pixel right or below.
        const int x = int(std::trunc(double(width() - mAdjustedPhoto.width()) / 2.0));
        const int y = int(std::trunc(double(height() - mAdjustedPhoto.height()) / 2.0));
        g.drawImage(QPoint(x, y), mAdjustedPhoto);
    }
    // Without layers the photo appears alone, and the reference's shapes are left out too.
    if (!layers)
        return;
    // The reference layer is never highlighted nor hidden by a mode.
    for (int64_t i = 0; i < mReferenceLayer.Count(); ++i)
        Draw(g, *mReferenceLayer.Objects.Item(i));
    // Drawn last, so the photo's own shapes lie above those of the reference.
    mHighlight.DrawLayer(g, mLayer);
}

void PhotoDisplayCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Smooths edges on screen; GetCanvasAsPicture leaves this hint unset on its own painter.
    g.setRenderHint(QPainter::Antialiasing);
    draw(g, mShowVectorObjects);
}

// Empties both layers but keeps mAdjustedPhoto, so a later paint would show the photo without
// shapes.
void PhotoDisplayCanvas::Event_Close()
{
    ClearVectorObjects();
    ClearReferenceVectorObjects();
}

void PhotoDisplayCanvas::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QWidget::closeEvent(event);
}
