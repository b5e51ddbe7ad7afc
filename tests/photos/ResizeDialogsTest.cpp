/*
 * Tests the two dialogs of a photo resize against a test show. The options dialog writes its
 * choices to the settings and UUID lists shared through ResizeImages, and the progress dialog
 * takes them from there and does the work in a task. A progress test fills the settings, calls
 * ResizePhotos, waits for the task and then delivers its notices by hand; until that delivery the
 * dialog does not know that the run has ended. Settings, history and the current photo views
 * outlive a dialog, so the fixtures reset them around each test.
 */
#include "commands/CommandHistory.h"
#include "db/TestShowDocument.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "photos/resize/ResizeImages.h"
#include "photos/resize/dlogResizeImages.h"
#include "photos/resize/dlogResizeProgress.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/Task.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

using ResizeImages::eModifyImageType;

QByteArray jpeg(int w, int h, QColor colour = Qt::darkCyan) { return SolidJpeg(colour, QSize(w, h)); }

// QBuffer needs an array it may modify, hence the copy. The reader reports the size without the
// whole picture being decoded into a QImage, and gives an invalid size for bytes it does not
// recognise.
QSize sizeOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return QImageReader(&b).size();
}

struct ResizeDialogs : ::testing::Test {
    ResizeDialogs()
    {
        // Reset before as well as after, so that a test sees the design defaults whatever ran
        // earlier in the same process.
        ResizeImages::ResetSettings();
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    ~ResizeDialogs() override
    {
        CommandHistory::ClearCommandHistory();
        // The presenter holds a pointer to this fixture and must be gone before the error list is
        // destroyed.
        CommandHistory::SetErrorPresenter({});
        ResizeImages::ResetSettings();
    }
    template <typename T>
    T* child(QWidget& w, const char* name)
    {
        // Looks a control up by its object name, so renaming a control in a dialog breaks the
        // tests that use it. A missing name or a wrong type is recorded here with the name asked
        // for.
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    dlogResizeImages::Context context()
    {
        // The selections are handed over as functions that read the fixture's lists at the time of
        // the call, so a test may still change them after the dialog is built.
        return {show.db, [this] { return selectedPresets; }, [this] { return selectedCues; }};
    }

    TestShowDocument show;
    ScriptedPrompts prompts;
    // Declared after prompts so that it is destroyed first and the scope ends while the object it
    // refers to still exists.
    ScopedPrompts scoped{prompts};
    QStringList errors, selectedPresets, selectedCues;
};

TEST_F(ResizeDialogs, FirstOpeningShowsTheDesignStateAndTheKindsCaptions)
{
    dlogResizeImages dialog(context());
    dialog.Prepare(eModifyImageType::CueImages);
    EXPECT_EQ(dialog.windowTitle(), "Resize Images");
    EXPECT_EQ(dialog.size(), QSize(350, 438));
    EXPECT_EQ(child<QComboBox>(dialog, "popmScaleBy")->currentText(), "75%");
    EXPECT_TRUE(child<QRadioButton>(dialog, "radoCurrentlyViewed")->isChecked());
    EXPECT_EQ(child<QRadioButton>(dialog, "radoSelected")->text(), "Resize selected cues");
    EXPECT_EQ(child<QRadioButton>(dialog, "radoAll")->text(), "Resize ALL cue images");
    EXPECT_EQ(child<QLineEdit>(dialog, "textWidth")->text(), "800");
    // The size fields follow the check box for the minimum size, which is off by default, so 800
    // is shown but cannot be edited.
    EXPECT_FALSE(child<QLineEdit>(dialog, "textWidth")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(dialog, "textHeight")->isEnabled());
    // The same button warns when presets are being resized; for cues it must stay silent, because
    // a cue resize can be undone.
    child<QRadioButton>(dialog, "radoAll")->click();
    EXPECT_FALSE(child<QCheckBox>(dialog, "ckbxAllChannels")->isEnabled()) << "cues have no channel photos";
    EXPECT_TRUE(prompts.shown().isEmpty()) << "no warning for cue photos";
    EXPECT_LT(child<QPushButton>(dialog, "pushOK")->x(), child<QPushButton>(dialog, "pushCancel")->x());
    EXPECT_TRUE(CaptionsFit(&dialog));
}

TEST_F(ResizeDialogs, TheRuleIsStoredAsWholeNumbersAndShownAgain)
{
    struct Case {
        const char* width;
        const char* height;
        int64_t storedWidth, storedHeight;
    };
    // The fraction is cut off and not rounded, so 1024.9 is stored as 1024, and text that is no
    // number is stored as 0.
    for (const Case& c : {Case{"1024.9", "768", 1024, 768}, Case{"abc", "600", 0, 600}}) {
        {
            dlogResizeImages dialog(context());
            dialog.Prepare(eModifyImageType::PresetImages);
            // On the second pass the settings of the first are still in force and Prepare has
            // already checked the box, so this call changes nothing. The width field must then
            // have been enabled by Prepare itself.
            child<QCheckBox>(dialog, "ckbxDoNotResizeSmallerThan")->setChecked(true);
            EXPECT_TRUE(child<QLineEdit>(dialog, "textWidth")->isEnabled());
            child<QLineEdit>(dialog, "textWidth")->setText(c.width);
            child<QLineEdit>(dialog, "textHeight")->setText(c.height);
            child<QComboBox>(dialog, "popmScaleBy")->setCurrentText("50%");
            child<QPushButton>(dialog, "pushOK")->click();
            EXPECT_TRUE(dialog.Confirmed());
        }
        const ResizeImages::Settings& s = ResizeImages::CurrentSettings();
        EXPECT_EQ(s.MinimumWidth, c.storedWidth);
        EXPECT_EQ(s.MinimumHeight, c.storedHeight);
        EXPECT_DOUBLE_EQ(s.ScaleFactor, 0.5);
        EXPECT_TRUE(s.ResizeCurrentlyViewed);
        // The first dialog is gone by now, so what this one shows can come only from the stored
        // settings: 0.5 turns back into "50%", and the width appears as the whole number.
        dlogResizeImages again(context());
        again.Prepare(eModifyImageType::PresetImages);
        EXPECT_TRUE(child<QCheckBox>(again, "ckbxDoNotResizeSmallerThan")->isChecked());
        EXPECT_EQ(child<QLineEdit>(again, "textWidth")->text(), QString::number(c.storedWidth));
        EXPECT_EQ(child<QComboBox>(again, "popmScaleBy")->currentText(), "50%");
    }
}

TEST_F(ResizeDialogs, ChoosingAllPresetsWarnsButARestoredChoiceDoesNot)
{
    // One stored preset makes the list built for "all" predictable: exactly its UUID.
    CPresetData_PresetInfo preset(show.db, CPresetData_PresetInfo::kTableName);
    preset.Save();
    {
        dlogResizeImages dialog(context());
        dialog.Prepare(eModifyImageType::PresetImages);
        child<QRadioButton>(dialog, "radoAll")->click();
        EXPECT_EQ(prompts.messages(),
                  QStringList{"It will not be possible to undo a resize of all Preset photos. Ensure you have "
                              "a backup of the show document first."});
        EXPECT_TRUE(child<QCheckBox>(dialog, "ckbxAllChannels")->isEnabled());
        child<QPushButton>(dialog, "pushOK")->click();
    }
    EXPECT_EQ(ResizeImages::PresetUUIDList(), QStringList{preset.UUID});
    EXPECT_TRUE(ResizeImages::CurrentSettings().ResizeAll);
    dlogResizeImages again(context());
    // Prepare selects the same button from the stored settings. The message count staying at 1
    // shows that restoring a choice is not treated as the user making it.
    again.Prepare(eModifyImageType::PresetImages);
    EXPECT_TRUE(child<QRadioButton>(again, "radoAll")->isChecked());
    EXPECT_EQ(prompts.messages().size(), 1);

    // A list that cannot be built keeps the dialog open and the old list.
    show.db->Close();
    child<QPushButton>(again, "pushOK")->click();
    EXPECT_FALSE(again.Confirmed());
    EXPECT_TRUE(prompts.messages().last().startsWith("The photos to resize could not be listed: "));
}

struct Views : IPhotoViewsRefresh {
    void RefreshPhotoViews() override { ++refreshes; }
    int refreshes = 0;
};

struct ResizeProgress : ResizeDialogs {
    // The views object belongs to this fixture, so the destructor withdraws the pointer before the
    // member is destroyed.
    ResizeProgress() { IPhotoViewsRefresh::SetCurrent(&views); }
    ~ResizeProgress() override { IPhotoViewsRefresh::SetCurrent(nullptr); }

    QString cue(const QString& number)
    {
        CCueList_CueInfo c(show.db, CCueList_CueInfo::kTableName);
        c.SequenceID = "1";
        c.CueNumber = number;
        // Just the second of the cue's pictures is filled, which lets a test see that empty ones
        // stay empty and that the result goes back to the place it came from.
        c.Image2 = FwPicture::fromBytes(jpeg(4000, 3000));
        c.Image2Caption = "stage left";
        c.Save();
        return c.UUID;
    }
    dlogResizeProgress::Context progressContext()
    {
        dlogResizeProgress::Context c;
        c.db = show.db;
        c.show = &owner;
        // Counts direct requests to mark the show as changed. A run that goes through the history
        // should make none.
        c.markDocumentChanged = [this] { ++changedMarks; };
        return c;
    }
    // Stands in for confirming the options dialog. A run takes the UUID list over and leaves it
    // empty, so this must be called again before each further run.
    void selectCues(const QStringList& uuids)
    {
        auto& s = ResizeImages::CurrentSettings();
        s.ModifyImageType = eModifyImageType::CueImages;
        s.ScaleFactor = 0.5;
        s.ResizeSelected = true;
        ResizeImages::CueUUIDList() = uuids;
    }
    // Runs the dialog's task to its end and delivers its notices.
    void finishRun(dlogResizeProgress& dialog)
    {
        // Waiting first makes sure that the end of the run is among the notices delivered next.
        // Delivering earlier could leave the dialog still waiting for it.
        dialog.taskResize().Wait();
        dialog.taskResize().DeliverNotices();
    }

    QObject owner;
    Views views;
    int changedMarks = 0;
};

TEST_F(ResizeProgress, ASelectedCueRunIsOneUndoableStep)
{
    const QString a = cue("1"), b = cue("2");
    // Read before the run, to have the stored bytes for comparison after undo.
    CCueList_CueInfo before(a, show.db, CCueList_CueInfo::kTableName);
    selectCues({a, b});
    dlogResizeProgress dialog(progressContext());
    EXPECT_EQ(dialog.windowTitle(), "Image Resize");
    EXPECT_EQ(dialog.size(), QSize(300, 124));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(CaptionsFit(&dialog));
    dialog.ResizePhotos();
    EXPECT_TRUE(ResizeImages::CueUUIDList().isEmpty()) << "the run owns the list";
    finishRun(dialog);
    EXPECT_TRUE(dialog.RunEnded());
    EXPECT_EQ(dialog.lablAction()->text(), "Saving modified Cues...");
    EXPECT_FALSE(dialog.pushCancel()->isEnabled());

    CCueList_CueInfo after(a, show.db, CCueList_CueInfo::kTableName);
    // Half of 4000 by 3000. The caption and the two empty pictures must come through the save
    // unchanged.
    EXPECT_EQ(sizeOf(after.Image2.bytes()), QSize(2000, 1500));
    EXPECT_TRUE(after.Image1.isNull());
    EXPECT_TRUE(after.Image3.isNull());
    EXPECT_EQ(after.Image2Caption, "stage left");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize cue images");
    CommandHistory::UndoCommand();
    // Compares bytes and not sizes: undo has to put back the original JPEG data, since encoding it
    // again would lose quality. Redo likewise returns the bytes the run produced.
    EXPECT_EQ(CCueList_CueInfo(a, show.db, CCueList_CueInfo::kTableName).Image2.bytes(), before.Image2.bytes());
    CommandHistory::RedoCommand();
    EXPECT_EQ(CCueList_CueInfo(a, show.db, CCueList_CueInfo::kTableName).Image2.bytes(), after.Image2.bytes());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(changedMarks, 0) << "the history marks its own changes";
}

TEST_F(ResizeProgress, CancelLeavesTheShowAndTheHistoryAsTheyWere)
{
    const QString a = cue("1"), b = cue("2");
    const QByteArray stored = CCueList_CueInfo(a, show.db, CCueList_CueInfo::kTableName).Image2.bytes();
    // The Cancel button, Escape and a close request from the window system all cancel.
    const std::pair<const char*, std::function<void(dlogResizeProgress&)>> ways[] = {
        {"Cancel", [](dlogResizeProgress& d) { QTest::mouseClick(d.pushCancel(), Qt::LeftButton); }},
        {"Escape", [](dlogResizeProgress& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](dlogResizeProgress& d) { d.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        // The list is filled on each pass because the run before emptied it.
        selectCues({a, b});
        dlogResizeProgress dialog(progressContext());
        dialog.show();
        dialog.ResizePhotos();
        // The run must still be under way here, as the task has not been waited for. The next test
        // covers a cancel that comes after the work is finished.
        cancel(dialog);
        finishRun(dialog);
        EXPECT_TRUE(dialog.RunEnded()) << way;
        // Two cues were selected, and neither may be saved: a cancelled run adds no command, not
        // even for photos it had already finished.
        EXPECT_FALSE(CommandHistory::CanUndo()) << way;
        EXPECT_EQ(CCueList_CueInfo(a, show.db, CCueList_CueInfo::kTableName).Image2.bytes(), stored) << way;
    }
}

// The run has ended but its end has not arrived yet: Cancel, Escape or a
// close request leaves the dialog open, and the end saves the run as usual.
TEST_F(ResizeProgress, ACancelAfterTheRunEndedStillSavesItsResults)
{
    const QString a = cue("1");
    const std::pair<const char*, std::function<void(dlogResizeProgress&)>> ways[] = {
        {"Cancel", [](dlogResizeProgress& d) { QTest::mouseClick(d.pushCancel(), Qt::LeftButton); }},
        {"Escape", [](dlogResizeProgress& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](dlogResizeProgress& d) { d.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        // Clears the step of the pass before, so that the menu text checked below can come only
        // from this run.
        CommandHistory::ClearCommandHistory();
        selectCues({a});
        dlogResizeProgress dialog(progressContext());
        dialog.show();
        dialog.ResizePhotos();
        // The work is complete after this, but its notices are still undelivered, which is exactly
        // the gap in which the cancel arrives.
        dialog.taskResize().Wait();
        cancel(dialog);
        // The dialog must stay open, because its handling of the end notice is what saves the
        // results. Closing now would lose them.
        EXPECT_FALSE(dialog.RunEnded()) << way;
        EXPECT_TRUE(dialog.isVisible()) << way;
        dialog.taskResize().DeliverNotices();
        EXPECT_TRUE(dialog.RunEnded()) << way;
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize cue images") << way;
        // Puts the full-size photo back in the store, so each way of cancelling starts from the
        // same picture.
        CommandHistory::UndoCommand();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(ResizeProgress, AllPresetsMarksTheShowChangedAndAFailedRunSaysSo)
{
    CPresetData_PresetInfo preset(show.db, CPresetData_PresetInfo::kTableName);
    preset.Image1 = FwPicture::fromBytes(jpeg(400, 300));
    preset.Save();
    auto& s = ResizeImages::CurrentSettings();
    s.ModifyImageType = eModifyImageType::PresetImages;
    s.ScaleFactor = 0.5;
    s.ResizeAll = true;
    // The list is set directly, as confirming the options dialog with "all" would have done.
    ResizeImages::PresetUUIDList() = {preset.UUID};
    {
        dlogResizeProgress dialog(progressContext());
        dialog.ResizePhotos();
        finishRun(dialog);
        EXPECT_TRUE(dialog.RunEnded());
    }
    CPresetData_PresetInfo written(preset.UUID, show.db, CPresetData_PresetInfo::kTableName);
    // 400 by 300 halved gives 200 by 150.
    EXPECT_EQ(sizeOf(written.ReadImage(1).bytes()), QSize(200, 150));
    // A run over all presets writes without a history step. Nothing else would then mark the show
    // as changed, so the dialog does it itself, once; the selected cue run above expects 0 marks
    // for the opposite reason.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(changedMarks, 1);

    // The settings from the first run still apply, so a new list is enough to start a second. With
    // the database closed that run fails, yet it must still end and report one message, which also
    // shows that the first run reported none.
    ResizeImages::PresetUUIDList() = {preset.UUID};
    show.db->Close();
    dlogResizeProgress failing(progressContext());
    failing.ResizePhotos();
    finishRun(failing);
    EXPECT_TRUE(failing.RunEnded());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("Resize failed: ")) << prompts.messages()[0].toStdString();
}

} // namespace
