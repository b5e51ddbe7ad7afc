#include "records/CFixtureProfileRowID.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* label;
    int64_t mode;
    QString list;  // written into the mode's list when the mode is 1 to 10
    QStringList expected;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }

class CFixtureProfileRowIDModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CFixtureProfileRowIDModes, GetParametersForMode)
{
    CFixtureProfileRowID p;
    for (int i = 0; i < CFixtureProfileRowID::kModes; ++i)
        p.Control_DMXModeParameterList[size_t(i)] = QStringLiteral("m%1a;m%1b").arg(i + 1);
    const auto& c = GetParam();
    if (c.mode >= 1 && c.mode <= 10)
        p.Control_DMXModeParameterList[size_t(c.mode - 1)] = c.list;
    EXPECT_EQ(p.GetParametersForMode(c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CFixtureProfileRowIDModes,
                         ::testing::Values(ModeCase{"three", 1, "Dim;Pan;Tilt", {"Dim", "Pan", "Tilt"}},
                                           ModeCase{"mode_ten", 10, "X;Y", {"X", "Y"}},
                                           ModeCase{"empty", 2, "", {}},
                                           ModeCase{"single", 3, "Dim", {"Dim"}},
                                           ModeCase{"trailing", 4, "Dim;", {"Dim", ""}},
                                           ModeCase{"zero", 0, "", {}},
                                           ModeCase{"eleven", 11, "", {}},
                                           ModeCase{"negative", -1, "", {}}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
