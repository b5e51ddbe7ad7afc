/*
 * Covers the cue data record, whose parameters live in 100 numbered slots of eight text columns.
 * The first tests write slots by number and by name and read them back; writing effects and times
 * by number also needs a console context, which decides between plain text and a marker word.
 * Later tests save to a fresh show database and count the slot columns that are not NULL, since
 * OptimiseProperties limits an insert to the slots up to NumParameters. Slot columns are
 * recognised there through TrimmingSlotNumber, which has its own table of cases.
 */
#include "records/cues/CCueData.h"

#include "records/cues/CMA2EffectCue.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CFixtureType.h"
#include "records/cues/CueDataConsoleContext.h"

#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const QString TAB = QStringLiteral("\t");

// Builds the context that SetDynamicParameters and SetParameterTime require; their result depends
// on the format number and the control type together.
std::shared_ptr<const CueDataConsoleContext> Context(int64_t format, const QString& controlType)
{
    auto c = std::make_shared<CueDataConsoleContext>();
    c->ConsoleDataFormat = format;
    c->ConsoleControlType = controlType;
    return c;
}

TEST(CCueDataSlots, SlotNumbersOutsideRangeChangeNothing)
{
    // Slots run from 1 to 100, so 0 and 101 are the nearest misses; the extreme values would
    // overflow if an index were calculated before the range check.
    for (int64_t n : {int64_t(0), int64_t(-1), int64_t(101), INT64_MIN, INT64_MAX}) {
        CCueData r;
        r.SetConsoleContext(Context(4, ""));
        r.SetParameters(n, "DIM", "1", "p", "4.1");
        r.SetParameterName(n, "PAN");
        r.SetDynamicParameters(n, "T1", "", "", "");
        r.SetParameterTime(n, "2", "");
        EXPECT_EQ(r.NumParameters, 0) << n;
        EXPECT_EQ(r.HeldSlotCount(), 0u) << n;
        // The outputs are filled beforehand because a getter given a bad slot leaves its arguments
        // as they are, whereas GetParameterName returns empty text.
        QString name = "keep", value = "keep", t = "t", ra = "r", s = "s", o = "o";
        r.GetParameters(n, name, value);
        r.GetDynamicParameters(n, t, ra, s, o);
        EXPECT_EQ(name, "keep");
        EXPECT_EQ(value, "keep");
        EXPECT_EQ(t + ra + s + o, "trso");
        EXPECT_EQ(r.GetParameterName(n), "");
    }
}

TEST(CCueDataSlots, SetParametersWritesFourFieldsAndRaisesNumParameters)
{
    CCueData r;
    r.SetParameters(100, "N", "V", "P", "PID");
    EXPECT_EQ(r.NumParameters, 100);
    EXPECT_EQ(r.SlotText(CCueData::Name, 100), "N");
    EXPECT_EQ(r.SlotText(CCueData::Value, 100), "V");
    EXPECT_EQ(r.SlotText(CCueData::Preset, 100), "P");
    EXPECT_EQ(r.SlotText(CCueData::PresetID, 100), "PID");

    CCueData a;
    // NumParameters rises to the highest slot written and is not lowered: 3 becomes 5, but 10
    // stays 10 after the same slot is written.
    a.NumParameters = 3;
    a.SetParameters(5, "", "", "", "");
    EXPECT_EQ(a.NumParameters, 5); // empty texts still count
    a.NumParameters = 10;
    a.SetParameters(5, "X", "1", "", "");
    EXPECT_EQ(a.NumParameters, 10);
    a.SetParameters(5, "", "", "", "");
    EXPECT_EQ(a.GetParameterName(5), ""); // replaced by the empty text

    // Slot 2 was skipped but is in range, so reading it overwrites x and y with empty text, unlike
    // a slot number out of range.
    CCueData b;
    b.SetParameters(1, "A", "1", "", "");
    b.SetParameters(3, "C", "3", "", "");
    EXPECT_EQ(b.NumParameters, 3);
    QString name = "x", value = "y";
    b.GetParameters(2, name, value);
    EXPECT_EQ(name, "");
    EXPECT_EQ(value, "");
}

TEST(CCueDataSlots, EveryNameReadsBackFromItsOwnSlot)
{
    CCueData r;
    for (int64_t n = 1; n <= 100; ++n)
        r.SetParameters(n, QStringLiteral("N%1").arg(n), QStringLiteral("V%1").arg(n), "", "");
    for (int64_t n = 100; n >= 1; --n) {
        QString name, value;
        r.GetParameters(n, name, value);
        EXPECT_EQ(name, QStringLiteral("N%1").arg(n));
        EXPECT_EQ(value, QStringLiteral("V%1").arg(n));
    }
    r.SetParameterName(7, "IRIS");
    EXPECT_EQ(r.GetParameterName(7), "IRIS");
    EXPECT_EQ(r.NumParameters, 100);
}

TEST(CCueDataSlots, SetParameterNameLeavesNumParameters)
{
    CCueData r;
    // Naming a slot does not count as using it: slot 7 gets its name while the count stays at 3.
    r.NumParameters = 3;
    r.SetParameterName(7, "IRIS");
    EXPECT_EQ(r.GetParameterName(7), "IRIS");
    EXPECT_EQ(r.NumParameters, 3);
}

// Takes the parameter count and the number of names separately, so that a type can promise more
// names than it holds.
CFixtureType Type(int64_t numParameters, int names)
{
    CFixtureType t;
    t.FixtureTypeName = "Spot";
    t.FixtureTypeIndex = 9;
    t.NumParameters = numParameters;
    QStringList list;
    for (int i = 1; i <= names; ++i)
        list << QStringLiteral("P%1").arg(i);
    t.AddParameterNames(list);
    return t;
}

// Pairs what a fixture type declares with what PrepareParameters should leave behind, including
// the state after it throws.
struct PrepareCase {
    const char* label;
    int64_t typeParameters;
    int typeNames;
    int64_t expectedNumParameters;
    int named;   // slots 1..named carry P1..Pnamed
    bool raises; // a name the type declares but does not hold
};
void PrintTo(const PrepareCase& c, std::ostream* os) { *os << c.label; }

class CCueDataPrepare : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(CCueDataPrepare, NamesSlotsFromFixtureType)
{
    const auto& c = GetParam();
    CCueData r;
    // Twenty slots start as old, and slot 2 also gets a value, so the test can see which names are
    // replaced and that values are kept.
    r.NumParameters = 20;
    for (int64_t n = 1; n <= 20; ++n)
        r.SetParameterName(n, "old");
    r.SetParameters(2, "old", "value2", "", "");
    const CFixtureType t = Type(c.typeParameters, c.typeNames);
    DebugLog::Capture log;
    if (c.raises)
        EXPECT_THROW(r.PrepareParameters(&t), OutOfBoundsException);
    else
        EXPECT_NO_THROW(r.PrepareParameters(&t));
    EXPECT_EQ(r.NumParameters, c.expectedNumParameters);
    for (int64_t n = 1; n <= 100; ++n) {
        // For a type with 6 parameters and 4 names, slots 1 to 4 read P1 to P4, slots 5 to 20
        // still read old, and the rest are empty. The count is already 6 although the call threw,
        // so work done before the throw is not undone.
        const QString expected = n <= c.named ? QStringLiteral("P%1").arg(n) : (n <= 20 ? QStringLiteral("old") : QString());
        EXPECT_EQ(r.GetParameterName(n), expected) << "slot " << n;
    }
    EXPECT_EQ(r.SlotText(CCueData::Value, 2), "value2");
    EXPECT_TRUE(log.lines().isEmpty());
}

// A count of zero leaves the record's 20 alone, and a type with no names at all sets the count
// without throwing. With 105 parameters the names stop at slot 100, but the count is still 105;
// with only 102 names the missing 103rd still raises.
INSTANTIATE_TEST_SUITE_P(Cases, CCueDataPrepare,
                         ::testing::Values(PrepareCase{"twelve_of_twelve", 12, 12, 12, 12, false},
                                           PrepareCase{"no_parameters", 0, 4, 20, 0, false},
                                           PrepareCase{"no_names", 3, 0, 3, 0, false},
                                           PrepareCase{"more_names_than_parameters", 5, 7, 5, 5, false},
                                           PrepareCase{"beyond_hundred", 105, 105, 105, 100, false},
                                           PrepareCase{"fewer_names_than_parameters", 6, 4, 6, 4, true},
                                           PrepareCase{"fewer_names_beyond_hundred", 105, 102, 105, 100, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A null fixture type is accepted and leaves both the count and the slots as they were.
TEST(CCueDataPrepare, WithoutFixtureTypeChangesNothing)
{
    CCueData r;
    r.NumParameters = 4;
    r.PrepareParameters(nullptr);
    EXPECT_EQ(r.NumParameters, 4);
    EXPECT_EQ(r.HeldSlotCount(), 0u);
}

class CCueDataByName : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writing slots 1 to 3 also sets NumParameters to 3. The dimmer number starts at 0 so a
        // test can tell when a writer marks it.
        r.SetParameters(1, "DIM", "", "", "");
        r.SetParameters(2, "PAN", "", "", "");
        r.SetParameters(3, "TILT", "", "", "");
        r.DimmerParameterNumber = 0;
    }
    CCueData r;
};

TEST_F(CCueDataByName, ValueLandsInNamedSlot)
{
    r.SetParameterValueByName("PAN", "50", "Red", "4.2");
    EXPECT_EQ(r.SlotText(CCueData::Value, 2), "50");
    EXPECT_EQ(r.SlotText(CCueData::Preset, 2), "Red");
    EXPECT_EQ(r.SlotText(CCueData::PresetID, 2), "4.2");
    EXPECT_EQ(r.DimmerParameterNumber, 0);
    // Names match without regard to case, the stored spelling PAN stays, and an empty preset ID
    // replaces the earlier 4.2 rather than being ignored.
    r.SetParameterValueByName("pan", "60", "60", "");
    EXPECT_EQ(r.SlotText(CCueData::Value, 2), "60");
    EXPECT_EQ(r.SlotText(CCueData::PresetID, 2), "");
    EXPECT_EQ(r.GetParameterName(2), "PAN");
}

TEST_F(CCueDataByName, UnknownEmptyOrPartialNamesChangeNothing)
{
    // The name must match whole: a leading blank or a shortened PA finds nothing, and an empty
    // name does not pick one of the unnamed slots.
    for (const QString& name : {QString("ZOOM"), QString(), QString(" PAN"), QString("PA")}) {
        r.SetParameterValueByName(name, "50", "50", "");
        r.SetParameterTimeByName(name, "2", "");
        CMA2EffectCue e;
        e.EffectName = "Circle";
        r.SetParameterEffectByName(name, &e);
    }
    EXPECT_EQ(r.NumParameters, 3);
    // Starts at Value because the Name family holds the three names set up by the fixture.
    for (int64_t n = 1; n <= 100; ++n)
        for (int f = CCueData::Value; f < CCueData::FamilyCount; ++f)
            EXPECT_EQ(r.SlotText(f, n), "") << n << "/" << f;
}

TEST_F(CCueDataByName, DimInAnyCaseMarksDimmerSlot)
{
    r.SetParameterValueByName("dim", "100", "100", "");
    EXPECT_EQ(r.DimmerParameterNumber, 1);
    EXPECT_EQ(r.SlotText(CCueData::Value, 1), "100");
    r.SetParameterValueByName("PAN", "1", "1", "");
    EXPECT_EQ(r.DimmerParameterNumber, 1);
    r.SetParameterTimeByName("DIM", "2", "");
    // Reset to 0 first, since the earlier value write had already marked slot 1 and would hide a
    // change.
    r.DimmerParameterNumber = 0;
    r.SetParameterTimeByName("DIM", "2", "");
    EXPECT_EQ(r.DimmerParameterNumber, 0); // times never mark the dimmer
}

TEST_F(CCueDataByName, LowestSlotOfANameWinsAndSlotsAboveNumParametersAreFound)
{
    // PAN now stands in slots 2 and 5, and only the lower one is written. IRIS sits in slot 7,
    // above the count of 3, and is still found, so the search is not bounded by NumParameters.
    r.SetParameterName(5, "PAN");
    r.SetParameterName(7, "IRIS");
    r.SetParameterValueByName("PAN", "9", "9", "");
    r.SetParameterValueByName("IRIS", "3", "3", "");
    EXPECT_EQ(r.SlotText(CCueData::Value, 2), "9");
    EXPECT_EQ(r.SlotText(CCueData::Value, 5), "");
    EXPECT_EQ(r.SlotText(CCueData::Value, 7), "3");
    EXPECT_EQ(r.NumParameters, 3);
}

TEST(CCueDataByNameUnprepared, RecordWithoutNamesKeepsNothing)
{
    CCueData r;
    r.SetParameterValueByName("DIM", "1", "1", "");
    r.SetParameterTimeByName("DIM", "1", "");
    EXPECT_EQ(r.HeldSlotCount(), 0u);
    EXPECT_EQ(r.DimmerParameterNumber, 0);
}

struct TimeCase {
    QString time, delay, text;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.time.toStdString() << "|" << c.delay.toStdString(); }

// Reuses the three named slots of CCueDataByName and adds only the parameter interface, because
// TestWithParam would bring in a second Test base.
class CCueDataTimeByName : public CCueDataByName, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(CCueDataTimeByName, WritesTimeTextInAnyShow)
{
    // Starts from old text so that the case with neither time nor delay shows the slot being
    // cleared, not skipped.
    r.SetSlotText(CCueData::Time, 2, "old");
    r.SetParameterTimeByName("pan", GetParam().time, GetParam().delay);
    EXPECT_EQ(r.SlotText(CCueData::Time, 2), GetParam().text);
    // No console context is needed: the by-name writer never stores the "cue" marker.
    r.SetConsoleContext(Context(6, "tracking"));
    r.SetParameterTimeByName("PAN", GetParam().time, GetParam().delay);
    EXPECT_EQ(r.SlotText(CCueData::Time, 2), GetParam().text);
}

// Time is stored as T|value and delay as D|value, joined by a line feed when both are given; an
// empty part leaves out its label too.
INSTANTIATE_TEST_SUITE_P(Cases, CCueDataTimeByName,
                         ::testing::Values(TimeCase{"2", "", "T|2"}, TimeCase{"", "1", "D|1"}, TimeCase{"2", "1", "T|2\nD|1"},
                                           TimeCase{"3/5", "", "T|3/5"}, TimeCase{"", "", ""}));

TEST_F(CCueDataByName, EffectByNameFillsThreeEffectColumns)
{
    CMA2EffectCue e;
    e.EffectID = "12";
    e.EffectName = "Circle";
    r.SetParameterEffectByName("tilt", &e);
    EXPECT_EQ(r.SlotText(CCueData::Effect, 3), "Circle");
    EXPECT_EQ(r.SlotText(CCueData::EffectID, 3), "12");
    EXPECT_EQ(r.SlotText(CCueData::EffectData, 3), e.Serialise());
    EXPECT_EQ(r.DimmerParameterNumber, 0);

    // Set to 4 so that the change to 1 is visible: writing an effect to DIM marks the dimmer slot,
    // as a value does and a time does not.
    r.DimmerParameterNumber = 4;
    r.SetParameterEffectByName("DIM", &e);
    EXPECT_EQ(r.DimmerParameterNumber, 1);

    CMA2EffectCue blank;
    r.SetParameterEffectByName("TILT", &blank);
    EXPECT_EQ(r.SlotText(CCueData::Effect, 3), "");
    EXPECT_EQ(r.SlotText(CCueData::EffectID, 3), "");
    // A blank effect empties the name and ID, but its serialised form still holds 14 carriage
    // returns, so text in EffectData does not mean that a named effect is present.
    EXPECT_EQ(r.SlotText(CCueData::EffectData, 3).count('\r'), 14);

    r.SetParameterEffectByName("PAN", nullptr);
    EXPECT_EQ(r.SlotText(CCueData::Effect, 2), "");
}

// One call of SetDynamicParameters under a given context, with the exact text the Effect column
// should hold afterwards.
struct DynamicCase {
    const char* label;
    int64_t format;
    QString controlType;
    QString type, rate, size, orientation;
    QString stored;
};
void PrintTo(const DynamicCase& c, std::ostream* os) { *os << c.label; }

class CCueDataDynamic : public ::testing::TestWithParam<DynamicCase> {};

TEST_P(CCueDataDynamic, StoresEffectTextOrStopMarker)
{
    const auto& c = GetParam();
    CCueData r;
    r.NumParameters = 1;
    r.SetConsoleContext(Context(c.format, c.controlType));
    // Slot 3 lies above the count of 1; the call writes its effect text without raising the count
    // or naming the slot.
    r.SetDynamicParameters(3, c.type, c.rate, c.size, c.orientation);
    EXPECT_EQ(r.SlotText(CCueData::Effect, 3), c.stored);
    EXPECT_EQ(r.NumParameters, 1);
    EXPECT_EQ(r.SlotText(CCueData::Name, 3), "");
}

// The stop marker needs all three conditions: format 6, control type tracking in any case, and an
// empty type. With rate 50, size 1 and orientation 2 but no type the result is still stop, while
// T2 gives the full text. In the composed form a tab follows the last field too.
INSTANTIATE_TEST_SUITE_P(Cases, CCueDataDynamic,
                         ::testing::Values(DynamicCase{"composed", 4, "", "T1", "50", "100", "0",
                                                       "Type:T1" + TAB + "Rate:50" + TAB + "Size:100" + TAB + "Orientation:0"
                                                           + TAB},
                                           DynamicCase{"all_empty", 4, "tracking", "", "", "", "",
                                                       "Type:" + TAB + "Rate:" + TAB + "Size:" + TAB + "Orientation:" + TAB},
                                           DynamicCase{"vx76_tracking_stop", 6, "tracking", "", "50", "1", "2", "stop"},
                                           DynamicCase{"vx76_Tracking_stop", 6, "Tracking", "", "", "", "", "stop"},
                                           DynamicCase{"vx76_TRACKING_stop", 6, "TRACKING", "", "", "", "", "stop"},
                                           DynamicCase{"vx76_tracking_typed", 6, "tracking", "T2", "", "", "",
                                                       "Type:T2" + TAB + "Rate:" + TAB + "Size:" + TAB + "Orientation:" + TAB},
                                           DynamicCase{"vx76_intensity", 6, "intensity", "", "5", "", "",
                                                       "Type:" + TAB + "Rate:5" + TAB + "Size:" + TAB + "Orientation:" + TAB},
                                           DynamicCase{"eos_tracking", 3, "tracking", "", "", "", "",
                                                       "Type:" + TAB + "Rate:" + TAB + "Size:" + TAB + "Orientation:" + TAB}),
                         [](const auto& info) { return std::string(info.param.label); });

struct SlotTimeCase {
    const char* label;
    int64_t format;
    QString controlType;
    QString time, delay, stored;
};
void PrintTo(const SlotTimeCase& c, std::ostream* os) { *os << c.label; }

class CCueDataSlotTime : public ::testing::TestWithParam<SlotTimeCase> {};

TEST_P(CCueDataSlotTime, StoresTimeTextOrCueMarker)
{
    const auto& c = GetParam();
    CCueData r;
    r.SetConsoleContext(Context(c.format, c.controlType));
    r.SetSlotText(CCueData::Time, 100, "old");
    r.SetParameterTime(100, c.time, c.delay);
    EXPECT_EQ(r.SlotText(CCueData::Time, 100), c.stored);
    EXPECT_EQ(r.NumParameters, 0);
}

// With neither time nor delay, format 6 with tracking stores cue; intensity in that format, or
// tracking in format 4, stores empty text.
INSTANTIATE_TEST_SUITE_P(Cases, CCueDataSlotTime,
                         ::testing::Values(SlotTimeCase{"time", 4, "", "2", "", "T|2"},
                                           SlotTimeCase{"delay", 4, "", "", "1", "D|1"},
                                           SlotTimeCase{"both", 4, "", "2", "1", "T|2\nD|1"},
                                           SlotTimeCase{"down_time", 6, "intensity", "3/5", "", "T|3/5"},
                                           SlotTimeCase{"empty_clears", 6, "intensity", "", "", ""},
                                           SlotTimeCase{"empty_tracking_vx76", 6, "Tracking", "", "", "cue"},
                                           SlotTimeCase{"time_tracking_vx76", 6, "tracking", "2", "", "T|2"},
                                           SlotTimeCase{"empty_tracking_ma2", 4, "tracking", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CCueDataContext, WritersWithoutConsoleContextFailBeforeWriting)
{
    CCueData r;
    // Slot 0 throws just like slot 3, so the context is looked at before the slot number. The
    // range test at the top sets a context for that reason.
    for (int64_t n : {int64_t(0), int64_t(3)}) {
        EXPECT_THROW(r.SetDynamicParameters(n, "T1", "", "", ""), NilObjectException);
        EXPECT_THROW(r.SetParameterTime(n, "2", ""), NilObjectException);
    }
    EXPECT_EQ(r.HeldSlotCount(), 0u);
}

TEST(CCueDataDynamicRead, ReadsLabelsInAnyOrderAndCase)
{
    CCueData r;
    r.SetConsoleContext(Context(4, ""));
    r.SetDynamicParameters(1, "T1", "50", "100", "0");
    QString t = "t", ra = "r", s = "s", o = "o";
    r.GetDynamicParameters(1, t, ra, s, o);
    EXPECT_EQ(QStringList({t, ra, s, o}), QStringList({"T1", "50", "100", "0"}));

    r.SetDynamicParameters(1, "", "", "", "");
    t = "t", ra = "r", s = "s", o = "o";
    r.GetDynamicParameters(1, t, ra, s, o);
    EXPECT_EQ(QStringList({t, ra, s, o}), QStringList({"", "", "", ""}));

    // Labels are matched in any case and order, and the value is the text between the first and
    // second colon, so Rate:1:2 gives 1. Labels that are absent leave their arguments alone, here
    // s and o.
    r.SetSlotText(CCueData::Effect, 1, "Rate:1:2" + TAB + "type:x");
    t = "t", ra = "r", s = "s", o = "o";
    r.GetDynamicParameters(1, t, ra, s, o);
    EXPECT_EQ(QStringList({t, ra, s, o}), QStringList({"x", "1", "s", "o"}));

    // When a label is repeated the later one wins.
    r.SetSlotText(CCueData::Effect, 1, "Type:a" + TAB + "Type:b");
    r.GetDynamicParameters(1, t, ra, s, o);
    EXPECT_EQ(t, "b");

    // Neither text holds a label, so a stop marker reads like an empty slot and leaves all four
    // arguments unchanged.
    for (const QString& text : {QString("stop"), QString()}) {
        r.SetSlotText(CCueData::Effect, 1, text);
        t = "t", ra = "r", s = "s", o = "o";
        r.GetDynamicParameters(1, t, ra, s, o);
        EXPECT_EQ(QStringList({t, ra, s, o}), QStringList({"t", "r", "s", "o"}));
    }
}

struct TrimCase {
    const char* name;
    int64_t slot;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class CCueDataTrimming : public ::testing::TestWithParam<TrimCase> {};

TEST_P(CCueDataTrimming, SlotNumberOfFieldName)
{
    EXPECT_EQ(CCueData::TrimmingSlotNumber(QLatin1String(GetParam().name)), GetParam().slot);
}

// ParameterEffectData12 must give 12 and not be taken for ParameterEffect followed by Data12. Zero
// means a family word without a number, and -1 a name outside the families.
INSTANTIATE_TEST_SUITE_P(Cases, CCueDataTrimming,
                         ::testing::Values(TrimCase{"ParameterEffectData12", 12}, TrimCase{"ParameterEffectID12", 12},
                                           TrimCase{"ParameterEffect3", 3}, TrimCase{"ParameterPresetID7", 7},
                                           TrimCase{"ParameterPreset7", 7}, TrimCase{"ParameterName100", 100},
                                           TrimCase{"ParameterTime30", 30}, TrimCase{"parametervalue4", 4},
                                           TrimCase{"ParameterValue", 0}, TrimCase{"NumParameters", -1},
                                           TrimCase{"DimmerParameterNumber", -1}, TrimCase{"mBaseRowID", -1},
                                           TrimCase{"UUID", -1}));

} // namespace

namespace {

QStringList Names(const QList<QPair<QString, QString>>& fields)
{
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    return names;
}

TEST(CCueDataFields, DeclaredOrder)
{
    const auto fields = CueRecordsTestSupport::FieldList(CCueData::Fields());
    // 14 scalar fields and 100 slots of 8 columns give 814.
    ASSERT_EQ(fields.size(), 814);
    QStringList names = Names(fields);
    EXPECT_EQ(names.mid(0, 14), (QStringList{"Channel", "UUID", "Fixture", "FixtureName", "FixtureType", "ConsoleFixtureID",
                                             "NumParameters", "CueNumber", "CueNumberAsNumeric", "SequenceID", "Part",
                                             "DimmerParameterNumber", "DimmerLevelTracked", "SequenceIndex"}));
    EXPECT_EQ(names.mid(14, 8),
              (QStringList{"ParameterName1", "ParameterValue1", "ParameterPreset1", "ParameterPresetID1", "ParameterEffect1",
                           "ParameterEffectID1", "ParameterEffectData1", "ParameterTime1"}));
    EXPECT_EQ(names.last(), "ParameterTime100");
    EXPECT_EQ(names.removeDuplicates(), 0);
    // The scalar fields carry none of the family words, so trimming never removes them.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(CCueData::TrimmingSlotNumber(names.at(i)), -1) << names.at(i).toStdString();
    // Slot columns start at index 14 in groups of eight: index 21 gives 7 / 8 + 1 = 1, index 22
    // gives 8 / 8 + 1 = 2, and index 813 gives 100.
    for (int i = 14; i < names.size(); ++i)
        EXPECT_EQ(CCueData::TrimmingSlotNumber(names.at(i)), (i - 14) / 8 + 1) << names.at(i).toStdString();
    EXPECT_EQ(fields.at(8).second, "Double");
    EXPECT_EQ(fields.at(12).second, "Double");
    EXPECT_EQ(fields.at(13).second, "Int64");
}

} // namespace

namespace {

TEST(CCueDataFields, EveryColumnOfTheShowTableIsAField)
{
    // Both sides are sorted so that only names and types count, not their order; Console_UID is
    // left out because the record does not declare it.
    EXPECT_EQ(CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::FieldList(CCueData::Fields())),
              CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::SchemaFields("CueData", {"Console_UID"})));
}

} // namespace

namespace {

TEST(CCueDataRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CCueData written(show.db, "CueData");
    CueRecordsTestSupport::FillEveryField(written, 7, true);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    EXPECT_FALSE(written.IsNew());

    // A second record loaded by UUID is compared, so the values must have passed through the
    // database.
    CCueData read(written.GetUUID(), show.db, "CueData");
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

} // namespace

namespace {

// Which slot columns of the one CueData row hold a value, and what slot n's name holds.
struct StoredRow {
    // Counts over all eight families; the two maps below are keyed by slot and hold the name
    // columns only.
    int nonNullSlotColumns = 0;
    std::map<int, bool> nameIsNull;
    std::map<int, QString> name;
};

StoredRow ReadRow(TestShowDocument& show)
{
    StoredRow row;
    auto rs = show.db->SQLSelect("SELECT * FROM CueData");
    EXPECT_TRUE(rs && rs->RecordCount() == 1);
    // ASSERT cannot be used in a function that returns a value, so the failed expectation is
    // followed by the return of an empty row; a caller that uses at() on its maps then throws.
    if (!rs || rs->RecordCount() != 1)
        return row;
    for (int c = 1; c <= rs->ColumnCount(); ++c) {
        const QString col = rs->ColumnName(c);
        const int64_t slot = CCueData::TrimmingSlotNumber(col);
        if (slot < 1)
            continue;
        DatabaseField* f = rs->IdxField(c);
        row.nonNullSlotColumns += !f->IsNull();
        if (col.startsWith("ParameterName")) {
            row.nameIsNull[int(slot)] = f->IsNull();
            row.name[int(slot)] = f->StringValue();
        }
    }
    return row;
}

TEST(CCueDataTrimmedInsert, SlotsAboveNumParametersAreNullAndUnwrittenUsedSlotsEmpty)
{
    TestShowDocument show;
    CCueData r(show.db, "CueData");
    r.SetParameters(1, "DIM", "100", "", "");
    r.SetParameters(3, "TILT", "50", "", "");
    r.SetConsoleContext(Context(6, "intensity"));
    r.SetDynamicParameters(5, "T1", "", "", ""); // above NumParameters: not stored
    r.OptimiseProperties();
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    const StoredRow row = ReadRow(show);
    // The highest slot written by SetParameters is 3, so 3 slots of 8 columns are stored. Slot 2
    // was never set but lies within the count, so it is empty text, not NULL.
    EXPECT_EQ(row.nonNullSlotColumns, 24);
    EXPECT_FALSE(row.nameIsNull.at(2));
    EXPECT_EQ(row.name.at(2), "");
    EXPECT_EQ(row.name.at(3), "TILT");
    EXPECT_TRUE(row.nameIsNull.at(4));
    EXPECT_TRUE(row.nameIsNull.at(30));
    auto rs = show.db->SQLSelect("SELECT ParameterEffect5, ParameterValue2, Console_UID FROM CueData");
    EXPECT_TRUE(rs->Field("ParameterEffect5")->IsNull());
    EXPECT_FALSE(rs->Field("ParameterValue2")->IsNull());
    EXPECT_TRUE(rs->Field("Console_UID")->IsNull());
    EXPECT_EQ(r.HeldSlotCount(), 3u); // slots 1, 3 and 5; the empty slot 2 is not kept after the save
}

TEST(CCueDataTrimmedInsert, NoSlotsStoresNoSlotColumn)
{
    TestShowDocument show;
    CCueData r;
    // The record starts without a database and is attached here, before the save. Its count is
    // still 0, so the insert leaves all slot columns NULL.
    r.ChangeDatabase(show.db, "CueData");
    r.OptimiseProperties();
    r.Save();
    ASSERT_FALSE(r.Error());
    EXPECT_EQ(ReadRow(show).nonNullSlotColumns, 0);
}

TEST(CCueDataTrimmedInsert, NumParametersIsReadWhenTheInsertRuns)
{
    TestShowDocument show;
    CCueData r(show.db, "CueData");
    r.SetParameters(2, "PAN", "1", "", "");
    r.OptimiseProperties();
    r.OptimiseProperties();
    // Raised after the trimming was installed: the insert stores 5 times 8, or 40 columns, where a
    // count taken at OptimiseProperties would give 16. Calling that twice has no further effect.
    r.SetParameters(5, "IRIS", "2", "", "");
    r.Save();
    EXPECT_EQ(ReadRow(show).nonNullSlotColumns, 40);
}

TEST(CCueDataTrimmedInsert, WithoutTrimmingAndOnUpdateEverySlotIsWritten)
{
    TestShowDocument show;
    CCueData r(show.db, "CueData");
    r.SetParameters(1, "DIM", "1", "", "");
    r.Save(); // no trimming installed
    // Without trimming all 100 slots are written, 800 columns, yet the record still holds only the
    // one slot it was given.
    EXPECT_EQ(ReadRow(show).nonNullSlotColumns, 800);
    EXPECT_EQ(r.HeldSlotCount(), 1u);

    TestShowDocument second;
    CCueData t(second.db, "CueData");
    t.SetParameters(1, "DIM", "1", "", "");
    t.OptimiseProperties();
    t.Save();
    EXPECT_EQ(ReadRow(second).nonNullSlotColumns, 8);
    // The row now exists, so the next save is an update and fills all slot columns, turning the
    // NULLs of the trimmed insert into values.
    t.OptimiseProperties(); // an update ignores trimming
    t.Save();
    ASSERT_FALSE(t.Error()) << t.ErrorMessage().toStdString();
    EXPECT_EQ(ReadRow(second).nonNullSlotColumns, 800);
}

TEST(CCueDataTrimmedInsert, RowLoadsWhole)
{
    TestShowDocument show;
    CCueData w(show.db, "CueData");
    w.SequenceID = "(1) Main";
    w.CueNumber = "1";
    w.Part = "";
    w.Channel = 12;
    for (int64_t n = 1; n <= 4; ++n)
        w.SetParameters(n, QStringLiteral("P%1").arg(n), "v", "", "");
    w.OptimiseProperties();
    w.Save();

    // Slots stored as NULL are not held after loading, so four slots come back and slot 5 reads as
    // empty.
    CCueData r(w.GetUUID(), show.db, "CueData");
    EXPECT_EQ(r.NumParameters, 4);
    EXPECT_EQ(r.GetParameterName(4), "P4");
    EXPECT_EQ(r.GetParameterName(5), "");
    EXPECT_EQ(r.HeldSlotCount(), 4u);
    EXPECT_EQ(r.Part, "");
}

TEST(CCueDataTrimmedInsert, DetachedRecordWritesNothing)
{
    TestShowDocument show;
    CCueData r;
    r.SetParameters(1, "DIM", "1", "", "");
    // The record has no database, so trimming and saving do nothing: no error, still new, and the
    // open show gets no row.
    r.OptimiseProperties();
    r.Save();
    EXPECT_FALSE(r.Error()) << "a save without a database is no error";
    EXPECT_TRUE(r.IsNew());
    auto rs = show.db->SQLSelect("SELECT COUNT(*) AS n FROM CueData");
    EXPECT_EQ(rs->Field("n")->IntegerValue(), 0);
}

} // namespace

namespace {

TEST(CCueDataLookup, ByChannelOrFixtureSequenceCueAndPart)
{
    TestShowDocument show;
    CCueData w(show.db, "CueData");
    w.Channel = 12;
    w.Fixture = 101;
    w.SequenceID = "(1) Main";
    w.CueNumber = "2.5";
    w.Part = "";
    w.SetParameters(1, "DIM", "80", "", "");
    w.OptimiseProperties();
    w.Save();
    ASSERT_FALSE(w.Error());

    // The lookups take the channel or fixture as text although the record holds numbers. Sequence,
    // cue and part must match as well: cue 3 or part 1 finds nothing, while an empty part matches
    // the row whose part is empty.
    auto byChannel = CCueData::GetCueDataForChannel("12", "(1) Main", "2.5", "");
    ASSERT_TRUE(byChannel);
    EXPECT_EQ(byChannel->GetUUID(), w.GetUUID());
    EXPECT_EQ(byChannel->GetParameterName(1), "DIM");
    auto byFixture = CCueData::GetCueDataForFixture("101", "(1) Main", "2.5", "");
    ASSERT_TRUE(byFixture);
    EXPECT_EQ(byFixture->Channel, 12);
    EXPECT_FALSE(CCueData::GetCueDataForChannel("12", "(1) Main", "3", ""));
    EXPECT_FALSE(CCueData::GetCueDataForChannel("12", "(1) Main", "2.5", "1"));
}

} // namespace
