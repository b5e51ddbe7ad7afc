#include "NewShowWindowTest.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/PhotoWindowLinks.h"
#include "photos/IDownloadedImageViews.h"
#include "photos/dlogPhotoEdit.h"
#include "photos/floatWatchFolder.h"

#include <QStackedWidget>

namespace {

class PhotoLinks : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        PhotoWindowLinks::Install();
    }
    void TearDown() override
    {
        delete floatWatchFolder::Instance();
        NewShowWindowTest::TearDown();
    }
};

TEST_F(PhotoLinks, ThePreviewTakesOnlyThePresetAndCueListPages)
{
    IDownloadedImageViews* views = IDownloadedImageViews::Current();
    ASSERT_TRUE(views);
    using View = IDownloadedImageViews::View;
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
    EXPECT_EQ(a.ReferenceImages, window->mReferenceImageCache);
    ASSERT_TRUE(a.ControlState);
    EXPECT_EQ(a.ControlState, b.ControlState);
}

} // namespace
