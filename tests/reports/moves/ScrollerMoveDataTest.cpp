/*
 * Checks how scroller and colour changes of grouped channels are gathered into cues for a report,
 * and how each cell of that report is worded. The fixture writes groups into a test show and
 * tracked channel rows into a second database, and the data set reads both while it is being
 * built, so a test writes its rows first. Other tests start without groups and add moves by hand,
 * which tries the ordering of cues and the kinds of entry without the queries. Cue, group and
 * channel indexes count from 1, and a channel index means a report column, so one channel can have
 * several.
 */
#include "reports/CScrollerMove_Data.h"

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/TestShowDocument.h"
#include "imports/eos/CEOSLabelCache.h"
#include "platform/runtime/OrvException.h"
#include "reports/ScrollerMoveEntries.h"
#include "reports/coded/CodeReportInput.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// One parameter slot of a tracked row.
struct Slot {
    QString name;
    QString preset;
    // The short form {name, preset} leaves this and the next two empty; row() then stores them as
    // empty text, not as null.
    QString presetID = {};
    QString value = {};
    QString effectID = {};
};

class ScrollerMoveDataTest : public ::testing::Test {
protected:
    TestShowDocument show;
    std::shared_ptr<CTrackedCueData> trackedData = CTrackedCueData::Create();
    // Taken from trackedData, so it has to be declared after it: members are initialised in the
    // order of declaration.
    std::shared_ptr<SQLiteDatabase> tracked = trackedData->Connection();
    // Counts the groups made so far, which keeps their UUIDs apart within a test.
    int groups = 0;

    // A group row; answers its UUID. `divisions` lists each division's entries ("C101 F5").
    QString group(const QString& id, const QString& name, const QStringList& divisions)
    {
        // Builds the stored list text: {"C1", "", "C3"} becomes Division:1, tab, C1, return,
        // Division:2, return, Division:3, tab, C3, return.
        QString list;
        for (int d = 0; d < divisions.size(); ++d) {
            list += QStringLiteral("Division:") + QString::number(d + 1);
            // Empty parts are skipped, so an empty division is written as its heading alone,
            // without a tab. A test that needs a tab with nothing after it uses groupWithList.
            for (const QString& entry : divisions[d].split(' ', Qt::SkipEmptyParts))
                list += QLatin1Char('\t') + entry;
            list += QLatin1Char('\r');
        }
        return groupWithList(id, name, list);
    }
    QString groupWithList(const QString& id, const QString& name, const QString& list)
    {
        // Pads the counter with zeros to 31 digits, so with the G each UUID is 32 characters long.
        const QString uuid = QStringLiteral("G%1").arg(++groups, 31, 10, QLatin1Char('0'));
        // The id goes in twice, once quoted as text and once bare as the number, so it must be
        // numeric text.
        show.exec(QStringLiteral("INSERT INTO Groups (UUID, GroupID, GroupIDAsNumeric, GroupName, Channel_List) "
                                 "VALUES ('%1', '%2', %2, '%3', '%4')")
                      .arg(uuid, id, name, list));
        return uuid;
    }
    // Inserts one tracked row with just as many parameter columns as there are slots. It returns
    // nothing because ASSERT_TRUE works only in a void function; a failed insert ends this helper,
    // not the test that called it.
    void row(int64_t channel, const QString& cue, double dimmer, const std::vector<Slot>& slots,
             const QString& part = QStringLiteral("0"), const QString& sequence = QStringLiteral("S1"))
    {
        QString columns = QStringLiteral("Channel, SequenceID, CueNumber, CueNumberAsNumeric, Part, DimmerLevelTracked, "
                                         "NumParameters");
        QString values = QStringLiteral("%1, '%2', '%3', %4, '%5', %6, %7")
                             .arg(channel)
                             .arg(sequence, cue)
                             .arg(cue.toDouble())
                             .arg(part)
                             .arg(dimmer)
                             .arg(slots.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            // Slots count from 1 in the column names, so slots[0] fills ParameterName1 and its
            // fellows.
            const QString n = QString::number(i + 1);
            columns += QStringLiteral(", ParameterName%1, ParameterPreset%1, ParameterPresetID%1, ParameterValue%1, "
                                      "ParameterEffectID%1")
                           .arg(n);
            const Slot& s = slots[i];
            // All five texts go in with one arg call, which replaces in a single pass, so a
            // percent sign in a value such as "50%" cannot be taken for a later placeholder. The
            // pieces are joined with + below for the same reason.
            values += QStringLiteral(", '%1', '%2', '%3', '%4', '%5'").arg(s.name, s.preset, s.presetID, s.value, s.effectID);
        }
        const QString sql
            = QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + values + QStringLiteral(")");
        ASSERT_TRUE(tracked->SQLExecute(sql)) << tracked->ErrorMessage().toStdString();
    }
    // Describes where a build reads from. The label lookup stays unset, so preset references
    // appear as they are stored.
    ScrollerMoveSources sources(int64_t format = 4, int64_t slots = 100)
    {
        ScrollerMoveSources s;
        s.show = show.db;
        s.tracked = tracked;
        s.slotCount = slots;
        // The columns are made for the same number of slots as slotCount, and the two must agree.
        s.columns = CTrackedCueData::ColumnsForParameters(slots);
        s.labels.consoleDataFormat = format;
        return s;
    }
    std::unique_ptr<CScrollerMove_Data> build(const QStringList& uuids, int64_t format = 4)
    {
        // S1 is also the default cue list of row(), so rows written without a sequence belong to
        // this build.
        return std::make_unique<CScrollerMove_Data>("S1", uuids, sources(format));
    }
    // Each cue as "number/part: cell text [flags]" for channel text `channel`.
    static QStringList moves(const CScrollerMove_Data& data, int64_t channel)
    {
        QStringList out;
        for (int64_t c = 1; c <= data.GetCueCount(); ++c) {
            // Skips cues in which the channel has neither text nor a live move, so the result
            // names only the cues where something happens to it.
            if (data.GetCueChannelParameterData(c, channel).isEmpty() && !data.IsCueChannelParameterDataLiveMove(c, channel))
                continue;
            out << data.GetCueNumber(c) + QStringLiteral(": ") + data.GetCueChannelParameterData(c, channel)
                       + (data.IsCueChannelParameterDataLiveMove(c, channel) ? QStringLiteral(" live") : QString())
                       + (data.IsCueChannelParameterDataAbsolute(c, channel) ? QStringLiteral(" abs") : QString());
        }
        return out;
    }
};

// ---- Channel list ----

TEST_F(ScrollerMoveDataTest, ChannelColumnsFollowGroupDivisionAndEntryOrder)
{
    const QString a = group("1", "Wash", {"C101 C102"});
    const QString b = group("2", "Spots", {"F5"});
    // The empty UUID is passed over and takes no group number, which makes Spots group 2 and not
    // 3.
    const auto data = build({a, "", b});
    EXPECT_EQ(data->ChannelListArray, (QStringList{"101", "102", "5"}));
    EXPECT_EQ(data->GetGroupCount(), 2);
    const int64_t expectedGroups[] = {1, 1, 2};
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(data->GetGroupIndexForChannelIndex(i), expectedGroups[i - 1]);
        EXPECT_FALSE(data->IsChannelUsed(i));
    }
    EXPECT_EQ(data->GetGroupName(1), "G1: Wash");
    EXPECT_EQ(data->GetGroupName(2), "G2: Spots");
}

TEST_F(ScrollerMoveDataTest, AMissingDivisionGivesOneEmptyColumnOfItsGroup)
{
    const QString a = group("7", "Gap", {"C1", "", "C3"});
    const QString none = group("8", "None", {});
    // The group without divisions takes number 1 but adds no column. The repeated group is not
    // merged: it becomes groups 2 and 3, each with its own three columns.
    const auto data = build({none, a, a, "MISSING"});
    EXPECT_EQ(data->ChannelListArray, (QStringList{"1", "", "3", "1", "", "3"}));
    EXPECT_EQ(data->GetGroupIndexForChannelIndex(2), 2);
    EXPECT_EQ(data->GetGroupIndexForChannelIndex(5), 3);
    EXPECT_EQ(data->GetGroupCount(), 4);
    // An unknown UUID, unlike an empty one, still takes a group number; the name then has nothing
    // after the G or the colon.
    EXPECT_EQ(data->GetGroupName(4), "G: ");
    // The empty column asks no cue for anything.
    data->AddChannelToCue("1", "0", "", "x", false, false);
    // Cue 1 now holds an entry whose channel text is empty, just like this column's, so a plain
    // comparison of texts would answer "x".
    EXPECT_EQ(data->GetCueChannelParameterData(1, 2), "");
}

TEST_F(ScrollerMoveDataTest, NoGroupsGiveNoColumnsAndNoQuery)
{
    tracked->Close(); // a query would fail loudly
    CScrollerMove_Data data("S1", {"", ""}, sources());
    EXPECT_EQ(data.GetChannelCount(), 0);
    EXPECT_EQ(data.GetGroupCount(), 0);
    EXPECT_EQ(data.GetCueCount(), 0);
}

// ---- Adding moves ----

TEST_F(ScrollerMoveDataTest, MovesLandInCueThenWholePartOrder)
{
    CScrollerMove_Data data("S1", {}, sources());
    // Thirteen adds that leave six cues. The cues "0", "-2", "abc" and "" are dropped, as none is
    // a number above zero, while "0.5" is kept.
    const std::pair<const char*, const char*> adds[]
        = {{"5", "0"},   {"3", "0"}, {"5", "1"},   {"4", "2"},   {"5", "0"},   {"0", "0"},  {"-2", "0"},
           {"abc", "0"}, {"", "0"},  {"0.5", "0"}, {"6", "1.7"}, {"6", "1.2"}, {"5.0", "0"}};
    for (const auto& [cue, part] : adds)
        data.AddChannelToCue(cue, part, "101", "v", false, false);
    QStringList cues;
    for (const auto& c : data.CueArray)
        cues << c->CueNumber + "/" + c->Part + "x" + QString::number(c->ChannelArray.size());
    // "5.0" joins cue 5 because cue numbers compare as numbers, which gives 5/0 three entries.
    // Parts 1.7 and 1.2 share the whole part 1, so they meet in one cue that keeps the text of the
    // first, 1.7.
    EXPECT_EQ(cues, (QStringList{"0.5/0x1", "3/0x1", "4/2x1", "5/0x3", "5/1x1", "6/1.7x2"}));
}

TEST_F(ScrollerMoveDataTest, EachAddGivesItsKindOfChannelEntry)
{
    CScrollerMove_Data data("S1", {}, sources());
    // The values go in as cyan, amber, magenta, so "y" ends up in the amber field. The two flags
    // after them are absolute and live move, in that order. The empty part is the same in all four
    // calls, so they share one cue.
    data.AddChannelToCueCMY("1", "", "1", "c", "y", "m", false, true);
    data.AddChannelToCueRGB("1", "", "2", "r", "g", "b", true, false);
    data.AddChannelToCueHueSat("1", "", "3", "h", "s", true, true);
    data.AddChannelToCue("1", "", "4", "d", false, false);
    const auto& ch = data.CueArray.at(0)->ChannelArray;
    ASSERT_EQ(ch.size(), 4u);
    EXPECT_TRUE(ch[0].IsCMY && !ch[0].IsRGB && !ch[0].IsHueSat && ch[0].IsLiveMove && !ch[0].IsAbsolute);
    EXPECT_EQ(ch[0].ParameterCyan + ch[0].ParameterAmber + ch[0].ParameterMagenta, "cym");
    // The fields of the other kinds must stay empty, so that the kind flags and the filled fields
    // agree.
    EXPECT_EQ(ch[0].ParameterRed + ch[0].ParameterGreen + ch[0].ParameterBlue + ch[0].ParameterData, "");
    EXPECT_TRUE(ch[1].IsRGB && !ch[1].IsCMY && ch[1].IsAbsolute);
    EXPECT_EQ(ch[1].ParameterRed + ch[1].ParameterGreen + ch[1].ParameterBlue, "rgb");
    EXPECT_EQ(ch[1].ParameterCyan + ch[1].ParameterAmber + ch[1].ParameterMagenta, "");
    EXPECT_TRUE(ch[2].IsHueSat && ch[2].IsAbsolute && ch[2].IsLiveMove);
    EXPECT_EQ(ch[2].ParameterHue + ch[2].ParameterSat, "hs");
    EXPECT_TRUE(!ch[3].IsCMY && !ch[3].IsRGB && !ch[3].IsHueSat);
    EXPECT_EQ(ch[3].ParameterData, "d");
    // Without channel columns the data set's own lookups answer nothing.
    EXPECT_FALSE(data.IsCueChannelParameterDataCMY(1, 1));
}

// ---- Cells ----

TEST(ScrollerMoveCue, CellTextsFollowTheEntryKindAndAbsoluteFlag)
{
    // The kind picks the adder to call, and the values are its arguments in order.
    struct Case {
        const char* kind;
        QStringList values;
        bool absolute;
        const char* expected;
    };
    // Absolute CMY and RGB values are rounded to whole numbers, halves away from zero: 45.6 gives
    // 46, 1.5 gives 2 and -2.5 gives -3, while text that is no number gives 0. Values that are not
    // absolute stay as text, and when they are equal but for letter case the first stands for all:
    // "cp 3", "CP 3", "Cp 3" show as "cp 3". Hue and saturation are never rounded, and equal
    // absolute values are still written out, as 50/50.
    const Case cases[] = {
        {"cmy", {"45.6", "0", "100"}, true, "46/0/100"},
        {"cmy", {"12.4", "12.4", "12.4"}, true, "12/12/12"},
        {"cmy", {"", "abc", "-2.5"}, true, "0/0/-3"},
        {"rgb", {"1.5", "2.49", "255"}, true, "2/2/255"},
        {"cmy", {"cp 3", "CP 3", "Cp 3"}, false, "cp 3"},
        {"rgb", {"CP 1", "CP 2", "CP 3"}, false, "CP 1/CP 2/CP 3"},
        {"hs", {"12.7", "80"}, false, "12.7/80"},
        {"hs", {"12.7", "80"}, true, "12.7/80"},
        {"hs", {"50", "50"}, true, "50/50"},
        {"hs", {"CP 3", "cp 3"}, false, "CP 3"},
        {"plain", {"CP 3"}, false, "CP 3"},
        {"plain", {"45.6"}, true, "45.6"},
    };
    for (const Case& c : cases) {
        // Each case needs a cue of its own, since a lookup answers from the first entry of a
        // channel and would repeat the first case.
        CScrollerMove_Cue cue("1", "0");
        const QStringList& v = c.values;
        if (QLatin1String(c.kind) == QLatin1String("cmy"))
            cue.AddChannelCMY("101", v[0], v[1], v[2], c.absolute, false);
        else if (QLatin1String(c.kind) == QLatin1String("rgb"))
            cue.AddChannelRGB("101", v[0], v[1], v[2], c.absolute, false);
        else if (QLatin1String(c.kind) == QLatin1String("hs"))
            cue.AddChannelHueSat("101", v[0], v[1], c.absolute, true);
        else
            cue.AddChannel("101", v[0], c.absolute, true);
        EXPECT_EQ(cue.GetChannelParameterData("101"), QLatin1String(c.expected)) << c.kind << " " << v.join(',').toStdString();
    }
}

TEST(ScrollerMoveCue, EosLabelsReplaceReferencesOnlyOnAnEosShowWithACache)
{
    auto cache = std::make_shared<EOS_CONSOLE::CEOSLabelCache>();
    cache->AddLabel("CP 3", "Red");
    // Format 3 together with a lookup is the one pairing here that replaces references. The lambda
    // holds its own share of the cache.
    ScrollerMoveLabels eos{3, [cache](const QString& key) { return cache->GetLabel(key); }};
    // An empty std::function throws when called, so the cell text has to test for it first and
    // keep the reference.
    ScrollerMoveLabels eosWithoutCache{3, {}};
    // Has the same working lookup as the first, so only the format can be what keeps "CP 3" from
    // becoming "Red".
    ScrollerMoveLabels ma2{4, eos.eosLabel};
    struct Case {
        const ScrollerMoveLabels* labels;
        bool absolute;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {{&eos, false, "CP 3", "Red"},
                          {&eos, true, "CP 3", "CP 3"},
                          {&eos, false, "CP 4", "CP 4"},
                          {&ma2, false, "CP 3", "CP 3"},
                          {&eosWithoutCache, false, "CP 3", "CP 3"}};
    for (const Case& c : cases) {
        CScrollerMove_Cue cue("1", "0", c.labels);
        cue.AddChannel("101", c.value, c.absolute, false);
        // Three equal references must collapse to a single label, "Red" and not "Red/Red/Red".
        cue.AddChannelCMY("102", c.value, c.value, c.value, c.absolute, false);
        EXPECT_EQ(cue.GetChannelParameterData("101"), QLatin1String(c.expected)) << c.value << " abs " << c.absolute;
        // An absolute mix is turned into rounded numbers, so its text would not be the expected
        // reference and is left out of the comparison.
        if (!c.absolute) {
            EXPECT_EQ(cue.GetChannelParameterData("102"), QLatin1String(c.expected));
        }
    }
}

TEST(ScrollerMoveCue, LookupsAnswerFromTheFirstEntryOfAnExactChannelText)
{
    CScrollerMove_Cue cue("1", "0");
    EXPECT_EQ(cue.GetChannelParameterData("101"), "");
    EXPECT_FALSE(cue.IsChannelParameterDataAbsolute("101") || cue.IsChannelParameterDataCMY("101")
                 || cue.IsChannelParameterDataLiveMove("101") || cue.IsChannelParameterDataRGB("101")
                 || cue.IsChannelParameterDataHueSat("101"));
    // Two entries for one channel, of different kinds and with opposite flags, so each answer
    // below shows which entry it came from.
    cue.AddChannelRGB("101", "1", "2", "3", true, true);
    cue.AddChannelCMY("101", "a", "b", "c", false, false);
    EXPECT_EQ(cue.GetChannelParameterData("101"), "1/2/3");
    EXPECT_TRUE(cue.IsChannelParameterDataRGB("101"));
    EXPECT_FALSE(cue.IsChannelParameterDataCMY("101"));
    EXPECT_TRUE(cue.IsChannelParameterDataAbsolute("101"));
    EXPECT_TRUE(cue.IsChannelParameterDataLiveMove("101"));
    // Channels are compared as text: a leading zero or a trailing space makes another channel,
    // even where the number is the same.
    EXPECT_EQ(cue.GetChannelParameterData("0101"), "");
    EXPECT_EQ(cue.GetChannelParameterData("101 "), "");
}

// ---- Building from the tracked data ----

TEST_F(ScrollerMoveDataTest, ScrollerMovesAreFoundBetweenLitCues)
{
    // A parameter that is neither scroller nor colour stands in the first slot, so the search has
    // to step over it to reach the scroller.
    const Slot dim{"Dim", "50"};
    // 101: lit 1 and 2 with different values.
    row(101, "1", 100, {dim, {"Scroller", "Frame 1"}});
    row(101, "2", 100, {dim, {"Scroller", "Frame 2"}});
    // 102: lit, dark with a new value, lit with that value.
    row(102, "1", 50, {{"SCROLL", "Frame 1"}});
    row(102, "2", 0, {{"SCROLL", "Frame 5"}});
    row(102, "3", 50, {{"SCROLL", "Frame 5"}});
    // 103: lit, dark, lit again with the first value; a case change is no move.
    row(103, "1", 50, {{"scroller", "Frame 1"}});
    row(103, "2", 0, {{"scroller", "Frame 5"}});
    row(103, "3", 50, {{"scroller", "frame 1"}});
    // 104: dark throughout; 105 in another cue list only.
    row(104, "1", 0, {{"Scroller", "Frame 1"}});
    row(105, "1", 80, {{"Scroller", "Frame 1"}}, "0", "S2");
    const auto data = build({group("1", "All", {"C101 C102 C103 C104 C105"})});
    // The first lit cue counts as a move but not a live one. Cue 2 is live because the channel was
    // lit in cue 1 with another frame and is still lit.
    EXPECT_EQ(moves(*data, 1), (QStringList{"1: Frame 1", "2: Frame 2 live"}));
    // The change made in dark cue 2 is reported at cue 3, where the channel is lit again, and not
    // as live, because the scroller had already moved.
    EXPECT_EQ(moves(*data, 2), (QStringList{"1: Frame 1", "3: Frame 5"}));
    // Lit cues 1 and 3 hold the same frame but for letter case, so the detour to Frame 5 in the
    // dark leaves no trace.
    EXPECT_EQ(moves(*data, 3), (QStringList{"1: Frame 1"}));
    EXPECT_TRUE(moves(*data, 4).isEmpty());
    EXPECT_TRUE(moves(*data, 5).isEmpty());
    // Channels 4 and 5 have no move in this cue list, so their columns count as unused although
    // both have tracked rows.
    const bool used[] = {true, true, true, false, false};
    for (int64_t i = 1; i <= 5; ++i)
        EXPECT_EQ(data->IsChannelUsed(i), used[i - 1]) << i;
}

TEST_F(ScrollerMoveDataTest, ColourSlotsAreTakenByKindInSlotOrder)
{
    // Yellow after Amber wins the amber place; an unchanged mix is no move.
    row(1, "1", 100, {{"Cyan", "10"}, {"Amber", "20"}, {"Magenta", "30"}, {"Yellow", "25"}});
    // The same mix as in cue 1, once Yellow has replaced Amber there: 10, 25, 30. Cue 2 therefore
    // gets no entry.
    row(1, "2", 100, {{"Cyan", "10"}, {"Yellow", "25"}, {"Magenta", "30"}});
    // RGB first: CMY and hue/sat names of the row are passed over.
    row(2, "1", 100, {{"COLORRGB1", "1"}, {"Cyan", "9"}, {"Hue", "5"}, {"green", "2"}, {"BLUE", "3"}});
    // CMY first: hue/sat passed over, RGB still taken, CMY after RGB passed over.
    row(3, "1", 100, {{"Cyan", "4"}, {"Hue", "5"}, {"Red", "6"}, {"Magenta", "7"}});
    // Hue and saturation on their own; a name with anything added is no match.
    row(4, "1", 100, {{"Hue", "CP 2"}, {"Saturatn", "cp 2"}, {"Hue2", "x"}});
    // A scroller before the colours ends the row's slot walk.
    row(5, "1", 100, {{"Cyan", "1"}, {"Scroller", "F1"}, {"Magenta", "2"}, {"Red", "3"}});
    const auto data = build({group("1", "All", {"C1 C2 C3 C4 C5"})});
    EXPECT_EQ(moves(*data, 1), (QStringList{"1: 10/25/30"}));
    EXPECT_EQ(moves(*data, 2), (QStringList{"1: 1/2/3"}));
    // Everything lands in cue 1, so the entries can be read from one array, in channel order.
    ASSERT_EQ(data->GetCueCount(), 1);
    const CScrollerMove_Cue& cue = *data->CueArray[0];
    QStringList kinds;
    for (const CScrollerMove_Channel& ch : cue.ChannelArray)
        kinds << ch.Channel + (ch.IsCMY ? "cmy" : ch.IsRGB ? "rgb" : ch.IsHueSat ? "hs" : "plain");
    // Channel 3 has two entries, one for each kind taken. For channel 5 the scroller entry stands
    // before the colour entry although Cyan was in the earlier slot, and as lookups use the first
    // entry, its cell shows the scroller.
    EXPECT_EQ(kinds, (QStringList{"1cmy", "2rgb", "3cmy", "3rgb", "4hs", "5plain", "5cmy"}));
    // Magenta came after Red and was passed over, so the CMY entry has only its cyan value.
    EXPECT_EQ(cue.ChannelArray[2].ParameterCyan + "|" + cue.ChannelArray[2].ParameterMagenta, "4|");
    EXPECT_EQ(cue.ChannelArray[3].ParameterRed + cue.ChannelArray[3].ParameterGreen, "6");
    EXPECT_EQ(cue.ChannelArray[4].ParameterHue + "|" + cue.ChannelArray[4].ParameterSat, "CP 2|cp 2");
    // The walk ended at the scroller, so Magenta stays empty, and the Red behind it gives channel
    // 5 no RGB entry.
    EXPECT_EQ(cue.ChannelArray[6].ParameterCyan + "|" + cue.ChannelArray[6].ParameterMagenta, "1|");
}

TEST_F(ScrollerMoveDataTest, AbsoluteFollowsTheConsoleOfTheShow)
{
    struct Case {
        int64_t format;
        Slot slot;
        bool absolute;
    };
    // The slot texts are name, preset, preset ID, value and effect ID. In the format 3 cases the
    // preset text decides: a plain number is absolute, a reference is not. In the format 4 cases
    // the slot with a value and no preset ID is absolute, while a missing value or a preset ID
    // makes it not so. The format 6 case has a value too, but also an effect ID. Formats 5 and 7
    // answer false even for a slot filled in the way that format 4 accepts.
    const Case cases[] = {
        {3, {"Scroller", "cp 3"}, false},
        {3, {"Scroller", "Preset 2"}, false},
        {3, {"Scroller", "50"}, true},
        {4, {"Scroller", "12", "", "12", ""}, true},
        {4, {"Scroller", "x", "", "", ""}, false},
        {4, {"Scroller", "P", "7", "12", ""}, false},
        {6, {"Scroller", "P", "", "12", "E1"}, false},
        {1, {"Scroller", "50%"}, true},
        {2, {"Scroller", "50"}, false},
        {5, {"Scroller", "50", "", "50", ""}, false},
        {7, {"Scroller", "50", "", "50", ""}, false},
    };
    // Rows of earlier cases stay in the tracked table, so each case has its own channel and a
    // group with that channel alone. Cell 1, 1 is then always the case at hand.
    int64_t channel = 0;
    for (const Case& c : cases) {
        ++channel;
        row(channel, "1", 100, {c.slot});
        const auto data = build({group(QString::number(channel), "G", {"C" + QString::number(channel)})}, c.format);
        ASSERT_EQ(data->GetCueCount(), 1) << channel;
        EXPECT_EQ(data->IsCueChannelParameterDataAbsolute(1, 1), c.absolute) << "format " << c.format << " case " << channel;
    }
}

TEST_F(ScrollerMoveDataTest, AnEmptyTrackedTableGivesNoMoves)
{
    const QString uuid = group("1", "A", {"C1 C2"});
    CodeReportInput input;
    input.scrollerMoveCueList = "S1";
    input.scrollerMoveGroups = {uuid};
    input.trackedCueData = tracked;
    // Equals the default slot count of the fixture's sources(), so both ways of building read the
    // same columns.
    input.trackedSlotCount = trackedData->MaxParameters();
    EXPECT_EQ(input.trackedSlotCount, 100);
    // Builds through the maker, as a report does, so the conversion from the report input to the
    // sources is tried as well.
    const auto data = CScrollerMove_Data::ReportMaker()(show.db, input);
    EXPECT_EQ(data->GetChannelCount(), 2);
    EXPECT_EQ(data->GetCueCount(), 0);
    EXPECT_FALSE(data->IsChannelUsed(1));
}

TEST_F(ScrollerMoveDataTest, ABuildOnAWorkerReadsOnlyItsInput)
{
    row(101, "1", 100, {{"Scroller", "CP 3"}});
    auto cache = std::make_shared<EOS_CONSOLE::CEOSLabelCache>();
    cache->AddLabel("CP 3", "Red");
    CodeReportInput input;
    input.consoleDataFormat = 3;
    input.scrollerMoveCueList = "S1";
    input.scrollerMoveGroups = {group("1", "A", {"C101"})};
    input.trackedCueData = tracked;
    // One slot is enough, because the only row has its scroller in the first.
    input.trackedSlotCount = 1;
    // The capture keeps its own share of the cache, so the labels survive the reset below.
    input.eosLabel = [held = cache](const QString& key) { return held->GetLabel(key); };
    cache.reset(); // the window let its cache go
    // Takes the connection before the provider is removed; from there on the build can reach the
    // show only through this argument.
    std::shared_ptr<SQLiteDatabase> db = show.db;
    ShowDBTools::SetShowDBProvider(nullptr); // and no show is open any more
    std::shared_ptr<IScrollerMoveData> data;
    std::thread worker([&] { data = CScrollerMove_Data::ReportMaker()(db, input); });
    // Nothing may read data before the join, since the worker writes it through a reference.
    worker.join();
    // Put back before the first ASSERT, which on failure would leave the function with no provider
    // set.
    ShowDBTools::SetShowDBProvider(&show);
    ASSERT_TRUE(data);
    // "Red" can come only from the lookup carried in the input, which shows that it was used on
    // the worker.
    EXPECT_EQ(data->GetCueChannelParameterData(1, 1), "Red");
}

TEST_F(ScrollerMoveDataTest, TheTrackedDataFindsOneChannelOfOneCueListThroughItsIndex)
{
    QStringList plan;
    // SQLite only describes how it would run the query, so the two placeholders need no values.
    ASSERT_TRUE(tracked->SelectEach("EXPLAIN QUERY PLAN SELECT rowID, CueNumber, ParameterName1 FROM ChannelData "
                                    "WHERE SequenceID = ? AND Channel = ? ORDER BY CueNumberAsNumeric",
                                    {}, [&](const SQLiteRow& r) {
                                        // The last column of a plan row is its description.
                                        plan << r.Text(r.ColumnCount() - 1);
                                        return true;
                                    }));
    ASSERT_FALSE(plan.isEmpty());
    // The terms in brackets are those looked up through the index: rows are found by channel, and
    // the cue list is then tested on the rows found.
    EXPECT_TRUE(plan[0].contains("USING INDEX TrackedData_Index (Channel=?)")) << plan.join('|').toStdString();
}

TEST_F(ScrollerMoveDataTest, TheColourMovesReportIsGivenThisDataSetAtStartUp)
{
    // The maker is emptied first, so that one found afterwards can only have come from
    // InstallScrollerMoveData.
    const IScrollerMoveData::Maker previous = IScrollerMoveData::SetMaker({});
    InstallScrollerMoveData();
    const IScrollerMoveData::Maker maker = IScrollerMoveData::CurrentMaker();
    // The former maker is restored before the ASSERT, so a failure here cannot carry over into
    // other tests.
    IScrollerMoveData::SetMaker(previous);
    ASSERT_TRUE(maker);
    row(7, "3", 100, {{"Scroller", "F2"}});
    CodeReportInput input;
    input.scrollerMoveCueList = "S1";
    input.scrollerMoveGroups = {group("1", "A", {"C7"})};
    input.trackedCueData = tracked;
    const auto data = maker(show.db, input);
    // Any maker would pass the check for null; the cast shows that this one builds the class under
    // test.
    ASSERT_TRUE(dynamic_cast<CScrollerMove_Data*>(data.get()));
    EXPECT_EQ(data->GetCueNumber(1), "3");
    EXPECT_EQ(data->GetCueChannelParameterData(1, 1), "F2");
}

// ---- Queries ----

TEST_F(ScrollerMoveDataTest, CueLabelsShowAPartAboveZero)
{
    CScrollerMove_Data data("S1", {}, sources());
    const std::pair<const char*, const char*> cues[]
        = {{"12", "0"}, {"13", ""}, {"14", "2"}, {"15", "02"}, {"16", "-1"}, {"12.5", "1.5"}};
    for (const auto& [cue, part] : cues)
        data.AddChannelToCue(cue, part, "1", "v", false, false);
    QStringList labels;
    for (int64_t c = 1; c <= data.GetCueCount(); ++c)
        labels << data.GetCueNumber(c);
    // The label adds the part only when its number is above zero, so "0", "" and "-1" add nothing.
    // It shows the part as it was written, which keeps "02" and "1.5". Cue 12.5 was added last but
    // sorts in after 12.
    EXPECT_EQ(labels, (QStringList{"12", "12.5 P1.5", "13", "14 P2", "15 P02", "16"}));
}

TEST_F(ScrollerMoveDataTest, GroupChannelCountsKeepEmptyDivisions)
{
    // The third group is written by hand to get a division that has a tab but no entry; group()
    // cannot produce one.
    const auto data = build({group("1", "A", {"C101 C102", "C103"}), group("2", "B", {"", "C101"}),
                             groupWithList("3", "C", "Division:1\tC101\rDivision:2\t\r"), group("4", "D", {})});
    // The third group counts two: C101 and its empty second division. The counts add up to the
    // number of columns, 3 + 1 + 2 + 0 = 6.
    const int64_t expected[] = {3, 1, 2, 0};
    for (int64_t g = 1; g <= 4; ++g)
        EXPECT_EQ(data->GetGroupChanCount(g), expected[g - 1]) << g;
    EXPECT_EQ(data->GetChannelCount(), 6);
}

TEST_F(ScrollerMoveDataTest, IndexesPastTheEndGiveDefaultsAndBelowOneRaise)
{
    row(101, "1", 100, {{"Scroller", "F1"}});
    const auto data = build({group("3", "Spots", {"C101"})});
    ASSERT_EQ(data->GetCueCount(), 1);
    // The last of each answers, one more gives the default.
    EXPECT_EQ(data->GetCueNumber(1), "1");
    EXPECT_EQ(data->GetCueNumber(2), "");
    EXPECT_EQ(data->GetChannelNumber(1), "101");
    EXPECT_EQ(data->GetChannelNumber(2), "");
    EXPECT_EQ(data->GetGroupName(1), "G3: Spots");
    EXPECT_EQ(data->GetGroupName(2), "");
    EXPECT_EQ(data->GetGroupChanCount(2), 0);
    // The default is -1 and not 0 here. It is no usable group index, because the group lookups
    // raise below 1.
    EXPECT_EQ(data->GetGroupIndexForChannelIndex(2), -1);
    EXPECT_FALSE(data->IsChannelUsed(2));
    EXPECT_EQ(data->GetCueChannelParameterData(1, 1), "F1");
    EXPECT_EQ(data->GetCueChannelParameterData(2, 1), "");
    // A channel past the end answers the default whatever the cue index.
    EXPECT_EQ(data->GetCueChannelParameterData(0, 2), "");
    EXPECT_FALSE(data->IsCueChannelParameterDataAbsolute(0, 2));
    EXPECT_FALSE(data->IsCueChannelParameterDataHueSat(5, 2));

    EXPECT_THROW(data->GetCueNumber(0), OutOfBoundsException);
    EXPECT_THROW(data->GetChannelNumber(0), OutOfBoundsException);
    EXPECT_THROW(data->IsChannelUsed(-1), OutOfBoundsException);
    EXPECT_THROW(data->GetGroupIndexForChannelIndex(0), OutOfBoundsException);
    EXPECT_THROW(data->GetGroupName(0), OutOfBoundsException);
    EXPECT_THROW(data->GetGroupChanCount(0), OutOfBoundsException);
    EXPECT_THROW(data->GetCueChannelParameterData(1, 0), OutOfBoundsException);
    // Cue 0 raises here because channel 1 exists. With channel 2 the same cue index gave the
    // default above, so the channel index is judged before the cue index.
    EXPECT_THROW(data->IsCueChannelParameterDataLiveMove(0, 1), OutOfBoundsException);
}

TEST_F(ScrollerMoveDataTest, AnEmptyDataSetAnswersEveryDefault)
{
    // With no groups and no cues, index 1 is already past the end of every list, so the defaults
    // apply and nothing raises.
    CScrollerMove_Data data("S1", {}, sources());
    EXPECT_EQ(data.GetCueNumber(1), "");
    EXPECT_EQ(data.GetChannelNumber(1), "");
    EXPECT_EQ(data.GetCueChannelParameterData(1, 1), "");
    EXPECT_EQ(data.GetGroupName(1), "");
    EXPECT_EQ(data.GetGroupChanCount(1), 0);
    EXPECT_EQ(data.GetGroupIndexForChannelIndex(1), -1);
    EXPECT_FALSE(data.IsChannelUsed(1) || data.IsCueChannelParameterDataAbsolute(1, 1) || data.IsCueChannelParameterDataCMY(1, 1)
                 || data.IsCueChannelParameterDataRGB(1, 1) || data.IsCueChannelParameterDataHueSat(1, 1)
                 || data.IsCueChannelParameterDataLiveMove(1, 1));
}

} // namespace

// The colour-mix lookups by cue and channel index, which the Parts give the
// data set though the colour-moves report reads only the texts and flags.
TEST_F(ScrollerMoveDataTest, TheColourMixLookupsTellEachCuesKindOfMove)
{
    row(101, "1", 100, {{"Scroller", "F1"}});
    const auto data = build({group("3", "Spots", {"C101"})});
    // Added after the build, which supplied the column for channel 101 that the lookups by index
    // need. Without that column each of them would answer false.
    data->AddChannelToCueCMY("2", "", "101", "10", "20", "30", false, false);
    data->AddChannelToCueRGB("3", "", "101", "1", "2", "3", false, false);
    data->AddChannelToCueHueSat("4", "", "101", "90", "50", false, false);
    ASSERT_EQ(data->GetCueCount(), 4);
    struct Case {
        int64_t cue;
        bool cmy, rgb, hueSat;
    };
    // Cue 1 holds the plain scroller move from the tracked row and must answer false to all three;
    // each cue added by hand answers true to its own kind only.
    for (const Case& c :
         {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, false, true, false}, Case{4, false, false, true}}) {
        EXPECT_EQ(data->IsCueChannelParameterDataCMY(c.cue, 1), c.cmy) << c.cue;
        EXPECT_EQ(data->IsCueChannelParameterDataRGB(c.cue, 1), c.rgb) << c.cue;
        EXPECT_EQ(data->IsCueChannelParameterDataHueSat(c.cue, 1), c.hueSat) << c.cue;
    }
}
