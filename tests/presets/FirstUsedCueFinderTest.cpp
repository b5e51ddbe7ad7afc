/*
 * Checks how a preset reference is spelled for each console format and which cue is the first to
 * use a reference. Every finder case writes its rows to newly created tracked data, asks by direct
 * query, then builds the index and asks again; both answers must equal the same expected cue. A
 * change to one lookup therefore has to be matched in the other. The last test covers a finder
 * that has no database at all.
 */
#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "presets/documentation/FirstUsedCueFinder.h"
#include "presets/documentation/PresetReference.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The middle fields are the arguments of PresetReference::For, while text and family are the
// result expected from them. An empty text means that the inputs name no preset.
struct ReferenceCase {
    const char* what;
    int64_t format;
    const char* type;
    const char* id;
    const char* name;
    const char* text;
    PresetReference::Family family;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.what; }

class PresetReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

// The family is checked as well as the text because equal texts can differ in it: "CP 7" belongs
// to Preset in format 3 and to PresetID in format 6.
TEST_P(PresetReferenceTest, NamesThePresetAsTheTrackedDataDo)
{
    const ReferenceCase& c = GetParam();
    const PresetReference r = PresetReference::For(c.format, c.type, c.id, c.name);
    EXPECT_EQ(r.Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(r.family(), c.family);
}

using F = PresetReference::Family;
// Format 3 ignores the case of the type, so "color palette" with 7 still gives "CP 7". Format 4
// joins the part of the type before its full stop to the ID: "4.Gobo" and 12 give "4.12", while
// "Gobo" has no full stop and is kept whole as "Gobo.3". Format 6 accepts the bare word "Color"
// but not "Color Palette". Formats 5 and 0 use the name and ignore type and ID.
INSTANTIATE_TEST_SUITE_P(
    Formats, PresetReferenceTest,
    ::testing::Values(ReferenceCase{"EosColourPalette", 3, "Color Palette", "7", "Red", "CP 7", F::Preset},
                      ReferenceCase{"EosTypeInLowerCase", 3, "color palette", "7", "Red", "CP 7", F::Preset},
                      ReferenceCase{"EosPreset", 3, "Preset", "12.5", "", "Preset 12.5", F::Preset},
                      ReferenceCase{"EosIntensityPalette", 3, "Intensity Palette", "2", "", "IP 2", F::Preset},
                      ReferenceCase{"EosUnknownTypeNamesNothing", 3, "Effect", "2", "Chase", "", F::Preset},
                      ReferenceCase{"GrandMA2TypeBeforeItsFullStop", 4, "4.Gobo", "12", "", "4.12", F::PresetID},
                      ReferenceCase{"GrandMA2TypeWithoutFullStop", 4, "Gobo", "3", "", "Gobo.3", F::PresetID},
                      ReferenceCase{"Vx76ColourWord", 6, "Color", "7", "", "CP 7", F::PresetID},
                      ReferenceCase{"Vx76BeamWord", 6, "beam", "1", "", "BP 1", F::PresetID},
                      ReferenceCase{"Vx76PaletteWordsNameNothing", 6, "Color Palette", "7", "", "", F::PresetID},
                      ReferenceCase{"Vx76BeamPaletteNamesNothing", 6, "beam palette", "2", "", "", F::PresetID},
                      ReferenceCase{"Vx76IntensityNamesNothing", 6, "Intensity Palette", "7", "", "", F::PresetID},
                      ReferenceCase{"Hog4ByNameWithApostrophe", 5, "Color", "7", "Bob's Red", "Bob's Red", F::Preset},
                      ReferenceCase{"NoConsoleDataByName", 0, "Color", "7", "Red", "Red", F::Preset}));

// Tracked rows of the main show cue list "1" (and others), written in the
// order of the table; the slot is (family, number).
struct TrackedRow {
    // A 0 is written to the table as the number 0, not as null.
    int64_t channel, fixture;
    const char* sequence;
    const char* cue;
    double level;
    // Carries both halves of the slot: ParameterPresetID100 is slot 100 of the PresetID family.
    const char* column;
    const char* reference;
};

struct FinderCase {
    const char* what;
    std::vector<TrackedRow> rows;
    double lowestOn;
    int64_t channel, fixture;
    PresetReference reference;
    // An empty text means no cue was found. It also matches a null QString, since Qt compares null
    // and empty strings as equal.
    const char* expected;
};

void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.what; }

class FirstUsedCueFinderTest : public ::testing::TestWithParam<FinderCase> {};

const PresetReference kCP7(QStringLiteral("CP 7"), F::Preset);

TEST_P(FirstUsedCueFinderTest, TheIndexAnswersAsTheQuery)
{
    const FinderCase& c = GetParam();
    auto tracked = CTrackedCueData::Create();
    auto db = tracked->Connection();
    // Rows go in one at a time in the order listed, which the case with equal cue numbers depends
    // on.
    for (const TrackedRow& r : c.rows) {
        const QString cue = QString::fromLatin1(r.cue);
        // The column name is put in as text because SQL cannot bind a name as a parameter. The cue
        // is stored twice, as written and as a number, so "5.0" and "5" tie in numeric order but
        // still come back spelled differently.
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, "
                                                  "CueNumberAsNumeric, DimmerLevelTracked, %1) VALUES (%2, %3, '%4', '%5', "
                                                  "%6, %7, '%8')")
                                       .arg(QLatin1String(r.column))
                                       .arg(r.channel)
                                       .arg(r.fixture)
                                       .arg(QLatin1String(r.sequence), cue)
                                       .arg(cue.toDouble())
                                       .arg(r.level)
                                       .arg(QLatin1String(r.reference))))
            << db->ErrorMessage().toStdString();
    }
    FirstUsedCueFinder finder(db, QStringLiteral("1"), c.lowestOn);
    // The direct query is asked before the index exists, so its answer cannot come from the index.
    EXPECT_EQ(finder.QueryFirstUsedCue(c.channel, c.fixture, c.reference), QString::fromLatin1(c.expected));
    ASSERT_TRUE(finder.BuildIndex());
    EXPECT_EQ(finder.FirstUsedCue(c.channel, c.fixture, c.reference), QString::fromLatin1(c.expected));
}

// In the first case cue 2 is the lowest but its level 0 is not above the limit 0, so cue 5 wins
// over cue 9 although it was written later and sits in another slot. With a limit of 10, level 10
// is passed over and level 11 counts. Channel 0 is compared like any other number: fixture 12 with
// channel 0 gives cue 8, not cue 3 of channel 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstUsedCueFinderTest,
    ::testing::Values(
        FinderCase{"TheFirstCueWithTheIntensityOn",
                   {{5, 0, "1", "9", 80, "ParameterPreset4", "CP 7"},
                    {5, 0, "1", "2", 0, "ParameterPreset4", "CP 7"},
                    {5, 0, "1", "5", 50, "ParameterPreset1", "CP 7"}},
                   0,
                   5,
                   0,
                   kCP7,
                   "5"},
        FinderCase{"ALevelEqualToTheLowestOnDoesNotCount",
                   {{5, 0, "1", "2", 10, "ParameterPreset1", "CP 7"}, {5, 0, "1", "4", 11, "ParameterPreset1", "CP 7"}},
                   10,
                   5,
                   0,
                   kCP7,
                   "4"},
        FinderCase{"TheLastSlotOfTheIDFamily",
                   {{5, 0, "1", "3", 100, "ParameterPreset100", "CP 7"}, {5, 0, "1", "6", 100, "ParameterPresetID100", "CP 7"}},
                   0,
                   5,
                   0,
                   PresetReference(QStringLiteral("CP 7"), F::PresetID),
                   "6"},
        FinderCase{"AnotherSequenceOrChannelGivesNothing",
                   {{5, 0, "2", "3", 100, "ParameterPreset1", "CP 7"}, {6, 0, "1", "3", 100, "ParameterPreset1", "CP 7"}},
                   0,
                   5,
                   0,
                   kCP7,
                   ""},
        FinderCase{"AFixtureOnlyEntrySearchesChannelZero",
                   {{0, 12, "1", "8", 100, "ParameterPreset1", "CP 7"}, {5, 12, "1", "3", 100, "ParameterPreset1", "CP 7"}},
                   0,
                   0,
                   12,
                   kCP7,
                   "8"},
        FinderCase{"EqualCueNumbersInTheOrderWritten",
                   {{5, 0, "1", "5.0", 100, "ParameterPreset1", "CP 7"}, {5, 0, "1", "5", 100, "ParameterPreset2", "CP 7"}},
                   0,
                   5,
                   0,
                   kCP7,
                   "5.0"},
        FinderCase{"ReferencesCompareExactly", {{5, 0, "1", "3", 100, "ParameterPreset1", "cp 7"}}, 0, 5, 0, kCP7, ""},
        FinderCase{
            "AnEmptyReferenceNamesNothing", {{5, 0, "1", "3", 100, "ParameterPreset1", ""}}, 0, 5, 0, PresetReference(), ""},
        FinderCase{"NoChannelAndNoFixtureMatchesRowsOfNeither",
                   {{0, 0, "1", "3", 100, "ParameterPreset1", "CP 7"}, {0, 12, "1", "2", 100, "ParameterPreset1", "CP 7"}},
                   0,
                   0,
                   0,
                   kCP7,
                   "3"}));

TEST(FirstUsedCueFinderWithoutData, AnswersEmpty)
{
    // With a null database the lookup is asked before any index is built and must still answer
    // empty. The failed build must not leave the finder claiming to have an index.
    FirstUsedCueFinder finder(nullptr, QStringLiteral("1"), 0);
    EXPECT_EQ(finder.FirstUsedCue(5, 0, kCP7), QString());
    EXPECT_FALSE(finder.BuildIndex());
    EXPECT_FALSE(finder.HasIndex());
}

} // namespace
