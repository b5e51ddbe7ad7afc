/*
 * Turns a point about a given centre by an angle in degrees.
 */
#include "common/text/modGeometry.h"

#include <cmath>

namespace modGeometry {

double DegreesToRadians(double degrees) { return degrees / 180 * 3.14159265; }

std::pair<double, double> RotatePoint(double x, double y, double centreX, double centreY, float angleDegrees)
{
    const double theta = DegreesToRadians(double(angleDegrees));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The rotation works about the origin, so the centre is subtracted here and added back below.
    const double dx = x - centreX;
    const double dy = y - centreY;
    return {centreX + (c * dx - s * dy), centreY + (s * dx + c * dy)};
}

} // namespace modGeometry
