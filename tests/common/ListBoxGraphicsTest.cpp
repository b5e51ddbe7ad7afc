/*
 * Checks the picture helpers: conversion to and from stored JPEG bytes, fitting into a box,
 * scaling by a factor, creation within size limits, and scaling by the show's resolution
 * preference. Small single-colour images made in memory serve as input, so sizes and colours are
 * known exactly. Failures go through one helper that compares both kind and message, since the
 * message carries the name of the function called. The preference provider is shared state, and
 * tests that replace it put the former one back.
 */
#include "common/controls/ListBoxGraphics.h"
#include "common/preferences/OpenShowPreferences.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

using namespace ListBoxGraphics;

QImage filled(int w, int h, QImage::Format format = QImage::Format_RGB32, QColor colour = QColor(200, 40, 40))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // Painted in RGB32 first and converted afterwards, because fill works differently for indexed
    // and one-bit formats.
    return format == QImage::Format_RGB32 ? image : image.convertToFormat(format);
}

// Requires an OrvException with exactly this kind and message. An exception of an unrelated type
// is not caught here and reaches GoogleTest, which reports the test as failed.
template <typename Fn>
void expectFailure(Fn fn, OrvException::Kind kind, const char* message)
{
    try {
        fn();
        // Reached only when the call returned normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "expected " << message;
    } catch (const OrvException& e) {
        EXPECT_EQ(e.kind(), kind);
        EXPECT_EQ(e.message(), QString::fromLatin1(message));
    }
}

TEST(PictureText, RoundTripsAsJpegBytes)
{
    const QImage source = filled(40, 30);
    const QByteArray text = PictureToString(source);
    ASSERT_TRUE(text.startsWith("\xFF\xD8")) << "a complete JPEG file";
    const QImage back = StringToPicture(text);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(40, 30));
    const QColor centre = back.pixelColor(20, 15);
    // JPEG is lossy, so colours may shift slightly; 200 may come back as anything from 192 to 208.
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 40, 8);
}

TEST(PictureText, ShallowPicturesAreCopiedToFullDepthFirst)
{
    for (QImage::Format format :
         {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_RGB16, QImage::Format_Mono}) {
        QImage source = filled(17, 9, format);
        source.setDotsPerMeterX(5000);
        const QImage back = StringToPicture(PictureToString(source));
        ASSERT_FALSE(back.isNull()) << int(format);
        EXPECT_EQ(back.size(), QSize(17, 9)) << int(format);
    }
}

TEST(PictureText, UndecodableBytesGiveNoPicture)
{
    EXPECT_TRUE(StringToPicture(QByteArray()).isNull());
    EXPECT_TRUE(StringToPicture(QByteArray("not a picture at all")).isNull());
    // The start of a JPEG is intact, but 20 bytes end before any image data, so the result must be
    // null and not a partly filled picture.
    QByteArray truncated = PictureToString(filled(64, 64)).left(20);
    EXPECT_TRUE(StringToPicture(truncated).isNull());
}

// Shows saved by earlier builds hold camera and watch-folder photos in the file's own format.
TEST(PictureText, APictureStoredInAnotherFormatStillReads)
{
    for (const char* format : {"PNG", "BMP"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The bytes come straight from Qt's writer and not from PictureToString, so reading must
        // detect the format from the content.
        ASSERT_TRUE(filled(21, 13).save(&buffer, format)) << format;
        const QImage back = StringToPicture(bytes);
        ASSERT_FALSE(back.isNull()) << format;
        EXPECT_EQ(back.size(), QSize(21, 13)) << format;
    }
}

TEST(PictureText, NilPictureRaisesWithTheHelpersName)
{
    expectFailure([] { PictureToString(QImage()); }, OrvException::Kind::NilObject, "ListBoxGraphics.PictureToString");
}

// Source size, requested box and expected result. The box uses 64-bit signed values so that zero
// and negative requests can be tested.
struct SizeCase {
    int w, h;
    int64_t width, height;
    bool keepRatio;
    int ew, eh;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.w << "x" << c.h << " into " << c.width << "x" << c.height << (c.keepRatio ? " keep" : "");
}

class SizePictureCases : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizePictureCases, ComputedSize)
{
    const SizeCase& c = GetParam();
    const QImage sized = SizePicture(filled(c.w, c.h), c.width, c.height, c.keepRatio);
    EXPECT_EQ(sized.size(), QSize(c.ew, c.eh));
    EXPECT_TRUE(sized.hasAlphaChannel());
}

// With the ratio kept, the smaller factor decides: 400x300 into 200x200 uses 0.5 and gives
// 200x150, and 50x20 into 90x90 grows by 1.8 to 90x36. The other rows pin the lower limits:
// 1000x10 would shrink to a height of 1 but gives 10, while 10x1000 keeps a width of 1. Widths of
// 0 and -4 become 10.
INSTANTIATE_TEST_SUITE_P(Cases, SizePictureCases,
                         ::testing::Values(SizeCase{400, 300, 200, 200, true, 200, 150}, SizeCase{50, 20, 90, 90, true, 90, 36},
                                           SizeCase{1000, 10, 100, 100, true, 100, 10},
                                           SizeCase{10, 1000, 100, 100, true, 1, 100}, SizeCase{30, 30, 0, 5, false, 10, 10},
                                           SizeCase{30, 30, -4, 11, false, 10, 11}, SizeCase{30, 30, 1, 1, false, 1, 10},
                                           SizeCase{30, 30, 64, 48, false, 64, 48}));

TEST(SizePicture, NilGivesNilQuietly) { EXPECT_TRUE(SizePicture(QImage(), 100, 100, true).isNull()); }

TEST(SizePicture, TooLargeRaisesWithTheHelpersName)
{
    expectFailure([] { SizePicture(filled(4, 4), 40000, 20, false); }, OrvException::Kind::OutOfBounds,
                  "ListBoxGraphics.SizePicture");
}

TEST(ScalePicture, CutsSidesToWholePixels)
{
    // 333 x 0.75 is 249.75, and the fraction is cut off, not rounded up to 250.
    EXPECT_EQ(ScalePicture(filled(333, 333), 0.75).size(), QSize(249, 249));
    EXPECT_EQ(ScalePicture(filled(100, 50), 2).size(), QSize(200, 100));
    // The last pixel of the 30x30 result is blue only if the source was stretched to the far
    // corner.
    const QImage stretched = ScalePicture(filled(10, 10, QImage::Format_RGB32, Qt::blue), 3);
    EXPECT_EQ(stretched.pixelColor(29, 29), QColor(Qt::blue)) << "source drawn over the whole picture";
}

TEST(ScalePicture, FailuresCarryTheHelpersName)
{
    // 3 x 0.25 is 0.75, which is cut to 0, and a side of 0 is out of range.
    expectFailure([] { ScalePicture(filled(3, 3), 0.25); }, OrvException::Kind::OutOfBounds, "ListBoxGraphics.ScalePicture");
    expectFailure([] { ScalePicture(QImage(), 0.5); }, OrvException::Kind::NilObject, "ListBoxGraphics.ScalePicture");
}

TEST(NewPicture, RefusesSidesOutsideTheRange)
{
    // 0 and 32768 are the first values beyond either end of the allowed range.
    expectFailure([] { NewPicture(0, 5); }, OrvException::Kind::OutOfBounds, "Width/Height needs to be in the range 1-32767");
    expectFailure([] { NewPicture(5, 32768); }, OrvException::Kind::OutOfBounds, "Width/Height needs to be in the range 1-32767");
    EXPECT_TRUE(NewPicture(1, 1).hasAlphaChannel());
}

class ShowResolution : public ::testing::TestWithParam<std::pair<int64_t, QSize>> {
protected:
    void SetUp() override
    {
        const int64_t resolution = GetParam().first;
        // The resolution is captured by value because the provider outlives SetUp. SetProvider
        // hands back the former provider, which TearDown reinstates.
        mPrevious = OpenShowPreferences::SetProvider([resolution] {
            OpenShowPreferences p;
            p.ImageResolution = resolution;
            return std::optional<OpenShowPreferences>(p);
        });
    }
    void TearDown() override { OpenShowPreferences::SetProvider(mPrevious); }
    OpenShowPreferences::Provider mPrevious;
};

TEST_P(ShowResolution, ScalesByThePreference)
{
    const QImage photo = filled(400, 200);
    const QImage scaled = ScalePhotoToShowResolution(photo);
    const QSize expected = GetParam().second;
    // A default QSize counts as empty and marks the resolutions for which no picture is expected.
    if (expected.isEmpty()) {
        EXPECT_TRUE(scaled.isNull());
    } else {
        EXPECT_EQ(scaled.size(), expected);
    }
    EXPECT_TRUE(ScalePhotoToShowResolution(QImage()).isNull());
}

// For a 400x200 photo, 1 keeps the size, 2 gives three quarters, 3 a half and 4 a quarter. 0 and 5
// lie just outside and yield a null picture, not an exception.
INSTANTIATE_TEST_SUITE_P(Values, ShowResolution,
                         ::testing::Values(std::pair<int64_t, QSize>{1, QSize(400, 200)},
                                           std::pair<int64_t, QSize>{2, QSize(300, 150)},
                                           std::pair<int64_t, QSize>{3, QSize(200, 100)},
                                           std::pair<int64_t, QSize>{4, QSize(100, 50)}, std::pair<int64_t, QSize>{0, QSize()},
                                           std::pair<int64_t, QSize>{5, QSize()}));

TEST(ScalePhotoToShowResolution, FullSizeIsTheSamePicture)
{
    const QImage photo = filled(8, 8);
    // Equal cache keys mean both images share the same pixel data, so full size makes no scaled
    // copy.
    EXPECT_EQ(ScalePhotoToShowResolution(photo, 1).cacheKey(), photo.cacheKey());
}

TEST(ScalePhotoToShowResolution, NoShowRaisesNilObject)
{
    // An empty provider stands for no open show. EXPECT_THROW lets the test go on after a failure,
    // so the former provider is put back either way.
    auto previous = OpenShowPreferences::SetProvider({});
    EXPECT_THROW(ScalePhotoToShowResolution(filled(8, 8)), NilObjectException);
    OpenShowPreferences::SetProvider(previous);
}

} // namespace
