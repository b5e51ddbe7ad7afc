#include "platform/graphics/Appearance.h"
#include "platform/graphics/ColorGroup.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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
        g.FillRect(0, 0, 5, 5);
        g.DrawLine(0, 19, 20, 19);
        g.FillRect(30, 0, 10, 10); // clipped: outside the area
    }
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
            std::unique_ptr<FwGraphics> clip = g.Clip(10, 5, 10, 10);
            EXPECT_EQ(clip->Width(), 10);
            EXPECT_EQ(clip->Transparency(), 40);
            clip->Transparency(0);
            clip->FillRect(0, 0, 30, 30); // cut at the clip's edges
        }
        g.FillRect(30, 0, 5, 5); // the parent draws unclipped again, still translucent
    }
    EXPECT_EQ(image.pixelColor(10, 5), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(19, 14), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(20, 14), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(9, 5), QColor(0, 0, 0));
    EXPECT_NEAR(image.pixelColor(31, 1).red(), 153, 1);
}

TEST(QPainterGraphics, PixelTextSizesKeepTheirHeightAtEveryResolution)
{
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(20);
    const double expected = QFontMetricsF(reference).height();
    auto measure = [](double dotsPerInch, int unit, double size) {
        QImage image(10, 10, QImage::Format_RGB32);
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
    EXPECT_NEAR(atPrint.first, expected, 1);
    EXPECT_NEAR(atPrint.second, atScreen.second, 1);
    // A fractional pixel size is kept, not rounded to a whole pixel.
    EXPECT_GT(measure(96, FwGraphics::kTextUnitPixel, 20.5).second, atScreen.second);
    EXPECT_NEAR(measure(96, FwGraphics::kTextUnitPoint, 15).first, expected, 1); // 15 points are 20 pixels at 96 dpi
}

TEST(QPainterGraphics, APictureScaledByLessThanAPixelIsCopiedUnfilteredOnWholePixels)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, QColor(x * 25, y * 25, (x + y) % 2 ? 255 : 0));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        QPainterGraphics g(p);
        g.DrawPicture(picture, 2.4, 3.6, 10.3, 9.8, 0, 0, 10, 10);
        g.DrawPicture(picture, 20, 20, 20, 20); // a real enlargement is still scaled
    }
    for (QPoint at : {QPoint(0, 0), QPoint(9, 9), QPoint(4, 7)})
        EXPECT_EQ(image.pixelColor(at + QPoint(2, 4)), picture.pixelColor(at)) << at.x() << "," << at.y();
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
    ASSERT_EQ(g.Ops().size(), 2);
    const auto text = g.Ops().at(0);
    EXPECT_EQ(text.name, QStringLiteral("DrawString"));
    EXPECT_EQ(text.text, QStringLiteral("abc"));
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
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    EXPECT_TRUE(Appearance::IsDarkMode());
    Appearance::SetDarkModeOverride(false);
    EXPECT_FALSE(Appearance::IsDarkMode());
    const ColorGroup group(QColor(1, 2, 3), QColor(4, 5, 6));
    EXPECT_EQ(group.Value(), QColor(1, 2, 3));
    Appearance::SetDarkModeOverride(true);
    EXPECT_EQ(QColor(group), QColor(4, 5, 6));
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
        int last = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixelColor(x, y) != QColor(Qt::white))
                    last = y;
        return last;
    };
    EXPECT_GT(inkRows("aaa\rbbb"), inkRows("aaa bbb") + 8);
    EXPECT_EQ(inkRows("aaa\rbbb"), inkRows("aaa\r\nbbb"));
}

TEST(RecordingGraphics, WrappedHeightsCountEveryLineEnd)
{
    RecordingGraphics g(100, 100);
    EXPECT_EQ(g.WrappedTextHeight(QStringLiteral("ab\r\ncd\ref\ngh"), 70), 64);
    EXPECT_EQ(g.WrappedTextHeight(QStringLiteral("abcdefghijk"), 70), 32);
}

TEST(MeasureGraphics, MeasuresInPointsWhateverTheUnitAndOnAnyThread)
{
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(13);
    const double expected = QFontMetricsF(reference).height();
    const auto measure = [](int unit) {
        MeasureGraphics g;
        g.TextFont(QStringLiteral("Liberation Sans"));
        g.TextUnit(unit);
        g.TextSize(13);
        return std::pair{g.TextHeight(), g.WrappedTextHeight(QStringLiteral("a b c d e f g h i j k l m"), 30)};
    };
    const auto points = measure(FwGraphics::kTextUnitDefault);
    EXPECT_NEAR(points.first, expected, 0.5);
    EXPECT_EQ(measure(FwGraphics::kTextUnitPixel), points);
    EXPECT_GT(points.second, 2 * points.first);
    std::pair<double, double> elsewhere;
    std::thread worker([&] { elsewhere = measure(FwGraphics::kTextUnitDefault); });
    worker.join();
    EXPECT_EQ(elsewhere, points);
}

} // namespace
