/*
 * Drives camera control with a simulated Canon SDK inside a real show window and checks where a
 * photo ends up. A photo asked for a cue goes from the camera to the download folder and then into
 * the cue's row, with an undo step; one that nobody asked for depends on the page in view. Other
 * tests set up the tether link to a helper program, through a modal dialog and a local socket.
 * Camera control is shared by the whole process, so the fixture connects it and takes it down
 * around each test.
 */
#include "NewShowWindowTest.h"

#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCanon.h"
#include "mainwindow/PhotoWindowLinks.h"
#include "devices/ipc/CCameraControllerServer.h"
#include "devices/ipc/IPCTestPeer.h"
#include "mainwindow/windMainCameraHost.h"
#include "platform/widgets/StatusBar.h"
#include "support/CaptionFit.h"
#include "support/HookedPrompts.h"
#include "platform/camera/SimCanonSdk.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QFileInfo>
#include <QImage>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// A camera photo asked for a cue reaches that cue's stored documentation
// through the show window, whatever page the window shows.
class CameraWindow : public NewShowWindowTest {
protected:
    std::shared_ptr<SimCanonSdk> sim = std::make_shared<SimCanonSdk>();
    // The base folder for downloads, deleted with the fixture object and so only after TearDown
    // has pointed camera control away from it.
    QTemporaryDir pictures;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        // As the application does at start-up: the views a photo without a request goes to.
        PhotoWindowLinks::Install();
        // The simulation is made current before camera control starts, so that everything from the
        // start on talks to it.
        CanonSdk::SetCurrent(sim);
        modCameraControl::InitCameraControl();
        modCameraControl::SetDownloadsBaseFolder(pictures.path());
    }
    void TearDown() override
    {
        // The connection is dropped and camera control closed while the simulation is still
        // current and the show window still stands; the SDK and the window go after that.
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        modCameraControl::SetDownloadsBaseFolder(QString());
        CanonSdk::SetCurrent(nullptr);
        NewShowWindowTest::TearDown();
    }
    // Reads one column of cue 5 in sequence 1. A failed query or a missing row gives an invalid
    // QVariant, which turns into an empty byte array and then a null image, so the test fails on
    // its check and does not crash.
    QVariant stored(const QString& column)
    {
        auto rs = window->ShowDB()->SQLSelect(
            QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE SequenceID = '1' AND CueNumber = '5'").arg(column));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant();
    }
    // Does by hand what the timers would do: one tick of camera control, then the Canon events
    // until none is queued. The count is read again on each round, so events queued by an earlier
    // one are handled too.
    void pump()
    {
        modCameraControl::Action_CameraControlTimer();
        while (modCanon::QueuedEventCount() > 0)
            modCanon::Action_EventTimer();
    }
};

TEST_F(CameraWindow, ACanonCuePhotoLandsOnItsCueWithAnUndoStep)
{
    // The cue needs both rows: its entry in the cue list, and the CueInfo row whose Image1 and
    // caption the photo is to fill.
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '5', '', 'C5')"));
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        "INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, UUID) VALUES ('1', '5', '', '', 'I5')"));
    ASSERT_TRUE(modCameraControl::CreateCameraDownloadFolder("Show"));
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_CANON_SDK);
    const auto camera = sim->Attach("EOS Sim");
    // Lets camera control take in the newly attached camera before the test connects to it.
    pump();
    modCanon::Canon_Connect(camera);
    ASSERT_TRUE(modCameraControl::IsCameraConnected());
    // Empties the history, so that the undo text read at the end can only come from the photo.
    CommandHistory::ClearCommandHistory();

    modCameraControl::CaptureNewCueImage("1", "5");
    pump();
    EXPECT_TRUE(QFileInfo(QDir(pictures.filePath("Show")).filePath("IMG_0001.JPG")).isFile());
    // Decoding the stored bytes shows that a whole picture was kept, not merely that the column is
    // filled.
    const QImage photo = QImage::fromData(stored("Image1").toByteArray());
    EXPECT_FALSE(photo.isNull());
    EXPECT_EQ(stored("Image1Caption").toString(), "IMG_0001.JPG");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Auto Captured Cue Photo");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

TEST_F(CameraWindow, ACuePhotoIsScaledOnceToTheShowsResolutionAndAFullCueKeepsNothing)
{
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '5', '', 'C5')"));
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        "INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, UUID) VALUES ('1', '5', '', '', 'I5')"));
    ASSERT_TRUE(modCameraControl::CreateCameraDownloadFolder("Show"));
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_CANON_SDK);
    const auto camera = sim->Attach("EOS Sim");
    pump();
    modCanon::Canon_Connect(camera);
    // The size check below rests on this setting, so a changed default stops the test here and not
    // at a puzzling size.
    ASSERT_EQ(window->mDocumentPreferences()->ImageResolution, 3) << "a new show keeps half-size photos";

    modCameraControl::CaptureNewCueImage("1", "5");
    pump();
    const QImage taken(QDir(pictures.filePath("Show")).filePath("IMG_0001.JPG"));
    ASSERT_FALSE(taken.isNull());
    // Half the width and height of the downloaded file. A photo of 800 by 600 would be stored as
    // 400 by 300; scaled twice, it would come out as 200 by 150.
    EXPECT_EQ(QImage::fromData(stored("Image1").toByteArray()).size(), taken.size() / 2);

    // Fills the other three picture columns, so the next photo finds no free place on the cue.
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        "UPDATE CueList_CueInfo SET Image2 = Image1, Image3 = Image1, Image4 = Image1 WHERE UUID = 'I5'"));
    CommandHistory::ClearCommandHistory();
    modCameraControl::CaptureNewCueImage("1", "5");
    pump();
    // The second photo is still downloaded and the status bar says so. The cue takes nothing, so
    // there is no undo step, and no message is shown.
    EXPECT_TRUE(window->sbarStatus()->PartText(2).startsWith("Camera Status : File Downloaded : "))
        << window->sbarStatus()->PartText(2).toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

TEST_F(CameraWindow, TheTetherSetupOpensOnTheHelperLinkItMakesAndAHelperIsAskedForItsFrameworks)
{
    CameraWindowLinks::Install();
    QString title;
    // Starts as true, so the check below also fails if the dialog never came up and the lambda set
    // nothing.
    bool popupEnabled = true;
    // Queued beforehand, because the menu command does not return while its modal dialog is open.
    // The call runs in the dialog's own event loop, and its click on OK lets the command go on.
    QTimer::singleShot(0, window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        EXPECT_TRUE(CaptionsFit(dialog));
        popupEnabled = dialog->findChild<QComboBox*>("popmCameraConnection")->isEnabled();
        dialog->findChild<QPushButton*>("pushOK")->click();
    });
    window->Menu_SetupCameraHighSierra();
    EXPECT_EQ(title, "Setup Camera (High Sierra)");
    EXPECT_FALSE(popupEnabled);
    EXPECT_EQ(modCameraControl::GetConnectionType(), modCameraControl::kCONNECTION_TETHER_AGENT);
    // No launch agents here: the helper is to be started by hand.
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to launch Camera Tether Agent."});
    CCameraControllerServer* server = CameraHelperLink::IPCController();
    ASSERT_TRUE(server);

    // Plays the helper's end of the link by connecting to the socket that the server listens on.
    IPCTestPeer helper(true);
    ASSERT_TRUE(helper.Connect(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                   .filePath("com.kelm.orvane.camerahelper.socket")));
    // The wait keeps the event loop running, which the socket traffic needs to get through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper.Count("REQUEST_GET_FRAMEWORK_LIST") == 1; }, 4000));
    EXPECT_EQ(helper.Messages().first(), "REQUEST_GET_FRAMESWORK");
    // Closing the kind ends the link.
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
    EXPECT_FALSE(CameraHelperLink::IPCController());
}

// The tether set-up command, which no menu item reaches: the dialog is made
// on the connection in use, another kind than the tether link closed first,
// and shows once camera control has switched to the tether link.
TEST_F(CameraWindow, TheTetherSetupCommandMakesTheDialogThenSwitchesToTheTetherLink)
{
    CameraWindowLinks::Install();
    HookedPrompts hooked;
    // Takes the place of the fixture's prompts, so that a callback can run at the moment a message
    // is shown.
    HookedPromptsInUse inUse(hooked);
    // The dialog tells of the helper it cannot start while it is being made.
    QStringList made;
    // Notes the connection in use at each message, and so the one on which the dialog was being
    // made.
    hooked.onMessage = [&](const QString&) { made << modCameraControl::GetConnectionType(); };
    // "None" rather than the empty start: an earlier test may have left the hub on a kind.
    for (const char* before : {"None", "Canon", "Direct Show", "Tether Agent"}) {
        SCOPED_TRACE(before);
        modCameraControl::SystemActionDispatch(QStringLiteral("SET_CONNECTION"), QString::fromLatin1(before));
        ASSERT_EQ(modCameraControl::GetConnectionType(), QString::fromLatin1(before));
        // Cleared after the switch above, so that only messages from the command itself are
        // counted.
        made.clear();
        QString shown;
        QTimer::singleShot(0, window, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            shown = dialog->windowTitle() + QStringLiteral(" on ") + modCameraControl::GetConnectionType();
            dialog->findChild<QPushButton*>("pushOK")->click();
        });
        window->Menu_SetupCameraHighSierra();
        // Joining the notes also checks their number: for "Canon" one message gives "Canon", while
        // two would give "Canon|Canon" and fail.
        EXPECT_EQ(made.join(QLatin1Char('|')).toStdString(), before);
        EXPECT_EQ(shown, QStringLiteral("Setup Camera (High Sierra) on Tether Agent"));
        EXPECT_EQ(modCameraControl::GetConnectionType(), modCameraControl::kCONNECTION_TETHER_AGENT);
    }
}

TEST_F(CameraWindow, APhotoWithoutARequestNeedsAViewThatTakesIt)
{
    QTemporaryDir watched;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = QDir(watched.path()).filePath("drop.jpg");
    ASSERT_TRUE(picture.save(path));
    struct Case {
        int page;
        const char* message;
    };
    // Each page refuses the photo with a message of its own.
    for (const Case& c :
         {Case{0, "Preset Documentation (Presets) or Cue List is not in view."}, Case{4, "Can not add a picture to Cue"}}) {
        window->pageMain()->setCurrentIndex(c.page);
        // Cleared for each case, since the check compares the whole list and expects exactly one
        // message.
        prompts.clear();
        // Reports the file as the watched folder would. No cue has asked for a photo, so the page
        // in view decides what becomes of it.
        modCameraControl::SystemActionDispatch("WATCH_FOLDER_FILE_ADDED", path);
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.page;
    }
}

} // namespace
