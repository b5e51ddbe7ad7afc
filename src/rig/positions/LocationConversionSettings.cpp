/*
 * Rewrites the location and rotation of one fixture record from a set of conversion settings.
 * ModifyFixture runs a fixed chain of steps and sends each write through one local function, which
 * also notes that something changed. Lengths go through unitNamed, which turns the dialog's text
 * into a Unit, and convert, which holds the arithmetic; angles go through RotateByAngle. No state
 * is kept between calls.
 */
#include "rig/positions/LocationConversionSettings.h"

#include "common/text/modUnitConversion.h"
#include "records/rig/CFixture.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int64_t kChangedByUser = 1;

enum class Unit { Millimetres, Centimetres, Metres, Inches, Feet };

// The match is exact in case and spelling, so this table has to hold the same names as the
// dialog's popups; a name that differs by one letter gives nullopt.
std::optional<Unit> unitNamed(const QString& name)
{
    static const struct {
        const char* name;
        Unit unit;
    } units[] = {{"Milimeters", Unit::Millimetres},
                 {"Centimeters", Unit::Centimetres},
                 {"Meters", Unit::Metres},
                 {"Inches", Unit::Inches},
                 {"Feet", Unit::Feet}};
    for (const auto& u : units)
        if (name == QLatin1String(u.name))
            return u.unit;
    return std::nullopt;
}

// One length from one unit to another, in the order of operations stored
// locations were always converted with (the inch factor, not 1/25.4).
double convert(double x, Unit from, Unit to)
{
    using namespace modUnitConversion;
    switch (from) {
    case Unit::Millimetres:
        switch (to) {
        case Unit::Centimetres: return x / 10;
        case Unit::Metres: return x / 1000;
        case Unit::Inches: return MillimetresToInches(x);
        case Unit::Feet: return MillimetresToFeet(x);
        case Unit::Millimetres: break;
        }
        break;
    case Unit::Centimetres:
        switch (to) {
        case Unit::Millimetres: return x * 10;
        case Unit::Metres: return x / 100;
        case Unit::Inches: return MillimetresToInches(x * 10);
        case Unit::Feet: return MillimetresToFeet(x * 10);
        case Unit::Centimetres: break;
        }
        break;
    case Unit::Metres:
        switch (to) {
        case Unit::Millimetres: return x * 1000;
        case Unit::Centimetres: return x * 100;
        case Unit::Inches: return MillimetresToInches(x * 1000);
        case Unit::Feet: return MillimetresToFeet(x * 1000);
        case Unit::Metres: break;
        }
        break;
    case Unit::Inches:
        switch (to) {
        case Unit::Millimetres: return InchesToMillimetres(x);
        case Unit::Centimetres: return InchesToCentimetres(x);
        case Unit::Metres: return InchesToMetres(x);
        case Unit::Feet: return InchesToFeet(x);
        case Unit::Inches: break;
        }
        break;
    case Unit::Feet:
        switch (to) {
        case Unit::Millimetres: return FeetToMillimetres(x);
        case Unit::Centimetres: return FeetToCentimetres(x);
        case Unit::Metres: return FeetToMetres(x);
        case Unit::Inches: return FeetToInches(x);
        case Unit::Feet: break;
        }
        break;
    }
    // Two equal units break out of both switches and arrive here with x unchanged.
    return x;
}

} // namespace

// Whole turns come off once the sum passes 360, and the fraction goes with them: 350 + 380.9 is
// 730.9, cut to 730, which leaves 10.
double RotateByAngle(double angle, double change)
{
    const double sum = angle + change;
    if (sum <= 360.0)
        return sum;
    // fmod of the whole degrees is the integer remainder, and stays defined
    // for sums no 64-bit integer holds.
    return std::fmod(std::trunc(sum), 360.0);
}

bool ModifyFixture(const LocationConversionSettings& s, CFixture* fixture)
{
    if (!fixture)
        return false;
    CFixture& f = *fixture;
    bool wrote = false;
    auto write = [&](const char* field, double value) {
        f.SetField(QLatin1String(field), value, kChangedByUser);
        wrote = true;
    };

    // Both popups left on the same entry convert nothing, even with axes ticked.
    if (s.mUnitsCurrent != s.mUnitsChangeTo) {
        const std::optional<Unit> from = unitNamed(s.mUnitsCurrent);
        const std::optional<Unit> to = unitNamed(s.mUnitsChangeTo);
        if (from && to) {
            if (s.mModifyLocationX)
                write("LocationX", convert(f.LocationX, *from, *to));
            if (s.mModifyLocationY)
                write("LocationY", convert(f.LocationY, *from, *to));
            if (s.mModifyLocationZ)
                write("LocationZ", convert(f.LocationZ, *from, *to));
        }
    }

    // The move follows the conversion, so the deltas count in the new unit: 2 m turned into 200 cm
    // with a delta of 50 gives 250.
    if (s.mDeltaLocX != 0)
        write("LocationX", f.LocationX + s.mDeltaLocX);
    if (s.mDeltaLocY != 0)
        write("LocationY", f.LocationY + s.mDeltaLocY);
    if (s.mDeltaLocZ != 0)
        write("LocationZ", f.LocationZ + s.mDeltaLocZ);

    if (s.mDeltaRotX != 0)
        write("RotationX", RotateByAngle(f.RotationX, s.mDeltaRotX));
    if (s.mDeltaRotY != 0)
        write("RotationY", RotateByAngle(f.RotationY, s.mDeltaRotY));
    if (s.mDeltaRotZ != 0)
        write("RotationZ", RotateByAngle(f.RotationZ, s.mDeltaRotZ));

    if (s.mCoordinatesSwapXY) {
        // Both values are read before the first write, which replaces one of them. The swaps build
        // on each other: with all three on, 1, 2, 3 becomes 2, 1, 3, then 3, 1, 2, then 3, 2, 1.
        const double x = f.LocationX, y = f.LocationY;
        write("LocationY", x);
        write("LocationX", y);
    }
    if (s.mCoordinatesSwapXZ) {
        const double x = f.LocationX, z = f.LocationZ;
        write("LocationX", z);
        write("LocationZ", x);
    }
    if (s.mCoordinatesSwapYZ) {
        const double y = f.LocationY, z = f.LocationZ;
        write("LocationY", z);
        write("LocationZ", y);
    }

    // A reversal hits the value that the swaps left on the axis: X 1 and Y 2, swapped and with X
    // reversed, give X -2 and Y 1.
    if (s.mCoordinatesReverseX)
        write("LocationX", -f.LocationX);
    if (s.mCoordinatesReverseY)
        write("LocationY", -f.LocationY);
    if (s.mCoordinatesReverseZ)
        write("LocationZ", -f.LocationZ);
    return wrote;
}
