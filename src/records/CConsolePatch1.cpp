/*
 * Ties the columns of the short patch row to the members of CConsolePatch1. Names, kinds and order
 * repeat the first twenty entries of the CConsolePatch table, so a change to one of those columns
 * has to be made in both places.
 */
#include "records/CConsolePatch1.h"

KE_FIELD_TABLE(CConsolePatch1)
{
    f.text("DeviceGroup", &CConsolePatch1::DeviceGroup);
    // Channel and Fixture are the only integers here; even the DMX address and universe are text.
    f.int64("Channel", &CConsolePatch1::Channel);
    f.int64("Fixture", &CConsolePatch1::Fixture);
    f.text("Type", &CConsolePatch1::Type);
    f.text("Name", &CConsolePatch1::Name);
    f.text("DMXAddress", &CConsolePatch1::DMXAddress);
    f.text("DMXUniverse", &CConsolePatch1::DMXUniverse);
    f.text("Master", &CConsolePatch1::Master);
    f.text("FuncPan", &CConsolePatch1::FuncPan);
    f.text("FuncTilt", &CConsolePatch1::FuncTilt);
    f.text("Swap", &CConsolePatch1::Swap);
    f.text("DMXPanInv", &CConsolePatch1::DMXPanInv);
    f.text("DMXTiltInv", &CConsolePatch1::DMXTiltInv);
    f.text("Colour", &CConsolePatch1::Colour);
    f.text("LocationX", &CConsolePatch1::LocationX);
    f.text("LocationY", &CConsolePatch1::LocationY);
    f.text("LocationZ", &CConsolePatch1::LocationZ);
    f.text("RotationX", &CConsolePatch1::RotationX);
    f.text("RotationY", &CConsolePatch1::RotationY);
    f.text("RotationZ", &CConsolePatch1::RotationZ);
}
