#include "devices/camera/dlogDirectShowVideoSettings.h"
#include "devices/camera/floatLiveView_DirectShow.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modDirectShow.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/camera/SimVideoCapture.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace {

class LiveView : public ::testing::Test {
protected:
    std::shared_ptr<SimVideoCapture> sim = std::make_shared<SimVideoCapture>();
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};

    void SetUp() override
    {
        VideoCapture::SetCurrent(sim);
        modCameraControl::InitCameraControl();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_DIRECT_SHOW);
    }
    void TearDown() override
    {
        modDirectShow::DisconnectCurrentDevice();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        VideoCapture::SetCurrent(nullptr);
    }
};

TEST_F(LiveView, AWideFrameIsDrawnAtTheCanvasWidthBetweenBlackBands)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    floatLiveView_DirectShow* window = modDirectShow::LiveViewWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Direct Show Live View");
    EXPECT_EQ(window->size(), QSize(320, 260));
    EXPECT_TRUE(CaptionsFit(window));
    QImage white(1280, 720, QImage::Format_RGB32);
    white.fill(Qt::white);
    sim->DeliverFrame(white);
    EXPECT_EQ(modDirectShow::LiveViewPicture().size(), QSize(320, 180));
    EXPECT_EQ(window->PicturePosition(), QPointF(0, 30));
    const QImage shown = window->canvLiveView()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(160, 29)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(160, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(160, 209)), QColor(Qt::white));
    EXPECT_EQ(QColor(shown.pixel(160, 210)), QColor(Qt::black));
}

TEST_F(LiveView, TheCloseBoxDisconnectsAndHides)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    floatLiveView_DirectShow* window = modDirectShow::LiveViewWindow();
    ASSERT_TRUE(window && window->isVisible());
    DebugLog::Capture log;
    window->close();
    EXPECT_TRUE(log.contains("DirectShow - Camera Disconnected"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_EQ(modDirectShow::LiveViewWindow(), window) << "the window serves the next connection";
}

TEST(VideoSettings, ReadOutsAreSharesOfTheMaximum)
{
    struct Case {
        int value, maximum;
        const char* text;
    };
    for (const Case& c :
         {Case{128, 255, "50.2%"}, Case{-32, 64, "-50.0%"}, Case{64, 64, "100.0%"}, Case{0, 100, ".0%"}, Case{0, 0, ".0%"}})
        EXPECT_EQ(dlogDirectShowVideoSettings::ValueText(c.value, c.maximum), c.text) << c.value << "/" << c.maximum;
}

TEST_F(LiveView, TheSettingsDialogShowsTheDeviceAndAppliesNoFormatOnOpening)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    sim->ProcAmpSet(IVideoCapture::Brightness, -32);
    dlogDirectShowVideoSettings dialog;
    EXPECT_TRUE(CaptionsFit(&dialog));
    EXPECT_TRUE(sim->FormatsSet.isEmpty());
    EXPECT_EQ(dialog.row(IVideoCapture::Gain).Value->text(), "50.2%");
    EXPECT_EQ(dialog.row(IVideoCapture::Brightness).Value->text(), "-50.0%");
    EXPECT_EQ(dialog.row(IVideoCapture::Brightness).Slider->minimum(), -64);
    EXPECT_FALSE(dialog.row(IVideoCapture::Hue).Slider->isEnabled()) << "a property the device lacks";
    EXPECT_EQ(dialog.popmVideoFormat()->currentIndex(), 0);

    dialog.row(IVideoCapture::Gain).Slider->setValue(10);
    EXPECT_EQ(sim->ProcAmpGet(IVideoCapture::Gain), 10);
    sim->ProcAmpWrites.clear();
    dialog.Action_ResetToDefaults();
    EXPECT_EQ(sim->ProcAmpGet(IVideoCapture::Gain), 128);
    EXPECT_EQ(sim->ProcAmpGet(IVideoCapture::Brightness), 0);
    const QList<IVideoCapture::ProcAmp> everyPropertyInOrder{
        IVideoCapture::Brightness, IVideoCapture::Contrast, IVideoCapture::Hue,         IVideoCapture::Saturation,
        IVideoCapture::Sharpness,  IVideoCapture::Gain,     IVideoCapture::WhiteBalance};
    EXPECT_EQ(sim->ProcAmpWrites.mid(0, 7), everyPropertyInOrder) << "also the properties whose range was never read";

    EXPECT_TRUE(sim->FormatsSet.isEmpty()) << "the refill after the reset is no choice";

    // A change of the chosen row applies its format; choosing the same row again does not.
    dialog.popmVideoFormat()->setCurrentIndex(1);
    ASSERT_EQ(sim->FormatsSet.size(), 1);
    EXPECT_EQ(sim->FormatsSet.first().Width, 640);
    EXPECT_TRUE(modDirectShow::IsRunning());
    Q_EMIT dialog.popmVideoFormat()->activated(1);
    EXPECT_EQ(sim->FormatsSet.size(), 1);
}

// The live view's Settings button opens the settings dialog over the live view, modal.
TEST_F(LiveView, TheSettingsButtonOpensTheSettingsOverTheLiveView)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    floatLiveView_DirectShow* window = modDirectShow::LiveViewWindow();
    ASSERT_TRUE(window && window->isVisible());
    auto* button = window->findChild<QPushButton*>(QStringLiteral("bevlSettings"));
    ASSERT_TRUE(button);
    QWidget* owner = nullptr;
    bool modal = false;
    std::function<void()> look = [&] {
        auto* dialog = dynamic_cast<dlogDirectShowVideoSettings*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(5, look);
            return;
        }
        owner = dialog->parentWidget();
        modal = dialog->isModal();
        dialog->reject();
    };
    QTimer::singleShot(0, look);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(owner, window);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace
