/*
 * Checks a canvas that draws one or two photo panels, each with an overlay of a control group and
 * a label group, and a row of layout buttons on top. Tests hand it photo records, paint it into a
 * recording of drawing operations or onto a real image, and compare operations, pixels and control
 * states with worked-out values. Painting is more than output: it places groups that have no
 * position yet, shifts them after a resize and corrects their position and size. The usual order
 * is therefore to change something, paint, then read. The mouse tests add a signal spy and press
 * fixed pixels that depend on those painted places.
 */
#include "photos/hud/HUDLabel.h"
#include "photos/hud/HUDLine.h"
#include "photos/hud/HUDPictureButton.h"
#include "photos/hud/HUDRoundedRectButton.h"
#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace {

using Canvas = PresetPhotoCanvasHUD;

// Every label draw writes its measurements to the debug log; keep them out of the test output.
struct CanvasTest : ::testing::Test {
    // Declared before the canvas, so the capture is already running when the canvas is built and
    // ends only after it is destroyed. Keep this order.
    DebugLog::Capture log;
    Canvas canvas;

    // Many tests drop the returned recording and call this only for what painting does to the
    // canvas: giving groups their places and bringing them back within bounds. The recording takes
    // the canvas's present size, so resize first.
    std::unique_ptr<RecordingGraphics> paint()
    {
        auto g = std::make_unique<RecordingGraphics>(canvas.width(), canvas.height());
        canvas.PaintInto(*g);
        return g;
    }
    std::shared_ptr<IHUDControl> control(qint64 panel, const QString& name) { return canvas.GetHUDControl(panel, name); }
};

// The type picks the kind button: 1 is preset, 2 channel, 3 cue. The item texts stay "CHAN" and
// "101" whatever the type, and no picture is set, so the panel stays black under its overlay.
std::shared_ptr<CHUDPresetZoomData> record(qint64 type, qint64 number, qint64 count, bool locked = false)
{
    auto d = std::make_shared<CHUDPresetZoomData>();
    d->PhotoType = type;
    d->PhotoNumber = number;
    d->NumPhotos = count;
    d->PhotoModeLocked = locked;
    d->PresetLabel = QStringLiteral("Color : 12");
    d->PresetName = QStringLiteral("Deep blue");
    d->PresetNote = QStringLiteral("front only");
    d->PhotoCaption = QStringLiteral("stage left");
    d->ItemType = QStringLiteral("CHAN");
    d->ItemNumber = QStringLiteral("101");
    return d;
}

std::shared_ptr<CHUDPresetZoomData> withPicture(int w, int h, QColor colour = Qt::gray)
{
    auto d = record(1, 1, 1);
    auto picture = std::make_shared<QImage>(w, h, QImage::Format_RGB32);
    picture->fill(colour);
    d->Photo = picture;
    return d;
}

// Photos are drawn into a fitted rectangle; the picture buttons draw theirs at its own size.
QList<RecordingGraphics::Op> photos(const RecordingGraphics& g)
{
    // An operation's first four arguments are the destination's left, top, width and height, and
    // the next four the source rectangle. A picture drawn at its own size carries a negative
    // width, so the test on the third argument drops the arrows and the resize picture and keeps
    // the photos.
    QList<RecordingGraphics::Op> out;
    for (const auto& op : g.OpsNamed("DrawPicture"))
        if (op.args[2] >= 0)
            out << op;
    return out;
}

QRectF destination(const RecordingGraphics::Op& op) { return {op.args[0], op.args[1], op.args[2], op.args[3]}; }

// ---- Panels and layout

struct PanelCase {
    int width;
    int height;
    QRectF panel1;
    QRectF panel2;
};

// GoogleTest finds this by argument type and prints the case with it, so a failure names the
// canvas size instead of dumping bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class PanelRects : public ::testing::TestWithParam<PanelCase> {
protected:
    DebugLog::Capture log;
};

// The rectangles are compared before and after painting: the layout change alone has to set them,
// and painting must leave them as they are.
TEST_P(PanelRects, TwoPanelsSplitTheCanvasExactlyAlongItsLongerSide)
{
    const PanelCase c = GetParam();
    Canvas canvas;
    canvas.resize(c.width, c.height);
    canvas.ChangeToDoublePanelLayout();
    EXPECT_EQ(canvas.PanelRect(1), c.panel1);
    EXPECT_EQ(canvas.PanelRect(2), c.panel2);
    RecordingGraphics g(c.width, c.height);
    canvas.PaintInto(g);
    EXPECT_EQ(canvas.PanelRect(1), c.panel1);
    EXPECT_EQ(canvas.PanelRect(2), c.panel2);
}

// A canvas wider than high is split side by side, otherwise one above the other, and the square
// 700 by 700 counts as the second kind. Halves are not rounded: 801 gives two panels of 400.5, so
// they meet without a gap.
INSTANTIATE_TEST_SUITE_P(Canvas, PanelRects,
                         ::testing::Values(PanelCase{800, 600, {0, 0, 400, 600}, {400, 0, 400, 600}},
                                           PanelCase{600, 800, {0, 0, 600, 400}, {0, 400, 600, 400}},
                                           PanelCase{700, 700, {0, 0, 700, 350}, {0, 350, 700, 350}},
                                           PanelCase{801, 600, {0, 0, 400.5, 600}, {400.5, 0, 400.5, 600}}));

// The canvas has its initial 800 by 600 here. Panel 2 has an empty rectangle until two panels are
// first shown; going back to one panel widens panel 1 but leaves panel 2's rectangle at 400,0, so
// a non-empty rectangle does not mean that the panel is visible.
TEST_F(CanvasTest, OnePanelFillsTheCanvasAndPanelTwoKeepsItsLastTwoPanelPlace)
{
    EXPECT_EQ(canvas.GetLayoutMode(), Canvas::kSinglePanel);
    EXPECT_EQ(canvas.PanelRect(1), QRectF(0, 0, 800, 600));
    EXPECT_EQ(canvas.PanelRect(2), QRectF(0, 0, 0, 0));
    canvas.ChangeToDoublePanelLayout();
    canvas.ChangeToSinglePanelLayout();
    EXPECT_EQ(canvas.GetLayoutMode(), Canvas::kSinglePanel);
    EXPECT_EQ(canvas.PanelRect(1), QRectF(0, 0, 800, 600));
    EXPECT_EQ(canvas.PanelRect(2), QRectF(400, 0, 400, 600));
}

TEST_F(CanvasTest, LayoutButtonsShowTheLayoutAndTheHUDVisibility)
{
    const auto& buttons = canvas.HUDLayoutControls();
    ASSERT_EQ(buttons.size(), 3u);
    const QStringList names{"SetLayout1Up", "SetLayout2Up", "ShowHUD"};
    const QStringList captions{"1 Up", "2 Up", "HUD"};
    // The third button starts at 80 although the second reaches 41 + 40 = 81. They share a strip
    // one pixel wide, and a mouse test below settles which of them takes a press there.
    const double lefts[] = {1, 41, 80};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->Name(), names[qsizetype(i)]);
        EXPECT_EQ(buttons[i]->Caption(), captions[qsizetype(i)]);
        EXPECT_EQ(QRectF(buttons[i]->Left(), buttons[i]->Top(), buttons[i]->Width(), buttons[i]->Height()),
                  QRectF(lefts[i], 1, 40, 25));
    }
    auto selection = [&] { return std::tuple{buttons[0]->Selected(), buttons[1]->Selected(), buttons[2]->Selected()}; };
    EXPECT_EQ(selection(), std::tuple(true, false, true));
    canvas.ChangeToDoublePanelLayout();
    EXPECT_EQ(selection(), std::tuple(false, true, true));
    canvas.SetHUDVisibility(false);
    EXPECT_FALSE(canvas.GetHUDVisibility());
    EXPECT_EQ(selection(), std::tuple(false, true, false));
    // The second call shows that choosing the layout already in use changes nothing: it is not a
    // toggle, and the HUD stays hidden through layout changes.
    canvas.ChangeToSinglePanelLayout();
    canvas.ChangeToSinglePanelLayout();
    EXPECT_EQ(selection(), std::tuple(true, false, false));
}

TEST_F(CanvasTest, AHiddenHUDDrawsOnlyTheBackgroundAndTheLayoutButtons)
{
    canvas.SetHUDVisibility(false);
    // A second paint must give the same picture, so nothing may build up or appear late while the
    // HUD is hidden.
    for (int i = 0; i < 2; ++i) {
        const auto g = paint();
        ASSERT_GE(g->Ops().size(), 1);
        EXPECT_EQ(g->Ops()[0].name, "FillRect");
        EXPECT_EQ(g->Ops()[0].color, QColor(0, 0, 0));
        EXPECT_TRUE(g->OpsNamed("DrawRoundRect").isEmpty());
        EXPECT_TRUE(g->OpsNamed("FillRoundRect").isEmpty());
        QStringList texts;
        for (const auto& op : g->OpsNamed("DrawString"))
            texts << op.text;
        EXPECT_EQ(texts, QStringList({"1 Up", "2 Up", "HUD"}));
    }
    // Groups get their places when the overlay is first painted. With the HUD hidden from the
    // start that never happened, so both positions are still unset rather than 0,0.
    EXPECT_FALSE(canvas.ControlGroupPosition(1));
    EXPECT_FALSE(canvas.LabelGroupPosition(1));
}

TEST_F(CanvasTest, PaintDrawsPhotosThenOverlaysThenTheLayoutButtonsOnTop)
{
    canvas.ChangeToDoublePanelLayout();
    canvas.SetPhotoPanel1(withPicture(1600, 900));
    canvas.SetPhotoPanel2(withPicture(1600, 900));
    const auto g = paint();
    const auto& ops = g->Ops();
    ASSERT_GE(ops.size(), 3);
    EXPECT_EQ(ops[0].name, "FillRect");
    EXPECT_EQ(QRectF(ops[0].args[0], ops[0].args[1], ops[0].args[2], ops[0].args[3]), QRectF(0, 0, 800, 600));
    EXPECT_EQ(ops[1].name, "DrawPicture");
    // The scale is the smaller of 400 / 1600 = 0.25 and 600 / 900, so the photo becomes 400 by 225
    // and its top lies at (600 - 225) / 2 = 187.5.
    EXPECT_EQ(destination(ops[1]), QRectF(0, 187.5, 400, 225));
    EXPECT_EQ(ops[2].name, "DrawPicture");
    EXPECT_EQ(destination(ops[2]), QRectF(400, 187.5, 400, 225));
    // Both overlays are drawn, panel 2's group frames at x 401, and the "HUD" caption last.
    QList<double> frames;
    // The fifth argument tells the group frames from other round rectangles. Each panel has two,
    // one pixel in from its left edge: 0 + 1 for panel 1 and 400 + 1 for panel 2.
    for (const auto& op : g->OpsNamed("DrawRoundRect"))
        if (op.args[4] == 20)
            frames << op.args[0];
    EXPECT_EQ(frames, QList<double>({1, 1, 401, 401}));
    EXPECT_EQ(ops.last().name, "DrawString");
    EXPECT_EQ(ops.last().text, "HUD");
}

// ---- Photo placement

struct FitCase {
    int canvasWidth;
    int canvasHeight;
    bool twoPanels;
    int pictureWidth;
    int pictureHeight;
    QRectF drawn;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.pictureWidth << "x" << c.pictureHeight << " on " << c.canvasWidth << "x" << c.canvasHeight
        << (c.twoPanels ? " panel 2" : "");
}

class PhotoFit : public ::testing::TestWithParam<FitCase> {
protected:
    DebugLog::Capture log;
};

TEST_P(PhotoFit, ThePhotoIsScaledToFitItsPanelAndCentred)
{
    const FitCase c = GetParam();
    Canvas canvas;
    canvas.resize(c.canvasWidth, c.canvasHeight);
    // Only one panel is given a photo, so exactly one photo operation is expected below. In the
    // two-panel cases panel 1 stays empty, which also proves that the photo is placed by its own
    // panel's rectangle.
    if (c.twoPanels) {
        canvas.ChangeToDoublePanelLayout();
        canvas.SetPhotoPanel2(withPicture(c.pictureWidth, c.pictureHeight));
    } else {
        canvas.SetPhotoPanel1(withPicture(c.pictureWidth, c.pictureHeight));
    }
    RecordingGraphics g(c.canvasWidth, c.canvasHeight);
    canvas.PaintInto(g);
    const auto pictures = photos(g);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(destination(pictures[0]), c.drawn);
    // The stored picture itself, whole, scaled by the drawing: no copy is kept.
    EXPECT_EQ(pictures[0].pictureSize, QSize(c.pictureWidth, c.pictureHeight));
    // The last four arguments are the part of the picture that is used. It has to be the full
    // picture in its own pixels, so a photo is never cropped to make it fit.
    EXPECT_EQ(QRectF(pictures[0].args[4], pictures[0].args[5], pictures[0].args[6], pictures[0].args[7]),
              QRectF(0, 0, c.pictureWidth, c.pictureHeight));
}

// The tall 600 by 800 photo is scaled by 600 / 800 = 0.75 to 450 by 600 and starts at (800 - 450)
// / 2 = 175. The small 160 by 120 one is enlarged five times. In the last case the panels are
// stacked and 600 by 400 each, so the square photo becomes 400 by 400, centred at (600 - 400) / 2
// = 100 in the lower one.
INSTANTIATE_TEST_SUITE_P(Canvas, PhotoFit,
                         ::testing::Values(FitCase{800, 600, false, 1600, 900, {0, 75, 800, 450}},
                                           FitCase{800, 600, false, 600, 800, {175, 0, 450, 600}},
                                           FitCase{800, 600, false, 160, 120, {0, 0, 800, 600}},
                                           FitCase{800, 600, true, 1600, 900, {400, 187.5, 400, 225}},
                                           FitCase{600, 800, true, 1000, 1000, {100, 400, 400, 400}}));

TEST_F(CanvasTest, APanelWithoutAPictureOrWithAnEmptyOneStaysBlackUnderItsOverlay)
{
    canvas.SetPhotoPanel1(record(1, 1, 1));
    EXPECT_TRUE(photos(*paint()).isEmpty());
    // With either side zero there is no scale to work out, so the photo has to be skipped before
    // any division. One zero side is enough, and the overlay is still drawn.
    for (QSize empty : {QSize(0, 0), QSize(0, 50), QSize(50, 0)}) {
        auto d = record(1, 1, 1);
        d->Photo = std::make_shared<QImage>(empty, QImage::Format_RGB32);
        canvas.SetPhotoPanel1(d);
        const auto g = paint();
        EXPECT_TRUE(photos(*g).isEmpty()) << empty.width() << "x" << empty.height();
        EXPECT_FALSE(g->OpsNamed("DrawRoundRect").isEmpty());
    }
}

// Painted onto a real image, because the recording holds a picture's size but this test needs its
// colour. Anything remembered by size alone would show the old red here. The photo fills rows 75
// to 525, so 400,300 lies inside it and 400,10 in the black band above. The HUD is hidden to keep
// its drawing off the sampled points.
TEST_F(CanvasTest, ANewPhotoOfTheSameSizeIsDrawnInPlaceOfTheOld)
{
    QImage screen(800, 600, QImage::Format_RGB32);
    auto paintScreen = [&] {
        QPainter p(&screen);
        QPainterGraphics g(p);
        canvas.PaintInto(g);
    };
    canvas.SetHUDVisibility(false);
    canvas.SetPhotoPanel1(withPicture(1600, 900, Qt::red));
    paintScreen();
    EXPECT_EQ(screen.pixelColor(400, 300), QColor(Qt::red));
    canvas.SetPhotoPanel1(withPicture(1600, 900, Qt::blue));
    paintScreen();
    EXPECT_EQ(screen.pixelColor(400, 300), QColor(Qt::blue));
    EXPECT_EQ(screen.pixelColor(400, 10), QColor(Qt::black));
}

TEST_F(CanvasTest, SettingNoRecordKeepsThePanelsRecordAndPicture)
{
    const auto first = withPicture(160, 120);
    canvas.SetPhotoPanel1(first);
    canvas.SetPhotoPanel1(nullptr);
    // This compares pointers, not contents: the panel still holds the very record it was given.
    // Null means no change, so it can't be used to empty a panel.
    EXPECT_EQ(canvas.PhotoData(1), first);
    EXPECT_EQ(photos(*paint()).size(), 1);
    // Panel 2 takes its record in the single-panel layout but is not painted.
    canvas.SetPhotoPanel2(withPicture(160, 120));
    // The labels follow the record at once, even while panel 2 is not shown, so the overlay is
    // right when the second panel appears.
    EXPECT_EQ(control(2, "Panel2_Label_PhotoNum")->Caption(), "1/1");
    EXPECT_EQ(photos(*paint()).size(), 1);
}

// ---- Re-centring on a canvas resize

TEST_F(CanvasTest, AResizedCanvasMovesGroupsByHalfTheChangeExceptOnTheMargins)
{
    paint();
    // The first places are 1,530 for the control group, 600 less its height of 70, and 1,27 for
    // the label group, just below the layout buttons.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 530));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 27));
    canvas.resize(1000, 700);
    paint();
    // The canvas grew by 100 in height, so y rises by 50 to 580 and the group does not stay at the
    // bottom edge. An x of 1 and a y of 27 are the left and top margins, and a group resting on a
    // margin keeps that coordinate.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 580));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 27));

    canvas.resize(800, 600);
    paint();
    canvas.SetControlGroupPosition(1, QPointF(300, 400));
    canvas.SetLabelGroupPosition(1, QPointF(200, 100));
    paint();
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(300, 400)) << "no size change, no move";
    canvas.resize(1000, 700);
    paint();
    // Away from the margins x grows by half of 200, from 300 to 400. The control group's y grows
    // by half of 100, from 400 to 450, while the label group's y falls by the same 50, from 100 to
    // 50. Going back to 800 by 600 undoes both exactly.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(400, 450));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(300, 50));
    canvas.resize(800, 600);
    paint();
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(300, 400));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(200, 100));
}

TEST_F(CanvasTest, TwoPanelsSideBySideFollowAWiderCanvasHorizontallyOnly)
{
    canvas.ChangeToDoublePanelLayout();
    paint();
    canvas.SetControlGroupPosition(2, QPointF(40, 300));
    paint();
    canvas.resize(1000, 600);
    paint();
    // The shift follows the panel, not the canvas: panel 2 goes from 400 to 500 wide, so x moves
    // by 50, from 40 to 90. The height is unchanged and so is y. Groups at x 1 stay on their
    // margin.
    EXPECT_EQ(canvas.ControlGroupPosition(2), QPointF(90, 300));
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 530));
    EXPECT_EQ(canvas.LabelGroupPosition(2), QPointF(1, 27));
}

// ---- Control trees

TEST_F(CanvasTest, EachPanelHoldsAControlGroupAndALabelGroupWithTheirChildrenInOrder)
{
    // Controls are looked up by these exact strings, so the spellings "Buttton" and "Seperator"
    // are part of the names. Correcting one here or in a lookup alone would make the control
    // impossible to find.
    const QStringList controls{"Buttton_Preset", "Buttton_Channel",   "Buttton_Cue",    "Buttton_PhotoPrevious", "Label_Photo",
                               "Label_PhotoNum", "Buttton_PhotoNext", "PhotoSeperator", "Label_Description"};
    const QStringList labels{"Label_PresetNum",  "Label_PresetName",    "LabelVertiSeperator", "Label_PhotoType",
                             "Label_TypeNumber", "LabelHorizSeperator", "Label_Note",          "Button_Resize"};
    for (qint64 panel : {1, 2}) {
        const QString prefix = QStringLiteral("Panel%1_").arg(panel);
        const auto& list = canvas.HUDControls(panel);
        ASSERT_EQ(list.size(), 2u);
        const std::pair<QString, QStringList> groups[] = {{prefix + "Control_Group", controls}, {prefix + "Label_Group", labels}};
        for (size_t g = 0; g < 2; ++g) {
            const auto& group = list[g];
            EXPECT_EQ(group->Name(), groups[g].first);
            EXPECT_TRUE(dynamic_cast<HUDRoundedRectBorder*>(group.get()));
            // Nothing has been painted yet, so the groups still stand at 0,0; only painting moves
            // them into the panel.
            EXPECT_EQ(QPointF(group->Left(), group->Top()), QPointF(0, 0));
            // An ASSERT, because the loop below uses the child index to read the expected list and
            // a longer group would run past its end.
            ASSERT_EQ(group->GetChildCount(), groups[g].second.size());
            for (qint64 i = 0; i < group->GetChildCount(); ++i) {
                EXPECT_EQ(group->GetChildAtIndex(i)->Name(), prefix + groups[g].second[i]);
                EXPECT_EQ(group->GetChildAtIndex(i)->Parent(), group.get());
            }
        }
        EXPECT_EQ(QSizeF(list[0]->Width(), list[0]->Height()), QSizeF(320, 70));
        EXPECT_EQ(QSizeF(list[1]->Width(), list[1]->Height()), QSizeF(300, 70));
        // Without a record the counter is 0/0 and there is no photo to step to, so both arrows
        // start disabled. The resize button does not depend on a record.
        EXPECT_FALSE(control(panel, prefix + "Buttton_PhotoPrevious")->Enabled());
        EXPECT_FALSE(control(panel, prefix + "Buttton_PhotoNext")->Enabled());
        EXPECT_TRUE(control(panel, prefix + "Button_Resize")->Enabled());
        for (const char* kind : {"Buttton_Preset", "Buttton_Channel", "Buttton_Cue"})
            EXPECT_FALSE(control(panel, prefix + kind)->Selected());
        EXPECT_EQ(control(panel, prefix + "Label_PresetNum")->Caption(), "Nothing Selected");
        EXPECT_EQ(control(panel, prefix + "Label_PhotoNum")->Caption(), "0/0");
        EXPECT_EQ(dynamic_cast<HUDLabel&>(*control(panel, prefix + "Label_Note")).FontSize(), 14);
        EXPECT_EQ(dynamic_cast<HUDLabel&>(*control(panel, prefix + "Label_PresetName")).FontSize(), -1);
        const auto description = control(panel, prefix + "Label_Description");
        EXPECT_EQ(QRectF(description->Left(), description->Top(), description->Width(), description->Height()),
                  QRectF(10, 47, 300, 18));
        EXPECT_FALSE(dynamic_cast<HUDPictureButton&>(*control(panel, prefix + "Button_Resize")).ButtonPicture()->isNull());
    }
}

// A panel number other than 1 or 2 gives null, as does a name from the other panel or one in
// different case. The layout buttons belong to no panel, so this lookup does not reach them. Check
// for null before using a result.
TEST_F(CanvasTest, ControlsAreFoundByPanelAndExactNameAmongGroupsAndTheirChildren)
{
    EXPECT_FALSE(control(3, "Panel1_Control_Group"));
    EXPECT_FALSE(control(0, "Panel1_Control_Group"));
    EXPECT_FALSE(control(1, "Panel2_Control_Group"));
    EXPECT_FALSE(control(1, "panel1_control_group"));
    EXPECT_FALSE(control(1, "SetLayout1Up"));
    EXPECT_EQ(control(1, "Panel1_Label_Group"), canvas.HUDControls(1)[1]);
    EXPECT_EQ(control(1, "Panel1_Button_Resize"), canvas.HUDControls(1)[1]->GetChildAtIndex(7));
    EXPECT_EQ(control(2, "Panel2_Buttton_Cue"), canvas.HUDControls(2)[0]->GetChildAtIndex(2));
}

// ---- Label group layout

struct ResizeCase {
    QSizeF size;
    QPointF resizeButton;
    QSizeF note;
    double presetWidth;
    double column;
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.size.width() << "x" << c.size.height(); }

class LabelGroupLayout : public ::testing::TestWithParam<ResizeCase> {
protected:
    DebugLog::Capture log;
};

// The canvas is never painted here. The new size has to lay out the labels at once, and no bounds
// check alters the stored size before it is compared.
TEST_P(LabelGroupLayout, TheLabelsFollowTheStoredSizeWithAFixedRightColumn)
{
    const ResizeCase c = GetParam();
    Canvas canvas;
    canvas.SetLabelGroupSize(1, c.size);
    auto get = [&](const char* n) { return canvas.GetHUDControl(1, QString::fromLatin1(n)); };
    auto at = [](const std::shared_ptr<IHUDControl>& x) { return QPointF(x->Left(), x->Top()); };
    auto size = [](const std::shared_ptr<IHUDControl>& x) { return QSizeF(x->Width(), x->Height()); };
    EXPECT_EQ(size(get("Panel1_Label_Group")), c.size);
    EXPECT_EQ(at(get("Panel1_Button_Resize")), c.resizeButton);
    EXPECT_EQ(size(get("Panel1_Label_Note")), c.note);
    EXPECT_EQ(size(get("Panel1_Label_PresetNum")), QSizeF(c.presetWidth, 22));
    EXPECT_EQ(size(get("Panel1_Label_PresetName")), QSizeF(c.presetWidth, 16));
    EXPECT_EQ(at(get("Panel1_LabelVertiSeperator")), QPointF(c.column, 0));
    EXPECT_EQ(at(get("Panel1_Label_PhotoType")), QPointF(c.column + 2, 4));
    EXPECT_EQ(at(get("Panel1_Label_TypeNumber")), QPointF(c.column + 2, 26));
    EXPECT_EQ(size(get("Panel1_LabelHorizSeperator")), QSizeF(c.size.width(), 0));
    // Panel 2 is laid out on its own.
    EXPECT_EQ(at(canvas.GetHUDControl(2, "Panel2_Button_Resize")), QPointF(282, 51));
}

// Everything follows from the group's width and height. The resize button sits at width - 18 and
// height - 19, so 400 by 90 gives 382,71. The note is width - 18 by height - 53, giving 382 by 37.
// The column starts at width - 100 = 300, so it keeps its 100 pixels, and the preset labels end 5
// before it, at 295.
INSTANTIATE_TEST_SUITE_P(Canvas, LabelGroupLayout,
                         ::testing::Values(ResizeCase{{300, 70}, {282, 51}, {282, 17}, 195, 200},
                                           ResizeCase{{300, 120}, {282, 101}, {282, 67}, 195, 200},
                                           ResizeCase{{400, 90}, {382, 71}, {382, 37}, 295, 300}));

// ---- Update from the record

struct CountCase {
    qint64 number;
    qint64 count;
    bool previous;
    bool next;
    QString text;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.number << "/" << c.count; }

class PhotoCounter : public ::testing::TestWithParam<CountCase> {
protected:
    DebugLog::Capture log;
};

TEST_P(PhotoCounter, PreviousAndNextAreEnabledOnlyWhereThereIsAPhotoToGoTo)
{
    const CountCase c = GetParam();
    Canvas canvas;
    canvas.SetPhotoPanel1(record(1, c.number, c.count));
    EXPECT_EQ(canvas.GetHUDControl(1, "Panel1_Buttton_PhotoPrevious")->Enabled(), c.previous);
    EXPECT_EQ(canvas.GetHUDControl(1, "Panel1_Buttton_PhotoNext")->Enabled(), c.next);
    EXPECT_EQ(canvas.GetHUDControl(1, "Panel1_Label_PhotoNum")->Caption(), c.text);
}

// Previous needs a number above 1 and next a number below the count. The 0/0 case meets neither,
// so a record without photos leaves both arrows off.
INSTANTIATE_TEST_SUITE_P(Canvas, PhotoCounter,
                         ::testing::Values(CountCase{1, 1, false, false, "1/1"}, CountCase{1, 5, false, true, "1/5"},
                                           CountCase{5, 5, true, false, "5/5"}, CountCase{0, 0, false, false, "0/0"}));

// On the screen, not only in the recording: the arrows are pictures, and a
// picture has to take the transparency of its step's state like the shapes do.
TEST(PhotoArrows, OnTheScreenTheArrowOfADisabledStepIsDimmerThanThatOfAnEnabledOne)
{
    struct Case {
        qint64 number;
        double previousOpacity;
        double nextOpacity;
    };
    for (const Case c : {Case{1, 0.2, 0.6}, Case{2, 0.6, 0.2}}) {
        SCOPED_TRACE("photo " + std::to_string(c.number) + "/2");
        DebugLog::Capture log;
        Canvas canvas;
        canvas.resize(800, 600);
        canvas.SetPhotoPanel1(record(1, c.number, 2)); // no photo: the panel stays black under the arrows
        QImage screen(canvas.size(), QImage::Format_RGB32);
        {
            // The painter ends with this block, so the drawing is finished before pixels are read
            // from the image.
            QPainter p(&screen);
            QPainterGraphics g(p);
            canvas.PaintInto(g);
        }
        // The arrow is drawn at its picture's own size, not the button's, so the picture gives the
        // searched area. The button's position is relative to its group and the group's is added
        // to reach the canvas, which works only after painting has placed the group.
        const auto brightestOver = [&](const QString& name) {
            const auto button = std::dynamic_pointer_cast<HUDPictureButton>(canvas.GetHUDControl(1, name));
            const QSizeF size = button->ButtonPicture()->deviceIndependentSize();
            const QRect area = QRectF(button->Left() + button->Parent()->Left(), button->Top() + button->Parent()->Top(),
                                      size.width(), size.height())
                                   .toAlignedRect();
            int brightest = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    brightest = std::max(brightest, screen.pixelColor(x, y).red());
            return brightest;
        };
        // On black, a white pixel shows 255 times the opacity: 51 at 0.2 and 153 at 0.6. The
        // tolerance of 3 allows for rounding but can't confuse the two.
        EXPECT_NEAR(brightestOver("Panel1_Buttton_PhotoPrevious"), 255 * c.previousOpacity, 3);
        EXPECT_NEAR(brightestOver("Panel1_Buttton_PhotoNext"), 255 * c.nextOpacity, 3);
    }
}

TEST_F(CanvasTest, TheRecordsTextsGoToTheLabelsOfItsPanelOnly)
{
    canvas.SetPhotoPanel2(record(2, 1, 3));
    const std::pair<const char*, const char*> expected[]
        = {{"Label_Description", "stage left"}, {"Label_PresetNum", "Color : 12"}, {"Label_PresetName", "Deep blue"},
           {"Label_Note", "front only"},        {"Label_PhotoType", "CHAN"},       {"Label_TypeNumber", "101"}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(control(2, QStringLiteral("Panel2_") + name)->Caption(), text) << name;
        // Panel 1 never received a record, so it must still show its initial captions. This
        // catches a text sent to both panels.
        EXPECT_NE(control(1, QStringLiteral("Panel1_") + name)->Caption(), text) << name;
    }
}

TEST_F(CanvasTest, TheKindButtonOfTheRecordIsSelectedAndRedWhileLocked)
{
    canvas.SetHUDVisibility(true);
    auto kinds = [&] {
        return std::tuple{control(1, "Panel1_Buttton_Preset")->Selected(), control(1, "Panel1_Buttton_Channel")->Selected(),
                          control(1, "Panel1_Buttton_Cue")->Selected()};
    };
    // The selected kind button is the only filled round rectangle of the panel.
    auto filledColour = [&] {
        // The operations are copied here, since the recording itself is gone at the end of this
        // statement. If the count is not exactly one, the result is an invalid colour, which
        // equals neither red nor white, so the comparison fails.
        const auto filled = paint()->OpsNamed("FillRoundRect");
        return filled.size() == 1 ? filled[0].color : QColor();
    };
    canvas.SetPhotoPanel1(record(1, 1, 5, true));
    EXPECT_EQ(kinds(), std::tuple(true, false, false));
    EXPECT_EQ(filledColour(), QColor(255, 0, 0));
    canvas.SetPhotoPanel1(record(1, 1, 5, false));
    EXPECT_EQ(filledColour(), QColor(255, 255, 255));
    canvas.SetPhotoPanel1(record(2, 1, 5, true));
    EXPECT_EQ(kinds(), std::tuple(false, true, false));
    EXPECT_EQ(filledColour(), QColor(255, 0, 0));
    // Types just outside 1 to 3 select no button. They must also clear the channel button that the
    // record before left selected.
    for (qint64 none : {0, 4}) {
        canvas.SetPhotoPanel1(record(none, 1, 5));
        EXPECT_EQ(kinds(), std::tuple(false, false, false)) << none;
    }
}

TEST_F(CanvasTest, SwitchingToTwoPanelsRefreshesBothOverlaysFromTheirRecords)
{
    canvas.SetPhotoPanel2(record(3, 2, 4));
    auto cue = control(2, "Panel2_Buttton_Cue");
    // The record had already selected this button. Clearing it by hand makes the final check mean
    // something: only a refresh from the record during the layout change can select it again.
    cue->Selected(false);
    canvas.ChangeToDoublePanelLayout();
    EXPECT_TRUE(cue->Selected());
}

// ---- Bounds

TEST_F(CanvasTest, GroupsFirstDrawnTakeTheirDefaultPlacesInThePanel)
{
    canvas.resize(800, 600);
    paint();
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 530));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 27));
    EXPECT_EQ(QPointF(canvas.HUDControls(1)[0]->Left(), canvas.HUDControls(1)[0]->Top()), QPointF(1, 530));
    canvas.ChangeToDoublePanelLayout();
    paint();
    // A stored group position is relative to its panel, while the drawn control stands in canvas
    // coordinates. The same 1,27 therefore becomes 401,27 in panel 2, whose left edge is at 400.
    EXPECT_EQ(QPointF(canvas.HUDControls(2)[1]->Left(), canvas.HUDControls(2)[1]->Top()), QPointF(401, 27));
    EXPECT_EQ(QPointF(canvas.HUDControls(1)[1]->Left(), canvas.HUDControls(1)[1]->Top()), QPointF(1, 27));
}

TEST_F(CanvasTest, ALabelGroupTooWideIsShrunkThenWidenedToItsMinimumAndMovedIn)
{
    paint();
    canvas.SetLabelGroupPosition(1, QPointF(700, 27));
    canvas.SetLabelGroupSize(1, QSizeF(250, 70));
    // Each paint makes one correction. The group would end at 700 + 250 = 950, so the first paint
    // cuts it to 800 - 700 = 100. That is below the minimum of 200, so the second widens it and
    // moves it to 800 - 200 = 600. The third changes nothing.
    const std::pair<double, double> expected[] = {{100, 700}, {200, 600}, {200, 600}};
    for (const auto& [width, x] : expected) {
        paint();
        EXPECT_EQ(canvas.LabelGroupSize(1).width(), width);
        EXPECT_EQ(canvas.LabelGroupPosition(1)->x(), x);
        EXPECT_EQ(control(1, "Panel1_Label_Group")->Width(), width) << "the group is laid out for its size";
    }
}

TEST_F(CanvasTest, ALabelGroupTooLowIsShrunkThenRestoredToItsMinimumHeightAndMovedUp)
{
    paint();
    canvas.SetLabelGroupPosition(1, QPointF(1, 550));
    canvas.SetLabelGroupSize(1, QSizeF(300, 100));
    paint();
    // The same two steps as for the width: 550 + 100 passes the bottom at 600, so the height is
    // cut to 50, then raised to the minimum of 70 with y at 600 - 70 = 530. Code that reads the
    // size after a single paint may see the passing value.
    EXPECT_EQ(canvas.LabelGroupSize(1), QSizeF(300, 50));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 550));
    paint();
    EXPECT_EQ(canvas.LabelGroupSize(1), QSizeF(300, 70));
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 530));
    EXPECT_EQ(control(1, "Panel1_Button_Resize")->Top(), 51);
}

TEST_F(CanvasTest, TheControlGroupKeepsTheMarginsAndAGroupWiderThanItsPanelSitsOnTheFarEdge)
{
    paint();
    canvas.SetControlGroupPosition(1, QPointF(0, 5));
    paint();
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 27));
    canvas.SetControlGroupPosition(1, QPointF(700, 590));
    paint();
    // The far limits leave room for the whole group: 800 - 320 = 480 and 600 - 70 = 530.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(480, 530));

    canvas.resize(500, 400);
    canvas.ChangeToDoublePanelLayout();
    paint(); // places panel 2's groups; the next paint checks them
    paint();
    // Each panel is 250 wide and the group 320, so both edges can't be kept. The right one wins
    // and x becomes -70, which leaves the group's left part outside the panel.
    EXPECT_EQ(canvas.ControlGroupPosition(2)->x(), 250 - 320);
}

TEST_F(CanvasTest, ALabelGroupComesToRestInAPanelTooSmallForItsMinimum)
{
    struct Small {
        int width;
        int height;
        QSizeF settled;
    };
    // Both panels are 150 wide, so from x 1 there is room for 149, less than the usual minimum of
    // 200. At height 150 the minimum of 70 still fits below 27; at height 80 only 80 - 27 = 53 is
    // left.
    for (const Small& c : {Small{300, 150, {149, 70}}, Small{300, 80, {149, 53}}}) {
        canvas.resize(c.width, c.height);
        canvas.ChangeToDoublePanelLayout();
        paint();
        paint();
        const QSizeF size = canvas.LabelGroupSize(2);
        const QPointF at = *canvas.LabelGroupPosition(2);
        // Cutting a group to its panel and restoring its minimum pull in opposite directions here.
        // Further paints must not swap between the two, or the group would jump on every repaint.
        for (int i = 0; i < 3; ++i) {
            paint();
            EXPECT_EQ(canvas.LabelGroupSize(2), size) << c.width << "x" << c.height;
            EXPECT_EQ(canvas.LabelGroupPosition(2), at);
        }
        EXPECT_EQ(size, c.settled);
        EXPECT_EQ(at, QPointF(1, 27));
    }
}

// ---- Mouse

struct MouseTest : CanvasTest {
    // The spy is built after the base class, so the canvas it listens to already exists.
    QSignalSpy clicks{&canvas, &Canvas::HUDControlClicked};

    // The first paint puts panel 1's groups at 1,530 and 1,27. The pixel positions in the tests
    // below are counted from these places, so they hold only on an 800 by 600 canvas.
    MouseTest()
    {
        canvas.show();
        paint();
    }
    // Returns the names raised since the last call and empties the spy, so each check sees only
    // its own presses.
    QStringList clicked()
    {
        QStringList names;
        for (const QList<QVariant>& args : clicks)
            names << args.at(0).toString();
        clicks.clear();
        return names;
    }
    void click(int x, int y) { QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(x, y)); }
    // The release comes at the last point of the path. With release set to false the button stays
    // down, so a test can look at the drag in progress; it then has to send the release itself.
    void drag(QPoint from, QList<QPoint> moves, bool release = true)
    {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        for (QPoint to : moves)
            QTest::mouseMove(&canvas, to);
        if (release)
            QTest::mouseRelease(&canvas, Qt::LeftButton, {}, moves.isEmpty() ? from : moves.last());
    }
};

TEST_F(MouseTest, ALayoutButtonRaisesItsNameOnceAndTheEarlierButtonWinsTheOverlap)
{
    // A button's right edge counts as inside. At x 81 the second button, ending at 41 + 40, still
    // takes the press although the third began at 80; from 82 on it goes to ShowHUD.
    const std::pair<QPoint, QString> presses[]
        = {{{20, 13}, "SetLayout1Up"}, {{60, 13}, "SetLayout2Up"}, {{81, 13}, "SetLayout2Up"}, {{82, 13}, "ShowHUD"}};
    for (const auto& [at, name] : presses) {
        click(at.x(), at.y());
        EXPECT_EQ(clicked(), QStringList{name}) << at.x();
    }
    EXPECT_EQ(canvas.GetLayoutMode(), Canvas::kSinglePanel) << "the window acts on the name, not the canvas";
    EXPECT_TRUE(canvas.MouseDown(600, 300)) << "every press is taken";
    EXPECT_TRUE(clicked().isEmpty());
}

TEST_F(MouseTest, PanelButtonsReportTheirNamesEvenDisabledButNotWhileTheHUDIsHidden)
{
    click(31, 552);
    // No record is set, so the next arrow is disabled, yet the press is still reported. Whoever
    // receives the signal can't take it as proof that there is a photo to go to.
    click(291, 548);
    EXPECT_EQ(clicked(), QStringList({"Panel1_Buttton_Preset", "Panel1_Buttton_PhotoNext"}));
    canvas.SetHUDVisibility(false);
    // While the HUD is hidden, its buttons and groups give no click and no drag, even though the
    // groups keep their positions. The layout buttons still work, since ShowHUD is among them.
    click(31, 552);
    drag({60, 580}, {{100, 580}});
    EXPECT_TRUE(clicked().isEmpty());
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(1, 530));
    click(100, 13);
    EXPECT_EQ(clicked(), QStringList{"ShowHUD"});
}

TEST_F(MouseTest, DraggingTheResizeButtonGrowsTheLabelGroupWithoutAClick)
{
    drag({290, 85}, {{305, 90}, {320, 95}}, false);
    EXPECT_EQ(canvas.InteractionState(1), Canvas::Interaction::ResizingLabelGroup);
    // The group grows by the way the mouse went: from 290,85 to 320,95 is 30 by 10, so 300 by 70
    // becomes 330 by 80. The button is laid out again during the drag, at 330 - 18 = 312.
    EXPECT_EQ(canvas.LabelGroupSize(1), QSizeF(330, 80));
    EXPECT_EQ(control(1, "Panel1_Button_Resize")->Left(), 312);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(320, 95));
    EXPECT_EQ(canvas.InteractionState(1), Canvas::Interaction::Idle);
    EXPECT_TRUE(clicked().isEmpty());
    // Shrinking below the minimum shows the minimum once painted.
    drag({320, 95}, {{100, 40}});
    // The mouse went back by 220 and 55, which asks for 110 by 25. The paint is what raises this
    // to the minimum, so the size is read only afterwards.
    paint();
    EXPECT_EQ(canvas.LabelGroupSize(1), QSizeF(200, 70));
}

TEST_F(MouseTest, AGroupIsDraggedByItsBodyAndEachAxisStopsAtThePanelEdge)
{
    canvas.SetControlGroupPosition(1, QPointF(100, 400));
    paint();
    // 3 pixels left of the frame is still the group; the separator line takes no press.
    for (QPoint grab : {QPoint(97, 450), QPoint(150, 445)}) {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, grab);
        EXPECT_EQ(canvas.InteractionState(1), Canvas::Interaction::DraggingControlGroup);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, grab);
    }
    drag({97, 450}, {{117, 450}}, false);
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(120, 400));
    QTest::mouseMove(&canvas, QPoint(600, 440)); // past the right edge: x stays, y follows
    // The group keeps its offset from the mouse at the press, here 3 to the right and 50 up. At
    // 600 that would put x at 603 and the right edge at 923, past 800, so x is left at 120 while y
    // goes to 440 - 50 = 390.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(120, 390));
    QTest::mouseMove(&canvas, QPoint(400, 450));
    // The refused move left nothing behind: x comes from the present mouse position, 400 + 3 =
    // 403, and not from adding up the steps since the edge was passed.
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(403, 400));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(400, 450));
    QTest::mouseMove(&canvas, QPoint(300, 450));
    EXPECT_EQ(canvas.ControlGroupPosition(1), QPointF(403, 400)) << "a release ends the drag";
    EXPECT_TRUE(clicked().isEmpty());
}

TEST_F(MouseTest, ALabelTakesThePressAsAClickAndIsNotDragged)
{
    // The press falls on the note label, so the click is reported for the label where the button
    // went down, although the release is elsewhere. The moves in between do not drag the group
    // beneath it.
    drag({100, 85}, {{200, 200}});
    EXPECT_EQ(clicked(), QStringList{"Panel1_Label_Note"});
    EXPECT_EQ(canvas.LabelGroupPosition(1), QPointF(1, 27));
}

TEST_F(MouseTest, WhereGroupsOverlapTheEarlierGroupsChildrenAndBodyWinOverTheLaterOnTop)
{
    // The label group now covers y 500 to 570 and the control group starts at 530, so they
    // overlap. Presses are tried in list order, control group first, while the label group is
    // drawn over it. What lies on top is thus not what takes the press.
    canvas.SetLabelGroupPosition(1, QPointF(1, 500));
    paint();
    click(40, 542); // the Preset button under the preset name label
    EXPECT_EQ(clicked(), QStringList{"Panel1_Buttton_Preset"});
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(100, 535)); // the control group's body under the name label
    EXPECT_EQ(canvas.InteractionState(1), Canvas::Interaction::DraggingControlGroup);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(100, 535));
    EXPECT_TRUE(clicked().isEmpty());
}

TEST_F(MouseTest, PanelTwoTakesPressesOnlyWhileItIsShown)
{
    canvas.ChangeToDoublePanelLayout();
    paint();
    click(431, 552);
    EXPECT_EQ(clicked(), QStringList{"Panel2_Buttton_Preset"});
    drag({480, 575}, {{500, 575}});
    // The drag of 20 pixels takes x from 1 to 21, not to 421.
    EXPECT_EQ(canvas.ControlGroupPosition(2), QPointF(21, 530)) << "panel 2's offset stays relative to panel 2";
    canvas.ChangeToSinglePanelLayout();
    paint();
    // The Preset button moved along with its group, so 431 + 20 = 451 is where it stood last.
    // Panel 2 still has its rectangle and group positions in the single layout, so the presses
    // must be refused because of the layout. Both points lie outside panel 1's groups, so no click
    // is expected from there either.
    click(451, 552);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(500, 575));
    EXPECT_EQ(canvas.InteractionState(2), Canvas::Interaction::Idle);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(500, 575));
    EXPECT_TRUE(clicked().isEmpty());
}

} // namespace
