/*
 * Drives the camera setup dialog as real widgets and checks its opening layout, the filling of its
 * connection popup, the shortening of show names and what OK stores. The fixture points the
 * downloads folder into a temporary directory before each test, then drops the helper link and
 * resets the camera settings, which are shared by the whole process. Only the OK test runs the
 * dialog through ShowDialog; the others call its methods directly.
 */
#include "devices/camera/modCameraControl.h"
#include "devices/ipc/CCameraControllerServer.h"
#include "devices/ipc/dlogSetupCameraHighSierra.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class TetherSetupDialog : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    // Holds a reference to prompts, so it is declared after it: members are destroyed in reverse
    // order and this scope ends first.
    ScopedPrompts scoped{prompts};
    QTemporaryDir pictures;

    void SetUp() override { modCameraControl::SetDownloadsBaseFolder(pictures.filePath("CameraDownloads_ORV")); }
    void TearDown() override
    {
        // The opening made the program's helper link; the next test starts without one.
        CameraHelperLink::DropIPCController();
        // A deleteLater only posts an event, so the pending deletions are delivered by hand here;
        // the null receiver means every object of this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modCameraControl::SetPreviewDownloadedImages(false);
        modCameraControl::SetDownloadsBaseFolder(QString());
    }
};

TEST_F(TetherSetupDialog, OpensWithItsControlsInPlaceAndTheFrameworkPopupDisabled)
{
    dlogSetupCameraHighSierra dialog;
    EXPECT_EQ(dialog.windowTitle(), "Setup Camera (High Sierra)");
    EXPECT_EQ(dialog.size(), QSize(342, 268));
    EXPECT_TRUE(CaptionsFit(&dialog));
    EXPECT_FALSE(dialog.popmCameraConnection()->isEnabled());
    EXPECT_EQ(dialog.popmCameraConnection()->count(), 0);
    const QTreeWidget* list = dialog.listDevices();
    EXPECT_EQ(list->geometry(), QRect(20, 45, 302, 99));
    EXPECT_EQ(list->headerItem()->text(0) + "|" + list->headerItem()->text(1) + "|" + list->headerItem()->text(2),
              "Port|Device|Session");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("pushOK")->isDefault());
}

TEST_F(TetherSetupDialog, AFrameworkListEnablesThePopupAndSelectsOnlyTheCurrentKind)
{
    struct Case {
        QStringList kinds;
        QString current;
        int selected;
    };
    const Case cases[] = {
        {{"A", "B"}, "b", 1},
        {{"A"}, "", -1},
        {{"A", "B"}, "C", -1},
        {{}, "A", -1},
    };
    for (const Case& c : cases) {
        dlogSetupCameraHighSierra dialog;
        QStringList changes;
        // Connected before the popup is filled, so the row Qt selects by itself when a first item
        // enters an empty combo box would be recorded too. For kinds A and B with current "b" the
        // list must be just "B", with no passing "A".
        QObject::connect(dialog.popmCameraConnection(), &QComboBox::currentIndexChanged,
                         [&](int row) { changes << dialog.popmCameraConnection()->itemText(row); });
        dialog.BuildConnectionPopup(c.kinds, c.current);
        EXPECT_TRUE(dialog.popmCameraConnection()->isEnabled()) << c.current.toStdString();
        EXPECT_EQ(dialog.popmCameraConnection()->count(), c.kinds.size());
        EXPECT_EQ(dialog.popmCameraConnection()->currentIndex(), c.selected) << c.current.toStdString();
        EXPECT_EQ(changes, c.selected < 0 ? QStringList() : QStringList{c.kinds.at(c.selected)});
    }
}

TEST_F(TetherSetupDialog, TheShowNameLosesItsFirstExtensionAndEverySeparator)
{
    // "../Act/1.orv" loses ".orv", then its slashes, and gives "..Act1". A name with nothing but
    // dots left, as "...orv" leaves "..", becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Show.orv", "Show"},     {"Show", "Show"},           {"A.orv.orv", "A.orv"}, {"../Act/1.orv", "..Act1"},
        {"My..Show", "My..Show"}, {"Tab\tStop", "Tab\tStop"}, {"...orv", ""},         {"./.orv", ""},
    };
    dlogSetupCameraHighSierra dialog;
    for (const auto& [name, stored] : cases) {
        dialog.SetShowDocumentName(QString::fromUtf8(name));
        EXPECT_EQ(dialog.ShowDocumentName(), QString::fromUtf8(stored)) << name;
    }
}

TEST_F(TetherSetupDialog, OkKeepsThePreviewChoiceAndTheDownloadFolderIsTheShows)
{
    for (bool preview : {true, false}) {
        // Start from the opposite setting, so the check box must read it and OK must change it.
        modCameraControl::SetPreviewDownloadedImages(!preview);
        dlogSetupCameraHighSierra dialog;
        dialog.SetShowDocumentName("Rehearsal.orv");
        // Queued first because ShowDialog returns only after the dialog closes; the zero timer
        // fires inside its event loop.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(dialog.ckbxPreview()->isChecked(), !preview);
            dialog.ckbxPreview()->setChecked(preview);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog has no Cancel";
            dialog.findChild<QPushButton*>("pushOK")->click();
        });
        dialog.ShowDialog();
        EXPECT_EQ(modCameraControl::GetPreviewDownloadedImages(), preview);
    }
    EXPECT_TRUE(QFileInfo(pictures.filePath("CameraDownloads_ORV/Rehearsal")).isDir());
}

} // namespace
