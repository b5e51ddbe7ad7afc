/*
 * Checks what GraphicsRenderer puts on a drawing surface for a page and its items. Pixel tests
 * render through a real QPainter into an image, while the others render into a RecordingGraphics
 * and compare its list of calls, arguments and pens. The text tests skip the page and call the
 * renderer's text methods directly, relying on the recorder's fixed character width so that line
 * breaks and positions can be worked out by hand.
 */
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

ViewPtr viewAt(double scale, int64_t left = 0, int64_t top = 0)
{
    auto view = std::make_shared<View>();
    view->Scale = scale;
    view->ViewLeft = left;
    view->ViewTop = top;
    return view;
}

PagePtr pageWith(const ItemList& items, double width = 200, double height = 200)
{
    auto page = std::make_shared<Page>(width, height);
    for (const ItemPtr& item : items)
        page->Append(item);
    return page;
}

QImage paint(const PagePtr& page, const ViewPtr& view, QSize size = QSize(60, 60))
{
    QImage image(size, QImage::Format_RGB32);
    // Blue marks pixels the renderer never touched, which sets them apart from the white sheet it
    // lays under the items.
    image.fill(QColor(0, 0, 255));
    QPainter painter(&image);
    QPainterGraphics g(painter);
    GraphicsRenderer renderer(&g);
    RenderContainerItems(page, &renderer, view);
    return image;
}

// The caller supplies g so that it can query it afterwards. Operations add up in g, so a second
// call on the same one would return both runs.
QList<RecordingGraphics::Op> record(const PagePtr& page, const ViewPtr& view, RecordingGraphics& g)
{
    GraphicsRenderer renderer(&g);
    RenderContainerItems(page, &renderer, view);
    return g.Ops();
}

TEST(GraphicsRenderer, ARectangleIsOutlinedOnWholePixelsOverTheWhiteSheet)
{
    auto rect = std::make_shared<RectItem>(0.3, 0.3, 10, 10);
    // The left edge 0.3 * 1.5 = 0.45 lands on pixel 0 and the size is 15, so the outline's far
    // side reaches pixel 15. It is two pixels thick, covering 0 and 1, then 14 and 15. The sheet
    // is 20 * 1.5 = 30 pixels wide, so pixel 29 is white and 31 still blue.
    const QImage image = paint(pageWith({rect}, 20, 20), viewAt(1.5));
    const QColor black(0, 0, 0), white(255, 255, 255);
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(15, 15), QPoint(0, 8), QPoint(14, 8), QPoint(8, 15)})
        EXPECT_EQ(image.pixelColor(at), black) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(2, 2), QPoint(8, 8), QPoint(13, 13), QPoint(16, 16), QPoint(29, 29)})
        EXPECT_EQ(image.pixelColor(at), white) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixelColor(31, 31), QColor(0, 0, 255)); // beyond the sheet
}

TEST(GraphicsRenderer, AGroupsFillReachesItsChildrenButNotTheNextSibling)
{
    auto groupStyle = std::make_shared<StyleSet>();
    groupStyle->FillColor(FwColor(255, 0, 0));
    auto ownStyle = std::make_shared<StyleSet>();
    ownStyle->FillColor(FwColor(0, 0, 255));
    auto inherits = std::make_shared<RectItem>(2, 2, 8, 8);
    auto own = std::make_shared<RectItem>(12, 2, 8, 8, ownStyle);
    // The group's fill applies to a child without a fill of its own, a child's own fill overrides
    // it, and it must be gone again once the group ends.
    auto group = std::make_shared<GroupItem>(0, 0, ItemList{inherits, own}, groupStyle);
    auto sibling = std::make_shared<RectItem>(30, 2, 8, 8);
    const QImage image = paint(pageWith({group, sibling}, 50, 20), viewAt(1));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(16, 6), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(34, 6), QColor(255, 255, 255));
}

TEST(GraphicsRenderer, OutlinesAndLinesTakeWholePixelWidthsAndGroupOffsetsAddUp)
{
    struct Case {
        double lineWidth, scale, pen;
    };
    // The pen is the scaled width rounded to whole pixels, but at least 1: 0 stays visible as 1,
    // 0.4 * 2 = 0.8 gives 1, and 1 * 2.5 = 2.5 rounds up to 3.
    for (const Case c : {Case{0, 1, 1}, Case{0.4, 2, 1}, Case{1, 2.5, 3}}) {
        auto style = std::make_shared<StyleSet>();
        style->LineWidth(c.lineWidth);
        RecordingGraphics g(500, 500);
        record(pageWith({std::make_shared<RectItem>(0, 0, 10, 10, style)}), viewAt(c.scale), g);
        const auto outline = g.OpsNamed(QStringLiteral("DrawRect"));
        ASSERT_EQ(outline.size(), 1);
        EXPECT_EQ(outline[0].penSize, c.pen) << c.lineWidth << " at " << c.scale;
        EXPECT_TRUE(g.OpsNamed(QStringLiteral("FillRect")).size() == 1); // the sheet only: no fill
    }

    RecordingGraphics g(500, 500);
    auto inner = std::make_shared<GroupItem>(20, 0, ItemList{std::make_shared<RectItem>(5, 0, 0.1, 3)});
    auto outer = std::make_shared<GroupItem>(10, 0, ItemList{inner});
    auto after = std::make_shared<RectItem>(5, 0, 2, 2);
    auto empty = std::make_shared<RectItem>(7, 0, 0, 5);
    record(pageWith({outer, after, empty}), viewAt(1), g);
    const auto rects = g.OpsNamed(QStringLiteral("DrawRect"));
    ASSERT_EQ(rects.size(), 2); // the 0-wide one draws nothing
    // Nested offsets add up to 10 + 20 + 5 = 35, and the width 0.1 grows to one whole pixel. The
    // next rectangle is back at 5, so leaving the groups restores the offset.
    EXPECT_EQ(rects[0].args, (QList<double>{35, 0, 1, 3}));
    EXPECT_EQ(rects[1].args, (QList<double>{5, 0, 2, 2}));
}

TEST(GraphicsRenderer, RoundedCornersRoundToWholePixelsAndTheSheetIgnoresThePageFill)
{
    auto pageStyle = std::make_shared<StyleSet>();
    pageStyle->FillColor(FwColor(0, 255, 0));
    auto page = std::make_shared<Page>(100.2, 50, pageStyle);
    page->Append(std::make_shared<RoundRectItem>(0, 0, 10, 10, 2.4, 2.6));
    RecordingGraphics g(500, 500);
    record(page, viewAt(1, 3, 4), g);
    const auto sheet = g.OpsNamed(QStringLiteral("FillRect"));
    ASSERT_GE(sheet.size(), 1);
    // The sheet starts at the view's offset, and its width 100.2 is rounded up to 101 so that the
    // page is fully covered.
    EXPECT_EQ(sheet[0].args, (QList<double>{3, 4, 101, 50}));
    EXPECT_EQ(sheet[0].color, QColor(255, 255, 255));
    const auto corner = g.OpsNamed(QStringLiteral("DrawRoundRect"));
    ASSERT_EQ(corner.size(), 1);
    EXPECT_EQ(corner[0].args.mid(4), (QList<double>{2, 3}));
    // The page's fill reaches the shape through the style stack.
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRoundRect")).size(), 1);

    RecordingGraphics twice(500, 500);
    record(pageWith({std::make_shared<RoundRectItem>(0, 0, 10, 10, 2.4, 2.6)}), viewAt(2), twice);
    // Radii are scaled before rounding: 4.8 and 5.2 both give 5. Rounding first would give 4 and
    // 6.
    EXPECT_EQ(twice.OpsNamed(QStringLiteral("DrawRoundRect"))[0].args.mid(4), (QList<double>{5, 5}));
}

TEST(GraphicsRenderer, PicturesFitTheirBoxOrStretchOverIt)
{
    QImage source(200, 100, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    const FwPicture picture = FwPicture::fromImage(source);
    auto fitted = std::make_shared<ImageItem>(picture, 0, 0, 50, 50);
    auto stretched = std::make_shared<ImageItem>(picture, 60, 0, 50, 50);
    stretched->RetainAspectRatio(false);
    auto none = std::make_shared<ImageItem>(FwPicture(), 0, 60, 50, 50);
    RecordingGraphics g(500, 500);
    record(pageWith({fitted, stretched, none}), viewAt(1), g);
    const auto pictures = g.OpsNamed(QStringLiteral("DrawPicture"));
    ASSERT_EQ(pictures.size(), 2);
    // Fitting 200 by 100 into a 50 by 50 box keeps the 2 to 1 ratio, hence 50 by 25, placed at the
    // box's top left. The stretched picture instead passes the full box size with the call.
    EXPECT_EQ(pictures[0].pictureSize, QSize(50, 25));
    EXPECT_EQ(pictures[0].args.mid(0, 4), (QList<double>{0, 0, -1, -1}));
    EXPECT_EQ(pictures[1].args.mid(0, 4), (QList<double>{60, 0, 50, 50}));
}

TEST(GraphicsRenderer, BarcodesDrawNothingRaiseNothingAndLogNothing)
{
    DebugLog::Capture log;
    auto barcode = std::make_shared<BarcodeItem>(10, 10, 100, 30);
    barcode->Text(QStringLiteral("4006381333931"));
    auto empty = std::make_shared<BarcodeItem>(10, 90, 0, 30);
    // An empty page gives the baseline: adding barcodes must leave the same number of operations
    // with the same names.
    RecordingGraphics sheetOnly(500, 500);
    record(pageWith({}), viewAt(1), sheetOnly);
    RecordingGraphics g(500, 500);
    EXPECT_NO_THROW(record(pageWith({barcode, empty}), viewAt(1), g));
    ASSERT_EQ(g.Ops().size(), sheetOnly.Ops().size());
    for (qsizetype i = 0; i < g.Ops().size(); ++i)
        EXPECT_EQ(g.Ops()[i].name, sheetOnly.Ops()[i].name);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(GraphicsRenderer, DegenerateZoomsDrawNothingAndRaiseNothing)
{
    auto text = std::make_shared<TextItem>(QStringLiteral("words to wrap here"), 10, 10, 50, 20);
    text->WrapLines(true);
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const auto page = pageWith({std::make_shared<RectItem>(10, 10, 50, 50), text,
                                std::make_shared<ImageItem>(FwPicture::fromImage(photo), 0, 0, 40, 30)});
    // The same page is rendered at zero, negative, infinite and not-a-number scales. Wrapping is
    // on, so the text's line breaking must cope with them too.
    for (const double scale : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        RecordingGraphics g(500, 500);
        EXPECT_NO_THROW(record(page, viewAt(scale), g)) << scale;
        EXPECT_TRUE(g.OpsNamed(QStringLiteral("DrawString")).isEmpty()) << scale;
    }
}

struct TextFixture : ::testing::Test {
    // The recording context measures 7 pixels a character and 16 a line, ascent 12.
    RecordingGraphics g{1000, 1000};
    // Declared after g because members are initialised in order and the renderer is given a
    // pointer to g.
    GraphicsRenderer renderer{&g};

    TextItemPtr text(const QString& content, double width, const QString& align = QString(), bool wrap = true)
    {
        auto item = std::make_shared<TextItem>(content, 0, 0, width, 200);
        item->WrapLines(wrap);
        if (!align.isEmpty())
            item->Style()->Value(QStringLiteral("TextAlign"), align);
        return item;
    }
    // Returns the DrawString calls gathered in g so far, not just those of this item, so a test
    // that draws twice calls g.Clear() in between.
    QList<RecordingGraphics::Op> draw(const TextItemPtr& item)
    {
        renderer.PlainText(item, viewAt(1));
        return g.OpsNamed(QStringLiteral("DrawString"));
    }
};

TEST_F(TextFixture, WrappedLinesBreakBetweenWordsAndAtHardLineEnds)
{
    // 70 pixels hold ten characters.
    const auto item = text(QStringLiteral("alpha beta gamma delta\r\n\r\nomega"), 70);
    // "alpha beta" is ten characters, exactly 70 pixels, and still fits; "gamma delta" would need
    // 77 and is split. The blank line between the two hard breaks is kept as an entry of its own.
    EXPECT_EQ(renderer.TextParagraphCalculate(*item, 1), QStringList({"alpha beta", "gamma", "delta", "\r\n", "omega"}));
    const auto lines = draw(item);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].args[1], 12); // the first baseline one ascent below the top
    EXPECT_EQ(lines[1].args[1], 28);
    EXPECT_EQ(lines[0].clip, QRectF(0, 0, 70, 200));
    // A word wider than the box, here 15 * 7 = 105 pixels, stays whole on its own line.
    EXPECT_EQ(renderer.TextParagraphCalculate(*text(QStringLiteral("extraordinarily long"), 70), 1),
              QStringList({"extraordinarily", "long"}));
    EXPECT_EQ(renderer.TextParagraphCalculate(*text(QString(), 70), 1), QStringList({""}));
}

TEST_F(TextFixture, JustifiedLinesSpreadExceptTheLastAndThoseBeforeABlankLine)
{
    // Lines of 70 pixels: "aa bb cc", "dd ee", a blank line, "ff", "gg".
    const auto ops = draw(text(QStringLiteral("aa bb cc dd ee\n\nff gg"), 70, QStringLiteral("justify")));
    QStringList drawn;
    for (const auto& op : ops)
        drawn.append(op.text);
    // A justified line is drawn word by word; "dd ee" comes before a blank line and is drawn whole.
    EXPECT_EQ(drawn, QStringList({"aa", "bb", "cc", "dd ee", "\r\n", "ff", "gg"}));
    // The three words take 42 of the 70 pixels, leaving 28 for two gaps of 14, so they start at 0,
    // 28 and 56.
    EXPECT_EQ(ops[2].args[0], 70 - 14); // the last word ends at the right edge
    EXPECT_EQ(ops[3].args[0], 0);
}

TEST_F(TextFixture, RightAndCentreAlignmentMoveTheLineStart)
{
    const auto right = draw(text(QStringLiteral("abc"), 70, QStringLiteral("right"), false));
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right[0].args[0], 70 - 21);
    g.Clear();
    const auto centre = draw(text(QStringLiteral("abc"), 70, QStringLiteral("center"), false));
    EXPECT_EQ(centre[0].args[0], 25); // 35 - 10.5, halves away from zero
    g.Clear();
    const auto plain = draw(text(QStringLiteral("abc"), 70, QStringLiteral("default"), false));
    EXPECT_EQ(plain[0].args[0], 0);
}

TEST_F(TextFixture, NothingIsDrawnInAnEmptyBoxOrBelowOnePixel)
{
    EXPECT_TRUE(draw(text(QStringLiteral("abc"), 0)).isEmpty());
    auto small = text(QStringLiteral("abc"), 70);
    small->Style()->TextSize(13);
    // 13 * 0.05 is 0.65, a text size below one pixel.
    renderer.PlainText(small, viewAt(0.05));
    EXPECT_TRUE(g.OpsNamed(QStringLiteral("DrawString")).isEmpty());
}

TEST(GraphicsRendererText, AnOverWideJustifiedLineIsLoggedAndDrawnAsItIs)
{
    DebugLog::Capture log;
    RecordingGraphics g(500, 500);
    GraphicsRenderer::TextJustify(g, QStringLiteral("aaaa bbbb"), 3, 12, 20);
    // The words without their space take 8 * 7 = 56 pixels, so 20 - 56 leaves -36 to share out.
    // The line is then drawn in one piece.
    EXPECT_EQ(log.lines(), QStringList({"Not enough space to draw the string \"aaaa bbbb\" in -36 points."}));
    ASSERT_EQ(g.Ops().size(), 1);
    EXPECT_EQ(g.Ops()[0].text, QStringLiteral("aaaa bbbb"));
    EXPECT_EQ(g.Ops()[0].args[2], 20);

    g.Clear();
    GraphicsRenderer::TextJustify(g, QStringLiteral("lone"), 5, 12, 100); // a lone word that fits starts the line
    ASSERT_EQ(g.Ops().size(), 1);
    EXPECT_EQ(g.Ops()[0].args[0], 5);
    g.Clear();
    // The words a and b take 14 pixels, and the remaining 56 are split into two gaps of 28. With
    // the empty word adding no width, b starts at 7 + 28 + 28 = 63.
    GraphicsRenderer::TextJustify(g, QStringLiteral("a  b"), 0, 12, 70); // two spaces: an empty word, two gaps
    const auto words = g.Ops();
    ASSERT_EQ(words.size(), 3);
    EXPECT_EQ(words[2].args[0], 63);
}

TEST(GraphicsRendererText, UnwrappedTextIsCutAfterTheLastBreakThatFits)
{
    RecordingGraphics g(500, 500); // 7 pixels a character
    EXPECT_EQ(GraphicsRenderer::FitTextToWidth(g, QStringLiteral("short"), 70), QStringLiteral("short"));
    EXPECT_EQ(GraphicsRenderer::FitTextToWidth(g, QStringLiteral("one two three"), 70), QStringLiteral("one two "));
    // "well-known" alone would fit in 70 pixels, but the break after it includes the space and
    // needs 77, so the cut falls back to the hyphen.
    EXPECT_EQ(GraphicsRenderer::FitTextToWidth(g, QStringLiteral("well-known words"), 70), QStringLiteral("well-"));
    // Without a break to cut at, the text is cut at the tenth character.
    EXPECT_EQ(GraphicsRenderer::FitTextToWidth(g, QStringLiteral("abcdefghijklmnop"), 70), QStringLiteral("abcdefghij"));
    // Lines are fitted one by one, and the single carriage return comes back as a full line end.
    EXPECT_EQ(GraphicsRenderer::FitTextToWidth(g, QStringLiteral("first line\rsecond line is long"), 70),
              QStringLiteral("first line\r\nsecond "));
    // A null string yields no parts at all, while leading, doubled and trailing separators yield
    // empty ones.
    EXPECT_EQ(GraphicsRenderer::TextSplitStringHotfix(QString(), QStringLiteral(" ")), QStringList());
    EXPECT_EQ(GraphicsRenderer::TextSplitStringHotfix(QStringLiteral(" a  b "), QStringLiteral(" ")),
              QStringList({"", "a", "", "b", ""}));
}

} // namespace
