#include "db/ShowDBSchema.h"
#include "db/TestShowDocument.h"
#include "records/CPresetOrder.h"

namespace {

TEST(CPresetOrderTest, FieldsAreTheTablesColumnsInOrder)
{
    QStringList columns = ShowDBSchema::ColumnNames("PresetOrder");
    columns.removeAll("rowID");
    EXPECT_EQ(CPresetOrder::Fields().Names(), (QStringList{"UUID", "PresetList", "Name", "Options", "Priority"}));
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

} // namespace
