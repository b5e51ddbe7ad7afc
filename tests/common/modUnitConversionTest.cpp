/*
 * Checks the length conversions of modUnitConversion in two ways. A table of cases runs through
 * one parameterised test, which compares results within a tiny relative tolerance and then checks
 * sign and zero. A second test compares a few results exactly with the same arithmetic written
 * out.
 */
#include "common/text/modUnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace modUnitConversion;

struct ConversionCase {
    const char* name;
    double (*fn)(double);
    double input;
    double expected;
};

// GoogleTest finds this overload by the argument's type and prints a failing case as, say,
// FeetToInches(2.5) instead of dumping the struct's bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name << "(" << c.input << ")"; }

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, UseTheFixedFactors)
{
    const ConversionCase& c = GetParam();
    // The factors are fixed: results agree to the last few binary digits.
    EXPECT_NEAR(c.fn(c.input), c.expected, std::fabs(c.expected) * 1e-15);
    // Scaling keeps sign symmetry exactly, so no tolerance is needed; a constant added to a
    // conversion would fail here and at zero.
    EXPECT_EQ(c.fn(-c.input), -c.fn(c.input));
    EXPECT_EQ(c.fn(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Conversions,
                         ::testing::Values(ConversionCase{"InchesToMillimetres", InchesToMillimetres, 1, 25.400000025908},
                                           ConversionCase{"MillimetresToInches", MillimetresToInches, 25.4, 0.99999999898},
                                           ConversionCase{"FeetToMillimetres", FeetToMillimetres, 1, 304.800000310896},
                                           ConversionCase{"MillimetresToFeet", MillimetresToFeet, 1000, 3.2808398916666666},
                                           ConversionCase{"CentimetresToInches", CentimetresToInches, 2, 0.787401574},
                                           ConversionCase{"MetresToInches", MetresToInches, 2, 78.7401574},
                                           ConversionCase{"FeetToInches", FeetToInches, 2.5, 30},
                                           ConversionCase{"InchesToCentimetres", InchesToCentimetres, 1, 2.5400000025908},
                                           ConversionCase{"InchesToMetres", InchesToMetres, 1, 0.025400000025908},
                                           ConversionCase{"InchesToFeet", InchesToFeet, 18, 1.5},
                                           ConversionCase{"FeetToCentimetres", FeetToCentimetres, 1, 30.4800000310896},
                                           ConversionCase{"FeetToMetres", FeetToMetres, 1, 0.304800000310896}));

TEST(UnitConversion, ExactOperationOrder)
{
    // EXPECT_EQ on doubles allows no rounding difference, so regrouping these multiplications and
    // divisions can fail here while the table above still passes.
    EXPECT_EQ(InchesToMillimetres(1), 1 / 0.0393700787);
    EXPECT_EQ(InchesToCentimetres(3), 3 / 0.0393700787 / 10);
    EXPECT_EQ(MillimetresToFeet(7), 7 * 0.0393700787 / 12);
    EXPECT_EQ(FeetToMetres(3), (3.0 * 12) / 0.0393700787 / 1000);
    // 1 / 0.0393700787 is about 25.400000025908, so a switch to the exact 25.4 would fail here.
    EXPECT_NE(InchesToMillimetres(1), 25.4);
}

} // namespace
