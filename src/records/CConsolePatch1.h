#pragma once

#include "records/KE_ActiveRecord_BaseRowID.h"

#include <QString>
#include <cstdint>

// The row-keyed short form of a console patch row: its first twenty
// columns only, so saving leaves the later columns of the row untouched.
class CConsolePatch1 : public KE_ActiveRecord_BaseRowID {
    KE_ROWID_RECORD(CConsolePatch1)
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
};
