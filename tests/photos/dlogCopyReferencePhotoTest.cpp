/*
 * Checks the stepping from a cue number to its neighbours, then works the dialog that copies one
 * stored photo into a new reference image. The fixture keeps two databases apart: the show's,
 * where cue and preset records with photos are saved, and a second whose ChannelData table
 * supplies the cue numbers for the arrows. A dialog run saves its records first, builds the dialog
 * from sources() and hangs its clicks and checks on mRunModal, which ShowDialog calls. What
 * ShowDialog returns is the outcome: null after Cancel, the new image after OK. One test skips the
 * run and asks GetInfoObject directly.
 */
#include "db/TestShowDocument.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/copy/dlogCopyReferencePhoto.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/cues/CueNumberSteps.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray jpeg(QColor colour) { return SolidJpeg(colour); }

TEST(CueNumberSteps, StepsToTheNeighbouringTrackedCue)
{
    // Sorted ascending. 0 is the answer for "no neighbour", so no case has a cue numbered 0.
    const std::vector<double> cues{1, 2, 2.5, 10};
    struct Case {
        double current, next, previous;
    };
    // A number between two cues steps to both sides: 3 gives 10 upwards and 2.5 downwards. A
    // number outside the list gives 0 both ways, so 0.5 does not step up to 1, nor 11 down to 10.
    const Case cases[] = {
        {2, 2.5, 1}, {3, 10, 2.5}, {10, 0, 2.5}, {1, 2, 0}, {0.5, 0, 0}, {11, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CueNumberSteps::NextCue(cues, c.current), c.next) << c.current;
        EXPECT_EQ(CueNumberSteps::PreviousCue(cues, c.current), c.previous) << c.current;
    }
    // With no cues at all both directions answer 0.
    EXPECT_EQ(CueNumberSteps::NextCue({}, 1), 0);
    EXPECT_EQ(CueNumberSteps::PreviousCue({}, 1), 0);
}

// Members are initialised before the constructor body runs, so the cache made at its declaration
// is there for LoadCache, while tracked is still null until the body creates it.
struct CopyDialog : ::testing::Test {
    CopyDialog()
    {
        cache->LoadCache();
        tracked = SQLiteDatabase::create();
        EXPECT_TRUE(tracked->CreateDatabase());
        EXPECT_TRUE(tracked->SQLExecute(QStringLiteral(
            "CREATE TABLE ChannelData (SequenceID TEXT, CueNumber TEXT, CueNumberAsNumeric DOUBLE, Channel INTEGER)")));
        // Cue 2.5 has two rows, for channels 5 and 6, so the arrows meet a repeated cue number and
        // must still step over it once. Cue 7 belongs to sequence 2, so in sequence 1 the last
        // step ends at 2.5.
        EXPECT_TRUE(tracked->SQLExecute(QStringLiteral("INSERT INTO ChannelData VALUES ('1','1',1,5), ('1','2',2,5), "
                                                       "('1','2.5',2.5,5), ('1','2.5',2.5,6), ('2','7',7,5)")));
    }

    // Photos and captions fill the slots in order from slot 1, and an empty byte array leaves its
    // slot without a photo. Pass four at most, as the arrays below have four places and the loops
    // check no bound.
    void addCue(const QString& cue, const QString& part, QList<QByteArray> photos, const QStringList& captions = {})
    {
        CCueList_CueInfo info(show.db, CCueList_CueInfo::kTableName);
        info.SequenceID = QStringLiteral("1");
        info.CueNumber = cue;
        info.Part = part;
        FwPicture* slots[4] = {&info.Image1, &info.Image2, &info.Image3, &info.Image4};
        QString* texts[4] = {&info.Image1Caption, &info.Image2Caption, &info.Image3Caption, &info.Image4Caption};
        for (int i = 0; i < photos.size(); ++i)
            *slots[i] = photos[i].isEmpty() ? FwPicture() : FwPicture::fromBytes(photos[i]);
        for (int i = 0; i < captions.size(); ++i)
            *texts[i] = captions[i];
        // Set whatever photos the cue has, so slot 2 is the one slot whose drawing a test can look
        // for.
        info.Image2VectorData = QStringLiteral("annotation 2");
        info.Save();
    }

    // Returns the record's UUID, which a test pairs with a popup text in CopyPhotoSources::presets
    // so that the dialog can find the entry.
    QString addPreset(QList<QByteArray> photos)
    {
        CPresetData_PresetInfo entry(show.db, CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("3");
        FwPicture* slots[4] = {&entry.Image1, &entry.Image2, &entry.Image3, &entry.Image4};
        for (int i = 0; i < photos.size(); ++i)
            *slots[i] = photos[i].isEmpty() ? FwPicture() : FwPicture::fromBytes(photos[i]);
        // The caption belongs to slot 3 whichever slots hold photos; its "&" shows whether the
        // text reaches label and title unaltered.
        entry.Image3Caption = QStringLiteral("Blue & Amber");
        entry.Save();
        return entry.GetUUID();
    }

    // Sequence 2 is offered as well, but addCue saves to sequence 1 alone, so choosing 2 shows a
    // sequence without cue records.
    CopyPhotoSources sources(int64_t format = 0)
    {
        CopyPhotoSources s;
        s.sequences = {QStringLiteral("1"), QStringLiteral("2")};
        s.mainSequence = QStringLiteral("1");
        s.consoleDataFormat = format;
        s.showDB = show.db;
        s.trackedDB = tracked;
        s.cache = cache;
        return s;
    }

    TestShowDocument show;
    std::shared_ptr<SQLiteDatabase> tracked;
    // Shared with the dialog through sources(). The copy's number depends on what it holds: 1 when
    // it is empty, 8 once it has an image numbered 7.
    CReferenceImageCachePtr cache = std::make_shared<CReferenceImageCache>();
    // Kept as encoded bytes, so a test can compare a copy byte for byte and not just by its look.
    const QByteArray red = jpeg(Qt::red);
    const QByteArray green = jpeg(Qt::green);
};

TEST_F(CopyDialog, OpensOnTheReferenceSourceWithNothingShown)
{
    dlogCopyReferencePhoto dialog(sources());
    // The checks live in the callback and would pass unnoticed if it were not called, so this flag
    // proves that it ran.
    bool ran = false;
    dialog.mRunModal = [&](dlogCopyReferencePhoto& d) {
        ran = true;
        EXPECT_EQ(d.windowTitle(), "Copy Image");
        EXPECT_EQ(d.size(), QSize(625, 471));
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_EQ(d.pushOK->mapTo(&d, QPoint()), QPoint(433, 431));
        EXPECT_EQ(d.pushCancel->mapTo(&d, QPoint()), QPoint(525, 431));
        EXPECT_EQ(d.canvPhoto->mapTo(&d, QPoint()), QPoint(361, 45));
        EXPECT_TRUE(d.radoSrcReference->isChecked());
        EXPECT_TRUE(d.popmSrcReference->isEnabled());
        EXPECT_FALSE(d.popmSrcPreset->isEnabled());
        EXPECT_FALSE(d.textSrcCue->isEnabled());
        EXPECT_EQ(d.popmSrcSequence->currentText(), "1");
        EXPECT_EQ(d.lablCount->text(), "0/0");
        EXPECT_FALSE(d.bevlNext->isEnabled());
        EXPECT_FALSE(d.bevlPrev->isEnabled());
        // Neither key closes it.
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.DialogConfirmed());
        d.pushCancel->click();
    };
    EXPECT_EQ(dialog.ShowDialog(), nullptr);
    EXPECT_TRUE(ran);
}

// One long run in which each step starts from the state the last one left. Cues 1 and 2.5 have
// records, while cue 2 is known only from the tracked data, so stepping onto it shows no photo.
TEST_F(CopyDialog, CueSourceLoadsTheCuesPhotosWithTheirCueInTheDescription)
{
    addCue(QStringLiteral("1"), QString(), {red}, {QStringLiteral("Wide")});
    // Slots 1, 2 and 4 hold photos and slot 3 is empty, which gives both the count and the ">"
    // button a gap to deal with.
    addCue(QStringLiteral("2.5"), QString(), {red, green, {}, red}, {{}, QStringLiteral("Tight")});
    addCue(QStringLiteral("12"), QStringLiteral("1"), {green}); // a later part: never found
    dlogCopyReferencePhoto dialog(sources());
    CReferenceImagePtr made;
    dialog.mRunModal = [&](dlogCopyReferencePhoto& d) {
        d.radoSrcCue->setChecked(true);
        EXPECT_TRUE(d.textSrcCue->isEnabled());
        EXPECT_FALSE(d.popmSrcReference->isEnabled());
        QTest::keyClicks(d.textSrcCue, "1");
        // The photo is loaded by the typing itself; no Return key is needed.
        EXPECT_EQ(d.NumPhotos(), 1);
        EXPECT_EQ(d.lablDescription->text(), "Wide (Q1)");
        // The up arrow steps by the tracked cues: 1 -> 2 (no record) -> 2.5.
        d.updnCue->upButton()->click();
        EXPECT_EQ(d.textSrcCue->text(), "2");
        EXPECT_EQ(d.lablCount->text(), "0/0");
        d.updnCue->upButton()->click();
        EXPECT_EQ(d.textSrcCue->text(), "2.5");
        // The empty third slot counts: the last photo is in slot 4.
        EXPECT_EQ(d.NumPhotos(), 4);
        EXPECT_EQ(d.lablCount->text(), "1/4");
        // Slot 1 has no caption, so only the space and the cue in brackets remain.
        EXPECT_EQ(d.lablDescription->text(), " (Q2.5)");
        d.bevlNext->click();
        EXPECT_EQ(d.lablCount->text(), "2/4");
        EXPECT_EQ(d.lablDescription->text(), "Tight (Q2.5)");
        EXPECT_EQ(d.canvPhoto->VectorData(), "annotation 2");
        // Unticking the annotation redraws without it; the description goes with its box.
        d.ckbxDataDrawing->click();
        EXPECT_EQ(d.canvPhoto->VectorData(), QString());
        EXPECT_FALSE(d.canvPhoto->Image().isNull());
        d.ckbxDataDescription->click();
        EXPECT_EQ(d.lablDescription->text(), QString());
        EXPECT_EQ(d.lablCount->text(), "2/4");
        // ">" does not get past the empty slot 3.
        d.bevlNext->click();
        // The button was clicked with slot 2 on show, and the dialog stays there although slot 4
        // has a photo.
        EXPECT_EQ(d.CurrentPhoto(), 2);
        d.updnCue->upButton()->click(); // the last tracked cue: nothing
        EXPECT_EQ(d.textSrcCue->text(), "2.5");

        // "<" steps back; the down arrow steps to the tracked cues before.
        d.show();
        QTest::mouseClick(d.bevlPrev, Qt::LeftButton);
        EXPECT_EQ(d.lablCount->text(), "1/4");
        QTest::mouseClick(d.updnCue->downButton(), Qt::LeftButton);
        EXPECT_EQ(d.textSrcCue->text(), "2");
        EXPECT_EQ(d.lablCount->text(), "0/0");
        QTest::mouseClick(d.updnCue->downButton(), Qt::LeftButton);
        EXPECT_EQ(d.textSrcCue->text(), "1");
        EXPECT_EQ(d.lablCount->text(), "1/1");
        // Another sequence has no cue 1 documented; back on list 1 it shows again.
        d.popmSrcSequence->setCurrentIndex(1);
        EXPECT_EQ(d.lablCount->text(), "0/0");
        d.popmSrcSequence->setCurrentIndex(0);
        EXPECT_EQ(d.lablCount->text(), "1/1");
        // The close box is no way out.
        EXPECT_FALSE(d.close());
        // This says something only because the dialog was shown earlier; one never shown would be
        // invisible anyway.
        EXPECT_TRUE(d.isVisible());
        // Back to cue 2.5's second photo for the copy.
        d.updnCue->upButton()->click();
        d.updnCue->upButton()->click();
        d.bevlNext->click();
        // A failure here leaves the callback alone, not the test, and OK is then not clicked. The
        // check of made after ShowDialog guards the lines that follow it.
        ASSERT_EQ(d.lablCount->text(), "2/4");
        d.pushOK->click();
    };
    made = dialog.ShowDialog();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ImageData.bytes(), green); // the stored bytes, not re-encoded
    // Slot 2 does have a drawing, but its box was unticked earlier in the run, so it is left out
    // of the copy.
    EXPECT_EQ(made->ImageVectorData, QString());
    // The description box is unticked too, so the caption "Tight" is not used and this fixed title
    // takes its place.
    EXPECT_EQ(made->ImageTitle, "Reference Image");
    EXPECT_EQ(made->ImageRefID, 1);
    EXPECT_TRUE(made->ImageFileName.isEmpty());
}

TEST_F(CopyDialog, AGrandMA2ShowFindsTheCueByItsFirstPart)
{
    addCue(QStringLiteral("4"), QStringLiteral("0"), {red});
    // The cue is stored with part "0" and asked for with an empty part. Format 4 takes the two as
    // the same cue, format 1 does not.
    for (const auto& [format, found] : {std::pair{int64_t(4), true}, std::pair{int64_t(1), false}}) {
        dlogCopyReferencePhoto dialog(sources(format));
        EXPECT_EQ(dialog.GetInfoObject(QStringLiteral("1"), QStringLiteral("4"), QString()).has_value(), found) << format;
    }
}

TEST_F(CopyDialog, PresetSourceReadsTheEntryAfreshAndCopiesTheShownSlot)
{
    // Slots 1 and 2 are left empty on purpose, so the only photo lies in slot 3.
    const QString uuid = addPreset({{}, {}, red});
    CopyPhotoSources s = sources();
    s.presets = {{QStringLiteral("Color 3 Red"), uuid}};
    dlogCopyReferencePhoto dialog(s);
    dialog.mRunModal = [&](dlogCopyReferencePhoto& d) {
        d.radoSrcChosenPreset->setChecked(true);
        EXPECT_EQ(d.NumPhotos(), 0); // nothing chosen yet: nothing loaded
        d.popmSrcPreset->setCurrentIndex(0);
        EXPECT_EQ(d.popmSrcPreset->currentText(), "Color 3 Red");
        // A lone photo in slot 3 counts three slots; slot 1 is empty, so it
        // stays unshown until stepped to.
        EXPECT_EQ(d.NumPhotos(), 3);
        // Slots are counted from 1, so this goes straight to the photo.
        d.DisplayPhoto(3);
        EXPECT_EQ(d.lablCount->text(), "3/3");
        // Shown with one "&", as typed.
        EXPECT_EQ(d.lablDescription->text(), "Blue & Amber");
        d.pushOK->click();
    };
    CReferenceImagePtr made = dialog.ShowDialog();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ImageData.bytes(), red);
    // The description box is left ticked in this run, so the caption of the slot on show becomes
    // the title.
    EXPECT_EQ(made->ImageTitle, "Blue & Amber");
}

TEST_F(CopyDialog, ReferenceSourceCopiesWhatIsTicked)
{
    auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
    image->ImageRefID = 7;
    image->ImageTitle = QStringLiteral("Set");
    image->ImageData = FwPicture::fromBytes(red);
    image->ImageVectorData = QStringLiteral("drawn");
    // Added before the dialog is built, so that the popup has its entry when the callback looks.
    cache->AddImage(image);
    dlogCopyReferencePhoto dialog(sources());
    dialog.mRunModal = [&](dlogCopyReferencePhoto& d) {
        ASSERT_EQ(d.popmSrcReference->count(), 1);
        EXPECT_EQ(d.popmSrcReference->itemText(0), "(7) Set");
        d.popmSrcReference->setCurrentIndex(0);
        EXPECT_EQ(d.lablCount->text(), "1/1");
        // The boxes start ticked, so one click takes the photo out and leaves the drawing and the
        // description in.
        d.ckbxDataPhoto->click();
        EXPECT_TRUE(d.canvPhoto->Image().isNull());
        EXPECT_EQ(d.canvPhoto->VectorData(), "drawn");
        d.pushOK->click();
    };
    CReferenceImagePtr made = dialog.ShowDialog();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->ImageData.isNull());
    EXPECT_EQ(made->ImageVectorData, "drawn");
    EXPECT_EQ(made->ImageTitle, "Set");
    // The copy is numbered after the image it came from, 7 + 1, and does not reuse its number.
    EXPECT_EQ(made->ImageRefID, 8);
}

} // namespace
