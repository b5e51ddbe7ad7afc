#pragma once

#include "photos/zoom/CHUDPhotoZoomInfo.h"
#include "photos/display/PhotoDisplayCanvasHUD.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

// The cue photo zoom window: one cue photo large (or full screen) on the
// head-up display canvas, with the cue, its list, the caption and "n/m" in the
// canvas's movable panel. It is a passive companion of the cue list view: the
// view hands it every photo it shows; the panel's back and next buttons and
// the arrow keys only ask the view (through the action sink) to page, and the
// view answers by handing over the next photo. It keeps nothing but the last
// hand-over and no fitted copy: every hand-over and every resize step fits
// the handed photo again. Deleted when closed, so a holder's QPointer clears
// itself. Main thread only.
class windCuePhotoZoom : public QWidget {
    Q_OBJECT

public:
    // Receives "Display Next Cue Photo", "Display Previous Cue Photo",
    // "Select Next Cue Row" and "Select Previous Cue Row".
    using ActionSink = std::function<void(const QString& action)>;

    // Width over height of the canvas; the window's black shows around it.
    static constexpr double kCanvasAspect = 1.33263158;
    static constexpr int kDesignWidth = 586;
    static constexpr int kDesignHeight = 442;

    explicit windCuePhotoZoom(QWidget* parent = nullptr);
    void SetActionSink(ActionSink sink) { mActionSink = std::move(sink); }

    // Shows the window and brings it forward.
    void Show();
    void HidePhotoAnnotations();
    void ShowPhotoAnnotations();
    // Keeps the info and shows it; no photo shows the no-image picture without annotations.
    void DisplayCuePhoto(const CHUDPhotoZoomInfo& info);
    // Fits the kept photo to the canvas's current size again; every resize
    // step runs it.
    void RefreshPhoto();
    const CHUDPhotoZoomInfo& CurrentInfo() const { return mInfo; }
    // The panel's texts as drawn: cue list, cue, caption and counter.
    QString HUDText() const;
    static QString HUDCaption(const QString& caption);

    // Where the canvas stands in a window content of that size.
    static QRect CanvasGeometry(QSize content);

    void Action_EnterFullScreen();
    void Action_ExitFullScreen();
    // Whether the key was the window's (the four arrows and Escape).
    bool Event_KeyDown(int key);

    PhotoDisplayCanvasHUD* photoCanvas() const { return mCanvas; }
    PhotoDisplayCanvasHUD* canvPhoto() const { return mCanvas; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void send(const char* action);
    void fitPhoto();
    void setMenuBarVisible(bool visible);

    CHUDPhotoZoomInfo mInfo;
    bool mHasInfo = false;
    ActionSink mActionSink;
    PhotoDisplayCanvasHUD* mCanvas = nullptr;
    QImage mNoImage;
};
