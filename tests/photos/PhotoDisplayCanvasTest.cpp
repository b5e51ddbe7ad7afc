/*
 * Feeds the photo canvas small solid pictures and annotation text built in code, then checks
 * pixels of the result or the shapes read from the text. The text is a line holding 1, the surface
 * size, the adjustment and then one record per line, each ended by CR LF. Drawing tests go through
 * SetImage and look at GetCanvasAsPicture or a render; reader tests fill a layer from the text and
 * inspect its objects and attributes, which run in parallel. Positions scale by canvas size over
 * surface size, so each test picks the two together and must size the canvas before it hands over
 * the text.
 */
#include "photos/display/COffscreenPhoto.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/graphics/StringShape.h"

#include <QElapsedTimer>
#include <cmath>
#include <numbers>

namespace {

const QString kEnd = QStringLiteral("\r\n");

// The default adjustment is neutral. Its three fields are brightness, contrast and the grey flag:
// the reference reader test passes 12,-4,True and gets them back in that order.
QString annotation(const QString& surface, const QStringList& records, const QString& adjust = "0,0,False")
{
    QString text = "1" + kEnd + surface + kEnd + adjust + kEnd;
    for (const QString& r : records)
        text += r + kEnd;
    return text;
}

// A red line of width `width` from (x1,y1) to (x2,y2) for channel `channel`.
QString redLine(int x1, int y1, int x2, int y2, int width, int channel, const char* heads = "False,False")
{
    // Each arg() call fills the lowest marker still left, so the calls must follow the marker
    // numbers and not the parameter list: the width is third because its field comes before the
    // end point. The heads text fills two fields at once, start and then end, and the fixed 20
    // before it is the arrow size.
    return QStringLiteral("1,%1,%2,100,255,0,0,%3,0,255,255,255,0,1,%4,%5,20,%6,%7")
        .arg(x1)
        .arg(y1)
        .arg(width)
        .arg(x2)
        .arg(y2)
        .arg(QString::fromLatin1(heads))
        .arg(channel);
}

QImage solid(int w, int h, QColor c)
{
    // RGB32 pixels are opaque, so in a grab of the canvas an alpha of 0 means that neither picture
    // nor drawing reached that pixel.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

struct Canvas {
    explicit Canvas(int w = 640, int h = 480) { canvas.resize(w, h); }
    PhotoDisplayCanvas canvas;
};

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y); }

TEST(PhotoDisplayCanvas, APictureIsCentredAtItsOwnSizeWithTheOddPixelBelow)
{
    Canvas c;
    c.canvas.SetImage(solid(640, 427, Qt::blue), QString());
    // The canvas has 480 - 427 = 53 spare rows. Halving gives 26 above and 27 below, so the
    // picture covers rows 26 to 452, and the rows on either side of it stay transparent.
    const QImage shown = c.canvas.GetCanvasAsPicture();
    ASSERT_EQ(shown.size(), QSize(640, 480));
    EXPECT_EQ(qAlpha(at(shown, 100, 25)), 0);
    EXPECT_EQ(at(shown, 100, 26), qRgb(0, 0, 255));
    EXPECT_EQ(at(shown, 100, 452), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(at(shown, 100, 453)), 0);
}

TEST(PhotoDisplayCanvas, HighlightRecoloursOnlyChosenChannelsAndPutsTheColoursBack)
{
    Canvas c(400, 300);
    const QString text = annotation("400,300", {redLine(10, 100, 390, 100, 3, 5), redLine(10, 200, 390, 200, 3, 7)});
    c.canvas.SetImage(QImage(), text);
    // Without the toggle flag the list becomes just channel 5, so the line at row 100 is
    // recoloured and the channel 7 line at row 200 keeps its red.
    c.canvas.UpdateHighlightSelection(5, false);
    c.canvas.EnableHighlight();
    QImage shown = c.canvas.GetCanvasAsPicture();
    EXPECT_EQ(at(shown, 200, 100), qRgb(0, 255, 255));
    EXPECT_EQ(at(shown, 200, 200), qRgb(255, 0, 0));
    c.canvas.DisableHighlight();
    // The picture is grabbed again because the earlier image is a snapshot. Red at row 100 shows
    // that highlighting did not overwrite the stored line colour for good.
    shown = c.canvas.GetCanvasAsPicture();
    EXPECT_EQ(at(shown, 200, 100), qRgb(255, 0, 0));

    // Show-selected-only with nothing chosen: the reference layer still draws.
    auto reference = std::make_shared<CReferenceImage>();
    reference->ImageVectorData = annotation("400,300", {redLine(10, 50, 390, 50, 3, 5)});
    // With the picture switched off, the reference adds just its drawings, here one line at row
    // 50.
    reference->ImageDisplayPicture = false;
    c.canvas.SetImage(QImage(), text, reference);
    // -1 empties the list, so channel 5 chosen earlier no longer counts and both of the photo's
    // own lines disappear. The reference line also carries channel 5, yet it is not filtered.
    c.canvas.UpdateHighlightSelection(-1, false);
    c.canvas.EnableShowSelectedOnly();
    shown = c.canvas.GetCanvasAsPicture();
    EXPECT_EQ(at(shown, 200, 50), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(at(shown, 200, 100)), 0);
    EXPECT_EQ(qAlpha(at(shown, 200, 200)), 0);
}

TEST(PhotoDisplayCanvas, ArrowheadsAreFilledTrianglesInTheLineColour)
{
    Canvas c(400, 300);
    // A one-pixel line from (100,150) to (300,150) with a 40-pixel head at its end.
    c.canvas.SetImage(QImage(),
                      annotation("400,300", {QStringLiteral("1,100,150,100,255,0,0,1,0,0,0,0,0,1,300,150,40,False,True,0")}));
    // The point (280,155) lies 20 pixels behind the tip and 5 below the axis: too far off for a
    // one-pixel line, but within the 40-pixel head. The point (200,155) has the same offset
    // halfway along, where there is no head, and so must stay empty.
    const QImage shown = c.canvas.GetCanvasAsPicture();
    // Inside the triangle, off the line itself.
    EXPECT_EQ(at(shown, 280, 155), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(at(shown, 200, 155)), 0);
}

TEST(PhotoDisplayCanvas, HiddenDrawingsLeaveThePaintButNotThePicture)
{
    Canvas c(400, 300);
    c.canvas.SetImage(solid(400, 300, Qt::white), annotation("400,300", {redLine(10, 100, 390, 100, 3, 0)}));
    c.canvas.HideVectorObjects();
    // The image starts with undefined pixels. That does no harm, because the photo is as large as
    // the canvas and each render paints it over the whole area.
    QImage painted(400, 300, QImage::Format_ARGB32);
    c.canvas.render(&painted);
    EXPECT_EQ(at(painted, 200, 100), qRgb(255, 255, 255));
    // Hiding affects what the widget paints, while the grabbed picture still includes the
    // drawings, so an export does not depend on the display switch.
    EXPECT_EQ(at(c.canvas.GetCanvasAsPicture(), 200, 100), qRgb(255, 0, 0));
    c.canvas.ShowVectorObjects();
    c.canvas.render(&painted);
    EXPECT_EQ(at(painted, 200, 100), qRgb(255, 0, 0));
}

TEST(PhotoDisplayCanvas, HighlightListFollowsTheToggleRules)
{
    struct Case {
        int64_t channel;
        bool toggle;
        std::vector<int64_t> expected;
    };
    // Each case starts from {3, 5}. Without toggle the channel replaces the list, and 0 counts as
    // a channel like the others. With toggle a listed channel is removed and a new one added: 3
    // leaves {5}, 7 gives {3, 5, 7}. -1 empties the list even with toggle set.
    const Case cases[] = {{7, false, {7}}, {7, true, {3, 5, 7}}, {3, true, {5}}, {-1, true, {}}, {0, false, {0}}};
    for (const Case& k : cases) {
        PhotoDisplayCanvas canvas;
        canvas.UpdateHighlightSelection(3, true);
        canvas.UpdateHighlightSelection(5, true);
        canvas.UpdateHighlightSelection(k.channel, k.toggle);
        EXPECT_EQ(canvas.HighlightedChannels(), k.expected) << k.channel << " " << k.toggle;
    }
    PhotoDisplayCanvas canvas;
    canvas.EnableShowSelectedOnly();
    // Switching highlighting on ends show-selected-only, and switching it off again does not bring
    // that mode back.
    canvas.EnableHighlight();
    EXPECT_FALSE(canvas.ShowSelectedOnly());
    canvas.DisableHighlight();
    EXPECT_FALSE(canvas.HighlightEnabled());
    EXPECT_EQ(canvas.GetHighlightColour(), FwColor(0, 255, 255));
}

TEST(PhotoDisplayCanvas, SetImageResetsTheAdjustmentAndAReferencePictureReplacesThePhoto)
{
    Canvas c(100, 100);
    c.canvas.SetImage(solid(100, 100, QColor(100, 100, 100)), annotation("100,100", {}, "0,0,True"));
    EXPECT_TRUE(c.canvas.Adjustment().GreyScale);
    // Despite its name this picture is pure red, which makes the conversion visible: a red weight
    // of 0.299 gives 0.299 * 255 = 76.2, stored as 76.
    const QImage grey = solid(100, 100, QColor(255, 0, 0));
    c.canvas.SetImage(grey, annotation("100,100", {}, "0,0,True"));
    EXPECT_EQ(qRed(c.canvas.Image().pixel(5, 5)), 76);
    // This text stops after the surface line. The missing adjustment must count as neutral, or the
    // grey flag from the call before would stick to the next photo.
    c.canvas.SetImage(grey, QStringLiteral("1\r\n100,100\r\n"));
    EXPECT_EQ(c.canvas.Image().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_FALSE(c.canvas.Adjustment().GreyScale);

    auto reference = std::make_shared<CReferenceImage>();
    reference->ImageData = FwPicture::fromImage(solid(50, 50, Qt::green));
    reference->ImageDisplayPicture = true;
    c.canvas.SetImage(grey, QString(), reference);
    // The 50 by 50 reference picture is stretched to 100 by 100, so code that relies on the image
    // size sees no difference between the two.
    EXPECT_EQ(c.canvas.Image().size(), QSize(100, 100));
    EXPECT_GT(qGreen(c.canvas.Image().pixel(50, 50)), 200);
    reference->ImageDisplayPicture = false;
    c.canvas.SetImage(grey, QString(), reference);
    EXPECT_EQ(c.canvas.Image().pixel(50, 50), qRgb(255, 0, 0));
}

// ---- The readers

TEST(PhotoDisplayReaders, TheMainReaderStretchesPositionsAndLineWidthsButNotTextSize)
{
    Canvas c(400, 300);
    // An 800 by 600 surface on a 400 by 300 canvas gives a factor of 0.5, so 100 becomes 50 and
    // the line width 4 becomes 2. The text keeps its stored size 12 and border 4 and carries the
    // factor in Scale instead; scaling the size as well would shrink it twice.
    c.canvas.SetVectorObjectsFromString(
        annotation("800,600", {redLine(100, 50, 300, 250, 4, 9),
                               "6,200,100,100,0,0,0,4,100,0,0,0,0,1,Hi,Helvetica,12,False,False,False,0,False,False,3"}));
    const AnnotationLayer& layer = c.canvas.VectorLayer();
    ASSERT_EQ(layer.Count(), 2);
    const auto* line = dynamic_cast<const CurveShape*>(layer.Objects.Item(0));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->X, 50);
    EXPECT_DOUBLE_EQ(line->Y, 25);
    EXPECT_DOUBLE_EQ(line->X2, 150);
    EXPECT_DOUBLE_EQ(line->Y2, 125);
    EXPECT_DOUBLE_EQ(line->BorderWidth, 2);
    EXPECT_EQ(layer.Attributes[0].mAssociatedIdentifier, 9);
    const auto* text = dynamic_cast<const StringShape*>(layer.Objects.Item(1));
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->BorderWidth, 4);
    EXPECT_DOUBLE_EQ(text->TextSize, 12);
    EXPECT_DOUBLE_EQ(text->Scale, 0.5);
    EXPECT_EQ(layer.Attributes[1].mAssociatedIdentifier, 3);
}

TEST(PhotoDisplayReaders, ALineWithBothHeadsGivesThreeShapesWithHeadsTurnedOffTheLine)
{
    Canvas c(400, 300);
    c.canvas.SetVectorObjectsFromString(annotation("400,300", {redLine(0, 0, 10, 0, 1, 4, "True,True")}));
    const AnnotationLayer& layer = c.canvas.VectorLayer();
    ASSERT_EQ(layer.Count(), 3);
    // The line and both heads carry the same type and channel, so highlighting by channel can
    // treat them alike. The head flags and size are cleared on each, since the heads now exist as
    // shapes of their own.
    for (const GraphicObjectAttributes& a : layer.Attributes) {
        EXPECT_EQ(a.mObjectType, 1);
        EXPECT_EQ(a.mAssociatedIdentifier, 4);
        EXPECT_FALSE(a.mHasStartArrow || a.mHasEndArrow);
        EXPECT_EQ(a.mArrowSize, 0);
    }
    const auto* start = dynamic_cast<const FigureShape*>(layer.Objects.Item(1));
    const auto* end = dynamic_cast<const FigureShape*>(layer.Objects.Item(2));
    ASSERT_TRUE(start && end);
    // The line runs to the right, so the two heads are turned a quarter turn in opposite
    // directions and point away from each other.
    EXPECT_NEAR(start->Rotation, -std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(end->Rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(end->X, 10);
    EXPECT_EQ(start->FillColor, FwColor(255, 0, 0));
    EXPECT_EQ(start->Fill, 100);
    ASSERT_EQ(start->Count(), 2);
    // The arrow size of 20 is split evenly about the axis, which puts the base corners at 10 and
    // -10. Two segments are enough, as the filled figure closes through its origin.
    EXPECT_FLOAT_EQ(start->Item(0).x2, 10);
    EXPECT_FLOAT_EQ(start->Item(1).x2, -10);
}

TEST(PhotoDisplayReaders, TheReferenceReaderStretchesEachAxisAndKeepsBorderWidths)
{
    // Just the width differs from the 400 by 300 surface, so x values and widths double while y
    // values and heights stay: 50,60 becomes 100,60 and a size of 100 by 100 becomes 200 by 100. A
    // single shared factor would fail here. The border stays 3 because it has no one axis to
    // follow.
    Canvas c(800, 300);
    c.canvas.SetReferenceVectorObjectsFromString(
        annotation("400,300", {"2,50,60,100,0,0,0,3,0,0,0,0,0,1,100,100,20,True,False,8"}, "12,-4,True"));
    const AnnotationLayer& layer = c.canvas.ReferenceLayer();
    ASSERT_EQ(layer.Count(), 1);
    const auto* oval = dynamic_cast<const OvalShape*>(layer.Objects.Item(0));
    ASSERT_TRUE(oval);
    EXPECT_DOUBLE_EQ(oval->X, 100);
    EXPECT_DOUBLE_EQ(oval->Y, 60);
    EXPECT_DOUBLE_EQ(oval->Width, 200);
    EXPECT_DOUBLE_EQ(oval->Height, 100);
    EXPECT_DOUBLE_EQ(oval->BorderWidth, 3);
    EXPECT_EQ(c.canvas.ReferenceAdjustment().Brightness, 12);
    EXPECT_EQ(c.canvas.ReferenceAdjustment().Contrast, -4);
    EXPECT_TRUE(c.canvas.ReferenceAdjustment().GreyScale);
    // The reference text must not spill into the photo's own layer.
    EXPECT_EQ(c.canvas.VectorLayer().Count(), 0);
}

// A freehand line counting three segments but holding two: the missing one
// reads as (0, 0)-(0, 0), so a filled figure closes through its origin and
// encloses no area here, whichever reader takes the text.
TEST(PhotoDisplayReaders, AFreehandLineClaimingMoreSegmentsThanItHoldsEndsAtTheOrigin)
{
    // The count says 3, but eight numbers follow, enough for two segments of four. Surface, canvas
    // and photo are all 400 by 300, so the three readers return the coordinates unscaled and can
    // share one set of expectations.
    const QString text = annotation("400,300", {"5,100,60,100,0,255,0,1,100,0,255,0,0,1,3,20,0,100,0,100,0,100,80"});
    Canvas c(400, 300);
    c.canvas.SetVectorObjectsFromString(text);
    c.canvas.SetReferenceVectorObjectsFromString(text);
    COffscreenPhoto offscreen(solid(400, 300, Qt::white), text, false);
    const std::pair<const char*, const AnnotationLayer*> readers[] = {
        {"canvas", &c.canvas.VectorLayer()},
        {"reference layer", &c.canvas.ReferenceLayer()},
        {"off-screen photo", &offscreen.VectorLayer()},
    };
    for (const auto& [name, layer] : readers) {
        SCOPED_TRACE(name);
        ASSERT_EQ(layer->Count(), 1);
        const auto* figure = dynamic_cast<const FigureShape*>(layer->Objects.Item(0));
        ASSERT_TRUE(figure);
        ASSERT_EQ(figure->Count(), 3);
        EXPECT_FLOAT_EQ(figure->Item(1).x2, 100);
        EXPECT_FLOAT_EQ(figure->Item(1).y2, 80);
        EXPECT_FLOAT_EQ(figure->Item(2).x1, 0);
        EXPECT_FLOAT_EQ(figure->Item(2).y1, 0);
        EXPECT_FLOAT_EQ(figure->Item(2).x2, 0);
        EXPECT_FLOAT_EQ(figure->Item(2).y2, 0);
    }
}

TEST(PhotoDisplayReaders, HostileHeadersAndCountsStayCheap)
{
    // The cases are a zero surface that cannot serve as a divisor, a count of two billion with few
    // numbers behind it, a text size of 1e9, and a surface so small that the scale factor reaches
    // about 4e302. The one-second limit covers both reading and drawing, since a huge shape may be
    // cheap to read and costly to paint.
    const QString cases[] = {
        annotation("0,0", {redLine(10, 10, 20, 20, 2, 1)}),
        annotation("400,300", {"5,0,0,100,0,0,0,1,0,0,0,0,0,1,2000000000,1,2,3,4,0,False,False,6"}),
        annotation("400,300", {"6,10,10,100,0,0,0,1,100,0,0,0,0,1,Big,Helvetica,1e9,False,False,False,0,False,False,0"}),
        annotation("1e-300,1e-300", {redLine(10, 10, 20, 20, 2, 1, "True,True")}),
    };
    for (const QString& text : cases) {
        Canvas c(400, 300);
        QElapsedTimer timer;
        timer.start();
        c.canvas.SetImage(solid(400, 300, Qt::white), text);
        c.canvas.GetCanvasAsPicture();
        EXPECT_LT(timer.elapsed(), 1000) << text.toStdString();
    }
    // A stored size of 0 places as stored.
    Canvas c(400, 300);
    c.canvas.SetVectorObjectsFromString(annotation("0,0", {redLine(10, 10, 20, 20, 2, 1)}));
    EXPECT_DOUBLE_EQ(c.canvas.VectorLayer().Objects.Item(0)->X, 10);
}

} // namespace
