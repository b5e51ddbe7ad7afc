/*
 * Converts between a number and the positions of up to ten switches, held in arrays indexed from
 * 1. DisplayAddress splits a number into switches and GetSwitchAddress adds them up again; both
 * ask IsAddressSwitch which switches count, so they stay in step. Press sets switches from mouse
 * coordinates. Counts and all-off-is-one must be set before DisplayAddress, because changing them
 * later does not split the number again.
 */
#include "rig/dipswitch/DIPSwitchBank.h"

namespace {

constexpr double kPitch = 51.1;
constexpr int64_t kHitHalfWidth = 11;
constexpr double kHitHalfHeight = 21;

int64_t weight(int64_t n) { return int64_t(1) << (n - 1); }

} // namespace

DIPSwitchBank::DIPSwitchBank(int64_t numSwitches, int64_t numAddressSwitches)
    : mNumDIPSwitches(numSwitches), mNumAddressDIPSwitches(numAddressSwitches)
{}

void DIPSwitchBank::ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches)
{
    mNumDIPSwitches = numSwitches;
    mNumAddressDIPSwitches = numAddressSwitches;
    SetDIPValues();
    mSwitchConfigChanged = true;
}

void DIPSwitchBank::SetAllOffIsOne(bool on)
{
    mAllOffIsOne = on;
    SetDIPValues();
}

void DIPSwitchBank::SetDIPValues()
{
    const int64_t k = mNumAddressDIPSwitches;
    if (k >= 6 && k <= 10)
        for (int64_t n = 1; n <= kMaxSwitches; ++n)
            mValue[size_t(n)] = n <= k ? QString::number(weight(n)) : QString();
    // Runs after the fill, so texts written for switches beyond the bank are taken out again: 8
    // switches with 10 address switches lose "256" and "512".
    for (int64_t n = mNumDIPSwitches + 1; n <= kMaxSwitches && (mNumDIPSwitches == 8 || mNumDIPSwitches == 9); ++n) {
        mDip[size_t(n)] = false;
        mValue[size_t(n)].clear();
    }
}

bool DIPSwitchBank::IsAddressSwitch(int64_t n) const
{
    if (n >= 1 && n <= 4)
        return true;
    if (n >= 5 && n <= 9)
        return n <= mNumAddressDIPSwitches;
    // Switch 10 needs a count of exactly 10: a count of 12 gives switches 1 to 9.
    return n == 10 && mNumAddressDIPSwitches == 10;
}

bool DIPSwitchBank::IsDrawnSwitch(int64_t n) const
{
    if (n >= 1 && n <= 4)
        return true;
    if (n >= 5 && n <= 9)
        return n <= mNumDIPSwitches;
    return n == 10 && mNumDIPSwitches == 10;
}

double DIPSwitchBank::DrawingCentre(int64_t n) { return 45 + kPitch * double(n - 1); }

int64_t DIPSwitchBank::GetSwitchAddress() const
{
    int64_t sum = 0;
    for (int64_t n = 1; n <= kMaxSwitches; ++n)
        if (mDip[size_t(n)] && IsAddressSwitch(n))
            sum += weight(n);
    return mAllOffIsOne ? sum + 1 : sum;
}

std::pair<int64_t, bool> DIPSwitchBank::ReportedAddress() const
{
    const int64_t sum = GetSwitchAddress();
    if (sum > kMaxReportedAddress)
        return {kMaxReportedAddress, true};
    return {sum, false};
}

void DIPSwitchBank::DisplayAddress(int64_t address)
{
    int64_t rest = (mAllOffIsOne && address > 0) ? address - 1 : address;
    // Largest weight first, taking each one that still fits. With all-off-is-one, 300 becomes 299
    // = 256 + 32 + 8 + 2 + 1, so nine address switches have 9, 6, 4, 2 and 1 ON, and
    // GetSwitchAddress adds the 1 back.
    for (int64_t n = kMaxSwitches; n >= 1; --n) {
        const bool on = IsAddressSwitch(n) && rest >= weight(n);
        mDip[size_t(n)] = on;
        if (on)
            rest -= weight(n);
    }
}

bool DIPSwitchBank::GetSwitchState(int64_t n) const { return n >= 1 && n <= kMaxSwitches && mDip[size_t(n)]; }

void DIPSwitchBank::SetSwitchState(int64_t n, bool on)
{
    if (n >= 1 && n <= kMaxSwitches)
        mDip[size_t(n)] = on;
}

QString DIPSwitchBank::DIPValue(int64_t n) const { return n >= 1 && n <= kMaxSwitches ? mValue[size_t(n)] : QString(); }

void DIPSwitchBank::Press(int64_t x, int64_t y)
{
    const double onY = KnobY(true);
    const double offY = KnobY(false);
    int64_t centre = 45;
    for (int64_t n = 1; n <= kMaxSwitches; ++n) {
        if (n > 1)
            centre = int64_t(double(centre) + kPitch); // each step is cut: 45, 96, 147 ...
        if (x < centre - kHitHalfWidth || x > centre + kHitHalfWidth)
            continue;
        // The two zones, y 32 to 74 and 77 to 119, do not overlap; a press between them changes
        // nothing.
        if (double(y) >= onY - kHitHalfHeight && double(y) <= onY + kHitHalfHeight)
            mDip[size_t(n)] = true;
        else if (double(y) >= offY - kHitHalfHeight && double(y) <= offY + kHitHalfHeight)
            mDip[size_t(n)] = false;
    }
}
