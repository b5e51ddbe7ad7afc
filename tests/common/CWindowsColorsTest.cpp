/*
 * Checks that each colour pair resolves to its light or dark member when it is converted to
 * QColor, not when CWindowsColors is built. The tests force the appearance through an override
 * shared by the whole process, so each one clears it when done.
 */
#include "common/controls/CWindowsColors.h"
#include "platform/graphics/Appearance.h"

namespace {

struct AppearanceCase {
    bool dark;
    QColor control;
    QColor odd;
    QColor even;
};

class CWindowsColorsTest : public ::testing::TestWithParam<AppearanceCase> {
protected:
    // Passing nullopt takes the forced appearance away again, also after a failed expectation, so
    // that it cannot leak into later tests.
    void TearDown() override { Appearance::SetDarkModeOverride(std::nullopt); }
};

TEST_P(CWindowsColorsTest, EachPairReadsAsTheColourOfTheAppearanceInForce)
{
    Appearance::SetDarkModeOverride(GetParam().dark);
    const CWindowsColors colors;
    EXPECT_EQ(QColor(colors.ControlBackground), GetParam().control);
    EXPECT_EQ(QColor(colors.AlternatingContentBackgroundOdd), GetParam().odd);
    EXPECT_EQ(QColor(colors.AlternatingContentBackgroundEven), GetParam().even);
}

INSTANTIATE_TEST_SUITE_P(Appearances, CWindowsColorsTest,
                         ::testing::Values(AppearanceCase{false, {240, 240, 240}, {244, 247, 252}, {180, 180, 180}},
                                           AppearanceCase{true, {23, 23, 23}, {23, 23, 23}, {12, 12, 12}}),
                         [](const auto& info) { return info.param.dark ? "Dark" : "Light"; });

TEST(CWindowsColorsReadTest, AColourOnceReadStaysWhileTheNextReadFollowsTheSwitch)
{
    const CWindowsColors colors;
    Appearance::SetDarkModeOverride(false);
    // The conversion to QColor fixes the value: light stays at 240 after the switch, while the
    // same colors object then reads 23.
    const QColor light = colors.ControlBackground;
    Appearance::SetDarkModeOverride(true);
    EXPECT_EQ(light, QColor(240, 240, 240));
    EXPECT_EQ(QColor(colors.ControlBackground), QColor(23, 23, 23));
    Appearance::SetDarkModeOverride(std::nullopt);
}

} // namespace
