#pragma once

#include "photos/annotation/AnnotationCodec.h"
#include "photos/annotation/AnnotationHighlight.h"
#include "photos/reference/CReferenceImage.h"
#include "platform/graphics/FwColor.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

// The program's read-only photo view: one stored photo fitted into the
// control and adjusted (brightness, contrast, grey from the annotation's third
// line), a linked reference image's drawing as a layer beneath, and the
// photo's own drawing on top. Objects tied to chosen channels can be drawn in
// the highlight colour (highlight mode) or drawn alone (show-selected-only).
//
// SetImage prepares the background picture and both layers once, for the
// control's size at that moment; painting only draws what was prepared, so a
// resize keeps the old fit until the next SetImage. The highlight list, the
// modes, the colour and the shown switch survive SetImage, so a view stepping
// through photos keeps its channel selection. Nothing here is ever edited or
// reported: the annotation comes in as text and is only painted.
// Main thread only.
class PhotoDisplayCanvas : public QWidget {
public:
    explicit PhotoDisplayCanvas(QWidget* parent = nullptr);

    // Loads a photo with its annotation and, for a photo tied to one, the
    // reference image. A reference image that shows its picture replaces the
    // photo (with the reference adjustment); a null photo leaves no background.
    void SetImage(const QImage& photo, const QString& vectorData, CReferenceImagePtr reference = nullptr);
    // The background picture as prepared (fitted and adjusted).
    QImage Image() const { return mAdjustedPhoto; }
    QString VectorData() const { return mVectorData; }
    CReferenceImagePtr ReferenceImage() const { return mReferenceImage; }

    QImage AdjustImage(const QImage& picture) const;
    QImage AdjustReferenceImage(const QImage& picture) const;
    const PhotoAdjustment& Adjustment() const { return mAdjust; }
    const PhotoAdjustment& ReferenceAdjustment() const { return mReferenceAdjust; }

    // Readers: append the text's shapes (stretched from the stored surface onto
    // the control's current size) and take its adjustment line. Neither empties
    // its layer nor repaints; SetImage does both.
    void SetVectorObjectsFromString(const QString& text);
    void SetReferenceVectorObjectsFromString(const QString& text);
    void ClearVectorObjects() { mLayer.Clear(); }
    void ClearReferenceVectorObjects() { mReferenceLayer.Clear(); }
    const AnnotationLayer& VectorLayer() const { return mLayer; }
    const AnnotationLayer& ReferenceLayer() const { return mReferenceLayer; }

    // ---- Highlight list and display modes
    bool IsObjectIDHighlighted(int64_t channel) const { return mHighlight.IsChosen(channel); }
    // A negative channel empties the list; toggle adds or removes one channel,
    // otherwise the list becomes exactly that channel. Repaints.
    void UpdateHighlightSelection(int64_t channel, bool toggle);
    void ClearHighlightSelection(bool repaint);
    const std::vector<int64_t>& HighlightedChannels() const { return mHighlight.Channels(); }
    void EnableHighlight();
    void DisableHighlight();
    void EnableShowSelectedOnly();
    void DisableShowSelectedOnly();
    bool HighlightEnabled() const { return mHighlight.HighlightEnabled(); }
    bool ShowSelectedOnly() const { return mHighlight.ShowSelectedOnly(); }
    // Takes effect at the next repaint.
    void SetHighlightColour(const FwColor& colour) { mHighlight.SetColour(colour); }
    FwColor GetHighlightColour() const { return mHighlight.Colour(); }

    // Switches the drawing of both layers on screen; DrawIntoGraphics always draws them.
    void ShowVectorObjects();
    void HideVectorObjects();
    bool VectorObjectsShown() const { return mShowVectorObjects; }

    // The canvas's content at its current size, layers included.
    QImage GetCanvasAsPicture() const;
    void DrawIntoGraphics(QPainter& g) const;

    void Event_Close();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void draw(QPainter& g, bool layers) const;
    AnnotationCodec::DisplayTarget target(bool scaleBorderWidth) const;

    QString mVectorData;
    PhotoAdjustment mAdjust;
    PhotoAdjustment mReferenceAdjust;
    AnnotationLayer mLayer;
    AnnotationLayer mReferenceLayer;
    QImage mAdjustedPhoto;
    AnnotationHighlight mHighlight;
    bool mShowVectorObjects = true;
    CReferenceImagePtr mReferenceImage;
};
