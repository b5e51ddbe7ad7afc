#pragma once

#include "records/activerecord/KE_FieldList.h"

// The columns of a console patch row (table Patch), declared once for the UUID-keyed
// CConsolePatch and its row-keyed short form CConsolePatch1 (field lists: see
// KE_FieldList.h), in stored order. The short form has the first twenty only.
// The lists are laid out by hand.
// clang-format off
#define CONSOLE_PATCH_SHORT_COLUMNS(X)                                                                   \
    X(text, DeviceGroup) X(int64, Channel) X(int64, Fixture) X(text, Type) X(text, Name)                 \
    X(text, DMXAddress) X(text, DMXUniverse) X(text, Master) X(text, FuncPan) X(text, FuncTilt)          \
    X(text, Swap) X(text, DMXPanInv) X(text, DMXTiltInv) X(text, Colour)                                 \
    X(text, LocationX) X(text, LocationY) X(text, LocationZ)                                             \
    X(text, RotationX) X(text, RotationY) X(text, RotationZ)

#define CONSOLE_PATCH_LATER_COLUMNS(X)                                                                   \
    X(text, ScalingX) X(text, ScalingY) X(text, ScalingZ) X(int64, FixtureTypeID)                        \
    X(text, IntensityDMXUniverse) X(text, IntensityDMXAddress)                                           \
    X(text, ControlDMXUniverse) X(text, ControlDMXAddress) X(text, Preheat)                              \
    X(text, DownVectorX) X(text, DownVectorY) X(text, DownVectorZ)                                       \
    X(text, CableVectorX) X(text, CableVectorY) X(text, CableVectorZ)                                    \
    X(text, DMXProcessor) X(text, ProportionalPatchIntensity) X(uuid, UUID)                              \
    X(text, Location) X(text, Tag) X(text, DimmerCurve) X(text, ControlHost) X(text, IntensityHost)      \
    X(text, TypeShortName) X(text, TypeManufacturer) X(text, TypeOption) X(text, MediaServer)            \
    X(text, PatchNote)
// clang-format on
