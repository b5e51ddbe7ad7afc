/*
 * Shows a number as the on and off positions of a row of switches. DisplayAddress works out the
 * pattern and keeps it in mSet; paintEvent only draws it. ConfigureDIPSwitchControl changes the
 * switch counts but not the pattern, so DisplayAddress has to follow it for new counts to reach
 * the switches.
 */
#include "rig/DIPSwitchControl.h"
#include <QPainter>
#include <algorithm>

DIPSwitchControl::DIPSwitchControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void DIPSwitchControl::ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches)
{
    mNumDIPSwitches = numSwitches;
    mNumAddressDIPSwitches = numAddressSwitches;
    update();
}

void DIPSwitchControl::DisplayAddress(int64_t number)
{
    // When all off stands for 1, the pattern holds the number less one: 6 becomes 5, which sets
    // switches 1 and 3 (1 + 4).
    int64_t remaining = (mAllOffIsOne && number > 0) ? number - 1 : number;
    for (int k = 10; k >= 1; --k) {
        const bool decided = k <= 4 || (k == 10 ? mNumAddressDIPSwitches == 10 : mNumAddressDIPSwitches >= k);
        const int64_t weight = int64_t(1) << (k - 1);
        mSet[k] = decided && remaining >= weight;
        if (mSet[k])
            remaining -= weight;
    }
    update();
}

bool DIPSwitchControl::IsSwitchDrawn(int k) const
{
    if (k >= 1 && k <= 4)
        return true;
    if (k >= 5 && k <= 9)
        return mNumDIPSwitches >= k;
    return k == 10 && mNumDIPSwitches == 10;
}

void DIPSwitchControl::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter p(this);
    const int slot = 24;
    const int knobHeight = std::max(8, height() / 2 - 8);
    for (int k = 1; k <= 10; ++k) {
        if (!IsSwitchDrawn(k))
            continue;
        const QRect body(4 + (k - 1) * slot, 4, slot - 6, height() - 8);
        p.fillRect(body, Qt::darkGray);
        // mOffIsOn flips the knob only; mSet, and so IsSwitchSet, stays the same.
        const bool up = mSet[k] != mOffIsOn;
        const QRect knob(body.left() + 2, up ? body.top() + 2 : body.bottom() - 1 - knobHeight, body.width() - 4, knobHeight);
        p.fillRect(knob, k <= mNumAddressDIPSwitches || k <= 4 ? Qt::white : Qt::lightGray);
        p.drawText(QRect(body.left(), body.bottom() - 14, body.width(), 14), Qt::AlignCenter, QString::number(k));
    }
}
