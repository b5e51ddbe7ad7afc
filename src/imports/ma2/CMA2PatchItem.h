#pragma once

#include <QString>
#include <cstdint>

// One fixture or sub-fixture of a grandMA2 Layers export, as the Layers import
// writes it to a Patch row. Texts stay as the console wrote them.
class CMA2PatchItem {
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
    QString LocationX, LocationY, LocationZ;
    QString RotationX, RotationY, RotationZ;
    QString ScalingX, ScalingY, ScalingZ;
    int64_t FixtureTypeID = 0;
    QString IntensityDMXUniverse;
    QString IntensityDMXAddress;
    QString ControlDMXUniverse;
    QString ControlDMXAddress;
    QString Preheat;
    QString DownVectorX, DownVectorY, DownVectorZ;
    QString CableVectorX, CableVectorY, CableVectorZ;
    QString DMXProcessor;
    QString ProportionalPatchIntensity;
    QString UUID;
};
