/*
 * Checks the rules behind the photo panel without building a window: which buttons are usable, how
 * the four places of a set are counted, walked and closed up, how the lock changes, and how
 * pictures are scaled and read. Sets are written as lists of widths, so an expected arrangement is
 * simply another list and is compared whole. The lock test passes each result on to the next call,
 * so its steps depend on their order.
 */
#include "PhotoTestFiles.h"

#include "presets/documentation/PresetPhotoPanel.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PresetPhotoPanel::Buttons;

// Size and colour follow from the width, so photos of different widths differ. The + 1 keeps the
// height above zero for a width of 1.
FwPicture photo(int width)
{
    QImage img(width, width / 2 + 1, QImage::Format_RGB32);
    img.fill(QColor(width % 256, 40, 90));
    return FwPicture::fromImage(img);
}

// A set whose places hold the photos of the widths given (0: empty).
PhotoSet setOf(std::initializer_list<int> widths)
{
    PhotoSet s;
    int p = 1;
    for (int w : widths) {
        if (w > 0) {
            // Photo, caption and reference all derive from the width, which shows whether they
            // stay together when a slot moves.
            s.Slot(p).picture = photo(w);
            s.Slot(p).caption = QStringLiteral("c%1").arg(w);
            s.Slot(p).refId = w;
        }
        // Empty widths advance the place too: {10, 0, 30} fills places 1 and 3.
        ++p;
    }
    return s;
}

// `ordinal` is the shown photo's number among the `count` filled places, 0 when there is none;
// `rows` is the number of selected list rows.
struct ButtonCase {
    const char* name;
    bool preset;
    int count, ordinal;
    int64_t rows;
    Buttons expected;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class PhotoButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

// In the table, previous needs an ordinal above 1 and next one below the count; take and add need
// a free place, so four photos turn both off. Edit in channel mode needs exactly one selected row,
// while a preset with photos keeps it even with three.
TEST_P(PhotoButtonsTest, FollowTheModeTheCountAndTheSelection)
{
    const ButtonCase& c = GetParam();
    EXPECT_EQ(PresetPhotoPanel::ButtonsFor(c.preset, c.count, c.ordinal, c.rows), c.expected);
}

//                                prev   zoom   next   edit   take   add    remove copy
INSTANTIATE_TEST_SUITE_P(
    Table, PhotoButtonsTest,
    ::testing::Values(
        ButtonCase{"preset, four", true, 4, 2, 0, {true, true, true, true, false, false, true, true}},
        ButtonCase{"preset, none", true, 0, 0, 0, {false, false, false, false, true, true, false, true}},
        ButtonCase{"preset, last of two", true, 2, 2, 3, {true, true, false, true, true, true, true, true}},
        ButtonCase{"channel, four, two rows", false, 4, 1, 2, {false, true, true, false, false, false, false, true}},
        ButtonCase{"channel, four, one row", false, 4, 4, 1, {true, true, false, true, false, false, true, true}},
        ButtonCase{"channel, none, one row", false, 0, 0, 1, {false, false, false, true, true, true, false, true}},
        ButtonCase{"channel, two, three rows", false, 2, 1, 3, {false, true, true, false, true, true, true, true}}));

// A position is the place itself, an ordinal counts filled places: in {0, 20} the photo has
// position 2 and ordinal 1. A result of 0 means there is none.
TEST(PhotoSetTest, CountsAndNumbersTheFilledPlacesWhereTheyLie)
{
    const PhotoSet lone = setOf({0, 20});
    EXPECT_EQ(lone.Count(), 1);
    EXPECT_EQ(lone.FirstFree(), 1);
    EXPECT_EQ(lone.PositionOfOrdinal(1), 2);
    EXPECT_EQ(lone.PositionOfOrdinal(2), 0);
    EXPECT_EQ(lone.OrdinalOfPosition(2), 1);
    EXPECT_EQ(PresetPhotoPanel::NextPosition(lone, 2), 0);
    EXPECT_EQ(PresetPhotoPanel::PreviousPosition(lone, 2), 0);

    const PhotoSet gaps = setOf({10, 0, 30, 40});
    EXPECT_EQ(gaps.FirstFree(), 2);
    // The empty place 2 is skipped on the way from 1 to 3.
    EXPECT_EQ(PresetPhotoPanel::NextPosition(gaps, 1), 3);
    EXPECT_EQ(PresetPhotoPanel::PreviousPosition(gaps, 3), 1);
    EXPECT_EQ(PresetPhotoPanel::NextPosition(gaps, 4), 0);
    EXPECT_EQ(setOf({10, 20, 30, 40}).FirstFree(), 0);
}

// Compaction empties the given place and moves up the photos behind it, as far as the first gap:
// {10, 20, 30, 40} at 1 becomes {20, 30, 40}, but {10, 0, 30} at 1 becomes {0, 0, 30}.
TEST(PhotoSetTest, CompactionMovesTheLaterPhotosUpToTheFirstGap)
{
    const struct {
        const char* name;
        PhotoSet before;
        int at;
        PhotoSet after;
    } cases[] = {
        {"middle of three", setOf({10, 20, 30}), 2, setOf({10, 30})},
        {"first of four", setOf({10, 20, 30, 40}), 1, setOf({20, 30, 40})},
        {"last of three", setOf({10, 20, 30}), 3, setOf({10, 20})},
        {"only", setOf({10}), 1, setOf({})},
        {"beyond a gap stays", setOf({10, 0, 30}), 1, setOf({0, 0, 30})},
        {"outside 1-4 changes nothing", setOf({10, 20}), 0, setOf({10, 20})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoSet s = c.before;
        s.CompactAt(c.at);
        EXPECT_TRUE(s == c.after);
    }
    // The moved photo keeps its own bytes, caption and reference.
    PhotoSet s = setOf({10, 20, 30});
    // Copied beforehand, because the move empties slot 3.
    const PhotoSlot third = s.Slot(3);
    s.CompactAt(2);
    EXPECT_TRUE(s.Slot(2) == third);
    EXPECT_FALSE(s.Slot(3).IsFilled());
    EXPECT_EQ(s.Slot(3).refId, 0);
}

// The leading digits decide: "2.9" gives 2 and "1abc" gives 1, while a number outside 1 to 4 or no
// number gives 0.
TEST(PresetPhotoPanelTest, ADisplayActionNamesPhotosOneToFourOnly)
{
    const struct {
        const char* text;
        int n;
    } cases[] = {{"2.9", 2}, {"4", 4}, {"1abc", 1}, {"0", 0}, {"5", 0}, {"", 0}, {"x", 0}, {"-1", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PresetPhotoPanel::DisplayNumber(QString::fromLatin1(c.text)), c.n) << c.text;
}

TEST(PresetPhotoPanelTest, TheLockTogglesAndEnablingReleasesIt)
{
    using PresetPhotoPanel::LockIcon;
    PresetPhotoPanel::Lock l = PresetPhotoPanel::Enabled({}, true);
    EXPECT_TRUE(l.enabled);
    EXPECT_FALSE(l.locked);
    EXPECT_EQ(l.icon, LockIcon::Unlock);
    l = PresetPhotoPanel::Toggled(l);
    EXPECT_TRUE(l.locked);
    EXPECT_EQ(l.icon, LockIcon::Lock);
    l = PresetPhotoPanel::Enabled(l, false);
    EXPECT_TRUE(l.locked); // disabling keeps the lock
    // The icon shows the disabled state although the lock is still held.
    EXPECT_EQ(l.icon, LockIcon::UnlockDisabled);
    l = PresetPhotoPanel::Enabled(l, true);
    EXPECT_FALSE(l.locked);
    EXPECT_EQ(PresetPhotoPanel::Toggled(PresetPhotoPanel::Toggled(l)).icon, LockIcon::Unlock);
}

TEST(PresetPhotoPanelTest, AnUnknownResolutionStoresTheFullSizePhoto)
{
    // Left unfilled, since only sizes are compared: setting 3 halves both sides, and the unknown 7
    // acts like 0.
    const QImage picture(200, 100, QImage::Format_RGB32);
    EXPECT_EQ(PresetPhotoPanel::ScaledForShow(picture, 7).size(), QSize(200, 100));
    EXPECT_EQ(PresetPhotoPanel::ScaledForShow(picture, 0).size(), QSize(200, 100));
    EXPECT_EQ(PresetPhotoPanel::ScaledForShow(picture, 3).size(), QSize(100, 50));
}

// Only the program's allocation limit bounds a picture that is read: a long
// panorama is taken, a header promising gigabytes is not.
TEST(PresetPhotoPanelTest, AFileIsReadUnderTheAllocationLimitOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Very wide but small in memory: 21000 x 6 pixels at 4 bytes are 504,000 bytes.
    QImage panorama(21000, 6, QImage::Format_RGB32);
    panorama.fill(Qt::darkCyan);
    const QString wide = dir.filePath("panorama.png");
    ASSERT_TRUE(panorama.save(wide));
    EXPECT_EQ(PresetPhotoPanel::ReadPictureFile(wide).size(), QSize(21000, 6));

    const QString huge = dir.filePath("huge.png");
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // At 4 bytes a pixel, 40000 x 40000 would take 6.4 billion bytes.
    f.write(PngClaiming(40000, 40000));
    // Closing flushes the buffered bytes to disk before the file is read.
    f.close();
    EXPECT_TRUE(PresetPhotoPanel::ReadPictureFile(huge).isNull());
    EXPECT_TRUE(PresetPhotoPanel::ReadPictureFile(dir.filePath("missing.png")).isNull());
}

} // namespace
