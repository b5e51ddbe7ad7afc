// The off-screen wheel of the wheel-load reports: the default wheel, the
// position pictures, the slotted and the animation drawing.

#include "common/text/modGeometry.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"
#include "profiles/wheelloads/WheelRenderer.h"
#include "rig/wheelpicture/COffScreenWheel.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

// Draws wheels into images and samples single pixels, since position, scale and masking all show
// there. A test sets the wheel's public fields and then calls GetWheelAsPicture or a paint method.
// Drawing builds a default wheel when a slotted wheel has positions but no picture, and stores the
// scale in mWheelScaleFactor. MaskGobo and MaskGoboAnimation divide the mask's size by that scale,
// so tests that call them directly set it first. The default wheel is 1500 pixels square with its
// centre at (750, 750), which the expected coordinates are worked out from.
QImage filled(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The limit of 60 per channel leaves room for smoothed edges that are not pure black.
bool dark(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

// Whether a dark pixel lies within a pixel of (x, y).
bool outlineNear(const QImage& image, double x, double y)
{
    // The 3 by 3 search absorbs rounding of computed positions, such as a hole centre turned by 18
    // degrees.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dark(image.pixelColor(int(std::lround(x)) + dx, int(std::lround(y)) + dy)))
                return true;
    return false;
}

TEST(COffScreenWheel, ANewWheelCountsClockwiseAndHoldsNothingElse)
{
    COffScreenWheel wheel;
    EXPECT_TRUE(wheel.mCountClockwise);
    EXPECT_EQ(wheel.mNumberOfPositions, 0);
    // A scale of 0 stands for a wheel that has not been drawn yet; drawing sets it.
    EXPECT_EQ(wheel.mWheelScaleFactor, 0.0);
    EXPECT_TRUE(wheel.mWheelPicture.isNull());
    EXPECT_TRUE(wheel.mGoboPicture[0].isNull());
}

TEST(COffScreenWheel, TheDefaultWheelPlacesOneHolePerPositionFromTheTop)
{
    COffScreenWheel wheel;
    wheel.mNumberOfPositions = 20;
    wheel.mOpenOrientation = 3;
    wheel.CreateDefaultWheelIfRequired();
    // The top hole's centre lies 530 above the wheel's centre, at y = 750 - 530 = 220. With a
    // diameter of 150 its outline runs 75 pixels from there, which gives the points tested below.
    EXPECT_EQ(wheel.mGoboDistanceFromCentre, 530);
    ASSERT_EQ(wheel.mWheelPicture.size(), QSize(1500, 1500));
    const QImage& w = wheel.mWheelPicture;
    // Hole 1 of diameter 150 centred at (750, 220): its outline left, right, top; white inside.
    EXPECT_TRUE(outlineNear(w, 675, 220));
    EXPECT_TRUE(outlineNear(w, 825, 220));
    EXPECT_TRUE(outlineNear(w, 750, 145));
    EXPECT_FALSE(dark(w.pixelColor(750, 220)));
    // Hole 2, 18 degrees clockwise on.
    const auto [x2, y2] = modGeometry::RotatePoint(750, 220, 750, 750, 18);
    // 18 degrees is 360 / 20, one position. A hole to the right of the centre proves that the turn
    // is clockwise.
    EXPECT_GT(x2, 750);
    EXPECT_TRUE(outlineNear(w, x2, y2 - 75));
    EXPECT_TRUE(outlineNear(w, x2 + 75, y2));
    // The rim and the hub.
    EXPECT_TRUE(outlineNear(w, 100, 750));
    EXPECT_TRUE(outlineNear(w, 735, 750));
    // A round mask of the hole's size.
    ASSERT_EQ(wheel.mGoboMask.size(), QSize(150, 150));
    // Black marks the part of the picture that shows and white the part cut away, so the corner
    // outside the round hole is white.
    EXPECT_EQ(wheel.mGoboMask.pixelColor(75, 75), QColor(0, 0, 0));
    EXPECT_EQ(wheel.mGoboMask.pixelColor(2, 2), QColor(255, 255, 255));

    COffScreenWheel anticlockwise;
    anticlockwise.mNumberOfPositions = 20;
    // Starts from another orientation to show that building the default wheel sets it to 3, where
    // the first hole is at the top.
    anticlockwise.mOpenOrientation = 7;
    anticlockwise.mCountClockwise = false;
    anticlockwise.CreateDefaultWheelIfRequired();
    EXPECT_EQ(anticlockwise.mOpenOrientation, 3);
    // Counting the other way mirrors hole 2 about the vertical centre line, from x2 to 1500 - x2
    // at the same height.
    EXPECT_TRUE(outlineNear(anticlockwise.mWheelPicture, 1500 - x2, y2 - 75));
}

TEST(COffScreenWheel, DefaultGeometryFollowsThePositionCount)
{
    const struct {
        int64_t n, d, g, h;
    } cases[]
        = {{1, 340, 320, 1815}, {4, 370, 80, 500}, {8, 410, 40, 281}, {12, 450, 26, 209}, {20, 530, 16, 150}, {32, 650, 10, 117}};
    for (const auto& c : cases) {
        const WheelRenderer::DefaultGeometry g = WheelRenderer::DefaultWheelGeometry(c.n);
        EXPECT_EQ(g.distance, c.d) << c.n;
        EXPECT_EQ(g.gap, c.g) << c.n;
        EXPECT_EQ(g.hole, c.h) << c.n;
        COffScreenWheel wheel;
        wheel.mNumberOfPositions = c.n;
        wheel.CreateDefaultWheelIfRequired();
        // The mask takes the hole's diameter, even for one position, where 1815 is wider than the
        // wheel picture itself.
        EXPECT_EQ(wheel.mGoboMask.size(), QSize(int(c.h), int(c.h))) << c.n;
    }
}

TEST(COffScreenWheel, NoPositionsOrAWheelPictureMakeNoDefaultWheel)
{
    COffScreenWheel none;
    // Without positions nothing is built, so the orientation is not set to 3 either.
    none.mOpenOrientation = 7;
    none.CreateDefaultWheelIfRequired();
    EXPECT_TRUE(none.mWheelPicture.isNull());
    EXPECT_EQ(none.mOpenOrientation, 7);
    EXPECT_EQ(none.mGoboDistanceFromCentre, 0);

    COffScreenWheel pictured;
    pictured.mNumberOfPositions = 8;
    // An existing picture is kept, and neither the mask nor the distance is filled in for it.
    pictured.mWheelPicture = filled(100, 100, Qt::white);
    pictured.CreateDefaultWheelIfRequired();
    EXPECT_TRUE(pictured.mGoboMask.isNull());
    EXPECT_EQ(pictured.mGoboDistanceFromCentre, 0);

    // A picture without pixels is none.
    COffScreenWheel empty;
    empty.mNumberOfPositions = 8;
    empty.mWheelPicture = QImage(0, 0, QImage::Format_RGB32);
    empty.CreateDefaultWheelIfRequired();
    EXPECT_EQ(empty.mWheelPicture.size(), QSize(1500, 1500));
}

TEST(COffScreenWheel, PositionsPastThirtyTwoAreHolesWithoutPictures)
{
    COffScreenWheel wheel;
    wheel.mNumberOfPositions = 40;
    wheel.mOpenOrientation = 3;
    // Fills each picture slot with red, so a position that drew a picture would show it.
    for (QImage& p : wheel.mGoboPicture)
        p = filled(50, 50, Qt::red);
    const QImage picture = wheel.GetWheelAsPicture();
    // 330 + 10 * 40 = 730, which puts the top hole's centre at y = 750 - 730 = 20.
    EXPECT_EQ(wheel.mGoboDistanceFromCentre, 730);
    // Position 40 sits one step anticlockwise of the top, with its outline but no picture.
    const auto [x, y] = modGeometry::RotatePoint(750, 20, 750, 750, -9);
    EXPECT_TRUE(outlineNear(wheel.mWheelPicture, x, y - WheelRenderer::DefaultWheelGeometry(40).hole / 2.0));
    EXPECT_NE(picture.pixelColor(int(x), int(y)), QColor(255, 0, 0));
    // Position 1 at the top has its picture.
    EXPECT_EQ(picture.pixelColor(750, 20), QColor(255, 0, 0));
}

// A picture red on its right-hand middle (an arrow pointing right).
QImage arrowRight()
{
    QImage image = filled(200, 200, Qt::white);
    QPainter p(&image);
    // The mark lies off centre in one direction, so a turn or a mirroring shows in where the red
    // ends up.
    p.fillRect(QRect(150, 90, 40, 20), Qt::red);
    return image;
}

TEST(COffScreenWheel, MaskGoboTurnsFitsAndCutsThePicture)
{
    COffScreenWheel wheel;
    wheel.mWheelIsSideways = true;
    wheel.mGoboMask = filled(400, 400, Qt::black);
    // The mask is in wheel pixels and the result in drawn ones: 400 / 2 = 200.
    wheel.mWheelScaleFactor = 2;
    EXPECT_EQ(wheel.MaskGobo(filled(200, 200, Qt::green), false, false).size(), QSize(200, 200));

    // Not sideways: mirrored about the diagonal, so the arrow ends pointing down.
    wheel.mWheelIsSideways = false;
    wheel.mGoboMask = filled(200, 200, Qt::black);
    wheel.mWheelScaleFactor = 1;
    const QImage turned = wheel.MaskGobo(arrowRight(), false, true);
    ASSERT_EQ(turned.size(), QSize(200, 200));
    // Mirroring about the diagonal swaps x and y, so the red at (170, 100) moves to (100, 170) and
    // leaves white behind.
    EXPECT_EQ(turned.pixelColor(100, 170), QColor(255, 0, 0));
    EXPECT_EQ(turned.pixelColor(170, 100), QColor(255, 255, 255));

    // A tall mask: full field fills its height, and the middle third of the fitted picture shows.
    QImage stripes = filled(200, 200, Qt::red);
    {
        QPainter p(&stripes);
        p.fillRect(QRect(67, 0, 66, 200), Qt::green);
        p.fillRect(QRect(133, 0, 67, 200), Qt::blue);
    }
    wheel.mWheelIsSideways = true;
    wheel.mGoboMask = filled(100, 300, Qt::black);
    // Fitted to the height, the 200 x 200 picture becomes 300 x 300. The mask is 100 wide and
    // shows columns 100 to 199 of it, which is the green stripe.
    const QImage full = wheel.MaskGobo(stripes, true, false);
    ASSERT_EQ(full.size(), QSize(100, 300));
    for (const QPoint& at : {QPoint(5, 5), QPoint(95, 150), QPoint(50, 295)})
        EXPECT_EQ(full.pixelColor(at), QColor(0, 255, 0)) << at.x() << "," << at.y();
    // Fitted to the width instead, the picture becomes 100 x 100 and sits in the middle, on rows
    // 100 to 199. Row 150 therefore starts with the red stripe.
    const QImage fitted = wheel.MaskGobo(stripes, false, false);
    EXPECT_EQ(fitted.pixelColor(50, 50), QColor(0, 0, 0)); // black above the 100 x 100 picture
    EXPECT_EQ(fitted.pixelColor(5, 150), QColor(255, 0, 0));

    // White in the mask is transparent, black visible.
    QImage half = filled(100, 100, Qt::black);
    {
        QPainter p(&half);
        p.fillRect(QRect(50, 0, 50, 100), Qt::white);
    }
    wheel.mGoboMask = half;
    const QImage cut = wheel.MaskGobo(filled(100, 100, Qt::green), false, false);
    EXPECT_EQ(cut.pixelColor(25, 50).alpha(), 255);
    EXPECT_EQ(cut.pixelColor(75, 50).alpha(), 0);

    // With either the picture or the mask missing there is nothing to cut, and the result is a
    // null image.
    EXPECT_TRUE(wheel.MaskGobo(QImage(), false, false).isNull());
    wheel.mGoboMask = QImage();
    EXPECT_TRUE(wheel.MaskGobo(arrowRight(), false, false).isNull());
}

TEST(COffScreenWheel, MaskGoboAnimationFitsFromTheTopLeftAndCutsToTheMask)
{
    COffScreenWheel wheel;
    wheel.mWheelScaleFactor = 2;
    QImage mask = filled(200, 100, Qt::black);
    {
        QPainter p(&mask);
        p.fillRect(QRect(100, 0, 100, 100), Qt::white);
    }
    // Fitted to the mask's width, in drawn pixels (half), never turned.
    const QImage cut = wheel.MaskGoboAnimation(filled(50, 50, Qt::green), mask, false, true);
    // The mask's 200 x 100 divided by the scale of 2.
    ASSERT_EQ(cut.size(), QSize(100, 50));
    // The 50 x 50 picture grows to the drawn width of 100 and is cut off at the mask's height of
    // 50. The white right half of the mask starts at x 50 once drawn, so x 80 is transparent.
    EXPECT_EQ(cut.pixelColor(20, 20), QColor(0, 255, 0));
    EXPECT_EQ(cut.pixelColor(80, 20).alpha(), 0);
    // The last argument makes no difference to the result here.
    EXPECT_EQ(cut, wheel.MaskGoboAnimation(filled(50, 50, Qt::green), mask, false, false));
    EXPECT_TRUE(wheel.MaskGoboAnimation(QImage(), mask, false, false).isNull());
    EXPECT_TRUE(wheel.MaskGoboAnimation(filled(50, 50, Qt::green), QImage(), false, false).isNull());
}

TEST(COffScreenWheel, RotateAndFlipAreCopies)
{
    COffScreenWheel wheel;
    const QImage source = arrowRight();
    const QImage flipped = wheel.FlipGobo(source);
    EXPECT_EQ(flipped, source.mirrored(false, true));
    const QImage turned = wheel.RotateGobo(source, 90, true);
    ASSERT_EQ(turned.size(), QSize(200, 200));
    EXPECT_EQ(turned.pixelColor(100, 170), QColor(255, 0, 0)); // right turns to down, clockwise
    // Turning a square by 45 degrees leaves the image corners bare, and these are filled with
    // white.
    const QImage corners = wheel.RotateGobo(filled(100, 100, Qt::black), 45, true);
    EXPECT_EQ(corners.pixelColor(1, 1), QColor(255, 255, 255));
    EXPECT_TRUE(wheel.RotateGobo(QImage(), 90, false).isNull());
}

TEST(COffScreenWheel, TheSlottedWheelTakesItsScaleFromTheWheelPicture)
{
    COffScreenWheel wheel;
    // Twice the size of the drawn picture, so that lengths in wheel pixels and drawn pixels differ
    // by a factor of 2.
    wheel.mWheelPicture = filled(3000, 3000, Qt::white);
    wheel.mNumberOfPositions = 8;
    wheel.mOpenOrientation = 3;
    wheel.mGoboDistanceFromCentre = 1000;
    wheel.mShowPositionNumbers = true;
    // Drawn at half size, 100 x 100, around position 1.
    wheel.mGoboMask = filled(200, 200, Qt::black);
    wheel.mGoboPicture[0] = filled(100, 100, Qt::blue);
    const QImage picture = wheel.GetWheelAsPicture();
    EXPECT_EQ(picture.size(), QSize(1500, 1500));
    EXPECT_EQ(wheel.mWheelScaleFactor, 2.0);
    EXPECT_EQ(WheelRenderer::NumberPointSize(wheel.mWheelScaleFactor), 22);
    // Position 1 at 1000 wheel pixels above the centre: 500 drawn ones.
    EXPECT_EQ(picture.pixelColor(750, 250), QColor(0, 0, 255));

    // A tall target takes the scale from the widths.
    QImage tall(500, 1000, QImage::Format_ARGB32_Premultiplied);
    tall.fill(Qt::white);
    QPainter painter(&tall);
    QPainterGraphics g(painter);
    wheel.PaintToGraphics(g);
    // 3000 / 500 = 6, whereas the heights would give 3. The value replaces the 2 from the first
    // drawing, so the scale belongs to the latest target.
    EXPECT_EQ(wheel.mWheelScaleFactor, 6.0);
}

TEST(COffScreenWheel, NoPositionsAndNoWheelPictureDrawNothing)
{
    COffScreenWheel wheel;
    // Picture, mask and orientation are all set, so that the missing positions and wheel picture
    // are what stops the drawing.
    wheel.mGoboPicture[0] = filled(100, 100, Qt::red);
    wheel.mGoboMask = filled(100, 100, Qt::black);
    wheel.mOpenOrientation = 3;
    QImage target(300, 300, QImage::Format_RGB32);
    target.fill(Qt::gray);
    const QImage before = target;
    {
        // The painter lives in its own block so that it has finished with the image before the
        // comparison.
        QPainter painter(&target);
        QPainterGraphics g(painter);
        wheel.PaintToGraphics(g);
    }
    EXPECT_EQ(target, before);
    EXPECT_EQ(wheel.mWheelScaleFactor, 0.0);
    // Without a scale a position's picture has no size to take.
    EXPECT_TRUE(wheel.MaskGobo(wheel.mGoboPicture[0], false, false).isNull());
}

TEST(COffScreenWheel, AnAnimationDiscFillsTheShorterSideFromTheTopLeft)
{
    COffScreenWheel wheel;
    wheel.mIsAnimationWheel = true;
    wheel.mNumberOfPositions = 8;
    wheel.mShowPositionNumbers = true;
    wheel.mGoboPicture[0] = filled(1000, 1000, Qt::red);
    const QImage picture = wheel.GetWheelAsPicture();
    // The disc fills the 1500 pixel picture, so one wheel pixel is one drawn pixel, whatever the
    // size of the disc's own picture.
    EXPECT_EQ(wheel.mWheelScaleFactor, 1.0);
    EXPECT_TRUE(wheel.mWheelPicture.isNull()); // no default wheel for an animation wheel
    EXPECT_EQ(picture.pixelColor(750, 750), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(750, 5), QColor(255, 0, 0));
    // The corner lies outside the round disc and keeps the white ground.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(255, 255, 255));

    QImage wide(1500, 1000, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    {
        QPainter painter(&wide);
        QPainterGraphics g(painter);
        wheel.PaintToGraphicsAnimation(g);
    }
    // The shorter side is 1000, so the disc spans x 0 to 1000 with its centre at (500, 500). The
    // rest of the target, such as x 1250, is not painted over.
    EXPECT_EQ(wide.pixelColor(500, 500), QColor(255, 0, 0));
    EXPECT_EQ(wide.pixelColor(1250, 500), QColor(Qt::gray));

    // The upper half of a wide disc picture shows it, the lower half is black.
    wheel.mGoboPicture[0] = filled(1500, 750, Qt::red);
    const QImage halves = wheel.GetWheelAsPicture();
    // The 1500 x 750 picture already has the disc's width and fills rows 0 to 749 from the top;
    // the disc below it stays black.
    EXPECT_EQ(halves.pixelColor(750, 300), QColor(255, 0, 0));
    EXPECT_EQ(halves.pixelColor(750, 1200), QColor(0, 0, 0));

    COffScreenWheel empty;
    empty.mIsAnimationWheel = true;
    RecordingGraphics g(1500, 1500);
    empty.PaintToGraphicsAnimation(g);
    // The recorder also catches calls that would leave no visible mark, so an empty list means
    // that nothing was drawn at all.
    EXPECT_TRUE(g.Ops().isEmpty());
}

TEST(COffScreenWheel, AnAnimationWheelWithAPictureCutsTheDiscToTheFittedWheel)
{
    COffScreenWheel wheel;
    wheel.mIsAnimationWheel = true;
    // Fitting 3000 x 2000 into 1500 x 1500 halves it to 1500 x 1000. The stored scale is not that
    // 2, though, but the wheel's shorter side over the target's, 2000 / 1500.
    wheel.mWheelPicture = filled(3000, 2000, Qt::yellow);
    wheel.mGoboPicture[0] = filled(400, 400, Qt::red);
    const QImage picture = wheel.GetWheelAsPicture();
    // Fitted wheel 1500 x 1000 from the top left; a disc of 1000 centred on it.
    EXPECT_NEAR(wheel.mWheelScaleFactor, 2000.0 / 1500.0, 1e-9);
    EXPECT_EQ(picture.pixelColor(750, 500), QColor(255, 0, 0));
    // The disc reaches from x 250 to 1250, so 300 is still on it and 200 shows the wheel. Row 1200
    // is below the fitted wheel and stays white.
    EXPECT_EQ(picture.pixelColor(300, 500), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(200, 500), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(750, 1200), QColor(255, 255, 255));

    // Without a disc picture the wheel picture is still drawn, uncovered in the middle.
    wheel.mGoboPicture[0] = QImage();
    EXPECT_EQ(wheel.GetWheelAsPicture().pixelColor(750, 500), QColor(255, 255, 0));
}

TEST(COffScreenWheel, WorkersDrawWheelsSideBySide)
{
    // Each call builds its own wheel, so the threads share no wheel object. What the test can
    // reveal is state shared behind the drawing code, such as in fonts or helpers.
    auto make = [] {
        COffScreenWheel wheel;
        wheel.mNumberOfPositions = 12;
        wheel.mOpenOrientation = 3;
        wheel.mShowPositionNumbers = true;
        wheel.mGoboPicture[0] = filled(80, 80, Qt::red);
        return wheel.GetWheelAsPicture();
    };
    // Drawn on the test's own thread before the workers start, as the picture they have to match
    // exactly.
    const QImage expected = make();
    // Atomic because the workers raise it at the same time. They only count, and the check itself
    // is left to the main thread.
    std::atomic<int> same{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 3; ++i)
                if (make() == expected)
                    ++same;
        });
    // Joined before the count is read and before the locals that the lambdas refer to go out of
    // scope.
    for (std::thread& w : workers)
        w.join();
    // Three workers with three wheels each.
    EXPECT_EQ(same, 9);
}

} // namespace
