/*
 * Turns a profile's address settings into a picture, choosing between the blank bank and a newly
 * configured off-screen one.
 */
#include "rig/dipswitch/FixtureDIPPicture.h"

#include "platform/text/FwText.h"
#include "rig/dipswitch/COffScreenDIPSwitch.h"
#include "rig/dipswitch/DIPSwitchImages.h"

#include <cmath>

int64_t DIPFixtureNumber(int64_t address, int64_t channels)
{
    // No division by a fixture without channels.
    if (channels <= 0)
        return 0;
    // 25 over 10 channels is 2.5 + 0.5 = 3, so 3; 24 gives 2.9, floored to 2.
    return int64_t(std::floor(double(address) / double(channels) + 0.5));
}

QImage GetFixtureDIPPicture(const DIPSwitchProfileControls* profile, int64_t address, int64_t channels)
{
    if (!profile || !fw::TextEquals(profile->Control_AddressSelectionType, QStringLiteral("DIP Switch")))
        return DIPSwitchImages::DIP10Blank();
    COffScreenDIPSwitch bank;
    // The conventions and counts must be in place before GetDIPAsPicture sets the number.
    bank.SetAllOffIsOne(profile->Control_DIP_AllOffIsOne);
    bank.SetOffIsOn(profile->Control_DIP_OFFIsON);
    bank.ConfigureDIPSwitchControl(profile->Control_DIP_NumberOfSwitches, profile->Control_DIP_NumberOfAddressSwitches);
    return bank.GetDIPAsPicture(profile->Control_DIP_IsFixtureNumber ? DIPFixtureNumber(address, channels) : address);
}
