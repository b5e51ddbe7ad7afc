#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <utility>

// The model of a bank of up to ten DIP switches: switch n weighs 2^(n-1);
// switches 1 to 4 always carry the number, switch n from 5 to 9 when n is at
// most the number of address switches, switch 10 only with ten of them; the
// others are option switches, which never count. All-off-is-one makes the
// bank count from 1; OFF-is-ON swaps the knob positions (ON is the upper one
// at y 53, OFF the lower one at y 98). Switches 1 to 4 are always drawn, the
// others up to the number of switches.
//
// A plain value: the widget (DIPSwitchControl) and the off-screen picture
// (COffScreenDIPSwitch) each hold one, with their own starting counts. No
// widgets, no shared state: any thread may use its own bank.
class DIPSwitchBank {
public:
    static constexpr int kMaxSwitches = 10;
    static constexpr double kOnY = 53;
    static constexpr double kOffY = 98;
    // Above this the number reported is held at it and flagged as overflow.
    static constexpr int64_t kMaxReportedAddress = 512;

    DIPSwitchBank(int64_t numSwitches, int64_t numAddressSwitches);

    // Stores both counts, refills the value texts and marks the next paint to
    // clear its area first.
    void ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches);
    // Sets the address switches to show the number and every option switch
    // OFF: a negative number sets none, one too large for the address switches
    // sets them all; with all-off-is-one 1 is taken off a number above 0 first.
    void DisplayAddress(int64_t address);
    void SetAllOffIsOne(bool on);
    void SetOffIsOn(bool on) { mOffIsOn = on; }
    // The value texts "1" ... "512" above the address switches for 6 to 10 of
    // them (other counts leave the texts alone); then, on a bank of 8 or 9,
    // the switches above it are set OFF with empty texts.
    void SetDIPValues();

    // The number the switches give, 0 to 1024.
    int64_t GetSwitchAddress() const;
    // What the bank reports: the number held at 512, and whether it was above.
    std::pair<int64_t, bool> ReportedAddress() const;
    // Switch 1 to 10; false for any other number.
    bool GetSwitchState(int64_t n) const;
    void SetSwitchState(int64_t n, bool on);
    QString DIPValue(int64_t n) const;

    bool IsAddressSwitch(int64_t n) const;
    bool IsDrawnSwitch(int64_t n) const;
    // x of switch n's drawing centre: 45 + 51.1 (n - 1).
    static double DrawingCentre(int64_t n);
    // The knob's y for an ON or an OFF switch under the bank's convention.
    double KnobY(bool on) const { return on != mOffIsOn ? kOnY : kOffY; }

    // A press at (x, y): the switch whose column holds x (22 pixels wide,
    // centred on 45, 96, 147 ...) goes ON within 21 pixels of the ON knob's
    // centre, OFF within 21 of the OFF one's, and stays otherwise.
    void Press(int64_t x, int64_t y);

    int64_t NumDIPSwitches() const { return mNumDIPSwitches; }
    int64_t NumAddressDIPSwitches() const { return mNumAddressDIPSwitches; }
    bool AllOffIsOne() const { return mAllOffIsOne; }
    bool OffIsOn() const { return mOffIsOn; }
    bool ShowDIPValues() const { return mShowDIPValues; }
    void ShowDIPValues(bool show) { mShowDIPValues = show; }
    bool SwitchConfigChanged() const { return mSwitchConfigChanged; }
    void SwitchConfigChanged(bool changed) { mSwitchConfigChanged = changed; }

private:
    std::array<bool, kMaxSwitches + 1> mDip{};      // index 1 to 10
    std::array<QString, kMaxSwitches + 1> mValue{}; // index 1 to 10
    int64_t mNumDIPSwitches;
    int64_t mNumAddressDIPSwitches;
    bool mAllOffIsOne = false;
    bool mOffIsOn = false;
    bool mShowDIPValues = false;
    bool mSwitchConfigChanged = true;
};
