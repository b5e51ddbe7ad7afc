/*
 * Drives the reference image window through clicks, typed cells, dispatched actions and menu
 * items, then compares its list with the image cache and the undo history. Changes travel as
 * commands through CommandHistory, and the window's list follows what they do to the cache. The
 * history is shared by the whole program, so the base fixture empties it around each test.
 * Questions to the user are answered by ScriptedPrompts and by replaceable function members of the
 * window, so no test waits for input. The later tests cover the add dialog, picture files, the
 * photo editor, copying and an Edit menu tied to the history.
 */
#include "commands/CommandHistory.h"
#include "db/TestShowDocument.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/reference/windReferenceImages.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <ostream>

namespace {

// Members are destroyed in reverse order, which the declarations rely on: the scope lets go of the
// prompts before they are gone, and the cache goes before the show document whose database its
// images use.
struct ReferenceWindow : ::testing::Test {
    ReferenceWindow()
    {
        CommandHistory::ClearCommandHistory();
        // The presenter keeps a pointer to this fixture, so the destructor has to replace it;
        // otherwise a later error would write into a destroyed string list. Tests that expect no
        // trouble check that the list stayed empty.
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
        cache->LoadCache();
    }
    ~ReferenceWindow() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
    }

    // Adds images numbered 1 to n, titled "Image 1", "Image 2" and so on, through the same command
    // the program uses.
    void addImages(int n)
    {
        for (int i = 1; i <= n; ++i) {
            auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
            image->ImageRefID = i;
            image->ImageTitle = QStringLiteral("Image %1").arg(i);
            CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, cache));
        }
        // Drops the add steps, so that a test's first undo reaches its own change and not this
        // preparation.
        CommandHistory::ClearCommandHistory();
    }
    // The row (the cache's index) of the image numbered `ref`: the cache keeps
    // the order the database gives, which follows no number.
    int indexOf(int64_t ref) const
    {
        // The upper bound is the last valid index and not a count, hence the <=. A number no image
        // carries gives -1, which callers check before they use it as a row.
        for (int64_t i = 0; i <= cache->GetImageCacheUbound(); ++i)
            if (cache->GetImageByIndex(i)->ImageRefID == ref)
                return int(i);
        return -1;
    }

    TestShowDocument show;
    CReferenceImageCachePtr cache = std::make_shared<CReferenceImageCache>();
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QStringList errors;
};

TEST_F(ReferenceWindow, LaysOutItsListAndButtonsAndGrowsWithTheWindow)
{
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    EXPECT_EQ(window.windowTitle(), "Reference Images");
    EXPECT_TRUE(CaptionsFit(&window));
    FwListBox* list = window.listImages;
    EXPECT_EQ((QStringList{list->Heading(0), list->Heading(1), list->Heading(2), list->Heading(3), list->Heading(4)}),
              (QStringList{"ID", "Name", "Picture", "Annotation", "Image"}));
    // These four widths add up to 330, the left edge of the Image column; the painting tests
    // compute their sample points from the same sum.
    EXPECT_EQ((std::vector<int64_t>{list->WidthActual(0), list->WidthActual(1), list->WidthActual(2), list->WidthActual(3)}),
              (std::vector<int64_t>{40, 150, 70, 70}));
    EXPECT_EQ(list->RowHeight(), 150);
    EXPECT_TRUE(list->HasBorder());
    EXPECT_FALSE(list->ColumnsResizable());
    EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridThinDotted);
    EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridThinDotted);
    EXPECT_EQ(window.bevlAdd->geometry(), QRect(20, 360, 22, 22));
    EXPECT_EQ(window.bevlRemove->geometry(), QRect(42, 360, 22, 22));
    EXPECT_EQ(window.bevlEdit->geometry(), QRect(76, 360, 60, 22));
    EXPECT_EQ(window.bevlRemove->text(), "-");
    const QSize listSize = list->size();
    // The list takes up the whole growth, while the buttons keep their size and x and move down
    // with the bottom edge: y goes from 360 to 410 for 50 more pixels of height.
    window.resize(window.size() + QSize(100, 50));
    EXPECT_EQ(window.bevlEdit->geometry(), QRect(76, 410, 60, 22));
    EXPECT_EQ(list->size(), listSize + QSize(100, 50));
}

TEST_F(ReferenceWindow, PaintsRowsInAlternatingStripesAndSelectsNoImageCell)
{
    addImages(2);
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    FwListBox* list = window.listImages;
    // Samples the Image column, at 330 + 40 = 370 with the default widths, halfway down the first
    // row of 150 pixels. Adding 150 to y gives the same spot in the second row. These images have
    // no picture, so the bare stripe is visible there.
    const int x = int(list->WidthActual(0) + list->WidthActual(1) + list->WidthActual(2) + list->WidthActual(3)) + 40;
    const int y = list->HeaderHeight() + 75;
    const QImage shot = list->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(x, y)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(shot.pixel(x, y + 150)), QColor(235, 235, 245));
}

TEST_F(ReferenceWindow, DeletingKeepsTheRowNumberSelectedAndUndoBringsTheRowBack)
{
    addImages(5);
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    ASSERT_EQ(window.listImages->ListCount(), 5);
    window.listImages->ListIndex(3);
    // Read before the deletion, because the order of the rows is not known in advance; the title
    // of row 4 must turn up in row 3 afterwards.
    const QString next = window.listImages->Cell(4, 1);
    window.bevlRemove->click();
    EXPECT_EQ(window.listImages->ListCount(), 4);
    EXPECT_EQ(window.listImages->ListIndex(), 3);
    EXPECT_EQ(window.listImages->Cell(3, 1), next);
    // Row 3 is now the last of four. Deleting it leaves rows 0 to 2, so the old row number no
    // longer exists and the selection becomes -1 instead of moving up.
    window.bevlRemove->click();
    EXPECT_EQ(window.listImages->ListCount(), 3);
    EXPECT_EQ(window.listImages->ListIndex(), -1);
    window.bevlRemove->click(); // nothing selected: nothing happens
    EXPECT_EQ(window.listImages->ListCount(), 3);
    // Two undos are enough to get from three rows back to five, so each deletion was one step and
    // the click without a selection left nothing in the history.
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.listImages->ListCount(), 5);
    EXPECT_TRUE(errors.isEmpty());
}

// One text typed into the ID cell of image 2. The stored number is the one that image has
// afterwards, which is still 2 when the text is refused; an empty message means that no prompt may
// appear.
struct IdCase {
    const char* name;
    QString typed;
    int64_t stored;
    QString message;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class ReferenceIdCell : public ReferenceWindow, public ::testing::WithParamInterface<IdCase> {};

TEST_P(ReferenceIdCell, StoresWholeNumbersAndRefusesTakenOrMissingOnes)
{
    const IdCase& c = GetParam();
    addImages(2);
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    const int row = indexOf(2);
    ASSERT_GE(row, 0);
    // The UUID identifies the image while its number changes. Finding the stored number again and
    // comparing UUIDs shows that this very image was renumbered, and not that another one happens
    // to have the number.
    const QString uuid = cache->GetImageByIndex(row)->UUID;
    // Typed into the cell; the edit's end reaches the window after the list's event.
    window.listImages->EditCell(row, 0);
    ASSERT_TRUE(window.listImages->ActiveCell());
    window.listImages->ActiveCell()->setText(c.typed);
    window.listImages->CloseActiveCell(true);
    QCoreApplication::processEvents();
    // Looked up afresh instead of reusing the old row, since the number that led to it may have
    // changed.
    const int now = indexOf(c.stored);
    ASSERT_GE(now, 0);
    EXPECT_EQ(cache->GetImageByIndex(now)->UUID, uuid);
    EXPECT_EQ(window.listImages->Cell(now, 0), QString::number(c.stored));
    EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
}

// Expected for text without a number, for zero, and for a fraction that becomes zero.
const QString kRefused = "Reference ID must be a number other than 0.";

// The text is read from its start and cut to a whole number before the checks: "12.9" gives 12,
// "-0.7" gives 0 and is refused, and "1abc" gives 1, which the other image has. Typing the image's
// own number counts as taken too. The value is 64 bits wide, so 4294967296 survives, while 1e30 is
// held at the largest int64_t.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceIdCell,
                         ::testing::Values(IdCase{"fraction_dropped", "12.9", 12, ""}, IdCase{"negative_kept", "-4", -4, ""},
                                           IdCase{"own_number_is_taken", "2", 2, "Reference ID already exists."},
                                           IdCase{"another_number_is_taken", "1abc", 2, "Reference ID already exists."},
                                           IdCase{"no_number", "abc", 2, kRefused}, IdCase{"zero", "0", 2, kRefused},
                                           IdCase{"zero_after_truncation", "-0.7", 2, kRefused},
                                           IdCase{"past_32_bits", "4294967296", 4294967296, ""},
                                           IdCase{"hexadecimal", "&h10", 16, ""},
                                           IdCase{"past_64_bits", "1e30", std::numeric_limits<int64_t>::max(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReferenceWindow, NamesAndSwitchesGoThroughCommands)
{
    addImages(1);
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    // The action carries only the row number, so the new title has to be in the cell before the
    // dispatch. An empty title is accepted.
    window.listImages->Cell(0, 1, "");
    window.UserActionDispatch("Change Name", QVariant::fromValue<qint64>(0));
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "");
    window.UserActionDispatch("Hide Picture", QVariant::fromValue<qint64>(0));
    EXPECT_FALSE(window.listImages->CellCheck(0, 2));
    EXPECT_FALSE(cache->GetImage(1)->ImageDisplayPicture);
    // Hiding and then showing makes two separate steps. The single undo below takes back the
    // showing alone, so the check mark must be off again.
    window.UserActionDispatch("Hide Annotation", QVariant::fromValue<qint64>(0));
    window.UserActionDispatch("Show Annotation", QVariant::fromValue<qint64>(0));
    EXPECT_TRUE(window.listImages->CellCheck(0, 3));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Reference Image");
    CommandHistory::UndoCommand();
    EXPECT_FALSE(window.listImages->CellCheck(0, 3));
    window.UserActionDispatch("Hide Picture", QVariant::fromValue<qint64>(7)); // no such row
    window.UserActionDispatch("Something else", {});
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ReferenceWindow, ThumbnailsShowThePictureDimmedWhenItsDisplayIsOff)
{
    auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
    image->ImageRefID = 1;
    // At 400 x 300 the picture is exactly twice the thumbnail's 200 x 150 in both directions, so
    // it fills the thumbnail and pixel (100, 75) lies in its middle.
    QImage pixels(400, 300, QImage::Format_RGB32);
    pixels.fill(QColor(0, 0, 0));
    image->ImageData = FwPicture::fromImage(pixels);
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, cache));
    auto bare = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
    bare->ImageRefID = 2;
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(bare, cache));
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    // The row is looked up by number because the cache's order is not the order of adding. It is
    // used again below, as the later edits leave the image's number alone.
    const int pictured = indexOf(1);
    const QImage shown = window.listImages->CellTag(pictured, 4).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(200, 150));
    EXPECT_LT(qRed(shown.pixel(100, 75)), 20);
    EXPECT_TRUE(window.listImages->CellTag(indexOf(2), 4).value<QImage>().isNull()); // no picture, no thumbnail
    window.UserActionDispatch("Hide Picture", QVariant::fromValue<qint64>(pictured));
    const QImage dimmed = window.listImages->CellTag(pictured, 4).value<QImage>();
    // Dimming brightens black: the pixel that was below 20 must now be above 80. GreyPicture,
    // tested further down, turns a channel of 0 into 96.
    EXPECT_GT(qRed(dimmed.pixel(100, 75)), 80);

    // Another picture of the same size shows at the next refresh.
    pixels.fill(QColor(250, 250, 0));
    auto shownImage = cache->GetImage(1);
    shownImage->ImageData = FwPicture::fromImage(pixels);
    shownImage->ImageDisplayPicture = true;
    // The size is still 400 x 300 and only the pixels differ, so a thumbnail reused on account of
    // its size would show up here as black.
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(shownImage, cache));
    const QImage changed = window.listImages->CellTag(pictured, 4).value<QImage>();
    // Bounds are used instead of exact values because scaling or encoding may shift a colour
    // slightly; 250 in red and 0 in blue still pass clearly.
    EXPECT_GT(qRed(changed.pixel(100, 75)), 230);
    EXPECT_LT(qBlue(changed.pixel(100, 75)), 20);

    // A white picture keeps its white in the thumbnail; the painting makes it transparent.
    pixels.fill(Qt::white);
    shownImage = cache->GetImage(1);
    shownImage->ImageData = FwPicture::fromImage(pixels);
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(shownImage, cache));
    const QImage white = window.listImages->CellTag(pictured, 4).value<QImage>();
    EXPECT_EQ(qAlpha(white.pixel(100, 75)), 255);
    EXPECT_GT(qRed(white.pixel(100, 75)), 240);
}

// The white of a thumbnail is drawn transparent, so a row's stripe shows
// through it; every other colour, near-white included, is drawn as it is.
TEST_F(ReferenceWindow, AThumbnailsWhiteShowsTheRowsStripe)
{
    // The picture has the thumbnail's own size, so its halves keep their places: columns 0 to 99
    // are white and 100 to 199 black.
    QImage pixels(200, 150, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    for (int y = 0; y < 150; ++y)
        for (int x = 100; x < 200; ++x)
            pixels.setPixel(x, y, qRgb(0, 0, 0));
    // Both images get the same picture, so it does not matter which of them the cache puts in
    // which row.
    for (int64_t ref : {1, 2}) {
        auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
        image->ImageRefID = ref;
        image->ImageData = FwPicture::fromImage(pixels);
        CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, cache));
    }
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    FwListBox* list = window.listImages;
    // With the default widths this is 331. The samples below then fall at 381, inside the white
    // half, and at 481, inside the black half.
    const int left = int(list->WidthActual(0) + list->WidthActual(1) + list->WidthActual(2) + list->WidthActual(3)) + 1;
    const QImage shot = list->grab().toImage();
    for (int row : {0, 1}) {
        const int y = list->HeaderHeight() + row * 150 + 75;
        const QColor stripe = row == 0 ? QColor(255, 255, 255) : QColor(235, 235, 245);
        EXPECT_EQ(QColor(shot.pixel(left + 50, y)), stripe) << row;
        EXPECT_EQ(QColor(shot.pixel(left + 150, y)), QColor(0, 0, 0)) << row;
    }

    // Pure white is the one colour to become transparent. A pixel a single step away in red, 254
    // instead of 255, must come out opaque and unchanged, so the match has no tolerance.
    QImage marks(3, 1, QImage::Format_RGB32);
    marks.setPixel(0, 0, qRgb(255, 255, 255));
    marks.setPixel(1, 0, qRgb(254, 255, 255));
    marks.setPixel(2, 0, qRgb(10, 20, 30));
    const QImage marked = windReferenceImages::WhiteTransparent(marks);
    EXPECT_EQ(qAlpha(marked.pixel(0, 0)), 0);
    EXPECT_EQ(marked.pixel(1, 0), qRgba(254, 255, 255, 255));
    EXPECT_EQ(marked.pixel(2, 0), qRgba(10, 20, 30, 255));
}

TEST(GreyPicture, LowersContrastAroundTheMiddleAndKeepsAlphaAndSize)
{
    EXPECT_TRUE(windReferenceImages::GreyPicture(QImage()).isNull());
    // ARGB32 stores colours that are not multiplied by alpha, so the channels of a
    // half-transparent pixel can be compared directly with the ones set here.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(128, 128, 128, 255));
    picture.setPixel(1, 0, qRgba(0, 255, 128, 40));
    picture.setPixel(2, 0, qRgba(100, 200, 128, 0));
    picture.setPixel(0, 1, qRgba(255, 255, 255, 255));
    picture.setPixel(1, 1, qRgba(0, 0, 0, 255));
    picture.setPixel(2, 1, qRgba(128, 0, 255, 128));
    const QImage grey = windReferenceImages::GreyPicture(picture);
    ASSERT_EQ(grey.size(), picture.size());
    EXPECT_EQ(grey.pixel(0, 0), qRgba(128, 128, 128, 255));
    // The results fit a quarter of the distance from 128: 0 lies 128 below and gives 128 - 32 =
    // 96, 255 lies 127 above and gives 128 + 31 = 159 with the fraction dropped, and 128 stays.
    // The alpha of 40 passes through untouched.
    const QRgb p = grey.pixel(1, 0);
    EXPECT_EQ(qAlpha(p), 40);
    EXPECT_EQ(qRed(p), 96);
    EXPECT_EQ(qGreen(p), 159);
    EXPECT_EQ(qBlue(p), 128);
    // A fully transparent pixel is checked for its alpha alone; its colour cannot be seen.
    EXPECT_EQ(qAlpha(grey.pixel(2, 0)), 0);
}

} // namespace

#include "photos/reference/dlogAddReferenceImage.h"

#include <QDataStream>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The dialog answers 1 for loading a file, 2 for copying an image and 0 for giving up. Return
// without touching a button gives 1, so loading is the preset choice. The window tests below
// return the same numbers from mAskAddKind.
TEST(AddReferenceImageDialog, AnswersTheChoiceAndPutsOKLeftOfCancel)
{
    struct Case {
        const char* name;
        std::function<void(dlogAddReferenceImage&)> act;
        int64_t expected;
    };
    const std::vector<Case> cases{
        {"return_loads_a_file", [](dlogAddReferenceImage& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"copy_and_ok",
         [](dlogAddReferenceImage& d) {
             d.radoCopy->setChecked(true);
             d.pushOK->click();
         },
         2},
        {"escape", [](dlogAddReferenceImage& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0},
        {"cancel", [](dlogAddReferenceImage& d) { d.pushCancel->click(); }, 0},
    };
    for (const Case& c : cases) {
        dlogAddReferenceImage dialog;
        EXPECT_EQ(dialog.pushOK->x(), 121);
        EXPECT_EQ(dialog.pushCancel->x(), 213);
        EXPECT_TRUE(CaptionsFit(&dialog));
        // Queued before ShowDialog so that the action runs once the dialog's event loop is turning
        // and can end it; an action placed after the call would come too late. With the dialog as
        // context, the timer cannot fire after the dialog is destroyed.
        QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
        EXPECT_EQ(dialog.ShowDialog(), c.expected) << c.name;
    }
}

// An uncompressed 24-bit TGA (version 2, with its footer) file of one colour.
QByteArray tgaFile(int width, int height)
{
    // The header takes 18 bytes, and fields left at zero mean no colour map, no image ID and an
    // origin at 0. An 8 x 4 file comes to 18 + 96 + 26 = 140 bytes.
    QByteArray data(18, '\0');
    data[2] = 2;
    // Width and height are stored low byte first, so 640 would become 0x80 and 0x02.
    data[12] = char(width & 0xFF);
    data[13] = char(width >> 8);
    data[14] = char(height & 0xFF);
    data[15] = char(height >> 8);
    data[16] = 24;
    for (int i = 0; i < width * height; ++i)
        data.append("\x20\x40\x80", 3);
    // The 26-byte footer consists of two empty 4-byte offsets, the 16-letter signature, a full
    // stop and a closing zero byte.
    data.append(QByteArray(8, '\0'));
    data.append("TRUEVISION-XFILE.", 17);
    data.append('\0');
    return data;
}

TEST_F(ReferenceWindow, AddsPictureFilesAsTheyAreAndNothingForAFileThatIsNoPicture)
{
    addImages(2);
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("stage left.jpeg");
    QImage pixels(640, 480, QImage::Format_RGB32);
    pixels.fill(QColor(10, 120, 200));
    ASSERT_TRUE(pixels.save(jpeg, "JPEG"));
    const QString text = dir.filePath("notes.jpg");
    const QString tga = dir.filePath("truss.tga");
    for (auto [path, bytes] : std::vector<std::pair<QString, QByteArray>>{{text, "not a picture"}, {tga, tgaFile(8, 4)}}) {
        // Declared inside the loop, so each file is flushed and closed before the window tries to
        // read it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    windReferenceImages window(cache);
    // Stands in for the add dialog and answers "load a file", so a click on the add button goes
    // straight to the file prompt.
    window.mAskAddKind = [](windReferenceImages&) { return int64_t(1); };
    window.ShowReferenceImageWindow();

    prompts.answerFile(jpeg);
    window.bevlAdd->click();
    ASSERT_EQ(window.listImages->ListCount(), 3);
    auto added = cache->GetImage(3);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->ImageTitle, "stage left.jpeg");
    EXPECT_EQ(added->ImageFileName, "stage left.jpeg");
    // The new image gets the number after the existing 1 and 2. Its title and file name are the
    // bare name without the folder.
    EXPECT_EQ(added->ImageRefID, 3);
    EXPECT_TRUE(added->ImageVectorData.isEmpty());
    QFile file(jpeg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing with the file byte for byte shows that the JPEG is kept as it is; encoding it
    // again would lose quality and alter the bytes.
    EXPECT_EQ(added->ImageData.bytes(), file.readAll());
    EXPECT_EQ(window.listImages->ListIndex(), -1);

    prompts.answerFile(text);
    window.bevlAdd->click();
    EXPECT_EQ(window.listImages->ListCount(), 3);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "no message for a file that is no picture";
    // A refused file must also leave the window with its ordinary pointer.
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    // A file past any picture's size is refused before it is read, even
    // when it opens with a good picture (the rest is a hole on disk).
    const QString huge = dir.filePath("huge.jpg");
    ASSERT_TRUE(QFile::copy(jpeg, huge));
    {
        QFile f(huge);
        // ReadWrite keeps the copied JPEG at the start of the file. WriteOnly would empty it
        // first, and the file could then be refused merely for holding no picture.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(513LL * 1024 * 1024));
    }
    prompts.answerFile(huge);
    window.bevlAdd->click();
    EXPECT_EQ(window.listImages->ListCount(), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());

    prompts.answerFile(tga);
    window.bevlAdd->click();
    ASSERT_EQ(window.listImages->ListCount(), 4);
    ASSERT_TRUE(cache->GetImage(4));
    EXPECT_EQ(cache->GetImage(4)->ImageData.image().size(), QSize(8, 4));

    // A picture with transparent parts is kept as loaded: the record's own
    // encoding stores it, nothing is put under it first.
    const QString png = dir.filePath("gel.png");
    // All pixels but one are fully transparent and carry a dark colour. Had the picture been laid
    // on white, pixel (3, 2) would come back white, which the last check rules out.
    QImage clear(6, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(30, 60, 90, 0));
    clear.setPixel(0, 0, qRgba(200, 0, 0, 255));
    ASSERT_TRUE(clear.save(png, "PNG"));
    prompts.answerFile(png);
    window.bevlAdd->click();
    ASSERT_EQ(window.listImages->ListCount(), 5);
    ASSERT_TRUE(cache->GetImage(5));
    EXPECT_EQ(cache->GetImage(5)->ImageData.bytes(), FwPicture::fromImage(QImage(png)).bytes());
    EXPECT_NE(QColor(cache->GetImage(5)->ImageData.image().pixel(3, 2)), QColor(Qt::white));

    prompts.answerFile(QString()); // the file dialog cancelled
    window.bevlAdd->click();
    // Answer 0 ends the add before any file is asked for, so no scripted file is needed for the
    // second click.
    window.mAskAddKind = [](windReferenceImages&) { return int64_t(0); };
    window.bevlAdd->click();
    EXPECT_EQ(window.listImages->ListCount(), 5);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ReferenceWindow, EditOpensThePhotoEditorOnTheSelectedImageAndDoneStoresTheEdit)
{
    addImages(2);
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    dlogPhotoEdit* opened = nullptr;
    // The hook hands over the editor as it opens. The click returns while the editor is still
    // open, so the test can go on working with it through this pointer.
    window.mOpenedEditor = [&](dlogPhotoEdit& editor) { opened = &editor; };
    window.bevlEdit->click(); // nothing selected: no editor
    EXPECT_EQ(opened, nullptr);
    window.listImages->ListIndex(indexOf(2));
    window.bevlEdit->click();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->editDescription()->text(), "Image 2");
    opened->editDescription()->setText("Truss");
    opened->pushDone()->click();
    EXPECT_EQ(cache->GetImage(2)->ImageTitle, "Truss");
    EXPECT_EQ(window.listImages->Cell(indexOf(2), 1), "Truss");
    // One undo brings the old title back, so Done stored its edit as a single step in the history.
    CommandHistory::UndoCommand();
    EXPECT_EQ(cache->GetImage(2)->ImageTitle, "Image 2");
}

TEST_F(ReferenceWindow, CopyingAnImageAddsTheCopyAsOneUndoableStep)
{
    addImages(1);
    windReferenceImages window(cache);
    window.mAskAddKind = [](windReferenceImages&) { return int64_t(2); };
    window.ShowReferenceImageWindow();
    bool cancel = true;
    // The flag is captured by reference, so the same hook cancels the first run and accepts the
    // second after the flag is changed. Index 0 is the sole image there is to copy.
    window.mRunCopyDialog = [&](dlogCopyReferencePhoto& d) {
        d.popmSrcReference->setCurrentIndex(0);
        (cancel ? d.pushCancel : d.pushOK)->click();
    };
    window.bevlAdd->click();
    EXPECT_EQ(window.listImages->ListCount(), 1);
    cancel = false;
    window.bevlAdd->click();
    ASSERT_EQ(window.listImages->ListCount(), 2);
    ASSERT_TRUE(cache->GetImage(2));
    // The copy takes over the title but gets a number of its own, 2.
    EXPECT_EQ(cache->GetImage(2)->ImageTitle, "Image 1");
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.listImages->ListCount(), 1);
}

} // namespace

#include "platform/menus/MenuHandlerTable.h"
#include "platform/menus/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Builds a small menu bar with Undo and Redo under Edit. The item names matter more than the
// captions: handlers are registered under them and the test finds the actions by them.
MenuItem::Ptr menuBarWithEdit()
{
    auto root = MenuItem::Make();
    auto edit = MenuItem::Make("&Edit");
    edit->Name = "EditMenu";
    auto undo = MenuItem::Make("&Undo");
    undo->Name = "EditUndo";
    undo->Shortcut = QKeySequence("Ctrl+Z");
    auto redo = MenuItem::Make("Redo");
    redo->Name = "EditRedo";
    redo->Shortcut = QKeySequence("Ctrl+Shift+Z");
    edit->Append(undo);
    edit->Append(redo);
    root->Append(edit);
    return root;
}

// The handler table belongs to the application and outlives each test, so whatever the constructor
// adds the destructor has to remove, or the handlers would stay behind for later tests.
struct ReferenceWindowMenus : ReferenceWindow {
    ReferenceWindowMenus()
    {
        MenuHandlerTable::Application().Add("EditUndo", [] {
            CommandHistory::UndoCommand();
            return true;
        });
        MenuHandlerTable::Application().Add("EditRedo", [] {
            CommandHistory::RedoCommand();
            return true;
        });
    }
    ~ReferenceWindowMenus() override
    {
        MenuHandlerTable::Application().Remove("EditUndo");
        MenuHandlerTable::Application().Remove("EditRedo");
    }
};

TEST_F(ReferenceWindowMenus, UndoAndRedoFollowTheHistoryAndRunTheApplicationsHandlers)
{
    addImages(1);
    windReferenceImages window(cache);
    window.SetMenuBar(menuBarWithEdit());
    window.ShowReferenceImageWindow();
    // The same place as in the window without a menu bar, so the bar does not push the contents
    // down.
    EXPECT_EQ(window.bevlAdd->geometry(), QRect(20, 360, 22, 22));
    QAction* undo = window.MenuBar()->findChild<QAction*>("EditUndo");
    QAction* redo = window.MenuBar()->findChild<QAction*>("EditRedo");
    ASSERT_TRUE(undo && redo);
    // addImages emptied the history, so both items start disabled although an image was added.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Can't Undo");
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(redo->text(), "Can't Redo");

    window.listImages->ListIndex(0);
    window.bevlRemove->click();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo Delete Reference Image");
    // Triggering a disabled QAction does nothing, so the row comes back only if the item was
    // really enabled by the deletion.
    undo->trigger();
    EXPECT_EQ(window.listImages->ListCount(), 1);
    EXPECT_EQ(undo->text(), "Can't Undo");
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), "Redo Delete Reference Image");
    redo->trigger();
    EXPECT_EQ(window.listImages->ListCount(), 0);
    EXPECT_TRUE(errors.isEmpty());

    // Opened after an undo from elsewhere (the show window's menu), the Edit menu shows the history as it stands.
    CommandHistory::UndoCommand();
    QMenuBar* bar = window.MenuBar();
    // value(0) gives null instead of failing when the bar has no entries, which the assertion then
    // reports.
    QAction* editMenu = bar->actions().value(0);
    ASSERT_TRUE(editMenu && editMenu->menu());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(editMenu).center());
    // The menu may appear only after further events, so the test lets them run for up to a second
    // before it reads the texts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editMenu->menu()->isVisible(); }, 1000));
    EXPECT_EQ(undo->text(), "Can't Undo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "Redo Delete Reference Image");
    editMenu->menu()->close();
}

} // namespace
