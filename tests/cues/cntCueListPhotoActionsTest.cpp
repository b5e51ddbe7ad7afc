/*
 * Exercises the cue photo actions of the cue list view against a SQLite show, together with the
 * text fields of the same record. A test writes cue records straight into the table, selects rows
 * so that the panel loads them, dispatches an action, and compares the stored columns, the panel's
 * labels and the undo history. Scripted prompts answer file choices and questions, and a host
 * double stands in for the camera and keeps the zoom window. The last group repeats edits and
 * undos while the database refuses the write, and checks that panel, history and stored row still
 * agree.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "common/controls/KEComboBox.h"
#include "common/preferences/OpenShowPreferences.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/dlogCuePhotoZoom.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QFile>
#include <QUrl>
#include <QDropEvent>
#include <QMimeData>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <ostream>

namespace {

// The width also sets the red part, so photos of different widths differ in their bytes and a test
// can tell which one a slot holds. The remainder keeps the colour in range: 900 gives 900 - 768 =
// 132.
QByteArray jpeg(int width, int height = 30) { return SolidJpeg(QColor(width % 256, 40, 90), QSize(width, height)); }

// The window as the photo actions see it: a camera double, the set list and
// the zoom window it keeps.
class PhotoHost : public FakeCueListHost {
public:
    // A window that was closed and deleted itself has left the QPointer null, and the delete then
    // does nothing.
    ~PhotoHost() override { delete zoom; }
    void CaptureNewImage() override { ++pictures; }
    void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber) override
    {
        // Each request is kept as sequence and cue, such as "1/5", so a test sees which cues were
        // asked for and in what order.
        requests << sequenceID + QLatin1Char('/') + cueNumber;
    }
    QStringList BuildSetList() override { return sets; }
    // With create false an open window is handed out, or null if there is none. The counter tells
    // whether a second one was ever made.
    windCuePhotoZoom* CuePhotoZoomWindow(bool create) override
    {
        if (!zoom && create) {
            zoom = new windCuePhotoZoom;
            ++zoomsMade;
        }
        return zoom;
    }
    int pictures = 0;
    QStringList requests;
    QStringList sets;
    QPointer<windCuePhotoZoom> zoom;
    int zoomsMade = 0;
};

class PhotoActions : public CueListViewTest {
protected:
    PhotoActions()
    {
        // Photos are stored at their full size.
        mPreferences = OpenShowPreferences::SetProvider([] {
            OpenShowPreferences p;
            p.ImageResolution = 1;
            return std::optional<OpenShowPreferences>(p);
        });
        // The history is shared by the whole process. Steps left by an earlier test would upset
        // the checks of CanUndo.
        CommandHistory::ClearCommandHistory();
        view.SetHost(&photoHost);
        // Grid rows count from 0 and the cues from 1, so throughout these tests SelectRow(1) means
        // cue 2.
        addCues("1", {"1,", "2,", "3,"});
        view.UpdateCueList(QStringLiteral("1"));
    }
    ~PhotoActions() override
    {
        CommandHistory::ClearCommandHistory();
        // SetProvider handed back the provider it replaced. Without putting that one back, later
        // tests would run with this fixture's settings.
        OpenShowPreferences::SetProvider(mPreferences);
    }

    // Cue `cue` documented with `photos` photos, slot k captioned "Pk".
    void document(const char* cue, int photos, const char* part = "", const QByteArray& picture = {})
    {
        // The record is saved directly, past the view and the history. It leaves no undo step, and
        // a panel already showing the cue is not told, so tests call this before they select the
        // row.
        CCueList_CueInfo info(doc.db, CCueList_CueInfo::kTableName);
        info.SequenceID = "1";
        info.CueNumber = cue;
        info.Part = part;
        info.Notes = QStringLiteral("notes %1").arg(cue);
        info.ActNumber = "2";
        info.SceneNumber = "7";
        info.SceneText = "Garden";
        info.Scenery = "Forest";
        for (int k = 1; k <= photos; ++k) {
            // Without a picture given, slot k gets jpeg(40 + k), so slot 2 holds the one 42 wide
            // and no two slots are alike. A given picture goes into every slot.
            info.SetFieldValue(QStringLiteral("Image%1").arg(k), picture.isEmpty() ? jpeg(40 + k) : picture);
            info.SetFieldValue(QStringLiteral("Image%1Caption").arg(k), QStringLiteral("P%1").arg(k));
        }
        info.Save();
        ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    }
    QVariant stored(const char* cue, const QString& column, const char* where = "")
    {
        // The column goes into the statement as it stands, so an expression such as COUNT(*) works
        // as well as a name. An added condition must bring its own AND.
        auto rs = doc.db->SQLSelect(QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '%2' %3")
                                        .arg(column, QString::fromLatin1(cue), QString::fromLatin1(where)));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant(QStringLiteral("<none>"));
    }
    int64_t infoRows()
    {
        return doc.db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueList_CueInfo"))->IdxField(1)->IntegerValue();
    }
    QString label(const char* name) { return view.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QPushButton* button(const char* name) { return view.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Parents below the view count too, so a control in a disabled panel is disabled here even if
    // its own flag is on. The view need not be shown.
    bool enabled(const char* name) { return view.findChild<QWidget*>(QString::fromLatin1(name))->isEnabledTo(&view); }
    dlogPhotoEdit* openEditor()
    {
        view.UserActionDispatch(QStringLiteral("Edit Cue Photo"), QString());
        // A finished editor can remain a child of the view until its deletion is carried out. New
        // children are added at the end, so the last one is the editor just opened.
        const auto editors = view.findChildren<dlogPhotoEdit*>();
        return editors.isEmpty() ? nullptr : editors.last();
    }

    OpenShowPreferences::Provider mPreferences;
    PhotoHost photoHost;
    ScriptedPrompts prompts;
    // Declared after the prompts it installs, so it is destroyed first and the prompts outlive
    // their use.
    ScopedPrompts scoped{prompts};
};

TEST_F(PhotoActions, OneCueFillsThePanelAndSeveralCuesLockEveryPhotoButton)
{
    photoHost.sets = {"Forest", "Town"};
    document("2", 2);
    grid().SelectRow(1);
    EXPECT_EQ(view.editActNumber()->text(), "2");
    EXPECT_EQ(view.editSceneNumber()->text(), "7");
    EXPECT_EQ(view.editSceneText()->text(), "Garden");
    EXPECT_EQ(view.editNotes()->toPlainText(), "notes 2");
    EXPECT_EQ(view.cmboSet()->currentText(), "Forest");
    ASSERT_EQ(view.cmboSet()->count(), 2);
    EXPECT_EQ(view.cmboSet()->itemText(1), "Town");
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    for (const char* field : {"editNotes", "editActNumber", "editSceneNumber", "editSceneText", "cmboSet", "textSet"})
        EXPECT_TRUE(enabled(field)) << field;

    // With several cues the text fields open empty, so that one entry can go to the whole
    // selection. The photo controls are locked, as there is no single photo to act on.
    grid().SelectRows({0, 1, 2});
    EXPECT_EQ(view.editNotes()->toPlainText(), "");
    EXPECT_EQ(view.cmboSet()->currentText(), "");
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(label("textPhotoDescription"), "");
    // The placeholder is made to measure, so it is compared with one built for the canvas's
    // present size.
    EXPECT_EQ(view.photoCanvas()->Image(), CuePhotoDisplay::NoImage(view.photoCanvas()->size()));
    EXPECT_TRUE(enabled("editNotes"));
    for (const char* name : {"bevlPhotoEdit", "bevlPhotoNext", "bevlPhotoPrev", "bevlPhotoZoom", "bevlTakePhoto", "bevlPhotoAdd",
                             "bevlPhotoRemove", "bevlPhotoCopy"})
        EXPECT_FALSE(enabled(name)) << name;

    // Loading a list locks the panel and empties it.
    view.UpdateCueList(QStringLiteral("1"));
    EXPECT_FALSE(view.groupCueInfo()->isEnabled());
    EXPECT_FALSE(enabled("editNotes"));
    EXPECT_FALSE(enabled("bevlPhotoAdd"));
    EXPECT_EQ(view.editNotes()->toPlainText(), "");
}

TEST_F(PhotoActions, UndoingTheEditThatMadeTheDocumentationEmptiesTheSelectedCueOnly)
{
    grid().SelectRow(0);
    view.cmboSet()->setEditText("Forest");
    // Cue 1 had no record, so this save inserts the row, and its undo deletes the row again.
    view.UserActionDispatch(QStringLiteral("Save Set Text"), QString());
    ASSERT_EQ(infoRows(), 1);
    const QString uuid = stored("1", "UUID").toString();
    CommandHistory::UndoCommand();
    EXPECT_EQ(infoRows(), 0);
    EXPECT_EQ(view.cmboSet()->currentText(), "");
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    // The same text typed again is an edit of the empty cue: it is stored, under the same UUID.
    view.cmboSet()->setEditText("Forest");
    view.UserActionDispatch(QStringLiteral("Save Set Text"), QString());
    // If the emptied cue still held "Forest", the save would find no change and store nothing. The
    // unchanged UUID shows that the view went on with its record instead of making a new one.
    EXPECT_EQ(stored("1", "Scenery").toString(), "Forest");
    EXPECT_EQ(stored("1", "UUID").toString(), uuid);

    // Another cue shown: its panel stays as it is.
    grid().SelectRow(1);
    view.editNotes()->setPlainText("typed");
    // This takes away cue 1's record while cue 2 is shown. Loading the panel again at this point
    // would lose the text that is typed but not yet saved.
    CommandHistory::UndoCommand();
    EXPECT_EQ(view.editNotes()->toPlainText(), "typed");
    EXPECT_EQ(infoRows(), 0);
}

TEST_F(PhotoActions, SeveralCuesAreEditedWithoutReadingOrWritingTheirPhotos)
{
    document("1", 2);
    document("2", 4);
    const QByteArray photo = stored("2", "Image4").toByteArray();
    grid().SelectRows({0, 1});
    ASSERT_EQ(view.mCurrentInfoObjects.size(), 2u);
    // With several cues selected the photo columns stay unread, and the flag marks their null
    // values as not loaded. Written back as they are, they would wipe the four stored pictures.
    EXPECT_TRUE(view.mCurrentInfoObjects[1]->Image4.isNull());
    EXPECT_TRUE(view.mCurrentInfoObjects[1]->mPhotosLeftStored);
    view.editNotes()->setPlainText("both");
    view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Cue Notes");
    EXPECT_EQ(stored("2", "Notes").toString(), "both");
    EXPECT_EQ(stored("2", "Image4").toByteArray(), photo);
    // Cue 1 was documented without a picture of its own, so its second slot must still be jpeg(40
    // + 2).
    EXPECT_EQ(stored("1", "Image2").toByteArray(), jpeg(42));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("2", "Notes").toString(), "notes 2");
    EXPECT_EQ(stored("2", "Image4").toByteArray(), photo);
    // One cue again: its photos are read.
    grid().SelectRow(1);
    EXPECT_EQ(label("textPhotoNumber"), "1/4");
}

TEST_F(PhotoActions, AnUnstoredCueIsLookedUpAsTheRecordTheViewHolds)
{
    grid().SelectRow(0);
    ASSERT_EQ(view.mCurrentInfoObjects.size(), 1u);
    const auto held = view.mCurrentInfoObjects.front();
    // The cue has no row, so the table cannot supply the record. The lookup has to return the one
    // the view holds, or edits to one cue would be spread over several records. Part "" and part
    // "0" are different cues, so the third lookup must not match.
    EXPECT_EQ(view.GetInfoObject("1", "1", ""), held);
    EXPECT_EQ(view.GetInfoObject("1", "1", ""), held);
    EXPECT_NE(view.GetInfoObject("1", "1", "0"), held);
    grid().SelectRows({0, 1});
    // With several cues selected, an unstored cue gets a fresh record at each lookup, as the two
    // differing UUIDs show.
    EXPECT_NE(view.GetInfoObject("1", "1", "")->GetUUID(), view.GetInfoObject("1", "1", "")->GetUUID());
}

TEST_F(PhotoActions, APhotoFromAFileTakesTheFirstFreeSlotWithItsFileNameAsCaption)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stage left.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path));
    document("2", 1);
    grid().SelectRow(1);

    prompts.answerFile(path);
    view.UserActionDispatch(QStringLiteral("Add Cue Photo"), QString());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Cue Photo");
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "stage left.png");
    // The source is a PNG and these bytes are the start of a JPEG, so the picture was encoded anew
    // before it was stored. The panel then moves on to the added photo, 2 of 2.
    EXPECT_EQ(stored("2", "Image2").toByteArray().left(3), QByteArray("\xFF\xD8\xFF"));
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    const auto asked = prompts.shown();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().kind, ScriptedPrompts::Shown::Kind::OpenFile);

    // Cancelled, a file that is gone, a file without a picture: nothing stored.
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // The history is emptied for each answer, because the successful add above left a step that
    // would make CanUndo true. The empty string stands for a cancelled prompt.
    for (const QString& answer : {QString(), dir.filePath("gone.png"), dir.filePath("notes.jpg")}) {
        CommandHistory::ClearCommandHistory();
        prompts.answerFile(answer);
        view.UserActionDispatch(QStringLiteral("Add Cue Photo"), QString());
        EXPECT_FALSE(CommandHistory::CanUndo()) << answer.toStdString();
    }
}

TEST_F(PhotoActions, APictureOrPictureFileDroppedOnThePhotoBecomesTheNextPhoto)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("wing.png");
    QImage filePicture(64, 48, QImage::Format_RGB32);
    filePicture.fill(Qt::darkGreen);
    ASSERT_TRUE(filePicture.save(file));
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QFile other(dir.filePath("cue.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    QImage dragged(30, 20, QImage::Format_RGB32);
    dragged.fill(Qt::red);

    struct DropCase {
        const char* what;
        bool withPicture;
        QString path;
        int photosBefore;
        bool addEnabled;
        const char* caption; // of the new photo; nullptr: nothing is added
    };
    const DropCase cases[] = {
        {"picture data", true, QString(), 1, true, ""},
        {"a picture file", false, file, 1, true, "wing.png"},
        {"both: the picture data wins", true, file, 1, true, ""},
        {"a file that is no picture", false, dir.filePath("notes.jpg"), 1, true, nullptr},
        {"a file of another type", false, dir.filePath("cue.txt"), 1, true, nullptr},
        {"the add button off", true, QString(), 1, false, nullptr},
        {"four photos already", true, QString(), 4, true, nullptr},
    };
    for (const DropCase& c : cases) {
        // Each round starts from one fresh record, so the next free slot is photosBefore + 1
        // whatever the round before has stored.
        doc.db->SQLExecute(QStringLiteral("DELETE FROM CueList_CueInfo"));
        document("2", c.photosBefore);
        grid().SelectRow(1);
        CommandHistory::ClearCommandHistory();
        // Set by hand to keep two refusals apart. With four photos the button is forced on, so it
        // is not a disabled button that stops that drop.
        button("bevlPhotoAdd")->setEnabled(c.addEnabled);
        QMimeData data;
        if (c.withPicture)
            data.setImageData(dragged);
        if (!c.path.isEmpty())
            data.setUrls({QUrl::fromLocalFile(c.path)});
        QWidget* canvas = view.photoCanvas();
        EXPECT_TRUE(canvas->acceptDrops()) << c.what;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        // The canvas refuses what it cannot take as a photo, on entering and moving over it alike.
        const bool takes = c.withPicture || c.path == file || c.path.endsWith("notes.jpg");
        EXPECT_EQ(enter.isAccepted(), takes) << c.what;
        QDragMoveEvent move(QPoint(20, 15), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        EXPECT_EQ(move.isAccepted(), takes) << c.what;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent directly, the drop arrives even where entering was refused, so the drop itself must
        // also leave cue.txt out.
        QApplication::sendEvent(canvas, &drop);
        const QString slot = QString::number(c.photosBefore + 1);
        // Tests the pointer and not the text: "" is an expected caption, because picture data
        // brings no file name to take one from.
        if (c.caption) {
            EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Cue Photo") << c.what;
            EXPECT_EQ(stored("2", "Image" + slot + "Caption").toString(), QString::fromLatin1(c.caption)) << c.what;
            EXPECT_EQ(stored("2", "Image" + slot).toByteArray().left(3), QByteArray("\xFF\xD8\xFF")) << c.what;
        } else {
            EXPECT_FALSE(CommandHistory::CanUndo()) << c.what;
        }
        button("bevlPhotoAdd")->setEnabled(true);
    }
}

TEST_F(PhotoActions, TakingAPhotoAsksTheCameraOnlyWhileTheTakeButtonIsEnabled)
{
    grid().SelectRow(0);
    ASSERT_TRUE(enabled("bevlTakePhoto"));
    view.Event_KeyDown(QStringLiteral(" "));
    EXPECT_EQ(photoHost.pictures, 1);
    document("2", 4);
    grid().SelectRow(1);
    ASSERT_FALSE(enabled("bevlTakePhoto"));
    // Dispatched by name, the action does not pass through the button, so the view has to check
    // the button's state itself. The count stays at the 1 from the space key.
    view.UserActionDispatch(QStringLiteral("Take Cue Photo"), QString());
    EXPECT_EQ(photoHost.pictures, 1);
}

TEST_F(PhotoActions, TheEditorStoresIntoTheCueAndSlotItWasOpenedFor)
{
    document("2", 2);
    document("3", 1);
    grid().SelectRow(1);
    view.DisplayPhoto(2);
    // The dispatch returns while the editor is still open, which lets the test select other cues
    // and photos before it presses Done.
    dlogPhotoEdit* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->editDescription()->text(), "P2");
    EXPECT_TRUE(CaptionsFit(editor));
    editor->editDescription()->setText("new caption");
    editor->pushDone()->click();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Cue Photo");
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "new caption");
    EXPECT_EQ(label("textPhotoDescription"), "new caption");

    // Cancel hands nothing back.
    CommandHistory::ClearCommandHistory();
    editor = openEditor();
    ASSERT_TRUE(editor);
    editor->editDescription()->setText("dropped");
    editor->pushCancel()->click();
    EXPECT_FALSE(CommandHistory::CanUndo());

    // A go to another cue while the editor is open: the edit still goes to cue 2.
    view.DisplayPhoto(1);
    editor = openEditor();
    ASSERT_TRUE(editor);
    grid().SelectRow(2);
    editor->editDescription()->setText("for cue 2");
    editor->pushDone()->click();
    EXPECT_EQ(stored("2", "Image1Caption").toString(), "for cue 2");
    // Cue 3 is the one shown when Done is pressed, and it has a photo 1 as well. An edit stored by
    // what the panel shows would land here.
    EXPECT_EQ(stored("3", "Image1Caption").toString(), "P1");
    EXPECT_EQ(label("textPhotoDescription"), "P1");

    // A step to the cue's other photo while the editor is open: the edit
    // still goes to the photo it was opened on, and the cue shows it.
    grid().SelectRow(1);
    view.DisplayPhoto(2);
    editor = openEditor();
    ASSERT_TRUE(editor);
    view.UserActionDispatch(QStringLiteral("Display Previous Cue Photo"), QString());
    ASSERT_EQ(label("textPhotoNumber"), "1/2");
    editor->editDescription()->setText("second");
    editor->pushDone()->click();
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "second");
    EXPECT_EQ(stored("2", "Image1Caption").toString(), "for cue 2");
    // The panel had stepped back to photo 1. Storing the edit brings it forward to the photo that
    // changed.
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(label("textPhotoDescription"), "second");
}

// Done on an edit that another program's read on the show file holds back
// keeps the editor open with the edit and stores nothing, whether the cue is
// still shown or the view has moved on; Done once the file is free stores it.
TEST_F(PhotoActions, AnEditTheShowRefusesKeepsTheEditorOpenForDoneAgain)
{
    // Kept so that it can be put back at the end: the new presenter refers to the local list,
    // which is gone once the test returns.
    const auto presenter = CommandHistory::ErrorPresenter();
    QStringList errors;
    CommandHistory::SetErrorPresenter([&](const QString& text) { errors << text; });
    document("2", 2);
    document("3", 1);
    for (const bool movedOn : {false, true}) {
        SCOPED_TRACE(movedOn ? "another cue shown" : "the cue shown");
        errors.clear();
        CommandHistory::ClearCommandHistory();
        grid().SelectRow(1);
        view.DisplayPhoto(2);
        // A QPointer turns null when the editor is deleted, so the check after the refused Done
        // can tell whether the editor still exists.
        QPointer<dlogPhotoEdit> editor = openEditor();
        ASSERT_TRUE(editor);
        if (movedOn)
            grid().SelectRow(2);
        const QString caption = movedOn ? "moved on" : "kept";
        editor->editDescription()->setText(caption);
        {
            // The read is held for this one click. Leaving the block frees the file before the
            // columns are compared and before Done is pressed again.
            HeldRead reader(*doc.db);
            editor->pushDone()->click();
        }
        ASSERT_TRUE(editor);
        EXPECT_NE(editor->result(), QDialog::Accepted);
        EXPECT_EQ(editor->editDescription()->text(), caption);
        EXPECT_EQ(stored("2", "Image2Caption").toString(), "P2");
        EXPECT_FALSE(CommandHistory::CanUndo());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("The change could not be saved.")) << errors[0].toStdString();

        editor->pushDone()->click();
        EXPECT_EQ(stored("2", "Image2Caption").toString(), caption);
        // One undo brings back P2 and empties the history, so the refused attempt left no step of
        // its own. It also restores the caption that the second round starts from.
        CommandHistory::UndoCommand();
        EXPECT_EQ(stored("2", "Image2Caption").toString(), "P2");
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(errors.size(), 1);
    }
    CommandHistory::SetErrorPresenter(presenter);
}

TEST_F(PhotoActions, AResizedPhotoIsStoredAsEncodedAndUndoesAsOneStep)
{
    document("2", 2);
    grid().SelectRow(1);
    view.DisplayPhoto(2);
    const QByteArray first = stored("2", "Image1").toByteArray();
    const QByteArray before = stored("2", "Image2").toByteArray();
    // document() stores photos 41 to 44 wide and 30 high, so these bytes cannot be mistaken for
    // one that was there before.
    const QByteArray resized = jpeg(21, 15);
    view.SetResizedCurrentPhotoData(FwPicture::fromBytes(resized));
    EXPECT_EQ(stored("2", "Image2").toByteArray(), resized) << "never encoded a second time";
    EXPECT_EQ(stored("2", "Image1").toByteArray(), first);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize Cue Photo");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("2", "Image2").toByteArray(), before);
}

TEST_F(PhotoActions, AFlaggedCueIsPhotographedAndThePictureGoesToItsPartZeroRecord)
{
    host.format = 4;
    photoHost.format = 4;
    // The cues are listed with part 0, while the actions below give the bare number. The captured
    // photo must still be stored under part "0".
    addCues("1", {"5,0", "6,0"});
    doc.exec("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', '5', '0', 1, 'A5')");
    view.UpdateCueList(QStringLiteral("1"));
    grid().SelectRow(0);
    for (const char* cue : {"5", "6"})
        view.UserActionDispatch(QStringLiteral("Take Specified Cue Photo"), QString::fromLatin1(cue));
    // Both cues were asked for, but only cue 5 has an AutoPhoto row, so the host gets one request.
    EXPECT_EQ(photoHost.requests, QStringList{"1/5"});

    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    view.AddCapturedImageSpecifiedCue(picture, "Image_0001", "1", "5");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Auto Captured Cue Photo");
    EXPECT_EQ(stored("5", "Part").toString(), "0");
    EXPECT_EQ(stored("5", "Image1").toByteArray().left(3), QByteArray("\xFF\xD8\xFF"));
    // The name that comes with the picture serves twice, as caption and as file name.
    EXPECT_EQ(stored("5", "Image1Caption").toString(), "Image_0001");
    EXPECT_EQ(stored("5", "Image1FileName").toString(), "Image_0001");
    // The cue shown is another: its panel is not touched.
    EXPECT_EQ(label("textPhotoNumber"), "0/0");

    // A full cue takes no fifth photo.
    document("6", 4, "0");
    // The photo added to cue 5 left a step, which would make CanUndo true whatever happens to cue
    // 6.
    CommandHistory::ClearCommandHistory();
    view.AddCapturedImageSpecifiedCue(picture, "Image_0002", "1", "6");
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PhotoActions, TheZoomWindowFollowsThePanelAndIsMadeOnce)
{
    document("2", 4, "", jpeg(900));
    grid().SelectRow(1);
    // Changed in the panel's slots and not in the show, so the zoom window can have this caption
    // only from the panel. Slots count from 0: index 2 is photo 3. The ampersand must come through
    // as typed.
    view.mPhotoSlots[2].caption = "A&B";
    view.UserActionDispatch(QStringLiteral("Show Zoom Photo Window"), QString());
    ASSERT_TRUE(photoHost.zoom);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().PhotoNumber, 1);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().PhotoCount, 4);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().CueNumber, "2");
    view.DisplayPhoto(3);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().PhotoNumber, 3);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().Caption, "A&B");
    // The whole photo, not the panel's small copy.
    EXPECT_EQ(photoHost.zoom->CurrentInfo().Photo.width(), 900);
    EXPECT_TRUE(photoHost.zoom->HUDText().contains("A&B"));
    view.UserActionDispatch(QStringLiteral("Show Zoom Photo Window"), QString());
    EXPECT_EQ(photoHost.zoomsMade, 1);

    // A cue without photos sends none.
    grid().SelectRow(0);
    EXPECT_EQ(photoHost.zoom->CurrentInfo().PhotoCount, 0);
    EXPECT_TRUE(photoHost.zoom->CurrentInfo().Photo.isNull());

    // Annotations hidden in the panel are hidden in a new window; closed, nothing is opened.
    photoHost.zoom->close();
    // The closed window is deleted by a deferred event. No event loop is running here, so the
    // event is delivered by hand, and after it the QPointer is null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(photoHost.zoom);
    view.DisplayPhoto(1);
    EXPECT_EQ(photoHost.zoomsMade, 1);
    view.UserActionDispatch(QStringLiteral("Hide Photo Annotations"), QString());
    view.UserActionDispatch(QStringLiteral("Show Zoom Photo Window"), QString());
    ASSERT_TRUE(photoHost.zoom);
    EXPECT_FALSE(photoHost.zoom->canvPhoto()->VectorObjectsShown());
    // A long caption is cut to 35 characters and three dots, so 40 characters come out as 38.
    EXPECT_EQ(windCuePhotoZoom::HUDCaption(QString(40, 'x')), QString(35, 'x') + "...");
}

TEST_F(PhotoActions, TheZoomDialogFitsThePhotoAndStepsThroughTheSlots)
{
    QImage large(6000, 4000, QImage::Format_RGB32);
    large.fill(Qt::darkBlue);
    document("2", 2, "", FwPicture::fromImage(large).bytes());
    grid().SelectRow(1);
    view.mPhotoSlots[1].caption = "A&B";
    dlogCuePhotoZoom dialog(&view, &view);
    dialog.DrawPhoto(1);
    // 6000 by 4000 is 3 to 2, and so is 633 by 422: the whole photo is scaled down without
    // distortion, with a margin of 26 above it in the canvas.
    EXPECT_EQ(dialog.canvPhoto()->Image().size(), QSize(633, 422));
    EXPECT_EQ((dialog.canvPhoto()->height() - dialog.canvPhoto()->Image().height()) / 2, 26);
    EXPECT_TRUE(CaptionsFit(&dialog));

    struct Step {
        int64_t start;
        const char* button;
        int64_t shown;
    };
    // The cue has photos in slots 1 and 2. ">" needs a photo in the next slot, so 2 and 3 stay
    // where they are. "<" stops at 1, leads from the empty slot 3 back to 2, and leaves 0 alone. 5
    // lies past the four slots, and ">" from there shows 1.
    for (const Step& s : {Step{0, "<", 0}, Step{0, ">", 1}, Step{2, ">", 2}, Step{2, "<", 1}, Step{1, "<", 1}, Step{3, ">", 3},
                          Step{3, "<", 2}, Step{5, ">", 1}}) {
        dialog.DrawPhoto(s.start);
        (QLatin1String(s.button) == QLatin1String("<") ? dialog.bevlPrevious() : dialog.bevlNext())->click();
        EXPECT_EQ(dialog.currentPhotoNumber, s.shown) << s.start << s.button;
    }
    dialog.DrawPhoto(2);
    EXPECT_EQ(dialog.textDescription()->text(), "A&B");
    EXPECT_EQ(dialog.textPhotoNumber()->text(), "2");
}

TEST_F(PhotoActions, ARemotePhotoNumberOutsideTheSlotsAndARemoteRemoveWithoutAPhotoShownChangeNothing)
{
    document("1", 3);
    grid().SelectRow(0);
    // The fraction is cut off, not rounded: 2.9 means photo 2. Cue 1 does have a photo 3, so
    // rounding up would show in the label.
    view.UserActionDispatch(QStringLiteral("Display Cue Photo"), QStringLiteral("2.9"));
    EXPECT_EQ(label("textPhotoNumber"), "2/3");
    // Two texts that are no number, and the two numbers just outside the slots 1 to 4.
    for (const char* number : {"", "x", "0", "5"}) {
        view.UserActionDispatch(QStringLiteral("Display Cue Photo"), QString::fromLatin1(number));
        EXPECT_EQ(label("textPhotoNumber"), "2/3") << number;
        EXPECT_EQ(label("textPhotoDescription"), "P2") << number;
    }
    // Cue 2 has no photo; the slot number of cue 1 stays current.
    grid().SelectRow(1);
    view.UserActionDispatch(QStringLiteral("Remove Displayed Cue Photo"), QString());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("2", "COUNT(*)").toString(), "0");
}

TEST_F(PhotoActions, WithSeveralCuesTheZoomDialogAndARemoteRemoveChangeNothing)
{
    document("1", 2);
    document("2", 2);
    grid().SelectRows({0, 1, 2});
    const auto closeDialog = [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    };
    // A modal dialog would keep the dispatch below from returning. Its own event loop runs this
    // timer, which accepts it. If no dialog is open when the timer fires, the cast gives null and
    // nothing happens.
    QTimer::singleShot(0, closeDialog);
    view.UserActionDispatch(QStringLiteral("Show Zoom Photo Dialog"), QString());
    view.UserActionDispatch(QStringLiteral("Remove Displayed Cue Photo"), QString());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("1", "Image2Caption").toString(), "P2");
}

// The three ways the show refuses a step: a trigger refuses its statement,
// its commit fails and rolls it back, another program's read holds the file.
enum class Refusal { Trigger, Commit, HeldRead };
// GoogleTest finds this function through the namespace of its argument and, by way of
// PrintToString, it also names the test runs. Such names may hold letters, digits and underscores,
// so the texts here must keep to those.
void PrintTo(Refusal r, std::ostream* os)
{
    *os << (r == Refusal::Trigger ? "Trigger" : r == Refusal::Commit ? "Commit" : "HeldRead");
}

// The refusal of `op` on the cue documentation, for as long as it lives.
class Refusing {
public:
    Refusing(SQLiteDatabase& db, Refusal refusal, const char* op) : mDb(db)
    {
        // A held read blocks the file as a whole, so op matters for the other two refusals alone.
        if (refusal == Refusal::HeldRead)
            mReader.emplace(db);
        else
            RefusedSteps::Refuse(db, refusal == Refusal::Trigger ? RefusedSteps::Refusal::Write : RefusedSteps::Refusal::Commit,
                                 CCueList_CueInfo::kTableName, QString::fromLatin1(op));
    }
    ~Refusing()
    {
        // A held read ends when the member is destroyed. What RefusedSteps set up in the database
        // has to be lifted explicitly.
        if (!mReader)
            RefusedSteps::Lift(mDb);
    }

private:
    SQLiteDatabase& mDb;
    std::optional<HeldRead> mReader;
};

class RefusedPanel : public PhotoActions, public ::testing::WithParamInterface<Refusal> {
protected:
    // Fetched before the body replaces it. The destructor puts it back while the error list, which
    // the new presenter writes to, still exists.
    RefusedPanel() : mPresenter(CommandHistory::ErrorPresenter())
    {
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    ~RefusedPanel() override { CommandHistory::SetErrorPresenter(mPresenter); }

    QByteArray photo(const char* cue, int slot) { return stored(cue, QStringLiteral("Image%1").arg(slot)).toByteArray(); }
    QString captions(const char* cue)
    {
        // Joining with NULL gives NULL in SQL, so an answer such as "P1|P2|P3|" also shows that
        // the unused caption is stored as empty text.
        return stored(cue, "Image1Caption || '|' || Image2Caption || '|' || Image3Caption || '|' || Image4Caption").toString();
    }
    void addPhotoFile(const QString& path)
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(path));
        // The answer has to be waiting before the action asks for the file.
        prompts.answerFile(path);
        view.UserActionDispatch(QStringLiteral("Add Cue Photo"), QString());
    }

    QStringList errors;

private:
    const std::function<void(const QString&)> mPresenter;
};

// A delete the show refused is told, the panel shows the three photos the
// show kept, and the next add stores those three and its own, nothing less.
TEST_P(RefusedPanel, ARefusedPhotoDeleteLeavesThePanelOnTheShowsPhotosAndTheNextAddDeletesNothing)
{
    document("2", 3);
    const QByteArray second = photo("2", 2), third = photo("2", 3);
    grid().SelectRow(1);
    view.DisplayPhoto(2);
    prompts.answerDialog(Prompts::Button::Action);
    {
        // Removing a photo rewrites columns of the cue's row and does not delete the row, so
        // UPDATE is the statement to refuse. The block ends the refusal before the next add.
        Refusing refusing(*doc.db, GetParam(), "UPDATE");
        view.UserActionDispatch(QStringLiteral("Remove Cue Photo"), QString());
    }
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(photo("2", 2), second);
    EXPECT_EQ(photo("2", 3), third);
    // Were the panel left at two photos, the next add would take slot 3 and overwrite P3. With
    // three it takes slot 4.
    EXPECT_EQ(view.PhotoCount(), 3);
    EXPECT_EQ(label("textPhotoNumber"), "2/3");
    EXPECT_EQ(label("textPhotoDescription"), "P2");

    QTemporaryDir dir;
    addPhotoFile(dir.filePath("wing.png"));
    EXPECT_EQ(photo("2", 2), second);
    EXPECT_EQ(photo("2", 3), third);
    EXPECT_EQ(captions("2"), "P1|P2|P3|wing.png");
    EXPECT_EQ(label("textPhotoNumber"), "4/4");
}

// A refused delete leaves no step behind: undone and redone around the next
// add, it would put back and take away slots over the add's row (each step
// writes only the columns it changed), leaving a gap before the added photo.
TEST_P(RefusedPanel, ARefusedPhotoDeleteLeavesNoStepForUndoAndRedoToReplayOverTheNextAdd)
{
    document("2", 3);
    const QByteArray first = photo("2", 1), second = photo("2", 2), third = photo("2", 3);
    grid().SelectRow(1);
    view.DisplayPhoto(1);
    prompts.answerDialog(Prompts::Button::Action);
    {
        Refusing refusing(*doc.db, GetParam(), "UPDATE");
        view.UserActionDispatch(QStringLiteral("Remove Cue Photo"), QString());
    }
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    QTemporaryDir dir;
    addPhotoFile(dir.filePath("yellow.png"));
    ASSERT_EQ(captions("2"), "P1|P2|P3|yellow.png");
    const QByteArray added = photo("2", 4);

    struct Step {
        const char* what;
        bool undo;
        const char* captions;
        const char* shown; // the panel's photo number
    };
    // Each entry works on the state left by the one before. The second undo must find the history
    // empty, for a step left by the refused delete would run there and change the captions.
    // Undoing the add takes the panel from photo 4 to photo 3, the last one left.
    const Step steps[] = {
        {"undo the add", true, "P1|P2|P3|", "3/3"},
        {"nothing more to undo", true, "P1|P2|P3|", "3/3"},
        {"redo the add", false, "P1|P2|P3|yellow.png", "4/4"},
        {"nothing more to redo", false, "P1|P2|P3|yellow.png", "4/4"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        EXPECT_EQ(captions("2"), s.captions);
        EXPECT_EQ(photo("2", 1), first);
        EXPECT_EQ(photo("2", 2), second);
        EXPECT_EQ(photo("2", 3), third);
        EXPECT_EQ(label("textPhotoNumber"), s.shown);
    }
    // Redo brings back the very bytes that the add first stored.
    EXPECT_EQ(photo("2", 4), added);
    EXPECT_EQ(view.PhotoCount(), 4);
}

// A refused text edit leaves the field with what the show holds, so the next
// edit of another field stores that field alone.
TEST_P(RefusedPanel, ARefusedNotesEditShowsTheStoredNotesAndTheNextEditStoresOnlyItsOwnField)
{
    struct Case {
        const char* what;
        const char* cue;
        int64_t row;
        const char* op;
        const char* notes; // shown and stored after the refusal
    };
    // The refused statement has to fit the cue. Cue 2 has a row, so saving its notes is an UPDATE;
    // cue 3 has none, so its first save is an INSERT.
    const Case cases[] = {
        {"a documented cue", "2", 1, "UPDATE", "notes 2"},
        {"a cue's first documentation", "3", 2, "INSERT", ""},
    };
    document("2", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        grid().SelectRow(c.row);
        view.editNotes()->setPlainText(QStringLiteral("typed"));
        {
            Refusing refusing(*doc.db, GetParam(), c.op);
            view.UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
        }
        EXPECT_FALSE(errors.isEmpty());
        EXPECT_EQ(view.editNotes()->toPlainText(), QString::fromLatin1(c.notes));

        // Saved with the refusal gone. Had "typed" stayed in the record the view holds, this save
        // would carry it into the show.
        view.editSceneText()->setText(QStringLiteral("Castle"));
        view.UserActionDispatch(QStringLiteral("Save Cue Scene Text"), QString());
        EXPECT_EQ(stored(c.cue, "SceneText").toString(), "Castle");
        EXPECT_EQ(stored(c.cue, "Notes").toString(), QString::fromLatin1(c.notes));
        // For cue 3 this save made the row, and a count of 1 shows that the refused attempt left
        // no second one.
        EXPECT_EQ(stored(c.cue, "COUNT(*)").toString(), "1");
        EXPECT_EQ(view.editNotes()->toPlainText(), QString::fromLatin1(c.notes));
    }
}

// An undo the show refused leaves the panel on the edit the show still holds,
// and the undo stays to be done once the show is free.
TEST_P(RefusedPanel, ARefusedUndoLeavesThePanelOnTheStoredEdit)
{
    document("2", 2);
    grid().SelectRow(1);
    view.DisplayPhoto(1);
    prompts.answerDialog(Prompts::Button::Action);
    view.UserActionDispatch(QStringLiteral("Remove Cue Photo"), QString());
    // P2 moved up into the slot that was freed, so it is now photo 1 of 1.
    ASSERT_EQ(label("textPhotoNumber"), "1/1");
    {
        Refusing refusing(*doc.db, GetParam(), "UPDATE");
        // The step has to stay in the history when its write is refused, or the undo after the
        // block would have nothing to do.
        CommandHistory::UndoCommand();
    }
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(captions("2"), "P2|||");
    EXPECT_EQ(view.PhotoCount(), 1);
    EXPECT_EQ(label("textPhotoNumber"), "1/1");
    EXPECT_EQ(label("textPhotoDescription"), "P2");

    CommandHistory::UndoCommand();
    EXPECT_EQ(captions("2"), "P1|P2||");
    // P1 is back in slot 1 and P2 in slot 2, and the panel shows the photo that was restored.
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    EXPECT_EQ(label("textPhotoDescription"), "P1");
}

// Runs each of the four tests above once per refusal, twelve runs in all, with the refusal's name
// at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusedPanel, ::testing::Values(Refusal::Trigger, Refusal::Commit, Refusal::HeldRead),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

} // namespace
