#include "records/CEOS_Effect.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    int64_t numeric;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CEOS_EffectNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CEOS_EffectNumber, CutsTowardZero)
{
    EXPECT_EQ(CEOS_Effect::EffectNumberAsNumeric(QString::fromUtf8(GetParam().text)), GetParam().numeric);
}

INSTANTIATE_TEST_SUITE_P(Cases, CEOS_EffectNumber,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{"3.7", 3}, NumberCase{"-2.5", -2},
                                           NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"7x", 7},
                                           NumberCase{"1e300", INT64_MAX}));

} // namespace
