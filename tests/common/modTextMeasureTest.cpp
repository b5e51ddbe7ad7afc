#include "common/text/modTextMeasure.h"
#include "platform/graphics/StringShape.h"

#include <gtest/gtest.h>

namespace {

using namespace modTextMeasure;

const QString kFont = QStringLiteral("DejaVu Sans");

TEST(TextMeasure, WidthGrowsWithTextSizeAndBold)
{
    const double one = StringWidthForFont(QStringLiteral("Gobo"), kFont, 12, false, false);
    EXPECT_GT(one, 0);
    EXPECT_GT(StringWidthForFont(QStringLiteral("Gobo Gobo"), kFont, 12, false, false), one);
    EXPECT_GT(StringWidthForFont(QStringLiteral("Gobo"), kFont, 24, false, false), one * 1.5);
    EXPECT_GT(StringWidthForFont(QStringLiteral("Gobo"), kFont, 12, true, false), one);
    EXPECT_EQ(StringWidthForFont(QString(), kFont, 12, false, false), 0);
}

TEST(TextMeasure, HeightWrapsOnlyAtLineEnds)
{
    const double single = StringHeightForFont(QStringLiteral("A rather long line of text"), kFont, 12, false, false);
    EXPECT_GT(single, 0);
    EXPECT_EQ(StringHeightForFont(QStringLiteral("x"), kFont, 12, false, false), single) << "one line either way";
    EXPECT_EQ(StringHeightForFont(QString(), kFont, 12, false, false), single) << "the empty text is one line too";
    const double two = StringHeightForFont(QStringLiteral("first\nsecond"), kFont, 12, false, false);
    const double three = StringHeightForFont(QStringLiteral("a\r\nb\rc"), kFont, 12, false, false);
    EXPECT_GT(two, single * 1.5);
    EXPECT_NEAR(three - two, two - single, 0.01);
    EXPECT_EQ(StringWidthForFont(QStringLiteral("first\nsecond"), kFont, 12, false, false),
              StringWidthForFont(QStringLiteral("second"), kFont, 12, false, false));
}

TEST(TextMeasure, ShapeMeasuresLikeItsFont)
{
    StringShape shape;
    shape.Text = QStringLiteral("Cue 12");
    shape.TextFont = kFont;
    shape.TextSize = 14;
    shape.Bold = true;
    EXPECT_EQ(StringShapeWidth(shape), StringWidthForFont(shape.Text, kFont, 14, true, false));
    EXPECT_EQ(StringShapeHeight(shape), StringHeightForFont(shape.Text, kFont, 14, true, false));
    shape.TextSize = 28;
    EXPECT_GT(StringShapeWidth(shape), StringWidthForFont(QStringLiteral("Cue 12"), kFont, 14, true, false));
}

TEST(EscapeAmpersands, DoublesEveryAmpersand)
{
    EXPECT_EQ(EscapeAmpersands(QStringLiteral("R&D")), QStringLiteral("R&&D"));
    EXPECT_EQ(EscapeAmpersands(QStringLiteral("a&&b")), QStringLiteral("a&&&&b"));
    EXPECT_EQ(EscapeAmpersands(QStringLiteral("Wash")), QStringLiteral("Wash"));
    EXPECT_EQ(EscapeAmpersands(QString()), QString());
}

TEST(ReplaceSmartQuotes, PlainQuotesAndHyphen)
{
    const QString in = QString::fromUtf16(u"\u201Ago\u201E \u2018a\u2019 \u201Cb\u201D c\u2014d e\u2013f \u2026 \u00ABg\u00BB");
    const QString out = QString::fromUtf16(u"'go\" 'a' \"b\" c-d e\u2013f \u2026 \u00ABg\u00BB");
    EXPECT_EQ(ReplaceSmartQuotes(in), out);
}

} // namespace
