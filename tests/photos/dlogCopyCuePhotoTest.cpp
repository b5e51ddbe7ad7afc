/*
 * Drives the dialog that copies a photo with its drawing and caption into a cue, and checks its
 * staging, its lookups and what it hands to the cue list. run opens the dialog with a function in
 * place of the modal loop; the test works the widgets there, and the outcome shows afterwards in
 * the calls and places of FakeCueList. Cues and presets come from a show document, while the
 * arrows step through a second database of tracked channel data. Presets must be added before run,
 * since the list is copied when the dialog is built.
 */
#include "db/TestShowDocument.h"
#include "photos/copy/ICuePhotoTarget.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/RecordingPhotoSlots.h"
#include "support/CaptionFit.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray jpeg(QColor colour) { return SolidJpeg(colour); }

// The cue list as the dialog sees it: one selected cue's record and the four
// photo places loaded from it; what the dialog hands over is recorded.
struct FakeCueList : RecordingPhotoSlots<ICuePhotoTarget> {
    // Null stands for no selected cue.
    std::shared_ptr<CCueList_CueInfo> info;

    std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const override { return info; }
};

struct CueCopy : ::testing::Test {
    CueCopy()
    {
        // The tracked data is a database of its own with a row for each cue and channel, so one
        // cue number can occur several times.
        tracked = SQLiteDatabase::create();
        EXPECT_TRUE(tracked->CreateDatabase());
        EXPECT_TRUE(tracked->SQLExecute(QStringLiteral(
            "CREATE TABLE ChannelData (SequenceID TEXT, CueNumber TEXT, CueNumberAsNumeric DOUBLE, Channel INTEGER)")));
        scoped = std::make_unique<ScopedPrompts>(prompts);
    }

    // The position in photos is the slot, and an empty entry leaves that slot without photo and
    // drawing. A filled slot gets the text "drawing n", with n counted from 1, so a test can tell
    // which slot a copied drawing came from. photos and captions may differ in length but hold at
    // most four entries.
    std::shared_ptr<CCueList_CueInfo> addCue(const QString& cue, const QString& part, QList<QByteArray> photos,
                                             const QStringList& captions = {}, const QString& sequence = "1")
    {
        auto info = std::make_shared<CCueList_CueInfo>(show.db, CCueList_CueInfo::kTableName);
        info->SequenceID = sequence;
        info->CueNumber = cue;
        info->Part = part;
        // The record has four separate members instead of an array; these pointer tables let the
        // loops reach them by index.
        FwPicture* slots[4] = {&info->Image1, &info->Image2, &info->Image3, &info->Image4};
        QString* texts[4] = {&info->Image1Caption, &info->Image2Caption, &info->Image3Caption, &info->Image4Caption};
        QString* vectors[4]
            = {&info->Image1VectorData, &info->Image2VectorData, &info->Image3VectorData, &info->Image4VectorData};
        for (int i = 0; i < photos.size(); ++i) {
            *slots[i] = photos[i].isEmpty() ? FwPicture() : FwPicture::fromBytes(photos[i]);
            *vectors[i] = photos[i].isEmpty() ? QString() : QStringLiteral("drawing %1").arg(i + 1);
        }
        for (int i = 0; i < captions.size(); ++i)
            *texts[i] = captions[i];
        info->Save();
        return info;
    }

    // The view shows the cue: its places hold the cue's photos.
    void select(const std::shared_ptr<CCueList_CueInfo>& info)
    {
        view.info = info;
        // Only the photos are put into the places. A test that checks whether a caption or drawing
        // is kept or cleared has to set it there itself.
        const FwPicture* slots[4] = {&info->Image1, &info->Image2, &info->Image3, &info->Image4};
        for (size_t k = 0; k < 4; ++k)
            view.places[k].photo = slots[k]->bytes();
    }

    // values is the SQL text of one or more rows, each in the order sequence, cue, cue as number,
    // channel.
    void track(const QString& values)
    {
        ASSERT_TRUE(tracked->SQLExecute(QStringLiteral("INSERT INTO ChannelData VALUES ") + values));
    }

    // format is the console's data format. It affects how a cue with an empty part is looked up,
    // which the tests try with 0 and 4.
    CopyPhotoSources sources(int64_t format = 0)
    {
        CopyPhotoSources s;
        s.sequences = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Main")};
        s.mainSequence = QStringLiteral("1");
        s.consoleDataFormat = format;
        s.showDB = show.db;
        s.trackedDB = tracked;
        s.presets = presets;
        return s;
    }

    // Opens the dialog on the view, lets `work` use it, and writes the copy.
    void run(const std::function<void(dlogCopyCuePhoto&)>& work, int64_t format = 0)
    {
        dlogCopyCuePhoto dialog(sources(format), &view);
        // The real modal loop would wait for a user. Here work does the clicking and returns, and
        // ShowDialog then carries on as after a closed dialog.
        dialog.mRunModal = [&](CPhotoCopyDialogBase&) { work(dialog); };
        dialog.ShowDialog();
    }

    // Saves a preset and lists it in presets, where the popup finds it by index. The caption
    // belongs to the second slot, whether or not that slot has a photo.
    QString addPreset(QList<QByteArray> photos)
    {
        CPresetData_PresetInfo entry(show.db, CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("3");
        FwPicture* slots[4] = {&entry.Image1, &entry.Image2, &entry.Image3, &entry.Image4};
        for (int i = 0; i < photos.size(); ++i)
            *slots[i] = photos[i].isEmpty() ? FwPicture() : FwPicture::fromBytes(photos[i]);
        entry.Image2Caption = QStringLiteral("X");
        entry.Save();
        presets.append({QStringLiteral("Color 3 "), entry.GetUUID()});
        return entry.GetUUID();
    }

    TestShowDocument show;
    std::shared_ptr<SQLiteDatabase> tracked;
    QList<CopyPhotoSources::PresetRow> presets;
    FakeCueList view;
    ScriptedPrompts prompts;
    // Declared after prompts and therefore destroyed before it, so the scripted prompts outlive
    // the object that refers to them.
    std::unique_ptr<ScopedPrompts> scoped;
    const QByteArray red = jpeg(Qt::red);
    const QByteArray green = jpeg(Qt::green);
    const QByteArray blue = jpeg(Qt::blue);
};

TEST_F(CueCopy, OpensOnTheCurrentCueWithItsPhotosAsMergeTargets)
{
    // Slots 1 and 3 are filled. The count shown is the number of the last filled slot and not how
    // many are filled, hence 1/3 and NumPhotos 3 with two photos.
    select(addCue("12", "", {red, {}, green}, {"Front"}));
    run([&](dlogCopyCuePhoto& d) {
        EXPECT_EQ(d.windowTitle(), "Copy Image");
        EXPECT_EQ(d.size(), QSize(843, 471));
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_EQ(d.pushOK->geometry(), QRect(651, 431, 80, 20));
        EXPECT_EQ(d.pushCancel->geometry(), QRect(743, 431, 80, 20));
        EXPECT_TRUE(d.radoSrcCurrentCue->isChecked());
        EXPECT_TRUE(d.radoDstAddNew->isChecked());
        // These widgets serve the other sources, a typed cue or a chosen preset, so they are off
        // while the current cue is the source.
        for (QWidget* w : std::initializer_list<QWidget*>{d.textSrcCue, d.updnCue, d.popmSrcPreset, d.popmSrcSequence})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QCheckBox* box : {d.ckbxDataPhoto, d.ckbxDataDrawing, d.ckbxDataDescription})
            EXPECT_TRUE(box->isChecked() && box->isEnabled());
        EXPECT_EQ(d.lablCount->text(), "1/3");
        EXPECT_EQ(d.lablDescription->text(), "Front");
        EXPECT_EQ(d.NumPhotos(), 3);
        EXPECT_EQ(d.CopySourceText(), "Cue");
        // A merge needs a photo to merge into, so places 2 and 4 cannot be chosen.
        const bool enabled[4] = {true, false, true, false};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.radoDstPhoto[k]->isEnabled(), enabled[k]) << k;
        // Return and Escape press nothing: only OK and Cancel close it.
        d.show();
        QTest::keyClick(&d, Qt::Key_Return);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.pushCancel->click();
        EXPECT_FALSE(d.isVisible());
    });
    // Cancel must leave the cue list without a single call.
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(CueCopy, AddNewFillsTheFirstFreePlaceWithTheSameBytes)
{
    select(addCue("12", "", {red, {}, green}, {"Front"}));
    run([](dlogCopyCuePhoto& d) { d.pushOK->click(); });
    // Place 2 is the gap between the photos in 1 and 3, so it is filled before place 4. The bytes
    // must equal those of the source, which rules out a new encoding. Drawing and caption come
    // along because all three boxes start ticked.
    EXPECT_EQ(view.calls, QStringList({"add scale=0", "Copy Cue Image To Cue 2"}));
    EXPECT_EQ(view.places[1].photo, red);
    EXPECT_EQ(view.places[1].caption, "Front");
    EXPECT_EQ(view.places[1].vector, "drawing 1");
}

TEST_F(CueCopy, AddNewRefusesOrSkipsWithoutWriting)
{
    struct Case {
        const char* name;
        bool full, selected, photoTicked;
        QString message;
    };
    // Three ways in which OK copies nothing. The full cue brings a message; the other two end
    // silently.
    const Case cases[] = {
        {"full cue", true, true, true, "You can not add any more Cue photos to this Cue."},
        {"photo unticked", false, true, false, QString()},
        {"no cue selected", false, false, true, QString()},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the selected cue, the recorded calls, the places and the
        // messages are emptied for each.
        view = FakeCueList();
        prompts.clear();
        const auto info = addCue("7", "", c.full ? QList<QByteArray>{red, green, blue, red} : QList<QByteArray>{red});
        if (c.selected)
            select(info);
        const auto before = view.places;
        run([&](dlogCopyCuePhoto& d) {
            // Without a selected cue the source is another cue of the show.
            if (!c.selected) {
                d.radoSrcCue->setChecked(true);
                d.textSrcCue->setText("7");
                d.UserActionDispatch("Display Cue");
            }
            d.ckbxDataPhoto->setChecked(c.photoTicked);
            d.pushOK->click();
        });
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        // Other recorded calls would not count as a failure here; a line beginning with Copy would
        // mean that a copy went through.
        EXPECT_TRUE(view.calls.filter(QRegularExpression("^Copy")).isEmpty()) << c.name;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(view.places[k].photo, before[k].photo) << c.name;
    }
}

TEST_F(CueCopy, MergeReplacesOnlyTheTickedPartsOfThePhoto)
{
    select(addCue("12", "", {red, green, blue}, {"A", "B", "C"}));
    view.places[2].caption = "kept";
    run([](dlogCopyCuePhoto& d) {
        // Just the drawing stays ticked, so one part of the shown photo 1 goes to place 3, which
        // is index 2.
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.radoDstPhoto[2]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(view.calls, QStringList({"vector 3", "Copy Cue Image To Cue 3"}));
    EXPECT_EQ(view.places[2].photo, blue);
    EXPECT_EQ(view.places[2].caption, "kept");
    EXPECT_EQ(view.places[2].vector, "drawing 1");
}

// With no source photo on show the ticked drawing and caption are merged as
// empty texts and the copy's action still runs; the photo stays.
TEST_F(CueCopy, AMergeWithNoPhotoOnShowClearsTheTickedTextsAndKeepsThePhoto)
{
    select(addCue("12", "", {red, green}, {"A", "B"}));
    // Given by hand because select fills in photos alone. Otherwise the cleared texts could not be
    // told from texts that were not set.
    view.places[1].caption = "B";
    view.places[1].vector = "drawing 2";
    run([](dlogCopyCuePhoto& d) {
        d.radoSrcCue->setChecked(true);
        // The show has no cue 99, so nothing is staged and the current photo is 0.
        d.textSrcCue->setText("99");
        d.UserActionDispatch("Display Cue");
        EXPECT_EQ(d.CurrentPhoto(), 0);
        d.radoDstPhoto[1]->setChecked(true);
        d.pushOK->click();
    });
    // The photo box is ticked too, yet no photo call is recorded, because there is no photo to
    // replace the old one with.
    EXPECT_EQ(view.calls, QStringList({"vector 2", "caption 2", "Copy Cue Image To Cue 2"}));
    EXPECT_EQ(view.places[1].photo, green);
    EXPECT_EQ(view.places[1].vector, "");
    EXPECT_EQ(view.places[1].caption, "");
}

TEST_F(CueCopy, StagingShowsFilledPlacesOnly)
{
    select(addCue("12", "", {red, {}, green}));
    const QString uuid = addPreset({{}, blue});
    run([&](dlogCopyCuePhoto& d) {
        EXPECT_TRUE(d.bevlNext->isEnabled());
        // Next goes from 1 over the empty place 2 to 3. An arrow is off when no filled place lies
        // in its direction.
        d.bevlNext->click();
        EXPECT_EQ(d.CurrentPhoto(), 3);
        EXPECT_EQ(d.lablCount->text(), "3/3");
        EXPECT_FALSE(d.bevlNext->isEnabled());
        d.bevlPrev->click();
        EXPECT_EQ(d.CurrentPhoto(), 1);

        d.radoSrcChosenPreset->setChecked(true);
        EXPECT_TRUE(d.popmSrcPreset->isEnabled());
        // The popup starts without a choice, so setting index 0 below is a real change and stages
        // the preset.
        EXPECT_EQ(d.popmSrcPreset->currentIndex(), -1);
        d.popmSrcPreset->setCurrentIndex(0);
        EXPECT_EQ(d.CopySourceText(), "Preset");
        // The preset has its single photo in the second slot, so the stage opens at 2 of 2 with no
        // way back.
        EXPECT_EQ(d.lablCount->text(), "2/2");
        EXPECT_FALSE(d.bevlPrev->isEnabled());
        d.pushOK->click();
    });
    // The photo lands in place 2 because that is the cue's first free place, not because it came
    // from the preset's slot 2.
    EXPECT_EQ(view.calls, QStringList({"add scale=0", "Copy Preset Image To Cue 2"}));
    EXPECT_EQ(view.places[1].photo, blue);
    EXPECT_EQ(view.places[1].caption, "X");
}

TEST_F(CueCopy, ThePreviewFollowsTheDataBoxes)
{
    select(addCue("12", "", {red}, {"Gobo & Colour"}));
    run([&](dlogCopyCuePhoto& d) {
        // A plain-text label shows the one ampersand as typed.
        EXPECT_EQ(d.lablDescription->textFormat(), Qt::PlainText);
        EXPECT_EQ(d.lablDescription->text(), "Gobo & Colour");
        // Unticking takes the caption out of the preview and ticking brings it back, so the staged
        // text must survive in between.
        d.ckbxDataDescription->click();
        EXPECT_EQ(d.lablDescription->text(), "");
        d.ckbxDataDescription->click();
        EXPECT_EQ(d.lablDescription->text(), "Gobo & Colour");
        EXPECT_EQ(d.lablCount->text(), "1/1");
        EXPECT_FALSE(d.bevlNext->isEnabled() || d.bevlPrev->isEnabled());
    });
}

TEST_F(CueCopy, AnotherCueIsStagedWithItsNumberInTheCaptions)
{
    // The cue is stored but not selected in the view, so the dialog opens with nothing staged.
    addCue("12", "", {red}, {"Front"});
    run([&](dlogCopyCuePhoto& d) {
        EXPECT_EQ(d.NumPhotos(), 0);
        EXPECT_EQ(d.lablCount->text(), "0/0");
        d.radoSrcCue->setChecked(true);
        EXPECT_TRUE(d.textSrcCue->isEnabled() && d.updnCue->isEnabled() && d.popmSrcSequence->isEnabled());
        EXPECT_FALSE(d.popmSrcPreset->isEnabled());
        // Typing is enough to stage the cue; no action is dispatched. The text passes through "1",
        // which is no stored cue, before "12" finds one.
        QTest::keyClicks(d.textSrcCue, "12");
        EXPECT_EQ(d.StagedPhoto(1).caption, "Front (Q12)");
        // Empty slots get the suffix as well, so their caption consists of nothing but the cue
        // number.
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(d.StagedPhoto(n).caption, " (Q12)");
        EXPECT_EQ(d.StagedPhoto(1).photo, red);
        EXPECT_EQ(d.lablCount->text(), "1/1");
        // Back to the current cue, of which there is none.
        d.radoSrcCurrentCue->setChecked(true);
        EXPECT_FALSE(d.textSrcCue->isEnabled());
        EXPECT_EQ(d.NumPhotos(), 0);
        EXPECT_EQ(d.CurrentPhoto(), 0);
    });
}

TEST_F(CueCopy, TheCueLookupComparesTextsExactlyAndFollowsTheConsole)
{
    // Two cues share the number 12 and differ in their part, "0" against empty, so the colour
    // found tells which one was picked.
    addCue("12", "0", {red});
    addCue("12", "", {green});
    addCue("1", "", {blue});
    addCue("5", "", {blue}, {}, "A");
    struct Case {
        int64_t format;
        QString sequence, cue, part;
        QByteArray found;
    };
    // With format 4 an empty part finds the cue stored with part "0"; with format 0 it finds the
    // one whose part is empty. Texts must match exactly: "1.0" does not find "1", "012" does not
    // find "12", and sequence "a" does not find "A".
    const Case cases[] = {
        {4, "1", "12", "", red}, {0, "1", "12", "", green}, {0, "1", "12", "0", red}, {0, "1", "1.0", "", {}},
        {0, "a", "5", "", {}},   {0, "A", "5", "", blue},   {0, "1", "12", "2", {}},  {0, "1", "012", "", {}},
    };
    for (const Case& c : cases) {
        dlogCopyCuePhoto dialog(sources(c.format), &view);
        const auto info = dialog.GetInfoObject(c.sequence, c.cue, c.part);
        const QString name = c.sequence + "/" + c.cue + "/" + c.part + " format " + QString::number(c.format);
        // Each stored cue has a photo in Image1, so empty bytes can only mean that no cue was
        // found.
        EXPECT_EQ(info ? info->Image1.bytes() : QByteArray(), c.found) << name.toStdString();
    }
}

TEST_F(CueCopy, TheSequencePopupListsTheShowsSequencesAndSelectsTheMainOne)
{
    dlogCopyCuePhoto dialog(
        [&] {
            auto s = sources();
            // "2" is not the first entry, so the selection cannot come from a popup that simply
            // shows its first item.
            s.mainSequence = "2";
            return s;
        }(),
        &view);
    dialog.BuildSequencePopup();
    ASSERT_EQ(dialog.popmSrcSequence->count(), 3);
    EXPECT_EQ(dialog.popmSrcSequence->itemText(2), "Main");
    EXPECT_EQ(dialog.popmSrcSequence->currentText(), "2");
}

TEST_F(CueCopy, TheArrowsStepThroughTheTrackedCues)
{
    // Cue 2 of sequence 1 has rows for two channels but must count as one step.
    track("('1','1',1,5), ('1','2',2,5), ('1','2',2,6), ('1','3',3,5), ('2','0',0,5), ('2','1',1,5), ('2','2',2,5)");
    struct Case {
        QString sequence, from;
        bool up;
        QString to;
    };
    // From 2.5, which lies between tracked cues, a step goes to the neighbour: 3 up or 2 down. The
    // text stays as it is at the last and first cue, when empty, for 0.5 below the first cue, and
    // for Main, which has no rows. In sequence 2 cue 0 is tracked but is no stop, so down from 1
    // stays at 1.
    const Case cases[] = {
        {"1", "2", true, "3"},  {"1", "2", false, "1"},    {"1", "2.5", true, "3"}, {"1", "2.5", false, "2"},
        {"1", "3", true, "3"},  {"1", "0.5", true, "0.5"}, {"1", "", true, ""},     {"1", "1", false, "1"},
        {"2", "1", false, "1"}, {"Main", "1", true, "1"},
    };
    addCue("3", "", {red});
    for (const Case& c : cases) {
        run([&](dlogCopyCuePhoto& d) {
            d.radoSrcCue->setChecked(true);
            d.popmSrcSequence->setCurrentText(c.sequence);
            d.textSrcCue->setText(c.from);
            d.UserActionDispatch(c.up ? "Display Next Cue" : "Display Previous Cue");
            const QString name = c.sequence + ": " + c.from + (c.up ? " up" : " down");
            EXPECT_EQ(d.textSrcCue->text(), c.to) << name.toStdString();
            // Cue 3 is stored for sequence 1, so a step that arrives there must also stage its
            // photo. Starting at 3 nothing moves, so that case is left out.
            if (c.sequence == "1" && c.to == "3" && c.from != "3") {
                EXPECT_EQ(d.StagedPhoto(1).photo, red) << name.toStdString();
            }
        });
    }
}

TEST_F(CueCopy, AStepWritesTheNumberPlainAndNeedsTrackedData)
{
    // The numbers are stored as doubles, but the step must write 5 and not 5.0: the cue lookup
    // compares texts and would miss the cue otherwise.
    track("('1','4',4,5), ('1','5',5,5), ('1','5',5,6)");
    addCue("5", "", {red});
    run([&](dlogCopyCuePhoto& d) {
        d.radoSrcCue->setChecked(true);
        d.textSrcCue->setText("4");
        // Clicks the arrow buttons themselves, so their connection to the two step actions is
        // covered too.
        d.updnCue->upButton()->click();
        EXPECT_EQ(d.textSrcCue->text(), "5");
        EXPECT_EQ(d.StagedPhoto(1).photo, red);
        d.updnCue->downButton()->click();
        EXPECT_EQ(d.textSrcCue->text(), "4");
    });
    // The next dialog gets a null tracked database, and a step must then leave the typed number
    // alone.
    tracked.reset();
    run([&](dlogCopyCuePhoto& d) {
        d.radoSrcCue->setChecked(true);
        d.textSrcCue->setText("4");
        d.UserActionDispatch("Display Next Cue");
        EXPECT_EQ(d.textSrcCue->text(), "4");
    });
}

} // namespace
