/*
 * Checks rotation of a vector about each axis, with angles in degrees. The calls change the vector
 * in place, and the tests then look at rounding traces, the untouched component and turns that
 * cancel out.
 */
#include "common/text/Vector.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares bytes, so 0.0 and -0.0 differ here although == calls them equal.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The 15-digit constant leaves a trace where exact pi would leave an exact zero.
TEST(Vector, QuarterTurnsKeepTheConstantsTrace)
{
    Vector v(1, 0, 0);
    v.RotateAlongZAxis(90);
    // Pi cut to 15 digits is about 3.2e-15 short, so the cosine at 90 degrees comes out near half
    // that, 1.6e-15.
    EXPECT_GE(v.x, 1e-15);
    EXPECT_LE(v.x, 2e-15);
    EXPECT_EQ(v.y, 1.0);
    EXPECT_TRUE(sameBits(v.z, 0.0));

    Vector down(0, 0, -1);
    down.RotateAlongXAxis(90);
    EXPECT_TRUE(sameBits(down.x, 0.0));
    EXPECT_EQ(down.y, 1.0);
    EXPECT_LT(down.z, -1e-15);
    EXPECT_GT(down.z, -2e-15);

    Vector front(0, 0, 1);
    front.RotateAlongYAxis(90);
    EXPECT_EQ(front.x, 1.0);
    EXPECT_NEAR(front.z, 1.6e-15, 0.5e-15);
}

TEST(Vector, TheComponentAlongTheAxisStaysBitExact)
{
    const double a = 0.1 + 0.2, b = -7.25, c = 1e-300;
    Vector vx(a, b, c), vy(a, b, c), vz(a, b, c);
    vx.RotateAlongXAxis(33.3);
    vy.RotateAlongYAxis(-71);
    vz.RotateAlongZAxis(123.456);
    EXPECT_TRUE(sameBits(vx.x, a));
    EXPECT_TRUE(sameBits(vy.y, b));
    EXPECT_TRUE(sameBits(vz.z, c));
}

TEST(Vector, TurnsUndoAndZeroTurnsNothing)
{
    Vector v(0.3, -0.4, 0.5);
    v.RotateAlongZAxis(0);
    EXPECT_EQ(v.x, 0.3);
    EXPECT_EQ(v.y, -0.4);
    v.RotateAlongZAxis(45);
    v.RotateAlongZAxis(-45);
    EXPECT_NEAR(v.x, 0.3, 1e-15);
    EXPECT_NEAR(v.y, -0.4, 1e-15);
    // A full turn misses by about 6.5e-15 radians; times z = 0.5 that shifts x by about 3.2e-15,
    // hence the wider tolerance.
    v.RotateAlongYAxis(360);
    EXPECT_NEAR(v.x, 0.3, 1e-14);
    EXPECT_NEAR(v.z, 0.5, 1e-14);
}

} // namespace
