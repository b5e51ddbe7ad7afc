/*
 * Checks degree conversion and point rotation against a pi cut to eight decimals, so the expected
 * values carry its small error.
 */
#include "common/text/modGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace modGeometry;

TEST(Geometry, DegreesToRadiansUsesTheFixedPi)
{
    EXPECT_EQ(DegreesToRadians(180), 3.14159265);
    EXPECT_EQ(DegreesToRadians(90), 90.0 / 180 * 3.14159265);
    EXPECT_DOUBLE_EQ(DegreesToRadians(90), 1.570796325);
    EXPECT_EQ(DegreesToRadians(0), 0);
    EXPECT_EQ(DegreesToRadians(-180), -3.14159265);
}

TEST(Geometry, RotatePoint)
{
    const auto [x90, y90] = RotatePoint(10, 0, 0, 0, 90);
    EXPECT_NEAR(x90, 1.79e-8, 1e-9) << "cos of the rounded quarter turn is not quite 0";
    EXPECT_DOUBLE_EQ(y90, 10);

    const auto [x0, y0] = RotatePoint(12.5, -3, 4, 7, 0);
    EXPECT_EQ(x0, 12.5);
    EXPECT_EQ(y0, -3);

    // The point is its own centre, so both offsets are 0 and the result is exact at any angle.
    const auto [cx, cy] = RotatePoint(4, 7, 4, 7, 123.5f);
    EXPECT_EQ(cx, 4);
    EXPECT_EQ(cy, 7);

    // About another centre: (15, 5) a quarter turn about (5, 5) lands at (5, 15).
    const auto [ax, ay] = RotatePoint(15, 5, 5, 5, 90);
    EXPECT_NEAR(ax, 5, 1e-6);
    EXPECT_NEAR(ay, 15, 1e-6);

    // The shortened pi misses by about 3.59e-9, and the radius of 10 makes that 3.59e-8 in y.
    const auto [hx, hy] = RotatePoint(10, 0, 0, 0, 180);
    EXPECT_NEAR(hx, -10, 1e-12);
    EXPECT_NEAR(hy, 3.58979e-8, 1e-12);
}

} // namespace
