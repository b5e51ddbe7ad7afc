/*
 * Runs the copy-photo dialog against a recording fake of the preset view, with scripted prompts
 * standing in for message boxes. A test first stores entries in the show database and fills the
 * view, then opens the dialog through the fixture, which passes a lambda as the modal step; that
 * lambda sets widgets and clicks OK or Cancel. Once the dialog is gone, results are read from the
 * view's recorded calls, photo places and channel edits, and from the prompt messages. Preset,
 * selection and source rows have to be in place before the dialog opens.
 */
#include "db/TestShowDocument.h"
#include "photos/copy/IPresetPhotoTarget.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/RecordingPhotoSlots.h"
#include "support/CaptionFit.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray jpeg(QColor colour) { return SolidJpeg(colour); }

// The preset documentation as the dialog sees it: the preset on show with
// its four photo places, and the channel list rows with their cells and
// pictures; what the dialog hands over is recorded.
struct FakePresetView : RecordingPhotoSlots<IPresetPhotoTarget> {
    struct Row {
        // Sparse map from list column to text. A column that was not filled reads as an empty
        // string, because ChannelCell uses QMap::value.
        QMap<int64_t, QString> cells;
        std::array<QByteArray, 4> pictures;
    };
    // Null stands for no preset on show; one test resets it to get that state while the photo
    // places stay filled.
    std::shared_ptr<CPresetData_PresetInfo> preset;
    QList<Row> rows;

    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() const override { return preset; }
    int64_t ChannelRowCount() const override { return rows.size(); }
    QString ChannelCell(int64_t row, int64_t column) const override { return rows[row].cells.value(column); }
    // Photo numbers count from 1 while the array counts from 0, so n has to be 1 to 4; n = 3 reads
    // pictures[2].
    QByteArray ChannelPicture(int64_t row, int64_t n) const override { return rows[row].pictures[size_t(n - 1)]; }
    QStringList SelectedChannelUUIDs() const override { return selected; }
    // Each edit as "uuid: column=value, ...", pictures by their colour.
    void EditChannelEntries(const QString& actionText, const std::vector<ChannelEntryEdit>& edits) override
    {
        // One line is recorded for the whole step, however many entries it edits, so tests can
        // tell a single action from one action per channel.
        calls << "edit channels " + actionText;
        for (const ChannelEntryEdit& e : edits) {
            QStringList values;
            for (const QString& c : e.columns) {
                const QVariant v = e.entry->GetFieldValue(c);
                // The name length picks out the photo columns: "Image1" to "Image4" have six
                // characters, while "Notes" has five and "Image1Caption" thirteen. Photo bytes are
                // shown as a colour word and other values as text.
                values << c + "=" + (c.length() == 6 ? colourOf(v.toByteArray()) : v.toString());
            }
            // Keyed by entry, so a later edit of the same entry replaces the earlier text. An edit
            // with no columns still creates the key, with an empty value, which lets tests tell an
            // entry that got nothing from one that was left out.
            edited[e.entry->UUID] = values.join(", ");
        }
    }
    static QString colourOf(const QByteArray& bytes)
    {
        // Handled before decoding, since empty bytes give a null image that has no pixel to read.
        if (bytes.isEmpty())
            return QStringLiteral("none");
        const QColor c = QImage::fromData(bytes).pixelColor(0, 0);
        // Thresholds are used instead of exact colours because JPEG is lossy and a solid red may
        // come back slightly shifted. The order matters for mixed colours: white would be reported
        // as "red".
        return c.red() > 200 ? "red" : c.green() > 200 ? "green" : c.blue() > 200 ? "blue" : "other";
    }
    QStringList selected;
    QMap<QString, QString> edited;
};

// Holds the show, the fake view and the prompts for one test, plus helpers that build the starting
// state. GoogleTest makes a fresh fixture for each test, so only tests that loop over cases have
// to reset state themselves.
struct PresetCopy : ::testing::Test {
    // Members are initialised in declaration order, so prompts has to stay declared before scoped;
    // scoped is then also destroyed first.
    PresetCopy() : scoped(prompts) {}

    // A stored preset entry, shown by the view: its places hold its photos.
    void showPreset(QList<QByteArray> photos)
    {
        CPresetData_PresetInfo entry(show.db, CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("3");
        // The three pointer arrays let the loop address photo, caption and drawing of a place by
        // one index.
        FwPicture* slots[4] = {&entry.Image1, &entry.Image2, &entry.Image3, &entry.Image4};
        QString* captions[4] = {&entry.Image1Caption, &entry.Image2Caption, &entry.Image3Caption, &entry.Image4Caption};
        QString* vectors[4]
            = {&entry.Image1VectorData, &entry.Image2VectorData, &entry.Image3VectorData, &entry.Image4VectorData};
        // An empty item leaves its place free instead of closing the gap: {red, {}, green} fills
        // places 1 and 3 with captions "P1" and "P3". The list may hold at most four items, as the
        // arrays have four slots.
        for (int i = 0; i < photos.size(); ++i)
            if (!photos[i].isEmpty()) {
                *slots[i] = FwPicture::fromBytes(photos[i]);
                *captions[i] = QStringLiteral("P%1").arg(i + 1);
                *vectors[i] = QStringLiteral("preset drawing %1").arg(i + 1);
                // The view gets the same photo, caption and drawing as the stored entry, so both
                // agree when the dialog opens. Places not given are not cleared here; a test that
                // calls this repeatedly replaces the view first.
                view.places[size_t(i)] = {photos[i], *captions[i], *vectors[i]};
            }
        entry.Save();
        // The view holds a second object built from the stored entry's UUID, because the local
        // entry ends with this function.
        view.preset = std::make_shared<CPresetData_PresetInfo>(entry.GetUUID(), show.db, CPresetData_PresetInfo::kTableName);
    }

    void listChannel(const QString& channel, const QString& fixture, const QString& notes, QList<QByteArray> photos)
    {
        FakePresetView::Row row;
        // The lookups and notes use these columns: 0 for the channel, 1 for the fixture and 3 for
        // the notes.
        row.cells = {{0, channel}, {1, fixture}, {3, notes}};
        for (int i = 0; i < photos.size(); ++i)
            if (!photos[i].isEmpty()) {
                row.pictures[size_t(i)] = photos[i];
                // Each photo takes four columns. Captions land in 9, 13, 17 and 21, and drawings
                // in the column after, so place 2 (i = 1) uses 4 * 2 + 5 = 13 and 14. An empty
                // channel gives a caption such as "C 1".
                row.cells[4 * (i + 1) + 5] = QStringLiteral("C%1 %2").arg(channel).arg(i + 1);
                row.cells[4 * (i + 1) + 6] = QStringLiteral("drawing %1 %2").arg(channel).arg(i + 1);
            }
        view.rows.append(row);
    }

    // A stored channel entry of the preset on show, with photos where given;
    // it is selected in the channel list.
    QString storedChannel(QList<QByteArray> photos, const QString& notes = QStringLiteral("old notes"))
    {
        CPresetData_PresetInfo entry(show.db, CPresetData_PresetInfo::kTableName);
        entry.IsChannelEntry = true;
        // Links the entry to the preset on show, so showPreset has to run before this helper;
        // without a preset the link is empty.
        entry.PresetUUID = view.preset ? view.preset->UUID : QString();
        entry.Notes = notes;
        // Only photos are stored, without captions or drawings, so any such text seen in a
        // recorded edit came from the copy.
        FwPicture* slots[4] = {&entry.Image1, &entry.Image2, &entry.Image3, &entry.Image4};
        for (int i = 0; i < photos.size(); ++i)
            if (!photos[i].isEmpty())
                *slots[i] = FwPicture::fromBytes(photos[i]);
        entry.Save();
        // Selection adds up over calls: storing four entries selects all four for the next copy.
        view.selected << entry.GetUUID();
        return entry.GetUUID();
    }

    // Channel source "101" (notes "N1", a blue photo in place 1) onto the
    // selected channels.
    void copyChannel101(bool notes, const std::function<void(dlogCopyPhoto&)>& choose = {})
    {
        // Runs with the channels as the starting destination. The optional extra step comes after
        // the default choices and before OK, so it can override them.
        run(
            [&](dlogCopyPhoto& d) {
                d.radoSrcChannel->setChecked(true);
                d.textSrcChannel->setText("101");
                d.ckbxDataNotes->setChecked(notes);
                if (choose)
                    choose(d);
                d.pushOK->click();
            },
            false);
    }

    // The lists are copied when a dialog is made, so presetRows has to be filled before run is
    // called.
    CopyPhotoSources sources()
    {
        CopyPhotoSources s;
        s.sequences = {QStringLiteral("1")};
        s.mainSequence = QStringLiteral("1");
        s.showDB = show.db;
        s.presets = presetRows;
        return s;
    }

    void run(const std::function<void(dlogCopyPhoto&)>& work, bool toPreset = true)
    {
        // The dialog lives only for this call. Its state has to be checked inside the work lambda;
        // afterwards only the view and the prompts can be read.
        dlogCopyPhoto dialog(sources(), &view);
        // Takes the place of the blocking event loop, so the lambda does the user's part and the
        // test carries on by itself. It has to be set before ShowDialog.
        dialog.mRunModal = [&](CPhotoCopyDialogBase&) { work(dialog); };
        dialog.ShowDialog(toPreset);
    }

    // Declared first and so destroyed last: the preset object held by the view was built on this
    // show's database.
    TestShowDocument show;
    // The preset entries the show's window lists for the chosen-preset source.
    QList<CopyPhotoSources::PresetRow> presetRows;
    FakePresetView view;
    ScriptedPrompts prompts;
    ScopedPrompts scoped;
    const QByteArray red = jpeg(Qt::red);
    const QByteArray green = jpeg(Qt::green);
    const QByteArray blue = jpeg(Qt::blue);
};

TEST_F(PresetCopy, OpensOnTheCurrentPresetWithItsPhotosAsMergeTargets)
{
    // Place 2 is left empty so that the gap shows up both in the counter and in the merge targets.
    showPreset({red, {}, green});
    run([&](dlogCopyPhoto& d) {
        EXPECT_EQ(d.windowTitle(), "Copy Image/Info");
        EXPECT_EQ(d.size(), QSize(843, 471));
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_EQ(d.pushOK->geometry(), QRect(651, 431, 80, 20));
        EXPECT_EQ(d.pushCancel->geometry(), QRect(743, 431, 80, 20));
        EXPECT_EQ(d.GroupBox4->height(), 151);
        EXPECT_TRUE(d.radoSrcPreset->isChecked());
        EXPECT_TRUE(d.radoDstPreset->isChecked());
        EXPECT_TRUE(d.radoDstAddNew->isChecked() && d.radoDstAddNew->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{d.textSrcChannel, d.textSrcFixture, d.textSrcCue, d.popmSrcPreset,
                                                          d.popmSrcSequence, d.ckbxDataNotes})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(d.ckbxDataNotes->isChecked());
        // The counter's total is the highest filled place, not the number of photos: places 1 and
        // 3 hold two photos, yet the total is 3.
        EXPECT_EQ(d.lablCount->text(), "1/3");
        EXPECT_EQ(d.lablDescription->text(), "P1");
        EXPECT_EQ(d.CopySourceText(), "Preset");
        // A place can be merged into only if it holds a photo, so places 2 and 4 are off.
        const bool enabled[4] = {true, false, true, false};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.radoDstPhoto[k]->isEnabled(), enabled[k]) << k;
        // Shown so that key presses reach it and visibility means something. Return and Escape
        // must leave the dialog open; only the Cancel button is then used to close it.
        d.show();
        QTest::keyClick(&d, Qt::Key_Return);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.pushCancel->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(PresetCopy, ChannelPhotoModeStartsOnTheChannelsWithoutPhotoChoices)
{
    showPreset({red, green});
    listChannel("1", "", "N1", {blue});
    run(
        [](dlogCopyPhoto& d) {
            EXPECT_TRUE(d.radoDstChannels->isChecked());
            EXPECT_FALSE(d.radoDstAddNew->isEnabled());
            for (QRadioButton* b : d.radoDstPhoto)
                EXPECT_FALSE(b->isEnabled());
            // Notes are offered only for a channel or fixture source.
            EXPECT_FALSE(d.ckbxDataNotes->isEnabled());
            d.radoSrcChannel->setChecked(true);
            EXPECT_TRUE(d.ckbxDataNotes->isEnabled());
            d.ckbxDataNotes->setChecked(true);
            // Going back to a preset source must remove the notes tick as well as disable the box,
            // or a hidden choice would stay in force.
            d.radoSrcPreset->setChecked(true);
            EXPECT_FALSE(d.ckbxDataNotes->isEnabled() || d.ckbxDataNotes->isChecked());
            // Choosing the preset as destination brings the photo choices back, although the
            // dialog was opened for the channels.
            d.radoDstPreset->setChecked(true);
            EXPECT_TRUE(d.radoDstAddNew->isEnabled());
            EXPECT_TRUE(d.radoDstPhoto[1]->isEnabled());
            d.pushCancel->click();
        },
        false);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(PresetCopy, ChannelAndFixtureLookupsMatchTheListedTextExactly)
{
    showPreset({});
    listChannel("1", "7", "N1", {red});
    listChannel("12", "7", "N12", {{}, green, blue});
    // A row without a channel: it must not be found by an empty channel text, but its fixture
    // still leads to it.
    listChannel("", "9", "no channel", {red});
    struct Case {
        bool fixture;
        QString typed;
        QString count, notes, caption;
    };
    // "1" must not find "12", and neither "012" nor "12 " with its trailing space may match.
    // Fixture "7" stands in two rows and the first one wins, giving "N1". Channel "12" has photos
    // in places 2 and 3 only, so it opens on the first filled one with "2/3".
    const Case cases[] = {
        {false, "1", "1/1", "N1", "C1 1"},       {false, "12", "2/3", "N12", "C12 2"}, {false, "012", "0/0", "", ""},
        {false, "12 ", "0/0", "", ""},           {false, "", "0/0", "", ""},           {true, "7", "1/1", "N1", "C1 1"},
        {true, "9", "1/1", "no channel", "C 1"}, {true, "8", "0/0", "", ""},
    };
    run([&](dlogCopyPhoto& d) {
        for (const Case& c : cases) {
            (c.fixture ? d.radoSrcFixture : d.radoSrcChannel)->setChecked(true);
            EXPECT_EQ(d.CopySourceText(), c.fixture ? "Fixture" : "Channel");
            (c.fixture ? d.textSrcFixture : d.textSrcChannel)->setText(c.typed);
            const std::string name = (c.fixture ? "fixture '" : "channel '") + c.typed.toStdString() + "'";
            EXPECT_EQ(d.lablCount->text(), c.count) << name;
            EXPECT_EQ(d.Notes(), c.notes) << name;
            EXPECT_EQ(d.lablDescription->text(), c.caption) << name;
            // With nothing found there is nothing to step through, so both arrows have to be off.
            if (c.count == "0/0") {
                EXPECT_FALSE(d.bevlNext->isEnabled() || d.bevlPrev->isEnabled()) << name;
            }
        }
        // Typing on from "1" to "12" restages the whole set.
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("1");
        EXPECT_EQ(d.StagedPhoto(1).photo, red);
        d.textSrcChannel->setText("12");
        // Channel "12" has no photo in place 1, so the red photo staged for "1" has to disappear
        // and not linger under the new source.
        EXPECT_TRUE(d.StagedPhoto(1).photo.isEmpty());
        EXPECT_EQ(d.StagedPhoto(3).photo, blue);
        EXPECT_EQ(d.StagedPhoto(3).vector, "drawing 12 3");
        d.pushCancel->click();
    });
}

TEST_F(PresetCopy, AddNewPutsTheSameBytesIntoTheFirstFreePlace)
{
    showPreset({red, green});
    // The source photo sits in place 2 and goes to place 3 of the preset, so the source's place
    // number plays no part in choosing the target.
    listChannel("101", "", "N1", {{}, blue});
    run([](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        d.pushOK->click();
    });
    // The number in the action text is the photo place that was filled. The preset's own ID also
    // happens to be 3 here; the next test fills place 2 of a preset with that same ID and gets
    // "Preset 2".
    EXPECT_EQ(view.calls, QStringList({"add scale=0", "Copy Channel Image To Preset 3"}));
    EXPECT_EQ(view.places[2].photo, blue);
    EXPECT_EQ(view.places[2].caption, "C101 2");
    EXPECT_EQ(view.places[2].vector, "drawing 101 2");
    EXPECT_EQ(view.places[0].photo, red);
}

TEST_F(PresetCopy, AChosenPresetOrACueClickedAsSourceGivesItsStoredPhotoToThePreset)
{
    // Another preset entry and cue 7 of list 1, each with one photo.
    CPresetData_PresetInfo other(show.db, CPresetData_PresetInfo::kTableName);
    other.PresetType = QStringLiteral("Gobo");
    other.PresetID = QStringLiteral("9");
    other.Image1 = FwPicture::fromBytes(green);
    other.Image1Caption = QStringLiteral("G9");
    other.Save();
    // The row carries the UUID beside its text, and the test later picks the row by that UUID.
    presetRows = {{QStringLiteral("Gobo 9"), other.GetUUID()}};
    CCueList_CueInfo cue(show.db, CCueList_CueInfo::kTableName);
    cue.SequenceID = QStringLiteral("1");
    cue.CueNumber = QStringLiteral("7");
    cue.Image1 = FwPicture::fromBytes(blue);
    cue.Image1Caption = QStringLiteral("Q7 photo");
    cue.Save();
    struct Case {
        const char* source;
        QByteArray photo;
        QString caption;
        QString action;
    };
    // A cue's caption gets the cue number added in brackets: "Q7 photo" arrives as "Q7 photo
    // (Q7)". A preset's caption is copied as it stands.
    const Case cases[] = {
        {"radoSrcChosenPreset", green, "G9", "Copy Preset Image To Preset 2"},
        {"radoSrcCue", blue, "Q7 photo (Q7)", "Copy Cue Image To Preset 2"},
    };
    for (const Case& c : cases) {
        // A new view for each case; otherwise the photo copied by the first case would still fill
        // place 2 and the second copy would land in place 3.
        view = FakePresetView();
        showPreset({red});
        run([&](dlogCopyPhoto& d) {
            auto* source = d.findChild<QRadioButton*>(QString::fromLatin1(c.source));
            d.show();
            // The click lands near the left edge at half height, where the round indicator is,
            // instead of the widget's centre, which may lie beyond the text.
            QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(6, source->height() / 2));
            // A failed ASSERT leaves only this lambda, so OK is not clicked and the checks after
            // run fail too.
            ASSERT_TRUE(source->isChecked()) << c.source;
            const bool cueSource = d.radoSrcCue->isChecked();
            EXPECT_EQ(d.textSrcCue->isEnabled(), cueSource) << c.source;
            EXPECT_EQ(d.popmSrcPreset->isEnabled(), !cueSource) << c.source;
            EXPECT_FALSE(d.ckbxDataNotes->isEnabled()) << c.source;
            if (cueSource) {
                QTest::keyClicks(d.textSrcCue, QStringLiteral("7"));
            } else {
                d.popmSrcPreset->setCurrentIndex(d.popmSrcPreset->findData(other.GetUUID()));
            }
            EXPECT_EQ(d.NumPhotos(), 1) << c.source;
            QTest::mouseClick(d.pushOK, Qt::LeftButton);
        });
        // The filter drops the record of the slot being filled and keeps the action text.
        EXPECT_EQ(view.calls.filter(QRegularExpression("^Copy")), QStringList{c.action}) << c.source;
        EXPECT_EQ(view.places[1].photo, c.photo) << c.source;
        EXPECT_EQ(view.places[1].caption, c.caption) << c.source;
        EXPECT_EQ(view.places[0].photo, red) << c.source;
    }
}

TEST_F(PresetCopy, AddNewRefusesOrSkipsWithoutWriting)
{
    struct Case {
        const char* name;
        bool full, shown, photoTicked;
        QString message;
    };
    // Only the full preset gives a message. With the photo unticked or no preset on show, the add
    // is passed over silently.
    const Case cases[] = {
        {"full preset", true, true, true, "You can not add any more Preset photos to this Preset."},
        {"photo unticked", false, true, false, QString()},
        {"no preset shown", false, false, true, QString()},
    };
    for (const Case& c : cases) {
        view = FakePresetView();
        prompts.clear();
        showPreset(c.full ? QList<QByteArray>{red, green, blue, red} : QList<QByteArray>{red});
        // Done after showPreset, so the red photo stays in place 1 and a stray write would still
        // be noticed.
        if (!c.shown)
            view.preset.reset();
        listChannel("5", "", "", {green});
        // Taken just before the dialog opens, so each place is compared with its own starting
        // photo, filled or empty.
        const auto before = view.places;
        run([&](dlogCopyPhoto& d) {
            d.radoSrcChannel->setChecked(true);
            d.textSrcChannel->setText("5");
            d.ckbxDataPhoto->setChecked(c.photoTicked);
            d.radoDstPreset->setChecked(true);
            d.pushOK->click();
        });
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        EXPECT_TRUE(view.calls.filter(QRegularExpression("^Copy")).isEmpty()) << c.name;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(view.places[k].photo, before[k].photo) << c.name;
    }
}

TEST_F(PresetCopy, MergeReplacesOnlyTheTickedPartsOfThePhoto)
{
    showPreset({red, green, blue});
    run([](dlogCopyPhoto& d) {
        // Leaves the drawing as the only ticked part. The source is the preset's own place 1, so
        // its drawing goes to place 2 while the green photo and caption "P2" stay.
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        // Picking a photo place instead of "add new" turns the copy into a merge; index 1 is place
        // 2.
        d.radoDstPhoto[1]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(view.calls, QStringList({"vector 2", "Copy Preset Image To Preset 2"}));
    EXPECT_EQ(view.places[1].photo, green);
    EXPECT_EQ(view.places[1].caption, "P2");
    EXPECT_EQ(view.places[1].vector, "preset drawing 1");
}

// With no source photo on show the ticked drawing and caption are merged as
// empty texts and the copy's action still runs; the photo stays.
TEST_F(PresetCopy, AMergeWithNoPhotoOnShowClearsTheTickedTextsAndKeepsThePhoto)
{
    showPreset({red, green});
    run([](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("999");
        // No row has channel "999", so no photo is current, and 0 marks that.
        EXPECT_EQ(d.CurrentPhoto(), 0);
        d.radoDstPhoto[1]->setChecked(true);
        // Only the caption is unticked. The photo tick stays on, so the green photo surviving
        // shows that an empty source photo is not merged over a held one.
        d.ckbxDataDescription->setChecked(false);
        d.pushOK->click();
    });
    EXPECT_EQ(view.calls, QStringList({"vector 2", "Copy Channel Image To Preset 2"}));
    EXPECT_EQ(view.places[1].photo, green);
    EXPECT_EQ(view.places[1].vector, "");
    EXPECT_EQ(view.places[1].caption, "P2");
}

// The photo choices sit in a box inside the destination box: a click on the
// destination or photo that is on keeps it on, and the merge still runs.
TEST_F(PresetCopy, AClickOnTheChoiceThatIsOnKeepsItAndTheMergeRuns)
{
    showPreset({red, green, blue});
    const auto click = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    run([&](dlogCopyPhoto& d) {
        d.show();
        click(d.radoDstPhoto[1]);
        // Clicks the destination and then the nested photo choice, both already on. Neither click
        // may switch off its own button or the one in the other box.
        for (QAbstractButton* b :
             {static_cast<QAbstractButton*>(d.radoDstPreset), static_cast<QAbstractButton*>(d.radoDstPhoto[1])}) {
            click(b);
            EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
        }
        EXPECT_TRUE(d.radoDstPreset->isChecked() && d.radoDstPhoto[1]->isChecked());
        click(d.radoDstChannels);
        click(d.radoDstChannels);
        EXPECT_TRUE(d.radoDstChannels->isChecked());
        EXPECT_FALSE(d.radoDstPreset->isChecked());
        // Place 2 is not clicked again: the choice made earlier has to survive the detour to the
        // channels, as "vector 2" then confirms.
        click(d.radoDstPreset);
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.pushOK->click();
    });
    EXPECT_EQ(view.calls, QStringList({"vector 2", "Copy Preset Image To Preset 2"}));
}

TEST_F(PresetCopy, ConfirmingTowardsTheChannelsNeverTouchesThePresetPhotos)
{
    showPreset({red, green});
    run([](dlogCopyPhoto& d) {
        // The place is picked before the destination changes, so number 2 is still remembered at
        // OK. The destination alone must decide that the preset is left as it is.
        d.radoDstPhoto[1]->setChecked(true);
        d.radoDstChannels->setChecked(true);
        d.pushOK->click();
        EXPECT_EQ(d.CopyDestination(), 2);
        EXPECT_EQ(d.CopyDestinationPhotoNumber(), 2);
    });
    EXPECT_TRUE(view.calls.filter(QRegularExpression("Image To Preset")).isEmpty());
    EXPECT_EQ(view.places[1].photo, green);
}

TEST_F(PresetCopy, ChannelCopyPutsThePhotoIntoEachEntrysFirstFreePlace)
{
    showPreset({red});
    listChannel("101", "", "N1", {blue});
    struct Case {
        const char* name;
        QList<QByteArray> photos;
        QString written;
    };
    // The first free place is worked out for each entry by itself. Photos in 1, 3 and 4 send the
    // copy to place 2. With all four held, the photo, caption and drawing are left out without a
    // message, but the notes are still written.
    const Case cases[] = {
        {"places 1 and 2 held", {red, green}, "Notes=N1, Image3=blue, Image3Caption=C101 1, Image3VectorData=drawing 101 1"},
        {"place 2 free", {red, {}, green, red}, "Notes=N1, Image2=blue, Image2Caption=C101 1, Image2VectorData=drawing 101 1"},
        {"all four held", {red, green, red, green}, "Notes=N1"},
        {"no photos", {}, "Notes=N1, Image1=blue, Image1Caption=C101 1, Image1VectorData=drawing 101 1"},
    };
    // Kept in the order of the cases, so index k finds the entry that belongs to case k.
    QStringList uuids;
    for (const Case& c : cases)
        uuids << storedChannel(c.photos);
    copyChannel101(true);
    // Four entries are changed in one recorded step, and the action text uses the plural.
    EXPECT_EQ(view.calls, QStringList{"edit channels Copy Channel Info/Image to Channels"});
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(view.edited.value(uuids[int(k)]), cases[k].written) << cases[k].name;
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The ticked parts go into the first place without a photo, the unticked ones
// are left as they are; an entry that gets nothing is still part of the step.
TEST_F(PresetCopy, ChannelCopyWritesOnlyTheTickedPartsIntoTheFirstFreePlace)
{
    showPreset({});
    // One row has both channel "101" and fixture "7", so either source leads to the same photo and
    // the caption reads "C101 1" in both cases.
    listChannel("101", "7", "N1", {blue});
    struct Case {
        const char* name;
        bool notes, photo, drawing, caption, fixture;
        QString action, written;
    };
    // Place 1 holds a red photo in each case, so the target is place 2. Even a drawing or caption
    // copied without its photo goes there and is not attached to the red one.
    const Case cases[] = {
        {"notes alone", true, false, false, false, false, "Copy Channel Info/Image to Channel", "Notes=N1"},
        {"notes, drawing and caption without the photo", true, false, true, true, false, "Copy Channel Info/Image to Channel",
         "Notes=N1, Image2Caption=C101 1, Image2VectorData=drawing 101 1"},
        {"photo without notes", false, true, true, true, false, "Copy Channel Info/Image to Channel",
         "Image2=blue, Image2Caption=C101 1, Image2VectorData=drawing 101 1"},
        {"photo alone", false, true, false, false, false, "Copy Channel Info/Image to Channel", "Image2=blue"},
        {"drawing alone", false, false, true, false, false, "Copy Channel Info/Image to Channel",
         "Image2VectorData=drawing 101 1"},
        {"from a fixture", true, true, true, true, true, "Copy Fixture Info/Image to Channel",
         "Notes=N1, Image2=blue, Image2Caption=C101 1, Image2VectorData=drawing 101 1"},
        {"nothing to write", false, false, false, false, false, "Copy Channel Info/Image to Channel", ""},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        view.edited.clear();
        // Without this the entries of earlier cases would stay selected, and the action text would
        // change from "Channel" to "Channels".
        view.selected.clear();
        const QString uuid = storedChannel({red});
        run(
            [&](dlogCopyPhoto& d) {
                (c.fixture ? d.radoSrcFixture : d.radoSrcChannel)->setChecked(true);
                (c.fixture ? d.textSrcFixture : d.textSrcChannel)->setText(c.fixture ? "7" : "101");
                d.ckbxDataNotes->setChecked(c.notes);
                d.ckbxDataPhoto->setChecked(c.photo);
                d.ckbxDataDrawing->setChecked(c.drawing);
                d.ckbxDataDescription->setChecked(c.caption);
                d.pushOK->click();
            },
            false);
        EXPECT_EQ(view.calls, QStringList{"edit channels " + c.action}) << c.name;
        // Needed beside the next check, because value() also returns an empty string for a missing
        // key. In the "nothing to write" case only this line shows that the entry took part.
        EXPECT_TRUE(view.edited.contains(uuid)) << c.name;
        EXPECT_EQ(view.edited.value(uuid), c.written) << c.name;
    }
}

TEST_F(PresetCopy, ChannelCopyNeedsASelectionAndPassesOverAnEntryNoLongerStored)
{
    showPreset({});
    listChannel("101", "", "N1", {blue});
    // Nothing has been stored as a channel entry yet, so the selection is empty and the copy has
    // to stop with a message before any edit.
    copyChannel101(true);
    EXPECT_EQ(prompts.messages(), QStringList{"No channels selected to copy to."});
    EXPECT_TRUE(view.calls.isEmpty());

    prompts.clear();
    const QString kept = storedChannel({});
    // A well-formed UUID with no stored entry behind it, selected together with one that exists.
    view.selected << QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // Nothing on show: the ticked parts go in empty, the empty source notes included.
    run(
        [](dlogCopyPhoto& d) {
            d.radoSrcChannel->setChecked(true);
            d.textSrcChannel->setText("999");
            d.ckbxDataNotes->setChecked(true);
            d.pushOK->click();
        },
        false);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The plural follows the two selected channels, although only one of them is still stored and
    // edited.
    EXPECT_EQ(view.calls, QStringList{"edit channels Copy Channel Info/Image to Channels"});
    EXPECT_EQ(view.edited.keys(), QStringList{kept});
    // Unlike a merge into a preset photo, the copy to channels writes the ticked photo even when
    // it is empty. The entry holds no photos, so place 1 is the target, and "old notes" is
    // replaced by the empty source notes.
    EXPECT_EQ(view.edited.value(kept), "Notes=, Image1=none, Image1Caption=, Image1VectorData=");
}

} // namespace
