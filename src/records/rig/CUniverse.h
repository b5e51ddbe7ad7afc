#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One DMX universe of the show (a row of Universes). UniverseSystemID is
// the System_Number of its system, not that system's row id.
class CUniverse : public KE_ActiveRecord_Base {
    KE_RECORD(CUniverse)
public:
    int64_t UniverseID = 0;
    QString UniverseName;
    QString UniverseConsole;
    int64_t UniverseSystemID = 0;
    QString UniverseDevice;
    QString UniverseDeviceAddress;
    QString UniverseDeviceOutput;
    QString UniverseArtNetUniverse;
    QString UniverseArtNetSubnet;
};
