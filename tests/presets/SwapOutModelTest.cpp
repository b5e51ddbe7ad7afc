/*
 * Checks the functions behind the preset swap-out window: ordering and listing preset entries,
 * stepping through channel or fixture numbers, sizing the photo canvas, finding a row by key, and
 * finding the photo in which a channel is marked. Plain functions are tested from tables of cases.
 * Those that read the show use a fixture that stores preset and channel entries first. Annotation
 * texts are built by a helper, so a case names just the record kind, the field and the value that
 * matter to it.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "presets/swapout/SwapOutModel.h"
#include "records/cues/CCueList_CueInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace SwapOutModel;

// An annotation text with one record per (kind, field, value) after the three header lines.
QString annotation(const std::vector<std::tuple<int, int, QString>>& records, const QString& eol = "\r\n")
{
    // Field numbers count from one, so field 20 is written to index 19; unused fields stay "0".
    // Field 1 holds the record kind.
    QStringList lines{"h1", "h2", "h3"};
    for (const auto& [kind, field, value] : records) {
        QStringList fields(40, QStringLiteral("0"));
        fields[0] = QString::number(kind);
        fields[field - 1] = value;
        // A record of kind 5 holds its segment count in field 15, and the channel stands four
        // fields further on for each segment. Field 27 gives (27 - 19) / 4 = 2 segments, and field
        // 19 gives none.
        if (kind == 5)
            fields[14] = QString::number((field - 19) / 4);
        lines << fields.join(',');
    }
    return lines.join(eol);
}

// Adds to the command fixture a helper that stores a channel entry together with the preset entry
// it refers to.
class SwapOutModelTest : public CommandsTest {
public:
    QString channelEntry(int64_t channel, int64_t fixture, int64_t priority = 0, bool unused = false,
                         const QString& fixtureType = QStringLiteral("Spot"), int64_t order = 0)
    {
        // The counter gives each call a new preset name and ID, so entries made within one test do
        // not share a preset.
        auto preset = storedEntry(*this, QStringLiteral("P%1").arg(++mCount));
        auto e = newEntry(*this, preset->PresetName, preset->UUID);
        e->PresetType = QStringLiteral("IP");
        e->PresetID = QString::number(mCount);
        e->ChannelNumber = channel;
        e->FixtureNumber = fixture;
        e->Priority = priority;
        e->PresetUnused = unused;
        e->FixtureType = fixtureType;
        e->PresetOrder = order;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    int mCount = 0;
};

TEST(SwapOutOrderTest, EachPopupTextHasAFixedOrderAndOnlyPriorityFollowsTheDirection)
{
    // The clause goes into an ORDER BY, so a popup text has to match as a whole, whatever its
    // letter case; other text gives no clause. With reverse set, Priority turns from DESC to ASC,
    // also where it is the second key, while the first key of the other orders stays ascending.
    struct Case {
        const char* text;
        bool reverse;
        std::optional<QString> clause;
    } cases[] = {
        {"Focus Order", true, "PresetOrder ASC"},
        {"Preset ID", true, "PresetIDAsNumeric ASC"},
        {"focus cue", false, "CueAsNumeric ASC, Priority DESC"},
        {"Set", true, "Scenery ASC, Priority ASC"},
        {"Priority", false, "Priority DESC"},
        {"Priority; DROP TABLE x", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderClause(c.text, c.reverse), c.clause) << c.text;
}

TEST_F(SwapOutModelTest, ListsTheNumbersEntriesHidingIgnoredOnesOnRequest)
{
    // Channel 101 has priorities 1, 6 and 0. The entry with 6 has no fixture type and the one with
    // 0 is marked unused, so the type and the hiding can be told apart in the result.
    channelEntry(101, 7, 1);
    channelEntry(101, 7, 6, false, QString());
    channelEntry(101, 8, 0, true, QStringLiteral("Wash")); // listed last
    channelEntry(102, 7, 2);

    const PresetList hidden = LoadPresetList(101, true, true, "Priority", false);
    ASSERT_EQ(hidden.rows.size(), 2u);
    EXPECT_EQ(hidden.rows[0].priority, 6) << "highest priority first unless reversed";
    EXPECT_EQ(hidden.rows[1].priority, 1);
    // The entries come in the order 6, 1, 0, and their types are none, Spot and Wash. The last one
    // decides, although its own row is hidden.
    EXPECT_EQ(hidden.fixtureType.value_or("?"), "Wash") << "an ignored entry still names the type";
    EXPECT_EQ(CountText(hidden.rows.size()), "2 Presets displayed.");

    // Reversed and with unused entries included, the entry with priority 0 comes first.
    const PresetList all = LoadPresetList(101, true, false, "Priority", true);
    ASSERT_EQ(all.rows.size(), 3u);
    EXPECT_EQ(all.rows.front().priority, 0);
    EXPECT_FALSE(all.rows.front().presetUUID.isEmpty());

    // Fixture 7 occurs in two entries of channel 101 and one of channel 102.
    EXPECT_EQ(LoadPresetList(7, false, false, "Focus Order", false).rows.size(), 3u) << "fixture mode";

    const PresetList none = LoadPresetList(55, true, false, "Priority", false);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.fixtureType.has_value()) << "the label keeps its text";
    EXPECT_EQ(CountText(0), "No Presets to display.");
    // A popup text without an order clause gives an empty list, even though channel 101 has
    // entries.
    EXPECT_TRUE(LoadPresetList(101, true, false, "Colour", false).rows.empty());
}

TEST_F(SwapOutModelTest, SteppingListsHoldEveryDocumentedNumberOncePresetEntriesIncluded)
{
    // Stored out of order and with channel 5 twice; the lists must come back sorted as numbers, 10
    // after 5, with each number once. The 0 among the channels comes from the preset entries,
    // which have no channel.
    channelEntry(10, 3);
    channelEntry(1, 3);
    channelEntry(5, 0);
    channelEntry(5, 4);
    storedEntry(*this, "preset entry without a channel");
    EXPECT_EQ(LoadNumbers(true), (std::vector<int64_t>{0, 1, 5, 10}));
    EXPECT_EQ(LoadNumbers(false), (std::vector<int64_t>{0, 3, 4}));
}

TEST(SwapOutStepperTest, StepsFromTheNearestNumberWithoutWrapping)
{
    Stepper s;
    EXPECT_FALSE(s.Next());
    EXPECT_FALSE(s.Previous());
    s.SetList({1, 5, 10});
    // 3 is not in the list, so the pointer goes to the next higher number, 5, and Next then gives
    // 10.
    s.PointAt(3);
    EXPECT_EQ(s.Next(), 10);
    EXPECT_FALSE(s.Next());
    // The failed Next left the pointer on 10, so Previous gives 5.
    EXPECT_EQ(s.Previous(), 5);
    EXPECT_EQ(s.Previous(), 1);
    EXPECT_FALSE(s.Previous());
    s.PointAt(50);
    EXPECT_EQ(s.Current(), 1) << "a number above the list leaves the pointer where it was";
    EXPECT_EQ(s.Next(), 5);
}

TEST(SwapOutCanvasTest, FitsThePhotoShapeIntoTheGroup)
{
    // The group loses 20 in width and 66 in height, and the largest 4:3 area that fits is used,
    // rounded down. For 644 x 506 the height limits: 506 - 66 = 440, and 440 * 4 / 3 = 586. For
    // 500 x 506 the width limits: 480, and 480 * 3 / 4 = 360. A group smaller than the margins
    // still gives 1 x 1.
    struct Case {
        QSize group, canvas;
    } cases[] = {{{644, 506}, {586, 440}}, {{500, 506}, {480, 360}}, {{644, 400}, {445, 334}}, {{10, 10}, {1, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(CanvasSize(c.group), c.canvas) << c.group.width() << "x" << c.group.height();
}

TEST(SwapOutSelectTest, FindsTheRowByTypeAndIdOrIdAlone)
{
    std::vector<Row> rows(3);
    rows[0].type = "IP";
    rows[0].id = "5";
    rows[1].type = "FP";
    // The trailing blank is ignored in the comparison, so the key "5" fits rows 0 and 1, and the
    // later one is returned. "ip , 5" also compares the type, without regard to case or blanks,
    // and finds row 0. IDs are compared as text, so "5.0" finds nothing.
    rows[1].id = "5 ";
    rows[2].type = "IP";
    rows[2].id = "6";
    struct Case {
        const char* key;
        int row;
    } cases[] = {{"ip , 5", 0}, {"5", 1}, {"a,b,c", -1}, {"IP,7", -1}, {"5.0", -1}, {"", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FindPresetRow(rows, c.key), c.row) << c.key;
    // Two commas leave type and ID empty, so only a row without an ID matches.
    rows.push_back(Row{});
    rows.back().type = "CP";
    // A blank ID counts as empty. The type CP does not get in the way, since an empty type in the
    // key matches on the ID alone.
    rows.back().id = " ";
    EXPECT_EQ(FindPresetRow(rows, "a,b,c"), 3);
    EXPECT_EQ(FindPresetRow(rows, ","), 3);
    EXPECT_EQ(FindPresetRow({}, "5"), -1);
}

TEST(SwapOutMarksTest, FindsTheChannelMarkedInAnAnnotation)
{
    // Kinds 1, 2 and 3 keep the channel in field 20, kind 6 in field 24, and kind 5 behind its
    // segments. In the mixed case each of \r, \n and \r\n has to end one line; if \r did not, the
    // record would be third and be skipped as a header.
    struct Case {
        const char* name;
        QString text;
        int64_t channel;
        bool found;
    } cases[] = {
        {"oval", annotation({{2, 20, "12"}}), 12, true},
        {"text", annotation({{6, 24, "7"}}), 7, true},
        {"figure of two segments", annotation({{5, 27, "9"}}), 9, true},
        {"figure without segments", annotation({{5, 19, "8"}}), 8, true},
        {"cut toward zero", annotation({{1, 20, "-0.5"}}), 0, true},
        {"other kinds mark nothing", annotation({{4, 20, "12"}}), 12, false},
        {"header lines are skipped", QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,12"), 12, false},
        {"mixed line ends", QStringLiteral("h1\rh2\nh3\r\n") + annotation({{3, 20, "4"}}).section("\r\n", 3), 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsChannelInVectorData(c.channel, c.text), c.found) << c.name;
}

TEST(SwapOutMarksTest, FirstFilledSlotThatMarksTheChannel)
{
    PhotoSlots slots;
    // Slot numbers in the results count from one while the array counts from zero, so index 3 is
    // reported as 4, and 0 is left to mean that no photo marks the channel.
    slots[0].annotation = annotation({{1, 20, "101"}}); // no picture: not examined
    slots[1].picture = "x";
    slots[3].picture = "y";
    slots[3].annotation = annotation({{1, 20, "101"}});
    EXPECT_EQ(ChannelIsInPhotos(101, slots), 4);
    EXPECT_EQ(ChannelIsInPhotos(102, slots), 0);
    EXPECT_EQ(FilledSlots(slots), (std::vector<int>{2, 4}));
}

TEST_F(SwapOutModelTest, LoadsTheSelectedRowsPhotosOfBothEntries)
{
    auto preset = storedEntry(*this, "Front");
    preset->Notes = "preset note";
    preset->Image2 = testPhoto(40);
    preset->Image2Caption = "wide";
    preset->Save();
    auto channel = newEntry(*this, "Front", preset->UUID);
    channel->ChannelNumber = 101;
    channel->Image1 = testPhoto(30);
    channel->Image3 = testPhoto(20);
    channel->Image3UseReference = 4;
    channel->Save();

    const RowPhotos photos = LoadRowPhotos(channel->UUID, preset->UUID);
    // Each entry fills its own set of slots: photos 1 and 3 belong to the channel entry and photo
    // 2 to the preset entry, so a mix-up between the two would show here.
    EXPECT_EQ(FilledSlots(photos.channel), (std::vector<int>{1, 3}));
    EXPECT_EQ(photos.channel[2].picture, testPhoto(20).bytes());
    EXPECT_EQ(photos.channel[2].referenceID, 4);
    EXPECT_EQ(FilledSlots(photos.preset), (std::vector<int>{2}));
    EXPECT_EQ(photos.preset[1].caption, "wide");
    EXPECT_EQ(photos.presetNote, "preset note");

    // A missing preset entry leaves the preset's slots empty and does not keep the channel's
    // photos from loading.
    const RowPhotos orphan = LoadRowPhotos(channel->UUID, "NO SUCH ENTRY");
    EXPECT_EQ(FilledSlots(orphan.channel).size(), 2u);
    EXPECT_TRUE(FilledSlots(orphan.preset).empty());
}

TEST_F(SwapOutModelTest, CuePhotosComeFromTheCuesOwnRowOnly)
{
    // Each row stores its photo in the same slot but with another width, so the bytes found tell
    // which row was read.
    auto cue = [&](const QString& number, const QString& part, int width) {
        CCueList_CueInfo c(show.db, CCueList_CueInfo::kTableName);
        c.SequenceID = "1";
        c.CueNumber = number;
        c.Part = part;
        c.Image2 = testPhoto(width);
        c.Save();
        EXPECT_FALSE(c.Error()) << c.ErrorMessage().toStdString();
        return c.UUID;
    };
    cue("5", "1", 20);
    const QString nullPart = cue("5", "9", 24);
    // In SQL a NULL Part is not equal to an empty one, so this row must not be taken for the cue's
    // own row.
    ASSERT_TRUE(show.db->SQLExecute("UPDATE CueList_CueInfo SET Part = NULL WHERE UUID = '" + nullPart + "'"));
    cue("5", "", 30);
    // Cue numbers are compared as text: "5.0" is a different cue from "5".
    cue("5.0", "", 40);

    const PhotoSlots slots = LoadCuePhotos("1", "5");
    EXPECT_EQ(FilledSlots(slots), (std::vector<int>{2}));
    EXPECT_EQ(slots[1].picture, testPhoto(30).bytes());
    EXPECT_TRUE(FilledSlots(LoadCuePhotos("2", "5")).empty());
    EXPECT_TRUE(FilledSlots(LoadCuePhotos("1", "6")).empty());
}

} // namespace
