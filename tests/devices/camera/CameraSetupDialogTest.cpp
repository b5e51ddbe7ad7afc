/*
 * Drives the camera setup dialog with a simulated Canon SDK and simulated video capture in place
 * of hardware. The fixture installs both simulators, a recording host and scripted prompts before
 * a test builds its own dialog, which is then worked through combo box signals or named actions.
 * Results are read back from the dialog's widgets, from the camera modules or from the host. A
 * dialog that must follow connection changes is registered with modCameraControl and released
 * before the test returns, because it lives on the test's stack.
 */
#include "devices/camera/ICameraHost.h"
#include "devices/camera/dlogCameraSetup.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "devices/camera/modCanon.h"
#include "devices/camera/modDirectShow.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/camera/SimCanonSdk.h"
#include "platform/camera/SimVideoCapture.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Keeps the status texts in the order they came. The storing methods report success without
// storing, so a picture that arrived here would leave no trace.
class StatusHost : public ICameraHost {
public:
    QStringList status;
    void SetCameraStatusMessage(const QString& text) override { status << text; }
    void SetCameraState(bool) override {}
    Page ShownPage() const override { return Page::Other; }
    bool CanAddPhoto(Page) const override { return false; }
    bool AddCapturedImageSpecifiedCue(const QImage&, const QString&, const QString&, const QString&) override { return true; }
    bool AddCapturedPresetPresetImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedPresetChannelImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedImage(Page, const FwPicture&, const QString&) override { return true; }
    void PreviewCapturedImage(const QImage&, const QString&, bool) override {}
};

// Joins the three columns of a row with bars, so that one comparison covers the whole list. An
// empty column keeps its bar: a closed camera reads "USB1|EOS Sim|", an open one "USB1|EOS
// Sim|Open".
QStringList rows(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        texts << row->text(0) + "|" + row->text(1) + "|" + row->text(2);
    }
    return texts;
}

class CameraSetup : public ::testing::Test {
protected:
    std::shared_ptr<SimCanonSdk> canon = std::make_shared<SimCanonSdk>();
    std::shared_ptr<SimVideoCapture> video = std::make_shared<SimVideoCapture>();
    ScriptedPrompts prompts;
    // Holds a reference to prompts and so must be declared after it; members are destroyed in
    // reverse order.
    ScopedPrompts scoped{prompts};
    QTemporaryDir pictures;
    StatusHost host;

    void SetUp() override
    {
        // The simulators go in before InitCameraControl, so that start-up already finds them as
        // the current SDK and capture layer.
        CanonSdk::SetCurrent(canon);
        VideoCapture::SetCurrent(video);
        modCameraControl::InitCameraControl();
        modCameraControl::SetHost(&host);
        modCameraControl::SetDownloadsBaseFolder(pictures.filePath("CameraDownloads_ORV"));
        // The connection type is module state that outlives a test. Tests rely on starting from
        // None.
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
    }
    void TearDown() override
    {
        // Devices and the connection are dropped while the host and simulators are still
        // installed. The host pointer is cleared afterwards because the host dies with the
        // fixture.
        modDirectShow::DisconnectCurrentDevice();
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        modCameraControl::Close();
        modCameraControl::SetHost(nullptr);
        modCameraControl::SetDownloadsBaseFolder(QString());
        CanonSdk::SetCurrent(nullptr);
        VideoCapture::SetCurrent(nullptr);
    }
};

TEST_F(CameraSetup, OpensWithTheFourKindsAndMakesTheShowsDownloadFolder)
{
    dlogCameraSetup dialog;
    EXPECT_EQ(dialog.windowTitle(), "Camera Setup");
    EXPECT_TRUE(CaptionsFit(&dialog));
    QStringList kinds;
    for (int i = 0; i < dialog.popmCameraConnection()->count(); ++i)
        kinds << dialog.popmCameraConnection()->itemText(i);
    // The order matters as well as the names, since the Canon test picks its kind by index 1.
    EXPECT_EQ(kinds, (QStringList{"None", "Canon", "Direct Show", "Script Trigger"}));
    EXPECT_EQ(dialog.popmCameraConnection()->currentText(), "None");
    // Three columns of 70, 150 and 80 with a vertical scroll bar only.
    EXPECT_EQ(dialog.listDevices()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(dialog.listDevices()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    dialog.SetShowDocumentName("Rehearsal.orv");
    EXPECT_EQ(dialog.ShowDocumentName(), "Rehearsal");
    // ShowDialog does not return until the dialog closes, so the OK is queued beforehand and runs
    // once the event loop turns. The lower-case "ok" also shows that action names match in either
    // case.
    QTimer::singleShot(0, &dialog, [&] { dialog.UserActionDispatch("ok", QString()); });
    dialog.ShowDialog();
    EXPECT_TRUE(QFileInfo(pictures.filePath("CameraDownloads_ORV/Rehearsal")).isDir());
    EXPECT_TRUE(host.status.contains("Created Download folder."));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CameraSetup, EscapeLeavesTheDialogOpenAndOnlyOkStoresThePreviewChoice)
{
    dlogCameraSetup dialog;
    dialog.SetShowDocumentName("Rehearsal.orv");
    bool openAfterEscape = false;
    // Visibility is sampled right after Escape, before OK closes the dialog; checked after
    // ShowDialog it would be false either way.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.ckbxPreview()->setChecked(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.UserActionDispatch("OK", QString());
    });
    dialog.ShowDialog();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(modCameraControl::GetPreviewDownloadedImages());
    // Puts the module's setting back, as it would otherwise carry over into later tests.
    modCameraControl::SetPreviewDownloadedImages(false);
}

TEST_F(CameraSetup, TheTetherKindSelectsNoRow)
{
    // The tether agent is not among the popup's four kinds, so the dialog finds no matching row
    // and leaves the index at -1.
    modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_TETHER_AGENT);
    dlogCameraSetup dialog;
    EXPECT_EQ(dialog.popmCameraConnection()->currentIndex(), -1);
}

TEST_F(CameraSetup, ChoosingCanonListsItsCamerasAndConnectsTheSelectedOne)
{
    dlogCameraSetup dialog;
    modCameraControl::RegisterSetupDialog(&dialog);
    canon->Attach("EOS Sim");
    dialog.popmCameraConnection()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the test
    // emits it by hand.
    Q_EMIT dialog.popmCameraConnection()->activated(1);
    EXPECT_EQ(modCameraControl::GetConnectionType(), "Canon");
    EXPECT_EQ(rows(dialog.listDevices()), QStringList{"USB1|EOS Sim|"});

    dialog.listDevices()->topLevelItem(0)->setSelected(true);
    dialog.UserActionDispatch("Connect", QString());
    EXPECT_EQ(rows(dialog.listDevices()), QStringList{"USB1|EOS Sim|Open"});
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    EXPECT_TRUE(dialog.listDevices()->selectedItems().isEmpty());

    // Connecting left the list without a selection, so the row has to be selected again before
    // Disconnect has a camera to act on.
    dialog.listDevices()->topLevelItem(0)->setSelected(true);
    dialog.UserActionDispatch("Disconnect", QString());
    EXPECT_EQ(rows(dialog.listDevices()), QStringList{"USB1|EOS Sim|"});
    EXPECT_FALSE(modCameraControl::IsCameraCheckTimerActive());
    modCameraControl::ReleaseSetupDialog();
}

TEST_F(CameraSetup, AVideoDeviceWithComponentsGivesARowPerComponent)
{
    dlogCameraSetup dialog;
    modCameraControl::RegisterSetupDialog(&dialog);
    modCameraControl::UserActionDispatch("Connection Popup Changed", "Direct Show");
    // Sim Camera has no components and gets one row with an empty first column. The capture card
    // gets three, and the comma in "HDMI, rear" must not split that name into two rows.
    EXPECT_EQ(rows(dialog.listDevices()), (QStringList{"|Sim Camera|", "SDI 1|Sim Capture Card|", "SDI 2|Sim Capture Card|",
                                                       "HDMI, rear|Sim Capture Card|"}));
    dialog.listDevices()->topLevelItem(3)->setSelected(true);
    dialog.UserActionDispatch("connect", QString());
    // The bound index counts rows across devices: row 3 is the third component of the second
    // device.
    EXPECT_EQ(video->BoundIndex, 3);
    EXPECT_EQ(rows(dialog.listDevices()).at(3), "HDMI, rear|Sim Capture Card|Open");
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    modCameraControl::ReleaseSetupDialog();
}

TEST_F(CameraSetup, OnlyTheScriptTriggerEnablesTheScriptPopup)
{
    modCameraScriptTrigger::SetScriptNames([] { return QStringList{"Flash", "Shoot"}; });
    // The trigger is stored as "shoot" while the list offers "Shoot"; the popup must still find it
    // and show the list's spelling.
    modCameraScriptTrigger::ScriptTrigger_Connect("shoot");
    dlogCameraSetup dialog;
    modCameraControl::RegisterSetupDialog(&dialog);
    modCameraControl::UserActionDispatch("Connection Popup Changed", "Script Trigger");
    EXPECT_TRUE(dialog.popmScript()->isEnabled());
    EXPECT_EQ(dialog.popmScript()->currentText(), "Shoot");
    Q_EMIT dialog.popmScript()->activated(0);
    EXPECT_EQ(modCameraScriptTrigger::ScriptTrigger_ScriptName(), "Flash");
    modCameraControl::UserActionDispatch("Connection Popup Changed", "None");
    EXPECT_FALSE(dialog.popmScript()->isEnabled());
    modCameraControl::ReleaseSetupDialog();
    modCameraScriptTrigger::SetScriptNames({});
}

TEST_F(CameraSetup, TheScriptPopupSelectsTheLastScriptNamedLikeTheTrigger)
{
    struct Case {
        QStringList names;
        const char* trigger;
        int selected;
    };
    // In the last case "shoot" matches both "Shoot" at 1 and "SHOOT" at 2, and the later one wins,
    // giving 2. An empty list or an empty trigger selects nothing, which is -1.
    const Case cases[] = {
        {{}, "shoot", -1},
        {{"Flash", "Shoot"}, "", -1},
        {{"Flash", "Shoot"}, "SHOOT", 1},
        {{"Flash", "Shoot", "SHOOT", "Zoom"}, "shoot", 2},
    };
    for (const Case& c : cases) {
        // The lambda refers to an entry of the local table, so the name source must be replaced
        // before the test returns.
        modCameraScriptTrigger::SetScriptNames([&c] { return c.names; });
        modCameraScriptTrigger::ScriptTrigger_Connect(QString::fromLatin1(c.trigger));
        QComboBox popup;
        modCameraScriptTrigger::ScriptTrigger_BuildScriptPopup(&popup);
        EXPECT_EQ(popup.count(), c.names.size()) << c.trigger;
        EXPECT_EQ(popup.currentIndex(), c.selected) << c.names.join(',').toStdString() << " / " << c.trigger;
    }
    modCameraScriptTrigger::SetScriptNames({});
}

TEST_F(CameraSetup, IpcStatusAndAspectRatioShowTheHubsState)
{
    // Set before the dialog is built, because the popup takes its row from the hub's state on
    // construction.
    modCameraControl::SetVideoAspectRatioSD();
    dlogCameraSetup dialog;
    EXPECT_EQ(dialog.popmVideoAspectRatio()->currentText(), "SD (4:3)");
    dialog.SystemActionDispatch("IPC_STATUS", "Linked");
    EXPECT_EQ(dialog.lablIPCStatus()->text(), "Linked");
    // A null string must clear the label rather than leave "Linked" standing.
    dialog.SystemActionDispatch("ipc_status", QString());
    EXPECT_EQ(dialog.lablIPCStatus()->text(), "");
    modCameraControl::SetVideoAspectRatioNative();
}

} // namespace
