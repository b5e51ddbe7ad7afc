#pragma once

#include <QWidget>
#include <cstdint>

// A bank of up to 10 DIP switches showing how a number is set on it; it is
// only drawn, never clicked. Switch 1 is at the left and weighs 1.
class DIPSwitchControl : public QWidget {
public:
    explicit DIPSwitchControl(QWidget* parent = nullptr);

    void SetAllOffIsOne(bool on) { mAllOffIsOne = on; }
    void SetOffIsOn(bool on) { mOffIsOn = on; }
    void ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches);
    // Sets the address switches for the number; a number larger than they can
    // hold sets them all, 0 or less sets none.
    void DisplayAddress(int64_t number);

    // Switch k (1 to 10) is set for the number; drawing swaps the position
    // when the bank reads off as on.
    bool IsSwitchSet(int k) const { return k >= 1 && k <= 10 && mSet[k]; }
    bool IsSwitchDrawn(int k) const;
    int64_t NumDIPSwitches() const { return mNumDIPSwitches; }
    int64_t NumAddressDIPSwitches() const { return mNumAddressDIPSwitches; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mAllOffIsOne = false;
    bool mOffIsOn = false;
    int64_t mNumDIPSwitches = 8;
    int64_t mNumAddressDIPSwitches = 8;
    bool mSet[11] = {};
};
