/*
 * Tests the camera hub, which queues photo requests and gives each arriving picture to the oldest
 * one still valid, or to the view on screen when none is waiting. Requests enter through the
 * Capture and AddPhotoRequest calls, camera events through SystemActionDispatch and the user's
 * choice of connection through UserActionDispatch. Results leave through a fake host window, a
 * recording dialog, scripted prompts and the logs. The hub's state belongs to the process and not
 * to an object, so the fixture resets it and installs its own clock, host and folder. A fake
 * script runner lets tests queue requests without a camera.
 */
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Records what the hub asks of the window.
class FakeHost : public ICameraHost {
public:
    QStringList status;
    QList<bool> states;
    Page page = Page::Other;
    bool canAdd = true;
    // One line for each picture offered to a destination. It is written even when the destination
    // then answers that it is full, so it shows where a picture was sent, not whether it was kept.
    QStringList filed;
    QSize lastCueSize;
    QByteArray lastPresetBytes;
    // The destinations answer "all four photos taken".
    bool slotsFull = false;
    // Cue photos are stored at half size (the show's resolution).
    bool halfSizeCues = false;
    // Filing a cue photo fails as a view's store does.
    bool cueStoreFails = false;

    void SetCameraStatusMessage(const QString& text) override { status << text; }
    void SetCameraState(bool connected) override { states << connected; }
    Page ShownPage() const override { return page; }
    bool CanAddPhoto(Page) const override { return canAdd; }
    // Half size makes scaling easy to see: a 64 x 48 photo must arrive as 32 x 24.
    QSize CuePhotoSize(const QSize& cameraSize) const override { return halfSizeCues ? cameraSize / 2 : cameraSize; }
    bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString& name, const QString& sequenceID,
                                      const QString& cueNumber) override
    {
        // Throws before anything is recorded, so a failed store leaves the list of filed pictures
        // as it was.
        if (cueStoreFails)
            throw DatabaseException(QStringLiteral("cntCueList.AddCapturedImageSpecifiedCue"));
        lastCueSize = picture.size();
        filed << QStringLiteral("cue %1/%2 %3").arg(sequenceID, cueNumber, name);
        return !slotsFull;
    }
    bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid) override
    {
        // The encoded bytes are kept so that a test can tell the camera's own file from one that
        // was encoded again.
        lastPresetBytes = picture.bytes();
        filed << QStringLiteral("preset %1 %2").arg(uuid, name);
        return !slotsFull;
    }
    bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid) override
    {
        lastPresetBytes = picture.bytes();
        filed << QStringLiteral("channel %1 %2").arg(uuid, name);
        return !slotsFull;
    }
    bool AddCapturedImage(Page shown, const FwPicture&, const QString& name) override
    {
        // Any page other than the cue list is written as "preset".
        filed << QStringLiteral("selection %1 %2").arg(shown == Page::CueList ? "cue" : "preset", name);
        return !slotsFull;
    }
    void PreviewCapturedImage(const QImage&, const QString& name, bool isTestShot) override
    {
        filed << QStringLiteral("preview %1%2").arg(name, isTestShot ? " (test)" : "");
    }
};

class RecordingDialog : public modCameraControl::ISetupDialogSink {
public:
    QStringList heard;
    void SystemActionDispatch(const QString& action, const QString& text) override
    {
        // An action without text is recorded alone, so no space is left at its end.
        heard << (text.isEmpty() ? action : action + QStringLiteral(" ") + text);
    }
};

// Encodes a picture of one colour in memory. Tests write these bytes to a file and can later
// compare them with what a destination received.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class CameraControl : public ::testing::Test {
protected:
    // The hub's time in seconds. The hub reads it through the lambda set in SetUp, so a test moves
    // time by assigning to it.
    double clock = 1000.0;
    FakeHost host;
    RecordingDialog dialog;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QTemporaryDir pictures;
    // Counts every call of the script runner, also those where scriptStarts makes it answer that
    // the script did not start.
    int scriptRuns = 0;
    bool scriptStarts = true;

    // The hub outlives each test, so the connection kind and the queue left by an earlier one are
    // cleared first. Only then come this test's clock, host, dialog, folder and script runner.
    // Preview and renaming are switched off, so a test that wants them must say so.
    void SetUp() override
    {
        modCameraControl::InitCameraControl();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        modCameraControl::InitCameraControl();
        modCameraControl::SetClock([this] { return clock; });
        modCameraControl::SetHost(&host);
        modCameraControl::RegisterSetupDialog(&dialog);
        modCameraControl::SetDownloadsBaseFolder(pictures.filePath("CameraDownloads_ORV"));
        modCameraControl::SetPreviewDownloadedImages(false);
        modCameraControl::SetRenameDownloadedPhotos(false);
        modCameraScriptTrigger::SetScriptRunner([this](const QString&) {
            ++scriptRuns;
            return scriptStarts;
        });
    }
    // Clock, host, dialog and script runner all point into this fixture and must be taken out
    // before it is destroyed. Closing comes first, while they can still be called.
    void TearDown() override
    {
        modCameraControl::Close();
        modCameraControl::ReleaseSetupDialog();
        modCameraControl::SetHost(nullptr);
        modCameraControl::SetClock({});
        modCameraControl::SetDownloadsBaseFolder(QString());
        modCameraScriptTrigger::SetScriptRunner({});
    }

    // A kind whose trigger always goes through, for queueing requests.
    void useScriptTrigger()
    {
        modCameraControl::UserActionDispatch("Connection Popup Changed", modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
        // Connecting needs a script name. It also reports a new state to host and dialog, so their
        // records are cleared and a test sees only what it causes itself.
        modCameraScriptTrigger::ScriptTrigger_Connect("Shoot");
        host.status.clear();
        host.states.clear();
        dialog.heard.clear();
    }

    // Creates the show's folder and returns its path, without the status line this produces. It
    // uses EXPECT because ASSERT works only in functions that return nothing.
    QString showFolder()
    {
        EXPECT_TRUE(modCameraControl::CreateCameraDownloadFolder("Rehearsal"));
        host.status.clear();
        return modCameraControl::GetCameraDownloadsFolder();
    }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        // The file is closed when this object goes out of scope, so its bytes are on disk before
        // the hub is asked to read them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// ---- Requests ----

TEST_F(CameraControl, TakingARequestDropsThoseOlderThanThirtySecondsAndKeepsTheNewerOnes)
{
    // The queue holds the oldest request in front, each with its age as cue number. At 1000 the
    // ages 45 and 40 are over the limit and are dropped with one log line each, 5 is returned and
    // 1 stays queued.
    for (double age : {45.0, 40.0, 5.0, 1.0}) {
        clock = 1000.0 - age;
        modCameraControl::AddPhotoRequest_Cue("1", QString::number(age));
    }
    clock = 1000.0;
    DebugLog::Capture log;
    const auto request = modCameraControl::GetPhotoRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->CueNumber, "5");
    EXPECT_EQ(log.lines(), (QStringList{"Photo Request Timed Out.", "Photo Request Timed Out."}));
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    EXPECT_EQ(modCameraControl::PendingCueRequests().front().CueNumber, "1");
}

TEST_F(CameraControl, TheThirtySecondLimitIsInclusive)
{
    struct Case {
        double age;
        bool returned;
    };
    // A request of exactly 30 seconds is still served; at 30.5 it is dropped and logged. Either
    // way the queue is empty again before the next case.
    for (const Case& c : {Case{30.0, true}, Case{30.5, false}}) {
        clock = 1000.0;
        modCameraControl::AddPhotoRequest_TestShot();
        clock += c.age;
        DebugLog::Capture log;
        EXPECT_EQ(modCameraControl::GetPhotoRequest().has_value(), c.returned) << c.age;
        EXPECT_EQ(log.contains("Photo Request Timed Out."), !c.returned) << c.age;
    }
}

TEST_F(CameraControl, AnEmptyQueueGivesNoRequestAndLogsNothing)
{
    DebugLog::Capture log;
    EXPECT_FALSE(modCameraControl::GetPhotoRequest());
    // Cancelling with nothing queued is allowed and does nothing.
    modCameraControl::CancelLastRequest();
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(CameraControl, CancellingDropsTheOldestRequest)
{
    modCameraControl::AddPhotoRequest_Preset_Preset("P-old");
    modCameraControl::AddPhotoRequest_Preset_Channel("C-new");
    // Whatever its name suggests, this removes the front of the queue, which is the oldest
    // request; the one added last stays.
    modCameraControl::CancelLastRequest();
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    EXPECT_EQ(modCameraControl::PendingCueRequests().front().DestinationUUID, "C-new");
    EXPECT_EQ(modCameraControl::PendingCueRequests().front().PhotoType, CTakePhotoRequest::kPresetChannel);
}

TEST_F(CameraControl, KindsThatTakeNoPictureLogTheFailureAndQueueNothing)
{
    // Covers no kind at all, an unknown name and kinds that can't take a picture in this setup.
    // "Tether Agent" belongs here because no link is set.
    for (const QString& kind : {QString("None"), QString(), QString("Nikon"), QString("Direct Show"), QString("Tether Agent")}) {
        modCameraControl::UserActionDispatch("Connection Popup Changed", kind);
        DebugLog::Capture log;
        modCameraControl::CaptureNewCueImage("3", "12.5");
        modCameraControl::CaptureNewPresetPresetImage("P1");
        modCameraControl::CaptureNewPresetChannelImage("C1");
        modCameraControl::CaptureNewTestShot();
        // Five calls but four log lines: this one says nothing when it can't take a picture.
        modCameraControl::CaptureNewImage();
        EXPECT_EQ(log.lines(), (QStringList{"Cue Photo : FAIL - Seq:3 Cue:12.5", "Preset Preset Photo : FAIL",
                                            "Preset Channel Photo : FAIL", "Test Shot : FAIL."}))
            << kind.toStdString();
        EXPECT_TRUE(modCameraControl::PendingCueRequests().empty()) << kind.toStdString();
    }
}

TEST_F(CameraControl, TheTetherLinkTakesThePictureOnlyWhileConnected)
{
    bool connected = false;
    int packets = 0;
    // The first callback tells whether the link is up, the second counts a packet and reports
    // success, and the third is left empty.
    modCameraControl::SetTetherLink({[&] { return connected; }, [&] { return ++packets, true; }, {}});
    modCameraControl::SystemActionDispatch("SET_CONNECTION", "tether agent");
    modCameraControl::CaptureNewCueImage("1", "2");
    EXPECT_EQ(packets, 0);
    connected = true;
    modCameraControl::CaptureNewCueImage("1", "2");
    EXPECT_EQ(packets, 1);
    // The first attempt, made while the link was down, left no request behind. A request without a
    // picture on its way would later catch someone else's photo.
    EXPECT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    // The callbacks refer to local variables of this test, and TearDown does not remove them, so
    // it has to happen here.
    modCameraControl::SetTetherLink({});
}

TEST_F(CameraControl, TheScriptTriggerQueuesARequestOnlyWhenItsScriptStartedNow)
{
    modCameraControl::UserActionDispatch("Connection Popup Changed", modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
    // An empty name leaves the trigger without a script, so the capture below runs nothing.
    modCameraScriptTrigger::ScriptTrigger_Connect(QString());
    modCameraControl::CaptureNewCueImage("1", "5");
    EXPECT_EQ(scriptRuns, 0) << "no script name: nothing is run";

    modCameraScriptTrigger::ScriptTrigger_Connect("Shoot");
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    EXPECT_EQ(host.status.last(), "Script Trigger");
    scriptStarts = false; // the last run is still going on
    modCameraControl::CaptureNewCueImage("1", "5");
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    scriptStarts = true;
    modCameraControl::CaptureNewCueImage("1", "5");
    // The refused run counts as well: two calls of the runner, but only the one that started left
    // a request in the queue.
    EXPECT_EQ(scriptRuns, 2);
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    EXPECT_EQ(modCameraControl::PendingCueRequests().front().CueSequenceID, "1");
}

// ---- Connection kinds and dispatch ----

TEST_F(CameraControl, AChangeOfKindKeepsTheQueueAndTellsTheDialogAndOnlyClosingEmptiesIt)
{
    useScriptTrigger();
    modCameraControl::CaptureNewTestShot();
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u);
    // Kinds are compared without regard to case, so this is the current kind again: no change, and
    // no word to the dialog.
    modCameraControl::UserActionDispatch("Connection Popup Changed", "SCRIPT TRIGGER");
    EXPECT_EQ(modCameraControl::PendingCueRequests().size(), 1u) << "the current kind changes nothing";
    EXPECT_TRUE(dialog.heard.isEmpty());

    modCameraControl::UserActionDispatch("connection popup changed", "None");
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 1u) << "a pending request outlives a change of kind";
    // Closing the trigger disconnects before the new kind is announced.
    EXPECT_EQ(dialog.heard, (QStringList{"REFRESH_CAMERA_LIST", "REFRESH_CAMERA_LIST None"}));
    EXPECT_EQ(host.status, QStringList{"Disconnected"});
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
    EXPECT_EQ(modCameraControl::GetConnectionType(), "None");

    // Closing the connection is what empties the queue; changing the kind above did not.
    modCameraControl::CloseConnection();
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

TEST_F(CameraControl, TheCheckTimerRunsOnlyWhileCanonIsTheKind)
{
    modCameraControl::SystemActionDispatch("SET_CONNECTION", "canon");
    EXPECT_TRUE(modCameraControl::IsCameraCheckTimerActive());
    // Called directly in place of waiting for the timer.
    modCameraControl::Action_CameraControlTimer();
    EXPECT_TRUE(modCameraControl::IsCameraCheckTimerActive()) << "a tick leaves it repeating";
    modCameraControl::CloseConnection();
    EXPECT_FALSE(modCameraControl::IsCameraCheckTimerActive());
    modCameraControl::SystemActionDispatch("SET_CONNECTION", "Direct Show");
    // A tick under another kind must not start the timer again.
    modCameraControl::Action_CameraControlTimer();
    EXPECT_FALSE(modCameraControl::IsCameraCheckTimerActive());
}

TEST_F(CameraControl, ConnectionEventsSetTheStateAndStatusWhateverTheirCase)
{
    struct Case {
        const char* event;
        QVariant argument;
        bool connected;
        QString status;
    };
    // The expected states alternate, so each event has to change what the one before it left. The
    // shutdown event disconnects only because its argument names the connected camera.
    const Case cases[] = {
        {"camera_connected", QString(), true, "Connected"},
        {"CAMERA_DISCONNECTED", QString(), false, "Disconnected"},
        {"SCRIPT_TRIGGER_ENABLED", QString(), true, "Script Trigger"},
        {"CANON_CAMERA_SHUTDOWN", QString("connected_camera"), false, "Disconnected"},
    };
    for (const Case& c : cases) {
        host.status.clear();
        dialog.heard.clear();
        modCameraControl::SystemActionDispatch(c.event, c.argument);
        EXPECT_EQ(modCameraControl::IsCameraConnected(), c.connected) << c.event;
        EXPECT_EQ(host.status, QStringList{c.status}) << c.event;
        EXPECT_EQ(host.states.last(), c.connected) << c.event;
        EXPECT_TRUE(dialog.heard.contains("REFRESH_CAMERA_LIST")) << c.event;
    }
}

TEST_F(CameraControl, AnotherCameraShuttingDownLeavesTheConnectionAlone)
{
    modCameraControl::SystemActionDispatch("CAMERA_CONNECTED", QString());
    host.status.clear();
    dialog.heard.clear();
    // The same event without the argument concerns some other camera. The state stays, no status
    // is shown, and the event is only passed on to the dialog.
    modCameraControl::SystemActionDispatch("CANON_CAMERA_SHUTDOWN", QString());
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_EQ(dialog.heard, (QStringList{"REFRESH_CAMERA_LIST", "CANON_CAMERA_SHUTDOWN"}));
}

TEST_F(CameraControl, WithoutAShowOnlyTheStateChanges)
{
    // The host is optional: without one the state still changes and the dialog is still told, and
    // only the status and state messages to the window fall away.
    modCameraControl::SetHost(nullptr);
    modCameraControl::SystemActionDispatch("CAMERA_CONNECTED", QString());
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_EQ(dialog.heard, QStringList{"REFRESH_CAMERA_LIST"});
}

TEST_F(CameraControl, TheConnectionPopupOffersFourKindsAndSelectsTheCurrentOne)
{
    QComboBox popup;
    struct Case {
        QString kind;
        int selected;
    };
    // An empty kind sets nothing and so tests the state after SetUp, which is "None" in row 0.
    // "Tether Agent" is a valid kind that the popup does not offer, so nothing is selected.
    for (const Case& c : {Case{QString(), 0}, Case{"script trigger", 3}, Case{"Tether Agent", -1}, Case{"Direct Show", 2}}) {
        if (!c.kind.isEmpty())
            modCameraControl::SystemActionDispatch("SET_CONNECTION", c.kind);
        modCameraControl::BuildConnectionPopUp(&popup);
        // The same popup is filled each time, so a count of 4 also shows that the old rows are
        // removed first.
        ASSERT_EQ(popup.count(), 4);
        EXPECT_EQ(popup.itemText(0) + "|" + popup.itemText(1) + "|" + popup.itemText(2) + "|" + popup.itemText(3),
                  "None|Canon|Direct Show|Script Trigger");
        EXPECT_EQ(popup.currentIndex(), c.selected) << c.kind.toStdString();
    }
}

// ---- Event log and download folder ----

TEST_F(CameraControl, EventLogLinesAreTimeStampedWithoutLeadingZerosAndAllKept)
{
    for (int i = 0; i < 5000; ++i)
        modCameraControl::LogCameraEvent(QString::number(i));
    const QStringList log = modCameraControl::CameraEventLog();
    ASSERT_EQ(log.size(), 5000);
    EXPECT_TRUE(log.first().endsWith(" - 0"));
    EXPECT_TRUE(log.last().endsWith(" - 4999"));
    // Each part is one or two digits and may start with 0 only when it is 0 itself: 9:5:0 matches,
    // 09:05:00 does not.
    const QRegularExpression stamp(QStringLiteral("^([1-9]?\\d):([1-9]?\\d):([1-9]?\\d) - 4999$"));
    EXPECT_TRUE(stamp.match(log.last()).hasMatch()) << log.last().toStdString();
    // Closing the connection clears the event log as well as the request queue.
    modCameraControl::CloseConnection();
    EXPECT_TRUE(modCameraControl::CameraEventLog().isEmpty());
}

TEST_F(CameraControl, EachShowGetsItsOwnDownloadFolder)
{
    EXPECT_TRUE(modCameraControl::CreateCameraDownloadFolder("Rehearsal"));
    EXPECT_TRUE(QFileInfo(pictures.filePath("CameraDownloads_ORV/Rehearsal")).isDir());
    // An existing folder counts as success and differs only in the status line.
    EXPECT_TRUE(modCameraControl::CreateCameraDownloadFolder("Rehearsal"));
    EXPECT_EQ(host.status, (QStringList{"Created Download folder.", "Download folder exists."}));
    // Without a show name the base folder itself is used.
    EXPECT_TRUE(modCameraControl::CreateCameraDownloadFolder(QString()));
    EXPECT_EQ(modCameraControl::GetCameraDownloadsFolder(), pictures.filePath("CameraDownloads_ORV"));
    // A show name must be a single folder name. A separator or ".." could lead elsewhere, so
    // nothing is created and the call fails with a log line.
    for (const char* name : {"../Escape", "Act/1", ".."}) {
        DebugLog::Capture log;
        EXPECT_FALSE(modCameraControl::CreateCameraDownloadFolder(name)) << name;
        EXPECT_TRUE(log.contains("GetFolderItem returned nil")) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(pictures.filePath("Escape")));
}

// ---- Intake ----

TEST_F(CameraControl, RenamingAfterTheCueFollowsTheNamingRule)
{
    struct Case {
        const char* file;
        const char* sequence;
        const char* cue;
        const char* renamed;
    };
    // Only the first dot of the cue number becomes an underscore, so 7.5.1 gives 7_5.1. The old
    // name goes into the brackets and its extension to the end. A name with two dots yields
    // neither, which leaves "()." behind.
    const Case cases[] = {
        {"IMG_0042.JPG", "1", "12.5", "Seq 1 Cue 12_5 (IMG_0042).JPG"},
        {"IMG_0043.JPG", "1", "7.5.1", "Seq 1 Cue 7_5.1 (IMG_0043).JPG"},
        {"photo.final.jpg", "2", "5", "Seq 2 Cue 5 ()."},
        {"DSC01234.JPG", "2", "5", "Seq 2 Cue 5 (DSC01234).JPG"},
    };
    const QString folder = showFolder();
    for (const Case& c : cases) {
        const QString path = QDir(folder).filePath(c.file);
        writeFile(path, "x");
        EXPECT_EQ(modCameraControl::RenamePhoto_Cue(path, c.sequence, c.cue), c.renamed) << c.file;
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(c.renamed))) << c.file;
    }
    // A file that is not there gives an empty name, while a refused rename gives the old one, so a
    // caller can tell the two apart.
    EXPECT_EQ(modCameraControl::RenamePhoto_Cue(QDir(folder).filePath("missing.JPG"), "1", "1"), QString());
}

TEST_F(CameraControl, ARenameThatWouldLeaveTheFolderKeepsTheOldName)
{
    const QString folder = showFolder();
    const QString path = QDir(folder).filePath("IMG_0001.JPG");
    writeFile(path, "x");
    DebugLog::Capture log;
    // The slash in the sequence name would make the target a path into another folder. The file
    // keeps its name and that name is returned, so the photo can still be found, and the failure
    // goes to both logs.
    EXPECT_EQ(modCameraControl::RenamePhoto_Cue(path, "Main/Act 1", "3"), "IMG_0001.JPG");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"IMG_0001.JPG"});
    EXPECT_TRUE(log.contains("modCameraControl.RenamePhoto_Cue File Error = "));
    ASSERT_EQ(modCameraControl::CameraEventLog().size(), 1);
    EXPECT_TRUE(modCameraControl::CameraEventLog().first().contains(
        "FAILED File Rename (Cue). File : IMG_0001.JPG Seq : Main/Act 1 Cue : 3 File Error : "));
}

TEST_F(CameraControl, ACameraFileOfFortyFiveMegapixelsCanBeDecoded)
{
    // The limit is a setting of the whole process, counted in megabytes. It is set low first, so
    // the check passes only if InitCameraControl raises it; 170 would just miss and 171 is enough.
    QImageReader::setAllocationLimit(128);
    modCameraControl::InitCameraControl();
    // 8192 x 5464 at four bytes a pixel: about 171 MB.
    EXPECT_GE(QImageReader::allocationLimit() * 1024LL * 1024LL, 8192LL * 5464 * 4);
}

TEST_F(CameraControl, ARequestedPhotoGoesToItsDestinationWhateverPageShows)
{
    const QString folder = showFolder();
    const QByteArray bytes = jpeg(64, 48);
    writeFile(QDir(folder).filePath("IMG_0001.JPG"), bytes);
    writeFile(QDir(folder).filePath("IMG_0002.JPG"), bytes);
    writeFile(QDir(folder).filePath("IMG_0003.JPG"), bytes);
    useScriptTrigger();
    // This page and canAdd together would refuse a photo without a request. A photo that was asked
    // for must not depend on either.
    host.page = ICameraHost::Page::Other;
    host.canAdd = false;
    modCameraControl::CaptureNewCueImage("1", "5");
    modCameraControl::CaptureNewPresetPresetImage("P-1");
    modCameraControl::CaptureNewPresetChannelImage("C-1");
    // Requests are served in the order they were made, so the first file goes to the cue, the
    // second to the preset and the third to the channel.
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"})
        modCameraControl::SystemActionDispatch("CANON_FILE_DOWNLOADED", QString(name));
    EXPECT_EQ(host.filed, (QStringList{"cue 1/5 IMG_0001.JPG", "preset P-1 IMG_0002.JPG", "channel C-1 IMG_0003.JPG"}));
    EXPECT_EQ(host.lastCueSize, QSize(64, 48));
    EXPECT_EQ(host.lastPresetBytes, bytes) << "an unscaled preset photo keeps the camera's bytes";
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(host.status.first(), "File Downloaded : IMG_0001.JPG");
}

TEST_F(CameraControl, ACuePhotoIsDecodedAtTheShowsSizeWhileOthersKeepTheCamerasBytes)
{
    const QString folder = showFolder();
    const QByteArray bytes = jpeg(64, 48);
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"})
        writeFile(QDir(folder).filePath(name), bytes);
    useScriptTrigger();
    host.halfSizeCues = true;
    // Cue, channel, cue: the pictures below arrive in this order, so each meets the request meant
    // for it.
    modCameraControl::CaptureNewCueImage("1", "5");
    modCameraControl::CaptureNewPresetChannelImage("C-1");
    modCameraControl::CaptureNewCueImage("1", "6");
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0001.JPG"));
    EXPECT_EQ(host.lastCueSize, QSize(32, 24));
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0002.JPG"));
    EXPECT_EQ(host.lastPresetBytes, bytes);
    // A grabbed frame has no bytes: it is scaled once, to the same size.
    QImage frame(80, 60, QImage::Format_RGB32);
    frame.fill(Qt::red);
    modCameraControl::SystemActionDispatch("DIRECTSHOW_PICTURE_CAPTURED", QVariant(frame));
    // Half of 80 x 60. A frame scaled twice would arrive as 20 x 15.
    EXPECT_EQ(host.lastCueSize, QSize(40, 30));
    EXPECT_EQ(host.filed.size(), 3);
}

TEST_F(CameraControl, ADestinationWithAllFourPhotosTakenKeepsNothingAndAddsNoStatus)
{
    const QString folder = showFolder();
    writeFile(QDir(folder).filePath("IMG_0001.JPG"), jpeg(16, 12));
    useScriptTrigger();
    const std::function<void()> requests[] = {
        [] { modCameraControl::CaptureNewCueImage("1", "5"); },
        [] { modCameraControl::CaptureNewPresetPresetImage("P-1"); },
        [] { modCameraControl::CaptureNewPresetChannelImage("C-1"); },
    };
    // Both rounds expect the same status line, since a full destination must look no different
    // here from one that kept the photo.
    for (bool full : {false, true}) {
        host.slotsFull = full;
        for (const auto& ask : requests) {
            host.status.clear();
            host.filed.clear();
            ask();
            // Begins after the request is made, so only the filing of the photo is captured.
            DebugLog::Capture log;
            modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0001.JPG"));
            ASSERT_EQ(host.filed.size(), 1);
            // A full destination keeps nothing and adds no word of its own.
            EXPECT_EQ(host.status, QStringList{"File Downloaded : IMG_0001.JPG"}) << host.filed.first().toStdString();
            EXPECT_FALSE(log.contains("no free photo slot"));
        }
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CameraControl, APhotoWithoutARequestGoesToTheShownViewOrIsRefused)
{
    struct Case {
        ICameraHost::Page page;
        bool canAdd;
        QString filed;
        QString message;
    };
    // No request is queued, so the page decides. A view that can't take a photo refuses with its
    // own message, and any other page refuses even though canAdd is true.
    const Case cases[] = {
        {ICameraHost::Page::CueList, true, "selection cue IMG_0001.JPG", QString()},
        {ICameraHost::Page::PresetDocumentation, true, "selection preset IMG_0001.JPG", QString()},
        {ICameraHost::Page::CueList, false, QString(), "Can not add a picture to Cue"},
        {ICameraHost::Page::PresetDocumentation, false, QString(), "Can not add a picture to Preset/Channel"},
        {ICameraHost::Page::Other, true, QString(), "Preset Documentation (Presets) or Cue List is not in view."},
    };
    const QString folder = showFolder();
    writeFile(QDir(folder).filePath("IMG_0001.JPG"), jpeg(8, 8));
    for (const Case& c : cases) {
        host.page = c.page;
        host.canAdd = c.canAdd;
        host.filed.clear();
        prompts.clear();
        modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0001.JPG"));
        EXPECT_EQ(host.filed, c.filed.isEmpty() ? QStringList() : QStringList{c.filed}) << c.message.toStdString();
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }

    // A selection whose photo places are all taken keeps nothing and says nothing more.
    host.slotsFull = true;
    host.canAdd = true;
    for (const auto page : {ICameraHost::Page::CueList, ICameraHost::Page::PresetDocumentation}) {
        host.page = page;
        host.status.clear();
        prompts.clear();
        modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0001.JPG"));
        EXPECT_EQ(host.status, QStringList{"File Downloaded : IMG_0001.JPG"});
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
}

TEST_F(CameraControl, ATestShotOrThePreviewChoiceOnlyShowsThePhoto)
{
    useScriptTrigger();
    host.page = ICameraHost::Page::CueList;
    const QImage frame(16, 9, QImage::Format_RGB32);
    // The test shot is queued before the cue and so gets the first frame. The second frame belongs
    // to the cue, but the preview choice sends it to the preview instead of the cue list.
    modCameraControl::CaptureNewTestShot();
    modCameraControl::SetPreviewDownloadedImages(true);
    modCameraControl::CaptureNewCueImage("1", "5");
    modCameraControl::SystemActionDispatch("DIRECTSHOW_PICTURE_CAPTURED", QVariant(frame));
    modCameraControl::SystemActionDispatch("DIRECTSHOW_PICTURE_CAPTURED", QVariant(frame));
    ASSERT_EQ(host.filed.size(), 2);
    // A grabbed frame has no file, so the hub makes up a name that starts with "Image_".
    EXPECT_TRUE(host.filed.at(0).startsWith("preview Image_") && host.filed.at(0).endsWith(" (test)"))
        << host.filed.join('\n').toStdString();
    EXPECT_FALSE(host.filed.at(1).endsWith(" (test)"));
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty()) << "the previewed cue request is used up";
}

TEST_F(CameraControl, AnUnusablePhotoStillUsesUpItsRequest)
{
    const QString folder = showFolder();
    writeFile(QDir(folder).filePath("notes.txt"), "not a picture");
    writeFile(pictures.filePath("x"), jpeg(8, 8)); // beside the show folder, not in it
    useScriptTrigger();
    // One request for each of the four bad files below. A request left behind by a bad file would
    // be given the next good photo, which belongs to another cue.
    for (int i = 0; i < 4; ++i)
        modCameraControl::CaptureNewCueImage("1", QString::number(i));
    // From the show's folder this path leads to the picture written beside the base folder. That
    // file exists and can be decoded, so it is refused only for lying outside.
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("../../x"));
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("missing.JPG"));
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("notes.txt"));
    // The watch folder event carries a full path where the download events carry only a name; the
    // status shows just the name.
    modCameraControl::SystemActionDispatch("WATCH_FOLDER_FILE_ADDED", QDir(folder).filePath("notes.txt"));
    EXPECT_TRUE(host.filed.isEmpty());
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
    EXPECT_TRUE(host.status.contains("File Added : notes.txt"));
}

// A picture or a path of another type fails under the dispatcher's name; an
// empty value is passed over as before.
TEST_F(CameraControl, AnArgumentOfTheWrongTypeIsATypeFailure)
{
    for (const char* action : {"DIRECTSHOW_PICTURE_CAPTURED", "AVFOUNDATION_PICTURE_CAPTURED", "WATCH_FOLDER_FILE_ADDED"}) {
        SCOPED_TRACE(action);
        try {
            // A number is neither a picture nor a path. The failure must carry the dispatcher's
            // name, while an empty value is passed over without one.
            modCameraControl::SystemActionDispatch(QString::fromLatin1(action), QVariant(42));
            ADD_FAILURE() << "no failure";
        } catch (const TypeMismatchException& e) {
            EXPECT_EQ(e.message(), "modCameraControl.SystemActionDispatch");
        }
        EXPECT_NO_THROW(modCameraControl::SystemActionDispatch(QString::fromLatin1(action), QVariant()));
    }
    EXPECT_TRUE(host.filed.isEmpty());
}

TEST_F(CameraControl, WithoutAShowAPhotoIsDroppedWithALogLine)
{
    const QString folder = showFolder();
    writeFile(QDir(folder).filePath("IMG_0001.JPG"), jpeg(8, 8));
    // Removed after the folder is made, so the file exists and the missing host is the only reason
    // to drop it. The user is not prompted, only the log tells.
    modCameraControl::SetHost(nullptr);
    DebugLog::Capture log;
    modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QString("IMG_0001.JPG"));
    EXPECT_TRUE(log.contains("IMG_0001.JPG is dropped")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CameraControl, AFailedCaptureUsesUpTheRequestWithALineForItsType)
{
    useScriptTrigger();
    modCameraControl::CaptureNewCueImage("1", "12.5");
    modCameraControl::CaptureNewPresetChannelImage("C-1");
    modCameraControl::CaptureNewTestShot();
    DebugLog::Capture log;
    // Three requests and four failures: the last one finds the queue empty and adds no log line.
    for (int i = 0; i < 4; ++i)
        modCameraControl::SystemActionDispatch("AVFOUNDATION_PICTURE_CAPTURE_FAILED", QVariant());
    const QString prefix = "modCameraControl.SystemAction_PictureCaptured_Failed - ";
    // Each line describes the request that was used up. The channel request was made from an ID
    // alone, so its line shows an empty preset and 0/0.
    EXPECT_EQ(log.lines(), (QStringList{prefix + "Cue: 12.5", prefix + "Preset:   Channel/Fixture: 0/0", prefix + "Test Shot"}));
    EXPECT_EQ(host.status.last(), "Captured : Failed");
}

} // namespace

TEST_F(CameraControl, AFailureInsideAHandlerBearsTheNameOfTheOutermostHubOperation)
{
    const QString folder = showFolder();
    writeFile(QDir(folder).filePath("IMG_0001.JPG"), jpeg(40, 30));
    useScriptTrigger();
    host.cueStoreFails = true;
    // Returns the message of the failure, or a fixed text when nothing is raised, so a missing
    // failure shows up as a plain mismatch.
    const auto messageOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const OrvException& e) {
            return e.message();
        }
        return QStringLiteral("(nothing raised)");
    };
    modCameraControl::CaptureNewCueImage("1", "5");
    // The host's store throws under its own name, but the caller sees the name of the hub
    // operation it called. Through the dispatcher below, the same failure bears the dispatcher's
    // name.
    EXPECT_EQ(messageOf([] { modCameraControl::SystemAction_FileDownloaded("IMG_0001.JPG"); }),
              "modCameraControl.SystemAction_FileDownloaded");
    // The first photo has used up its request although storing it failed, so the second call needs
    // one of its own to reach the cue store.
    modCameraControl::CaptureNewCueImage("1", "6");
    EXPECT_EQ(messageOf([] { modCameraControl::SystemActionDispatch("FILE_DOWNLOADED", QStringLiteral("IMG_0001.JPG")); }),
              "modCameraControl.SystemActionDispatch");
}
