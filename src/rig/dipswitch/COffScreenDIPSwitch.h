#pragma once

#include "rig/dipswitch/DIPSwitchBank.h"

#include <QImage>
#include <cstdint>

class FwGraphics;

// A fixture's DIP switch bank drawn into a new picture, without a window: the
// rig reports' picture of how each fixture's switches are set. It keeps the
// bank model and drawing of DIPSwitchControl, without mouse handling,
// repaint requests or AddressChanged, and starts with 10 switches of which 8
// are address switches until configured. One object per picture; any thread
// (QImage and QPainter only).
class COffScreenDIPSwitch {
public:
    COffScreenDIPSwitch() = default;

    void ShowDipValues() { mBank.ShowDIPValues(true); }
    void SetOffIsOn(bool on) { mBank.SetOffIsOn(on); }
    void SetDIPValues() { mBank.SetDIPValues(); }
    void SetAllOffIsOne(bool on) { mBank.SetAllOffIsOne(on); }
    // Draws the bank into the context; the first paint after a configuration
    // change clears the whole context first. Raises nothing.
    void PaintToGraphics(FwGraphics& g);
    void HideDIPValues() { mBank.ShowDIPValues(false); }
    bool GetSwitchState(int64_t n) const { return mBank.GetSwitchState(n); }
    int64_t GetSwitchAddress() const { return mBank.GetSwitchAddress(); }
    void DisplayAddress(int64_t number) { mBank.DisplayAddress(number); }
    void ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches)
    {
        mBank.ConfigureDIPSwitchControl(numSwitches, numAddressSwitches);
    }
    // The bank set to the number in a new 552 x 151 picture (whatever the
    // switch count); a null picture when none can be made.
    QImage GetDIPAsPicture(int64_t number);

    static constexpr int kPictureWidth = 552;
    static constexpr int kPictureHeight = 151;

    const DIPSwitchBank& Bank() const { return mBank; }
    DIPSwitchBank& Bank() { return mBank; }

private:
    DIPSwitchBank mBank{10, 8};
};
