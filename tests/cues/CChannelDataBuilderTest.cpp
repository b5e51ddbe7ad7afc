/*
 * Checks how one unit's stored cue rows are turned into the wide ChannelData scratch table, by
 * comparing whole columns and the returned counters with literal expectations. A test fills an
 * in-memory show, then build() selects the unit's rows and hands them, with the show database and
 * the options, to the builder; col() reads the result back. Some tests loop over cases by
 * assigning a new database to show.db while the scratch table stays, so a build has to replace the
 * rows of the one before. The flag columns hold added bits: 1 absolute, 2 live move, 4 redundant
 * move, 8 absolute intensity, 16 effect.
 */
#include "ChannelDataShow.h"

#include "platform/runtime/OrvException.h"

using namespace channeldata;

namespace {

// googletest creates a new fixture object for each TEST_F, so tests share no rows; within one test
// both databases last across calls to build().
class ChannelDataBuild : public ::testing::Test {
protected:
    // The defaults, unit 5 in sequence "1" matched by channel, are the same as those of Cue, so a
    // test that leaves both alone finds its own rows.
    CChannelDataBuilder::Result build(int64_t format, bool all = false, const char* controlType = "tracking",
                                      const char* sequence = "1", int64_t unit = 5, bool fixture = false)
    {
        CChannelDataBuilder::Options o;
        o.consoleDataFormat = format;
        o.consoleControlType = QString::fromLatin1(controlType);
        o.sequence = QString::fromLatin1(sequence);
        o.unit = unit;
        o.fixtureMode = fixture;
        o.displayAllCues = all;
        // The query takes the same unit, fixture switch and sequence as the options, so the rows
        // handed over belong to the unit the builder is told about.
        auto rs = show.rows(unit, fixture, sequence);
        return CChannelDataBuilder(show.db, scratch, o).Build(rs.get());
    }
    QStringList col(const char* name) { return column(*scratch, QString::fromLatin1(name)); }

    Show show;
    std::shared_ptr<SQLiteDatabase> scratch = scratchDB();
};

TEST(ChannelDataTable, TheScratchTableHas705ColumnsInGroupOrder)
{
    const QString sql = CChannelDataBuilder::CreateTableSQL();
    // The exact length pins the groups between the checked start and end: 160 characters of head,
    // 100 groups of 180, and 644 for the extra digits in groups 10 to 100, which makes 18804.
    EXPECT_EQ(sql.size(), 18804);
    EXPECT_TRUE(sql.startsWith(QStringLiteral(
        "CREATE TABLE ChannelData ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, CueNumber varchar,Part varchar,"
        "NumParameters integer,DimmerParameterNumber integer,ParameterName1 varchar,ParameterPreset1 varchar,"
        "ParameterValue1 varchar,ParameterTracked1 Boolean,ParameterFlags1 integer,ParameterEffectText1 varchar,"
        "ParameterEffectData1 varchar,ParameterName2 varchar")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral("ParameterEffectData100 varchar)")));

    auto db = scratchDB();
    auto info = db->SQLSelect(QStringLiteral("PRAGMA table_info(ChannelData)"));
    ASSERT_TRUE(info);
    // Five leading columns plus 100 groups of seven make 705.
    ASSERT_EQ(info->RecordCount(), 705);
    QStringList names;
    for (info->MoveFirst(); !info->AfterLastRow(); info->MoveNext())
        names << info->FieldText(QStringLiteral("name"));
    EXPECT_EQ(names.mid(0, 6),
              (QStringList{"rowID", "CueNumber", "Part", "NumParameters", "DimmerParameterNumber", "ParameterName1"}));
    // Group 100 starts at index 5 + 99 * 7 = 698.
    EXPECT_EQ(names.mid(698), (QStringList{"ParameterName100", "ParameterPreset100", "ParameterValue100", "ParameterTracked100",
                                           "ParameterFlags100", "ParameterEffectText100", "ParameterEffectData100"}));
}

TEST_F(ChannelDataBuild, ShowAllCuesAddsTheCuesWithoutDataCarryingWhatTheChannelHolds)
{
    show.cueList({1, 2, 3, 4});
    // Data exist for cues 2 and 4, so cue 1 tests a gap before the data and cue 3 a gap between
    // two rows.
    show.add({{2, {{"Pan"}, {"Colour", "CP 3"}}}, {4, {{"Pan"}, {"Colour"}}}});

    build(kEos, true);
    EXPECT_EQ(col("CueNumber"), (QStringList{"1", "2", "3", "4"}));
    // Cue 3 is filled with the CP 3 held since cue 2, and cue 4, which stores no colour preset,
    // shows the same one.
    EXPECT_EQ(col("ParameterPreset2"), (QStringList{"", "CP 3", "CP 3", "CP 3"}));
    EXPECT_EQ(col("ParameterTracked2"), (QStringList{"1", "0", "1", "1"}));
    // Nothing precedes cue 1, so its parameter names have to come from a later data row.
    EXPECT_EQ(col("ParameterName2"), (QStringList{"Colour", "Colour", "Colour", "Colour"}));
    // Catch-up rows copy no value and carry no flags.
    EXPECT_EQ(col("ParameterFlags2"), (QStringList{"", "1", "", "0"}));
    EXPECT_EQ(col("DimmerParameterNumber"), (QStringList{"", "0", "", "0"}));

    // Without the option the gaps are left out, and the four rows of the first build are gone.
    build(kEos, false);
    EXPECT_EQ(col("CueNumber"), (QStringList{"2", "4"}));
}

TEST_F(ChannelDataBuild, ADataRowOutsideTheCueListDoesNotSwallowTheNextCue)
{
    show.cueList({1, 2, 4, 5, 6.5});
    // Cue 3 has data but is missing from the list, which steps from 2 to 4. The merge must write
    // it in between and still keep cue 4 for its own row.
    show.add({{2, {{"Pan", "P 1"}}}, {3, {{"Pan"}}}});
    build(kEos, true);
    EXPECT_EQ(col("CueNumber"), (QStringList{"1", "2", "3", "4", "5", "6.5"}));
    // Trailing rows carry the last preset and take the last row's count.
    EXPECT_EQ(col("ParameterPreset1"), (QStringList{"", "P 1", "P 1", "P 1", "P 1", "P 1"}));
    EXPECT_EQ(col("NumParameters"), (QStringList{"1", "1", "1", "1", "1", "1"}));
    // Cue 1 borrows its name from the data that follow, while 4, 5 and 6.5 have no later row to
    // take one from.
    EXPECT_EQ(col("ParameterName1"), (QStringList{"Pan", "Pan", "Pan", "", "", ""}));
}

TEST_F(ChannelDataBuild, CueListPartsAndDataPartsAreWrittenTheirOwnWay)
{
    show.cueList({1});
    show.cueList({2}, "1", "3");
    show.add({{3, {{"Pan"}}, 0, 0, "0"}});
    build(kEos, true);
    EXPECT_EQ(col("CueNumber"), (QStringList{"1", "2", "3"}));
    // A part of "0" from the cue list comes out blank and "3" stays, whereas a "0" in the data row
    // is written as it is.
    EXPECT_EQ(col("Part"), (QStringList{"", "3", "0"}));
}

TEST_F(ChannelDataBuild, ConsoleRulesDecideWhatTracks)
{
    struct Case {
        const char* what;
        int64_t format;
        const char* controlType;
        const char* sequence;
        QStringList presets, tracked;
    };
    // Data stand in cues 2 and 3, so the first and last entry of each list are filled cues. Cue 3
    // stores no preset and shows whether P 3 carries. Hog 4 differs at the end: it carries into
    // cue 3 but leaves the trailing cue 4 blank.
    const Case cases[] = {
        {"Eos tracks", kEos, "tracking", "1", {"", "P 3", "P 3", "P 3"}, {"1", "0", "1", "1"}},
        {"Eos SUBS stores only what the cue stores", kEos, "tracking", "SUBS", {"", "P 3", "", ""}, {"0", "0", "0", ""}},
        {"eos subs in any letter case", kEos, "tracking", "subs", {"", "P 3", "", ""}, {"0", "0", "0", ""}},
        {"Vx76 tracking", kVx76, "Tracking", "1", {"", "P 3", "P 3", "P 3"}, {"1", "0", "1", "1"}},
        {"Vx76 intensity never tracks", kVx76, "intensity", "1", {"", "P 3", "", ""}, {"0", "0", "0", ""}},
        {"Hog 4 tracks", kHog4, "intensity", "1", {"", "P 3", "P 3", ""}, {"1", "0", "1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show s;
        s.cueList({1, 2, 3, 4}, c.sequence);
        s.add({{2, {{"Pan", "P 3"}}, 0, 0, "", 5, 0, c.sequence}, {3, {{"Pan"}}, 0, 0, "", 5, 0, c.sequence}});
        // rows() and the builder both read through show.db, so this one assignment switches the
        // whole case to its own show.
        show.db = s.db;
        build(c.format, true, c.controlType, c.sequence);
        EXPECT_EQ(col("CueNumber"), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(col("ParameterPreset1"), c.presets);
        EXPECT_EQ(col("ParameterTracked1"), c.tracked);
    }
}

TEST_F(ChannelDataBuild, GrandMA2EffectsShowTheirTextAndCarryIt)
{
    show.cueList({1, 2, 3, 4});
    // Lit throughout, so no dark value is judged.
    show.add({{1, {{"Pos", "Position 3", "", "3", "Circle", "12"}}, 50},
              {2, {{"Pos"}}, 50},
              {4, {{"Pos", "Position 5", "", "5"}}, 50}});
    build(kGrandMA2, true);
    // Cue 3 has no data row, so the combined effect text carried from cue 1 lands in the preset
    // column and the effect text stays blank. Position 5 in cue 4 replaces preset and effect
    // together.
    EXPECT_EQ(col("ParameterPreset1"), (QStringList{"Position 3", "Position 3", "(EFX: 12 Circle) Position 3", "Position 5"}));
    EXPECT_EQ(col("ParameterEffectText1"), (QStringList{"(EFX: 12 Circle) Position 3", "(EFX: 12 Circle) Position 3", "", ""}));
    EXPECT_EQ(col("ParameterTracked1"), (QStringList{"0", "1", "1", "0"}));
    // Bit 16 marks the cue that stores the effect, not cue 2, which merely carries it.
    EXPECT_EQ(col("ParameterFlags1"), (QStringList{"16", "0", "", "0"}));
}

TEST_F(ChannelDataBuild, AnEffectWithoutAPresetRunsOnTheCarriedPreset)
{
    show.cueList({1, 2});
    show.add({{1, {{"Pos", "Position 3", "", "3"}}}, {2, {{"Pos", "", "", "", "", "7"}}}});
    build(kGrandMA2);
    // The effect has an ID but no name, hence the space before the bracket; Position 3 comes from
    // cue 1.
    EXPECT_EQ(col("ParameterEffectText1"), (QStringList{"", "(EFX: 7 ) Position 3"}));
    EXPECT_EQ(col("ParameterPreset1"), (QStringList{"Position 3", "Position 3"}));
}

TEST_F(ChannelDataBuild, AbsoluteValuesFollowEachConsolesTest)
{
    struct Case {
        int64_t format;
        Param param;
        int64_t flags;
    };
    // The two Eos rows differ just in the stored value: "50%" alone is absolute, with 50 beside it
    // it is not. grandMA1 flags "50%" even with a preset ID, while Hog 4 leaves the same text
    // unflagged.
    const Case cases[] = {
        {kGrandMA1, {"Pan", "50%", "x", "1"}, 1}, {kWholeHog2, {"Pan", "50%"}, 1}, {kGrandMA1, {"Pan", "P 1"}, 0},
        {kEos, {"Pan", "50%", "50"}, 0},          {kEos, {"Pan", "50%"}, 1},       {kGrandMA2, {"Pan", "50%", "50"}, 1},
        {kGrandMA2, {"Pan", "", "50", "3"}, 0},   {kVx76, {"Pan", "", "50"}, 1},   {kHog4, {"Pan", "50%"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " preset " << c.param.preset);
        Show s;
        s.cueList({1});
        // Parameter 2 is the intensity: its absolute value counts apart.
        s.add({1, {c.param, {"Dim", c.param.preset, c.param.value, c.param.presetID}}, 40, 2});
        show.db = s.db;
        const auto r = build(c.format);
        EXPECT_EQ(col("ParameterFlags1"), QStringList{QString::number(c.flags)});
        // Both parameters carry the same texts, so an absolute case gives 1 on the first and 1 * 8
        // = 8 on the intensity, and raises each of the two counters by one.
        EXPECT_EQ(col("ParameterFlags2"), QStringList{QString::number(c.flags * 8)});
        EXPECT_EQ(r.absoluteValues, c.flags);
        EXPECT_EQ(r.absoluteIntensity, c.flags);
    }
}

TEST_F(ChannelDataBuild, LiveMovesAreChangesWhileTheChannelGoesUpOrDown)
{
    struct Case {
        const char* what;
        double from, to;
        bool changed;
        int64_t flag;
    };
    // A move needs a new preset and a level that passes between zero and lit: 0 to 40 with P 2
    // counts, 40 to 60 with P 2 does not, and 0 to 40 with P 1 carried does not either.
    const Case cases[] = {
        {"up from dark", 0, 40, true, 2},
        {"lit both times", 40, 60, true, 0},
        {"down to dark", 60, 0, true, 2},
        {"up without a change", 0, 40, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show s;
        s.cueList({1, 2});
        s.add({{1, {{"Dim", "", "x"}, {"Pan", "P 1"}}, c.from, 1},
               {2, {{"Dim", "", "x"}, {"Pan", c.changed ? "P 2" : ""}}, c.to, 1}});
        show.db = s.db;
        const auto r = build(kEos);
        // Entry 1 is the second cue; the mask leaves other bits out of the comparison.
        EXPECT_EQ(col("ParameterFlags2").value(1).toLongLong() & 2, c.flag);
        EXPECT_EQ(r.liveMoves, c.flag / 2);
        // The intensity itself never moves live.
        EXPECT_EQ(col("ParameterFlags1").value(1).toLongLong() & 2, 0);
    }
}

TEST_F(ChannelDataBuild, IntensityDataComeFromDarkAfterACueWithoutData)
{
    show.cueList({1, 2, 3});
    // Cue 2 has no row: cue 3 counts as coming up from dark with no value.
    show.add({{1, {{"Dim", "", "x"}, {"Pan", "P 1"}}, 50, 1}, {3, {{"Dim", "", "x"}, {"Pan", "P 2"}}, 60, 1}});
    build(kVx76, false, "intensity");
    // The entries are cues 1 and 3. Here cue 3 is read as 0 to 60, which sets bit 2; below it is
    // read as 50 to 60, which does not.
    EXPECT_EQ(col("ParameterFlags2"), (QStringList{"0", "2"}));
    // Tracking data compare with the row before, lit both times.
    build(kVx76, false, "tracking");
    EXPECT_EQ(col("ParameterFlags2"), (QStringList{"0", "0"}));
}

TEST_F(ChannelDataBuild, RedundantMovesAreDarkValuesReplacedBeforeTheChannelIsUp)
{
    struct Case {
        const char* what;
        std::vector<Cue> cues;
        QStringList tiltFlags;
    };
    // The 4 falls on the cue that stored the unseen value, so it depends on rows after it: T 1
    // from cue 5 is redundant once T 2 replaces it at level 0. In the third case T 3 arrives as
    // the level goes from 0 to 50, so cue 7 gets the live-move bit as well.
    const Case cases[] = {
        {"replaced while still dark", {{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1}, {6, {{"Dim"}, {"Tilt", "T 2"}}, 0, 1}}, {"4", "0"}},
        {"kept until lit",
         {{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1}, {6, {{"Dim"}, {"Tilt"}}, 0, 1}, {7, {{"Dim"}, {"Tilt"}}, 50, 1}},
         {"0", "0", "0"}},
        {"replaced in the cue that lights",
         {{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1}, {6, {{"Dim"}, {"Tilt"}}, 0, 1}, {7, {{"Dim"}, {"Tilt", "T 3"}}, 50, 1}},
         {"4", "0", "2"}},
        {"a lit first cue", {{5, {{"Dim"}, {"Tilt", "T 1"}}, 50, 1}, {6, {{"Dim"}, {"Tilt", "T 2"}}, 50, 1}}, {"0", "0"}},
        {"no later rows", {{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1}}, {"0"}},
        // Cue 7 names no intensity, so no live-move reading runs there; its
        // Tilt is judged against Tilt's own last reading, not Pan's.
        {"another parameter's reading",
         {{5, {{"Dim"}, {"Tilt", "T 1"}, {"Pan", "P 1"}}, 0, 1},
          {6, {{"Dim"}, {"Tilt"}, {"Pan"}}, 0, 1},
          {7, {{"Dim"}, {"Tilt", "T 1"}, {"Pan"}}, 0, 0},
          {8, {{"Dim"}, {"Tilt", "T 2"}, {"Pan"}}, 0, 1}},
         {"4", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show s;
        // The list may name more cues than a case has rows; with filling off, these add no
        // entries.
        s.cueList({5, 6, 7, 8});
        s.add(c.cues);
        show.db = s.db;
        // grandMA1: none of these presets is absolute.
        const auto r = build(kGrandMA1);
        EXPECT_EQ(col("ParameterFlags2"), c.tiltFlags);
        EXPECT_EQ(r.redundantMoves, c.tiltFlags.count(QStringLiteral("4")));
        EXPECT_EQ(col("ParameterFlags1"), QStringList(c.cues.size(), QStringLiteral("0")));
    }
}

TEST_F(ChannelDataBuild, FlagsComeFromTheUnitsOwnRowsOnly)
{
    show.cueList({5, 6});
    // Fixture 20 is dark in 5 and 6 with another tilt; channel 9 (fixture
    // 21) is dark in both with the same value.
    show.add({{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1, "", 9, 21}, {6, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1, "", 9, 21}});
    show.add({{5, {{"Dim"}, {"Tilt", "T 1"}}, 0, 1, "", 9, 20}, {6, {{"Dim"}, {"Tilt", "T 2"}}, 0, 1, "", 9, 20}});
    // Both fixtures share channel 9 and the same cues. Matching later rows by channel would let
    // fixture 20's T 2 mark fixture 21's T 1 as redundant.
    build(kGrandMA1, false, "tracking", "1", 21, true);
    EXPECT_EQ(col("ParameterFlags2"), (QStringList{"0", "0"}));
    build(kGrandMA1, false, "tracking", "1", 20, true);
    EXPECT_EQ(col("ParameterFlags2"), (QStringList{"4", "0"}));
}

TEST_F(ChannelDataBuild, EachBuildReplacesTheRowsAndAFailedInsertIsReportedOnce)
{
    show.cueList({1, 2, 3});
    // Cue 2 claims 101 parameters and the scratch table has 100 groups, so its insert names a
    // column that does not exist.
    show.add({{1, {{"Pan", "P 1"}}}, {2, {{"P"}}, 0, 0, "", 5, 0, "1", 101}, {3, {{"Pan"}}}});
    auto r = build(kEos);
    EXPECT_TRUE(r.insertFailed);
    EXPECT_EQ(r.lastInsertError, QStringLiteral("table ChannelData has no column named ParameterName101"));
    // The failure costs cue 2 alone; cue 3 is still written, and the transaction is closed
    // afterwards.
    EXPECT_EQ(col("CueNumber"), (QStringList{"1", "3"}));
    EXPECT_EQ(scratch->TransactionDepth(), 0);

    Show other;
    other.cueList({7});
    other.add({7, {{"Pan"}}});
    show.db = other.db;
    r = build(kEos);
    // The error belongs to one build's result and does not linger into the next.
    EXPECT_FALSE(r.insertFailed);
    EXPECT_EQ(col("CueNumber"), QStringList{"7"});
}

TEST_F(ChannelDataBuild, NoRowsEmptiesTheTableAndCountsNothing)
{
    show.cueList({1});
    show.add({1, {{"Pan", "50%"}}});
    // This build puts a row in the table first, so that the empty column below proves a deletion.
    build(kGrandMA1);
    const auto r = CChannelDataBuilder(show.db, scratch, {}).Build(nullptr);
    EXPECT_EQ(col("CueNumber"), QStringList());
    EXPECT_EQ(r.absoluteValues + r.liveMoves + r.redundantMoves + r.absoluteIntensity, 0);
    EXPECT_FALSE(r.insertFailed);
    // A null record set counts as no rows, but a null scratch database throws even then.
    EXPECT_THROW(CChannelDataBuilder(show.db, nullptr, {}).Build(nullptr), NilObjectException);
}

} // namespace
