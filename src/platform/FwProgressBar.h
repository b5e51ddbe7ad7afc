#pragma once

#include <QProgressBar>

// The framework's progress bar: an integer maximum and a floating-point value
// that may lie above the maximum without failing. A maximum of 0 shows an
// activity indicator.
class FwProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit FwProgressBar(QWidget* parent = nullptr);

    int Maximum() const { return mMaximum; }
    void SetMaximum(int maximum);
    double Value() const { return mValue; }
    void SetValue(double value);
    // Redraws the bar now.
    void Refresh();

private:
    void apply();
    int mMaximum = 0;
    double mValue = 0;
};
