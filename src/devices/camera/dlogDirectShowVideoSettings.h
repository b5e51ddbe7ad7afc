#pragma once

#include "platform/camera/IVideoCapture.h"

#include <QDialog>

#include <array>

class FwUpDownArrows;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The modal "Direct Show Video Settings": the connected device's picture
// controls, each a slider with a share-of-maximum read-out and arrows, its
// defaults, and its capture format. Every change goes to the device at once;
// only the chosen format is kept (as a preference). Main thread only.
class dlogDirectShowVideoSettings : public QDialog {
public:
    struct Row {
        const char* Caption;
        IVideoCapture::ProcAmp Property;
        const char* Name; // the controls' name stem: lablX, sldrX, lablValueX, updnX
        QLabel* Label = nullptr;
        QSlider* Slider = nullptr;
        QLabel* Value = nullptr;
        FwUpDownArrows* Arrows = nullptr;
        int Step = 0;
        int Default = 0;
    };

    explicit dlogDirectShowVideoSettings(QWidget* parent = nullptr);

    // Reads the device's ranges and values into the rows and fills the format popup.
    void SetControls();
    // Writes every property's default (0 for one never read) and reads the device back.
    void Action_ResetToDefaults();
    // "#.0%" of value over maximum: 128 of 255 is "50.2%", 0 is ".0%"; over a
    // maximum of 0 the share is 0.
    static QString ValueText(int value, int maximum);

    const Row& row(IVideoCapture::ProcAmp property) const;
    QComboBox* popmVideoFormat() const { return mPopmVideoFormat; }

private:
    void write(Row& row);

    std::array<Row, 7> mRows;
    QPushButton* mBevlDefaults = nullptr;
    QComboBox* mPopmVideoFormat = nullptr;
    QPushButton* mPushDone = nullptr;
};
