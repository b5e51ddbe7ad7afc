/*
 * Checks that a sheet in lazy-row mode creates row objects only for rows that are drawn or asked
 * for, with a source of 100000 records attached first unlocked and then under a drawing lock.
 */
#include "ListSheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

bool made(const ListSheet& sheet, size_t row)
{
    // Looks into the container directly, because going through Row() would create the very row
    // whose absence is being checked.
    const auto rows = sheet.GetListRowDataContainer();
    return row < rows->size() && (*rows)[row] != nullptr;
}

TEST(ListSheetLazyRows, ASourcesRowsAreMadeOnlyWhenDrawnOrAskedFor)
{
    TestSheet sheet;
    sheet.resize(400, 200);
    sheet.ColumnCount(3);
    sheet.RowHeight(20);
    sheet.LazyRows(true);
    sheet.UseDataSource(true);
    sheet.RequestRowData = [](ListSheet*, ListRow& row, IListRowSource& source) {
        for (int64_t c = 0; c < source.FieldCount(); ++c)
            row.CellText(c, source.Field(c).toString());
    };
    sheet.show();
    for (bool locked : {false, true}) {
        // A new source per pass starts its read counter at zero. The second pass attaches it under
        // the lock, so the unlock must not make rows either.
        auto source = std::make_shared<FakeRowSource>(100000);
        sheet.LockDrawing(locked);
        sheet.DataSource(source);
        sheet.LockDrawing(false);
        ASSERT_EQ(sheet.Rows(), 100000) << locked;
        EXPECT_FALSE(made(sheet, 500));
        sheet.grab();
        // Only the rows on screen were read and made.
        EXPECT_LE(source->reads, 12) << locked;
        EXPECT_EQ(sheet.CellText(0, 2), QStringLiteral("0:2"));
        EXPECT_TRUE(made(sheet, 1));
        EXPECT_FALSE(made(sheet, 99999));
        // Asking for a row makes it; it fills when it is drawn.
        ASSERT_NE(sheet.Row(99999), nullptr);
        sheet.ScrollPosition(99995);
        sheet.grab();
        EXPECT_EQ(sheet.CellText(99999, 0), QStringLiteral("99999:0"));
        // The selection walks only the rows that exist.
        sheet.SelectRow(99999);
        EXPECT_EQ(sheet.GetSelection().size(), 1u);
        EXPECT_FALSE(made(sheet, 50000));
        // Back to the top, so the next pass draws from row 0 again.
        sheet.ScrollPosition(0);
    }
}

} // namespace
