/*
 * These tests open a new show's window with the photo links installed and check which pages offer
 * a view for downloaded images, that one watch folder window is reused, and that photo editors get
 * the same settings. The resize tests store a preset with two photos, set the resize module's
 * shared settings, start a run from the debug menu entry or by dialog name, and read the record
 * back to compare bytes and undo state. The settings and the command history are reached through
 * static calls and outlive a test, so the resize fixture clears them both before and after each
 * one.
 */
#include "NewShowWindowTest.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/PhotoWindowLinks.h"
#include "photos/intake/IDownloadedImageViews.h"
#include "photos/resize/ResizeImages.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/resize/dlogResizeProgress.h"
#include "photos/intake/floatWatchFolder.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QBuffer>
#include <QImageReader>
#include <QStackedWidget>

namespace {

// A patterned photo: encoding it again would change its bytes.
QByteArray jpeg(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The channels wrap at 256, so neighbouring pixels differ: in a red photo the pixel at x 10, y
    // 2 gets red (255 + 70) % 256 = 69, green 10 and blue 20.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor((colour.red() + x * 7) % 256, (colour.green() + y * 5) % 256, (x * y) % 256));
    return FwPicture::fromImage(img).bytes();
}

QSize sizeOf(const QByteArray& bytes)
{
    // QBuffer needs a non-const array that outlives it, hence the local copy. QImageReader gives
    // an invalid size for bytes it cannot read, so a broken photo fails the size checks.
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return QImageReader(&b).size();
}

class PhotoLinks : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        PhotoWindowLinks::Install();
    }
    void TearDown() override
    {
        // The watch folder window is reached through a static Instance(), so one left open would
        // be found by the next test. When no window exists the pointer is null and delete does
        // nothing.
        delete floatWatchFolder::Instance();
        NewShowWindowTest::TearDown();
    }
};

TEST_F(PhotoLinks, ThePreviewTakesOnlyThePresetAndCueListPages)
{
    IDownloadedImageViews* views = IDownloadedImageViews::Current();
    ASSERT_TRUE(views);
    using View = IDownloadedImageViews::View;
    // The order matters: going from page 4 to page 5 also proves that a view offered before is
    // dropped again.
    const std::pair<int, View> pages[] = {{0, View::None}, {2, View::PresetDocumentation}, {4, View::CueList}, {5, View::None}};
    for (auto [page, expected] : pages) {
        window->pageMain()->setCurrentIndex(page);
        EXPECT_EQ(views->ShownView(), expected) << page;
    }
    // No cue is shown, so the cue list takes no photo.
    EXPECT_FALSE(views->CanAddPhoto(View::CueList));
}

TEST_F(PhotoLinks, TheMenuOpensOneWatchFolderWindow)
{
    // The window is first opened by its dialog name and then through the menu method; both ways
    // must end at the same instance.
    MainWindowDialogs::Open(QStringLiteral("floatWatchFolder"), *window);
    floatWatchFolder* first = floatWatchFolder::Instance();
    ASSERT_TRUE(first);
    window->Menu_SetupImageWatchFolder();
    EXPECT_EQ(floatWatchFolder::Instance(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(PhotoLinks, EditorsShareTheShowsReferenceImagesAndRememberedSettings)
{
    const PhotoEditContext a = dlogPhotoEdit::DefaultContext();
    const PhotoEditContext b = dlogPhotoEdit::DefaultContext();
    EXPECT_EQ(a.ReferenceImages, window->ReferenceImageCache());
    // Two null states would compare equal, so the state must exist before the comparison below
    // means anything.
    ASSERT_TRUE(a.ControlState);
    EXPECT_EQ(a.ControlState, b.ControlState);
}

// The preset documentation shows a preset with two 400 x 300 photos; the
// module is set for a run at 50 % under the debug menu's "EOS" entry.
class PresetPhotoResize : public PhotoLinks {
protected:
    void SetUp() override
    {
        PhotoLinks::SetUp();
        ResizeImages::ResetSettings();
        CPresetData_PresetInfo entry(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("1");
        entry.Image1 = FwPicture::fromBytes(jpeg(400, 300, Qt::red));
        entry.Image2 = FwPicture::fromBytes(jpeg(400, 300, Qt::green));
        entry.Save();
        uuid = entry.GetUUID();
        // These bytes are the reference for every later comparison, both for "unchanged" and for
        // "undone".
        original = {entry.Image1.bytes(), entry.Image2.bytes()};
        window->pageMain()->setCurrentIndex(2);
        window->PresetDocumentationView()->DisplayPresetInfo(entry.PresetType, entry.PresetID, uuid);
        // From here on, anything that can be undone comes from the test's own run.
        CommandHistory::ClearCommandHistory();
        auto& s = ResizeImages::CurrentSettings();
        s.ModifyImageType = ResizeImages::eModifyImageType::PresetImages;
        // Half of 400 x 300 gives the 200 x 150 the tests expect.
        s.ScaleFactor = 0.5;
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        ResizeImages::ResetSettings();
        PhotoLinks::TearDown();
    }
    // Loads a fresh record by its uuid, so the tests see what the show file holds and not what the
    // view or an earlier record object keeps. The order matches that of the original list.
    QList<QByteArray> stored() const
    {
        CPresetData_PresetInfo entry(uuid, window->ShowDB(), CPresetData_PresetInfo::kTableName);
        return {entry.ReadImage(1).bytes(), entry.ReadImage(2).bytes()};
    }
    // The entry takes no arguments about photos: what is resized depends on the flags in
    // CurrentSettings() and on the uuid list, which must be set first.
    void chooseDebugEntry() { DebugMenuItem(QStringLiteral("EOS..."), QStringLiteral("EOS")).Event_Action(); }
    bool progressLeftOpen() const
    {
        // A closed dialog may still be a child of the window, so only a visible one counts as left
        // open.
        for (auto* dialog : window->findChildren<dlogResizeProgress*>())
            if (dialog->isVisible())
                return true;
        return false;
    }

    QString uuid;
    QList<QByteArray> original;
};

TEST_F(PresetPhotoResize, TheShownPhotoIsResizedAtOnceAsTheViewsOwnEdit)
{
    ResizeImages::CurrentSettings().ResizeCurrentlyViewed = true;
    chooseDebugEntry();
    const QList<QByteArray> after = stored();
    EXPECT_EQ(sizeOf(after[0]), QSize(200, 150));
    // ResizePicture changes its argument in place, so running it on the original bytes with the
    // same settings gives the exact bytes the view should have stored.
    FwPicture resized = FwPicture::fromBytes(original[0]);
    ASSERT_TRUE(ResizeImages::ResizePicture(resized, ResizeImages::CurrentSettings()));
    EXPECT_EQ(after[0], resized.bytes()) << "stored as the resize encoded it, not encoded again";
    EXPECT_EQ(after[1], original[1]) << "only the photo on show";
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize Preset Photo");
    EXPECT_FALSE(progressLeftOpen());
    CommandHistory::UndoCommand();
    // A single undo must bring back the original bytes, which also gives the next step a 400 x 300
    // photo to start from.
    EXPECT_EQ(stored(), original);

    // The rule leaves a photo at its minimum alone: nothing is stored.
    CommandHistory::ClearCommandHistory();
    auto& s = ResizeImages::CurrentSettings();
    s.DoNotResizeSmallerThan = true;
    // The minimum equals the photo's own size, and scaling by 0.5 would go below it to 200 x 150,
    // so the photo must stay as it is.
    s.MinimumWidth = 400;
    s.MinimumHeight = 300;
    MainWindowDialogs::Open(QStringLiteral("dlogResizeProgress"), *window, {0});
    EXPECT_EQ(stored(), original);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetPhotoResize, WithNoPhotoOnShowNothingChanges)
{
    // This second preset is saved without images and then shown, so the view has no photo to
    // resize. stored() still reads the first preset, which must not be touched in its place.
    CPresetData_PresetInfo empty(window->ShowDB(), CPresetData_PresetInfo::kTableName);
    empty.PresetType = QStringLiteral("Color");
    empty.PresetID = QStringLiteral("2");
    empty.Save();
    window->PresetDocumentationView()->DisplayPresetInfo(empty.PresetType, empty.PresetID, empty.GetUUID());
    ResizeImages::CurrentSettings().ResizeCurrentlyViewed = true;
    chooseDebugEntry();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(progressLeftOpen());
    EXPECT_EQ(stored(), original);
}

TEST_F(PresetPhotoResize, TheDebugEntryRunsTheListTheModuleHoldsOnce)
{
    auto& s = ResizeImages::CurrentSettings();
    s.ResizeSelected = true;
    // The list is returned by reference, so this assignment fills the module's own list. Both
    // photos of a listed preset are resized, not just the one on show.
    ResizeImages::PresetUUIDList() = {uuid};
    chooseDebugEntry();
    const QList<QByteArray> after = stored();
    EXPECT_EQ(sizeOf(after[0]), QSize(200, 150));
    EXPECT_EQ(sizeOf(after[1]), QSize(200, 150));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize preset images");
    EXPECT_TRUE(ResizeImages::PresetUUIDList().isEmpty());
    EXPECT_FALSE(progressLeftOpen());

    // The run emptied the list: the same choice again resizes nothing.
    CommandHistory::ClearCommandHistory();
    chooseDebugEntry();
    // A second pass over the same preset would have made the photos 100 x 75.
    EXPECT_EQ(stored(), after);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetPhotoResize, TheDebugEntryDoesNothingWithoutAShow)
{
    ResizeImages::CurrentSettings().ResizeCurrentlyViewed = true;
    IDocumentWindow* shown = IDocumentWindow::Current();
    IDocumentWindow::SetCurrent(nullptr);
    chooseDebugEntry();
    // The window is made current again before the checks and the teardown, so only the menu choice
    // runs without a show.
    IDocumentWindow::SetCurrent(shown);
    EXPECT_EQ(stored(), original);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
