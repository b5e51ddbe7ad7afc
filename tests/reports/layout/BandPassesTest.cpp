/*
 * Checks how a report band measures itself and how it paints in two passes on the design canvas.
 * Many tests draw into a recording graphics object and compare the logged operations with their
 * clip, arguments, colour and text; two others paint a real picture and look for dark pixels. The
 * first pass takes the band's left edge and width from the page margins and paints its area, and
 * the second adds the title bar, labels, border lines and items. Tests of the second pass
 * therefore run the first one before it, and clear the log in between when they inspect
 * operations.
 */
#include "LayoutFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"

#include <QImage>
#include <QPainter>
#include <functional>

using namespace PAF_PrintKit;

namespace {

class BandPassesTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        AddStyle("DefaultStyle");
        // These leave an area of 612 - 36 - 36 = 540 units, the width seen in the expected fills
        // and clips except where a test sets another page width.
        mCanvas.leftMargin = 36;
        mCanvas.rightMargin = 36;
        mCanvas.pageWidth = 612;
    }
    std::shared_ptr<PrintBand> band(const char* type, double top, double height)
    {
        auto b = std::make_shared<PrintBand>(&mCanvas);
        b->BandType = type;
        b->Top = top;
        b->Height = height;
        // White is the colour for which no area is painted, so a band from this helper logs no
        // area fill unless a test recolours or selects it.
        b->FillColor = FwColor::FromInteger(0xFFFFFFFFu);
        return b;
    }
    // Both passes of the band drawn on a white screen picture, through the
    // painter the canvas draws with; `setUp` prepares the page's graphics first.
    QImage drawnOnScreen(PrintBand& b, const std::function<void(QPainterGraphics&)>& setUp = {})
    {
        QImage screen(612, 60, QImage::Format_RGB32);
        // 3780 dots per metre are about 96 per inch (3780 * 0.0254 = 96.01). At this resolution
        // points and pixels differ: 10 points would be about 13 pixels.
        screen.setDotsPerMeterX(3780);
        screen.setDotsPerMeterY(3780);
        screen.fill(Qt::white);
        {
            // The inner block ends the painter before the picture is returned, since a QImage
            // should not be handed on while a painter is still active on it.
            QPainter painter(&screen);
            QPainterGraphics g(painter);
            if (setUp)
                setUp(g);
            // The first pass must run first because it sets the Left and Width that the second one
            // draws with. With false as the last argument the band stays at its own Top.
            b.DrawPass1(g, 1, false);
            b.DrawPass2(g, 1, false);
        }
        return screen;
    }
    std::shared_ptr<PrintRect> rect(double top, double height)
    {
        auto r = std::make_shared<PrintRect>(&mCanvas);
        r->Top = top;
        r->Height = height;
        return r;
    }
    std::shared_ptr<PrintField> field(const char* name, const char* aggregate = "")
    {
        auto f = std::make_shared<PrintField>(&mCanvas);
        f->FieldName = name;
        f->Aggregate = aggregate;
        return f;
    }
    FakeCanvas mCanvas;
    RecordingGraphics mG{612, 792};
};

// The items span 12 to 40.9 down and 30 to 120.5 across, so the height of 28.9 and the width of
// 90.5 lose their fractions. The band's earlier Top and Left are replaced, and CalcHeight already
// moves Left before CalcWidth runs.
TEST_F(BandPassesTest, MeasuringFitsTheBandToItsItems)
{
    auto b = band("Body", 300, 40);
    b->Left = 50;
    b->AppendItem(rect(12, 10));
    b->AppendItem(rect(20, 20.9));
    b->ItemAtIndex(0)->Left = 30;
    b->ItemAtIndex(0)->Width = 50;
    b->ItemAtIndex(1)->Left = 100.5;
    b->ItemAtIndex(1)->Width = 20;
    b->CalcHeight(mG);
    EXPECT_EQ(b->Top, 12);
    EXPECT_EQ(b->Height, 28);
    EXPECT_EQ(b->Left, 30);
    b->CalcWidth();
    EXPECT_EQ(b->Left, 30);
    EXPECT_EQ(b->Width, 90);
}

// At 7 units a character a width of 40 holds five characters, so each four-letter word gets its
// own line and three lines of 14 make 42. If the band were fitted before the text grew, it would
// take the old text height. The band counts from the item's top at 5, hence 42 and not 47.
TEST_F(BandPassesTest, MeasuringGivesTextItemsTheirTextsHeightFirst)
{
    mG.SetMetrics(7, 14, 11);
    auto b = band("Body", 0, 40);
    auto text = std::make_shared<PrintText>(&mCanvas);
    text->Top = 5;
    text->Width = 40;
    text->CanGrow = true;
    text->Data = "aaaa bbbb cccc";
    b->AppendItem(text);
    b->CalcHeight(mG);
    EXPECT_EQ(text->Height, 42);
    EXPECT_EQ(b->Height, 42);
}

// Without items there are no edges to fit to; 100 is the width the band had from its construction.
TEST_F(BandPassesTest, AnEmptyBandKeepsItsGeometryWhenMeasured)
{
    auto b = band("Body", 12, 40);
    b->CalcHeight(mG);
    b->CalcWidth();
    EXPECT_EQ(b->Top, 12);
    EXPECT_EQ(b->Height, 40);
    EXPECT_EQ(b->Width, 100);
}

// The fields a and b repeat A and B in another letter case, C has an aggregate and the rectangle
// is no field, which leaves A,B.
TEST_F(BandPassesTest, GroupingFieldsStartWithGroupByAndSkipAggregatesAndRepeats)
{
    auto b = band("Break", 0, 40);
    b->GroupBy = "A";
    for (auto f : {field("a"), field("B"), field("b"), field("C", "sum")})
        b->AppendItem(f);
    b->AppendItem(rect(0, 1));
    EXPECT_EQ(b->CheckGroupByFields(), "A,B");
    auto empty = band("Body", 0, 40);
    empty->GroupBy = "G";
    EXPECT_EQ(empty->CheckGroupByFields(), "G");
    // An empty GroupBy still takes the first place in the list, so the result starts with a comma.
    empty->GroupBy.clear();
    empty->AppendItem(field("X"));
    EXPECT_EQ(empty->CheckGroupByFields(), ",X");
}

// With true as the last argument the band moves down by 10, the height of one title bar, for each
// step of its Index: 100 + 3 * 10 = 130. The clip is 50 high to hold the area and the bar, while
// the fill covers the 40 of the area and is given relative to the band's corner.
TEST_F(BandPassesTest, TheFirstPassPaintsTheBandsOwnAreaBelowItsPlace)
{
    auto b = band("Body", 100, 40);
    b->Index = 3;
    b->FillColor = FwColor(0xFF, 0, 0);
    b->DrawPass1(mG, 1, true);
    EXPECT_EQ(b->Left, 36);
    EXPECT_EQ(b->Width, 540);
    auto fills = mG.OpsNamed("FillRect");
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills[0].clip, QRectF(36, 130, 540, 50));
    EXPECT_EQ(fills[0].args, (QList<double>{0, 0, 540, 40}));
    EXPECT_EQ(fills[0].color, QColor(0xFF, 0, 0));
    mG.Clear();
    b->DrawPass1(mG, 1, false);
    EXPECT_EQ(mG.OpsNamed("FillRect")[0].clip.top(), 100) << "the first band drawn stays at its Top";
    b->Selected = true;
    mG.Clear();
    b->DrawPass1(mG, 1, false);
    EXPECT_EQ(mG.OpsNamed("FillRect")[0].color, QColor(0xEF, 0xED, 0xFF));
    EXPECT_EQ(mG.OpsNamed("FillRect").size(), 1) << "no selection marks for a band";
}

TEST_F(BandPassesTest, WhiteBandsPaintNothingAndHiddenOnesTheirHatch)
{
    auto b = band("Body", 0, 40);
    // Both values hold white in their lower three bytes, so the top byte makes no difference.
    for (uint32_t white : {0xFFFFFFFFu, 0x00FFFFFFu}) {
        b->FillColor = FwColor::FromInteger(white);
        b->DrawPass1(mG, 1, false);
    }
    EXPECT_TRUE(mG.Ops().isEmpty());
    mCanvas.pageWidth = 40 + 72; // an area 40 wide
    b->Visible = false;
    b->DrawPass1(mG, 1, false);
    const auto lines = mG.OpsNamed("DrawLine");
    // Three strokes slant one way, then three the other, starting 20 apart. The last one begins at
    // 20 + 2 * 20 = 60, beyond the right edge of the 40 wide area.
    ASSERT_EQ(lines.size(), 3 + 3);
    EXPECT_EQ(lines[0].args, (QList<double>{0, 0, 20, 40}));
    EXPECT_EQ(lines[3].args, (QList<double>{20, 0, 0, 40}));
    EXPECT_EQ(lines[5].args, (QList<double>{60, 0, 40, 40}));
    EXPECT_EQ(lines[0].color, QColor(0xD0, 0xD7, 0xFF));
}

TEST_F(BandPassesTest, DrawingWithoutACanvasRaises)
{
    // The cast picks the constructor that takes a canvas. The first pass needs the canvas for the
    // page width and margins, so a null one raises.
    PrintBand b(static_cast<IDesignCanvas*>(nullptr));
    b.Selected = true;
    EXPECT_THROW(b.DrawPass1(mG, 1, false), NilObjectException);
}

// The strip starts at 40, directly under the area. The marker is set flush right: 13 characters of
// 7 units make 91, so it starts at 540 - 91 = 449. The bottom border lies at 39, the last row of
// the area, and not in the strip.
TEST_F(BandPassesTest, TheSecondPassDrawsTheTitleStripLabelAndScriptMarker)
{
    auto b = band("Break", 100, 40);
    b->GroupBy = "Fixtures.Position";
    b->Index = 2;
    b->Script("total = 1");
    b->BorderTop = true;
    b->BorderBottom = true;
    b->DrawPass1(mG, 1, true);
    mG.Clear();
    // The vertical scale is doubled, yet the strip and the text are still expected at 10 canvas
    // units.
    mG.ScaleY(2);
    b->DrawPass2(mG, 1, true);
    const auto strip = mG.OpsNamed("FillRect");
    ASSERT_EQ(strip.size(), 1);
    EXPECT_EQ(strip[0].args, (QList<double>{0, 40, 540, 10}));
    EXPECT_EQ(strip[0].color, QColor(0xD2, 0xB4, 0x8C));
    EXPECT_EQ(strip[0].clip, QRectF(36, 120, 540, 50));
    const auto texts = mG.OpsNamed("DrawString");
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "Break (Fixtures.Position)");
    EXPECT_EQ(texts[0].args.mid(0, 2), (QList<double>{4, 48}));
    EXPECT_EQ(texts[0].size, 10);
    EXPECT_EQ(texts[0].font, "System");
    EXPECT_EQ(texts[1].text, "(band script)");
    EXPECT_EQ(texts[1].args.mid(0, 2), (QList<double>{540 - 13 * 7, 48}));
    const auto rules = mG.OpsNamed("DrawLine");
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0].args, (QList<double>{0, 0, 540, 0}));
    EXPECT_EQ(rules[1].args, (QList<double>{0, 39, 540, 39}));
}

// The bar is 10 units (pixels on the canvas) high: its label is as wide on the
// screen as measured at 10 units, not as a 10-point text at 96 dots per inch.
TEST_F(BandPassesTest, TheTitleLabelIsDrawnAtTenCanvasUnitsOnTheScreen)
{
    auto b = band("ReportHeader", 0, 40);
    const QImage screen = drawnOnScreen(*b);
    // Stays at -1 when no ink is found. The bar's own fill has a grey value of about 184, so the
    // limit of 100 lets only the text count.
    int inkRight = -1;
    for (int y = 40; y < 50; ++y)
        for (int x = 36; x < 36 + 200; ++x)
            if (qGray(screen.pixel(x, y)) < 100)
                inkRight = std::max(inkRight, x);
    ASSERT_GE(inkRight, 0) << "the label was drawn";
    MeasureGraphics measure;
    measure.TextFont("System");
    measure.TextSize(10);
    // The label starts 4 units inside the bar, which itself starts at the margin of 36; one more
    // pixel is allowed for smoothed edges.
    EXPECT_LE(inkRight - 36 - 4, int(measure.TextWidth("ReportHeader")) + 1);
}

// The script marker is measured with the page's text settings but drawn like
// the label: as high as it, and ending inside the bar.
TEST_F(BandPassesTest, TheScriptMarkerIsDrawnLikeTheLabelAndEndsInTheBar)
{
    auto b = band("Body", 0, 40);
    b->Script("x = 1");
    const QImage screen = drawnOnScreen(*b, [](QPainterGraphics& g) {
        g.TextFont("Arial");
        g.TextSize(30); // the page's own text is far larger than the bar's
    });
    // Ink rows of the label (left part of the bar) and of the marker (right part).
    const auto inkRows = [&screen](int from, int to, int* rightmost) {
        // Without ink the result is -1 - 100 = -101, so the checks for more than 0 also catch a
        // text that was not drawn. Rows count from 35 on, so ink sticking out above the bar's top
        // at 40 is seen too.
        int top = 100, bottom = -1;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = from; x < to; ++x)
                if (qGray(screen.pixel(x, y)) < 100 && y >= 35) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    if (rightmost)
                        *rightmost = std::max(*rightmost, x);
                }
        return bottom - top;
    };
    int markerRight = -1;
    const int label = inkRows(36, 136, nullptr);
    // The search runs to the picture's edge at 612, past the bar's end at 576, so that ink outside
    // the bar would be found.
    const int marker = inkRows(376, 612, &markerRight);
    ASSERT_GT(label, 0);
    ASSERT_GT(marker, 0) << "the marker was drawn";
    EXPECT_LE(marker, label + 2);
    EXPECT_LE(markerRight, 36 + 540 - 1);
}

TEST_F(BandPassesTest, OtherBandsShowTheirTypeAloneAndItemsDrawInTheClip)
{
    auto b = band("Header", 0, 40);
    // A Header keeps its GroupBy out of the label, while a Break shows it in brackets.
    b->GroupBy = "ignored";
    auto shown = rect(5, 10);
    auto hidden = rect(15, 10);
    hidden->Visible = false;
    b->AppendItem(shown);
    b->AppendItem(hidden);
    b->DrawPass1(mG, 1, false);
    mG.Clear();
    b->DrawPass2(mG, 1, false);
    EXPECT_EQ(mG.OpsNamed("DrawString")[0].text, "Header");
    auto itemRects = [this] {
        int n = 0;
        // A rectangle counts only if it was drawn under the band's clip, which covers the area of
        // 40 and the bar of 10.
        for (const auto& op : mG.OpsNamed("DrawRect"))
            n += op.clip == QRectF(36, 0, 540, 50) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(itemRects(), 1);
    // From here on the canvas asks for invisible items as well, so the hidden rectangle is drawn
    // too.
    mCanvas.showInvisible = true;
    mG.Clear();
    b->DrawPass2(mG, 1, false);
    EXPECT_EQ(itemRects(), 2);
}

} // namespace
