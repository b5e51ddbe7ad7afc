#pragma once

#include "photos/annotation/AnnotationCodec.h"
#include "photos/annotation/AnnotationHighlight.h"
#include "photos/reference/CReferenceImage.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

// Renders one stored photo with its drawing, adjustment and channel highlight
// into a picture in memory, for exports, reports and head-up displays. Fitted,
// the picture is 633 x 475 (the editor's canvas) with the photo centred and
// the drawing mapped from the surface it was made on onto the area the photo
// fills; unfitted, it has the photo's own size.
//
// Made without a photo (empty text, null picture, null record or a record
// without a picture) it is empty and GetPhotoPicture answers null. The
// picture is filled white when made; each GetPhotoPicture draws the photo and
// the shapes over what is there. No widget is touched: any thread may use one
// instance at a time (the report builder runs it on a worker).
class COffscreenPhoto {
public:
    static constexpr int kFitWidth = 633;
    static constexpr int kFitHeight = 475;

    // A stored photo (JPEG bytes); fitted ones decode scaled.
    COffscreenPhoto(const QByteArray& pictureText, const QString& vectorData, bool fit);
    COffscreenPhoto(const QImage& picture, const QString& vectorData, bool fit);
    // The record's picture, with its drawing only while its annotation switch is on.
    COffscreenPhoto(const CReferenceImagePtr& image, bool fit);

    QImage GetPhotoPicture();
    bool IsEmpty() const { return mOffscreenPicture.isNull(); }

    void EnableHighlight() { mHighlight.EnableHighlight(); }
    void DisableHighlight() { mHighlight.DisableHighlight(); }
    void EnableShowSelectedOnly() { mHighlight.EnableShowSelectedOnly(); }
    void DisableShowSelectedOnly() { mHighlight.DisableShowSelectedOnly(); }
    void SetHighlightColour(const FwColor& colour) { mHighlight.SetColour(colour); }
    void ClearHighlightSelection() { mHighlight.Clear(); }
    void UpdateHighlightSelection(int64_t channel, bool extend) { mHighlight.Update(channel, extend); }

    const AnnotationLayer& VectorLayer() const { return mLayer; }
    const PhotoAdjustment& Adjustment() const { return mAdjust; }

private:
    void build(QImage source, const QString& vectorData, bool fit, bool readDrawing);
    void SetVectorObjectsFromString(const QString& text);

    QImage mOffscreenPicture;
    PhotoAdjustment mAdjust;
    AnnotationLayer mLayer;
    AnnotationHighlight mHighlight;
    QImage mSourcePicture;
};
