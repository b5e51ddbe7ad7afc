/*
 * Checks the preview window for a captured picture: its layout, its buttons and where the picture
 * goes when it is accepted. A preview goes through the single window instance, and Add hands the
 * picture and its file name to whichever views object is current, here a fake that records them.
 * When no view can take the picture, a scripted prompt catches the message instead. Closing
 * finishes in the event loop, so the tests let it run before they look at the outcome.
 */
#include "photos/intake/IDownloadedImageViews.h"
#include "photos/intake/windDownloadedImage.h"
#include "platform/widgets/ImageWell.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for the program's views. A test sets shown and canAdd to steer the answers; canAdd
// holds for whichever view is asked about. Of an added picture only the size is kept, which is
// enough to tell the original from a fitted copy.
struct FakeViews : IDownloadedImageViews {
    View ShownView() override { return shown; }
    bool CanAddPhoto(View) override { return canAdd; }
    bool AddCapturedImage(View view, const QImage& picture, const QString& caption) override
    {
        added.push_back({view, picture.size(), caption});
        return true;
    }
    struct Added {
        View view;
        QSize size;
        QString caption;
    };
    View shown = View::CueList;
    bool canAdd = true;
    std::vector<Added> added;
};

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    return image;
}

struct Preview : ::testing::Test {
    Preview() { IDownloadedImageViews::SetCurrent(&views); }
    ~Preview() override
    {
        // The window is deleted while the views object is still registered and the scripted
        // prompts are still in place. Instance() is null after a test that closed the window, and
        // deleting null does nothing.
        delete windDownloadedImage::Instance();
        IDownloadedImageViews::SetCurrent(nullptr);
    }
    windDownloadedImage* show(bool testShot, int w = 320, int h = 240)
    {
        windDownloadedImage* window = windDownloadedImage::ImplicitInstance();
        window->PreviewCapturedImage(picture(w, h), "IMG_1.jpg", testShot);
        return window;
    }
    // Runs the event loop for 20 ms so that queued events and the deferred delete of a closed
    // window are done before the checks.
    static void settle() { QTest::qWait(20); }

    FakeViews views;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

TEST_F(Preview, APictureShowsFittedWithAddLeftOfCancel)
{
    windDownloadedImage* window = windDownloadedImage::ImplicitInstance();
    window->PreviewCapturedImage(QImage(), "none", false);
    EXPECT_FALSE(window->isVisible());
    window = show(false);
    EXPECT_EQ(window->windowTitle(), "Camera Downloaded Image");
    // The 320 by 240 picture is scaled up to the well and keeps its 4:3 shape: 625 * 3 / 4 =
    // 468.75, shown as 469.
    EXPECT_EQ(window->imgeDownloadedImage()->image().size(), QSize(625, 469));
    EXPECT_EQ(window->pushAdd()->x(), 481);
    EXPECT_EQ(window->pushCancel()->x(), 573);
    EXPECT_EQ(window->findChild<QLabel*>("textFileName")->text(), "IMG_1.jpg");
    EXPECT_TRUE(CaptionsFit(window));
    window->pushAdd()->click();
    settle();
    ASSERT_EQ(views.added.size(), 1u);
    EXPECT_EQ(views.added[0].caption, "IMG_1.jpg");
    // The view receives the picture as captured, not the 625 by 469 copy on display.
    EXPECT_EQ(views.added[0].size, QSize(320, 240));
    EXPECT_EQ(windDownloadedImage::Instance(), nullptr);
}

TEST_F(Preview, CancelClosesTheWindowAndDropsThePicture)
{
    windDownloadedImage* window = show(false);
    QTest::mouseClick(window->pushCancel(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(views.added.empty());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(windDownloadedImage::Instance(), nullptr);
}

TEST_F(Preview, AResizeWhileHiddenIsLaidOutWhenTheWindowFirstShows)
{
    windDownloadedImage* window = windDownloadedImage::ImplicitInstance();
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout has to
    // catch up at the first preview.
    window->resize(873, 641);
    window->PreviewCapturedImage(picture(320, 240), "IMG_1.jpg", false);
    settle();
    EXPECT_EQ(window->imgeDownloadedImage()->geometry(), QRect(20, 14, 833, 575));
    EXPECT_EQ(window->pushAdd()->geometry(), QRect(681, 601, 80, 20));
    // The right edge is 773 + 80 = 853, 20 pixels inside the 873 wide window and level with the
    // well's edge at 20 + 833. Add ends at 761, which leaves a gap of 12.
    EXPECT_EQ(window->pushCancel()->geometry(), QRect(773, 601, 80, 20));
    EXPECT_EQ(window->findChild<QLabel*>("textFileName")->geometry(), QRect(104, 601, 208, 20));
    EXPECT_EQ(window->imgeDownloadedImage()->image().size(), QSize(758, 569));
}

TEST_F(Preview, ATestShotOffersOnlyOkAndTheNextPreviewAddAgain)
{
    windDownloadedImage* window = show(true);
    EXPECT_EQ(window->pushAdd()->text(), "OK");
    EXPECT_TRUE(window->pushCancel()->isHidden());
    window = show(false);
    EXPECT_EQ(window->pushAdd()->text(), "Add");
    EXPECT_FALSE(window->pushCancel()->isHidden());
    // The fake would accept a picture here, so the empty list shows that the test shot itself
    // keeps OK from adding one.
    show(true)->pushAdd()->click();
    settle();
    EXPECT_TRUE(views.added.empty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Preview, AddWithoutATakingViewSaysSoAndDropsThePicture)
{
    struct Case {
        IDownloadedImageViews::View shown;
        bool canAdd;
        const char* message;
    };
    const Case cases[] = {
        {IDownloadedImageViews::View::None, true, "Preset Documentation (Presets) or Cue List is not in view."},
        {IDownloadedImageViews::View::CueList, false, "Can not add a picture to Cue"},
        {IDownloadedImageViews::View::PresetDocumentation, false, "Can not add a picture to Preset/Channel"},
    };
    for (const Case& c : cases) {
        views.shown = c.shown;
        views.canAdd = c.canAdd;
        // Messages pile up in the prompts object, so each case starts from an empty list and can
        // demand exactly one.
        prompts.clear();
        show(false)->pushAdd()->click();
        settle();
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(windDownloadedImage::Instance(), nullptr);
    }
    // With no views object registered, Add must give the same answer as with one that shows no
    // view.
    IDownloadedImageViews::SetCurrent(nullptr);
    prompts.clear();
    show(false)->pushAdd()->click();
    settle();
    EXPECT_EQ(prompts.messages(), QStringList{"Preset Documentation (Presets) or Cue List is not in view."});
    EXPECT_TRUE(views.added.empty());
}

} // namespace
