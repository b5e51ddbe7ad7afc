/*
 * Draws a label on a RecordingGraphics and checks the text it writes: where it is placed, how it
 * is broken into lines, its size and what is logged. label() builds a label at a fixed place and
 * draw() returns the first recorded text with its settings. The expected positions and breaks rest
 * on the recorder's fixed character width, so they change if that width does.
 */
#include "photos/hud/HUDLabel.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/RecordingGraphics.h"

namespace {

// RecordingGraphics measures 7 pixels a character.
struct Drawn {
    QString text;
    double x = 0;
    double y = 0;
    double wrap = 0;
    QRectF clip;
    double size = 0;
    double transparency = 0;
    int count = 0;
};

// A count of 0 leaves the other fields at their defaults, so tests that expect no text look at the
// count alone.
Drawn draw(HUDLabel& label)
{
    RecordingGraphics g(800, 600);
    label.DrawControl(g);
    Drawn d;
    const auto ops = g.OpsNamed("DrawString");
    d.count = static_cast<int>(ops.size());
    if (!ops.isEmpty()) {
        d.text = ops[0].text;
        d.x = ops[0].args[0];
        d.y = ops[0].args[1];
        d.wrap = ops[0].args[2];
        d.clip = ops[0].clip;
        d.size = ops[0].size;
        d.transparency = ops[0].transparency;
    }
    return d;
}

HUDLabel label(double width, const QString& caption, HUDLabel::Alignment a = HUDLabel::Alignment::Center)
{
    HUDLabel l(QStringLiteral("Panel1_Label_PresetName"));
    l.SetLocation(10, 20);
    // The height is 24 throughout, which gives the text size of 20 when no size has been set.
    l.SetSize(width, 24);
    l.Caption(caption);
    l.SetAlignment(a);
    return l;
}

TEST(HUDLabelTest, TextIsPlacedByAlignmentInsideAClipOfTheBox)
{
    struct Case {
        HUDLabel::Alignment alignment;
        double width;
        double x;
    };
    using A = HUDLabel::Alignment;
    // "abcd" is 28 wide; a text wider than the box starts 5 in whatever the alignment.
    for (const Case& c : {Case{A::Left, 100, 5}, Case{A::Center, 100, 36}, Case{A::Right, 100, 72}, Case{A::Center, 20, 5},
                          Case{A::Right, 20, 5}}) {
        HUDLabel l = label(c.width, QStringLiteral("abcd"), c.alignment);
        const Drawn d = draw(l);
        ASSERT_EQ(d.count, 1);
        // x is measured from the clip's left edge and not from the surface. Centred, it is (100 -
        // 28) / 2 = 36, and on the right 100 - 28 = 72. In a box 20 wide both would be negative,
        // so the text starts at 5.
        EXPECT_EQ(d.x, c.x) << static_cast<int>(c.alignment) << " in " << c.width;
        EXPECT_EQ(d.y, 20); // baseline at the text size, 24 high less 4
        EXPECT_EQ(d.size, 20);
        EXPECT_EQ(d.wrap, c.width - 5);
        EXPECT_EQ(d.clip, QRectF(10, 20, c.width, 24));
    }
}

TEST(HUDLabelTest, CaptionsBreakOnlyBetweenWordsKeepingEachWordsBlank)
{
    struct Case {
        double width;
        QString caption;
        QString fitted;
    };
    // A caption that fits, like "short" at 35 pixels, is passed on unchanged. Otherwise it is
    // rebuilt word by word with a blank after each, so the result ends in a blank that the caption
    // did not have.
    for (const Case& c : {Case{100, "short", "short"},
                          // "aa bb " is 42 wide, "aa bb cc " 63: the break falls before cc.
                          Case{50, "aa bb cc", "aa bb \ncc "},
                          // One word wider than the label: a line ending, then the word and a blank.
                          Case{20, "abcdefgh", "\nabcdefgh "},
                          // Two blanks in a row survive as two blanks.
                          Case{60, "aa  bb cc", "aa  bb \ncc "}, Case{0, "a b", "\na \nb "}}) {
        // At width 0 no word fits, so each one gets a line ending in front of it, the first
        // included.
        HUDLabel l = label(c.width, c.caption);
        EXPECT_EQ(draw(l).text, c.fitted) << c.caption.toStdString() << " in " << c.width;
    }
}

TEST(HUDLabelTest, EveryDrawWritesTheFiveMeasurementsEvenForAnEmptyCaption)
{
    HUDLabel l = label(100, QString());
    // Has to exist before the first draw, or the lines of that draw would be missed.
    DebugLog::Capture log;
    EXPECT_EQ(draw(l).count, 0);
    draw(l);
    const QStringList lines = log.lines();
    // Two draws of five lines each. The text height is measured as 16 even without text, and the
    // second draw repeats the lines of the first.
    ASSERT_EQ(lines.size(), 10);
    const QString p = QStringLiteral("HUDLabel.ReformatTextToFit - ");
    EXPECT_TRUE(lines[0].contains(p + "stringWidth = 0"));
    EXPECT_TRUE(lines[1].contains(p + "stringHeight = 16"));
    EXPECT_TRUE(lines[2].contains(p + "numCharacters = 0"));
    EXPECT_TRUE(lines[3].contains(p + "mWidth = 100"));
    EXPECT_TRUE(lines[4].contains(p + "mHeight = 24"));
    EXPECT_EQ(lines[5], lines[0]);
}

TEST(HUDLabelTest, AFixedSizeIsUsedAsItIsAndZeroDrawsNoText)
{
    HUDLabel l = label(100, QStringLiteral("x"));
    // -1 means that the size is taken from the label's height; a size that is set replaces it, and
    // the baseline follows, here 12 for both.
    EXPECT_EQ(l.FontSize(), -1);
    l.FontSize(12);
    l.Enabled(false);
    l.Selected(true);
    const Drawn d = draw(l);
    EXPECT_EQ(d.size, 12);
    EXPECT_EQ(d.y, 12);
    EXPECT_EQ(d.transparency, 80);
    l.FontSize(0);
    EXPECT_EQ(draw(l).count, 0);
}

} // namespace
