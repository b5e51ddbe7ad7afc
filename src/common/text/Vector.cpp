/*
 * Turns a Vector in place about one axis at a time, so successive calls build on each other and
 * their order changes the result.
 */
#include "common/text/Vector.h"

#include <cmath>

namespace {
double radians(double degrees) { return 3.14159265358979 * degrees / 180.0; }
} // namespace

void Vector::RotateAlongXAxis(double degrees)
{
    const double t = radians(degrees);
    // Both old values are copied first, because the second formula still needs the y that the
    // first overwrites.
    const double oy = y, oz = z;
    y = oy * std::cos(t) - oz * std::sin(t);
    z = oy * std::sin(t) + oz * std::cos(t);
}

void Vector::RotateAlongYAxis(double degrees)
{
    const double t = radians(degrees);
    const double ox = x, oz = z;
    x = oz * std::sin(t) + ox * std::cos(t);
    z = oz * std::cos(t) - ox * std::sin(t);
}

void Vector::RotateAlongZAxis(double degrees)
{
    const double t = radians(degrees);
    const double ox = x, oy = y;
    x = ox * std::cos(t) - oy * std::sin(t);
    y = ox * std::sin(t) + oy * std::cos(t);
}
