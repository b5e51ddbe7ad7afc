#include "devices/camera/CDSVideoFormat.h"
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modDirectShow.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/camera/SimVideoCapture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

CDSVideoFormat format(int64_t width, int64_t height, int64_t frameTime, int64_t bits)
{
    IVideoCapture::VideoInfo info;
    info.Width = width;
    info.Height = height;
    info.AvgTimePerFrame = frameTime;
    info.BitCount = bits;
    return CDSVideoFormat(info);
}

TEST(CDSVideoFormat, DescriptionsNameTheStandardTheRateAndTheDepth)
{
    struct Case {
        int64_t width, height, frameTime, bits;
        const char* description;
    };
    const Case cases[] = {
        {720, 486, 333667, 16, "NTSC (720 x 486) 29.97 - 8 bit 4:2:2 YUV"},
        {720, 486, 417083, 20, "NTSC (720 x 486) - (3:2 pulldown removal) 23.98 - 10 bit 4:2:2 YUV"},
        {720, 486, 417082, 20, "NTSC (720 x 486) 23.98 - 10 bit 4:2:2 YUV"},
        {720, 576, 400000, 16, "PAL (720 x 576) 25 - 8 bit 4:2:2 YUV"},
        {1280, 720, 166833, 16, "HD 720p 59.94 - 8 bit 4:2:2 YUV"},
        {1920, 1080, 333667, 30, "HD 1080i 29.97 - 10 bit 4:4:4 RGB"},
        {1920, 1080, 200000, 16, "HD 1080p 50 - 8 bit 4:2:2 YUV"},
        {2048, 1556, 400000, 30, "2K 1556p 25 - 10 bit 4:4:4 RGB"},
        {640, 480, 333333, 24, "480 x 640 30 - 24 bits"},
    };
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not reach the stored text
    for (const Case& c : cases)
        EXPECT_EQ(format(c.width, c.height, c.frameTime, c.bits).FormatDescription(), c.description) << c.description;
    QLocale::setDefault(before);
}

TEST(CDSVideoFormat, FormatsDifferingOnlyInTheirPlaceAreTheSame)
{
    CDSVideoFormat a = format(640, 480, 333333, 24);
    CDSVideoFormat b = a;
    a.FormatID = 1;
    b.FormatID = 4;
    EXPECT_EQ(a.Operator_Compare(&b), 0);
    EXPECT_EQ(a.Operator_Compare(nullptr), 1);
    b.TargetRight = 1;
    EXPECT_EQ(a.Operator_Compare(&b), 1);
    EXPECT_EQ(b.Operator_Compare(&a), 1);
}

class DirectShow : public ::testing::Test {
protected:
    std::shared_ptr<SimVideoCapture> sim = std::make_shared<SimVideoCapture>();
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    double clock = 100.0;
    QList<QImage> captured;

    void SetUp() override
    {
        VideoCapture::SetCurrent(sim);
        modDirectShow::ForgetFramesForTests();
        modCameraControl::InitCameraControl();
        modCameraControl::SetClock([this] { return clock; });
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_DIRECT_SHOW);
    }
    void TearDown() override
    {
        modDirectShow::DisconnectCurrentDevice();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        modCameraControl::SetClock({});
        modDirectShow::SetLiveViewSize(320, 240);
        VideoCapture::SetCurrent(nullptr);
    }
};

// Files each requested cue photo as "sequence/cue widthxheight".
class CueFilingHost : public ICameraHost {
public:
    QStringList filed;
    void SetCameraStatusMessage(const QString&) override {}
    void SetCameraState(bool) override {}
    Page ShownPage() const override { return Page::Other; }
    bool CanAddPhoto(Page) const override { return false; }
    bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString&, const QString& sequenceID,
                                      const QString& cueNumber) override
    {
        filed << QStringLiteral("%1/%2 %3x%4").arg(sequenceID, cueNumber).arg(picture.width()).arg(picture.height());
        return true;
    }
    bool AddCapturedPresetPresetImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedPresetChannelImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedImage(Page, const FwPicture&, const QString&) override { return true; }
    void PreviewCapturedImage(const QImage&, const QString&, bool) override {}
};

TEST_F(DirectShow, ACapturedCuePhotoFindsItsRequestWithinTheSameCall)
{
    CueFilingHost host;
    modCameraControl::SetHost(&host);
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    sim->DeliverFrame();
    modCameraControl::CaptureNewCueImage("1", "5");
    EXPECT_EQ(host.filed, QStringList{"1/5 1280x720"});
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    modCameraControl::SetHost(nullptr);
}

TEST_F(DirectShow, AStillIsTheLastFrameHoweverOldAndAfterADisconnect)
{
    CueFilingHost host;
    modCameraControl::SetHost(&host);
    DebugLog::Capture log;
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    ASSERT_TRUE(modCameraControl::IsCameraConnected());
    modCameraControl::CaptureNewCueImage("1", "1");
    EXPECT_TRUE(log.contains("Cue Photo : FAIL - Seq:1 Cue:1")) << "before the first frame";
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());

    sim->DeliverFrame();
    clock += 60;
    modCameraControl::CaptureNewCueImage("1", "2");
    // Unplugged, then disconnected: the frame from before both is still the still.
    sim->Unplug();
    modDirectShow::DisconnectCurrentDevice();
    ASSERT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_EQ(modDirectShow::LiveViewPicture().size(), QSize(320, 180));
    modCameraControl::CaptureNewCueImage("1", "3");
    EXPECT_EQ(host.filed, (QStringList{"1/2 1280x720", "1/3 1280x720"}));
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    modCameraControl::SetHost(nullptr);
}

// A capture that does not start is not announced, but what the connect set
// stays until the device's disconnect takes it down.
TEST_F(DirectShow, AFailedRunPostsNoConnectionAndKeepsWhatItSet)
{
    sim->FailRun = 5;
    DebugLog::Capture log;
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_FALSE(modDirectShow::IsRunning());
    EXPECT_FALSE(log.contains("DirectShow - Camera Connected"));
    EXPECT_FALSE(log.contains("did not start"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(modDirectShow::IsDeviceConnected("sim camera", 1));
    ASSERT_TRUE(modDirectShow::GetVideoFormat());
    EXPECT_EQ(modDirectShow::GetVideoFormat()->Width, 1280);
    EXPECT_EQ(modDirectShow::VideoFormats().size(), 3);

    modDirectShow::DisconnectCurrentDevice();
    EXPECT_TRUE(log.contains("DirectShow - Camera Disconnected"));
    EXPECT_TRUE(modDirectShow::DeviceName().isEmpty());
    EXPECT_FALSE(modDirectShow::GetVideoFormat());
    EXPECT_TRUE(modDirectShow::VideoFormats().isEmpty());
}

TEST_F(DirectShow, DevicesAreFoundByNameAndComponent)
{
    struct Case {
        const char* name;
        int index;
        bool connects;
    };
    for (const Case& c : {Case{"Sim Camera", 7, true}, Case{"Sim Capture Card", 3, true}, Case{"Sim Capture Card", 4, false},
                          Case{"No Such Device", 1, false}}) {
        modDirectShow::DirectShow_Connect(c.name, c.index);
        EXPECT_EQ(modDirectShow::IsRunning(), c.connects) << c.name << " " << c.index;
        EXPECT_EQ(modDirectShow::DeviceName().isEmpty(), !c.connects) << c.name << " " << c.index;
        modDirectShow::DisconnectCurrentDevice();
    }
}

TEST_F(DirectShow, TheFirstConnectRecordsTheFormatAndAChosenOneIsApplied)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    ASSERT_TRUE(modDirectShow::GetVideoFormat());
    EXPECT_EQ(modDirectShow::GetVideoFormat()->Width, 1280);
    EXPECT_TRUE(sim->FormatsSet.isEmpty());
    const QList<CDSVideoFormat> formats = modDirectShow::VideoFormats();
    ASSERT_EQ(formats.size(), 3) << "a capability without a header lists nothing";
    EXPECT_EQ(formats.at(2).FormatID, 4);

    modDirectShow::SelectVideoFormat(formats.at(1).FormatDescription().toUpper());
    ASSERT_EQ(sim->FormatsSet.size(), 1);
    EXPECT_EQ(sim->FormatsSet.first().Width, 640);
    EXPECT_TRUE(modDirectShow::IsRunning());
    modDirectShow::SelectVideoFormat("no such format");
    EXPECT_EQ(sim->FormatsSet.size(), 1);

    QComboBox popup;
    modDirectShow::FillVideoFormatPopup(&popup, formats.at(1));
    EXPECT_EQ(popup.count(), 3);
    EXPECT_EQ(popup.currentIndex(), 1);
    modDirectShow::FillVideoFormatPopup(&popup, std::nullopt);
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST_F(DirectShow, TheLiveViewPictureTakesTheViewWidthAndTheFrameProportions)
{
    modDirectShow::DirectShow_Connect("Sim Camera", 1);
    modDirectShow::SetLiveViewSize(321, 240);
    int refreshes = 0;
    modDirectShow::SetLiveViewRefresh([&] { ++refreshes; });
    sim->DeliverFrame(QImage(640, 480, QImage::Format_RGB32));
    EXPECT_EQ(modDirectShow::LiveViewPicture().size(), QSize(321, 240));
    modDirectShow::SetLiveViewSize(640, 480);
    EXPECT_EQ(modDirectShow::LiveViewPicture().cacheKey(), modDirectShow::LatestFrame().cacheKey()) << "no copy";
    EXPECT_EQ(refreshes, 2);
    modDirectShow::SetLiveViewRefresh({});
}

TEST_F(DirectShow, DisconnectingAnotherDeviceDoesNothing)
{
    modDirectShow::DirectShow_Connect("Sim Capture Card", 2);
    DebugLog::Capture log;
    modDirectShow::DirectShow_Disconnect("Sim Capture Card", 1);
    EXPECT_TRUE(modDirectShow::IsRunning());
    EXPECT_TRUE(log.lines().isEmpty());
    modDirectShow::DirectShow_Disconnect("sim capture card", 2);
    EXPECT_FALSE(modDirectShow::IsRunning());
    EXPECT_TRUE(log.contains("DirectShow - Camera Disconnected"));
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
}

} // namespace
