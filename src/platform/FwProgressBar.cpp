/*
 * Stores maximum and value as given and clamps only what is shown, so the two may be set in either
 * order.
 */
#include "platform/FwProgressBar.h"

#include <algorithm>

FwProgressBar::FwProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    apply();
}

void FwProgressBar::SetMaximum(int maximum)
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
    // With a maximum of 10, 12.5 shows as 10 and 7.9 as 7; a negative maximum counts as 0.
    const int max = std::max(0, mMaximum);
    setRange(0, max);
    if (max > 0)
        setValue(int(std::clamp(mValue, 0.0, double(max))));
    else
        setValue(0);
}
