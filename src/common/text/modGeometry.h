#pragma once

#include <utility>

namespace modGeometry {

// degrees / 180 x 3.14159265 (the wheel drawings' own value of pi).
double DegreesToRadians(double degrees);
// The point turned about the centre; in drawing coordinates (y down) a
// positive angle turns clockwise on the screen.
std::pair<double, double> RotatePoint(double x, double y, double centreX, double centreY, float angleDegrees);

} // namespace modGeometry
