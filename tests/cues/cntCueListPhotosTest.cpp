/*
 * Exercises the photo panel of the cue list view: which photo is shown, which buttons are enabled,
 * and what removing, captioning, capturing and script saves do to the stored records. The tests
 * share a fixture with three cues, where grid row n holds cue n + 1. Most tests write photo
 * records straight to the database, select a row so that the view picks them up, act through view
 * calls or named user actions, then compare the labels, the stored columns and the undo history.
 * The undo history is static, so it outlives a single test and has to be emptied around each one.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "common/preferences/OpenShowPreferences.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/reference/CReferenceImage.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Both size and colour depend on the width, so pictures of different widths differ in their bytes,
// while the same width yields the same bytes again. Tests rely on this to tell which slot a stored
// picture came from: slot k written by document() is jpeg(40 + k).
QByteArray jpeg(int width)
{
    QImage img(width, 30, QImage::Format_RGB32);
    img.fill(QColor(width % 256, 40, 90));
    return FwPicture::fromImage(img).bytes();
}

class CuePhotos : public CueListViewTest {
protected:
    CuePhotos()
    {
        CommandHistory::ClearCommandHistory();
        addCues("1", {"1,", "2,", "3,"});
        view.UpdateCueList(QStringLiteral("1"));
    }
    // The derived destructor runs before the base one, so the undo steps go while the inherited
    // doc and view still exist.
    ~CuePhotos() override { CommandHistory::ClearCommandHistory(); }

    // Cue `cue` documented with `photos` photos, slot k captioned "Pk",
    // drawn "Vk" and tied to reference k * 10.
    void document(const char* cue, int photos)
    {
        // Writes directly to the table without telling the view, so tests call this before they
        // select the cue's row. Slots after `photos` get no picture.
        CCueList_CueInfo info(doc.db, CCueList_CueInfo::kTableName);
        info.SequenceID = "1";
        info.CueNumber = cue;
        info.Notes = QStringLiteral("notes %1").arg(cue);
        // The four pictures are separate members, so this table lets the loop reach them by
        // number; slot k is entry k - 1.
        FwPicture CCueList_CueInfo::*pictures[]
            = {&CCueList_CueInfo::Image1, &CCueList_CueInfo::Image2, &CCueList_CueInfo::Image3, &CCueList_CueInfo::Image4};
        for (int k = 1; k <= photos; ++k) {
            info.*pictures[k - 1] = FwPicture::fromBytes(jpeg(40 + k));
            info.SetFieldValue(QStringLiteral("Image%1Caption").arg(k), QStringLiteral("P%1").arg(k));
            info.SetFieldValue(QStringLiteral("Image%1VectorData").arg(k), QStringLiteral("V%1").arg(k));
            info.SetFieldValue(QStringLiteral("Image%1UseReference").arg(k), k * 10);
        }
        info.Save();
        // ASSERT only leaves this helper, so a failed save is reported but the calling test runs
        // on.
        ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    }
    QString label(const char* name) { return view.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // The button's own state: the panel around it is locked until a cue is chosen.
    bool enabled(const char* name)
    {
        return view.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabledTo(view.groupCueInfo());
    }
    QVariant stored(const char* cue, const QString& column)
    {
        auto rs = doc.db->SQLSelect(
            QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '%2'").arg(column, QString::fromLatin1(cue)));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant(QStringLiteral("<none>"));
    }
};

TEST_F(CuePhotos, TheButtonsFollowThePhotoCountAndThePhotoShown)
{
    const char* names[] = {"bevlPhotoPrev",   "bevlPhotoNext", "bevlPhotoZoom", "bevlPhotoEdit",
                           "bevlPhotoRemove", "bevlTakePhoto", "bevlPhotoAdd",  "bevlPhotoCopy"};
    for (int count = 0; count <= 4; ++count) {
        // Photos fill the slots from the front without gaps, so `count` is also the number of the
        // last photo.
        for (int k = 0; k < 4; ++k)
            view.mPhotoSlots[size_t(k)].picture = k < count ? FwPicture::fromBytes(jpeg(10)) : FwPicture();
        // Positions outside the photos are tried too. With count 2 and current 4, Prev is on and
        // Next is off; with count 1 and current 0, Next is on because 0 < 1.
        for (int current = 0; current <= 4; ++current) {
            view.currentPhoto = current;
            view.SetPhotoControlState();
            // Same order as `names`; the two arrays are matched by index.
            const bool expected[] = {count >= 1 && current > 1,
                                     count >= 1 && current < count,
                                     count >= 1,
                                     count >= 1,
                                     count >= 1,
                                     count < 4,
                                     count < 4,
                                     count < 4};
            for (int b = 0; b < 8; ++b)
                EXPECT_EQ(enabled(names[b]), expected[b]) << names[b] << " count " << count << " current " << current;
        }
    }
}

TEST_F(CuePhotos, OneCueShowsItsFirstPhotoAndSeveralCuesShowNone)
{
    document("2", 3);
    document("3", 1);
    grid().SelectRow(1);
    EXPECT_EQ(view.editNotes()->toPlainText(), "notes 2");
    EXPECT_EQ(label("textPhotoNumber"), "1/3");
    EXPECT_EQ(label("textPhotoDescription"), "P1");
    EXPECT_EQ(label("textReferenceState"), "(R)");
    EXPECT_FALSE(view.photoCanvas()->Image().isNull());

    // Cues 2 and 3 have photos and notes of their own, yet the panel shows neither. The notes box
    // stays usable but empty.
    grid().SelectRows({0, 1, 2});
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(label("textPhotoDescription"), "");
    EXPECT_TRUE(view.editNotes()->isEnabled());
    EXPECT_EQ(view.editNotes()->toPlainText(), "");
    // Zero photos alone would leave Take, Add and Copy enabled, as the button test shows with
    // count 0; here the selection of several cues turns them off as well.
    for (const char* name : {"bevlPhotoPrev", "bevlPhotoNext", "bevlPhotoZoom", "bevlPhotoEdit", "bevlPhotoRemove",
                             "bevlTakePhoto", "bevlPhotoAdd", "bevlPhotoCopy"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_EQ(view.PhotoCount(), 0);
}

TEST_F(CuePhotos, APhotoTiedToAReferenceImageIsShownWithItAndAnUnknownNumberShowsThePhotoAlone)
{
    document("2", 2); // slot 1 tied to reference 10, slot 2 to 20
    auto reference = std::make_shared<CReferenceImage>(doc.db, CReferenceImage::kTableName);
    reference->ImageRefID = 10;
    // Only number 10 is known to the host. Slot 2 asks for 20, so it gets no reference image, but
    // its "(R)" stays because the label follows the number stored in the slot, not whether an
    // image was found.
    host.references[10] = reference;
    grid().SelectRow(1);
    EXPECT_EQ(view.photoCanvas()->ReferenceImage(), reference);
    EXPECT_EQ(label("textReferenceState"), "(R)");
    view.DisplayPhoto(2);
    EXPECT_FALSE(view.photoCanvas()->ReferenceImage());
    EXPECT_EQ(label("textReferenceState"), "(R)");
}

TEST_F(CuePhotos, DisplayLimitsTheNumberAndShowsCaptionsAsTheyAre)
{
    document("2", 2);
    grid().SelectRow(1);
    // The ampersand has to reach the label unchanged; escaping it would give "A&&B".
    view.mPhotoSlots[1].caption = "A&B";
    // Only two photos exist, so 4 is cut back to 2.
    view.DisplayPhoto(4);
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(view.currentPhoto, 2);
    EXPECT_EQ(label("textPhotoDescription"), "A&B");
    view.DisplayPhoto(0); // the placeholder; counter and current photo stay
    EXPECT_EQ(view.photoCanvas()->Image(), CuePhotoDisplay::NoImage(view.photoCanvas()->size()));
    EXPECT_FALSE(view.photoCanvas()->Image().isNull());
    EXPECT_EQ(label("textPhotoDescription"), "");
    EXPECT_EQ(label("textReferenceState"), "");
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(view.currentPhoto, 2);
    // Starts from photo 2, which the placeholder left as the current one, and so lands on 1.
    view.UserActionDispatch("Display Previous Cue Photo", {});
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    view.UserActionDispatch("Display Previous Cue Photo", {}); // no wrap
    EXPECT_EQ(view.currentPhoto, 1);
    view.UserActionDispatch("Display Next Cue Photo", {});
    view.UserActionDispatch("Display Next Cue Photo", {});
    EXPECT_EQ(view.currentPhoto, 2);
}

TEST_F(CuePhotos, RemovingAPhotoMovesTheLaterOnesDownAndKeepsTheOthersBytes)
{
    document("2", 4);
    // Read before the removal, because photo 3 is expected to turn up in slot 2 byte for byte.
    // Comparing bytes rather than pixels also catches a picture that was encoded again on the way.
    const QByteArray image1 = stored("2", "Image1").toByteArray();
    const QByteArray image3 = stored("2", "Image3").toByteArray();
    grid().SelectRow(1);
    view.DisplayPhoto(2);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    prompts.answerDialog(Prompts::Button::Action);
    view.UserActionDispatch("Remove Cue Photo", {});
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().front(), "Are you sure you want to Delete the photo\nP2 ?");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Cue Photo");
    EXPECT_EQ(stored("2", "Image1").toByteArray(), image1);
    EXPECT_EQ(stored("2", "Image2").toByteArray(), image3);
    EXPECT_EQ(stored("2", "Image4").toByteArray(), QByteArray());
    // Caption, drawing and reference number must move along with their picture: "P3", "V3" and 30
    // join to "P3V330".
    EXPECT_EQ(stored("2", "Image2Caption || Image2VectorData || Image2UseReference").toString(), "P3V330");
    EXPECT_EQ(stored("2", "Image3Caption || Image3VectorData || Image3UseReference").toString(), "P4V440");
    // An empty drawing followed by reference 0. A NULL in either column would make the joined
    // value NULL instead of "0".
    EXPECT_EQ(stored("2", "Image4VectorData || Image4UseReference").toString(), "0");
    // The position stays at 2, which now holds the former photo 3; only the total drops.
    EXPECT_EQ(label("textPhotoNumber"), "2/3");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "P2");
    EXPECT_EQ(label("textPhotoNumber"), "2/4");
}

TEST_F(CuePhotos, ACaptionSaveWritesAllFourCaptionsOnceAnyDiffers)
{
    struct Case {
        const char* name;
        const char* slot1;
        const char* slot2;
        bool stored;          // a step is made
        const char* captions; // Image1Caption and Image2Caption afterwards
    } cases[] = {
        {"another slot changed: a slot differing in case only goes too", "p1", "close", true, "p1|close"},
        {"letter case alone is no change", "p1", "P2", false, "P1|P2"},
    };
    document("2", 2);
    for (const Case& c : cases) {
        CommandHistory::ClearCommandHistory();
        // Leaving the cue and coming back reloads the slots, so captions typed in the previous
        // case don't carry over.
        grid().SelectRow(0);
        grid().SelectRow(1);
        view.mPhotoSlots[0].caption = QString::fromLatin1(c.slot1);
        view.mPhotoSlots[1].caption = QString::fromLatin1(c.slot2);
        view.UserActionDispatch("Save Cue Photo Description Text", {});
        EXPECT_EQ(CommandHistory::CanUndo(), c.stored) << c.name;
        EXPECT_EQ(stored("2", "Image1Caption || '|' || Image2Caption").toString(), c.captions) << c.name;
        // Puts "P1|P2" back in the record, which the next case expects to find.
        if (c.stored)
            CommandHistory::UndoCommand();
    }
}

TEST_F(CuePhotos, OnlyTheRemoveWithoutAQuestionLeavesTheFreedSlotItsCaption)
{
    struct Case {
        const char* action;
        const char* cue;
        int64_t row;
        const char* freedCaption;
    };
    // Each case has its own cue, so the second starts from a full record that the first removal
    // hasn't touched.
    const Case cases[] = {{"Remove Cue Photo", "2", 1, ""}, {"Remove Displayed Cue Photo", "3", 2, "P4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        document(c.cue, 4);
        grid().SelectRow(c.row);
        view.DisplayPhoto(1);
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        prompts.answerDialog(Prompts::Button::Action);
        view.UserActionDispatch(QString::fromLatin1(c.action), {});
        // Removing photo 1 moves every later photo down one, so the caption of slot 4 is now in
        // slot 3.
        EXPECT_EQ(stored(c.cue, "Image3Caption").toString(), "P4");
        EXPECT_EQ(stored(c.cue, "Image4").toByteArray(), QByteArray());
        EXPECT_EQ(stored(c.cue, "Image4Caption").toString(), c.freedCaption);
        EXPECT_EQ(stored(c.cue, "Image4VectorData || Image4UseReference").toString(), "0");
        // The freed slot counts as empty, whatever caption it keeps.
        EXPECT_EQ(label("textPhotoNumber"), "1/3");
        // With three photos left, 4 is cut back to 3, so the "P4" shown is the caption that moved
        // to slot 3. The first case proves it, since its slot 4 caption is empty.
        view.DisplayPhoto(4);
        EXPECT_EQ(label("textPhotoDescription"), "P4");
    }
}

TEST_F(CuePhotos, SeveralCuesNeverLoseTheirPhotosToARemoteRemoveOrSave)
{
    document("2", 2);
    document("3", 2);
    grid().SelectRows({1, 2});
    // Set by hand, since selecting several cues shows no photo; the actions below then have a slot
    // number to work on and must still refuse.
    view.currentPhoto = 1;
    view.UserActionDispatch("Remove Displayed Cue Photo", {});
    view.SaveCuePhoto(1, "Edit Cue Photo");
    // The remove with its question asks as ever; the answer stores nothing.
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    prompts.answerDialog(Prompts::Button::Action);
    view.UserActionDispatch("Remove Cue Photo", {});
    // With several cues there is no caption to quote, so the question's second line is just " ?".
    EXPECT_EQ(prompts.messages(), QStringList{"Are you sure you want to Delete the photo\n ?"});
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("2", "Image2").toByteArray(), jpeg(42));
    EXPECT_EQ(stored("3", "Image1").toByteArray(), jpeg(41));
}

TEST_F(CuePhotos, AFullCueTakesNoCapturedPictureAndAnotherCueStoresIt)
{
    document("2", 4);
    grid().SelectRow(1);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    view.AddCapturedImage(picture, "capture");
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(prompts.messages(), QStringList{"Can not add a picture to Cue"});

    // Half size at the show's resolution; a resolution this build does not
    // know keeps the picture as taken rather than losing it.
    for (const auto& [resolution, width] : {std::pair<int64_t, int>{3, 32}, std::pair<int64_t, int>{9, 64}}) {
        // A structured binding can't be captured directly in C++17, hence the copy. The provider
        // is global, so the earlier one is kept and put back as soon as the picture has been
        // added.
        const auto previous = OpenShowPreferences::SetProvider([resolution = resolution] {
            OpenShowPreferences p;
            p.ImageResolution = resolution;
            return std::optional<OpenShowPreferences>(p);
        });
        CommandHistory::ClearCommandHistory();
        grid().SelectRow(0);
        view.AddCapturedImage(picture, "capture");
        OpenShowPreferences::SetProvider(previous);
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Captured Cue Photo");
        const QByteArray bytes = stored("1", "Image1").toByteArray();
        // The opening bytes of a JPEG, showing that the captured image was encoded in that format.
        EXPECT_EQ(bytes.left(3), QByteArray("\xFF\xD8\xFF"));
        // The picture is 64 wide: resolution 3 halves it to 32, the unknown 9 leaves it at 64.
        EXPECT_EQ(FwPicture::fromBytes(bytes).image().width(), width) << resolution;
        EXPECT_EQ(stored("1", "Image1Caption").toString(), "capture");
        EXPECT_EQ(label("textPhotoNumber"), "1/1");
        // Empties cue 1 again, so the second pass also lands in slot 1 and reads "1/1".
        CommandHistory::UndoCommand();
    }
}

TEST_F(CuePhotos, NoSlotIsCurrentUntilAPhotoIsShownAndAScriptsFirstPhotoIsThenShownWithItsCounter)
{
    EXPECT_EQ(view.currentPhoto, 0);
    grid().SelectRow(0);
    EXPECT_EQ(view.currentPhoto, 0);
    // The photo editor's commit while no photo was ever shown names no slot.
    view.SetCurrentPhotoData("drawn", "caption", 3);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("1", "COUNT(*)").toInt(), 0);

    // One object comes back although cue 1 has no stored record yet, so a script can fill it in
    // and save it.
    auto copies = view.GetSelectedCueInfoObjects();
    ASSERT_EQ(copies.size(), 1u);
    copies.front()->Image1 = FwPicture::fromBytes(jpeg(41));
    copies.front()->Image1Caption = "from the script";
    view.ScriptAction_SaveCueInfo(copies.front());
    EXPECT_EQ(label("textPhotoNumber"), "1/1");
    EXPECT_EQ(label("textPhotoDescription"), "from the script");
    // The placeholder is made at the canvas's own size, so a difference can't come from the size
    // alone.
    EXPECT_NE(view.photoCanvas()->Image(), CuePhotoDisplay::NoImage(view.photoCanvas()->size()));
    EXPECT_EQ(view.currentPhoto, 1);
}

TEST_F(CuePhotos, AScriptSaveOfAnUnchangedRecordIsOneStepAndLeavesTheRowEqual)
{
    document("2", 2);
    grid().SelectRow(1);
    const QByteArray before = stored("2", "Image1").toByteArray();
    auto held = view.GetSelectedCueInfoObjects();
    ASSERT_EQ(held.size(), 1u);
    // The held object is a copy: changing it must not reach the record the view works with.
    held.front()->Notes = "changed in the copy only";
    EXPECT_EQ(view.GetFirstCurrentInfoObject()->Notes, "notes 2");
    // Nothing differs from the stored row, yet a script save still makes an undo step.
    view.ScriptAction_SaveCueInfo(view.GetFirstCurrentInfoObject());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Script SaveCueInfo");
    EXPECT_EQ(stored("2", "Notes").toString(), "notes 2");
    EXPECT_EQ(stored("2", "Image1").toByteArray(), before);
    // A null record adds no step, so the single undo below empties the history.
    view.ScriptAction_SaveCueInfo(nullptr);
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("2", "Notes").toString(), "notes 2");
}

} // namespace
