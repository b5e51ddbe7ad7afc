#pragma once

#include "photos/CHUDPhotoZoomInfo.h"

#include <QWidget>

#include <functional>

class PhotoDisplayCanvas;
class QLabel;
class QPushButton;

// The cue photo zoom window (least form): one cue photo large, with a
// head-up line of the cue list, the cue, the caption and the photo counter,
// and previous/next controls that ask the cue list view to page. It keeps no
// photo list of its own: the view hands it each photo it shows. Deleted when
// closed, so a holder's QPointer clears itself. Main thread only.
class windCuePhotoZoom : public QWidget {
    Q_OBJECT

public:
    // Sends "Display Next Cue Photo" or "Display Previous Cue Photo" to the cue list view.
    using ActionSink = std::function<void(const QString& action)>;

    explicit windCuePhotoZoom(QWidget* parent = nullptr);
    void SetActionSink(ActionSink sink) { mActionSink = std::move(sink); }

    // Shows the window and brings it forward.
    void Show();
    void HidePhotoAnnotations();
    void ShowPhotoAnnotations();
    // Keeps the info as the current photo and shows it; no photo shows the
    // no-image picture without annotations.
    void DisplayCuePhoto(const CHUDPhotoZoomInfo& info);
    const CHUDPhotoZoomInfo& CurrentInfo() const { return mInfo; }
    // The head-up line as drawn: cue list, cue, caption (plain text, cut to 35
    // characters and "..." beyond 38) and "n/count".
    QString HUDText() const;
    static QString HUDCaption(const QString& caption);

    PhotoDisplayCanvas* canvPhoto() const { return mCanvas; }
    QPushButton* bevlPrevious() const { return mPrevious; }
    QPushButton* bevlNext() const { return mNext; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
    void send(const char* action);

    CHUDPhotoZoomInfo mInfo;
    ActionSink mActionSink;
    PhotoDisplayCanvas* mCanvas = nullptr;
    QLabel* mHUD = nullptr;
    QPushButton* mPrevious = nullptr;
    QPushButton* mNext = nullptr;
};
