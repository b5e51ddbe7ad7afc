/*
 * Drives the canvas that shows a photo with its annotations and, over them, a cue panel with
 * buttons. The annotation text given to SetImage becomes a layer of shapes scaled to the canvas
 * plus an adjustment of the photo. Panel and button positions come from painting, so a test has to
 * paint after a resize and before it aims a press at them. Presses can start a panel drag or arm a
 * button, and releases emit the signals. Results are read from the layer, from the signals or from
 * pixels of a grabbed picture.
 */
#include "photos/display/PhotoDisplayCanvasHUD.h"
#include "platform/graphics/StringShape.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

const QString kEnd = QStringLiteral("\r\n");

// Builds the stored text: a 1, the size of the surface the shapes were drawn on, the adjustment,
// whose first number is the brightness, then one record a line, with CR LF after each line. A
// record begins with its type: in these tests 1 is a line, 3 a rectangle, 5 a figure and 6 a text.
// The identifier, where there is one, comes last.
QString annotation(const QString& surface, const QStringList& records, const QString& adjust = "0,0,False")
{
    QString text = "1" + kEnd + surface + kEnd + adjust + kEnd;
    for (const QString& r : records)
        text += r + kEnd;
    return text;
}

QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// A canvas laid out by one paint, as the host shows it.
struct Shown {
    explicit Shown(int w = 586, int h = 442, bool hud = true)
    {
        canvas.resize(w, h);
        canvas.ShowCueHUD = hud;
        paint();
    }
    QImage paint() { return canvas.grab().toImage(); }
    PhotoDisplayCanvasHUD canvas;
};

CHUDPhotoZoomInfo info(int64_t number, int64_t count)
{
    CHUDPhotoZoomInfo i;
    i.CueNumber = QStringLiteral("12.5");
    i.CueList = QStringLiteral("Main");
    i.Caption = QStringLiteral("Stage left");
    i.PhotoNumber = number;
    i.PhotoCount = count;
    return i;
}

TEST(PhotoDisplayCanvasHUD, APhotoIsCentredAtItsOwnSizeWithTheHalvesTruncatedTowardZero)
{
    struct Case {
        int canvas;
        int photo;
        int x;
    };
    // Half of 801 - 802 is -0.5 and must become 0; rounding down would give -1. A photo wider than
    // the canvas starts left of it: (800 - 1000) / 2 = -100.
    for (const Case c : {Case{801, 800, 0}, Case{801, 802, 0}, Case{800, 1000, -100}, Case{800, 600, 100}}) {
        PhotoDisplayCanvasHUD canvas;
        canvas.resize(c.canvas, 400);
        canvas.SetImage(solid(c.photo, 400, Qt::blue), QString());
        EXPECT_EQ(canvas.PhotoPosition().x(), c.x) << c.canvas << " " << c.photo;
    }
}

TEST(PhotoDisplayCanvasHUD, CondenseStringCutsLongTextsToTheMaximumWithAnEllipsis)
{
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    // The dots count towards the maximum: 13 letters and 3 dots make 16. A text of exactly 16 is
    // left alone, and 40 characters cut to 38 keep 35.
    EXPECT_EQ(PhotoDisplayCanvasHUD::CondenseString(twenty, 16), QStringLiteral("ABCDEFGHIJKLM..."));
    EXPECT_EQ(PhotoDisplayCanvasHUD::CondenseString(twenty.left(16), 16), twenty.left(16));
    const QString caption(40, QChar(0x00E9));
    const QString cut = PhotoDisplayCanvasHUD::CondenseString(caption, 38);
    EXPECT_EQ(cut.size(), 38);
    EXPECT_EQ(cut, caption.left(35) + QStringLiteral("..."));
}

TEST(PhotoDisplayCanvasHUD, UpdateCueHUDSetsTheCounterAndWhichWayTheUserCanStep)
{
    struct Case {
        int64_t number, count;
        const char* text;
        bool back, next;
    };
    // The last case has number 2 but a count of 0: without photos both buttons stay off, although
    // 2 alone would allow a step back.
    for (const Case c : {Case{1, 3, "1/3", false, true}, Case{2, 3, "2/3", true, true}, Case{3, 3, "3/3", true, false},
                         Case{0, 0, "0/0", false, false}, Case{2, 0, "2/0", false, false}}) {
        PhotoDisplayCanvasHUD canvas;
        canvas.UpdateCueHUD(info(c.number, c.count), false);
        EXPECT_EQ(canvas.PhotoCountText(), QString::fromLatin1(c.text));
        EXPECT_EQ(canvas.BackEnabled(), c.back) << c.text;
        EXPECT_EQ(canvas.NextEnabled(), c.next) << c.text;
    }
    PhotoDisplayCanvasHUD canvas;
    canvas.UpdateCueHUD(info(1, 1), false);
    EXPECT_EQ(canvas.CueNumberText(), QStringLiteral("12.5"));
    EXPECT_EQ(canvas.CueListText(), QStringLiteral("Main"));
    EXPECT_EQ(canvas.CaptionText(), QStringLiteral("Stage left"));
}

TEST(PhotoDisplayCanvasHUD, ThePanelFollowsTheCornerUntilDraggedThenStaysPut)
{
    Shown s;
    // The panel is 300 by 150 and keeps 20 from the right and bottom edges: 586 - 300 - 20 = 266
    // and 442 - 150 - 20 = 272. At 800 by 600 that gives 480 and 430.
    EXPECT_EQ(s.canvas.CueHUDRect(), QRectF(266, 272, 300, 150));
    s.canvas.resize(800, 600);
    s.paint();
    EXPECT_EQ(s.canvas.CueHUDRect().topLeft(), QPointF(480, 430));

    // Dragged by its top strip, even wholly off the canvas.
    ASSERT_TRUE(s.canvas.MouseDown(QPointF(500, 435)));
    // The press lay 20 right of and 5 below the panel's corner, and the drag keeps that offset:
    // 1000 - 20 = 980 and 5 - 5 = 0.
    s.canvas.MouseDrag(QPointF(1000, 5));
    s.canvas.MouseUp();
    EXPECT_TRUE(s.canvas.CueHUDMoved());
    EXPECT_EQ(s.canvas.CueHUDRect().topLeft(), QPointF(980, 0));
    s.canvas.resize(586, 442);
    s.paint();
    EXPECT_EQ(s.canvas.CueHUDRect().topLeft(), QPointF(980, 0));
}

TEST(PhotoDisplayCanvasHUD, OnlyTheTopTenPixelsOfThePanelStartADrag)
{
    Shown s;
    const QRectF panel = s.canvas.CueHUDRect();
    // Ten pixels below the top edge still count as the strip; the second canvas shows that eleven
    // do not.
    ASSERT_TRUE(s.canvas.MouseDown(QPointF(panel.left() + 50, panel.top() + 10)));
    s.canvas.MouseDrag(QPointF(panel.left() + 40, panel.top() + 10));
    EXPECT_EQ(s.canvas.CueHUDRect().left(), panel.left() - 10);
    s.canvas.MouseUp();

    Shown t;
    const QRectF other = t.canvas.CueHUDRect();
    // Below the strip and on no button: the press is only claimed.
    EXPECT_TRUE(t.canvas.MouseDown(QPointF(other.left() + 50, other.top() + 11)));
    t.canvas.MouseDrag(QPointF(other.left(), other.top()));
    EXPECT_FALSE(t.canvas.CueHUDMoved());
    EXPECT_EQ(t.canvas.CueHUDRect(), other);
    // Far from the panel too.
    EXPECT_TRUE(t.canvas.MouseDown(QPointF(1, 1)));

    // With the panel hidden the canvas claims no press, and the false result tells the caller so.
    Shown hidden(586, 442, false);
    EXPECT_FALSE(hidden.canvas.MouseDown(QPointF(1, 1)));
}

TEST(PhotoDisplayCanvasHUD, AButtonFiresOnReleaseOnlyWhenItWasPressedWhileEnabled)
{
    Shown s;
    // Photo 1 of 3 turns back off and next on. The paint after it lays the buttons out before
    // their rectangles are read.
    s.canvas.UpdateCueHUD(info(1, 3), true);
    s.paint();
    QSignalSpy prev(&s.canvas, &PhotoDisplayCanvasHUD::PrevPhoto);
    QSignalSpy next(&s.canvas, &PhotoDisplayCanvasHUD::NextPhoto);
    const QPoint backAt = s.canvas.ButtonRect(0).center().toPoint();
    const QPoint nextAt = s.canvas.ButtonRect(1).center().toPoint();
    ASSERT_GT(s.canvas.ButtonRect(0).width(), 0);
    EXPECT_EQ(s.canvas.ButtonRect(1).left() - s.canvas.ButtonRect(0).left(), 40);

    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, backAt);
    EXPECT_EQ(prev.count(), 0);

    // Pressed on next, released somewhere else: still one step.
    QTest::mousePress(&s.canvas, Qt::LeftButton, {}, nextAt);
    QTest::mouseMove(&s.canvas, QPoint(5, 5));
    QTest::mouseRelease(&s.canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(next.count(), 1);
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(prev.count(), 0);
}

TEST(PhotoDisplayCanvasHUD, TheFullScreenButtonAlternatesAndEscapeClearsItsBelief)
{
    Shown s;
    QSignalSpy enter(&s.canvas, &PhotoDisplayCanvasHUD::EnterFullScreen);
    QSignalSpy exit(&s.canvas, &PhotoDisplayCanvasHUD::ExitFullScreen);
    const QPoint at = s.canvas.ButtonRect(2).center().toPoint();
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, at);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_TRUE(s.canvas.HostWindowIsFullScreen());
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, at);
    EXPECT_EQ(exit.count(), 1);
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, at);
    // The canvas tracks full screen by its own flag, with no host window behind it here. After the
    // third click the flag is set again; clearing it makes the fourth click ask to enter once
    // more, where it would otherwise ask to leave.
    s.canvas.ClearFullScreenFlag();
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, at);
    EXPECT_EQ(enter.count(), 3);
    EXPECT_EQ(exit.count(), 1);
}

TEST(PhotoDisplayCanvasHUD, AStoredLineIsStretchedOntoTheCanvasWithItsArrowheadAsAShapeOfItsOwn)
{
    PhotoDisplayCanvasHUD canvas;
    canvas.resize(1600, 1200);
    // The surface of 800 by 600 on a canvas of 1600 by 1200 gives a factor of 2, so the start
    // 10,20 becomes 20,40 and the end 110,20 becomes 220,40. The border stays at 3.
    canvas.SetImage(QImage(), annotation("800,600", {"1,10,20,100,255,0,0,3,0,0,0,0,0,1,110,20,10,True,False,42"}));
    const AnnotationLayer& layer = canvas.VectorLayer();
    ASSERT_EQ(layer.Count(), 2);
    const auto* line = dynamic_cast<const CurveShape*>(layer.Objects.Item(0));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->X, 20);
    EXPECT_DOUBLE_EQ(line->Y, 40);
    EXPECT_DOUBLE_EQ(line->X2, 220);
    EXPECT_DOUBLE_EQ(line->Y2, 40);
    EXPECT_DOUBLE_EQ(line->BorderWidth, 3);
    EXPECT_EQ(line->BorderColor, FwColor(255, 0, 0));

    const auto* head = dynamic_cast<const FigureShape*>(layer.Objects.Item(1));
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->X, 20);
    EXPECT_DOUBLE_EQ(head->Y, 40);
    // The tip is the shape's origin, placed on the start of the line, and both strokes run from it
    // to 20 along y and 10 to either side. The quarter turn lays them along the horizontal line.
    EXPECT_DOUBLE_EQ(head->Rotation, -std::numbers::pi / 2);
    EXPECT_EQ(head->FillColor, FwColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(head->Fill, 100);
    ASSERT_EQ(head->Segments().size(), 2u);
    EXPECT_EQ(head->Segments()[0].x1, 0.0f);
    EXPECT_EQ(head->Segments()[0].y1, 0.0f);
    EXPECT_EQ(head->Segments()[0].x2, 10.0f);
    EXPECT_EQ(head->Segments()[0].y2, 20.0f);
    EXPECT_EQ(head->Segments()[1].x2, -10.0f);
    EXPECT_EQ(head->Segments()[1].y2, 20.0f);

    // Attributes run parallel to Objects, so one stored record that yields two shapes needs two
    // entries with the same type and identifier.
    ASSERT_EQ(layer.Attributes.size(), 2u);
    for (const GraphicObjectAttributes& a : layer.Attributes) {
        EXPECT_EQ(a.mObjectType, 1);
        EXPECT_EQ(a.mAssociatedIdentifier, 42);
    }
}

TEST(PhotoDisplayCanvasHUD, UnusableStoredSizesAndHugeCountsAreReadSafely)
{
    PhotoDisplayCanvasHUD canvas;
    canvas.resize(1600, 1200);
    // A rectangle and a text: positions keep factor 1; a text grows only by its scale.
    canvas.SetImage(QImage(), annotation("0,0", {"3,10,20,100,0,0,0,2,0,0,0,0,0,1,30,40,0,False,False,7",
                                                 "6,5,6,100,0,0,0,1,100,0,0,0,0,1.5,Hi,Arial,12,False,False,False,0,"
                                                 "False,False,9"}));
    ASSERT_EQ(canvas.VectorLayer().Count(), 2);
    const auto* rect = dynamic_cast<const RectShape*>(canvas.VectorLayer().Objects.Item(0));
    ASSERT_NE(rect, nullptr);
    // A surface of 0,0 offers nothing to divide by, so the factor falls back to 1 and position and
    // width keep their stored values.
    EXPECT_DOUBLE_EQ(rect->X, 10);
    EXPECT_DOUBLE_EQ(rect->Width, 30);
    const auto* text = dynamic_cast<const StringShape*>(canvas.VectorLayer().Objects.Item(1));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->Scale, 1.5);
    EXPECT_DOUBLE_EQ(text->TextSize, 12);
    EXPECT_EQ(canvas.VectorLayer().Attributes[1].mAssociatedIdentifier, 9);

    QElapsedTimer timer;
    timer.start();
    // The record claims two billion segments but holds one. The time limit fails the test if the
    // reader loops over the claimed count.
    canvas.SetImage(QImage(), annotation("1e300,600", {"5,0,0,100,0,0,0,1,0,0,0,0,0,1,2000000000,1,1,5,5"}));
    EXPECT_LT(timer.elapsed(), 1000);
    ASSERT_EQ(canvas.VectorLayer().Count(), 1);
    EXPECT_EQ(canvas.VectorLayer().Attributes[0].mAssociatedIdentifier, 0);
    // The one segment the line holds, then a single empty one for all it only claims.
    const auto* figure = dynamic_cast<const FigureShape*>(canvas.VectorLayer().Objects.Item(0));
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->Segments().size(), 2u);
    EXPECT_EQ(figure->Segments()[0].y2, 10.0f);
    EXPECT_EQ(figure->Segments()[1].x1, 0.0f);
    EXPECT_EQ(figure->Segments()[1].x2, 0.0f);
    EXPECT_EQ(figure->Segments()[1].y2, 0.0f);
    // Border widths are never scaled on this canvas.
    canvas.SetImage(QImage(), annotation("800,600", {"3,10,20,100,0,0,0,2,0,0,0,0,0,1,30,40,0,False,False,7"}));
    EXPECT_DOUBLE_EQ(canvas.VectorLayer().Objects.Item(0)->BorderWidth, 2);
    EXPECT_DOUBLE_EQ(dynamic_cast<const RectShape*>(canvas.VectorLayer().Objects.Item(0))->Width, 60);
}

TEST(PhotoDisplayCanvasHUD, EachPhotoIsShownWithExactlyTheAdjustmentItsTextCarries)
{
    PhotoDisplayCanvasHUD canvas;
    canvas.resize(200, 100);
    const QImage grey = solid(200, 100, QColor(100, 100, 100));
    canvas.SetImage(grey, annotation("200,100", {}, "120,0,False"));
    EXPECT_EQ(canvas.Adjustment().Brightness, 120);
    EXPECT_GT(qRed(canvas.AdjustedPhoto().pixel(10, 10)), 100);

    // The same picture again without text: brightness and shapes of the photo before must not
    // carry over.
    canvas.SetImage(grey, QString());
    EXPECT_EQ(canvas.Adjustment().Brightness, 0);
    EXPECT_EQ(canvas.AdjustedPhoto().pixel(10, 10), grey.pixel(10, 10));
    EXPECT_EQ(canvas.VectorLayer().Count(), 0);
}

TEST(PhotoDisplayCanvasHUD, TheSnapshotHasAFrameAndEveryShapeButNeverThePanel)
{
    Shown s(400, 300);
    s.canvas.SetImage(QImage(), annotation("400,300", {"3,100,100,100,0,0,255,1,100,0,0,255,0,1,50,50,0,False,False,3"}));
    // Hiding affects the screen, which stays black where the rectangle would be; the snapshot
    // draws it all the same.
    s.canvas.HideVectorObjects();
    const QImage screen = s.paint();
    EXPECT_EQ(screen.pixel(100, 100), qRgb(0, 0, 0));

    const QImage snap = s.canvas.GetCanvasAsPicture();
    EXPECT_EQ(snap.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(snap.pixel(100, 100), qRgb(0, 0, 255));
    // Where the panel lies on screen the snapshot is plain white.
    const QPoint panel = s.canvas.CueHUDRect().center().toPoint();
    EXPECT_NE(screen.pixel(panel), qRgb(0, 0, 0));
    EXPECT_EQ(snap.pixel(panel), qRgb(255, 255, 255));
}

TEST(PhotoDisplayCanvasHUD, ShowSelectedOnlyDrawsOnlyChosenChannelsOnScreen)
{
    Shown s(400, 300, false);
    s.canvas.SetImage(QImage(), annotation("400,300", {"3,100,100,100,0,0,255,1,100,0,0,255,0,1,50,50,0,False,False,3",
                                                       "3,200,100,100,0,255,0,1,100,0,255,0,0,1,50,50,0,False,False,4"}));
    // Nothing is selected yet, so the blue shape is not drawn. Selecting 4 brings up the green
    // one, in its own colour, and still leaves 3 out.
    s.canvas.EnableShowSelectedOnly();
    QImage screen = s.paint();
    EXPECT_EQ(screen.pixel(100, 100), qRgb(0, 0, 0));
    s.canvas.UpdateHighlightSelection(4, true);
    screen = s.paint();
    EXPECT_EQ(screen.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(200, 100), qRgb(0, 255, 0));
    // Highlighting ends the show-selected mode and keeps the selection: shape 3 is back in blue,
    // and the selected 4 is painted in (0, 255, 255) instead of green.
    s.canvas.EnableHighlight();
    EXPECT_FALSE(s.canvas.Highlight().ShowSelectedOnly());
    screen = s.paint();
    EXPECT_EQ(screen.pixel(100, 100), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(200, 100), qRgb(0, 255, 255));
    // The shapes keep their own colours after a highlighted paint.
    EXPECT_EQ(s.canvas.VectorLayer().Objects.Item(1)->FillColor, FwColor(0, 255, 0));
}

} // namespace
