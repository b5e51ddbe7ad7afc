#pragma once

#include "records/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One entry of a console's patch as an import stored it (a row of Patch).
// Which fields carry values depends on the console; DMXAddress and the
// control/intensity fields hold patch points in the console's own notation
// (ConsolePatchNotation reads them). Console_UID has no field: rows inserted
// here leave it NULL.
class CConsolePatch : public KE_ActiveRecord_Base {
    KE_RECORD(CConsolePatch)
public:
    QString DeviceGroup;
    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString Type;
    QString Name;
    QString DMXAddress;
    QString DMXUniverse;
    QString Master;
    QString FuncPan;
    QString FuncTilt;
    QString Swap;
    QString DMXPanInv;
    QString DMXTiltInv;
    QString Colour;
    QString LocationX;
    QString LocationY;
    QString LocationZ;
    QString RotationX;
    QString RotationY;
    QString RotationZ;
    QString ScalingX;
    QString ScalingY;
    QString ScalingZ;
    int64_t FixtureTypeID = 0;
    QString IntensityDMXUniverse;
    QString IntensityDMXAddress;
    QString ControlDMXUniverse;
    QString ControlDMXAddress;
    QString Preheat;
    QString DownVectorX;
    QString DownVectorY;
    QString DownVectorZ;
    QString CableVectorX;
    QString CableVectorY;
    QString CableVectorZ;
    QString DMXProcessor;
    QString ProportionalPatchIntensity;
    QString Location;
    QString Tag;
    QString DimmerCurve;
    QString ControlHost;
    QString IntensityHost;
    QString TypeShortName;
    QString TypeManufacturer;
    QString TypeOption;
    QString MediaServer;
    QString PatchNote;
};
