/*
 * Converts lengths with plain multiplications and divisions, keeping no state. Conversions from
 * feet to metric units first turn feet into inches and then reuse the inch functions.
 */
#include "common/text/modUnitConversion.h"

namespace modUnitConversion {

namespace {

// Stored fixture locations were converted with exactly these factors; other
// digits would move every converted location.
constexpr double kInchesPerMillimetre = 0.0393700787;
// The same digits as the millimetre factor, shifted by powers of ten; all three must change
// together.
constexpr double kInchesPerCentimetre = 0.393700787;
constexpr double kInchesPerMetre = 39.3700787;

} // namespace

double MillimetresToInches(double x) { return x * kInchesPerMillimetre; }
double CentimetresToInches(double x) { return x * kInchesPerCentimetre; }
double MetresToInches(double x) { return x * kInchesPerMetre; }
double FeetToInches(double x) { return x * 12; }
double MillimetresToFeet(double x) { return x * kInchesPerMillimetre / 12; }
double InchesToMillimetres(double x) { return x / kInchesPerMillimetre; }
// Goes through the millimetre factor; dividing by the centimetre factor instead could differ in
// the last binary digits.
double InchesToCentimetres(double x) { return x / kInchesPerMillimetre / 10; }
double InchesToMetres(double x) { return x / kInchesPerMillimetre / 1000; }
double InchesToFeet(double x) { return x / 12; }
// One foot is 12 / 0.0393700787, about 304.8000003 mm.
double FeetToMillimetres(double x) { return InchesToMillimetres(x * 12); }
double FeetToCentimetres(double x) { return InchesToCentimetres(x * 12); }
double FeetToMetres(double x) { return InchesToMetres(x * 12); }

} // namespace modUnitConversion
