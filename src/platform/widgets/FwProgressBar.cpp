/*
 * Maps a 64-bit maximum and a double value onto QProgressBar's int range; both setters store their
 * input as given, then redo the mapping.
 */
#include "platform/widgets/FwProgressBar.h"

#include <algorithm>
#include <climits>
#include <cmath>

FwProgressBar::FwProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    apply();
}

void FwProgressBar::SetMaximum(int64_t maximum)
{
    mMaximum = maximum;
    apply();
}

void FwProgressBar::SetValue(double value)
{
    mValue = value;
    apply();
}

void FwProgressBar::Refresh() { repaint(); }

void FwProgressBar::apply()
{
    if (mMaximum <= 0) {
        setRange(0, 0);
        setValue(0);
        return;
    }
    // The widget counts in int: a larger job is drawn to scale.
    const double scale = mMaximum > INT_MAX ? double(INT_MAX) / double(mMaximum) : 1.0;
    const int max = mMaximum > INT_MAX ? INT_MAX : int(mMaximum);
    // NaN is drawn as 0 because converting it to int is undefined. With a maximum of 4294967294
    // the scale is 0.5, so 3000000000 is drawn as 1500000000.
    const double drawn = std::isnan(mValue) ? 0.0 : std::clamp(mValue, 0.0, double(mMaximum)) * scale;
    setRange(0, max);
    setValue(std::clamp(int(drawn), 0, max));
}
