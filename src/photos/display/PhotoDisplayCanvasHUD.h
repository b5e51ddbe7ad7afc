#pragma once

#include "photos/annotation/AnnotationCodec.h"
#include "photos/annotation/AnnotationHighlight.h"
#include "photos/zoom/CHUDPhotoZoomInfo.h"
#include "platform/graphics/FwColor.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

// A photo canvas with a movable cue panel drawn over it: the photo, already
// fitted by the host, is drawn centred at its own size on black; its drawing
// (stretched from the surface it was made on, border widths as stored) goes
// on top with the channel highlighting every photo view shares; the panel
// shows the cue, its list, "n/m" and the caption with back, next and
// full-screen buttons. The buttons only raise signals; paging and window
// handling are the host's. Any window that shows one photo large with such a
// panel can host it.
//
// The panel is 300 x 150 and follows the bottom-right corner (20-pixel
// margins) until the user drags it by its top 10 pixels; after that it stays
// where it was put, on the canvas or off it. A button fires on the release
// that follows a press on it while enabled, wherever the mouse is released.
// The canvas takes no focus, so the host window keeps the arrow keys.
// Main thread only; nothing here fails or reports.
class PhotoDisplayCanvasHUD : public QWidget {
    Q_OBJECT

public:
    explicit PhotoDisplayCanvasHUD(QWidget* parent = nullptr);

    // Clears the drawing and the adjustments, reads the text's, and keeps the
    // photo adjusted by what the text carries.
    void SetImage(const QImage& photo, const QString& vectorData);
    // Appends the text's shapes for the canvas's current size and takes its
    // adjustment line; never clears (SetImage does).
    void SetVectorObjectsFromString(const QString& text);
    void ClearVectorObjects() { mLayer.Clear(); }
    QImage AdjustImage(const QImage& picture) const;
    const AnnotationLayer& VectorLayer() const { return mLayer; }
    const PhotoAdjustment& Adjustment() const { return mAdjust; }
    QImage AdjustedPhoto() const { return mAdjustedPhoto; }
    // Where the photo is drawn: centred, the halves truncated toward zero.
    QPoint PhotoPosition() const;

    // ---- Highlight list and display modes (as on every photo view)
    bool IsObjectIDHighlighted(int64_t channel) const { return mHighlight.IsChosen(channel); }
    void UpdateHighlightSelection(int64_t channel, bool toggle);
    void ClearHighlightSelection(bool repaint);
    void EnableHighlight();
    void DisableHighlight();
    void EnableShowSelectedOnly();
    void DisableShowSelectedOnly();
    void SetHighlightColour(const FwColor& colour) { mHighlight.SetColour(colour); }
    FwColor GetHighlightColour() const { return mHighlight.Colour(); }
    const AnnotationHighlight& Highlight() const { return mHighlight; }

    void ShowVectorObjects();
    void HideVectorObjects();
    bool VectorObjectsShown() const { return mShowVectorObjects; }

    // A snapshot for export: a one-pixel black frame, the photo and every
    // shape (shown or not), never the panel, on white.
    QImage GetCanvasAsPicture() const;
    void DrawIntoGraphics(QPainter& g) const;

    // Takes the panel's texts and button states from the info; the photo is
    // the host's to pass to SetImage.
    void UpdateCueHUD(const CHUDPhotoZoomInfo& info, bool refresh);
    // The host left full screen by another way than the panel's button.
    void ClearFullScreenFlag() { mHostWindowIsFullScreen = false; }
    bool HostWindowIsFullScreen() const { return mHostWindowIsFullScreen; }

    // A text longer than `maximum` characters becomes its first maximum - 3
    // and "...".
    static QString CondenseString(const QString& text, int64_t maximum);

    // ---- The panel as last laid out (geometry is set by the first paint)
    bool ShowCueHUD = false;
    QRectF CueHUDRect() const { return {mHUDLeft, mHUDTop, mHUDWidth, mHUDHeight}; }
    bool CueHUDMoved() const { return mCueHUDMoved; }
    QString CueNumberText() const { return mCueNumber; }
    QString CueListText() const { return mCueList; }
    QString CaptionText() const { return mCaption; }
    QString PhotoCountText() const { return mPhotoCount; }
    bool BackEnabled() const { return mBackEnabled; }
    bool NextEnabled() const { return mNextEnabled; }
    // Button hit areas: back, next, full screen.
    QRectF ButtonRect(int index) const;

    // The mouse as the panel sees it, in canvas pixels. MouseDown answers
    // whether the canvas takes the press (always while the panel is shown).
    bool MouseDown(const QPointF& at);
    void MouseDrag(const QPointF& at);
    void MouseUp();

Q_SIGNALS:
    void PrevPhoto();
    void NextPhoto();
    void EnterFullScreen();
    void ExitFullScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initCueHUD(int width, int height);
    void drawCueHUD(QPainter& g, int width, int height);
    void drawPhoto(QPainter& g) const;

    PhotoAdjustment mAdjust;
    AnnotationLayer mLayer;
    QImage mAdjustedPhoto;
    AnnotationHighlight mHighlight;
    bool mShowVectorObjects = true;

    double mHUDLeft = 0;
    double mHUDTop = 0;
    double mHUDWidth = 0;
    double mHUDHeight = 0;
    FwColor mHUDColour{255, 255, 255};
    double mHUDTransparency = 40;
    QString mCueNumber;
    QString mCueList;
    QString mCaption;
    QString mPhotoCount;
    double mBackLeft = 0;
    double mNextLeft = 0;
    double mFullScreenLeft = 0;
    double mButtonTop = 0;
    double mButtonSize = 0;
    bool mBackEnabled = false;
    bool mNextEnabled = false;
    bool mFullScreenEnabled = false;
    bool mBackDown = false;
    bool mFullScreenDown = false;
    bool mNextDown = false;
    bool mHostWindowIsFullScreen = false;
    bool mDragCueHUD = false;
    bool mCueHUDInitialised = false;
    double mDragOffsetX = 0;
    double mDragOffsetY = 0;
    bool mCueHUDMoved = false;
};
