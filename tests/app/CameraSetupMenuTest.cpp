// Setup ▸ Camera... as the program's start builds it, against the cameras this
// platform has: the simulated Canon camera and video devices the program picks
// when ORVANE_CAMERA_SIM is 1, and none at all without it.

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "common/preferences/modPreferences.h"
#include "devices/camera/dlogCameraSetup.h"
#include "devices/camera/dlogDirectShowVideoSettings.h"
#include "devices/camera/floatLiveView_DirectShow.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modDirectShow.h"
#include "platform/camera/ICanonSdk.h"
#include "platform/camera/IVideoCapture.h"
#include "platform/camera/SimCanonSdk.h"
#include "platform/camera/SimVideoCapture.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwUpDownArrows.h"

#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Joins the three columns of each row with bars, so one string checks a whole row: a connected
// camera reads "USB1|EOS Sim|Open", and an empty column leaves nothing between or after its bar.
QStringList rows(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        texts << row->text(0) + "|" + row->text(1) + "|" + row->text(2);
    }
    return texts;
}

// Finds the button by object name and clicks it with a real mouse event. A failed assertion leaves
// only this helper, not the step that called it.
void click(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The kind chosen from the popup with the keyboard, as a user may: one step down per press.
void chooseKind(dlogCameraSetup* d, int steps)
{
    // The steps count from the entry the popup shows at that moment. Starting at the first entry,
    // 1 reaches Canon and 2 the video devices.
    d->popmCameraConnection()->setFocus();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(d->popmCameraConnection(), Qt::Key_Down);
}

void clickRow(QTreeWidget* list, int row)
{
    // The rectangle is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the tree widget. The row must exist, as its item is used without a check.
    const QRect at = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
}

// Uses the show window of its base class but not that class's SetUp, which would start the program
// at once. Each test has to choose first whether simulated devices exist, and then starts through
// startWithCameras.
class CameraSetupMenu : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        // The current devices are shared by the whole process, so leftovers of an earlier test are
        // dropped before the program picks its own.
        CanonSdk::SetCurrent(nullptr);
        VideoCapture::SetCurrent(nullptr);
    }
    void TearDown() override
    {
        // Connections are ended while the devices still exist; only after the window is closed are
        // the devices themselves dropped.
        modDirectShow::DisconnectCurrentDevice();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        closeShowWindow();
        modCameraControl::SetDownloadsBaseFolder(QString());
        CanonSdk::SetCurrent(nullptr);
        VideoCapture::SetCurrent(nullptr);
        // An environment variable outlasts the test and would otherwise give simulated devices to
        // a later one that expects none.
        qunsetenv("ORVANE_CAMERA_SIM");
        AppTestFixture::TearDown();
    }
    // The program started with the simulated devices or without any.
    void startWithCameras(bool simulated)
    {
        // Set before start(), because the program picks its devices as it starts.
        if (simulated)
            qputenv("ORVANE_CAMERA_SIM", "1");
        start();
        // Keeps downloads inside the temporary home, where the test can also look for files that
        // should not be there.
        modCameraControl::SetDownloadsBaseFolder(home.filePath(QStringLiteral("downloads")));
        window = app.CreateNewDocument();
        ASSERT_TRUE(window);
    }
    // Comes back only when the dialog has been closed, so the steps that work in it must be
    // registered beforehand and end by pressing its button.
    bool openSetup() { return MenuRoads::Choose(window, {QStringLiteral("Setup"), QStringLiteral("Camera...")}); }
};

TEST_F(CameraSetupMenu, ACanonCameraIsListedConnectedKeptAwakeAndDisconnected)
{
    startWithCameras(true);
    // The cast gives null if the program picked anything but the simulator, which makes the next
    // line a check of the start itself.
    auto* canon = dynamic_cast<SimCanonSdk*>(&CanonSdk::Current());
    ASSERT_TRUE(canon);
    QStringList listed, connected, refreshed, disconnected;
    QList<int> sentWhileConnected;
    ShownSteps steps;
    steps.On<dlogCameraSetup>([&](dlogCameraSetup* d) {
        chooseKind(d, 1);
        ASSERT_EQ(modCameraControl::GetConnectionType(), QStringLiteral("Canon"));
        // Attached after the kind was chosen, so the row cannot come from the list's first filling
        // and must come from the notice.
        const auto camera = canon->Attach(QStringLiteral("EOS Sim"));
        // The SDK's notice of the new camera reaches the list through the program's own timers.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->listDevices()->topLevelItemCount() == 1; }, 3000));
        listed = rows(d->listDevices());
        // The row is selected first, as the connect button acts on the chosen device.
        clickRow(d->listDevices(), 0);
        click(d, "bevlConnect");
        connected = rows(d->listDevices());
        // The camera says it will soon sleep: the program keeps it awake.
        canon->WillSoonShutDown(camera);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return canon->CommandsSent.contains(ICanonSdk::kCameraCommand_ExtendShutDownTimer); }, 3000));
        // A new folder on the card is no picture: nothing is downloaded.
        canon->NotifyFolder(camera);
        // Something that should not happen cannot be waited for, so half a second is allowed in
        // which a wrong download would show.
        QTest::qWait(500);
        // Copied before the disconnect, so commands sent while closing the camera do not count.
        sentWhileConnected = canon->CommandsSent;
        click(d, "bevlRefresh");
        refreshed = rows(d->listDevices());
        clickRow(d->listDevices(), 0);
        click(d, "bevlDisconnect");
        disconnected = rows(d->listDevices());
        click(d, "pushOK");
    });
    ASSERT_TRUE(openSetup());
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_EQ(listed, QStringList{QStringLiteral("USB1|EOS Sim|")});
    EXPECT_EQ(connected, QStringList{QStringLiteral("USB1|EOS Sim|Open")});
    EXPECT_EQ(refreshed, QStringList{QStringLiteral("USB1|EOS Sim|Open")});
    EXPECT_EQ(disconnected, QStringList{QStringLiteral("USB1|EOS Sim|")});
    // Exactly one command: the shutdown warning is answered once, and the folder notice sends
    // nothing.
    EXPECT_EQ(sentWhileConnected, QList<int>{ICanonSdk::kCameraCommand_ExtendShutDownTimer});
    EXPECT_TRUE(QDir(modCameraControl::GetCameraDownloadsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

TEST_F(CameraSetupMenu, AVideoDeviceShowsItsLiveViewAndTakesItsSettings)
{
    startWithCameras(true);
    auto* video = dynamic_cast<SimVideoCapture*>(&VideoCapture::Current());
    ASSERT_TRUE(video);
    // Emptied so that the 640 looked for at the end can only come from the choice made in this
    // test.
    modPreferences::pCameraDirectShowVideoFormat.clear();
    QStringList listed;
    // Starts as true, the opposite of what is expected, so a step that never ran cannot pass for a
    // disabled popup.
    bool aspectEnabled = true;
    ShownSteps steps;
    steps.On<dlogCameraSetup>([&](dlogCameraSetup* d) {
        chooseKind(d, 2);
        listed = rows(d->listDevices());
        clickRow(d->listDevices(), 0);
        // The aspect-ratio popup only shows the stored setting.
        aspectEnabled = d->popmVideoAspectRatio()->isEnabled();
        click(d, "bevlConnect");
        click(d, "pushOK");
    });
    ASSERT_TRUE(openSetup());
    EXPECT_TRUE(steps.AllTaken());
    // value(0) gives an empty string for an empty list, so a missing device fails the comparison
    // and does not crash the test.
    EXPECT_EQ(listed.value(0), QStringLiteral("|Sim Camera|"));
    EXPECT_FALSE(aspectEnabled);
    EXPECT_FALSE(modCameraControl::IsVideoAspectRatioHD());
    ASSERT_TRUE(modDirectShow::IsRunning());
    // The frames the program's own timer asks of the device reach the live view.
    floatLiveView_DirectShow* live = modDirectShow::LiveViewWindow();
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return !modDirectShow::LiveViewPicture().isNull(); }, 3000));

    // The gain is read back from the device and not from the dialog. From 128, one press up gives
    // 129, two presses down give 127, and the defaults button returns it to 128; -1 would mean no
    // reading.
    int gainAfterUp = -1, gainAfterDown = -1, gainAfterReset = -1;
    ShownSteps settings;
    settings.On<dlogDirectShowVideoSettings>([&](dlogDirectShowVideoSettings* d) {
        auto* arrows = d->findChild<FwUpDownArrows*>(QStringLiteral("updnGain"));
        ASSERT_TRUE(arrows);
        QTest::mouseClick(arrows->findChild<QToolButton*>(QStringLiteral("up")), Qt::LeftButton);
        gainAfterUp = video->ProcAmpGet(IVideoCapture::Gain).value_or(-1);
        QTest::mouseClick(arrows->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
        QTest::mouseClick(arrows->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
        gainAfterDown = video->ProcAmpGet(IVideoCapture::Gain).value_or(-1);
        click(d, "bevlDefaults");
        gainAfterReset = video->ProcAmpGet(IVideoCapture::Gain).value_or(-1);
        // The second format of the list, chosen with the keyboard.
        d->popmVideoFormat()->setFocus();
        QTest::keyClick(d->popmVideoFormat(), Qt::Key_Down);
        click(d, "pushDone");
    });
    // The settings dialog opens from the live view's own button, after the setup dialog has closed
    // and while the device is running.
    QTest::mouseClick(live->findChild<QPushButton*>(QStringLiteral("bevlSettings")), Qt::LeftButton);
    EXPECT_TRUE(settings.AllTaken());
    EXPECT_EQ(gainAfterUp, 129);
    EXPECT_EQ(gainAfterDown, 127);
    EXPECT_EQ(gainAfterReset, 128);
    ASSERT_FALSE(video->FormatsSet.isEmpty());
    // The second format is 640 wide. It must arrive both at the device, here, and in the stored
    // preference, checked next.
    EXPECT_EQ(video->FormatsSet.last().Width, 640);
    EXPECT_TRUE(modPreferences::pCameraDirectShowVideoFormat.contains(QStringLiteral("640")))
        << modPreferences::pCameraDirectShowVideoFormat.toStdString();
    EXPECT_TRUE(modDirectShow::IsRunning());
}

TEST_F(CameraSetupMenu, WithoutCamerasNeitherKindListsADevice)
{
    startWithCameras(false);
    DebugLog::Capture log;
    // The marker text tells a list that was read and found empty from one that was never read.
    QStringList videoRows{QStringLiteral("<not read>")}, canonRows{QStringLiteral("<not read>")};
    ShownSteps steps;
    steps.On<dlogCameraSetup>([&](dlogCameraSetup* d) {
        chooseKind(d, 2);
        videoRows = rows(d->listDevices());
        d->popmCameraConnection()->setFocus();
        // One step up from the video devices is Canon, so each kind is reached by a real change of
        // the popup and its list is read straight after.
        QTest::keyClick(d->popmCameraConnection(), Qt::Key_Up);
        canonRows = rows(d->listDevices());
        click(d, "pushOK");
    });
    ASSERT_TRUE(openSetup());
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_TRUE(videoRows.isEmpty());
    EXPECT_TRUE(canonRows.isEmpty());
    ASSERT_FALSE(prompts.messages().isEmpty());
    // Choosing Canon without its library gives the user a message naming EDSDK, Canon's camera
    // SDK.
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("EDSDK"))) << prompts.messages().first().toStdString();
    // The text is matched letter for letter, so its spelling must agree with what the dialog logs.
    EXPECT_TRUE(log.contains(QStringLiteral("dlogCameraSetup.UpdateDeviceList_Canon - Canon Module not initlised.")));
}

} // namespace
