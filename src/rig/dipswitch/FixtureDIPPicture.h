#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// What a fixture profile says about its address switches: the six Control_
// fields the fixture DIP picture reads.
struct DIPSwitchProfileControls {
    QString Control_AddressSelectionType;
    bool Control_DIP_AllOffIsOne = false;
    bool Control_DIP_IsFixtureNumber = false;
    bool Control_DIP_OFFIsON = false;
    int64_t Control_DIP_NumberOfSwitches = 0;
    int64_t Control_DIP_NumberOfAddressSwitches = 0;
};

// The number a fixture-number bank shows: the address divided by the channel
// count, halves rounded up; 0 for a fixture without channels.
int64_t DIPFixtureNumber(int64_t address, int64_t channels);

// The picture of one fixture's DIP switches for the rig reports and their
// preview: for a profile whose address selection type is "DIP Switch" (letter
// case aside), a new 552 x 151 picture of its bank set to the address, or to
// the fixture number when the profile counts fixtures; for a missing profile
// (null) or another selection type, the empty bank DIP10Blank. Value texts are
// never shown. Reads nothing but its arguments, so the report builder calls it
// on its worker thread.
QImage GetFixtureDIPPicture(const DIPSwitchProfileControls* profile, int64_t address, int64_t channels);
