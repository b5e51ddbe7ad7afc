/*
 * Renders photos with their annotation drawings without a widget and checks the resulting pixels,
 * shapes and adjustments. A COffscreenPhoto is built from image bytes, a QImage or a reference
 * image, plus a saved drawing string; construction reads the string and maps it onto the photo,
 * and GetPhotoPicture() paints the result. Highlight switches are set between these two steps. The
 * last tests call modPhotoEffects directly to pin its brightness, contrast and grey arithmetic.
 */
#include "photos/display/COffscreenPhoto.h"
#include "photos/display/modPhotoEffects.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/StringShape.h"

#include <QBuffer>
#include <future>

namespace {

const QString kEnd = QStringLiteral("\r\n");

QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// JPEG is lossy, so the pixels decoded from these bytes are near the original colour; the test
// that uses them allows a margin instead of comparing exactly.
QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

TEST(COffscreenPhoto, AFittedPhotoIsCentredOnWhiteAndAnUnfittedOneKeepsItsSize)
{
    COffscreenPhoto wide(jpeg(solid(4000, 3000, Qt::black)), QString(), true);
    const QImage a = wide.GetPhotoPicture();
    ASSERT_EQ(a.size(), QSize(633, 475));
    EXPECT_LT(qRed(a.pixel(300, 0)), 20);
    EXPECT_LT(qRed(a.pixel(300, 473)), 20);
    // 4000 x 3000 fits as 633 x 474 because 474.75 is cut off. The one spare row is not enough to
    // shift the photo down, so it fills rows 0 to 473 and row 474 stays white.
    EXPECT_EQ(a.pixel(300, 474), qRgb(255, 255, 255));

    // The fitted width is 475 * 3 / 4 = 356.25, cut to 356. The margin is (633 - 356) / 2 = 138.5,
    // cut to 138, so black runs from column 138 to 493.
    COffscreenPhoto tall(solid(3000, 4000, Qt::black), QString(), true);
    const QImage b = tall.GetPhotoPicture();
    EXPECT_EQ(b.pixel(137, 200), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(138, 200), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(493, 200), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(494, 200), qRgb(255, 255, 255));

    EXPECT_EQ(COffscreenPhoto(solid(300, 200, Qt::black), QString(), false).GetPhotoPicture().size(), QSize(300, 200));
}

TEST(COffscreenPhoto, NothingToDrawGivesNoPicture)
{
    // A drawing string alone is not enough: without a photo the result is a null image for each
    // way of construction, including a null reference pointer and a reference image without
    // picture data.
    EXPECT_TRUE(COffscreenPhoto(QByteArray(), "1", true).GetPhotoPicture().isNull());
    EXPECT_TRUE(COffscreenPhoto(QImage(), "1", false).GetPhotoPicture().isNull());
    EXPECT_TRUE(COffscreenPhoto(CReferenceImagePtr(), true).GetPhotoPicture().isNull());
    EXPECT_TRUE(COffscreenPhoto(std::make_shared<CReferenceImage>(), true).GetPhotoPicture().isNull());
}

TEST(COffscreenPhoto, TheDrawingIsMappedFromTheAreaThePhotoFilledAndLogged)
{
    // The capture must exist before the photo is built, since the line it looks for is logged
    // during construction.
    DebugLog::Capture log;
    const QString text
        = "1" + kEnd + "1000,500" + kEnd + "0,0,False" + kEnd + "3,500,250,100,0,0,0,3,0,0,0,0,0,1,500,500,0,False,False,2" + kEnd
          + "1,250,100,100,0,0,0,2,0,0,0,0,0,1,750,100,20,True,True,4" + kEnd + "4,1,1" + kEnd + "0,1" + kEnd + "x" + kEnd;
    // A square photo fitted into the 1000 x 500 drawing area filled 500 x 500 with 250 left free
    // on either side. Onto 250 x 250 pixels that means: subtract 250 from x, then halve
    // everything.
    COffscreenPhoto photo(solid(250, 250, Qt::white), text, false);
    EXPECT_TRUE(log.contains("originalWidth = 500 originalHeight = 500")) << log.lines().join("|").toStdString();
    const AnnotationLayer& layer = photo.VectorLayer();
    // The rectangle, the line and the line's two arrow heads make four; the lines after them add
    // no objects.
    ASSERT_EQ(layer.Count(), 4);
    const auto* rect = dynamic_cast<const RectShape*>(layer.Objects.Item(0));
    ASSERT_TRUE(rect);
    // (500 - 250) * 0.5 = 125. Sizes are scaled without the shift, so 500 becomes 250 and the
    // border of 3 becomes 1.5.
    EXPECT_DOUBLE_EQ(rect->X, 125);
    EXPECT_DOUBLE_EQ(rect->Width, 250);
    EXPECT_DOUBLE_EQ(rect->BorderWidth, 1.5);
    const auto* line = dynamic_cast<const CurveShape*>(layer.Objects.Item(1));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->X, 0);
    EXPECT_DOUBLE_EQ(line->Y, 50);
    EXPECT_DOUBLE_EQ(line->X2, 250);
    const auto* head = dynamic_cast<const FigureShape*>(layer.Objects.Item(3));
    ASSERT_TRUE(head);
    // The arrow size is scaled as well, from 20 to 10.
    EXPECT_FLOAT_EQ(head->Item(0).y2, 10);
}

TEST(COffscreenPhoto, IdentifiersComeFromTheLastFieldOfEachKind)
{
    // The identifier's place depends on the kind. In the text record it is field 23; in the
    // freehand record it follows three segments of four numbers each, which puts it at field 30.
    const QString text = "1" + kEnd + "100,100" + kEnd + "0,0,False" + kEnd
                         + "6,10,10,100,0,0,0,1,100,0,0,0,0,1,T,Helvetica,12,False,False,False,0,False,False,24" + kEnd
                         + "5,0,0,100,0,0,0,1,0,0,0,0,0,1,3,1,1,2,2,2,2,3,3,3,3,4,4,0,False,False,31" + kEnd;
    COffscreenPhoto photo(solid(100, 100, Qt::white), text, false);
    const AnnotationLayer& layer = photo.VectorLayer();
    ASSERT_EQ(layer.Count(), 2);
    EXPECT_EQ(layer.Attributes[0].mAssociatedIdentifier, 24);
    EXPECT_EQ(layer.Attributes[1].mAssociatedIdentifier, 31);
    EXPECT_EQ(dynamic_cast<const FigureShape*>(layer.Objects.Item(1))->Count(), 3);
}

// The drawing area equals the 200 x 100 photo used with it, so record coordinates are pixel
// coordinates. The large rectangle and the text share identifier 12, and the small green rectangle
// has 5.
QString highlightScene()
{
    return "1" + kEnd + "200,100" + kEnd + "0,0,False" + kEnd + "3,50,50,100,255,0,0,4,100,255,0,0,0,1,60,60,0,False,False,12"
           + kEnd + "6,150,30,100,255,0,0,1,100,0,0,255,0,1,WWWW,Helvetica,20,True,False,False,0,False,False,12" + kEnd
           + "3,150,80,100,0,255,0,4,100,0,255,0,0,1,20,20,0,False,False,5" + kEnd;
}

TEST(COffscreenPhoto, HighlightRecoloursChosenShapesByKind)
{
    COffscreenPhoto photo(solid(200, 100, Qt::white), highlightScene(), false);
    photo.EnableHighlight();
    photo.UpdateHighlightSelection(12, true);
    const QImage shown = photo.GetPhotoPicture();
    EXPECT_EQ(shown.pixel(50, 50), qRgb(0, 255, 255));
    // The left edge is at x = 20 and the border is 4 wide, so this pixel belongs to the border:
    // outline and fill are both recoloured.
    EXPECT_EQ(shown.pixel(21, 50), qRgb(0, 255, 255));
    EXPECT_EQ(shown.pixel(150, 80), qRgb(0, 255, 0));
    // The text's letters turn cyan; nothing of it stays blue.
    bool cyan = false, blue = false;
    for (int y = 10; y < 35; ++y)
        for (int x = 120; x < 180; ++x) {
            cyan = cyan || shown.pixel(x, y) == qRgb(0, 255, 255);
            blue = blue || shown.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_TRUE(cyan);
    EXPECT_FALSE(blue);
    // The highlight affects the painting alone; the stored shape keeps its red fill, so a later
    // drawing can show the original colours.
    const auto* rect = photo.VectorLayer().Objects.Item(0);
    EXPECT_EQ(rect->FillColor, FwColor(255, 0, 0));
}

TEST(COffscreenPhoto, ShowSelectedOnlyWithNothingChosenDrawsThePhotoAlone)
{
    // Both probes are centres of filled rectangles, which would show red and green if the drawing
    // were painted.
    COffscreenPhoto photo(solid(200, 100, Qt::white), highlightScene(), false);
    photo.EnableHighlight();
    photo.EnableShowSelectedOnly();
    const QImage shown = photo.GetPhotoPicture();
    EXPECT_EQ(shown.pixel(50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(150, 80), qRgb(255, 255, 255));
}

TEST(COffscreenPhoto, AReferenceImageDrawsItsDrawingOnlyWhileItsAnnotationSwitchIsOn)
{
    auto image = std::make_shared<CReferenceImage>();
    image->ImageData = FwPicture::fromImage(solid(200, 100, Qt::white));
    image->ImageVectorData = highlightScene().replace("0,0,False", "100,0,False");
    image->ImageDisplayAnnotation = false;
    // With the switch off nothing is taken from the drawing string, neither its shapes nor the
    // brightness in its header.
    COffscreenPhoto plain(image, false);
    EXPECT_EQ(plain.VectorLayer().Count(), 0);
    EXPECT_EQ(plain.Adjustment().Brightness, 0);
    EXPECT_EQ(plain.GetPhotoPicture().pixel(50, 50), qRgb(255, 255, 255));
    image->ImageDisplayAnnotation = true;
    // The switch is changed between two constructions, so a new object is built to see its effect.
    COffscreenPhoto drawn(image, false);
    EXPECT_EQ(drawn.VectorLayer().Count(), 3);
    EXPECT_EQ(drawn.Adjustment().Brightness, 100);
}

TEST(COffscreenPhoto, AWorkerRendersWhatTheMainThreadRenders)
{
    // Everything is created inside the lambda, so the two threads share no photo object. The async
    // policy forces a separate thread, and get() waits for its picture.
    auto render = [] {
        COffscreenPhoto photo(solid(200, 100, Qt::white), highlightScene(), false);
        photo.EnableHighlight();
        photo.UpdateHighlightSelection(5, false);
        return photo.GetPhotoPicture();
    };
    const QImage here = render();
    const QImage there = std::async(std::launch::async, render).get();
    EXPECT_EQ(here, there);
}

TEST(AdjustPicture, NeutralCopiesGreyWeighsAndNullStaysNull)
{
    const QImage red = solid(4, 4, QColor(255, 0, 0));
    const QImage same = modPhotoEffects::AdjustPicture(red, 0, 0, false);
    EXPECT_EQ(same, red);
    // Equal pixels at different addresses show a real copy, not a QImage sharing the source's
    // data.
    EXPECT_NE(same.constBits(), red.constBits());
    const QImage grey = modPhotoEffects::AdjustPicture(red, 0, 0, true);
    // Grey is a weighted sum, not an average: 0.299 * 255 = 76.2, cut to 76, where an average
    // would give 85.
    EXPECT_EQ(qRed(grey.pixel(1, 1)), 76);
    EXPECT_EQ(qGreen(grey.pixel(1, 1)), 76);
    EXPECT_EQ(qBlue(grey.pixel(1, 1)), 76);
    EXPECT_TRUE(modPhotoEffects::AdjustPicture(QImage(), 10, 10, true).isNull());
    // 245 is a strength of 1, enough to push 100 to the top of the range, where it stops at 255
    // without wrapping round.
    EXPECT_EQ(qRed(modPhotoEffects::AdjustPicture(solid(2, 2, QColor(100, 100, 100)), 245, 0, false).pixel(0, 0)), 255);
}

// The strengths are the stored values divided in double precision and then
// rounded once to single precision, with no bound: a hand-made annotation's
// 300 is not clipped.
TEST(AdjustPicture, TheStrengthsAreTheStoredValuesDividedWithoutABound)
{
    const struct {
        int64_t brightness, contrast;
        float brightnessStrength, contrastStrength;
    } cases[] = {
        {49, 25, 0.2f, 0.25f},
        {100, -100, 0.40816328f, -1.0f},
        {245, 100, 1.0f, 1.0f},
        {300, 250, 1.2244898f, 2.5f},
        {-1000, -300, float(-1000.0 / 245.0), -3.0f},
    };
    for (const auto& c : cases) {
        // The comparison is exact on purpose, because an extra rounding on the way could change
        // the last bit of the result.
        EXPECT_EQ(modPhotoEffects::BrightnessStrength(c.brightness), c.brightnessStrength) << c.brightness;
        EXPECT_EQ(modPhotoEffects::ContrastStrength(c.contrast), c.contrastStrength) << c.contrast;
    }
    // A contrast past 100 strengthens further: 150 moves 22 above the middle to 66, not to 44.
    const QImage picture = solid(2, 2, QColor(150, 150, 150));
    // 150 lies 22 above the middle of 128. Strength 1 doubles the distance to 44, giving 172;
    // strength 2 triples it to 66, giving 194.
    EXPECT_EQ(qRed(modPhotoEffects::AdjustPicture(picture, 0, 100, false).pixel(0, 0)), 172);
    EXPECT_EQ(qRed(modPhotoEffects::AdjustPicture(picture, 0, 200, false).pixel(0, 0)), 194);
}

} // namespace
