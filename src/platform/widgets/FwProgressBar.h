#pragma once

#include <QProgressBar>
#include <cstdint>

// The framework's progress bar: a 64-bit maximum and a floating-point value,
// both kept exactly as set. A maximum of 0 (or below) shows an activity
// indicator. Only the drawing is bounded: a value outside 0..maximum is drawn
// at the nearer end, and a maximum above the widget's integer range is drawn
// to scale.
class FwProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit FwProgressBar(QWidget* parent = nullptr);

    int64_t Maximum() const { return mMaximum; }
    void SetMaximum(int64_t maximum);
    double Value() const { return mValue; }
    void SetValue(double value);
    // Redraws the bar now.
    void Refresh();

private:
    void apply();
    int64_t mMaximum = 0;
    double mValue = 0;
};
