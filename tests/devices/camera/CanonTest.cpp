/*
 * Follows the Canon path from a shutter command to a picture filed on its cue, with a simulated
 * SDK in place of a camera. Work passes through two stages: the camera control timer lets the SDK
 * deliver and fills a queue, and the event timer takes one event per tick to the hub,
 * modCameraControl, which informs the host and the setup dialog. The tests call both timer actions
 * themselves instead of waiting. A cue request stays pending in the hub until a picture or a
 * failure takes it. The fixture attaches a camera, but a test that needs a session opens it with
 * Canon_Connect.
 */
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCanon.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/camera/SimCanonSdk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Writes down where a picture was filed, so that one string proves the target, the name and a
// decoded image: "cue 1/5 IMG_0001.JPG 320x240" is sequence 1, cue 5. A picture filed without a
// cue leaves just its name.
class FilingHost : public ICameraHost {
public:
    QStringList status;
    QStringList filed;
    bool storeFails = false;
    void SetCameraStatusMessage(const QString& text) override { status << text; }
    void SetCameraState(bool) override {}
    Page ShownPage() const override { return Page::Other; }
    bool CanAddPhoto(Page) const override { return false; }
    bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString& name, const QString& sequenceID,
                                      const QString& cueNumber) override
    {
        // Fails at the far end of the download, inside the event timer's call chain, before
        // anything is recorded.
        if (storeFails)
            throw DatabaseException(QStringLiteral("cntCueList.AddCapturedImageSpecifiedCue"));
        filed << QStringLiteral("cue %1/%2 %3 %4x%5").arg(sequenceID, cueNumber, name).arg(picture.width()).arg(picture.height());
        return true;
    }
    bool AddCapturedPresetPresetImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedPresetChannelImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedImage(Page, const FwPicture&, const QString& name) override
    {
        filed << name;
        return true;
    }
    void PreviewCapturedImage(const QImage&, const QString&, bool) override {}
};

// Stands in for the setup dialog and records the action names in order, dropping their data.
class RecordingDialog : public modCameraControl::ISetupDialogSink {
public:
    QStringList heard;
    void SystemActionDispatch(const QString& action, const QString&) override { heard << action; }
};

// The simulator with the handlers it was given in reach, to call one the way
// the SDK calls it.
class TappedCanonSdk : public SimCanonSdk {
public:
    Handlers handlers;
    void SetHandlers(Handlers h) override
    {
        // The copy is taken first, because h is moved from on the next line.
        handlers = h;
        SimCanonSdk::SetHandlers(std::move(h));
    }
};

class Canon : public ::testing::Test {
protected:
    std::shared_ptr<TappedCanonSdk> sim = std::make_shared<TappedCanonSdk>();
    FilingHost host;
    RecordingDialog dialog;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QTemporaryDir pictures;
    ICanonSdk::CameraHandle camera = 0;

    void SetUp() override
    {
        CanonSdk::SetCurrent(sim);
        modCameraControl::InitCameraControl();
        modCameraControl::SetHost(&host);
        modCameraControl::SetDownloadsBaseFolder(pictures.path());
        // Without the show's folder a download has no place to go, so a failure here ends the
        // set-up at once.
        ASSERT_TRUE(modCameraControl::CreateCameraDownloadFolder("Rehearsal"));
        // Choosing the Canon connection opens the framework, which the tests take as given. A
        // session is a separate step.
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_CANON_SDK);
        camera = sim->Attach("EOS Sim");
        // Drains what attaching the camera may have queued, so a test starts with an empty queue
        // and its own events come first.
        pump();
    }
    void TearDown() override
    {
        // The connection is closed while the simulator, host and dialog are still in place, as
        // closing can still report to them. The dialog is released below for the tests that
        // registered it.
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        modCameraControl::ReleaseSetupDialog();
        modCameraControl::SetHost(nullptr);
        modCameraControl::SetDownloadsBaseFolder(QString());
        CanonSdk::SetCurrent(nullptr);
    }

    // What the two timers do between ticks: the SDK delivers, the queue drains.
    void pump()
    {
        modCameraControl::Action_CameraControlTimer();
        // The count is read again after each tick, so events added while another is handled are
        // drained too.
        while (modCanon::QueuedEventCount() > 0)
            modCanon::Action_EventTimer();
    }
    QString folder() const { return pictures.filePath("Rehearsal"); }
};

TEST_F(Canon, ErrorAndPropertyCodesReadAsTheCameraMeansThem)
{
    EXPECT_TRUE(modCanon::Canon_ErrorText(129).contains("reissue the command"));
    // Codes 41 and 169 share the text "Permission error"; the report puts the number in front so
    // the two can be told apart.
    EXPECT_EQ(modCanon::Canon_ErrorReport(41), "Error 41: Permission error");
    EXPECT_EQ(modCanon::Canon_ErrorText(169), "Permission error");
    // A code without an entry reads "?", and that includes zero and negative values.
    for (int unknown : {82, 0, -1})
        EXPECT_EQ(modCanon::Canon_ErrorText(unknown), "?") << unknown;
    EXPECT_EQ(modCanon::Canon_ApertureText(0x2C), "4.5");
    EXPECT_EQ(modCanon::Canon_ApertureText(0x2D), "5");
    EXPECT_EQ(modCanon::Canon_ApertureText(0xFFFFFFFF), "????");
    EXPECT_EQ(modCanon::Canon_ShutterText(0x2B), "3\"2");
    EXPECT_EQ(modCanon::Canon_ShutterText(0x54), "");
    EXPECT_EQ(modCanon::Canon_AEModeText(0xFFFFFFFF), "Unknown");
    EXPECT_EQ(modCanon::Canon_AEModeText(0), "");
    // White balance is signed, so these bit patterns arrive as -2 and -1, and both carry a text of
    // their own.
    EXPECT_EQ(modCanon::Canon_WhiteBalanceText(static_cast<int32_t>(0xFFFFFFFE)), "Pasted");
    EXPECT_EQ(modCanon::Canon_WhiteBalanceText(static_cast<int32_t>(0xFFFFFFFF)), "Click");
    EXPECT_EQ(modCanon::Canon_WhiteBalanceText(7), "");
}

TEST_F(Canon, QueuedEventsReachTheHubOnePerTickInOrder)
{
    modCameraControl::RegisterSetupDialog(&dialog);
    // Queued in lower case but heard by the dialog in upper case, so events too are matched
    // without regard to case.
    modCanon::Canon_AddEventToQueue({"canon_camera_added", ""});
    modCanon::Canon_AddEventToQueue({"NO_SUCH_EVENT", ""});
    modCanon::Canon_AddEventToQueue({"CANON_CAMERA_SHUTDOWN", ""});
    modCanon::Action_EventTimer();
    EXPECT_EQ(dialog.heard, QStringList{"CANON_CAMERA_ADDED"});
    modCanon::Action_EventTimer();
    EXPECT_EQ(dialog.heard.size(), 1) << "an unknown event is taken and dropped";
    modCanon::Action_EventTimer();
    // The shutdown event gives two actions from a single tick, a list refresh and then the event
    // itself.
    EXPECT_EQ(dialog.heard, (QStringList{"CANON_CAMERA_ADDED", "REFRESH_CAMERA_LIST", "CANON_CAMERA_SHUTDOWN"}));
    // A tick on an empty queue must do nothing.
    modCanon::Action_EventTimer();
    EXPECT_EQ(dialog.heard.size(), 3);
}

TEST_F(Canon, ACuePhotoIsDownloadedIntoTheShowFolderAndFiledOnItsCue)
{
    modCanon::Canon_Connect(camera);
    ASSERT_TRUE(modCameraControl::IsCameraConnected());
    modCameraControl::CaptureNewCueImage("1", "5");
    // The command has gone out but no picture has been delivered, so the request must still be
    // waiting.
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    pump();
    EXPECT_TRUE(QFileInfo(QDir(folder()).filePath("IMG_0001.JPG")).isFile());
    EXPECT_EQ(host.filed, QStringList{"cue 1/5 IMG_0001.JPG 320x240"});
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

TEST_F(Canon, AFailureFilingADownloadBearsTheEventTimersName)
{
    modCanon::Canon_Connect(camera);
    modCameraControl::CaptureNewCueImage("1", "5");
    host.storeFails = true;
    // Only the delivery stage runs here, outside the try block. That pins the failure to the event
    // timer's part of the work.
    modCameraControl::Action_CameraControlTimer();
    ASSERT_GT(modCanon::QueuedEventCount(), 0);
    QString message;
    try {
        while (modCanon::QueuedEventCount() > 0)
            modCanon::Action_EventTimer();
    } catch (const OrvException& e) {
        message = e.message();
    }
    // The message names the timer method and not the store that threw, so the exception was given
    // a new name on its way out.
    EXPECT_EQ(message, "modCanon.Action_EventTimer");
}

// A failure inside the state handler (its log line, the queue) reaches the
// SDK's caller under the handler's name.
TEST_F(Canon, AFailureInTheStateHandlerBearsTheHandlersName)
{
    modCanon::Canon_Connect(camera);
    ASSERT_TRUE(sim->handlers.StateChanged);
    const int queued = modCanon::QueuedEventCount();
    // Throws for the shutdown line alone, so other log lines pass. The sink is shared by the whole
    // process and must be put back before the test ends.
    const DebugLog::Sink previous = DebugLog::setSink([](const QString& line) {
        if (line == QLatin1String("Canon_EDSDK - Camera Shutdown"))
            throw IOException(QStringLiteral("log full"));
    });
    QString message;
    try {
        sim->handlers.StateChanged(camera, ICanonSdk::kStateEvent_Shutdown);
    } catch (const OrvException& e) {
        message = e.message();
    }
    DebugLog::setSink(previous);
    EXPECT_EQ(message, "MyEdsCameraStateEventHandlerMBS.StateChanged");
    // An unchanged count shows that a failing log line keeps the shutdown event out of the queue.
    EXPECT_EQ(modCanon::QueuedEventCount(), queued);
}

TEST_F(Canon, AnExistingFileKeepsItsBytesAndTheNewShotGetsANewName)
{
    // Takes the name the simulator gives its first shot, to force a clash in the download folder.
    QFile old(QDir(folder()).filePath("IMG_0001.JPG"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older shot");
    old.close();
    modCanon::Canon_Connect(camera);
    modCameraControl::CaptureNewCueImage("1", "5");
    pump();
    // The new shot gets "_2" before its extension, and the cue is filed under that new name, not
    // under the one the camera sent.
    EXPECT_EQ(host.filed, QStringList{"cue 1/5 IMG_0001_2.JPG 320x240"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older shot");
}

// Every download error is logged and shown in a box, the camera's own and a
// file that cannot be made in the download folder alike; the request takes
// the failed-capture road.
TEST_F(Canon, EveryDownloadErrorIsLoggedAndShownInABox)
{
    struct Case {
        const char* what;
        int downloadError;
        bool folderGone;
        const char* told;
    };
    // The first case fails in the SDK with code 40. In the second the SDK reports nothing, but the
    // folder is missing, so making the file fails as 35. That case must stay last, because the
    // folder is not made again.
    const Case cases[] = {
        {"the transfer fails", 40, false, "Error 40: Write error"},
        {"the file cannot be made", 0, true, "Error 35: Open error"},
    };
    modCanon::Canon_Connect(camera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        sim->DownloadError = c.downloadError;
        if (c.folderGone) {
            ASSERT_TRUE(QDir(folder()).removeRecursively());
        }
        modCameraControl::CaptureNewCueImage("1", "5");
        // Capturing starts after the request is made, so the lines checked below come from the
        // delivery and not from the shutter command.
        DebugLog::Capture log;
        pump();
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.told)});
        EXPECT_TRUE(log.lines().contains(QString::fromLatin1(c.told))) << log.lines().join('|').toStdString();
        EXPECT_TRUE(log.contains("SystemAction_PictureCaptured_Failed - Cue: 5"));
        EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
        EXPECT_TRUE(host.filed.isEmpty());
        sim->DownloadError = 0;
    }
}

TEST_F(Canon, ARawFileIsKeptButTakesNoRequest)
{
    modCanon::Canon_Connect(camera);
    // Two commands follow but one shot is already queued, so the raw file and one JPEG arrive in
    // the same pump. The raw file leaves cue 5 waiting and IMG_0001.JPG takes it; cue 6 gets
    // nothing.
    sim->QueueShot("IMG_0007.CR2", QByteArray("raw sensor data", 15));
    modCameraControl::CaptureNewCueImage("1", "5");
    modCameraControl::CaptureNewCueImage("1", "6");
    pump();
    EXPECT_TRUE(QFileInfo::exists(QDir(folder()).filePath("IMG_0007.CR2")));
    EXPECT_EQ(host.filed, QStringList{"cue 1/5 IMG_0001.JPG 320x240"}) << "the JPEG takes the first request";
}

TEST_F(Canon, ACameraFileNameThatIsNoPlainNameTakesTheFailedCaptureRoad)
{
    modCanon::Canon_Connect(camera);
    sim->QueueShot("../escape.JPG", QByteArray("x"));
    modCameraControl::CaptureNewCueImage("1", "5");
    DebugLog::Capture log;
    pump();
    // Joined to the Rehearsal folder, "../escape.JPG" would land one level up in the temporary
    // directory, which is where this looks.
    EXPECT_FALSE(QFileInfo::exists(pictures.filePath("escape.JPG")));
    EXPECT_TRUE(log.contains("SystemAction_PictureCaptured_Failed - Cue: 5"));
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    EXPECT_TRUE(host.filed.isEmpty());
}

TEST_F(Canon, DisconnectThenConnectStillDownloads)
{
    modCanon::Canon_Connect(camera);
    modCanon::Canon_Disconnect(camera);
    modCameraControl::StopCameraCheckTimer(); // as the setup dialog's Disconnect does
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    modCanon::Canon_Connect(camera);
    // Connecting again must restart the timer stopped above. The pump below would hide a stopped
    // timer, since it calls the timer's action directly.
    EXPECT_TRUE(modCameraControl::IsCameraCheckTimerActive());
    modCameraControl::CaptureNewCueImage("2", "1");
    pump();
    EXPECT_EQ(host.filed, QStringList{"cue 2/1 IMG_0001.JPG 320x240"});
}

TEST_F(Canon, TheConnectedCameraShuttingDownDisconnects)
{
    modCanon::Canon_Connect(camera);
    // Registered after connecting, so the dialog hears the shutdown's actions and not those of the
    // connect.
    modCameraControl::RegisterSetupDialog(&dialog);
    host.status.clear();
    sim->Shutdown(camera);
    // The shutdown was raised before the capture began, so the line expected below is written
    // while the pump handles it.
    DebugLog::Capture log;
    pump();
    // One refresh more than the queue test sees for a shutdown with no camera connected.
    EXPECT_EQ(dialog.heard, (QStringList{"REFRESH_CAMERA_LIST", "REFRESH_CAMERA_LIST", "CANON_CAMERA_SHUTDOWN"}));
    ASSERT_FALSE(host.status.isEmpty());
    EXPECT_EQ(host.status.last(), "Disconnected");
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_FALSE(modCanon::Canon_IsSessionOpen());
    EXPECT_TRUE(log.lines().contains("CANON_CONNECTED_CAMERA_SHUTDOWN"));
}

TEST_F(Canon, TakingAPictureWithoutASessionFailsQuietly)
{
    // Having no session is an ordinary refusal: it returns false, shows no box and leaves no
    // request behind.
    EXPECT_FALSE(modCanon::Canon_TakePicture());
    modCameraControl::CaptureNewTestShot();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

TEST_F(Canon, ACommandErrorGoesToABoxOrToTheEventLog)
{
    modCanon::Canon_Connect(camera);
    sim->SendCommandError = 129;
    EXPECT_FALSE(modCanon::Canon_TakePicture());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Error 129: Device busy"));
    sim->SendCommandError = 129;
    // The same error takes another road when a cue capture meets it. It goes to the camera event
    // log, the box count stays at 1 and the cue's request is withdrawn.
    modCameraControl::CaptureNewCueImage("1", "5");
    EXPECT_EQ(prompts.messages().size(), 1);
    ASSERT_FALSE(modCameraControl::CameraEventLog().isEmpty());
    EXPECT_TRUE(modCameraControl::CameraEventLog().last().contains(" - Error 129: Device busy"));
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

TEST_F(Canon, AFailingSessionOpenConnectsNothing)
{
    modCameraControl::RegisterSetupDialog(&dialog);
    sim->OpenSessionError = 8195;
    modCanon::Canon_Connect(camera);
    EXPECT_FALSE(modCanon::Canon_IsSessionOpen());
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    // The dialog must not be told to refresh, as nothing about the list has changed.
    EXPECT_TRUE(dialog.heard.isEmpty());
    EXPECT_EQ(prompts.messages(), QStringList{"Error 8195: Session open error"});
}

TEST_F(Canon, AFailingEventCheckShowsOneBoxPerCode)
{
    sim->GetEventError = 193;
    DebugLog::Capture log;
    // The check runs again and again, so a lasting error would bury the user in boxes. Three
    // failures with 193 give three log lines but a single box.
    for (int i = 0; i < 3; ++i)
        modCanon::Canon_EventCheck(true);
    EXPECT_EQ(prompts.messages(), QStringList{"Error 193: Port disconnected"});
    EXPECT_EQ(log.lines().count("Canon_EventCheck: 193: Port disconnected"), 3);
    sim->GetEventError = 0;
}

TEST_F(Canon, PropertyChangesAreLoggedAsText)
{
    modCanon::Canon_Connect(camera);
    sim->ChangeProperty(camera, ICanonSdk::kPropID_Av, 0x2C);
    sim->ChangeProperty(camera, ICanonSdk::kPropID_Tv, 0x2B);
    // Only a change of state is logged. The first 2 starts the output, the second changes nothing,
    // 0 stops it, and 3 starts it again because it contains the bit of 2: three lines from four
    // values.
    for (uint32_t devices : {2u, 2u, 0u, 3u})
        sim->ChangeProperty(camera, ICanonSdk::kPropID_Evf_OutputDevice, devices);
    DebugLog::Capture log;
    pump();
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains("Aperture Change to : 4.5"));
    EXPECT_TRUE(lines.contains("Shutter Change to : 3\"2"));
    QStringList output;
    for (const QString& line : lines)
        if (line.startsWith("Output To PC"))
            output << line;
    EXPECT_EQ(output, (QStringList{"Output To PC started...", "Output To PC stopped...", "Output To PC started..."}));
}

TEST_F(Canon, WithoutTheLibraryTheFrameworkStaysClosedAndSaysSo)
{
    // SetUp opened the framework, so it is closed first; otherwise the failed load could not leave
    // it uninitialised.
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
    sim->FailLoad = true;
    auto fresh = std::make_shared<SimCanonSdk>();
    fresh->FailLoad = true;
    CanonSdk::SetCurrent(fresh);
    modCanon::Canon_InitFramework();
    EXPECT_FALSE(modCanon::Canon_IsInitialised());
    EXPECT_TRUE(prompts.messages().contains("Failed to load Canon EDSDK library."));
}

TEST_F(Canon, ClosingTheFrameworkClosesTheSessionAndDropsQueuedEvents)
{
    modCanon::Canon_Connect(camera);
    modCanon::Canon_AddEventToQueue({"CANON_CAMERA_ADDED", ""});
    // Switching to another kind of connection closes the Canon side as a whole. The event queued
    // above has not had its tick and must be dropped with the session, not handled later.
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_DIRECT_SHOW);
    EXPECT_FALSE(modCanon::Canon_IsInitialised());
    EXPECT_EQ(sim->OpenSessions(), 0);
    EXPECT_EQ(modCanon::QueuedEventCount(), 0);
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_FALSE(modCameraControl::IsCameraCheckTimerActive());
    EXPECT_EQ(host.status.last(), "Disconnected");
}

} // namespace
