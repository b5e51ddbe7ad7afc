/*
 * Ties each field name of a universe record to its member and kind.
 */
#include "records/rig/CUniverse.h"

KE_FIELD_TABLE(CUniverse)
{
    f.int64("UniverseID", &CUniverse::UniverseID);
    f.text("UniverseName", &CUniverse::UniverseName);
    f.text("UniverseConsole", &CUniverse::UniverseConsole);
    f.int64("UniverseSystemID", &CUniverse::UniverseSystemID);
    f.text("UniverseDevice", &CUniverse::UniverseDevice);
    f.text("UniverseDeviceAddress", &CUniverse::UniverseDeviceAddress);
    f.text("UniverseDeviceOutput", &CUniverse::UniverseDeviceOutput);
    // The Art-Net numbers are held as text, so one left unset is an empty string and not 0.
    f.text("UniverseArtNetUniverse", &CUniverse::UniverseArtNetUniverse);
    f.text("UniverseArtNetSubnet", &CUniverse::UniverseArtNetSubnet);
    f.uuid();
}
