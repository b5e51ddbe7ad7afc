/*
 * Draws on small in-memory images and reads the pixels back to check the QPainter drawing context,
 * next to contexts that record calls or measure text. The later tests share one table of draw
 * calls, each tagged with the state it depends on. paint() runs an entry on black after a setter
 * has changed the state, either directly or through a clip that inherits it, and inkOf() reduces
 * the picture to bounds, counts and the brightest colour for the tests to compare. The order is
 * the same throughout: state first, then the draw, as a draw uses the state in force at that
 * moment.
 */
#include "platform/graphics/Appearance.h"
#include "platform/graphics/ColorGroup.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"
#include "platform/graphics/StaticTextCache.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

TEST(QPainterGraphics, StateLastsAcrossCallsAndAreasMoveTheOrigin)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QPainterGraphics g(p, QRectF(20, 0, 20, 20));
        EXPECT_EQ(g.Width(), 20);
        g.ForeColor(QColor(0x12, 0x34, 0x56));
        // The area starts at column 20, so local 0,0 is image 20,0 and this fills columns 20 to
        // 24. The line after it uses the same colour without setting it again.
        g.FillRect(0, 0, 5, 5);
        g.DrawLine(0, 19, 20, 19);
        g.FillRect(30, 0, 10, 10); // clipped: outside the area
    }
    // The inner block has ended, and with it the painter, before the pixels are read.
    EXPECT_EQ(image.pixelColor(21, 1), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixelColor(30, 19), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30, 18), QColor(Qt::white));
}

TEST(QPainterGraphics, TransparencyIsOpacityAndAClipMovesTheOriginUntilItEnds)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        g.ForeColor(QColor(255, 255, 255));
        g.Transparency(40);
        {
            // The clip starts with the parent's transparency of 40 and its own origin at 10,5. Its
            // 30 by 30 fill is cut to image columns 10 to 19 and rows 5 to 14.
            std::unique_ptr<FwGraphics> clip = g.Clip(10, 5, 10, 10);
            EXPECT_EQ(clip->Width(), 10);
            EXPECT_EQ(clip->Transparency(), 40);
            clip->Transparency(0);
            clip->FillRect(0, 0, 30, 30); // cut at the clip's edges
        }
        // Works in the parent's coordinates again because the clip was destroyed at the brace
        // above. The transparency of 0 was set on the clip only, so 40 applies here.
        g.FillRect(30, 0, 5, 5); // the parent draws unclipped again, still translucent
    }
    EXPECT_EQ(image.pixelColor(10, 5), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(19, 14), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(20, 14), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(9, 5), QColor(0, 0, 0));
    // Transparency 40 leaves 60 percent of white on black: 255 * 0.6 = 153.
    EXPECT_NEAR(image.pixelColor(31, 1).red(), 153, 1);
}

TEST(QPainterGraphics, PixelTextSizesKeepTheirHeightAtEveryResolution)
{
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(20);
    const double expected = QFontMetricsF(reference).height();
    auto measure = [](double dotsPerInch, int unit, double size) {
        QImage image(10, 10, QImage::Format_RGB32);
        // An image keeps its resolution in dots per metre, and an inch is 0.0254 m: 96 dots per
        // inch become 3780. It is set before the painter starts, so the text is laid out for it.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        QPainter p(&image);
        QPainterGraphics g(p);
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(unit);
        g.TextSize(size);
        return std::pair{g.TextHeight(), g.TextWidth(QStringLiteral("HUD caption"))};
    };
    const auto atScreen = measure(96, FwGraphics::kTextUnitPixel, 20);
    const auto atPrint = measure(192, FwGraphics::kTextUnitPixel, 20);
    EXPECT_NEAR(atScreen.first, expected, 1);
    // Twice the resolution with the same 20 pixels: the height must stay that of the reference
    // font and not double.
    EXPECT_NEAR(atPrint.first, expected, 1);
    EXPECT_NEAR(atPrint.second, atScreen.second, 1);
    // A fractional pixel size is kept, not rounded to a whole pixel.
    EXPECT_GT(measure(96, FwGraphics::kTextUnitPixel, 20.5).second, atScreen.second);
    EXPECT_NEAR(measure(96, FwGraphics::kTextUnitPoint, 15).first, expected, 1); // 15 points are 20 pixels at 96 dpi
}

TEST(QPainterGraphics, APictureScaledByLessThanAPixelIsCopiedUnfilteredOnWholePixels)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    // Each pixel's colour tells its place, 25 steps of red per column and 25 of green per row,
    // with blue switching like a chessboard. A copy that is shifted by one pixel or smoothed gives
    // other colours.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, QColor(x * 25, y * 25, (x + y) % 2 ? 255 : 0));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        // The target of 10.3 by 9.8 differs from the 10 by 10 source by less than a pixel each
        // way. The corner 2.4,3.6 goes to whole pixel 2,4, and the picture keeps its ten columns,
        // 2 to 11.
        g.DrawPicture(picture, 2.4, 3.6, 10.3, 9.8, 0, 0, 10, 10);
        g.DrawPicture(picture, 20, 20, 20, 20); // a real enlargement is still scaled
    }
    for (QPoint at : {QPoint(0, 0), QPoint(9, 9), QPoint(4, 7)})
        EXPECT_EQ(image.pixelColor(at + QPoint(2, 4)), picture.pixelColor(at)) << at.x() << "," << at.y();
    // Column 12 is the first one right of the copy and column 1 the last one left of it; both must
    // be untouched.
    EXPECT_EQ(image.pixelColor(12, 4), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 4), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(39, 39), QColor(Qt::black));
}

TEST(QPainterGraphics, EachAreaClipsInDeviceCoordinates)
{
    QImage image(20, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        for (int i = 0; i < 3; ++i) {
            // Each area is given in image coordinates, not relative to the one before: the bands
            // start at rows 0, 20 and 40. If the old clip or origin stayed in force, the second
            // and third band would be cut away or misplaced.
            g.SetArea(QRectF(0, 20.0 * i, 20, 20));
            g.ForeColor(QColor(10 * (i + 1), 0, 0));
            g.FillRect(0, 0, 20, 20);
        }
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(10, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 25), QColor(20, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 45), QColor(30, 0, 0));
}

TEST(QPainterGraphics, FillPolygonCoversTheTriangleOnly)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        g.ForeColor(Qt::red);
        // The slanted side runs from 0,5 to 5,0, so a point is inside when x + y is below 5: pixel
        // 1,1 is, pixel 6,6 is not.
        g.FillPolygon(QPolygonF{QPointF(0, 0), QPointF(0, 5), QPointF(5, 0)});
    }
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::white));
}

TEST(RecordingGraphics, RecordsEachCallWithTheStateInForce)
{
    RecordingGraphics g(100, 20);
    g.ForeColor(Qt::blue);
    g.Bold(true);
    g.TextFont(QStringLiteral("Serif"));
    g.DrawString(QStringLiteral("abc"), 3, 14);
    g.ForeColor(Qt::green);
    g.FillRect(0, 0, 100, 20);
    // Setting state is not recorded as an operation; only the text and the rectangle are.
    ASSERT_EQ(g.Ops().size(), 2);
    const auto text = g.Ops().at(0);
    EXPECT_EQ(text.name, QStringLiteral("DrawString"));
    EXPECT_EQ(text.text, QStringLiteral("abc"));
    // Still blue although green was set afterwards, so the record holds the state as it was at the
    // call, not a view of the present one.
    EXPECT_EQ(text.color, QColor(Qt::blue));
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.font, QStringLiteral("Serif"));
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).args, (QList<double>{0, 0, 100, 20}));
    g.ResetState();
    EXPECT_FALSE(g.Bold());
    EXPECT_EQ(g.ForeColor(), QColor(Qt::black));
}

TEST(Appearance, JudgesThePaletteUnlessOverridden)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    EXPECT_TRUE(Appearance::IsDarkMode());
    Appearance::SetDarkModeOverride(false);
    EXPECT_FALSE(Appearance::IsDarkMode());
    // The group holds a light and a dark colour and chooses when it is read: the same object
    // answers 1,2,3 under the light override and 4,5,6 under the dark one.
    const ColorGroup group(QColor(1, 2, 3), QColor(4, 5, 6));
    EXPECT_EQ(group.Value(), QColor(1, 2, 3));
    Appearance::SetDarkModeOverride(true);
    EXPECT_EQ(QColor(group), QColor(4, 5, 6));
    // Clearing the override lets the palette decide again. The last check therefore holds when the
    // saved palette is a light one.
    Appearance::SetDarkModeOverride(std::nullopt);
    QApplication::setPalette(saved);
    EXPECT_FALSE(Appearance::IsDarkMode());
}

} // namespace

namespace {

TEST(QPainterGraphics, WrappedTextBreaksAtCrLfCrAndLfAlike)
{
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter p(&image);
    QPainterGraphics g(p);
    g.TextFont(QStringLiteral("Liberation Sans"));
    g.TextSize(12);
    const double one = g.WrappedTextHeight(QStringLiteral("one"), 150);
    // Each text must take two lines. Were CR LF counted as two line ends, the first would take
    // three and miss the tolerance of 1.5.
    for (const char* text : {"one\r\ntwo", "one\rtwo", "one\ntwo"})
        EXPECT_NEAR(g.WrappedTextHeight(QString::fromLatin1(text), 150), 2 * one, 1.5) << text;
    p.end();

    // Drawn, the part after a lone CR stands on a line of its own.
    const auto inkRows = [](const char* text) {
        QImage canvas(200, 100, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QPainterGraphics graphics(painter);
        graphics.TextFont(QStringLiteral("Liberation Sans"));
        graphics.TextSize(12);
        graphics.DrawString(QString::fromLatin1(text), 0, 20, 180);
        painter.end();
        // Ends as the lowest row with any ink, or 0 for a blank canvas. A text on two lines
        // reaches further down than one on a single line.
        int last = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixelColor(x, y) != QColor(Qt::white))
                    last = y;
        return last;
    };
    // "aaa bbb" fits the width of 180 on one line, so the extra depth of more than 8 rows comes
    // from the line end alone.
    EXPECT_GT(inkRows("aaa\rbbb"), inkRows("aaa bbb") + 8);
    EXPECT_EQ(inkRows("aaa\rbbb"), inkRows("aaa\r\nbbb"));
}

TEST(RecordingGraphics, WrappedHeightsCountEveryLineEnd)
{
    RecordingGraphics g(100, 100);
    // Four lines give 64, which is 16 a line, with CR LF counted as one line end.
    EXPECT_EQ(g.WrappedTextHeight(QStringLiteral("ab\r\ncd\ref\ngh"), 70), 64);
    // Eleven characters without a space are too long for 70 and take two lines of 16, so a wrap
    // does not need a space.
    EXPECT_EQ(g.WrappedTextHeight(QStringLiteral("abcdefghijk"), 70), 32);
}

TEST(MeasureGraphics, MeasuresInPointsWhateverTheUnitAndOnAnyThread)
{
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(13);
    const double expected = QFontMetricsF(reference).height();
    // Every call builds a context of its own, so the same function can run on the worker thread
    // without sharing one.
    const auto measure = [](int unit) {
        MeasureGraphics g;
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(unit);
        g.TextSize(13);
        return std::pair{g.TextHeight(), g.WrappedTextHeight(QStringLiteral("a b c d e f g h i j k l m"), 30)};
    };
    const auto points = measure(FwGraphics::kTextUnitDefault);
    EXPECT_NEAR(points.first, expected, 0.5);
    // Compared exactly: the unit must have no influence here. The reference font above is 13
    // pixels high, so a size of 13 measures as 13 pixels under either unit.
    EXPECT_EQ(measure(FwGraphics::kTextUnitPixel), points);
    EXPECT_GT(points.second, 2 * points.first);
    std::pair<double, double> elsewhere;
    std::thread worker([&] { elsewhere = measure(FwGraphics::kTextUnitDefault); });
    // The worker writes `elsewhere`, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(elsewhere, points);
}

} // namespace

// ---- Every drawing operation with the state set before it, on painted pixels

namespace {

constexpr int kCanvasWidth = 160;
constexpr int kCanvasHeight = 60;
// Leaves 15 rows below for an underline and 45 above for letters, enough for the largest text
// drawn, 40 pixels.
constexpr double kBaseline = 45;
// H has upright stems and ends on the baseline. The italic check needs the stems, and the
// underline check needs the empty rows below.
const QString kSample = QStringLiteral("HHH");

// The painted part of a picture drawn on black.
struct Ink {
    // The bounds start the wrong way round, so that the first inked pixel sets all four. While
    // nothing is inked, Width() and Height() are negative, so ask Empty() first.
    int left = kCanvasWidth, right = -1, top = kCanvasHeight, bottom = -1;
    int count = 0;
    int solid = 0; // pixels of full ink, without the edges that text smoothing softens
    QColor brightest{0, 0, 0};
    // Leftmost ink in the top and in the bottom quarter of the inked rows: a
    // slanted text starts further right at the top.
    int leftNearTop = kCanvasWidth, leftNearBottom = kCanvasWidth;
    bool Empty() const { return count == 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    int brightness = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int sum = c.red() + c.green() + c.blue();
            // Anything but pure black counts, including the faint edges of smoothed text, so the
            // picture must have been drawn on black.
            if (sum == 0)
                continue;
            ++ink.count;
            // All three channels have to reach 200, so this count is of use for white ink only.
            // Orange at 255,160,0 adds nothing to it.
            if (std::min({c.red(), c.green(), c.blue()}) >= 200)
                ++ink.solid;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            if (sum > brightness) {
                brightness = sum;
                ink.brightest = c;
            }
        }
    // At least one row, for a thin line. With ink in rows 20 to 41 the height is 22 and the
    // quarter is 5: rows 20 to 24 are the top and 37 to 41 the bottom. A second pass is needed
    // because the bounds are known only after the first.
    const int quarter = std::max(1, ink.Height() / 4);
    for (int y = ink.top; y <= ink.bottom && !ink.Empty(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black)) {
                if (y < ink.top + quarter)
                    ink.leftNearTop = std::min(ink.leftNearTop, x);
                if (y > ink.bottom - quarter)
                    ink.leftNearBottom = std::min(ink.leftNearBottom, x);
            }
    return ink;
}

const QImage& whitePicture()
{
    // Made once and shared. Pure white on black lets a test read the opacity of the drawing
    // straight from the pixel.
    static const QImage picture = [] {
        QImage p(20, 20, QImage::Format_ARGB32);
        p.fill(Qt::white);
        return p;
    }();
    return picture;
}

using Setter = std::function<void(FwGraphics&)>;

// Tags by which the tests choose their rows: the pen test takes Pen, the font test takes Font.
// OwnColours tells the colour test to expect white instead of the colour that was set.
enum class Uses { Colour, Pen, Font, OwnColours };

struct DrawCall {
    const char* name;
    std::function<void(FwGraphics&)> draw;
    std::vector<Uses> uses;
    bool cached = false; // drawn from a cache of laid-out texts
};

bool uses(const DrawCall& call, Uses what) { return std::find(call.uses.begin(), call.uses.end(), what) != call.uses.end(); }

const std::vector<DrawCall>& drawCalls()
{
    // Static, so the lambdas below can use the shapes without capturing them, and the shapes
    // outlast this call.
    static const QPolygonF triangle{QPointF(20, 10), QPointF(80, 10), QPointF(50, 50)};
    static const QPolygonF box{QPointF(20, 10), QPointF(80, 10), QPointF(80, 50), QPointF(20, 50)};
    // The shapes span columns 20 to 80 because the pen test counts pixels in column 50. A new row
    // tagged Pen has to cross that column twice with its outline; only the row named DrawLine is
    // counted as crossing it once.
    static const std::vector<DrawCall> calls{
        {"DrawString", [](FwGraphics& g) { g.DrawString(kSample, 10, kBaseline); }, {Uses::Colour, Uses::Font}},
        {"DrawString from laid-out texts",
         [](FwGraphics& g) { g.DrawString(kSample, 10, kBaseline); },
         {Uses::Colour, Uses::Font},
         true},
        {"DrawString wrapped", [](FwGraphics& g) { g.DrawString(kSample, 10, kBaseline, 140); }, {Uses::Colour, Uses::Font}},
        {"DrawString condensed",
         [](FwGraphics& g) { g.DrawString(kSample, 10, kBaseline, 140, true); },
         {Uses::Colour, Uses::Font}},
        {"DrawRotatedString", [](FwGraphics& g) { g.DrawRotatedString(kSample, 10, kBaseline, 0); }, {Uses::Colour, Uses::Font}},
        {"FillRect", [](FwGraphics& g) { g.FillRect(20, 10, 60, 40); }, {Uses::Colour}},
        {"DrawRect", [](FwGraphics& g) { g.DrawRect(20, 10, 60, 40); }, {Uses::Colour, Uses::Pen}},
        {"DrawLine", [](FwGraphics& g) { g.DrawLine(20, 30, 80, 30); }, {Uses::Colour, Uses::Pen}},
        {"FillPolygon", [](FwGraphics& g) { g.FillPolygon(triangle); }, {Uses::Colour}},
        {"DrawPolygon", [](FwGraphics& g) { g.DrawPolygon(box); }, {Uses::Colour, Uses::Pen}},
        {"FillOval", [](FwGraphics& g) { g.FillOval(20, 10, 60, 40); }, {Uses::Colour}},
        {"DrawOval", [](FwGraphics& g) { g.DrawOval(20, 10, 60, 40); }, {Uses::Colour, Uses::Pen}},
        {"FillRoundRect", [](FwGraphics& g) { g.FillRoundRect(20, 10, 60, 40, 20, 20); }, {Uses::Colour}},
        {"DrawRoundRect", [](FwGraphics& g) { g.DrawRoundRect(20, 10, 60, 40, 20, 20); }, {Uses::Colour, Uses::Pen}},
        {"DrawPicture", [](FwGraphics& g) { g.DrawPicture(whitePicture(), 20, 10); }, {Uses::OwnColours}},
        {"DrawPicture scaled", [](FwGraphics& g) { g.DrawPicture(whitePicture(), 20, 10, 40, 40); }, {Uses::OwnColours}},
        {"DrawPicture from a source part",
         [](FwGraphics& g) { g.DrawPicture(whitePicture(), 20, 10, 30, 30, 5, 5, 10, 10); },
         {Uses::OwnColours}},
    };
    return calls;
}

// Paints one call on black after the state is set, directly or through a
// sub-context that the state was set on before it was made.
QImage paint(const DrawCall& call, const Setter& set, bool throughClip)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // Declared before the context, which is given its address, so the cache is destroyed after it.
    StaticTextCache cache;
    QPainterGraphics g(p);
    if (call.cached)
        g.SetTextCache(&cache);
    // A known starting font, set before the caller's setter runs so that the setter can replace
    // any part of it.
    g.TextFont(QStringLiteral("Liberation Sans"));
    g.TextUnit(FwGraphics::kTextUnitPixel);
    g.TextSize(30);
    set(g);
    // The temporary clip lives until the end of this statement, which covers the draw. It spans
    // the whole canvas, so both ways must paint the same place and a difference can only come from
    // how state is passed on.
    if (throughClip)
        call.draw(*g.Clip(0, 0, kCanvasWidth, kCanvasHeight));
    else
        call.draw(g);
    return image;
}

void expectNear(const QColor& actual, const QColor& expected, int tolerance)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance);
    EXPECT_NEAR(actual.green(), expected.green(), tolerance);
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance);
}

TEST(GraphicsState, EveryOperationDrawsInTheColourAndAtTheTransparencySetBeforeIt)
{
    const QColor orange(255, 160, 0);
    struct State {
        const char* name;
        QColor colour;
        double transparency;
    };
    const State states[] = {
        {"opaque", orange, 0},
        {"transparency 40", orange, 40},
        {"transparency 80", orange, 80},
        {"transparency 100", orange, 100},
        {"a colour of its own alpha at transparency 50", QColor(255, 160, 0, 128), 50},
    };
    for (const DrawCall& call : drawCalls())
        for (const State& state : states)
            for (bool throughClip : {false, true}) {
                SCOPED_TRACE(std::string(call.name) + ", " + state.name + (throughClip ? ", through a clip" : ""));
                const Ink ink = inkOf(paint(
                    call,
                    [&](FwGraphics& g) {
                        // Bold strokes are wide enough to cover some pixels whole. The brightest
                        // pixel then shows the true text colour, not a softened edge.
                        g.Bold(true);
                        g.ForeColor(state.colour);
                        g.Transparency(state.transparency);
                    },
                    throughClip));
                // A picture keeps its own colours (white here); only the transparency reaches it.
                const bool ownColours = uses(call, Uses::OwnColours);
                const QColor full = ownColours ? QColor(Qt::white) : orange;
                // The colour's own alpha and the transparency multiply. Orange at transparency 40
                // gives 0.6 and so 153,96,0; alpha 128 at transparency 50 gives about 0.25 and so
                // 64,40,0.
                const double opacity = (ownColours ? 1.0 : state.colour.alphaF()) * (100 - state.transparency) / 100;
                // Transparency 100 must leave the canvas black, and there is then no brightest
                // pixel to compare.
                if (opacity == 0) {
                    EXPECT_TRUE(ink.Empty());
                    continue;
                }
                ASSERT_FALSE(ink.Empty());
                expectNear(
                    ink.brightest,
                    QColor::fromRgbF(float(full.redF() * opacity), float(full.greenF() * opacity), float(full.blueF() * opacity)),
                    2);
            }
}

TEST(GraphicsState, EveryOutlineAndLineIsAsThickAsThePenSetBeforeIt)
{
    // Column 50 crosses a line once and every outline twice, away from any corner.
    const auto litInColumn = [](const QImage& image) {
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            lit += image.pixelColor(50, y) != QColor(Qt::black) ? 1 : 0;
        return lit;
    };
    for (const DrawCall& call : drawCalls()) {
        if (!uses(call, Uses::Pen))
            continue;
        const int crossings = std::string(call.name) == "DrawLine" ? 1 : 2;
        for (double pen : {1.0, 2.0, 4.0})
            for (bool throughClip : {false, true}) {
                SCOPED_TRACE(std::string(call.name) + ", pen " + std::to_string(int(pen))
                             + (throughClip ? ", through a clip" : ""));
                const QImage image = paint(
                    call,
                    [&](FwGraphics& g) {
                        g.ForeColor(Qt::white);
                        g.PenSize(pen);
                    },
                    throughClip);
                EXPECT_EQ(litInColumn(image), crossings * int(pen));
            }
    }
}

TEST(GraphicsState, EveryTextIsDrawnInTheFontSetBeforeItAndMeasuresAsDrawn)
{
    struct FontChange {
        const char* name;
        Setter set;
        // base and changed ink, with the widths the context measures for the sample in each state
        std::function<void(const Ink&, const Ink&, double, double)> expect;
    };
    // Ink is a little narrower than the measured advance because of the space beside the letters,
    // so the ratios are compared and not the widths. From size 30 to 40 both should grow by about
    // 1.33.
    const auto widthFollowsTheMeasure = [](const Ink& base, const Ink& changed, double baseWidth, double changedWidth) {
        EXPECT_NEAR(double(changed.Width()) / base.Width(), changedWidth / baseWidth, 0.06);
    };
    const FontChange changes[] = {
        {"a larger size", [](FwGraphics& g) { g.TextSize(40); },
         [&](const Ink& base, const Ink& changed, double bw, double cw) {
             EXPECT_GT(changed.Height(), base.Height() + 5);
             widthFollowsTheMeasure(base, changed, bw, cw);
         }},
        {"points instead of pixels", [](FwGraphics& g) { g.TextUnit(FwGraphics::kTextUnitPoint); },
         [&](const Ink& base, const Ink& changed, double bw, double cw) {
             EXPECT_GT(changed.Height(), base.Height() * 1.2); // 30 points are 40 pixels at 96 dots per inch
             widthFollowsTheMeasure(base, changed, bw, cw);
         }},
        {"bold", [](FwGraphics& g) { g.Bold(true); },
         [&](const Ink& base, const Ink& changed, double bw, double cw) {
             // Counts the pixels at nearly full white, which thicker stems must raise by more than
             // 30 percent; the bounds alone would hardly tell bold from regular.
             EXPECT_GT(changed.solid, base.solid * 1.3);
             widthFollowsTheMeasure(base, changed, bw, cw);
         }},
        {"italic", [](FwGraphics& g) { g.Italic(true); },
         [](const Ink& base, const Ink& changed, double, double) {
             // First shows that the plain stems are upright, so that the offset found in the
             // changed text comes from the slant.
             EXPECT_LE(std::abs(base.leftNearTop - base.leftNearBottom), 1);
             EXPECT_GT(changed.leftNearTop - changed.leftNearBottom, 2);
         }},
        {"underline", [](FwGraphics& g) { g.Underline(true); },
         [](const Ink& base, const Ink& changed, double, double) {
             // The line lies below the baseline, which the sample's letters end on.
             EXPECT_GT(changed.bottom, base.bottom + 1);
             // The underline may add ink below only; a moved top would mean that the letters
             // themselves had shifted.
             EXPECT_EQ(changed.top, base.top);
         }},
        {"another font", [](FwGraphics& g) { g.TextFont(QStringLiteral("DejaVu Sans Mono")); },
         [&](const Ink& base, const Ink& changed, double bw, double cw) {
             // H is a wide letter in the first font, and the fixed-width font gives it less room,
             // so here the sample must become narrower.
             EXPECT_LT(cw, bw * 0.9);
             widthFollowsTheMeasure(base, changed, bw, cw);
         }},
    };
    // Sets up the same font as paint() and asks for the width without drawing, so a tiny image is
    // enough.
    const auto measure = [](const Setter& set) {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter p(&image);
        QPainterGraphics g(p);
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(FwGraphics::kTextUnitPixel);
        g.TextSize(30);
        set(g);
        return g.TextWidth(kSample);
    };
    const Setter white = [](FwGraphics& g) { g.ForeColor(Qt::white); };
    for (const DrawCall& call : drawCalls()) {
        if (!uses(call, Uses::Font))
            continue;
        for (const FontChange& change : changes)
            for (bool throughClip : {false, true}) {
                SCOPED_TRACE(std::string(call.name) + ", " + change.name + (throughClip ? ", through a clip" : ""));
                // Includes the white ink of the base picture, so the two pictures differ in the
                // one change under test.
                const Setter changed = [&](FwGraphics& g) {
                    white(g);
                    change.set(g);
                };
                const Ink base = inkOf(paint(call, white, throughClip));
                const Ink after = inkOf(paint(call, changed, throughClip));
                ASSERT_FALSE(base.Empty());
                ASSERT_FALSE(after.Empty());
                change.expect(base, after, measure(white), measure(changed));
            }
    }
}

TEST(GraphicsState, EveryMeasureUsesTheFontSetBeforeIt)
{
    struct Measure {
        const char* name;
        std::function<double(FwGraphics&)> take;
    };
    const QString text = QStringLiteral("Light cue 12 and 13");
    // Wrapped at the width of the first font the text takes one line; in any wider font, two.
    const double fits = [&] {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter p(&image);
        QPainterGraphics g(p);
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(FwGraphics::kTextUnitPixel);
        g.TextSize(16);
        // The extra pixel keeps rounding from wrapping the text in the very font it was measured
        // in.
        return g.TextWidth(text) + 1;
    }();
    const Measure measures[] = {
        {"TextWidth", [&](FwGraphics& g) { return g.TextWidth(text); }},
        {"TextHeight", [](FwGraphics& g) { return g.TextHeight(); }},
        {"TextAscent", [](FwGraphics& g) { return g.TextAscent(); }},
        {"WrappedTextHeight", [&](FwGraphics& g) { return g.WrappedTextHeight(text, fits); }},
    };
    struct Change {
        const char* name;
        Setter set;
        bool widthsOnly; // families of one line height differ in their widths
    };
    const Change changes[] = {
        {"a larger size", [](FwGraphics& g) { g.TextSize(24); }, false},
        {"points instead of pixels", [](FwGraphics& g) { g.TextUnit(FwGraphics::kTextUnitPoint); }, false},
        {"another font", [](FwGraphics& g) { g.TextFont(QStringLiteral("DejaVu Sans Mono")); }, true},
    };
    for (const Measure& m : measures)
        for (const Change& change : changes)
            for (bool throughClip : {false, true}) {
                // Height and ascent may hardly differ between the two families, so a change of
                // font is checked only where widths count.
                if (change.widthsOnly && std::string(m.name) != "TextWidth" && std::string(m.name) != "WrappedTextHeight")
                    continue;
                SCOPED_TRACE(std::string(m.name) + ", " + change.name + (throughClip ? ", through a clip" : ""));
                QImage image(10, 10, QImage::Format_RGB32);
                QPainter p(&image);
                QPainterGraphics g(p);
                g.TextFont(QStringLiteral("Liberation Sans"));
                g.TextUnit(FwGraphics::kTextUnitPixel);
                g.TextSize(16);
                const double before = m.take(g);
                change.set(g);
                // The clip is made after the change and has to take the new font along. Both
                // measures come from one context, so a metric kept from the earlier font would
                // show up as no growth.
                const double after = throughClip ? m.take(*g.Clip(0, 0, 10, 10)) : m.take(g);
                // The change must be clear: size 24 for 16 is 1.5 times as large, and a wrapped
                // text that goes from one line to two doubles.
                EXPECT_GT(after, before * 1.05);
                // Back to the first font, the first measure again: nothing stale is kept.
                g.TextFont(QStringLiteral("Liberation Sans"));
                g.TextUnit(FwGraphics::kTextUnitPixel);
                g.TextSize(16);
                EXPECT_EQ(m.take(g), before);
            }
    // Bold widens the text; it leaves the line alone.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    QPainterGraphics g(p);
    g.TextFont(QStringLiteral("Liberation Sans"));
    const double regular = g.TextWidth(text);
    g.Bold(true);
    EXPECT_GT(g.TextWidth(text), regular);
}

TEST(GraphicsState, ASubContextsOwnStateEndsWithItAndThePaintersOpacityIsKept)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        g.ForeColor(Qt::white);
        g.Transparency(50);
        g.PenSize(1);
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(FwGraphics::kTextUnitPixel);
        g.TextSize(12);
        g.DrawString(kSample, 0, 20); // the parent's font is applied before the sub-context exists
        {
            std::unique_ptr<FwGraphics> sub = g.Clip(0, 0, kCanvasWidth, kCanvasHeight);
            sub->ForeColor(Qt::red);
            sub->Transparency(0);
            sub->PenSize(5);
            sub->TextSize(30);
            sub->Bold(true);
            sub->DrawString(kSample, 100, 58);
            sub->DrawPicture(whitePicture(), 130, 0);
        }
        // No state is set again after the sub-context. The text must return to size 12 and regular
        // weight although the same painter last drew at 30 and bold.
        g.DrawString(kSample, 0, 45);
        g.DrawLine(0, 55, 60, 55);
        g.DrawPicture(whitePicture(), 70, 0);
        // The transparency of the context must not stay behind on the painter, which others may go
        // on using.
        EXPECT_EQ(p.opacity(), 1.0);
    }
    // The baselines are at rows 20 and 45, 25 apart, so two strips of 25 rows hold the texts at
    // the same place and can be compared pixel by pixel. The sub-context drew from column 100 on,
    // outside both.
    const QImage first = image.copy(0, 0, 60, 25);
    const QImage second = image.copy(0, 25, 60, 25);
    EXPECT_EQ(first, second); // the same font and colour as before the sub-context
    expectNear(inkOf(first).brightest, QColor(128, 128, 128), 1);
    int lineRows = 0;
    // Column 30 in these rows meets only the line at row 55. One lit row means the parent's pen of
    // 1, where the sub-context's pen would give 5.
    for (int y = 50; y < 60; ++y)
        lineRows += image.pixelColor(30, y) != QColor(Qt::black) ? 1 : 0;
    EXPECT_EQ(lineRows, 1);
    // The parent's picture is half white at transparency 50, while the sub-context's in the next
    // check is full white: each kept its own value.
    expectNear(image.pixelColor(75, 5), QColor(128, 128, 128), 1);
    EXPECT_EQ(image.pixelColor(135, 5), QColor(Qt::white));
}

TEST(GraphicsState, APictureOnAPainterThatIsAlreadyTranslucentTakesBoth)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setOpacity(0.5);
        QPainterGraphics g(p);
        g.Transparency(50);
        g.DrawPicture(whitePicture(), 0, 0);
        // The opacity must go back to what the painter had before, 0.5, and not to a fixed 1.
        EXPECT_EQ(p.opacity(), 0.5);
    }
    // The two halves multiply: 0.5 * 0.5 * 255 is 63.75, about 64. Replacing the painter's opacity
    // instead would give 128.
    expectNear(image.pixelColor(5, 5), QColor(64, 64, 64), 1);
}

} // namespace

namespace {

// Tests of canvases and paint hooks read the state of each call from the
// recording; it must be the state in force, for every kind of call.
TEST(GraphicsState, TheRecordingKeepsWithEveryCallTheStateSetBeforeIt)
{
    for (const DrawCall& call : drawCalls())
        for (bool throughClip : {false, true}) {
            SCOPED_TRACE(std::string(call.name) + (throughClip ? ", through a clip" : ""));
            RecordingGraphics g(kCanvasWidth, kCanvasHeight);
            g.ForeColor(QColor(1, 2, 3, 200));
            g.Transparency(80);
            g.PenSize(3);
            g.TextFont(QStringLiteral("Liberation Serif"));
            g.TextUnit(FwGraphics::kTextUnitPoint);
            g.TextSize(17);
            g.Bold(true);
            g.Italic(true);
            g.Underline(true);
            // The clip is made after all state was set on the parent, so it has to inherit every
            // value checked below.
            if (throughClip)
                call.draw(*g.Clip(5, 6, 50, 40));
            else
                call.draw(g);
            // A call made on the clip must also arrive in the parent's list, and one call must
            // leave one record; front() needs the list not to be empty.
            ASSERT_EQ(g.Ops().size(), 1);
            const RecordingGraphics::Op& op = g.Ops().front();
            EXPECT_EQ(op.color, QColor(1, 2, 3, 200));
            EXPECT_EQ(op.transparency, 80);
            EXPECT_EQ(op.penSize, 3);
            EXPECT_EQ(op.font, QStringLiteral("Liberation Serif"));
            EXPECT_EQ(op.unit, FwGraphics::kTextUnitPoint);
            EXPECT_EQ(op.size, 17);
            EXPECT_TRUE(op.bold && op.italic && op.underline);
            // A call made directly carries an empty rectangle. Through a clip, the record names
            // the clip's rectangle as it was given to Clip(), which tells the two apart.
            EXPECT_EQ(op.clip, throughClip ? QRectF(5, 6, 50, 40) : QRectF());
        }
}

} // namespace
