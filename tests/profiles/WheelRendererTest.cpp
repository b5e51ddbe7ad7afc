/*
 * Checks how a wheel is drawn from its description, and how drags and file export build on that
 * drawing. The renderer cases mostly start from one four-position wheel, change its description,
 * paint or render it, and then read back pixels and position rectangles. The rectangles come from
 * the last paint, so a paint has to precede positionRect and positionAt. The canvas cases reuse
 * the same wheel: a drag over a point highlights a position, and the drop goes to the position
 * highlighted at that moment.
 */
#include "profiles/wheelloads/WheelRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A 1500-pixel wheel with a 200-pixel disc mask and a red square in position 1.
WheelRenderer FourPositionWheel()
{
    WheelRenderer r;
    WheelDescription& d = r.description;
    // The size sets the scale: rendered at 1500 it is 1, painted on 300 pixels it is 5, so (750,
    // 300) on the wheel becomes (150, 60) on the canvas.
    d.wheelPicture = QImage(1500, 1500, QImage::Format_RGB32);
    d.wheelPicture.fill(Qt::white);
    d.goboMask = QImage(200, 200, QImage::Format_RGB32);
    d.goboMask.fill(Qt::white);
    {
        // Black marks where the picture shows, white where it is cut away. The block ends the
        // painter before the description is handed back.
        QPainter p(&d.goboMask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(0, 0, 200, 200));
    }
    // Position 1 lies 450 above the centre (750, 750), at (750, 300), because open side 3 is the
    // top; the others follow at quarter turns.
    d.goboDistanceFromCentre = 450;
    d.numberOfPositions = 4;
    d.openOrientation = 3;
    d.openPositionNumber = 1;
    d.countClockwise = true;
    d.slots[0].picture = QImage(64, 64, QImage::Format_RGB32);
    d.slots[0].picture.fill(Qt::red);
    return r;
}

bool IsRed(const QImage& image, int x, int y)
{
    // White has full red too, so green and blue must be low as well.
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

TEST(WheelRenderer, TheExportedWheelPutsTheGoboOnItsPositionCutToTheMask)
{
    WheelRenderer r = FourPositionWheel();
    const QImage wheel = r.render(1500);
    ASSERT_EQ(wheel.size(), QSize(1500, 1500));
    EXPECT_DOUBLE_EQ(r.scaleFactor(), 1.0);
    EXPECT_TRUE(IsRed(wheel, 750, 300));
    EXPECT_TRUE(IsRed(wheel, 750 + 90, 300) && IsRed(wheel, 750, 300 - 90));
    EXPECT_FALSE(IsRed(wheel, 750 + 110, 300));     // outside the disc
    // An offset of 85 both ways is inside the square of side 200 but about 120 from its centre,
    // past the disc's radius of 100.
    EXPECT_FALSE(IsRed(wheel, 750 + 85, 300 + 85)); // the square's corner is cut away
    EXPECT_FALSE(IsRed(wheel, 1200, 750));

    // The same renderer draws again after the picture has moved, so a result kept from the first
    // render would show here.
    r.description.slots[1] = r.description.slots[0];
    r.description.slots[0] = WheelSlot();
    const QImage second = r.render(1500);
    EXPECT_TRUE(IsRed(second, 1200, 750));
    EXPECT_FALSE(IsRed(second, 750, 300));
}

TEST(WheelRenderer, PositionsAndTheirRectanglesFollowTheOpenSideAndTheCount)
{
    struct Case {
        const char* what;
        int openPosition;
        bool clockwise;
        QString offsets;
        int positions;
        std::vector<QPoint> centres; // of positions 1, 2, ...
    };
    // Angles run from the top, 90 pixels out from (150, 150). An offset is the gap to the next
    // position: "90,90,180" puts positions 1 to 3 at 0, 90 and 180 degrees when the first is open,
    // and at 90, 180 and 360 when the last is. A gap the list lacks counts as 0: with "30",
    // position 2 is at 30 degrees, (150 + 45, 150 - 78) = (195, 72), and positions 3 and 4 stay
    // there.
    const Case cases[] = {
        {"open first, clockwise", 1, true, "", 4, {{150, 60}, {240, 150}, {150, 240}, {60, 150}}},
        {"open first, anticlockwise", 1, false, "", 4, {{150, 60}, {60, 150}, {150, 240}, {240, 150}}},
        {"open last", 4, true, "", 4, {{240, 150}, {150, 240}, {60, 150}, {150, 60}}},
        {"offsets, open first", 1, true, "90,90,180", 3, {{150, 60}, {240, 150}, {150, 240}}},
        {"offsets, open last", 3, true, "90,90,180", 3, {{240, 150}, {150, 240}, {150, 60}}},
        {"a short offset list", 1, true, "30", 4, {{150, 60}, {195, 72}, {195, 72}, {195, 72}}},
    };
    for (const Case& c : cases) {
        WheelRenderer r = FourPositionWheel();
        r.description.openPositionNumber = c.openPosition;
        r.description.countClockwise = c.clockwise;
        r.description.positionOffsetAngles = c.offsets;
        r.description.numberOfPositions = c.positions;
        QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&canvas);
        r.paint(p, canvas.size());
        EXPECT_DOUBLE_EQ(r.scaleFactor(), 5.0) << c.what;
        for (size_t i = 0; i < c.centres.size(); ++i) {
            // Rectangles are in whole pixels, so a little rounding is allowed.
            const QPoint centre = r.positionRect(int(i + 1)).center();
            EXPECT_LE((centre - c.centres[i]).manhattanLength(), 2)
                << c.what << " position " << i + 1 << " at " << centre.x() << "," << centre.y();
        }
        EXPECT_TRUE(r.positionRect(c.positions + 1).isNull()) << c.what;
    }
}

TEST(WheelRenderer, RectanglesTakeThePictureSizeOrFortyForEmptyPositions)
{
    WheelRenderer r = FourPositionWheel();
    QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    r.highlightPosition = 2;
    r.paint(p, canvas.size());
    // The 200-pixel mask is 40 at scale 5, so the rectangle reaches 20 each way from (150, 60).
    // Both edges count as inside, which makes it 41 wide.
    const QRect first = r.positionRect(1);
    EXPECT_EQ(first.left(), 130);
    EXPECT_EQ(first.top(), 40);
    EXPECT_EQ(first.right(), 170);
    EXPECT_EQ(first.bottom(), 80);
    // An empty position after a filled one keeps its half-size.
    EXPECT_EQ(r.positionRect(2).height(), 41);
    EXPECT_EQ(r.positionAt(QPoint(150, 60)), 1);
    EXPECT_EQ(r.positionAt(QPoint(150, 150)), 0);

    // Without a mask no picture shows and every rectangle is 80 wide.
    r.description.goboMask = QImage();
    r.paint(p, canvas.size());
    // With no picture to take a size from, the half-size is 40; with both edges included that is
    // 81.
    EXPECT_EQ(r.positionRect(1).width(), 81);
    EXPECT_EQ(r.positionRect(1).center(), QPoint(150, 60));
}

TEST(WheelRenderer, TheHighlightRingsOnlyARealPosition)
{
    for (int highlight : {0, 1, 2, 33, -1}) {
        WheelRenderer r = FourPositionWheel();
        // The picture has to go: after it, the empty position 2 would take its half-size of 20,
        // and the ring would pass x 220 instead of 200.
        r.description.slots[0] = WheelSlot();
        r.highlightPosition = highlight;
        QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        r.paint(p, canvas.size());
        p.end();
        // Position 2's rectangle is centred on (240, 150), 80 wide: its ring passes (200, 150).
        const bool ringed = IsRed(canvas, 201, 150) || IsRed(canvas, 200, 150) || IsRed(canvas, 202, 150);
        EXPECT_EQ(ringed, highlight == 2) << highlight;
    }
}

TEST(WheelRenderer, ARepaintMovesTheRingAndShowsEveryChangeOfTheWheel)
{
    WheelRenderer r = FourPositionWheel();
    r.description.slots[0] = WheelSlot();
    // Each call paints a new, clear canvas with the one renderer, so anything left from an earlier
    // call can only come from what the renderer keeps.
    auto draw = [&r](int highlight) {
        r.highlightPosition = highlight;
        QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        r.paint(p, canvas.size());
        return canvas;
    };
    auto ringedAt2 = [](const QImage& c) { return IsRed(c, 201, 150) || IsRed(c, 200, 150) || IsRed(c, 202, 150); };
    EXPECT_TRUE(ringedAt2(draw(2)));
    EXPECT_FALSE(ringedAt2(draw(3)));
    EXPECT_TRUE(ringedAt2(draw(2)));
    // A picture put into position 2 after the drawings above is drawn at once.
    EXPECT_FALSE(IsRed(draw(0), 240, 150));
    r.description.slots[1].picture = QImage(64, 64, QImage::Format_RGB32);
    r.description.slots[1].picture.fill(Qt::red);
    EXPECT_TRUE(IsRed(draw(0), 240, 150));
    // So is a change made to that picture in place.
    r.description.slots[1].picture.fill(Qt::blue);
    // The image has the same size and slot as before, so comparing these alone would miss the
    // change.
    EXPECT_FALSE(IsRed(draw(0), 240, 150));
}

TEST(WheelRenderer, PicturesAreTransposedUnlessTheWheelIsSideways)
{
    QImage picture(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            picture.setPixel(x, y, qRgb(x * 100, y * 100, 0));
    // The quarter turn and the flip together swap x and y: pixel (1, 2), coloured (100, 200, 0),
    // ends at (2, 1).
    const QImage transposed = WheelRenderer::flipGobo(WheelRenderer::rotateGobo(picture, -90, false));
    ASSERT_EQ(transposed.size(), QSize(3, 2));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(QColor(transposed.pixel(y, x)).rgb(), QColor(picture.pixel(x, y)).rgb()) << x << "," << y;
    // Turned by 45 degrees, the picture leaves the corners of the result uncovered; the last
    // argument makes them white when true and black when false.
    const QImage white = WheelRenderer::rotateGobo(picture, 45, true);
    EXPECT_EQ(QColor(white.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(WheelRenderer::rotateGobo(picture, 45, false).pixel(0, 0)), QColor(Qt::black));
}

TEST(WheelRenderer, AFullFieldItemFillsATallMaskAndOthersItsWidth)
{
    WheelRenderer r = FourPositionWheel();
    r.render(1500); // scale 1
    r.description.goboMask = QImage(100, 200, QImage::Format_RGB32);
    r.description.goboMask.fill(Qt::black);
    QImage red(50, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (bool colour : {false, true}) {
        const QImage full = r.maskGobo(red, true, colour);
        // Filling the height makes the red square 200 by 200, so row 10 is covered. Fitted to the
        // width it is 100 by 100 in the middle, about rows 50 to 149: row 100 is red and row 10 is
        // not.
        const QImage plain = r.maskGobo(red, false, colour);
        ASSERT_EQ(full.size(), QSize(100, 200));
        EXPECT_TRUE(IsRed(full, 50, 10));
        EXPECT_TRUE(IsRed(plain, 50, 100));
        EXPECT_EQ(QColor(plain.pixel(50, 10)).rgb(), QColor(Qt::black).rgb()); // the uncovered mask shows black
    }
    EXPECT_TRUE(r.maskGobo(QImage(), true, false).isNull());
}

TEST(WheelRenderer, NothingIsDrawnIntoAnAreaWithoutPixelsOrBeyondThirtyTwoPositions)
{
    WheelRenderer r = FourPositionWheel();
    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    // The layout size is given apart from the image, so this small canvas also serves for a
    // 300-pixel wheel below. A width of 0 leaves no rectangle.
    r.paint(p, QSize(0, 300));
    EXPECT_TRUE(r.positionRect(1).isNull());
    r.description.numberOfPositions = 40;
    r.paint(p, QSize(300, 300));
    EXPECT_FALSE(r.positionRect(32).isNull());
    EXPECT_EQ(r.description.numberOfPositions, 40);
}

TEST(WheelRenderer, AnAnimationWheelShowsPositionOneAsADisc)
{
    WheelRenderer r;
    r.description.isAnimationWheel = true;
    r.description.numberOfPositions = 5;
    r.description.slots[0].picture = QImage(400, 400, QImage::Format_RGB32);
    r.description.slots[0].picture.fill(Qt::red);
    r.highlightPosition = 1;
    QImage canvas(300, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    r.paint(p, canvas.size());
    p.end();
    // The disc takes the shorter side, 200, and lies at the left edge rather than in the middle.
    EXPECT_EQ(r.positionRect(1), QRect(QPoint(0, 0), QPoint(200, 200)));
    EXPECT_EQ(r.positionAt(QPoint(200, 200)), 1); // the edge belongs to the rectangle
    EXPECT_EQ(r.positionAt(QPoint(250, 100)), 0);
    EXPECT_TRUE(IsRed(canvas, 100, 100));
    EXPECT_EQ(qAlpha(canvas.pixel(5, 5)), 0); // outside the disc
    EXPECT_EQ(qAlpha(canvas.pixel(250, 100)), 0);

    // Without an item: nothing drawn unless highlighted, and then only the ring.
    r.description.slots[0] = WheelSlot();
    struct Case {
        int highlight;
        QRect rect;
    };
    // Both rectangles are inset by 4. Without a highlight it is the whole area, to 300 - 4 and 200
    // - 4; with one it is a square of the shorter side, to 200 - 4 both ways.
    for (const Case& c : {Case{0, QRect(QPoint(4, 4), QPoint(296, 196))}, Case{1, QRect(QPoint(4, 4), QPoint(196, 196))}}) {
        r.highlightPosition = c.highlight;
        QImage empty(300, 200, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        QPainter q(&empty);
        r.paint(q, empty.size());
        q.end();
        EXPECT_EQ(r.positionRect(1), c.rect) << c.highlight;
        bool anyRed = false;
        for (int x = 0; x < 300 && !anyRed; ++x)
            anyRed = IsRed(empty, x, 100);
        EXPECT_EQ(anyRed, c.highlight == 1) << c.highlight;
    }
}

TEST(WheelRenderer, HighlightAsksForARepaintOnlyWhenItChanges)
{
    WheelRenderer r;
    // The result tells the caller whether a repaint is due, so setting the same position again
    // costs none.
    EXPECT_TRUE(r.HighlightPosition(3));
    EXPECT_FALSE(r.HighlightPosition(3));
    EXPECT_TRUE(r.HighlightPosition(0));
    EXPECT_EQ(r.highlightPosition, 0);
}

TEST(WheelRenderer, AWheelWithoutAPictureGetsTheDefaultOne)
{
    WheelRenderer r;
    // A reference into the renderer: render writes the missing picture, mask and distance into the
    // description itself, and the checks read them there.
    WheelDescription& d = r.description;
    d.numberOfPositions = 20;
    d.openOrientation = 3;
    d.openPositionNumber = 1;
    const QImage wheel = r.render(1500);
    EXPECT_EQ(d.goboDistanceFromCentre, 530);
    ASSERT_EQ(d.wheelPicture.size(), QSize(1500, 1500));
    EXPECT_EQ(d.goboMask.size(), QSize(150, 150));
    auto dark = [&](int x, int y) { return qGray(d.wheelPicture.pixel(x, y)) < 100; };
    EXPECT_TRUE(dark(100, 750) || dark(101, 750)); // the 1300 outline
    EXPECT_TRUE(dark(1399, 750) || dark(1400, 750));
    // Position 1 is 530 above the centre, 750 - 530 = 220, and a radius of 75 puts the circle's
    // sides at 675 and 825.
    EXPECT_TRUE(dark(675, 220) || dark(676, 220)); // the first 150 circle centred on (750, 220)
    EXPECT_TRUE(dark(824, 220) || dark(825, 220));
    EXPECT_FALSE(dark(750, 220));

    // An open side outside 1 to 4 is taken as the top; a wheel with a picture or without
    // positions keeps what it has.
    WheelRenderer odd;
    odd.description.numberOfPositions = 4;
    odd.description.openOrientation = 5;
    odd.CreateDefaultWheelIfRequired();
    EXPECT_EQ(odd.description.openOrientation, 3);
    WheelRenderer none;
    none.CreateDefaultWheelIfRequired();
    EXPECT_TRUE(none.description.wheelPicture.isNull());
    (void)wheel;
}

} // namespace

#include "platform/widgets/DragData.h"
#include "profiles/wheelloads/WheelCanvas.h"

#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>

namespace {

TEST(WheelCanvasTest, OnlyGoboDragsReachAPositionThatCanTakeThem)
{
    WheelCanvas canvas;
    canvas.resize(300, 300);
    canvas.renderer = FourPositionWheel();
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    // The canvas is not shown, so no paint event comes; painting with its renderer by hand gives
    // DragOverAt the rectangles it needs to find a position.
    QPainter p(&image);
    canvas.renderer.paint(p, image.size());
    p.end();
    QSignalSpy dropped(&canvas, &WheelCanvas::GoboDropped);

    std::unique_ptr<QMimeData> gobo(DragData::MakeGoboData("G-1"));
    // The same text as the gobo's UUID, so only the format of the data can make the difference.
    QMimeData text;
    text.setText("G-1");
    EXPECT_FALSE(canvas.DragOverAt(&text, QPoint(240, 150)));
    EXPECT_EQ(canvas.GetHighlightPosition(), 0);

    ASSERT_TRUE(canvas.DragOverAt(gobo.get(), QPoint(240, 150)));
    EXPECT_EQ(canvas.GetHighlightPosition(), 2);
    // The drop is given no point: it goes to the position the last move highlighted, and then
    // clears the highlight.
    canvas.DropData(gobo.get());
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toString(), "G-1");
    EXPECT_EQ(dropped[0][1].toInt(), 2);
    EXPECT_EQ(canvas.GetHighlightPosition(), 0);

    // The open position, or no position, takes nothing; an animation wheel takes any.
    for (const QPoint at : {QPoint(150, 60), QPoint(150, 150)}) {
        canvas.DragOverAt(gobo.get(), at);
        canvas.DropData(gobo.get());
    }
    EXPECT_EQ(dropped.size(), 1);
    canvas.renderer.description.isAnimationWheel = true;
    // Highlighted directly, because the last paint was still that of the ordinary wheel. Position
    // 1 is the open one refused above.
    canvas.HighlightPosition(1);
    canvas.DropData(gobo.get());
    EXPECT_EQ(dropped.size(), 2);
}

TEST(WheelCanvasTest, TheWheelFileIsNamedAfterTheLoadAndStaysInThePrivateFolder)
{
    // The second argument is the kind of wheel (1 gobo, 2 colour, 3 effect), the third its number.
    // The animation flag changes the label, and then no space stands before the number.
    EXPECT_EQ(WheelCanvas::WheelFileName("Spot A", 2, 2, false), "Spot A- Colour Wheel 2.jpg");
    EXPECT_EQ(WheelCanvas::WheelFileName("Spot A", 3, 1, true), "Spot A- Animation Wheel1.jpg");
    EXPECT_EQ(WheelCanvas::WheelFileName("Spot A", 1, 3, false), "Spot A- Gobo Wheel 3.jpg");
    EXPECT_EQ(WheelCanvas::WheelFileName("Spot A", 3, 3, false), "Spot A- Effect Wheel 3.jpg");

    WheelCanvas canvas;
    canvas.renderer = FourPositionWheel();
    // The load's name as typed, less "/" and NUL, which no file name here can hold.
    const std::pair<QString, QString> names[] = {
        {"Spot A", "Spot A- Colour Wheel 2.jpg"},
        {"../x", "..x- Colour Wheel 2.jpg"},
        {"a..b\\c", "a..b\\c- Colour Wheel 2.jpg"},
        {QString("T") + QChar(0) + "\x01x", "T\x01x- Colour Wheel 2.jpg"},
    };
    // Without its slash "../x" is the plain name "..x", so the file lands directly in the folder
    // and not above it.
    for (const auto& [load, file] : names) {
        const QString path = canvas.WriteWheelFile(load, 2, 2);
        ASSERT_FALSE(path.isEmpty()) << load.toStdString();
        EXPECT_EQ(QFileInfo(path).fileName(), file);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
        EXPECT_EQ(QImage(path, "JPG").size(), QSize(1500, 1500));
        QFile::remove(path);
    }
}

} // namespace
