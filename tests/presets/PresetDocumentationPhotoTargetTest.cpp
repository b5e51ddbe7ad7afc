/*
 * Drives the photo copy dialog against a live preset documentation view, through
 * PresetDocumentationPhotoTarget, and checks the outcome in the stored entries, the view's channel
 * list and the undo history. Each test stores one preset with channel entries, fills the view with
 * showPreset(), then hands run() a callback that plays the user inside the dialog. Entries have to
 * be stored before showPreset(), since the view lists what the show holds at that moment. Where an
 * undo is tested, a snapshot taken before the copy is what it has to reproduce.
 */
#include "PresetDocFixture.h"

#include "photos/copy/dlogCopyPhoto.h"
#include "presets/documentation/PresetDocumentationPhotoTarget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Encoded bytes rather than an image, because the tests compare photos byte for byte: JPEG is
// lossy, so a copy that decoded and encoded a photo again could not be relied on to give the same
// bytes.
QByteArray jpeg(QColor colour, int width)
{
    QImage image(width, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The copy dialog working on the real preset documentation view through its
// target: the view's lists are the sources, its commands the writes.
class PresetDocPhotoTargetTest : public PresetDocTest {
public:
    // A stored entry (a channel entry when `presetUUID` is given) with the
    // photos given in its places, each with its own caption and drawing.
    QString stored(const QString& presetUUID, int64_t number, const QString& notes, QList<QByteArray> photos)
    {
        auto e = newEntry(*this, presetUUID.isEmpty() ? QStringLiteral("Wash") : QString(), presetUUID);
        // Preset and channel entries get the same type and ID, so a channel entry repeats those of
        // the preset it belongs to.
        e->PresetType = QStringLiteral("CP");
        e->PresetID = QStringLiteral("1");
        e->ChannelNumber = number;
        e->Notes = notes;
        // Index k stands for place k + 1 in all four tables. They hold four places, so `photos`
        // may not be longer than that.
        FwPicture* pictures[] = {&e->Image1, &e->Image2, &e->Image3, &e->Image4};
        QString* captions[] = {&e->Image1Caption, &e->Image2Caption, &e->Image3Caption, &e->Image4Caption};
        QString* vectors[] = {&e->Image1VectorData, &e->Image2VectorData, &e->Image3VectorData, &e->Image4VectorData};
        QString* files[] = {&e->Image1FileName, &e->Image2FileName, &e->Image3FileName, &e->Image4FileName};
        for (int k = 0; k < photos.size(); ++k) {
            // An empty array leaves a gap: {red, {}, green} fills places 1 and 3, and place 2 gets
            // no caption or drawing either.
            if (photos[k].isEmpty())
                continue;
            *pictures[k] = FwPicture::fromBytes(photos[k]);
            *captions[k] = QStringLiteral("caption %1 %2").arg(number).arg(k + 1);
            *vectors[k] = QStringLiteral("drawing %1 %2").arg(number).arg(k + 1);
        }
        // A file name in every place: a copy into a place leaves it as stored.
        for (int k = 0; k < 4; ++k)
            *files[k] = QStringLiteral("file %1").arg(k + 1);
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    QByteArray photo(const QString& uuid, int n) { return loadedEntry(*this, uuid)->ReadImage(n).bytes(); }
    // SQLite's typeof tells a NULL from an empty text or blob, a difference that a check for an
    // empty photo does not show.
    QString typeOf(const QString& uuid, const QString& name) { return column(uuid, "typeof(" + name + ")", kPresets); }

    // The list has to be filled before a row can be selected; row 0 is the preset, as each test
    // stores just one.
    void showPreset()
    {
        view->InitView();
        view->listPresets()->SelectRow(0);
    }

    // `toPreset` makes the preset the destination; otherwise the copy goes to the channels
    // selected in the view.
    void run(bool toPreset, const std::function<void(dlogCopyPhoto&)>& work)
    {
        CopyPhotoSources sources;
        sources.showDB = show.db;
        PresetDocumentationPhotoTarget target(*view);
        dlogCopyPhoto dialog(sources, &target);
        // Takes the place of the modal loop, so nothing waits for a user: `work` sets the controls
        // and has to click OK or Cancel itself.
        dialog.mRunModal = [&](CPhotoCopyDialogBase&) { work(dialog); };
        dialog.ShowDialog(toPreset);
    }

    // Different widths as well as colours, so the three byte strings differ and a mixed-up photo
    // is noticed.
    const QByteArray red = jpeg(Qt::red, 8);
    const QByteArray green = jpeg(Qt::green, 9);
    const QByteArray blue = jpeg(Qt::blue, 10);
};

TEST_F(PresetDocPhotoTargetTest, ReadsTheShownPresetAndItsListedChannelsAsTheShowHoldsThem)
{
    const QString p = stored({}, 0, {}, {red, {}, green});
    stored(p, 101, "N1", {{}, blue});
    stored(p, 102, "N2", {});
    showPreset();
    PresetDocumentationPhotoTarget target(*view);
    ASSERT_TRUE(target.GetCurrentPresetObject());
    EXPECT_EQ(target.GetCurrentPresetObject()->UUID, p);
    ASSERT_EQ(target.ChannelRowCount(), 2);
    // The order of the rows is not assumed here: `row` is the one that shows 101, and 1 - row is
    // the other.
    const int64_t row = target.ChannelCell(0, 0) == "101" ? 0 : 1;
    EXPECT_EQ(target.ChannelCell(row, 3), "N1");
    // The column is 4 * photo + an offset: for photo 2 the caption is in column 13 and the drawing
    // in column 14.
    EXPECT_EQ(target.ChannelCell(row, 4 * 2 + 5), "caption 101 2");
    EXPECT_EQ(target.ChannelCell(row, 4 * 2 + 6), "drawing 101 2");
    // Unselected, the row's photo comes from the show; selected, from the list.
    EXPECT_EQ(target.ChannelPicture(row, 2), blue);
    EXPECT_TRUE(target.ChannelPicture(row, 1).isEmpty());
    EXPECT_TRUE(target.ChannelPicture(1 - row, 2).isEmpty());
    EXPECT_TRUE(target.SelectedChannelUUIDs().isEmpty());
    view->listChannels()->SelectRow(row);
    view->UserActionDispatch("Channel List Selection Changed", {});
    EXPECT_EQ(target.ChannelPicture(row, 2), blue);
    EXPECT_EQ(target.SelectedChannelUUIDs().size(), 1);

    run(true, [&](dlogCopyPhoto& d) {
        EXPECT_EQ(d.StagedPhoto(1).photo, red);
        EXPECT_TRUE(d.StagedPhoto(2).photo.isEmpty());
        // The preset holds two photos, in places 1 and 3, yet 3 is expected: the figure is not a
        // plain count of the photos.
        EXPECT_EQ(d.NumPhotos(), 3);
        EXPECT_TRUE(d.radoDstPhoto[0]->isEnabled() && d.radoDstPhoto[2]->isEnabled());
        EXPECT_FALSE(d.radoDstPhoto[1]->isEnabled() || d.radoDstPhoto[3]->isEnabled());
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        // Photo 2 was empty while the preset was the source; with channel 101 as the source it is
        // that channel's blue one.
        EXPECT_EQ(d.StagedPhoto(2).photo, blue);
        EXPECT_EQ(d.Notes(), "N1");
        d.pushCancel->click();
    });
}

// The targets cover the choice of place. The photo of 101 goes into the first empty one: place 3
// of {red, green}, place 2 of {red, {}, green, red}. The entry with four photos keeps them and
// takes the notes alone.
TEST_F(PresetDocPhotoTargetTest, ACopyOntoTheSelectedChannelsIsOneStepThatOneUndoTakesBack)
{
    const QString p = stored({}, 0, {}, {});
    stored(p, 101, "N1", {blue});
    const QString twoHeld = stored(p, 102, "old", {red, green});
    const QString gap = stored(p, 103, "old", {red, {}, green, red});
    const QString full = stored(p, 104, "old", {red, green, red, green});
    showPreset();
    ASSERT_EQ(view->listChannels()->Rows(), 4);
    // The fixed row numbers selected below rely on this order: row r lists channel 101 + r.
    for (int64_t r = 0; r < 4; ++r)
        ASSERT_EQ(view->listChannels()->Cell(r, 0), QString::number(101 + r));
    view->listChannels()->SelectRows({1, 2, 3});
    view->UserActionDispatch("Channel List Selection Changed", {});
    const QStringList before = snapshot(kPresets);
    // Read apart from the snapshot so that an undo which put back an empty value of another
    // storage type is caught.
    const QString freeType = typeOf(twoHeld, "Image3");

    run(false, [](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        // Notes have to be ticked to be copied; the next test leaves the box alone and finds "old"
        // kept.
        d.ckbxDataNotes->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    // Plural for the three selected channels; with one selected the text ends in "Channel".
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Channel Info/Image to Channels");
    for (const QString& uuid : {twoHeld, gap, full})
        EXPECT_EQ(column(uuid, "Notes", kPresets), "N1");
    EXPECT_EQ(photo(twoHeld, 3), blue);
    EXPECT_EQ(column(twoHeld, "Image3Caption", kPresets), "caption 101 1");
    EXPECT_EQ(column(twoHeld, "Image3VectorData", kPresets), "drawing 101 1");
    // The source has "file 1" in the copied place, so a file name that came along would show here.
    EXPECT_EQ(column(twoHeld, "Image3FileName", kPresets), "file 3");
    EXPECT_EQ(photo(gap, 2), blue);
    EXPECT_EQ(photo(gap, 3), green);
    const QByteArray fullPhotos[] = {red, green, red, green};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(photo(full, n), fullPhotos[n - 1]) << n;
    // The view shows what was written.
    QStringList notes;
    for (int64_t r = 0; r < view->listChannels()->Rows(); ++r)
        notes << view->listChannels()->Cell(r, 3);
    // The three targets and channel 101 itself, which had these notes from the start.
    EXPECT_EQ(notes.count("N1"), 4);

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(typeOf(twoHeld, "Image3"), freeType);
    EXPECT_TRUE(photo(twoHeld, 3).isEmpty());
    CommandHistory::RedoCommand();
    EXPECT_EQ(photo(gap, 2), blue);
}

TEST_F(PresetDocPhotoTargetTest, ACopyWithoutSelectionMakesNoStepAndOneWithAnEntryAlwaysDoes)
{
    const QString p = stored({}, 0, {}, {});
    stored(p, 101, "N1", {blue});
    const QString other = stored(p, 102, "old", {});
    showPreset();
    const auto copy = [](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        d.pushOK->click();
    };
    const QStringList before = snapshot(kPresets);
    run(false, copy);
    EXPECT_EQ(prompts.messages(), QStringList{"No channels selected to copy to."});
    EXPECT_EQ(snapshot(kPresets), before);
    // "Undo" without a command name means that no step was recorded, which relies on an empty
    // history at the start of the test.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");

    view->listChannels()->SelectRow(1);
    // The drawing alone goes into the first place without a photo, which stays without one.
    run(false, [](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        // The photo, drawing and description boxes start ticked, so two are cleared to leave the
        // drawing.
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.pushOK->click();
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Channel Info/Image to Channel");
    EXPECT_TRUE(photo(other, 1).isEmpty());
    EXPECT_EQ(column(other, "Image1VectorData", kPresets), "drawing 101 1");
    EXPECT_EQ(column(other, "Notes", kPresets), "old");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);

    // Nothing ticked: nothing changes, and the copy is still a step.
    run(false, [](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDrawing->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.pushOK->click();
    });
    // The earlier step of this name has been undone, so the text comes from the new one.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Channel Info/Image to Channel");
    EXPECT_EQ(snapshot(kPresets), before);

    run(false, copy);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Channel Info/Image to Channel");
    EXPECT_EQ(photo(other, 1), blue);
    EXPECT_EQ(column(other, "Notes", kPresets), "old");
}

TEST_F(PresetDocPhotoTargetTest, PresetCopiesStoreTheSourceBytesThroughTheViewsPhotoSave)
{
    const QString p = stored({}, 0, {}, {red, green});
    stored(p, 101, "N1", {blue});
    showPreset();
    run(true, [](dlogCopyPhoto& d) {
        d.radoSrcChannel->setChecked(true);
        d.textSrcChannel->setText("101");
        d.pushOK->click();
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Channel Image To Preset");
    // No destination was picked: red and green hold places 1 and 2, so the photo goes to 3.
    EXPECT_EQ(photo(p, 3), blue);
    EXPECT_EQ(column(p, "Image3Caption", kPresets), "caption 101 1");

    // A merge of the drawing alone into photo 2.
    run(true, [](dlogCopyPhoto& d) {
        d.ckbxDataPhoto->setChecked(false);
        d.ckbxDataDescription->setChecked(false);
        d.radoDstPhoto[1]->setChecked(true);
        d.pushOK->click();
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Preset Image To Preset");
    EXPECT_EQ(photo(p, 2), green);
    EXPECT_EQ(column(p, "Image2Caption", kPresets), "caption 0 2");
    // No source was chosen, so the preset is its own source with photo 1 staged: place 2 takes
    // "drawing 0 1" and keeps its green photo and its caption.
    EXPECT_EQ(column(p, "Image2VectorData", kPresets), "drawing 0 1");
    EXPECT_EQ(photo(p, 1), red);
}

} // namespace
