/*
 * Checks the builders that turn a preset, a channel or a focus cue into the data of a photo panel:
 * picture, caption, numbering and texts. Entries and cues are saved to a test show document, and
 * FakeSource loads them back by UUID each time a builder asks, so tests switch the selection by
 * changing its strings. GetPresetPhoto, GetChannelPhoto and GetCuePhoto share the rule that photos
 * are counted over filled slots, and differ in what they return when nothing is selected. The cue
 * fixture adds a main sequence and its cues on top of the common one.
 */
#include "db/TestShowDocument.h"
#include "photos/hud/HUDPhotoBuilders.h"
#include "photos/hud/IHUDPhotoSource.h"
#include "platform/runtime/DebugLog.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QBuffer>

using namespace HUDPhotoBuilders;

namespace {

const QString kEnd = QStringLiteral("\r\n");

QByteArray jpeg(int w, int h, QColor colour = Qt::white)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// A red square tied to channel 12 and a green one tied to channel 5, drawn on
// a 200 x 100 surface.
QString twoChannelDrawing()
{
    return "1" + kEnd + "200,100" + kEnd + "0,0,False" + kEnd + "3,50,50,100,255,0,0,4,100,255,0,0,0,1,60,60,0,False,False,12"
           + kEnd + "3,150,80,100,0,255,0,4,100,0,255,0,0,1,20,20,0,False,False,5" + kEnd;
}

// The view as the builders reach it; the entries are read back from the show
// the way the view holds them (photos unread until asked for).
struct FakeSource : IHUDPhotoSource {
    std::shared_ptr<SQLiteDatabase> db;
    QString presetUUID, channelUUID, sequence;
    int showDBCalls = 0;

    // Builds a new record on each call, so no state is carried from one builder call to the next.
    // An empty UUID stands for nothing selected and gives null.
    std::shared_ptr<CPresetData_PresetInfo> load(const QString& uuid) const
    {
        if (uuid.isEmpty())
            return nullptr;
        return std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    }
    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() override { return load(presetUUID); }
    std::shared_ptr<CPresetData_PresetInfo> GetSelectedChannelObject() override { return load(channelUUID); }
    QString MainShowSequence() override { return sequence; }
    // Counts the requests so that a test can prove that no cue query was started. load() uses db
    // directly and does not count.
    std::shared_ptr<SQLiteDatabase> ShowDB() override { return ++showDBCalls, db; }
};

class HUDBuilders : public ::testing::Test {
protected:
    HUDBuilders() { source.db = show.db; }

    // An entry with photos in the given slots; slot k's caption is "photo k".
    QString addEntry(const QString& type, const QString& id, std::initializer_list<int> slots, int64_t channel = 0,
                     int64_t fixture = 0, const QString& cue = {}, const QString& vector = {})
    {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.PresetType = type;
        e.PresetID = id;
        e.PresetName = "name " + id;
        e.Notes = "note " + id;
        e.ChannelNumber = channel;
        e.FixtureNumber = fixture;
        // Either number makes the entry a channel entry; with both left at zero it is an ordinary
        // preset.
        e.IsChannelEntry = channel > 0 || fixture > 0;
        e.Cue = cue;
        // Slots are numbered from 1 and the arrays from 0, so the slots passed in have to lie
        // between 1 and 4.
        FwPicture* pictures[] = {&e.Image1, &e.Image2, &e.Image3, &e.Image4};
        QString* captions[] = {&e.Image1Caption, &e.Image2Caption, &e.Image3Caption, &e.Image4Caption};
        QString* vectors[] = {&e.Image1VectorData, &e.Image2VectorData, &e.Image3VectorData, &e.Image4VectorData};
        for (int k : slots) {
            *pictures[k - 1] = FwPicture::fromBytes(jpeg(200, 100));
            *captions[k - 1] = QStringLiteral("photo %1").arg(k);
            *vectors[k - 1] = vector;
        }
        e.Save();
        // The UUID is what FakeSource needs to load the entry again, so the entry has to be saved
        // before it is handed out.
        return e.GetUUID();
    }
    // The caption holds the number and the part, so a test can tell which record was found: cue 12
    // without a part gives "cue 12/ photo 2".
    void addCue(const QString& sequence, const QString& number, const QString& part, std::initializer_list<int> slots)
    {
        CCueList_CueInfo c(show.db, CCueList_CueInfo::kTableName);
        c.SequenceID = sequence;
        c.CueNumber = number;
        c.Part = part;
        FwPicture* pictures[] = {&c.Image1, &c.Image2, &c.Image3, &c.Image4};
        QString* captions[] = {&c.Image1Caption, &c.Image2Caption, &c.Image3Caption, &c.Image4Caption};
        for (int k : slots) {
            *pictures[k - 1] = FwPicture::fromBytes(jpeg(40, 30));
            *captions[k - 1] = QStringLiteral("cue %1/%2 photo %3").arg(number, part).arg(k);
        }
        c.Save();
    }

    TestShowDocument show;
    FakeSource source;
};

struct PhotoCase {
    const char* name;
    std::vector<int> slots;
    int64_t asked;
    // Ordinal takes the number asked for as a position among the filled slots. Slot takes it as a
    // slot number if that slot is filled, and as a position otherwise.
    Numbering numbering;
    int64_t photoNumber;
    int64_t numPhotos;
    const char* caption; // "" for no photo, "none" for the no-image picture
};

// Found by GoogleTest through the type's namespace, so a failing case is reported by name and not
// as raw bytes.
void PrintTo(const PhotoCase& c, std::ostream* os) { *os << c.name; }

class HUDPresetPhotoNumbers : public HUDBuilders, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(HUDPresetPhotoNumbers, CountBoundAndShowTheFilledSlots)
{
    const PhotoCase& c = GetParam();
    CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
    e.PresetType = "Color";
    e.PresetID = "1";
    FwPicture* pictures[] = {&e.Image1, &e.Image2, &e.Image3, &e.Image4};
    QString* captions[] = {&e.Image1Caption, &e.Image2Caption, &e.Image3Caption, &e.Image4Caption};
    for (int k : c.slots) {
        *pictures[k - 1] = FwPicture::fromBytes(jpeg(20, 10));
        *captions[k - 1] = QStringLiteral("photo %1").arg(k);
    }
    e.Save();
    source.presetUUID = e.GetUUID();

    const DataPtr data = GetPresetPhoto(&source, c.asked, c.numbering, {});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->PhotoType, 1);
    EXPECT_EQ(data->PhotoNumber, c.photoNumber);
    EXPECT_EQ(data->NumPhotos, c.numPhotos);
    const QString caption = QString::fromLatin1(c.caption);
    // An entry without photos shows the no-image picture, whereas asking for 0 when photos exist
    // gives no picture at all; both have an empty caption.
    if (caption == "none") {
        EXPECT_EQ(data->Photo, NoImage());
        EXPECT_EQ(data->PhotoCaption, "");
    } else if (caption.isEmpty()) {
        EXPECT_FALSE(data->Photo);
        EXPECT_EQ(data->PhotoCaption, "");
    } else {
        ASSERT_TRUE(data->Photo);
        EXPECT_EQ(data->Photo->size(), QSize(20, 10));
        EXPECT_EQ(data->PhotoCaption, caption);
    }
}

// With slots 2 and 3 filled, slot 3 is photo 2 of 2. Slot 1 is empty, so 1 is read as a position
// and gives the first photo, the one in slot 2. Slot 4 with two photos is beyond the count as a
// position and falls back to photo 1. The number stays as asked when there are no photos, so 1 of
// 0 is a valid result.
INSTANTIATE_TEST_SUITE_P(
    Table, HUDPresetPhotoNumbers,
    ::testing::Values(PhotoCase{"beyond the count shows photo 1", {1, 2}, 3, Numbering::Ordinal, 1, 2, "photo 1"},
                      PhotoCase{"the second photo", {1, 2}, 2, Numbering::Ordinal, 2, 2, "photo 2"},
                      PhotoCase{"no photos", {}, 1, Numbering::Ordinal, 1, 0, "none"},
                      PhotoCase{"no photos asked for 0", {}, 0, Numbering::Ordinal, 0, 0, "none"},
                      PhotoCase{"photos asked for 0", {1, 2}, 0, Numbering::Ordinal, 0, 2, ""},
                      PhotoCase{"photo 1 is the first filled slot", {2, 3}, 1, Numbering::Ordinal, 1, 2, "photo 2"},
                      PhotoCase{"photo 2 is the second filled slot", {2, 3}, 2, Numbering::Ordinal, 2, 2, "photo 3"},
                      PhotoCase{"a filled slot named by the view", {2, 3}, 3, Numbering::Slot, 2, 2, "photo 3"},
                      PhotoCase{"an empty slot named by the view", {2, 3}, 1, Numbering::Slot, 1, 2, "photo 2"},
                      PhotoCase{"an empty slot beyond the count", {1, 2}, 4, Numbering::Slot, 1, 2, "photo 1"}));

TEST_F(HUDBuilders, PresetAndChannelPhotosCarryTheirEntrysTexts)
{
    source.presetUUID = addEntry("Color", "7", {1});
    DataPtr preset = GetPresetPhoto(&source, 1, Numbering::Ordinal, {});
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->PresetLabel, "Color : 7");
    EXPECT_EQ(preset->PresetName, "name 7");
    EXPECT_EQ(preset->PresetNote, "note 7");
    EXPECT_EQ(preset->ItemType, "Color");
    EXPECT_EQ(preset->ItemNumber, "7");
    EXPECT_FALSE(preset->PhotoModeLocked);

    source.presetUUID = addEntry("", "8", {});
    // The separator is kept when the type is empty, which leaves a leading blank in the label.
    EXPECT_EQ(GetPresetPhoto(&source, 1, Numbering::Ordinal, {})->PresetLabel, " : 8");

    source.presetUUID.clear();
    // No current preset gives a null result, which callers have to check for; a null source throws
    // instead.
    EXPECT_FALSE(GetPresetPhoto(&source, 1, Numbering::Ordinal, {}));
    EXPECT_THROW(GetPresetPhoto(nullptr, 1, Numbering::Ordinal, {}), NilObjectException);
}

TEST_F(HUDBuilders, AChannelPhotoNamesItsChannelOrFixture)
{
    struct Case {
        int64_t channel, fixture;
        // The channel number is tried first: 3 with fixture 12 gives CHAN 3. The fixture counts
        // when the channel is 0, and with both at 0 the type and number stay empty.
        const char *type, *number;
    } cases[] = {{3, 12, "CHAN", "3"}, {0, 12, "FIX", "12"}, {0, 0, "", ""}, {1001, 0, "CHAN", "1001"}};
    for (const Case& c : cases) {
        source.channelUUID = addEntry("Chan", "c", {2}, c.channel, c.fixture);
        const DataPtr data = GetChannelPhoto(&source, 1, Numbering::Ordinal);
        EXPECT_EQ(data->PhotoType, 2);
        EXPECT_EQ(data->ItemType, c.type) << c.channel << "/" << c.fixture;
        EXPECT_EQ(data->ItemNumber, c.number) << c.channel << "/" << c.fixture;
        EXPECT_EQ(data->PresetLabel, "Chan : c");
        // The entry has slot 2 filled alone, so position 1 leads to the photo in slot 2 and the
        // count is 1.
        EXPECT_EQ(data->PhotoCaption, "photo 2");
        EXPECT_EQ(data->NumPhotos, 1);
    }
}

TEST_F(HUDBuilders, WithoutASelectedChannelTheChannelPanelIsEmpty)
{
    source.presetUUID = addEntry("Color", "7", {1, 2});
    // Without a channel there is no count to hold the number against, so 3 and 0 both come back as
    // they were asked. The texts are borrowed from the current preset, and the item number shows
    // dashes.
    for (int64_t asked : {3, 0}) {
        const DataPtr data = GetChannelPhoto(&source, asked, Numbering::Slot);
        EXPECT_EQ(data->PhotoType, 2);
        EXPECT_FALSE(data->Photo);
        EXPECT_EQ(data->NumPhotos, 0);
        EXPECT_EQ(data->PhotoNumber, asked);
        EXPECT_EQ(data->ItemType, "CHAN");
        EXPECT_EQ(data->ItemNumber, "----");
        EXPECT_EQ(data->PresetLabel, "Color : 7");
    }
    source.presetUUID.clear();
    // With neither a channel nor a preset the result is still an object, with its type set and its
    // texts empty, unlike GetPresetPhoto, which returns null.
    const DataPtr bare = GetChannelPhoto(&source, 1, Numbering::Slot);
    EXPECT_EQ(bare->PhotoType, 2);
    for (const QString& text : {bare->ItemType, bare->ItemNumber, bare->PresetLabel, bare->PresetName, bare->PresetNote})
        EXPECT_EQ(text, "");
}

TEST_F(HUDBuilders, OnlyPresetPhotosShowTheHighlight)
{
    // Both entries carry the same drawing, so the difference in colour below comes from the
    // builder and not from the data.
    source.presetUUID = addEntry("Color", "7", {1}, 0, 0, {}, twoChannelDrawing());
    source.channelUUID = addEntry("Chan", "c", {1}, 5, 0, {}, twoChannelDrawing());
    Highlight highlight;
    highlight.enabled = true;
    highlight.ids = {12, 5};
    highlight.colour = FwColor(0, 0, 255);

    // The picture is copied out, because the data object that holds it ends with this statement.
    const QImage preset = *GetPresetPhoto(&source, 1, Numbering::Ordinal, highlight)->Photo;
    EXPECT_EQ(preset.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(preset.pixel(150, 80), qRgb(0, 0, 255));
    // GetChannelPhoto takes no highlight, so the two markers keep the red and green of the
    // drawing.
    const QImage channel = *GetChannelPhoto(&source, 1, Numbering::Ordinal)->Photo;
    EXPECT_EQ(channel.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(channel.pixel(150, 80), qRgb(0, 255, 0));

    // With both modes on only the selected drawing shows, in its own colours.
    highlight.selectedOnly = true;
    highlight.ids = {12};
    const QImage only = *GetPresetPhoto(&source, 1, Numbering::Ordinal, highlight)->Photo;
    EXPECT_EQ(only.pixel(50, 50), qRgb(255, 0, 0));
    // The marker tied to channel 5 is left out, so the photo shows through. The exact colour there
    // depends on the JPEG, so the test just rules out the marker's green.
    EXPECT_NE(only.pixel(150, 80), qRgb(0, 255, 0));
}

TEST_F(HUDBuilders, AStoredPhotoThatDoesNotDecodeShowsTheNoImagePicture)
{
    CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
    e.PresetType = "Color";
    e.PresetID = "9";
    e.Image1 = FwPicture::fromBytes("not a photo at all");
    e.Image1Caption = "broken";
    e.Save();
    source.presetUUID = e.GetUUID();
    DebugLog::Capture log;
    DataPtr data;
    ASSERT_NO_THROW(data = GetPresetPhoto(&source, 1, Numbering::Ordinal, {}));
    EXPECT_EQ(data->Photo, NoImage());
    EXPECT_EQ(data->PhotoCaption, "");
    // The slot still counts as filled although its bytes do not decode, so the panel reads photo 1
    // of 1. The caption is dropped so that it does not describe a picture that is not shown.
    EXPECT_EQ(data->NumPhotos, 1);
    EXPECT_EQ(data->PhotoNumber, 1);
    // One line for the failure, not several for the same photo, and it names the photo and the
    // preset.
    EXPECT_EQ(log.lines().size(), 1) << log.lines().join("|").toStdString();
    EXPECT_TRUE(log.contains("photo 1 of preset Color : 9 could not be decoded"));
}

class HUDCueBuilder : public HUDBuilders {
protected:
    void SetUp() override
    {
        source.sequence = "1";
        // Cue 12 exists twice: without a part and with two photos, and as part 2 with three. The
        // photo count therefore shows which record was taken.
        addCue("1", "12", "", {1, 2});
        addCue("1", "12", "2", {1, 2, 3});
        // A part of "0" is matched like an empty one, as the lookup of 5.50 in the next test
        // shows.
        addCue("1", "5.50", "0", {3});
    }
};

TEST_F(HUDCueBuilder, TheChannelsFocusCueBeatsThePresetsAndNamesThePanel)
{
    source.presetUUID = addEntry("Color", "7", {}, 0, 0, "5.50");
    source.channelUUID = addEntry("Chan", "c", {}, 4, 0, "12");
    DataPtr data = GetCuePhoto(&source, 2);
    EXPECT_EQ(data->PhotoType, 3);
    EXPECT_EQ(data->PhotoCaption, "cue 12/ photo 2");
    // Two photos, so the record without a part was found and not part 2. The channel's cue 12 is
    // used although the preset names 5.50, and the labels come from the entry that supplied the
    // cue.
    EXPECT_EQ(data->NumPhotos, 2);
    EXPECT_EQ(data->PhotoNumber, 2);
    EXPECT_EQ(data->PresetLabel, "Chan : c");
    EXPECT_EQ(data->ItemType, "CUE");
    EXPECT_EQ(data->ItemNumber, "12");

    // A channel without a focus cue of its own leaves the preset's, and its labels.
    source.channelUUID = addEntry("Chan", "d", {}, 5, 0, "");
    data = GetCuePhoto(&source, 1);
    EXPECT_EQ(data->PhotoCaption, "cue 5.50/0 photo 3");
    EXPECT_EQ(data->NumPhotos, 1);
    EXPECT_EQ(data->PresetLabel, "Color : 7");
    EXPECT_EQ(data->ItemNumber, "5.50");
}

TEST_F(HUDCueBuilder, ACueNotDocumentedInTheMainSequenceShowsTheNoImagePicture)
{
    struct Case {
        // Cue numbers are compared as text: "5.5" does not find the stored "5.50". The other cases
        // are a different sequence, an empty one and a cue that was not recorded.
        const char *sequence, *cue;
    } cases[] = {{"1", "5.5"}, {"2", "12"}, {"", "12"}, {"1", "13"}};
    for (const Case& c : cases) {
        source.sequence = c.sequence;
        source.presetUUID = addEntry("Color", "7", {1}, 0, 0, c.cue);
        const DataPtr data = GetCuePhoto(&source, 1);
        EXPECT_EQ(data->Photo, NoImage()) << c.sequence << "/" << c.cue;
        EXPECT_EQ(data->NumPhotos, 0);
        // A cue that is not found gives photo 0 of 0 but keeps its number in the panel, so the
        // user sees which cue was looked for. The entry's own photo in slot 1 is not used in its
        // place.
        EXPECT_EQ(data->PhotoNumber, 0);
        EXPECT_EQ(data->ItemType, "CUE");
        EXPECT_EQ(data->ItemNumber, c.cue);
    }
}

TEST_F(HUDCueBuilder, WithoutAFocusCueNoQueryRuns)
{
    source.presetUUID = addEntry("Color", "7", {1});
    DataPtr data = GetCuePhoto(&source, 1);
    EXPECT_EQ(data->Photo, NoImage());
    EXPECT_EQ(data->NumPhotos, 0);
    EXPECT_EQ(data->PhotoNumber, 0);
    EXPECT_EQ(data->ItemType, "CUE");
    EXPECT_EQ(data->ItemNumber, "No Cue");
    EXPECT_EQ(data->PresetLabel, "Color : 7");
    // The missing cue is noticed before the show database is asked for, so nothing is queried for
    // such an entry.
    EXPECT_EQ(source.showDBCalls, 0);

    source.presetUUID.clear();
    // With nothing selected the result is still an object with the no-image picture and without
    // texts, not null and not "No Cue".
    data = GetCuePhoto(&source, 1);
    EXPECT_EQ(data->PhotoType, 3);
    EXPECT_EQ(data->Photo, NoImage());
    for (const QString& text : {data->ItemType, data->ItemNumber, data->PresetLabel, data->PresetName, data->PresetNote})
        EXPECT_EQ(text, "");
}

TEST_F(HUDCueBuilder, ACueRecordWithGapsShowsItsFilledSlotsInOrder)
{
    // Positions skip the empty first slot: 1 gives slot 2 and 2 gives slot 3. Asking for 3 is
    // beyond the count of two and falls back to photo 1, as it does for presets.
    addCue("1", "20", "", {2, 3});
    source.presetUUID = addEntry("Color", "7", {}, 0, 0, "20");
    EXPECT_EQ(GetCuePhoto(&source, 1)->PhotoCaption, "cue 20/ photo 2");
    const DataPtr second = GetCuePhoto(&source, 2);
    EXPECT_EQ(second->PhotoCaption, "cue 20/ photo 3");
    EXPECT_EQ(second->PhotoNumber, 2);
    EXPECT_EQ(GetCuePhoto(&source, 3)->PhotoNumber, 1);
}

TEST_F(HUDCueBuilder, AFailedLookupRaisesADatabaseError)
{
    source.presetUUID = addEntry("Color", "7", {}, 0, 0, "12");
    // Taking the table away makes the cue query itself fail. The preset is kept in another table
    // and still loads, so the exception comes from the cue lookup, and it must not be turned into
    // the no-image picture shown for a cue that is merely absent.
    show.exec("ALTER TABLE CueList_CueInfo RENAME TO Gone");
    EXPECT_THROW(GetCuePhoto(&source, 1), DatabaseException);
}

} // namespace
