/*
 * Pins down how a colour converts to and from text, a 32-bit integer and QColor. The fourth
 * component is transparency, so 0 means opaque and 255 invisible, the reverse of QColor's alpha.
 * The table drives the parser alone; the other tests cover writing, round trips, the fallback and
 * the numeric forms.
 */
#include "platform/graphics/FwColor.h"

#include <QColor>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ColorTextCase {
    const char* text;
    bool valid;
    FwColor expected;
};
// GoogleTest finds this by argument lookup and names the failing text instead of dumping the
// struct's bytes.
void PrintTo(const ColorTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColorTextTest : public ::testing::TestWithParam<ColorTextCase> {};
TEST_P(ColorTextTest, ReadsLiteralAndHexTexts)
{
    const auto& c = GetParam();
    const std::optional<FwColor> got = FwColor::FromText(QString::fromUtf8(c.text));
    // An assertion, so a wrongly refused text ends the test before the empty optional is read.
    ASSERT_EQ(got.has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(*got, c.expected);
    }
}
// With eight digits &c puts transparency last and &h puts it first: &C12345680 and &h80123456 both
// give 12, 34, 56 with transparency 80. Six digits mean transparency 0 under either prefix; five
// or seven are refused.
INSTANTIATE_TEST_SUITE_P(Cases, ColorTextTest,
                         ::testing::Values(ColorTextCase{"&cFF686600", true, FwColor(255, 104, 102, 0)},
                                           ColorTextCase{"&c9FC5FF00", true, FwColor(0x9F, 0xC5, 0xFF, 0)},
                                           ColorTextCase{"&h009FC5FF", true, FwColor(0x9F, 0xC5, 0xFF, 0)},
                                           ColorTextCase{"&H00ff6866", true, FwColor(255, 104, 102, 0)},
                                           ColorTextCase{"&cff0000", true, FwColor(255, 0, 0, 0)},
                                           ColorTextCase{"&C12345680", true, FwColor(0x12, 0x34, 0x56, 0x80)},
                                           ColorTextCase{"&h80123456", true, FwColor(0x12, 0x34, 0x56, 0x80)},
                                           ColorTextCase{"&h00000000", true, FwColor(0, 0, 0, 0)},
                                           ColorTextCase{"&hFF0000", true, FwColor(255, 0, 0, 0)},
                                           ColorTextCase{"&c9FC5F", false, {}}, ColorTextCase{"&c9FC5FF0", false, {}},
                                           ColorTextCase{"&x9FC5FF00", false, {}}, ColorTextCase{"9FC5FF00", false, {}},
                                           ColorTextCase{"&cGGC5FF00", false, {}}, ColorTextCase{"&c+FC5FF0", false, {}},
                                           ColorTextCase{"", false, {}}));

TEST(FwColor, WritesBothTextFormsUpperCase)
{
    const FwColor c(0xC8, 0xC7, 0xFF, 0x00);
    EXPECT_EQ(c.ToLiteralText(), QStringLiteral("&cC8C7FF00"));
    EXPECT_EQ(c.ToHexText(), QStringLiteral("&h00C8C7FF"));
    EXPECT_EQ(FwColor(1, 2, 3, 0xAB).ToLiteralText(), QStringLiteral("&c010203AB"));
    // An empty optional never equals a colour, so a failed parse fails here too.
    EXPECT_EQ(FwColor::FromText(c.ToLiteralText()), c);
    EXPECT_EQ(FwColor::FromText(FwColor(1, 2, 3, 0xAB).ToHexText()), FwColor(1, 2, 3, 0xAB));
}

TEST(FwColor, FallbackForUnreadableText)
{
    const FwColor white(255, 255, 255);
    EXPECT_EQ(FwColor::FromText(QStringLiteral("&c9FC5FF"), white), FwColor(0x9F, 0xC5, 0xFF));
    EXPECT_EQ(FwColor::FromText(QStringLiteral("nonsense"), white), white);
}

TEST(FwColor, IntegerHoldsTransparencyAboveRedGreenBlue)
{
    EXPECT_EQ(FwColor(0xEB, 0xB5, 0x62).ToInteger(), 0x00EBB562u);
    EXPECT_EQ(FwColor::FromInteger(0x80EBB562u), FwColor(0xEB, 0xB5, 0x62, 0x80));
    // The low six hex digits read as red 00, green FF, blue FF.
    EXPECT_EQ(FwColor::FromInteger(0x00FFFF).Green(), 255);
}

TEST(FwColor, QColorAlphaIsTheInverseOfTransparency)
{
    const QColor opaque = FwColor(10, 20, 30, 0).ToQColor();
    EXPECT_EQ(opaque, QColor(10, 20, 30, 255));
    EXPECT_EQ(FwColor(10, 20, 30, 255).ToQColor().alpha(), 0);
    // Alpha 55 becomes transparency 255 - 55 = 200.
    EXPECT_EQ(FwColor::FromQColor(QColor(10, 20, 30, 55)), FwColor(10, 20, 30, 200));
    EXPECT_EQ(FwColor::FromQColor(QColor::fromHsv(0, 255, 255)), FwColor(255, 0, 0, 0));
}

} // namespace
