/*
 * Checks a stored preset order: a list of preset UUIDs and a filter, both kept in the record as
 * text columns. AppendPresetUUID and SetFilterOptions change the working values, Serialise turns
 * these into PresetList and Options, and Deserialise does the reverse. The text columns follow the
 * working values only when those calls are made.
 */
#include "db/ShowDBSchema.h"
#include "db/TestShowDocument.h"
#include "records/presets/CPresetOrder.h"

namespace {

TEST(CPresetOrderTest, FieldsAreTheTablesColumnsInOrder)
{
    QStringList columns = ShowDBSchema::ColumnNames("PresetOrder");
    columns.removeAll("rowID");
    EXPECT_EQ(CPresetOrder::Fields().Names(), (QStringList{"UUID", "PresetList", "Name", "Options", "Priority"}));
    // The declared order is checked above against a fixed list. The comparison with the table is
    // sorted, so only the set of names counts.
    QStringList sortedNames = CPresetOrder::Fields().Names(), sortedColumns = columns;
    sortedNames.sort();
    sortedColumns.sort();
    EXPECT_EQ(sortedNames, sortedColumns);
}

TEST(CPresetOrderTest, StoresAndLoadsAnOrder)
{
    TestShowDocument show;
    CPresetOrder o(show.db, CPresetOrder::kTableName);
    o.Name = "Mine";
    o.PresetList = "A,B";
    o.Priority = 2;
    o.Save();
    ASSERT_FALSE(o.Error()) << o.ErrorMessage().toStdString();
    CPresetOrder loaded(o.UUID, show.db, CPresetOrder::kTableName);
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_EQ(loaded.Name, "Mine");
    EXPECT_EQ(loaded.PresetList, "A,B");
    EXPECT_EQ(loaded.Priority, 2);
}

TEST(CPresetOrderTest, TheOrderAndFilterRoundTripThroughTheirTextForms)
{
    CPresetOrder fresh;
    fresh.Serialise();
    EXPECT_EQ(fresh.PresetList, QString());
    // FilterMatch is written even when it is 0, while an empty filter type or filter leaves out
    // its line.
    EXPECT_EQ(fresh.Options, QStringLiteral("FilterMatch:0\r"));

    CPresetOrder o;
    // The repeated "b" must survive: the list keeps duplicates and the order of appending.
    for (const char* uuid : {"A", "b", "C", "b"})
        o.AppendPresetUUID(uuid);
    o.SetFilterOptions("Preset Type", "a:b", 1);
    o.Serialise();
    EXPECT_EQ(o.PresetList, QStringLiteral("A\rb\rC\rb\r"));
    // The filter value contains a colon itself. Reading splits at the first one, so "Filter:a:b"
    // gives back "a:b".
    EXPECT_EQ(o.Options, QStringLiteral("FilterType:Preset Type\rFilter:a:b\rFilterMatch:1\r"));

    CPresetOrder back;
    back.PresetList = o.PresetList;
    back.Options = o.Options;
    back.Deserialise();
    back.Deserialise(); // replaces, never adds
    EXPECT_EQ(back.PresetUUIDs(), (QStringList{"A", "b", "C", "b"}));
    EXPECT_EQ(back.GetPresetCount(), 4);
    EXPECT_EQ(back.GetFilterTypeOption(), QStringLiteral("Preset Type"));
    EXPECT_EQ(back.GetFilterOption(), QStringLiteral("a:b"));
    EXPECT_EQ(back.GetFilterMatchOption(), 1);
    struct Case {
        const char* uuid;
        int64_t position;
    };
    // Positions start at 1 and 0 means not found. Letter case is ignored, and a UUID that occurs
    // twice gives its first position, so both "b" and "B" give 2, not 4.
    for (const Case& c : {Case{"A", 1}, Case{"b", 2}, Case{"B", 2}, Case{"c", 3}, Case{"Z", 0}})
        EXPECT_EQ(back.GetOrderForPresetUUID(c.uuid), c.position) << c.uuid;
    EXPECT_EQ(CPresetOrder().GetOrderForPresetUUID("A"), 0);

    // Unknown keys are skipped, a later key wins, a bare key has an empty value.
    CPresetOrder options;
    options.Options = QStringLiteral("Other:x\rfiltermatch:2\rFilterMatch:7.9\rFilter\r");
    options.Deserialise();
    // Keys match in any letter case, so 7.9 replaces the earlier 2, and its fraction is cut off,
    // not rounded: 7, not 8.
    EXPECT_EQ(options.GetFilterMatchOption(), 7);
    EXPECT_EQ(options.GetFilterOption(), QString());
    EXPECT_EQ(options.GetFilterTypeOption(), QString());
    EXPECT_EQ(options.GetPresetCount(), 0);
}

} // namespace
