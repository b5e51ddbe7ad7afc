#pragma once

// A three-dimensional vector that turns about the axes in place. Angles are in
// degrees, turned into radians with the constant 3.14159265358979 the
// console-side arithmetic uses, so rounded results match it digit for digit.
class Vector {
public:
    Vector() = default;
    Vector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    void RotateAlongXAxis(double degrees);
    void RotateAlongYAxis(double degrees);
    void RotateAlongZAxis(double degrees);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
