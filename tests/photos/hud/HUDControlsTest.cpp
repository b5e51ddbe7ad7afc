/*
 * Checks the controls of the heads-up display by drawing them on a RecordingGraphics and comparing
 * the recorded operations, and by asking whether given points hit them. The hit and drawing rules
 * start with the plain rectangle button, and the picture button, rounded button, border and line
 * tests then cover where those differ. A control's position is relative to its direct parent,
 * which it reaches through a plain back pointer, while a parent holds its children by shared
 * pointer. Enabled and selected states show up as transparency, colour and filled or outlined
 * shapes.
 */
#include "photos/hud/HUDLine.h"
#include "photos/hud/HUDPictureButton.h"
#include "photos/hud/HUDRoundedRectButton.h"
#include "photos/hud/IHUDControl.h"
#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QImage>

namespace {

// A point to press and whether the control under test should take it.
struct Point {
    qint64 x;
    qint64 y;
    bool inside;
};

// Returns a shared pointer because AddChild takes one; a child keeps just a raw pointer to its
// parent, so the parent has to be kept alive by the test.
std::shared_ptr<HUDRectButton> button(double l, double t, double w, double h)
{
    auto b = std::make_shared<HUDRectButton>(QStringLiteral("b"));
    b->SetLocation(l, t);
    b->SetSize(w, h);
    return b;
}

TEST(HUDControlTest, ANewControlStartsEnabledUnselectedEmptyAndKeepsItsName)
{
    HUDRectButton b(QStringLiteral("Panel1_Buttton_Preset"));
    EXPECT_TRUE(b.Enabled());
    EXPECT_FALSE(b.Selected());
    EXPECT_EQ(b.Left() + b.Top() + b.Width() + b.Height(), 0);
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(b.GetChildCount(), 0);
    EXPECT_EQ(b.Name(), "Panel1_Buttton_Preset");
}

TEST(HUDControlTest, HitTestCountsLeftRightAndBottomEdgesButNotTheTop)
{
    auto b = button(10, 20, 100, 30);
    b->Enabled(false); // a disabled control still takes presses
    // The box spans x 10 to 110 and y 20 to 50. A hit needs 10 <= x <= 110 and 20 < y <= 50, so
    // (110, 50) is inside and (10, 20) fails on the top edge alone.
    for (const Point& p : {Point{10, 25, true}, Point{110, 50, true}, Point{50, 50, true}, Point{10, 20, false},
                           Point{9, 25, false}, Point{111, 25, false}, Point{50, 51, false}})
        EXPECT_EQ(b->IsClickInControl(p.x, p.y), p.inside) << p.x << "," << p.y;
}

TEST(HUDControlTest, OnlyTheDirectParentMovesTheHitRectangle)
{
    auto grand = button(500, 500, 10, 10);
    auto parent = button(100, 50, 300, 300);
    auto b = button(10, 20, 100, 30);
    grand->AddChild(parent);
    parent->AddChild(b);
    // The parent at (100, 50) moves the button's corner to (110, 70), and the grandparent's 500 is
    // not added. y 70 is the excluded top edge, 71 is the first hit, and (210, 100) is the far
    // corner.
    EXPECT_TRUE(b->IsClickInControl(110, 71));
    EXPECT_FALSE(b->IsClickInControl(110, 70));
    EXPECT_TRUE(b->IsClickInControl(210, 100));
    EXPECT_FALSE(b->IsClickInControl(10, 25));
}

TEST(HUDControlTest, ChildrenAreAppendedAsGivenAndKeepTheirParentAfterRemoval)
{
    auto parent = button(0, 0, 10, 10);
    auto other = button(0, 0, 10, 10);
    auto c = button(0, 0, 1, 1);
    // A null child is ignored, so the list holds no empty entries.
    parent->AddChild(nullptr);
    EXPECT_EQ(parent->GetChildCount(), 0);
    parent->AddChild(c);
    // Adding the same child again is not filtered out: the list then holds it twice and it is
    // drawn twice.
    parent->AddChild(c);
    EXPECT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(c->Parent(), parent.get());
    EXPECT_EQ(parent->GetChildAtIndex(1), c);
    // The two ends behave differently: an index past the end gives null, a negative one throws.
    EXPECT_EQ(parent->GetChildAtIndex(2), nullptr);
    EXPECT_THROW(parent->GetChildAtIndex(-1), OutOfBoundsException);

    // Setting the parent changes the child's back pointer and nothing else. Neither parent's list
    // is touched, and clearing a list does not reset the pointer either, so the two sides can
    // disagree.
    c->Parent(other.get());
    EXPECT_EQ(other->GetChildCount(), 0);
    parent->RemoveAllChildren();
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(c->Parent(), other.get());
}

TEST(HUDControlTest, AParentDrawsItsChildrenFirstThenItselfOverThem)
{
    auto parent = button(100, 50, 300, 100);
    auto c = button(5, 10, 20, 20);
    parent->AddChild(c);
    parent->AddChild(c);
    RecordingGraphics g(800, 600);
    parent->DrawControl(g);
    const auto rects = g.OpsNamed("DrawRect");
    ASSERT_EQ(rects.size(), 3);
    // The child is drawn at 100 + 5 and 50 + 10. The parent's own rectangle comes last, so a
    // filled parent would cover its children.
    EXPECT_EQ(rects[0].args, (QList<double>{105, 60, 20, 20}));
    EXPECT_EQ(rects[1].args, (QList<double>{105, 60, 20, 20}));
    EXPECT_EQ(rects[2].args, (QList<double>{100, 50, 300, 100}));
}

TEST(HUDRectButtonTest, CaptionIsHalfTheHeightCentredWithItsBaselineAtThreeQuartersLessTwo)
{
    auto b = button(10, 20, 100, 40);
    b->Caption(QStringLiteral("2 Up"));
    RecordingGraphics g(800, 600);
    b->DrawControl(g);
    const auto rect = g.OpsNamed("DrawRect");
    ASSERT_EQ(rect.size(), 1);
    // An enabled control draws at transparency 40 and a disabled one at 80.
    EXPECT_EQ(rect[0].transparency, 40);
    EXPECT_EQ(rect[0].penSize, 1);
    EXPECT_EQ(rect[0].color, QColor(255, 255, 255));
    const auto text = g.OpsNamed("DrawString");
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].size, 20);
    EXPECT_EQ(text[0].font, "Helvetica");
    // Four characters at 7 pixels are 28 wide, so the text starts 14 left of the centre at 60,
    // which is 46.
    EXPECT_EQ(text[0].args[0], 10 + 50 - 7.0 * 4 / 2);
    // Three quarters of the height of 40 less two is 28, measured from the top at 20.
    EXPECT_EQ(text[0].args[1], 20 + 28);
    EXPECT_EQ(text[0].args[2], 0); // one line, no wrap
}

TEST(HUDRectButtonTest, SelectedDisabledIsAFilledRectangleWithABlackCaptionBothAtEighty)
{
    auto b = button(0, 0, 60, 20);
    b->Caption(QStringLiteral("HUD"));
    // Selection turns the outline into a white filled shape, and the caption turns black to stay
    // readable on it. Being disabled changes the transparency and not the colours.
    b->Selected(true);
    b->Enabled(false);
    RecordingGraphics g(800, 600);
    b->DrawControl(g);
    ASSERT_EQ(g.Ops().size(), 2);
    EXPECT_EQ(g.Ops()[0].name, "FillRect");
    EXPECT_EQ(g.Ops()[0].color, QColor(255, 255, 255));
    EXPECT_EQ(g.Ops()[1].color, QColor(0, 0, 0));
    EXPECT_EQ(g.Ops()[0].transparency, 80);
    EXPECT_EQ(g.Ops()[1].transparency, 80);
}

TEST(HUDRectButtonTest, NoTextIsDrawnForAnEmptyCaptionOrASizeOfZeroOrBelow)
{
    // Height 40 tests the empty caption; 0 and -10 have a caption, but half the height gives no
    // usable text size. The rectangle is drawn in all three cases.
    for (double height : {40.0, 0.0, -10.0}) {
        auto b = button(0, 0, 60, height);
        b->Caption(height == 40 ? QString() : QStringLiteral("x"));
        RecordingGraphics g(800, 600);
        b->DrawControl(g);
        EXPECT_TRUE(g.OpsNamed("DrawString").isEmpty()) << height;
        EXPECT_EQ(g.OpsNamed("DrawRect").size(), 1) << height;
    }
}

struct PictureCase {
    int pictureHeight; // 0: no picture
    double baseline;
    // Device pixels per logical pixel: 2 makes a picture 50 pixels high count as 25.
    double pixelRatio = 1;
};

// A high-resolution picture is drawn at its logical size and moves the
// caption by that size.
TEST(HUDPictureButtonTest, CaptionBandStartsFiveBelowThePictureWhichIsDrawnAtItsOwnSize)
{
    // Without a picture the baseline is 28 below the top, as for a plain button. A picture 25 high
    // pushes it down by 25 + 5, which gives 58. The 50 pixel picture at ratio 2 is also 25 high
    // logically and gives the same 58.
    for (const PictureCase& c : {PictureCase{0, 20 + 28}, PictureCase{25, 20 + 58}, PictureCase{50, 20 + 58, 2}}) {
        HUDPictureButton b(QStringLiteral("Panel1_Buttton_PhotoNext"));
        b.SetLocation(10, 20);
        b.SetSize(30, 40);
        b.Caption(QStringLiteral("Next"));
        if (c.pictureHeight) {
            auto picture = std::make_shared<QImage>(64, c.pictureHeight, QImage::Format_ARGB32);
            picture->setDevicePixelRatio(c.pixelRatio);
            b.ButtonPicture(picture);
        }
        RecordingGraphics g(800, 600);
        b.DrawControl(g);
        const auto pictures = g.OpsNamed("DrawPicture");
        ASSERT_EQ(pictures.size(), c.pictureHeight ? 1 : 0);
        if (c.pictureHeight) {
            // A ratio of 1 records -1 for width and height, meaning that no size was passed. At
            // ratio 2 the logical size is passed, 64 / 2 by 50 / 2.
            const QList<double> place = c.pixelRatio == 1 ? QList<double>{10, 20, -1, -1} : QList<double>{10, 20, 32, 25};
            EXPECT_EQ(pictures[0].args.mid(0, 4), place);
            EXPECT_EQ(pictures[0].transparency, 40);
        }
        const auto text = g.OpsNamed("DrawString");
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].args[1], c.baseline) << c.pictureHeight;
        // The picture button draws no frame, unlike the rectangle button. Its box ends at x 40
        // while an unscaled picture 64 wide reaches 74, so x 60 lies on that picture but outside
        // the box.
        EXPECT_TRUE(g.OpsNamed("DrawRect").isEmpty());
        // The box, not the picture, takes presses.
        EXPECT_FALSE(b.IsClickInControl(60, 30));
    }
}

TEST(HUDRoundedRectButtonTest, ShapeAndColoursFollowSelectionAndTheSelectedColour)
{
    struct Case {
        bool selected;
        bool useColour;
        bool enabled;
        QString shape;
        QColor shapeColour;
        QColor textColour;
        double transparency;
    };
    const QColor white(255, 255, 255), black(0, 0, 0), red(255, 0, 0);
    // The selected colour needs both the selection and UseSelectedColor: the first case has the
    // switch on but is not selected and stays white, the third is selected with the switch off and
    // is filled white.
    for (const Case& c :
         {Case{false, true, true, "DrawRoundRect", white, white, 40}, Case{true, true, true, "FillRoundRect", red, black, 40},
          Case{true, false, false, "FillRoundRect", white, black, 80}}) {
        HUDRoundedRectButton b(QStringLiteral("Panel1_Buttton_Cue"));
        b.SetLocation(10, 20);
        b.SetSize(60, 25);
        b.Caption(QStringLiteral("Cue"));
        b.SelectedColor(red);
        b.UseSelectedColor(c.useColour);
        b.Selected(c.selected);
        b.Enabled(c.enabled);
        RecordingGraphics g(800, 600);
        b.DrawControl(g);
        ASSERT_EQ(g.Ops().size(), 2);
        EXPECT_EQ(g.Ops()[0].name, c.shape);
        // The last two values are the corner width and height. Both equal the control's height of
        // 25, which rounds the short sides into half circles.
        EXPECT_EQ(g.Ops()[0].args, (QList<double>{10, 20, 60, 25, 25, 25}));
        EXPECT_EQ(g.Ops()[0].color, c.shapeColour) << c.selected << c.useColour;
        EXPECT_EQ(g.Ops()[1].color, c.textColour);
        EXPECT_EQ(g.Ops()[0].transparency, c.transparency);
        EXPECT_EQ(g.Ops()[1].transparency, c.transparency);
        EXPECT_EQ(g.Ops()[1].size, 12.5);
        // 0.75 * 25 - 2 = 16.75; the fraction is kept and not rounded, as is the text size of
        // 12.5.
        EXPECT_EQ(g.Ops()[1].args[1], 20 + 16.75);
    }
}

TEST(HUDRoundedRectButtonTest, RenamingKeepsTheSelectedColourAndThicknessSetsThePen)
{
    HUDRoundedRectButton b(QStringLiteral("a"));
    EXPECT_EQ(b.BorderThickness(), 1.0);
    b.SelectedColor(QColor(255, 0, 0));
    b.UseSelectedColor(true);
    // Renamed after the colour is set and before drawing, so a rename that reset the colours would
    // show as a white fill.
    b.Name(QStringLiteral("b"));
    b.Selected(true);
    b.BorderThickness(2);
    b.SetSize(60, 25);
    RecordingGraphics g(800, 600);
    b.DrawControl(g);
    EXPECT_EQ(g.Ops()[0].color, QColor(255, 0, 0));
    EXPECT_EQ(g.Ops()[0].penSize, 2);
}

TEST(HUDRoundedRectBorderTest, HitAreaIsTheRectangleGrownByFiveExceptAtTheTopLimit)
{
    HUDRoundedRectBorder border(QStringLiteral("Panel1_Control_Group"));
    border.SetSize(320, 70);
    EXPECT_EQ(border.BorderThickness(), 1.0);
    // The box is 320 by 70 at the origin. Grown by five it takes x from -5 to 325 and y up to 75,
    // but the top limit of -5 is itself excluded, so -4 is the first row that hits.
    for (const Point& p : {Point{-5, 0, true}, Point{325, 75, true}, Point{0, -4, true}, Point{160, 30, true},
                           Point{-6, 10, false}, Point{10, -5, false}, Point{326, 10, false}, Point{10, 76, false}})
        EXPECT_EQ(border.IsClickInControl(p.x, p.y), p.inside) << p.x << "," << p.y;

    auto grand = button(900, 900, 1, 1);
    auto parent = button(100, 50, 1, 1);
    grand->AddChild(parent);
    parent->Parent(grand.get());
    // The border lives on the stack, so it gets its back pointer directly instead of being added
    // to the parent's shared list. The hit test needs no more than that pointer.
    border.Parent(parent.get());
    // The parent at (100, 50) moves the limits to x 95 and y 45, and 46 is the first row inside.
    // The grandparent's 900 is not added.
    EXPECT_TRUE(border.IsClickInControl(95, 46));
    EXPECT_FALSE(border.IsClickInControl(-5, 0));
}

TEST(HUDRoundedRectBorderTest, FrameHasRadiusTenAndIsDrawnOverItsMembers)
{
    HUDRoundedRectBorder border(QStringLiteral("Panel1_Label_Group"));
    border.SetLocation(5, 6);
    border.SetSize(200, 70);
    border.BorderThickness(2);
    border.AddChild(button(1, 2, 3, 4));
    RecordingGraphics g(800, 600);
    border.DrawControl(g);
    ASSERT_EQ(g.Ops().size(), 2);
    EXPECT_EQ(g.Ops()[0].name, "DrawRect");
    // The member is placed relative to the border, at 5 + 1 and 6 + 2, and drawn before the frame.
    EXPECT_EQ(g.Ops()[0].args, (QList<double>{6, 8, 3, 4}));
    EXPECT_EQ(g.Ops()[1].name, "DrawRoundRect");
    // The corner is passed as width and height, so a radius of ten appears as 20 and 20.
    EXPECT_EQ(g.Ops()[1].args, (QList<double>{5, 6, 200, 70, 20, 20}));
    EXPECT_EQ(g.Ops()[1].penSize, 2);
}

TEST(HUDLineTest, LineRunsByItsSizeSetInByThicknessAtTheStartAndTwiceAtTheEnd)
{
    struct Case {
        double w, h, t;
        QList<double> line;
    };
    // With a thickness of 2 the horizontal line runs from 10 + 2 to 10 + 100 - 4, that is 12 to
    // 106. A direction without size is left alone, so y stays 20 there. With no size at all the
    // line is treated as horizontal and runs backwards, from 11 to 8.
    for (const Case& c :
         {Case{100, 0, 1, {11, 20, 108, 20}}, Case{100, 0, 2, {12, 20, 106, 20}}, Case{0, 50, 1, {10, 21, 10, 68}},
          Case{100, 50, 1, {11, 21, 108, 68}}, Case{0, 0, 1, {11, 20, 8, 20}}}) {
        HUDLine line(QStringLiteral("Panel1_Line"));
        line.SetLocation(10, 20);
        line.SetSize(c.w, c.h);
        line.BorderThickness(c.t);
        RecordingGraphics g(800, 600);
        line.DrawControl(g);
        ASSERT_EQ(g.Ops().size(), 1);
        EXPECT_EQ(g.Ops()[0].args, c.line) << c.w << "x" << c.h << " t " << c.t;
        EXPECT_EQ(g.Ops()[0].penSize, c.t);
    }
}

TEST(HUDLineTest, ParentOffsetMovesTheLineAndDisabledDrawsAtEighty)
{
    auto parent = button(100, 50, 300, 100);
    auto line = std::make_shared<HUDLine>(QStringLiteral("l"));
    line->SetLocation(5, 10);
    line->SetSize(100, 0);
    line->Enabled(false);
    parent->AddChild(line);
    RecordingGraphics g(800, 600);
    // The line is drawn by itself, not through its parent, so the offset comes from its back
    // pointer: 100 + 5 + 1 = 106 and 100 + 5 + 100 - 2 = 203.
    line->DrawControl(g);
    EXPECT_EQ(g.Ops()[0].args, (QList<double>{106, 60, 203, 60}));
    EXPECT_EQ(g.Ops()[0].transparency, 80);
    // The point lies on the drawn line, and the press is still not taken.
    EXPECT_FALSE(line->IsClickInControl(150, 60));
}

} // namespace
