#pragma once

// Lengths between millimetres, centimetres, metres, inches and feet, by way of
// inches, with the program's fixed factors (one inch is 25.400000025908 mm).
// Nothing is rounded.
namespace modUnitConversion {

double MillimetresToInches(double x);
double CentimetresToInches(double x);
double MetresToInches(double x);
double FeetToInches(double x);
double MillimetresToFeet(double x);
double InchesToMillimetres(double x);
double InchesToCentimetres(double x);
double InchesToMetres(double x);
double InchesToFeet(double x);
double FeetToMillimetres(double x);
double FeetToCentimetres(double x);
double FeetToMetres(double x);

} // namespace modUnitConversion
