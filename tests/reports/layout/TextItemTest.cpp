/*
 * Checks how a report text item takes its style, measures its wrapped text, draws itself and is
 * read from and written to JSON. The fixture gives a recording graphics context fixed text
 * metrics, so a test can lay out an item, draw it and compare the recorded operations with
 * coordinates worked out by hand. One test paints through a real QPainter instead, to hold
 * measured and painted text together. Recorded operations pile up from draw to draw, so a test
 * that draws more than once clears the recorder in between.
 */
#include "LayoutFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintText.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>

using namespace PAF_PrintKit;

namespace {

// Metrics of the Parts' examples: 7 units a character, lines of 14, ascent 11.
class TextItemTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        mG.SetMetrics(7, 14, 11);
    }
    // Every item that a test here draws is built on this canvas. It is passed by address and
    // outlives the items, which are locals of the test bodies.
    FakeCanvas mCanvas;
    RecordingGraphics mG{600, 400};

    // Gives the recorded strings in drawing order as a new list on each call, so a call after
    // mG.Clear() sees later draws only. In these operations args[0] is the left edge and args[1]
    // the baseline.
    QList<RecordingGraphics::Op> strings() const { return mG.OpsNamed("DrawString"); }
};

TEST_F(TextItemTest, ANewItemTakesTheDictionarysDefaultStyle)
{
    auto style = AddStyle("DefaultStyle");
    // The fields are set after the style has joined the dictionary, so AddStyle has to hand back
    // the shared object, not a copy, for the item to see them.
    style->TextFont = "Arial";
    style->TextSize = 10;
    style->TextAlign = "Center";
    const PrintText item(&mCanvas);
    EXPECT_EQ(item.TextFont, "Arial");
    EXPECT_EQ(item.TextSize, 10);
    EXPECT_EQ(item.Alignment, 2);
    EXPECT_EQ(item.ForeColor.ToInteger(), 0u);
    EXPECT_EQ(item.FillColor.ToInteger(), 0x00FFFFFFu);
    EXPECT_EQ(item.DorizaStyle, "DefaultStyle");
    EXPECT_EQ(item.MaxLines, 100);
    EXPECT_EQ(item.BorderWeight, 0);
    EXPECT_FALSE(item.Border);
}

TEST_F(TextItemTest, WithoutADictionaryTheConstructorsRaise)
{
    DiscardStyles();
    EXPECT_THROW(PrintText{&mCanvas}, NilObjectException);
    // This JSON names no style, yet reading it still needs the dictionary.
    EXPECT_THROW(PrintText(Json(R"({"type":"text"})"), &mCanvas), NilObjectException);
}

TEST_F(TextItemTest, AlignmentWordsIgnoreCase)
{
    // One item serves all the words, so each word must replace the code of the one before:
    // "Middle" has to write 0 over the 2 left by "center", not leave it alone.
    PrintText item;
    PrintStyle style;
    for (const auto& [word, code] : {std::pair{"center", 2}, {"Middle", 0}, {"RIGHT", 3}, {"justify", 4}, {"Left", 1}}) {
        style.TextAlign = word;
        item.ApplyStyle(style);
        EXPECT_EQ(item.Alignment, code) << word;
    }
}

TEST_F(TextItemTest, ReadingAnUnknownStyleGivesTheNewDefaultStyleNotTheDictionarys)
{
    auto style = AddStyle("DefaultStyle");
    // Arial is the marker here: had the unknown name fallen back to the dictionary's own
    // DefaultStyle, the font below would be Arial.
    style->TextFont = "Arial";
    const PrintText item(Json(R"({"type":"text","uid":"T","data":"x","style":"Nope"})"), &mCanvas);
    EXPECT_EQ(item.TextFont, "Verdana");
    EXPECT_EQ(item.TextSize, 11);
    EXPECT_EQ(item.Alignment, 1);
    EXPECT_EQ(item.DorizaStyle, "DefaultStyle");
    // Reading JSON without a border weight gives 1, whereas a newly made item has 0.
    EXPECT_EQ(item.BorderWeight, 1);
    EXPECT_EQ(item.Width, 100);
    EXPECT_EQ(item.Height, 14);
    EXPECT_EQ(item.SerializeJSON().value("style").toString(), "DefaultStyle");
}

// One measuring case: the item's settings, its text and the height that CalcHeight must answer.
struct HeightCase {
    const char* name;
    bool canGrow;
    double height;
    int64_t maxLines;
    const char* data;
    int64_t expected;
};

// GoogleTest finds this overload through the type's namespace and prints the case name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class CalcHeightTest : public TextItemTest, public ::testing::WithParamInterface<HeightCase> {};

// "aaaa bbbb cccc" wraps to three lines in a width of 40 (7 per character).
TEST_P(CalcHeightTest, TheMeasuredHeightFollowsTheLines)
{
    PrintText item;
    // Five characters take 35 units and six take 42, so no two of the four-letter words share a
    // line.
    item.Width = 40;
    item.Data = GetParam().data;
    item.CanGrow = GetParam().canGrow;
    item.Height = GetParam().height;
    item.MaxLines = GetParam().maxLines;
    EXPECT_EQ(item.CalcHeight(mG), GetParam().expected);
}

// Three lines of 14 make 42. A growing item answers 42 whatever its height, and so does a fixed
// height of 50, which has room to spare. A fixed 30 caps the answer at 30, but a fixed 10 is
// raised to one line, 14. A limit of two lines gives 28. Empty text measures one line when the
// item can grow and 0 when it cannot.
INSTANTIATE_TEST_SUITE_P(Cases, CalcHeightTest,
                         ::testing::Values(HeightCase{"CanGrow", true, 14, 100, "aaaa bbbb cccc", 42},
                                           HeightCase{"Tall", false, 50, 100, "aaaa bbbb cccc", 42},
                                           HeightCase{"Shorter", false, 30, 100, "aaaa bbbb cccc", 30},
                                           HeightCase{"Low", false, 10, 100, "aaaa bbbb cccc", 14},
                                           HeightCase{"MaxLines", true, 14, 2, "aaaa bbbb cccc", 28},
                                           HeightCase{"EmptyGrows", true, 14, 100, "", 14},
                                           HeightCase{"Empty", false, 14, 100, "", 0}));

TEST_F(TextItemTest, WidthIsTheWidestLineOrMinusOne)
{
    PrintText item;
    item.Width = 40;
    EXPECT_EQ(item.CalcWidth(mG), -1);
    // The answer may exceed the item's own 40: a word too long for the width is measured whole,
    // here 6 times 7.
    item.Data = "aaaa bbbbbb c";
    EXPECT_EQ(item.CalcWidth(mG), 42); // "bbbbbb" is the widest line
}

TEST_F(TextItemTest, DrawingRaisesALowItemToOneLineButClipsThatDrawToTheOldHeight)
{
    PrintText item(&mCanvas);
    item.Data = "Hi";
    item.Height = 8;
    item.Draw(mG, 1);
    // Draw changes the item itself: 8 is less than one line, so Height becomes 14 and stays so for
    // later draws.
    EXPECT_EQ(item.Height, 14);
    ASSERT_EQ(strings().size(), 1);
    EXPECT_EQ(strings()[0].clip, QRectF(0, 0, 100, 8));
    EXPECT_EQ(strings()[0].args[1], 11);
    mG.Clear();
    item.Draw(mG, 1);
    EXPECT_EQ(strings()[0].clip, QRectF(0, 0, 100, 14));
}

// The designer sizes a new field by the measuring context (72 dots per inch)
// and draws it on a screen of 96: the drawn text must be the measured one, or
// the field shows only the end of its name and drawing makes it taller.
TEST_F(TextItemTest, AnItemSizedOnTheMeasuringContextDrawsItsTextAtThatSizeOnTheScreen)
{
    PrintText item(&mCanvas);
    item.Data = "CueList.CueNumber";
    item.TextFont = "Arial";
    item.TextSize = 10;
    MeasureGraphics measure;
    item.Width = double(item.CalcWidth(measure) + 6);
    // Growing is on only while measuring, so that CalcHeight gives the full height of the text
    // whatever Height holds. It is off again before the draw, which must then manage with the
    // measured size.
    item.CanGrow = true;
    item.Height = double(item.CalcHeight(measure));
    item.CanGrow = false;
    const double height = item.Height;

    QImage screen(600, 400, QImage::Format_ARGB32);
    // 3780 dots a metre times 0.0254 is about 96 dots an inch.
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QPainter painter(&screen);
    QPainterGraphics g(painter);
    item.Draw(g, 1);
    // At most the fraction that the measured height was cut by.
    EXPECT_LT(item.Height, height + 1);
    // Measured again on the screen: a font scaled by 96/72 would be a third wider and pass the
    // width set above.
    EXPECT_LE(item.CalcWidth(g) + 6, item.Width);
}

TEST_F(TextItemTest, OnlyTheLinesThatFitAreDrawnOneLineApart)
{
    PrintText item(&mCanvas);
    item.Width = 40;
    // Two lines take 28 of the 30. The third would end at 42, so it is left out altogether, not
    // drawn cut off.
    item.Height = 30;
    item.Data = "aaaa bbbb cccc";
    item.Draw(mG, 1);
    ASSERT_EQ(strings().size(), 2);
    EXPECT_EQ(strings()[0].text, " aaaa");
    // The second baseline is the ascent plus one line: 11 + 14.
    EXPECT_EQ(strings()[1].args[1], 25);
}

TEST_F(TextItemTest, AnEmptyTextShowsTheIdentifierButAnEmptyConstantNothing)
{
    PrintText text(&mCanvas);
    text.SetUIDUnchecked("Text1");
    text.Draw(mG, 1);
    ASSERT_EQ(strings().size(), 1);
    EXPECT_EQ(strings()[0].text, "Text1");
    mG.Clear();
    PrintConstant constant(&mCanvas);
    constant.SetUIDUnchecked("C1");
    constant.Draw(mG, 1);
    // The whole recording is checked, not just the strings, so an empty constant may not leave a
    // fill or an outline either.
    EXPECT_TRUE(mG.Ops().isEmpty());
}

TEST_F(TextItemTest, AWordWiderThanTheItemShowsItsEndFromTheLeft)
{
    PrintText item(&mCanvas);
    item.Width = 30;
    item.Alignment = 3;
    item.Data = "abcdefghij"; // 70 wide: the last four characters fit in 30
    item.Draw(mG, 1);
    ASSERT_EQ(strings().size(), 1);
    EXPECT_EQ(strings()[0].text, "ghij");
    // Flush right, the 28 units of "ghij" would start at 2. The expected 0 shows that a cut word
    // ignores the alignment.
    EXPECT_EQ(strings()[0].args[0], 0);
}

TEST_F(TextItemTest, AlignedLinesAreCentredOrFlushRight)
{
    // "abcd" is 28 wide in the default width of 100: centred it starts at (100 - 28) / 2 = 36,
    // flush right at 72. Codes 0 and 4 start at the left edge, and 9, which no alignment word
    // gives, is placed like 3.
    for (const auto& [code, x] : {std::pair{2, 36.0}, {3, 72.0}, {0, 0.0}, {4, 0.0}, {9, 72.0}}) {
        PrintText item(&mCanvas);
        item.Alignment = code;
        item.Data = "abcd";
        mG.Clear();
        item.Draw(mG, 1);
        EXPECT_EQ(strings().at(0).args[0], x) << code;
    }
}

TEST_F(TextItemTest, AnInvisibleItemShowsItsHatchAndTheMarksOnly)
{
    PrintText item(&mCanvas);
    item.Width = 25;
    item.Visible = false;
    item.Data = "hidden";
    item.Border = true;
    item.Draw(mG, 1);
    const auto lines = mG.OpsNamed("DrawLine");
    ASSERT_EQ(lines.size(), 4);
    // The hatch has cells 10 wide, first all strokes leaning one way, then all leaning the other.
    // Two cells fit in 25 and the last 5 units stay bare.
    EXPECT_EQ(lines[0].args, (QList<double>{0, 0, 10, 14}));
    EXPECT_EQ(lines[1].args, (QList<double>{10, 0, 20, 14}));
    EXPECT_EQ(lines[2].args, (QList<double>{10, 0, 0, 14}));
    EXPECT_EQ(lines[3].args, (QList<double>{20, 0, 10, 14}));
    EXPECT_EQ(lines[0].color, QColor(0xD0, 0xD7, 0xFF));
    EXPECT_EQ(mG.Ops().size(), 4);
}

TEST_F(TextItemTest, WhiteFillsDrawNothingAndOtherFillsTheWholeItem)
{
    PrintText item(&mCanvas);
    item.Data = "x";
    // White is skipped with a top byte of 00 or FF, but white with 80 there is filled like any
    // other colour.
    for (const auto& [fill, filled] :
         {std::pair{0x00FFFFFFu, false}, {0xFFFFFFFFu, false}, {0x80FFFFFFu, true}, {0x00FF0000u, true}}) {
        item.FillColor = FwColor::FromInteger(fill);
        mG.Clear();
        item.Draw(mG, 1);
        EXPECT_EQ(mG.OpsNamed("FillRect").size(), filled ? 1 : 0) << std::hex << fill;
    }
}

TEST_F(TextItemTest, BordersAreDrawnOutsideTheItem)
{
    PrintText item(&mCanvas);
    item.Left = 10;
    item.Top = 20;
    item.Data = "x";
    item.Border = true;
    item.BorderWeight = 2;
    item.BorderType = 2;
    item.BorderDouble = true;
    item.Draw(mG, 1);
    const auto outlines = mG.OpsNamed("DrawRect");
    ASSERT_EQ(outlines.size(), 2);
    // The item covers 10, 20, 100, 14. The first outline lies one unit outside it on each side,
    // the second two units further out.
    EXPECT_EQ(outlines[0].args, (QList<double>{9, 19, 102, 16}));
    EXPECT_EQ(outlines[1].args, (QList<double>{7, 17, 106, 20}));
    EXPECT_EQ(outlines[0].penSize, 2);
    // A clip to the item's own area would cut these outlines away, since they lie wholly outside
    // it.
    EXPECT_TRUE(outlines[0].clip.isNull());
    // Type 0 draws only above the top edge, at 1 and 3 units over it, from Left to Left + Width -
    // 1.
    item.BorderType = 0;
    mG.Clear();
    item.Draw(mG, 1);
    const auto lines = mG.OpsNamed("DrawLine");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].args, (QList<double>{10, 19, 109, 19}));
    EXPECT_EQ(lines[1].args, (QList<double>{10, 17, 109, 17}));
    item.BorderType = 5;
    mG.Clear();
    item.Draw(mG, 1);
    EXPECT_TRUE(mG.OpsNamed("DrawLine").isEmpty() && mG.OpsNamed("DrawRect").isEmpty());
}

TEST_F(TextItemTest, CloneCopiesTheTextFieldsFromATextKindOnly)
{
    PrintField field(&mCanvas);
    field.Data = "Fixtures.Channel";
    field.Bold = true;
    field.MaxLines = 3;
    field.BorderColor = FwColor(1, 2, 3);
    PrintText text(&mCanvas);
    text.Clone(field);
    EXPECT_EQ(text.Data, "Fixtures.Channel");
    EXPECT_TRUE(text.Bold);
    EXPECT_EQ(text.MaxLines, 3);
    EXPECT_EQ(text.BorderColor, FwColor(1, 2, 3));
    // An oval shares only the general fields such as Left, so the clone must leave Data as it was
    // rather than empty it.
    PrintOval oval(&mCanvas);
    oval.Left = 5;
    PrintText other(&mCanvas);
    other.Data = "kept";
    other.Clone(oval);
    EXPECT_EQ(other.Left, 5);
    EXPECT_EQ(other.Data, "kept");
}

TEST_F(TextItemTest, ABorderColourIsWrittenAndReadInEitherLetterCase)
{
    const PrintText item(Json(R"({"type":"text","uid":"T","BorderColor":"&h00ff0000","position":[10,20,200,16]})"));
    EXPECT_EQ(item.BorderColor.ToInteger(), 0x00FF0000u);
    const OrderedJsonObject o = item.SerializeJSON();
    EXPECT_EQ(o.value("BorderColor").toString(), "&h00FF0000");
    EXPECT_EQ(o.value("position").toArray(), (QJsonArray{10, 20, 200, 16}));
    EXPECT_EQ(o.value("type").toString(), "text");
    // The exact count of keys catches one that is added or dropped without a check of its own.
    EXPECT_EQ(o.size(), 15);
}

} // namespace
