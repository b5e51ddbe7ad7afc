/*
 * These tests check how the preset documentation view works with its photo services: the reference
 * image on the canvas, the photo editor and the zoom display. The fixture stores a reference image
 * and a preset with two photos, of which only the first is tied to that image, and shows the
 * preset. Editor tests type a caption, press Done and read the captions back from the show file,
 * including once while the file is held by another read. The command history is cleared around
 * each test, so undo checks see only the test's own edits.
 */
#include "NewShowWindowTest.h"

#include "commands/CommandHistory.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "presets/documentation/IPresetPhotoServices.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/HeldRead.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QImage solid(QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class PresetPhotoServicesTest : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        auto image = std::make_shared<CReferenceImage>(window->ShowDB(), CReferenceImage::kTableName);
        image->ImageRefID = 3;
        image->ImageTitle = QStringLiteral("Truss");
        image->ImageData = FwPicture::fromImage(solid(Qt::blue));
        // The image is added by command, with the window's cache passed along, before any preset
        // refers to it. Clearing the history afterwards keeps this step out of the undo checks.
        CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, window->ReferenceImageCache()));
        CommandHistory::ClearCommandHistory();

        CPresetData_PresetInfo entry(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("1");
        entry.Image1 = FwPicture::fromImage(solid(Qt::red));
        entry.Image1Caption = QStringLiteral("Front");
        // This must match the ImageRefID given above. Photo 2 gets no reference, which is what the
        // canvas test tells apart.
        entry.Image1UseReference = 3;
        entry.Image2 = FwPicture::fromImage(solid(Qt::green));
        entry.Image2Caption = QStringLiteral("Back");
        entry.Save();
        uuid = entry.GetUUID();
        view()->DisplayPresetInfo(entry.PresetType, entry.PresetID, uuid);
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        NewShowWindowTest::TearDown();
    }
    cntPresetDocumentation* view() { return window->PresetDocumentationView(); }
    // Reads the record anew from the show file, so a caption that only the view or the editor
    // holds does not count as stored.
    QStringList captions()
    {
        CPresetData_PresetInfo stored(uuid, window->ShowDB(), CPresetData_PresetInfo::kTableName);
        return {stored.Image1Caption, stored.Image2Caption};
    }
    // Opens the editor on the photo the view shows at that moment and returns the visible one, or
    // null if none came up. The caption passed in is always "Front", even after a test has stored
    // another.
    dlogPhotoEdit* openEditor()
    {
        view()->PhotoServices().EditPresetPhoto(view()->GetCurrentPhoto(), QString(), 3, QString(), QStringLiteral("Front"));
        // An editor that closed earlier may wait for its deletion still.
        for (dlogPhotoEdit* editor : window->findChildren<dlogPhotoEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    QString uuid;
};

TEST_F(PresetPhotoServicesTest, APhotoTiedToAReferenceImageShowsItOnTheCanvas)
{
    EXPECT_EQ(view()->photoCanvas()->ReferenceImage(), window->ReferenceImageCache()->GetImage(3));
    view()->DisplayPresetPhoto(2);
    // Photo 2 has no reference, so the image shown with photo 1 must be taken off the canvas
    // again.
    EXPECT_EQ(view()->photoCanvas()->ReferenceImage(), nullptr);
}

TEST_F(PresetPhotoServicesTest, TheEditorStoresIntoThePhotoItWasOpenedOnOnly)
{
    dlogPhotoEdit* editor = openEditor();
    ASSERT_TRUE(editor);
    editor->editDescription()->setText(QStringLiteral("Front wash"));
    editor->pushDone()->click();
    EXPECT_EQ(captions(), (QStringList{"Front wash", "Back"}));

    // The view moves on while the editor is open: Done stores nothing.
    editor = openEditor();
    ASSERT_TRUE(editor);
    // The editor belongs to photo 1 while the view now shows photo 2, so "Never" must reach
    // neither caption.
    view()->DisplayPresetPhoto(2);
    editor->editDescription()->setText(QStringLiteral("Never"));
    editor->pushDone()->click();
    EXPECT_EQ(captions(), (QStringList{"Front wash", "Back"}));
}

// Done on an edit that another program's read on the show file holds back
// keeps the editor open with the edit and stores nothing; Done once the file
// is free stores it as one step.
TEST_F(PresetPhotoServicesTest, AnEditTheShowRefusesKeepsTheEditorOpenForDoneAgain)
{
    CommandHistory::SetErrorPresenter({});
    // The pointer turns null by itself if the editor is deleted, so the checks after each click
    // can tell a deleted editor from a hidden one.
    QPointer<dlogPhotoEdit> editor = openEditor();
    ASSERT_TRUE(editor);
    editor->editDescription()->setText(QStringLiteral("Front wash"));
    {
        // The read lasts until the end of this block, so the first Done meets a held file and the
        // second one a free file.
        HeldRead reader(*window->ShowDB());
        editor->pushDone()->click();
    }
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editDescription()->text(), QStringLiteral("Front wash"));
    EXPECT_EQ(captions(), (QStringList{"Front", "Back"}));
    // A refused edit must not leave an undo step behind, or undoing would act on a change that was
    // never stored.
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The change could not be saved.")) << prompts.messages()[0].toStdString();

    editor->pushDone()->click();
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(captions(), (QStringList{"Front wash", "Back"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(captions(), (QStringList{"Front", "Back"}));
    // One undo used up everything, so the refused attempt and the successful one together made a
    // single step.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetPhotoServicesTest, ZoomPhotoOpensTheHeadUpDisplayOnceAndItShowsTheViewsPreset)
{
    // The views of these windows record their dispatches; the view's own runs the action.
    view()->cntPresetDocumentation::UserActionDispatch("Zoom Photo", {});
    // Held in a QPointer so that the end of the test can see the display being deleted.
    QPointer<windHUDPresetPhotoZoom> hud = qobject_cast<windHUDPresetPhotoZoom*>(window->HUDPresetPhotoZoomWindow());
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(view()->PhotoServices().ZoomWindow());
    view()->cntPresetDocumentation::UserActionDispatch("Alt Zoom Photo", {});
    // The second action must reuse the display that is already open, so the window still has just
    // one such child.
    EXPECT_EQ(window->findChildren<windHUDPresetPhotoZoom*>().size(), 1);

    // The wait keeps the event loop running, which gives the display time to fill its panel before
    // the checks.
    QTest::qWait(250);
    ASSERT_TRUE(hud->PhotoDataPanel1());
    EXPECT_EQ(hud->PhotoDataPanel1()->PhotoType, 1);
    EXPECT_EQ(hud->PhotoDataPanel1()->ItemNumber, "1");
    EXPECT_EQ(hud->PhotoDataPanel1()->PhotoCaption, "Front");
    EXPECT_EQ(hud->PhotoDataPanel1()->NumPhotos, 2);

    // The main window closes it as it closes.
    window->SetContentsChanged(false);
    window->close();
    // Deletions asked for with deleteLater wait for the event loop; sending them here makes them
    // happen before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hud);
}

} // namespace
