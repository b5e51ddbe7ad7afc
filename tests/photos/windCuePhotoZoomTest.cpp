/*
 * Drives a photo zoom window with direct calls, synthetic key presses and mouse clicks, then
 * checks its layout and what it asks for. The window does no paging itself: arrow keys and panel
 * buttons send action names to a sink, which the fixture collects. A record given to
 * DisplayCuePhoto reaches the canvas as a copy fitted to its size, while the window keeps the full
 * photo. The last test looks up points on a made-up pair of screens.
 */
#include "photos/zoom/windCuePhotoZoom.h"

#include "photos/display/PhotoDisplayCanvasHUD.h"
#include "platform/desktop/ScreenTools.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

// Owns one window and records the actions it sends. The sink captures this, so a Zoom must stay
// where it was built. The destructor deletes the window while sent still exists; if the window has
// already gone, the QPointer makes that a delete of null.
struct Zoom {
    Zoom()
    {
        window = new windCuePhotoZoom;
        window->SetActionSink([this](const QString& action) { sent << action; });
    }
    ~Zoom() { delete window; }
    QPointer<windCuePhotoZoom> window;
    QStringList sent;
};

CHUDPhotoZoomInfo photoInfo(QSize size, int64_t number, int64_t count)
{
    CHUDPhotoZoomInfo info;
    info.Photo = QImage(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill must come before a test can compare one.
    info.Photo.fill(Qt::darkBlue);
    info.CueNumber = QStringLiteral("7");
    info.CueList = QStringLiteral("Main");
    info.Caption = QStringLiteral("Wide");
    info.PhotoNumber = number;
    info.PhotoCount = count;
    return info;
}

// Spare room is split evenly, with an odd pixel going right or below. At 1920 by 1080 the canvas
// is 1439 wide, which leaves 481 columns, 240 of them on the left; at 800 by 800 it is 600 high,
// with 100 rows above.
TEST(windCuePhotoZoom, TheCanvasKeepsItsAspectCentredInTheWindow)
{
    struct Case {
        QSize content;
        QRect canvas;
    };
    for (const Case& c : {Case{{586, 442}, {0, 1, 586, 439}}, Case{{1024, 768}, {0, 0, 1023, 768}},
                          Case{{1920, 1080}, {240, 0, 1439, 1080}}, Case{{800, 800}, {0, 100, 800, 600}}})
        EXPECT_EQ(windCuePhotoZoom::CanvasGeometry(c.content), c.canvas) << c.content.width();

    Zoom z;
    z.window->show();
    EXPECT_TRUE(CaptionsFit(z.window));
    EXPECT_EQ(z.window->windowTitle(), QStringLiteral("Cue Photo Zoom"));
    // A new window is not resized by being shown.
    EXPECT_EQ(z.window->photoCanvas()->geometry(), QRect(0, 0, 586, 442));
    z.window->resize(1024, 768);
    EXPECT_EQ(z.window->photoCanvas()->geometry(), QRect(0, 0, 1023, 768));
    // A resize back to the first size made while the window is hidden still
    // fits the canvas when the window shows again.
    z.window->hide();
    z.window->resize(586, 442);
    z.window->show();
    // The same content size left the canvas 442 high at the first show; after a real resize it
    // gets the fitted 439.
    EXPECT_EQ(z.window->photoCanvas()->geometry(), QRect(0, 1, 586, 439));
}

TEST(windCuePhotoZoom, ArrowsAskTheCueListToPageEscapeIsTakenOtherKeysPassOn)
{
    Zoom z;
    struct Case {
        int key;
        const char* action;
    };
    for (const Case& c : {Case{Qt::Key_Down, "Select Next Cue Row"}, Case{Qt::Key_Right, "Display Next Cue Photo"},
                          Case{Qt::Key_Up, "Select Previous Cue Row"}, Case{Qt::Key_Left, "Display Previous Cue Photo"}}) {
        z.sent.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(z.window, &press);
        // A key event starts out accepted, so this fails if the window ignores the key.
        EXPECT_TRUE(press.isAccepted());
        EXPECT_EQ(z.sent, QStringList{QString::fromLatin1(c.action)});
    }
    z.sent.clear();
    // Escape while windowed only clears the canvas's belief that it is full screen.
    z.window->photoCanvas()->grab();
    // The grab renders the canvas before the click aims at a button. Button 2 sets the flag
    // without sending an action, as the empty list at the end shows.
    QTest::mouseClick(z.window->photoCanvas(), Qt::LeftButton, {}, z.window->photoCanvas()->ButtonRect(2).center().toPoint());
    ASSERT_TRUE(z.window->photoCanvas()->HostWindowIsFullScreen());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(z.window, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(z.window->photoCanvas()->HostWindowIsFullScreen());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(z.window, &other);
    EXPECT_FALSE(other.isAccepted());
    EXPECT_TRUE(z.sent.isEmpty());
}

TEST(windCuePhotoZoom, FullScreenOnTheMainScreenHidesTheWindowsMenuBarAndLeavingShowsItAgain)
{
    Zoom z;
    auto* bar = new QMenuBar(z.window);
    z.window->move(QGuiApplication::primaryScreen()->geometry().topLeft());
    z.window->show();
    ASSERT_TRUE(ScreenTools::IsWindowOnMainScreen(z.window));
    z.window->Action_EnterFullScreen();
    EXPECT_TRUE(z.window->isFullScreen());
    EXPECT_TRUE(bar->isHidden());
    z.window->Action_ExitFullScreen();
    EXPECT_FALSE(z.window->isFullScreen());
    EXPECT_FALSE(bar->isHidden());
    // Leaving while windowed does nothing.
    bar->hide();
    // The bar was hidden by hand just before, so a call that showed it without having been full
    // screen would be caught here.
    z.window->Action_ExitFullScreen();
    EXPECT_TRUE(bar->isHidden());
}

TEST(windCuePhotoZoom, ThePanelStartsInTheCornerAndARecordWithoutPhotoShowsThePlaceholder)
{
    Zoom z;
    PhotoDisplayCanvasHUD* canvas = z.window->photoCanvas();
    EXPECT_TRUE(canvas->ShowCueHUD);
    CHUDPhotoZoomInfo none;
    none.CueNumber = QStringLiteral("3");
    z.window->DisplayCuePhoto(none);
    canvas->grab();
    // In the 586 by 442 canvas the panel ends at 566 and 422, which is 20 pixels from the right
    // and bottom edges.
    EXPECT_EQ(canvas->CueHUDRect(), QRectF(266, 272, 300, 150));
    EXPECT_EQ(canvas->PhotoCountText(), QStringLiteral("0/0"));
    EXPECT_FALSE(canvas->BackEnabled());
    EXPECT_FALSE(canvas->NextEnabled());
    ASSERT_FALSE(canvas->AdjustedPhoto().isNull());
    EXPECT_EQ(canvas->AdjustedPhoto().width(), 586);

    // The panel's buttons page through the cue list view.
    z.window->DisplayCuePhoto(photoInfo({400, 300}, 2, 4));
    canvas->grab();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->ButtonRect(1).center().toPoint());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->ButtonRect(0).center().toPoint());
    EXPECT_EQ(z.sent, QStringList({"Display Next Cue Photo", "Display Previous Cue Photo"}));
    EXPECT_EQ(z.window->HUDText(), QStringLiteral("Main 7 Wide 2/4"));
}

TEST(windCuePhotoZoom, EveryFitStartsFromTheHandedPhoto)
{
    Zoom z;
    z.window->show();
    z.window->DisplayCuePhoto(photoInfo({6000, 4000}, 1, 1));
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().size(), QSize(586, 390));
    z.window->resize(800, 800);
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().size(), QSize(800, 533));
    // Fitting the 800 by 533 copy would give 1439 * 533 / 800 = 958.7, short of the 959 rows that
    // 6000 by 4000 yields.
    z.window->resize(1920, 1080);
    // Growing again after shrinking is fitted from the full photo, not the shown copy.
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().size(), QSize(1439, 959));
    EXPECT_EQ(z.window->CurrentInfo().Photo.size(), QSize(6000, 4000));

    // A resize step fits at once, with no side below 10 pixels.
    z.window->DisplayCuePhoto(photoInfo({6000, 20}, 1, 1));
    // 1439 * 20 / 6000 is below 5, so the height is held at 10 and the aspect is given up.
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().size(), QSize(1439, 10));
    z.window->resize(800, 800);
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().size(), QSize(800, 10));
    EXPECT_EQ(z.window->photoCanvas()->AdjustedPhoto().pixel(400, 5), qRgb(0, 0, 128));
}

TEST(windCuePhotoZoom, ClosingAStaleWindowLeavesTheNewerOneWithItsHolder)
{
    QPointer<windCuePhotoZoom> held = new windCuePhotoZoom;
    QPointer<windCuePhotoZoom> stale = held;
    held = new windCuePhotoZoom;
    stale->close();
    // No event loop runs here, so the deferred delete must be delivered by hand before the pointer
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(stale);
    ASSERT_TRUE(held);
    held->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(held);
}

// The far edges count as inside, unlike in QRect::contains, so x = 1920 lies on both screens and
// the earlier one in the list wins. The second screen reaches 1920 + 1280 = 3200; at 3201 no
// screen holds the point and the answer is -1.
TEST(ScreenTools, APointBelongsToTheFirstScreenHoldingItBordersIncluded)
{
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        int64_t x, y, screen;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1920, 10, 0}, Case{1921, 10, 1}, Case{3200, 1024, 1}, Case{3201, 0, -1},
                         Case{-1, 0, -1}, Case{100, 1081, -1}})
        EXPECT_EQ(ScreenTools::GetScreenIndexAtPoint(screens, c.x, c.y), c.screen) << c.x << "," << c.y;
    EXPECT_EQ(ScreenTools::GetScreenIndexAtPoint({}, 0, 0), -1);
    EXPECT_FALSE(ScreenTools::IsWindowOnMainScreen(nullptr));
}

} // namespace
