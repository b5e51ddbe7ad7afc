/*
 * Pins, table by table, how the MA1 import reads its texts: export file names, channel and fixture
 * designations, and value cells. Each table row pairs an input with the exact expected result, odd
 * spellings included. The second test also hands parsed designations to DecideBlock, which says
 * whether a line joins the open block, ends it or starts the first one.
 */
#include "imports/ma1/MA1Text.h"
#include "imports/ma1/thrdImportMA1Sequence.h"

#include <gtest/gtest.h>

using namespace MA1;

TEST(MA1Names, FileNamesGiveSequencesGroupsAndPresetTypes)
{
    struct Case {
        const char* name;
        const char* sequenceID;
        int64_t sequenceIndex;
        const char* group;
        const char* presetType;
    };
    // In the sequence ID the first two quotes become < and >; in the group and the preset type
    // they vanish, and a third quote stays. The index needs a number standing as its own word: Seq
    // 12 gives 12, Seq12 gives 0. A leading Devices drops out of the group and a leading Presets
    // out of the preset type, then the first space left turns into a dot.
    const Case cases[] = {
        {"Seq 3 'Main'.csv", "Seq 3 <Main>", 3, "Seq.3 Main", "Seq.3 Main"},
        {"Seq 12.csv", "Seq 12", 12, "Seq.12", "Seq.12"},
        {"Seq12.csv", "Seq12", 0, "Seq12", "Seq12"},
        {"SEQ 4.CSV", "SEQ 4", 4, "SEQ.4", "SEQ.4"},
        {"Seq 1 'a'b'.csv", "Seq 1 <a>b'", 1, "Seq.1 ab'", "Seq.1 ab'"},
        {"Devices 12 'Wash Lights'.csv", "Devices 12 <Wash Lights>", 12, "12.Wash Lights", "Devices.12 Wash Lights"},
        {"Devices 1 Spots", "Devices 1 Spots", 1, "1.Spots", "Devices.1 Spots"},
        {"Presets 3 Color.csv", "Presets 3 Color", 3, "Presets.3 Color", "3.Color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SequenceIDFromName(c.name), c.sequenceID);
        EXPECT_EQ(SequenceIndexFromName(c.name), c.sequenceIndex);
        EXPECT_EQ(DeviceGroupFromName(c.name), c.group);
        EXPECT_EQ(PresetTypeFromName(c.name), c.presetType);
    }
    // The leading Seq decides although Presets follows it, and case does not matter.
    EXPECT_EQ(KindOfName("Seq 1 Presets.csv"), FileKind::Sequence);
    EXPECT_EQ(KindOfName("my presets.csv"), FileKind::Presets);
    EXPECT_EQ(KindOfName("devices.CSV"), FileKind::Devices);
    EXPECT_EQ(KindOfName("Groups.csv"), FileKind::None);
}

TEST(MA1Names, DesignationsAndBlockChanges)
{
    struct Case {
        const char* field;
        bool channelWord, fixtureWord;
        int64_t channel, fixture;
        const char* progress;
    };
    // Here -1 means no number was taken, and 0 that the word was found but no number could be read
    // after it, as in Ch12. Without spaces around the slash the channel still reads as 12 but the
    // fixture becomes 0.
    const Case cases[] = {
        {"Ch 12", true, false, 12, -1, "Channel : 12"},
        {"ch 12", true, false, 12, -1, "Channel : 12"},
        {"Ch12", true, false, 0, -1, "Channel : 0"},
        {"Ch 12.7", true, false, 12, -1, "Channel : 12"},
        {"Fix 3", false, true, -1, 3, "Fixture : 3"},
        {"Ch 12 / Fix 3", true, true, 12, 3, "Channel/Fixture : 12 / 3"},
        {"Ch 12/Fix 3", true, true, 12, 0, "Channel/Fixture : 12 / 0"},
        {"Fix 3 / Ch 12", true, true, -1, -1, "Channel/Fixture : -1 / -1"},
        {"Ch 12 / Fix 3 / x", true, true, -1, -1, ""},
        {"", false, false, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const RowIdentity row = ReadDesignation(c.field);
        EXPECT_EQ(row.NamesChannel, c.channelWord);
        EXPECT_EQ(row.NamesFixture, c.fixtureWord);
        EXPECT_EQ(row.Channel, c.channel);
        EXPECT_EQ(row.Fixture, c.fixture);
        EXPECT_EQ(row.progressText, c.progress);
    }
    // This block holds channel 5 and fixture 1, so Fix 7 ends it. An empty designation joins,
    // which is how continuation lines stay with their channel.
    const BlockIdentity channel5{3, 5, 1};
    EXPECT_EQ(DecideBlock(ReadDesignation("Ch 5 / Fix 2"), channel5), BlockStep::Join); // only channels compared
    EXPECT_EQ(DecideBlock(ReadDesignation("Ch 5"), channel5), BlockStep::Join);
    EXPECT_EQ(DecideBlock(ReadDesignation("Fix 7"), channel5), BlockStep::FinishBlock);
    EXPECT_EQ(DecideBlock(ReadDesignation("Ch 6"), channel5), BlockStep::FinishBlock);
    EXPECT_EQ(DecideBlock(ReadDesignation("Ch 6"), BlockIdentity{}), BlockStep::StartBlock);
    EXPECT_EQ(DecideBlock(ReadDesignation("Fix 7"), BlockIdentity{2, -1, 7}), BlockStep::Join);
    EXPECT_EQ(DecideBlock(ReadDesignation("Ch 1"), BlockIdentity{2, -1, 7}), BlockStep::FinishBlock);
    EXPECT_EQ(DecideBlock(ReadDesignation(""), channel5), BlockStep::Join);
}

TEST(MA1Names, ValueCellsSplitIntoPresetAndValue)
{
    struct Case {
        const char* field;
        const char* value;
        const char* preset;
    };
    // Without brackets the whole cell is both preset and value. With them, the first bracketed
    // part is the value and the text around it the preset, losing trailing but not leading spaces.
    const Case cases[] = {
        {"", "", ""},           {"(50)", "50", ""},        {"abc (50)", "50", "abc"},
        {"50", "50", "50"},     {"(5 0)", "5 0", "(5 0)"}, {"abc (50) def", "50", "abc  def"},
        {"(a)(b)", "a(b)", ""}, {" x (1)", "1", " x"},     {"   ", "   ", "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QString preset, value;
        SplitValueCell(c.field, preset, value);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(preset, c.preset);
    }
}
