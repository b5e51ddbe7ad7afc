#pragma once

#include <QString>

class CFixture;

// What the location conversion applies to each fixture: a change of length
// unit on chosen location axes, a move, a turn of the rotation angles, and
// swapping and reversing of the location axes. The unit names are the
// dialog's ("Milimeters", "Centimeters", "Meters", "Inches", "Feet"). Only
// the unit conversion looks at the three axis flags.
struct LocationConversionSettings {
    bool mModifyLocationX = false;
    bool mModifyLocationY = false;
    bool mModifyLocationZ = false;
    // Only the selected fixtures of the rig data view, else every fixture.
    bool mModifySelected = false;
    QString mUnitsCurrent;
    QString mUnitsChangeTo;
    double mDeltaLocX = 0;
    double mDeltaLocY = 0;
    double mDeltaLocZ = 0;
    double mDeltaRotX = 0;
    double mDeltaRotY = 0;
    double mDeltaRotZ = 0;
    bool mCoordinatesSwapYZ = false;
    bool mCoordinatesReverseX = false;
    bool mCoordinatesReverseY = false;
    bool mCoordinatesReverseZ = false;
    bool mCoordinatesSwapXY = false;
    bool mCoordinatesSwapXZ = false;
};

// Applies the settings to the record in memory, in this order: unit
// conversion, move, turn, the swaps X-Y, X-Z, Y-Z, then the reversals; every
// write goes through SetField with the user's change code, so each step reads
// what the one before left. True when any field was written (also a
// conversion of 0 or a negated 0); false, writing nothing, for no record.
// Unknown or equal unit names skip the conversion silently.
bool ModifyFixture(const LocationConversionSettings& settings, CFixture* fixture);

// A turned angle: the sum, except that a sum above 360 becomes its
// whole-degree part modulo 360 (370.5 gives 10); 360 and negative sums stay.
double RotateByAngle(double angle, double change);
