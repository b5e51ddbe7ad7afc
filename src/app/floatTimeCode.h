#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A small floating window that shows the MIDI timecode the show control
// input last put together (hours, minutes, seconds, frames), refreshed every
// 35 ms from ShowDialog until it closes. It only reads the four values: it
// neither opens nor changes the MIDI input, and the frame rate line stays
// "? FPS" because nothing keeps the received rate. Each window has its own
// timer; it deletes itself when closed. Main thread only.
class floatTimeCode : public QWidget {
public:
    explicit floatTimeCode(QWidget* parent = nullptr);

    QLabel* lablHours() const { return mHours; }
    QLabel* lablMinutes() const { return mMinutes; }
    QLabel* Label3() const { return mLabel3; }
    QLabel* Label4() const { return mLabel4; }
    QLabel* lablSeconds() const { return mSeconds; }
    QLabel* Label6() const { return mLabel6; }
    QLabel* lablFrames() const { return mFrames; }
    QLabel* lablFrameRate() const { return mFrameRate; }
    QTimer* timrRefresh() const { return mRefresh; }

    void timrRefresh_Action();
    void Event_Close();
    // Copies the four values into their labels.
    void Action_TimerRefresh();
    // Shows the window (not modal) and starts the refresh.
    void ShowDialog();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* mHours = nullptr;
    QLabel* mMinutes = nullptr;
    QLabel* mLabel3 = nullptr;
    QLabel* mLabel4 = nullptr;
    QLabel* mSeconds = nullptr;
    QLabel* mLabel6 = nullptr;
    QLabel* mFrames = nullptr;
    QLabel* mFrameRate = nullptr;
    QTimer* mRefresh = nullptr;
};
