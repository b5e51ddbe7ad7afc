/*
 * Checks a preset record that holds up to 100 numbered parameter slots, first in memory and then
 * through an SQLite show database. The in-memory tests write slots, read them back and watch how
 * the parameter count moves. The database tests follow one order: write the slots, trim with
 * OptimiseProperties, call Save, then query the table to see which slot columns are NULL.
 * TrimmingSlotNumber links the two halves, because the database tests use it to tell slot columns
 * from the rest. Each database test opens its own TestShowDocument, so no rows carry over between
 * tests.
 */
#include "records/presets/CPresetData.h"

#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString TAB = QStringLiteral("\t");

TEST(CPresetDataSlots, NewRecordIsEmpty)
{
    CPresetData r;
    EXPECT_EQ(r.NumParameters, 0);
    EXPECT_EQ(r.Mode, 0);
    EXPECT_FALSE(r.AllowRefs);
    EXPECT_FALSE(r.Direct);
    EXPECT_EQ(r.HeldSlotCount(), 0u);
}

TEST(CPresetDataSlots, SlotNumbersOutsideRangeChangeNothing)
{
    // Valid slots run from 1 to 100, so these are the values just below the range, a negative one
    // and the value just above it.
    for (int64_t n : {int64_t(0), int64_t(-1), int64_t(101)}) {
        CPresetData r;
        r.SetParameters(n, "Pan", "50", "true");
        r.SetDynamicParameters(n, "T", "1", "2", "3");
        EXPECT_EQ(r.NumParameters, 0);
        EXPECT_EQ(r.HeldSlotCount(), 0u);
        // The out-parameters start with known letters because a read of an invalid slot must leave
        // them as they were. After both reads the joined text is still "abcd". GetParameterName
        // has nothing to leave alone, so it returns empty text instead.
        QString a = "a", b = "b", c = "c", d = "d";
        r.GetParameters(n, a, b, c);
        EXPECT_EQ(a + b + c, "abc");
        r.GetDynamicParameters(n, a, b, c, d);
        EXPECT_EQ(a + b + c + d, "abcd");
        EXPECT_EQ(r.GetParameterName(n), "");
    }
}

TEST(CPresetDataSlots, NumParametersFollowsHighestSlotWritten)
{
    CPresetData r;
    // Slot 5 is written before slot 3 to show that the count is a maximum: the later, lower write
    // must not bring it back from 5 to 3.
    r.SetParameters(5, "A", "1", "");
    r.SetParameters(3, "B", "2", "");
    EXPECT_EQ(r.NumParameters, 5);
    // Writing three empty texts still counts as using the slot, so the count rises to 100 even
    // though nothing visible was stored.
    r.SetParameters(100, "", "", "");
    EXPECT_EQ(r.NumParameters, 100);

    CPresetData s;
    s.SetParameters(7, "", "", "");
    EXPECT_EQ(s.NumParameters, 7);

    CPresetData t;
    t.SetParameters(1, "A", "1", "false");
    t.SetParameters(3, "C", "3", "true");
    // Slot 2 was skipped between 1 and 3 and lies within the count. Reading it must overwrite x, y
    // and z with empty text, unlike a read outside 1 to 100, which leaves the arguments alone.
    QString name = "x", value = "y", nested = "z";
    t.GetParameters(2, name, value, nested);
    EXPECT_EQ(name + value + nested, "");
    t.GetParameters(3, name, value, nested);
    EXPECT_EQ(QStringList({name, value, nested}), QStringList({"C", "3", "true"}));
}

TEST(CPresetDataSlots, EveryNameReadsBackFromItsOwnSlot)
{
    CPresetData r;
    // All slots are filled before any is read, so a write that landed in a neighbouring slot would
    // show up. The nested text alternates with odd and even numbers, so a shift by one slot
    // changes it too.
    for (int64_t n = 1; n <= 100; ++n)
        r.SetParameters(n, QStringLiteral("N%1").arg(n), QStringLiteral("V%1").arg(n), n % 2 ? "true" : "false");
    for (int64_t n = 1; n <= 100; ++n) {
        QString name, value, nested;
        r.GetParameters(n, name, value, nested);
        EXPECT_EQ(r.GetParameterName(n), QStringLiteral("N%1").arg(n));
        EXPECT_EQ(QStringList({name, value, nested}),
                  QStringList({QStringLiteral("N%1").arg(n), QStringLiteral("V%1").arg(n), n % 2 ? "true" : "false"}));
    }
}

TEST(CPresetDataEffect, SetDynamicParametersWritesEffectTextOnly)
{
    CPresetData r;
    r.SetDynamicParameters(4, "", "", "", "");
    // Empty values still produce the four labels, each followed by a tab, so a written effect
    // differs from a field that was never written.
    EXPECT_EQ(r.SlotText(CPresetData::Effect, 4), "Type:" + TAB + "Rate:" + TAB + "Size:" + TAB + "Orientation:" + TAB);
    // Effects do not take part in the parameter count. Slot 4 now has effect text, yet the count
    // stays 0, and trimming relies on that count.
    EXPECT_EQ(r.NumParameters, 0);
    r.SetDynamicParameters(4, "Sine", "1:2", "3", "Left");
    EXPECT_EQ(r.SlotText(CPresetData::Effect, 4),
              "Type:Sine" + TAB + "Rate:1:2" + TAB + "Size:3" + TAB + "Orientation:Left" + TAB);
    QString t, ra, s, o;
    r.GetDynamicParameters(4, t, ra, s, o);
    // The rate was stored whole as "Rate:1:2", but reading returns the piece between the first and
    // second colon, so only "1" comes back. A value containing a colon does not survive the round
    // trip.
    EXPECT_EQ(QStringList({t, ra, s, o}), QStringList({"Sine", "1", "3", "Left"}));
}

// One effect text and what reading it should give. Since the four variables start as t, r, s and
// o, such a letter in the expected list means that the item was not found and the variable was
// left untouched.
struct ReadCase {
    const char* label;
    QString text;
    QStringList expected; // type, rate, size, orientation after reading into "t","r","s","o"
};
// GoogleTest finds this overload through the argument's type and prints the label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class CPresetDataEffectRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CPresetDataEffectRead, ReadsItemByItem)
{
    CPresetData r;
    // The text is put straight into the effect field, since SetDynamicParameters writes the four
    // items in a fixed order and could not produce the reordered, partial or junk texts.
    r.SetSlotText(CPresetData::Effect, 2, GetParam().text);
    QString t = "t", ra = "r", s = "s", o = "o";
    r.GetDynamicParameters(2, t, ra, s, o);
    EXPECT_EQ(QStringList({t, ra, s, o}), GetParam().expected);
}

// Items are matched by label, in any order and letter case, and a repeated label takes the last
// value: "Rate:x" then "Rate:5" gives 5. A known label without a colon, such as "Size", sets its
// value to empty, while "junk" and ":x" match no label and change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CPresetDataEffectRead,
    ::testing::Values(
        ReadCase{"empty_field", "", {"t", "r", "s", "o"}},
        ReadCase{"all_empty", "Type:" + TAB + "Rate:" + TAB + "Size:" + TAB + "Orientation:" + TAB, {"", "", "", ""}},
        ReadCase{"two_fields", "Type:A" + TAB + "Rate:B" + TAB, {"A", "B", "s", "o"}},
        ReadCase{"reordered_lower", "orientation:4" + TAB + "size:3" + TAB + "rate:2" + TAB + "type:1", {"1", "2", "3", "4"}},
        ReadCase{"tab_in_type", "Type:A" + TAB + "Rate:x" + TAB + "Rate:5" + TAB, {"A", "5", "s", "o"}},
        ReadCase{"junk_items", "junk" + TAB + ":x" + TAB + "Size", {"t", "r", "", "o"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct TrimCase {
    const char* name;
    int64_t slot;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class CPresetDataTrimming : public ::testing::TestWithParam<TrimCase> {};

TEST_P(CPresetDataTrimming, SlotNumberOfFieldName)
{
    // The whole trailing number counts, so ParameterName3 and ParameterName30 must give 3 and 30.
    // Names outside the four slot families give -1, even when they contain words such as
    // "Parameter" or "Number".
    EXPECT_EQ(CPresetData::TrimmingSlotNumber(QLatin1String(GetParam().name)), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Cases, CPresetDataTrimming,
                         ::testing::Values(TrimCase{"ParameterName3", 3}, TrimCase{"ParameterName30", 30},
                                           TrimCase{"ParameterNested10", 10}, TrimCase{"ParameterEffect100", 100},
                                           TrimCase{"ParameterValue4", 4}, TrimCase{"NumParameters", -1},
                                           TrimCase{"PresetIDNumber", -1}, TrimCase{"Console_UID", -1}));

} // namespace

namespace {

TEST(CPresetDataFields, DeclaredOrder)
{
    const auto fields = CueRecordsTestSupport::FieldList(CPresetData::Fields());
    // 17 leading fields, 100 slots of 4 fields and 2 closing fields make 17 + 400 + 2 = 419. The
    // last slot field is therefore at index 17 + 399 = 416, where the tail check below starts.
    ASSERT_EQ(fields.size(), 419);
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    EXPECT_EQ(names.mid(0, 17), (QStringList{"Channel", "Fixture", "FixtureName", "FixtureType", "ConsoleFixtureID", "PresetID",
                                             "PresetName", "PresetIDNumber", "PresetType", "Mode", "SpecialUse",
                                             "AttributeModule", "PresetIndex", "Mask", "AllowRefs", "Direct", "NumParameters"}));
    EXPECT_EQ(names.mid(17, 4), (QStringList{"ParameterName1", "ParameterValue1", "ParameterNested1", "ParameterEffect1"}));
    EXPECT_EQ(names.mid(416), (QStringList{"ParameterEffect100", "Console_UID", "UUID"}));
    // QStringList::removeDuplicates returns how many entries it removed, so 0 means that every
    // field name is unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const QString& n : {QString("Channel"), QString("NumParameters"), QString("Console_UID"), QString("UUID")})
        EXPECT_EQ(CPresetData::TrimmingSlotNumber(n), -1);
    EXPECT_EQ(fields.at(14).second, "Boolean");
}

} // namespace

namespace {

TEST(CPresetDataFields, EveryColumnOfTheShowTableIsAField)
{
    // Both lists are sorted first, so this compares the fields with the table's columns regardless
    // of order. A column added on one side only makes it fail.
    EXPECT_EQ(CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::FieldList(CPresetData::Fields())),
              CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::SchemaFields("PresetData", {})));
}

} // namespace

namespace {

TEST(CPresetDataRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CPresetData written(show.db, "PresetData");
    CueRecordsTestSupport::FillEveryField(written, 7, true);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    EXPECT_FALSE(written.IsNew());

    // A second record is loaded by UUID, so the comparison sees what the table holds and not what
    // the first object still has in memory.
    CPresetData read(written.GetUUID(), show.db, "PresetData");
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

} // namespace

namespace {

// The slots to write, whether to trim, and how many slot columns should then be non-NULL. A used
// slot accounts for four columns: name, value, nested and effect.
struct PresetTrimCase {
    const char* label;
    std::vector<int64_t> slots; // written with SetParameters
    bool trimmed;
    int storedSlotColumns;
};
void PrintTo(const PresetTrimCase& c, std::ostream* os) { *os << c.label; }

class CPresetDataInsert : public ::testing::TestWithParam<PresetTrimCase> {};

TEST_P(CPresetDataInsert, StoresSlotColumns)
{
    TestShowDocument show;
    CPresetData r(show.db, "PresetData");
    for (int64_t n : GetParam().slots)
        r.SetParameters(n, QStringLiteral("P%1").arg(n), "v", "false");
    // Every case also gets an effect in slot 5. Where the count is below 5, trimming must drop it,
    // since an effect alone does not make a slot used.
    r.SetDynamicParameters(5, "T", "", "", "");
    // Trimming has to come before Save, which then stores NULL for the slots above the count.
    // Without it all 400 slot columns are stored, as the untrimmed case shows.
    if (GetParam().trimmed)
        r.OptimiseProperties();
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    auto rs = show.db->SQLSelect("SELECT * FROM PresetData");
    ASSERT_TRUE(rs);
    int stored = 0;
    // Column numbers start at 1 here, so the loop includes ColumnCount itself.
    for (int c = 1; c <= rs->ColumnCount(); ++c)
        if (CPresetData::TrimmingSlotNumber(rs->ColumnName(c)) >= 1 && !rs->IdxField(c)->IsNull())
            ++stored;
    EXPECT_EQ(stored, GetParam().storedSlotColumns);
    EXPECT_FALSE(rs->Field("UUID")->IsNull());
    EXPECT_EQ(rs->Field("Mode")->IntegerValue(), 0);
}

// The expected number is four times the highest slot written, not the number of slots written:
// slots 1 and 3 give 3 * 4 = 12, because slot 2 lies below the count, and slot 100 alone gives
// 400.
INSTANTIATE_TEST_SUITE_P(Cases, CPresetDataInsert,
                         ::testing::Values(PresetTrimCase{"none_trimmed", {}, true, 0},
                                           PresetTrimCase{"one_and_three", {1, 3}, true, 12},
                                           PresetTrimCase{"effect_above_count_dropped", {1, 2, 3}, true, 12},
                                           PresetTrimCase{"all_hundred", {100}, true, 400},
                                           PresetTrimCase{"untrimmed", {1}, false, 400}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CPresetDataInsert, UnwrittenUsedSlotIsEmptyText)
{
    TestShowDocument show;
    CPresetData r(show.db, "PresetData");
    r.SetParameters(1, "Pan", "1", "false");
    r.SetParameters(3, "Tilt", "2", "false");
    r.OptimiseProperties();
    r.Save();
    // With a count of 3, slot 2 was never written but is in use, so it is stored as empty text.
    // Slot 4 is above the count and becomes NULL.
    auto rs = show.db->SQLSelect("SELECT ParameterName2, ParameterNested2, ParameterName4 FROM PresetData");
    EXPECT_FALSE(rs->Field("ParameterName2")->IsNull());
    EXPECT_EQ(rs->Field("ParameterName2")->StringValue(), "");
    EXPECT_FALSE(rs->Field("ParameterNested2")->IsNull());
    EXPECT_TRUE(rs->Field("ParameterName4")->IsNull());
}

// A count below zero trims every slot, never a field outside the slot families.
TEST(CPresetDataInsert, ANegativeCountKeepsEveryFieldOutsideTheSlots)
{
    TestShowDocument show;
    CPresetData r(show.db, "PresetData");
    r.Channel = 12;
    r.PresetType = QStringLiteral("Focus");
    r.SetParameters(1, "Pan", "1", "false");
    // The count is set by hand after SetParameters, which would otherwise have left it at 1.
    r.NumParameters = -2;
    r.OptimiseProperties();
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    auto rs = show.db->SQLSelect("SELECT * FROM PresetData");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->Field("UUID")->StringValue(), r.GetUUID());
    EXPECT_EQ(rs->Field("Channel")->IntegerValue(), 12);
    EXPECT_EQ(rs->Field("PresetType")->StringValue(), "Focus");
    for (int c = 1; c <= rs->ColumnCount(); ++c) {
        if (CPresetData::TrimmingSlotNumber(rs->ColumnName(c)) >= 1) {
            EXPECT_TRUE(rs->IdxField(c)->IsNull()) << rs->ColumnName(c).toStdString();
        }
    }
}

// Rows saved one after another trim to their own parameter counts, whatever the row before kept.
TEST(CPresetDataInsert, EachRowTrimsToItsOwnCount)
{
    TestShowDocument show;
    const std::vector<int64_t> counts{1, 3, 0, 3, 1};
    for (int64_t count : counts) {
        CPresetData r(show.db, "PresetData");
        for (int64_t n = 1; n <= count; ++n)
            r.SetParameters(n, QStringLiteral("P%1").arg(n), "v", "false");
        r.OptimiseProperties();
        r.Save();
        ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    }
    // The rows are read in the order they were saved, so the results line up with the counts: 1,
    // 3, 0, 3, 1 become 4, 12, 0, 12, 4. The counts go up and down so that columns left over from
    // a longer or shorter row would show.
    auto rs = show.db->SQLSelect("SELECT * FROM PresetData ORDER BY rowid");
    ASSERT_TRUE(rs);
    std::vector<int64_t> stored;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        int columns = 0;
        for (int c = 1; c <= rs->ColumnCount(); ++c)
            if (CPresetData::TrimmingSlotNumber(rs->ColumnName(c)) >= 1 && !rs->IdxField(c)->IsNull())
                ++columns;
        stored.push_back(columns);
    }
    EXPECT_EQ(stored, (std::vector<int64_t>{4, 12, 0, 12, 4}));
}

} // namespace

namespace {

TEST(CPresetDataLookup, FirstRowOfChannelTypeAndID)
{
    TestShowDocument show;
    // The two rows differ only in Fixture, which is not part of the lookup key. The one saved
    // first, with fixture 7, must be the one returned.
    for (int64_t fixture : {7, 8}) {
        CPresetData w(show.db, "PresetData");
        w.Channel = 5;
        w.Fixture = fixture;
        w.PresetType = "4.Color";
        w.PresetID = "12";
        w.SetParameters(1, "COLOR1", "Red", "false");
        w.OptimiseProperties();
        w.Save();
        ASSERT_FALSE(w.Error());
    }
    // The lookup is given no database, yet it must find the rows saved above, so the show document
    // has to stay open until it has run.
    auto found = CPresetData::GetPresetDataRecord(5, "4.Color", "12");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Fixture, 7);
    EXPECT_EQ(found->GetParameterName(1), "COLOR1");
    EXPECT_FALSE(CPresetData::GetPresetDataRecord(5, "4.Color", "13"));
}

} // namespace
