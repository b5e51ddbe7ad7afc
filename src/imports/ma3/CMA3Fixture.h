#pragma once

#include "imports/ma3/MA3Field.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One fixture of a stage; every field is the attribute's text.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Fixture {
    QString Name;
    QString GUID;
    QString PanOffset;
    QString TiltOffset;
    QString OldSubFixtureIndex;
    QString Mode;
    QString FID;
    QString Patch;
    QString Layer;
    QString Patch_Class;
    QString PanDMXInvert;
    QString TiltDMXInvert;
    QString PosX;
    QString PosY;
    QString PosZ;
    QString RotX;
    QString RotY;
    QString RotZ;
    QString IDType;
    QString CID;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("GUID", GUID),
            MA3Field::Of("PanOffset", PanOffset),
            MA3Field::Of("TiltOffset", TiltOffset),
            MA3Field::Of("OldSubFixtureIndex", OldSubFixtureIndex),
            MA3Field::Of("Mode", Mode),
            MA3Field::Of("FID", FID),
            MA3Field::Of("Patch", Patch),
            MA3Field::Of("Layer", Layer),
            MA3Field::Of("Patch_Class", Patch_Class),
            MA3Field::Of("PanDMXInvert", PanDMXInvert),
            MA3Field::Of("TiltDMXInvert", TiltDMXInvert),
            MA3Field::Of("PosX", PosX),
            MA3Field::Of("PosY", PosY),
            MA3Field::Of("PosZ", PosZ),
            MA3Field::Of("RotX", RotX),
            MA3Field::Of("RotY", RotY),
            MA3Field::Of("RotZ", RotZ),
            MA3Field::Of("IDType", IDType),
            MA3Field::Of("CID", CID),
        };
    }
};
