/*
 * Copies cue photos through the real copy dialog and reads the result back from the database. The
 * fixture lists cues 1 and 2, document() fills chosen photo places, copy() runs the dialog on the
 * selected grid rows, and stored() fetches what was written. Pictures are compared as stored
 * bytes, so encoding a photo a second time would show up. The undo history is shared by the whole
 * process, so the fixture clears it before and after each test.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "cues/cuelist/CueListPhotoTarget.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/cues/CCueList_CueInfo.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

namespace {

class CuePhotoCopy : public CueListViewTest {
protected:
    CuePhotoCopy()
    {
        CommandHistory::ClearCommandHistory();
        addCues("1", {"1,", "2,"});
        view.UpdateCueList(QStringLiteral("1"));
    }
    // This body runs before the base class destroys the view and the document, so no command
    // outlives what it was built on.
    ~CuePhotoCopy() override { CommandHistory::ClearCommandHistory(); }

    // Gives one cue of list 1 a record with photos in the places named, counted from 1 to 4. Width
    // and colour depend on the place, so the pictures of one cue differ from each other. Captions
    // and drawings also carry the cue: place 3 of cue 2 gets "2:P3" and "2:V3". The same place in
    // two cues holds the same picture, so only the texts tell the cues apart there.
    void document(const char* cue, std::initializer_list<int> places)
    {
        CCueList_CueInfo info(doc.db, CCueList_CueInfo::kTableName);
        info.SequenceID = "1";
        info.CueNumber = cue;
        FwPicture CCueList_CueInfo::*pictures[]
            = {&CCueList_CueInfo::Image1, &CCueList_CueInfo::Image2, &CCueList_CueInfo::Image3, &CCueList_CueInfo::Image4};
        for (int k : places) {
            QImage img(40 + k, 30, QImage::Format_RGB32);
            img.fill(QColor(20 * k, 40, 90));
            info.*pictures[k - 1] = FwPicture::fromImage(img);
            info.SetFieldValue(QStringLiteral("Image%1Caption").arg(k),
                               QStringLiteral("%1:P%2").arg(QString::fromLatin1(cue)).arg(k));
            info.SetFieldValue(QStringLiteral("Image%1VectorData").arg(k),
                               QStringLiteral("%1:V%2").arg(QString::fromLatin1(cue)).arg(k));
        }
        info.Save();
        ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    }
    QVariant stored(const char* cue, const QString& column)
    {
        auto rs = doc.db->SQLSelect(
            QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '%2'").arg(column, QString::fromLatin1(cue)));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant(QStringLiteral("<none>"));
    }
    // Replaces the dialog's modal loop with the test's work, so ShowDialog runs it in place and
    // the outcome can be checked as soon as this returns. The sources, the target and the dialog
    // live only for this one call.
    void copy(const std::function<void(dlogCopyCuePhoto&)>& work)
    {
        CopyPhotoSources sources;
        sources.showDB = doc.db;
        CueListPhotoTarget target(view);
        dlogCopyCuePhoto dialog(sources, &target);
        dialog.mRunModal = [&](CPhotoCopyDialogBase&) { work(dialog); };
        dialog.ShowDialog();
    }
};

TEST_F(CuePhotoCopy, AddNewStoresTheSameBytesAsOneUndoableStep)
{
    // Places 1 and 3 are taken, so the new photo must go into the gap at place 2 and not after the
    // last one.
    document("2", {1, 3});
    grid().SelectRow(1);
    const QByteArray image1 = stored("2", "Image1").toByteArray();
    const QByteArray image3 = stored("2", "Image3").toByteArray();
    copy([](dlogCopyCuePhoto& d) { d.pushOK->click(); });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Cue Image To Cue");
    EXPECT_EQ(stored("2", "Image2").toByteArray(), image1);
    EXPECT_EQ(stored("2", "Image3").toByteArray(), image3);
    EXPECT_EQ(stored("2", "Image2Caption || '|' || Image2VectorData").toString(), "2:P1|2:V1");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("2", "Image2").toByteArray(), QByteArray());
    EXPECT_EQ(stored("2", "Image1").toByteArray(), image1);
}

TEST_F(CuePhotoCopy, AFullCueIsRefusedWithoutAnUndoItem)
{
    document("2", {1, 2, 3, 4});
    grid().SelectRow(1);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    copy([](dlogCopyCuePhoto& d) { d.pushOK->click(); });
    // The refusal goes through the prompts, which are scripted here so that the message is
    // recorded and no box waits for an answer.
    EXPECT_EQ(prompts.messages(), QStringList{"You can not add any more Cue photos to this Cue."});
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(CuePhotoCopy, MergingOnlyTheDrawingKeepsThePictureAndCaption)
{
    document("2", {1, 3});
    grid().SelectRow(1);
    const QByteArray image3 = stored("2", "Image3").toByteArray();
    copy([](dlogCopyCuePhoto& d) {
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        // The radio buttons count from 0, so index 2 is place 3. With picture and description
        // switched off, only the drawing of place 1 is carried over: "2:V1" arrives beside the
        // caption "2:P3".
        d.radoDstPhoto[2]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Cue Image To Cue");
    EXPECT_EQ(stored("2", "Image3").toByteArray(), image3);
    EXPECT_EQ(stored("2", "Image3Caption || '|' || Image3VectorData").toString(), "2:P3|2:V1");
}

TEST_F(CuePhotoCopy, SeveralSelectedCuesEachTakeTheCopyInOnePlaceOnly)
{
    document("1", {1});
    document("2", {1, 2});
    // Rows 0 and 1 are cues 1 and 2. The copy is taken from cue 1 and goes to the first free place
    // of each cue, which is place 2 in cue 1 and place 3 in cue 2.
    grid().SelectRows({0, 1});
    const QByteArray cue1 = stored("1", "Image1").toByteArray();
    const QByteArray cue2 = stored("2", "Image2").toByteArray();
    copy([](dlogCopyCuePhoto& d) {
        EXPECT_EQ(d.NumPhotos(), 1);
        d.pushOK->click();
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Cue Image To Cue");
    EXPECT_EQ(stored("1", "Image1").toByteArray(), cue1);
    EXPECT_EQ(stored("1", "Image2").toByteArray(), cue1);
    EXPECT_EQ(stored("2", "Image2").toByteArray(), cue2);
    EXPECT_EQ(stored("2", "Image3").toByteArray(), cue1);
    EXPECT_EQ(stored("2", "Image3Caption").toString(), "1:P1");

    // A merge changes the chosen part of that place in every cue.
    copy([](dlogCopyCuePhoto& d) {
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDrawing->setChecked(false);
        d.radoDstPhoto[0]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(stored("2", "Image1Caption").toString(), "1:P1");
    EXPECT_EQ(stored("2", "Image1VectorData").toString(), "2:V1");
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "2:P2");
    EXPECT_EQ(stored("2", "Image3").toByteArray(), cue1);

    // A merge of the picture alone puts the same bytes into that place of every cue.
    const QByteArray cue2first = stored("2", "Image1").toByteArray();
    copy([](dlogCopyCuePhoto& d) {
        d.ckbxDataDrawing->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.radoDstPhoto[1]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(stored("1", "Image2").toByteArray(), cue1);
    EXPECT_EQ(stored("2", "Image2").toByteArray(), cue1);
    EXPECT_EQ(stored("2", "Image2Caption").toString(), "2:P2");
    EXPECT_EQ(stored("2", "Image1").toByteArray(), cue2first);
    // Each of the three copies is one undo step however many cues it touched. This takes back the
    // picture merge; the two undos below take back the caption merge and then the added photos.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("2", "Image2").toByteArray(), cue2);

    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("1", "Image2").toByteArray(), QByteArray());
    EXPECT_EQ(stored("2", "Image3").toByteArray(), QByteArray());
    EXPECT_EQ(stored("2", "Image2").toByteArray(), cue2);
}

} // namespace
