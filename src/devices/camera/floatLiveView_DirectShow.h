#pragma once

#include <QWidget>

class QPushButton;

// The floating "Direct Show Live View": the connected video device's frames,
// scaled to the canvas width and centred, and the way to its video settings.
// One window serves every connection; its close box ends the connection and
// hides it. Main thread only.
class floatLiveView_DirectShow : public QWidget {
public:
    explicit floatLiveView_DirectShow(QWidget* parent = nullptr);

    QWidget* canvLiveView() const { return mCanvLiveView; }
    QPushButton* bevlSettings() const { return mBevlSettings; }
    // Where the live-view picture is drawn on the canvas.
    QPointF PicturePosition() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* mCanvLiveView = nullptr;
    QPushButton* mBevlSettings = nullptr;
};
