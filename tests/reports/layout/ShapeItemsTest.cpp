/*
 * Covers the concrete items: ovals, rectangles, lines, barcodes and images. Many are built from
 * JSON through a band, then drawn on a recording graphics whose operations are compared. A style
 * must be in the dictionary before an item that names it is read, since the lookup happens during
 * reading. Scaling moves positions, while pen widths and rounded corners keep their size. The
 * image tests put real picture files on disk.
 */
#include "LayoutFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>

#include <limits>
#include <tuple>

using namespace PAF_PrintKit;

namespace {

// The big-endian CRC-32 of a PNG chunk's type and data.
QByteArray crc32(const QByteArray& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        // Without the unsigned cast a byte of 0x80 or more would be sign-extended where char is
        // signed, and spoil the upper 24 bits.
        crc ^= uint8_t(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    // The padding keeps the result at four bytes; a checksum below 0x01000000 would otherwise give
    // three and shift the bytes after it.
    return QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0'));
}

class ShapeItemsTest : public LayoutTest {
protected:
    FakeCanvas mCanvas;
    RecordingGraphics mG{600, 400};

    // T must match the type key, as the cast is unchecked. The band ends with the call, but the
    // shared pointer keeps the item alive.
    template <class T>
    std::shared_ptr<T> read(const char* item)
    {
        const PrintBand band(QJsonObject{{"Items", QJsonArray{Json(item)}}}, &mCanvas);
        return std::static_pointer_cast<T>(band.ItemAtIndex(0));
    }
};

TEST_F(ShapeItemsTest, AnOvalAtARectangleHasNoVisibleFill)
{
    const PrintOval oval(10, 20, 50, 30, &mCanvas);
    EXPECT_EQ(oval.Left, 10);
    EXPECT_EQ(oval.Height, 30);
    // The top byte of 0xFF makes this white invisible; an oval built from the canvas alone starts
    // with 0x00FFFFFF instead.
    EXPECT_EQ(oval.FillColor.ToInteger(), 0xFFFFFFFFu);
    EXPECT_TRUE(oval.DorizaStyle.isEmpty());
}

TEST_F(ShapeItemsTest, AnOvalsOwnKeysOverrideItsStyleWhichLeavesItsName)
{
    auto style = AddStyle("Outline");
    style->LineColor = FwColor(0xFF, 0, 0);
    style->LineWidth = 3;
    const auto oval = read<PrintOval>(R"({"type":"oval","uid":"O","style":"Outline"})");
    // Keys absent from the object still count with their defaults, black and 1, and these win over
    // the style. The red and the 3 are lost, and the name is what remains.
    EXPECT_EQ(oval->LineColor.ToInteger(), 0u);
    EXPECT_EQ(oval->LineWidth, 1);
    EXPECT_EQ(oval->DorizaStyle, "Outline");
    // The two notations differ in byte order: after &c the colour comes first and the extra byte
    // last, after &h the extra byte leads. Both values end as 0x00FF0000.
    const auto red = read<PrintOval>(R"({"type":"oval","uid":"P","LineColor":"&cFF000000","FillColor":"&h00ff0000"})");
    EXPECT_EQ(red->LineColor.ToInteger(), 0x00FF0000u);
    EXPECT_EQ(red->FillColor.ToInteger(), 0x00FF0000u);
    EXPECT_EQ(red->DorizaStyle, "DefaultStyle");
}

TEST_F(ShapeItemsTest, AnOvalsCentreFollowsTheScaleButNotItsSize)
{
    PrintOval oval(10, 20, 40, 30, &mCanvas);
    oval.FillColor = FwColor(0, 0, 0xFF);
    oval.LineWidth = 2.5;
    mG.ForeColor(QColor(1, 2, 3));
    oval.Draw(mG, 2);
    const auto fill = mG.OpsNamed("FillOval");
    const auto outline = mG.OpsNamed("DrawOval");
    ASSERT_EQ(fill.size(), 1);
    ASSERT_EQ(outline.size(), 1);
    // The centre (10 + 20, 20 + 15) is scaled by 2 to (60, 70), then half the unscaled size is
    // taken off, so the oval lands at (40, 55) and stays 40 by 30.
    EXPECT_EQ(fill[0].args, (QList<double>{60 - 20, 70 - 15, 40, 30}));
    EXPECT_EQ(fill[0].color, QColor(0, 0, 0xFF));
    EXPECT_EQ(outline[0].penSize, 2.5);
    EXPECT_EQ(mG.ForeColor(), QColor(1, 2, 3));
    EXPECT_EQ(mG.PenSize(), 1);
}

TEST_F(ShapeItemsTest, ARectanglesStyleCornersGiveWayToItsOwnKeys)
{
    auto style = AddStyle("Round");
    style->CornerWidth = 8;
    style->CornerHeight = 8;
    style->FillColor = FwColor(0, 0xFF, 0);
    const auto rect = read<PrintRect>(R"({"type":"rect","style":"Round"})");
    EXPECT_EQ(rect->CornerWidth, 0);
    EXPECT_EQ(rect->FillColor.ToInteger(), 0x00FFFFFFu);
    EXPECT_EQ(rect->DorizaStyle, "Round");
    EXPECT_EQ(rect->Width, 100);
    EXPECT_EQ(rect->Height, 14);
    EXPECT_EQ(read<PrintRect>(R"({"type":"rect","style":"Gone"})")->DorizaStyle, "DefaultStyle");
}

TEST_F(ShapeItemsTest, ARectangleDrawsOverItsScaledFrameWithUnscaledCorners)
{
    PrintRect rect(10, 20, 30, 40, &mCanvas);
    rect.Draw(mG, 2);
    EXPECT_EQ(mG.OpsNamed("FillRect")[0].args, (QList<double>{20, 40, 60, 80}));
    EXPECT_EQ(mG.OpsNamed("DrawRect").size(), 1);
    // One corner size above zero is enough to switch to the rounded operations, and 0 and 5 are
    // passed on without the scale of 2.
    rect.CornerHeight = 5;
    mG.Clear();
    rect.Draw(mG, 2);
    EXPECT_EQ(mG.OpsNamed("FillRoundRect")[0].args, (QList<double>{20, 40, 60, 80, 0, 5}));
    EXPECT_EQ(mG.OpsNamed("DrawRoundRect").size(), 1);
    mCanvas.showBoundaries = true;
    mG.Clear();
    rect.Draw(mG, 1);
    EXPECT_EQ(mG.OpsNamed("DrawRoundRect").size(), 1);
    EXPECT_TRUE(mG.OpsNamed("DrawRect").isEmpty()) << "a rectangle never gets the grey boundary";
}

// The outline as one value: line colour, line width, style name, fill colour.
template <class Shape>
std::tuple<uint32_t, double, QString, uint32_t> outlineOf(const PrintItem& item)
{
    // The reference cast raises std::bad_cast for an item of another kind, so comparing outlines
    // also proves that reading back produced the right class.
    const auto& shape = dynamic_cast<const Shape&>(item);
    return {shape.LineColor.ToInteger(), shape.LineWidth, shape.DorizaStyle, shape.FillColor.ToInteger()};
}

// The style must also be in the dictionary under its name, because reading the object back looks
// it up and would otherwise fall back to DefaultStyle. A failed ASSERT leaves just this helper, so
// the caller goes on to the next shape.
template <class Shape>
void checkOutline(FakeCanvas& canvas, RecordingGraphics& g, const PrintStyle& style, const char* fill, const char* outline)
{
    auto item = std::make_shared<Shape>(10, 20, 30, 40, &canvas);
    item->ApplyStyle(style);
    EXPECT_EQ(outlineOf<Shape>(*item), std::make_tuple(0x00112233u, 4.0, QString("Thick"), 0x00445566u));

    g.Clear();
    // Distinctive values for colour, pen and transparency reveal whether Draw restores them. The
    // 50 must also not leak into the shape, which is drawn at transparency 0.
    g.ForeColor(QColor(1, 2, 3));
    g.PenSize(2);
    g.Transparency(50);
    item->Draw(g, 1);
    const auto filled = g.OpsNamed(fill);
    const auto outlined = g.OpsNamed(outline);
    ASSERT_EQ(filled.size(), 1);
    ASSERT_EQ(outlined.size(), 1);
    EXPECT_EQ(filled[0].color, QColor(0x44, 0x55, 0x66));
    EXPECT_EQ(outlined[0].color, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(outlined[0].penSize, 4);
    EXPECT_EQ(filled[0].transparency, 0);
    EXPECT_EQ(outlined[0].transparency, 0);
    EXPECT_EQ(g.ForeColor(), QColor(1, 2, 3));
    EXPECT_EQ(g.PenSize(), 2);
    EXPECT_EQ(g.Transparency(), 50);

    // The object ends with the outline's keys, and reading it back or copying keeps the outline.
    const QStringList keys = item->SerializeJSON().keys();
    EXPECT_EQ(keys.mid(keys.size() - 4), (QStringList{"style", "LineWidth", "FillColor", "LineColor"}));
    const PrintBand band(QJsonObject{{"Items", QJsonArray{item->SerializeJSON().toJsonObject()}}}, &canvas);
    EXPECT_EQ(outlineOf<Shape>(*band.ItemAtIndex(0)), outlineOf<Shape>(*item));
    Shape copy(&canvas);
    copy.Clone(*item);
    EXPECT_EQ(outlineOf<Shape>(copy), outlineOf<Shape>(*item));
}

TEST_F(ShapeItemsTest, BothOutlinedShapesFillThenOutlineOpaqueAndKeepTheirOutlineThroughObjectsAndCopies)
{
    auto style = AddStyle("Thick");
    style->LineColor = FwColor(0x11, 0x22, 0x33);
    style->LineWidth = 4;
    style->FillColor = FwColor(0x44, 0x55, 0x66);
    {
        SCOPED_TRACE("rect");
        checkOutline<PrintRect>(mCanvas, mG, *style, "FillRect", "DrawRect");
    }
    {
        SCOPED_TRACE("oval");
        checkOutline<PrintOval>(mCanvas, mG, *style, "FillOval", "DrawOval");
    }
}

TEST_F(ShapeItemsTest, ALineKeepsItsOrientationThroughItsObject)
{
    // The start lies to the right of the end, so the width is |10 - 40| = 30. The object stores
    // both end points rather than a size, which keeps the direction.
    PrintLine line(40, 0, 10, 5, &mCanvas);
    EXPECT_EQ(line.Width(), 30);
    EXPECT_EQ(line.Height(), 5);
    // The inherited field keeps its starting value and is hidden by the line's own Width method,
    // so it says nothing about the line's extent.
    EXPECT_EQ(line.PrintItem::Width, 100);
    const OrderedJsonObject o = line.SerializeJSON();
    EXPECT_EQ(o.value("position").toArray(), (QJsonArray{40, 0, 10, 5}));
    const auto back = read<PrintLine>(o.toJson(QJsonDocument::Compact).constData());
    EXPECT_EQ(back->Left, 40);
    EXPECT_EQ(back->X2, 10);
    EXPECT_EQ(back->Y2, 5);
}

TEST_F(ShapeItemsTest, ALineLoadsWithoutADefaultStyleInTheDictionary)
{
    auto style = AddStyle("Dashed");
    style->FillColor = FwColor(0, 0, 0xFF);
    style->LineWidth = 4;
    const auto named = read<PrintLine>(R"({"type":"line","style":"Dashed"})");
    EXPECT_EQ(named->DorizaStyle, "Dashed");
    // Unlike the fill of an oval or rectangle, this one survives from the style, while LineWidth
    // is overwritten by the default of its absent key.
    EXPECT_EQ(named->FillColor, FwColor(0, 0, 0xFF));
    EXPECT_EQ(named->LineWidth, 1) << "its own key's default";
    const auto unknown = read<PrintLine>(R"({"type":"line","style":"Gone","position":[1,2,3,4]})");
    EXPECT_EQ(unknown->DorizaStyle, "DefaultStyle");
    EXPECT_EQ(unknown->X2, 3);
    const auto bare = read<PrintLine>(R"({"type":"line"})");
    EXPECT_EQ(bare->Left + bare->Top + bare->X2 + bare->Y2, 0);
}

TEST_F(ShapeItemsTest, ALineMovesBothEndsAndStopsEachEndAtTheTop)
{
    PrintLine line(10, 5, 40, 0, &mCanvas);
    // Each end is clamped on its own: the first goes from 5 to 4, the second already rests at 0,
    // so the line gets flatter.
    line.Move("Up", -1, 0);
    EXPECT_EQ(line.Top, 4);
    EXPECT_EQ(line.Y2, 0);
    line.Move("right", 1, 100);
    EXPECT_EQ(line.Left, 11);
    EXPECT_EQ(line.X2, 41);
    line.Move("Nowhere", 5, 5);
    EXPECT_EQ(line.Left, 11);
}

TEST_F(ShapeItemsTest, ALinesHandlesAndHitTest)
{
    PrintBand band(&mCanvas);
    band.Left = 36;
    band.Top = 100;
    auto line = std::make_shared<PrintLine>(40, 10, 10, 10, &mCanvas);
    EXPECT_THROW(line->OnItemSizingHandle(0, 0), NilObjectException);
    band.AppendItem(line);
    // LineLeft names the first point even though it lies on the right here, at x = 40.
    EXPECT_EQ(line->OnItemSizingHandle(36 + 43, 100 + 13), "LineLeft");
    EXPECT_EQ(line->OnItemSizingHandle(36 + 10, 100 + 7), "LineRight");
    EXPECT_EQ(line->OnItemSizingHandle(36 + 25, 100 + 10), "");
    // Near an end, 3 units off still hits. Elsewhere the distance to the endless line through both
    // points counts: 1 off at x = 60 hits, 3 off at x = 25 misses.
    EXPECT_TRUE(line->InItem(43, 13));
    EXPECT_TRUE(line->InItem(60, 11)) << "beyond the end, on the line";
    EXPECT_FALSE(line->InItem(25, 13));
}

TEST_F(ShapeItemsTest, ALineDrawsScaledWithAnUnscaledPenAndEndHandles)
{
    PrintLine line(1, 2, 3, 4, &mCanvas);
    line.Selected = true;
    line.Locked = true;
    line.Draw(mG, 2);
    const auto drawn = mG.OpsNamed("DrawLine");
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].args, (QList<double>{2, 4, 6, 8}));
    EXPECT_EQ(drawn[0].penSize, 1);
    EXPECT_EQ(mG.OpsNamed("FillRect").size(), 2);
    mG.Clear();
    line.Draw(mG, 0.1);
    // At scale 0.1 the handle size falls below one and is cut to 0, yet the operation is still
    // recorded.
    EXPECT_EQ(mG.OpsNamed("FillRect")[0].args[2], 0);
}

TEST_F(ShapeItemsTest, ABarcodeDrawsItsGreyBoxAndKeepsAnyFormat)
{
    // The symbology is no size: any number is kept, only held to 64 bits.
    struct Case {
        const char* value;
        int64_t format;
    };
    for (const Case& c : {Case{"999", 999}, Case{"2000000", 2000000}, Case{"-7", -7}, Case{"\"58\"", 58},
                          Case{"1e30", std::numeric_limits<int64_t>::max()}, Case{"\"x\"", 8}}) {
        // The value goes in without added quotes, so each case decides whether it is a number or a
        // string. 1e30 is held at the largest 64-bit value, and the text x falls back to 8.
        const QByteArray json = QString(R"({"type":"barcode","BarcodeFormat":%1})").arg(QLatin1String(c.value)).toUtf8();
        const auto item = read<PrintBarcode>(json.constData());
        EXPECT_EQ(item->BarcodeFormat, c.format) << c.value;
        EXPECT_EQ(item->SerializeJSON().value("BarcodeFormat").toInteger(), c.format) << c.value;
    }
    const auto barcode = read<PrintBarcode>(R"({"type":"barcode","uid":"B","BarcodeFormat":999,"position":[1,2,3,4]})");
    barcode->Draw(mG, 2);
    const auto box = mG.OpsNamed("FillRect");
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].args, (QList<double>{2, 4, 6, 8}));
    EXPECT_EQ(box[0].color, QColor(0x99, 0x99, 0x99));
    EXPECT_EQ(PrintBarcode(&mCanvas).BarcodeFormat, 8);
}

class ImageItemTest : public ShapeItemsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it prepares the private folders, and the images
        // folder is looked up afterwards.
        ShapeItemsTest::SetUp();
        mImages = PreferencesModule::ImagesFolder().NativePath();
        QDir().mkpath(mImages);
    }
    void store(const QString& name, int w, int h)
    {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(mImages + "/" + name + ".png"));
    }
    QString mImages;
};

TEST_F(ImageItemTest, AFittedPictureLiesAtTheTopLeftOfItsBox)
{
    store("Logo", 100, 50);
    PrintImage image(&mCanvas);
    image.Name = "Logo";
    image.RetainAspectRatio = true;
    image.Width = 50.9;
    image.Height = 50;
    image.Draw(mG, 1);
    auto drawn = mG.OpsNamed("DrawPicture");
    ASSERT_EQ(drawn.size(), 1);
    // The width is the tighter side: 50.9 / 100 is about one half, so the 100 by 50 picture
    // becomes 50 by 25 in whole pixels.
    EXPECT_EQ(drawn[0].pictureSize, QSize(50, 25));
    EXPECT_EQ(drawn[0].args.mid(0, 2), (QList<double>{0, 0}));
    image.Height = 25.9;
    mG.Clear();
    image.Draw(mG, 1);
    EXPECT_EQ(mG.OpsNamed("DrawPicture")[0].pictureSize, QSize(50, 25));
    image.RetainAspectRatio = false;
    image.Width = 50;
    image.Height = 50;
    mG.Clear();
    image.Draw(mG, 2);
    drawn = mG.OpsNamed("DrawPicture");
    EXPECT_EQ(drawn[0].args.mid(0, 4), (QList<double>{0, 0, 100, 100}));
    // Without the aspect ratio the picture keeps its own size, and the draw call stretches it to
    // the scaled box of 100 by 100.
    EXPECT_EQ(drawn[0].pictureSize, QSize(100, 50));
}

TEST_F(ImageItemTest, NamesOutsideTheImagesFolderAndMissingPicturesDrawTheGreyBox)
{
    store("../outside", 10, 10);
    // The file does exist, so the grey box below shows that the name was refused and not merely
    // missing.
    ASSERT_TRUE(QFileInfo::exists(mImages + "/../outside.png"));
    for (const char* name : {"../outside", "", "Missing"}) {
        PrintImage image(&mCanvas);
        image.Name = name;
        mG.Clear();
        image.Draw(mG, 1);
        EXPECT_TRUE(mG.OpsNamed("DrawPicture").isEmpty()) << name;
        ASSERT_EQ(mG.OpsNamed("FillRect").size(), 1);
        EXPECT_EQ(mG.OpsNamed("FillRect")[0].color, QColor(0x99, 0x99, 0x99));
    }
}

TEST_F(ImageItemTest, APictureOverTheAllocationLimitIsRefused)
{
    // A PNG header claiming 30000 × 30000 pixels: refused before decoding.
    QImage small(30000, 1, QImage::Format_Mono);
    small.fill(0);
    ASSERT_TRUE(small.save(mImages + "/Huge.png"));
    QFile file(mImages + "/Huge.png");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace(20, 4, QByteArray::fromHex("00007530")); // height 30000
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12 and is stored at
    // offset 29. With the old one the file could be rejected as damaged, and the test would pass
    // without reaching the size limit.
    bytes.replace(29, 4, crc32(bytes.mid(12, 17)));
    file.seek(0);
    file.write(bytes);
    file.close();
    PrintImage image(&mCanvas);
    image.Name = "Huge";
    image.Draw(mG, 1);
    EXPECT_TRUE(mG.OpsNamed("DrawPicture").isEmpty());
    EXPECT_EQ(mG.OpsNamed("FillRect").size(), 1);
}

TEST_F(ImageItemTest, AnImageObjectReadsItsDefaultsAndWritesEveryKey)
{
    const auto image = read<PrintImage>(R"({"type":"image"})");
    EXPECT_TRUE(image->RetainAspectRatio);
    EXPECT_TRUE(image->Name.isEmpty());
    // The two defaults differ: an object without the key reads as true, a new item starts with
    // false. An object that left a false out would therefore read back as true.
    EXPECT_FALSE(PrintImage(&mCanvas).RetainAspectRatio);
    image->RetainAspectRatio = false;
    EXPECT_FALSE(image->SerializeJSON().value("RetainAspectRatio").toBool());
    PrintImage copy(&mCanvas);
    copy.Clone(*image);
    EXPECT_FALSE(copy.RetainAspectRatio);
}

} // namespace
