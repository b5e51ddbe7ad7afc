/*
 * Checks the row and column bounds that a selection taken from a sheet reports. The set of rows is
 * fixed when GetListSelection is called, but column bounds are worked out from the live rows, so
 * later changes show through.
 */
#include "ListSheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ListSelection, EmptySelectionAnswersMinusOneAndNone)
{
    ListSelection s;
    EXPECT_EQ(s.RowCount(), 0);
    EXPECT_EQ(s.FirstSelectedRow(), -1);
    EXPECT_EQ(s.LastSelectedRow(), -1);
    EXPECT_EQ(s.FirstSelectedColumn(), -1);
    EXPECT_EQ(s.LastSelectedColumn(), -1);
    EXPECT_EQ(s.GetFirstSelectedRow(), nullptr);
    EXPECT_EQ(s.GetLastSelectedRow(), nullptr);
}

TEST(ListSelection, BoundsSpanRowsAndFollowLaterChanges)
{
    TestSheet sheet;
    sheet.AllowCellSelection = true;
    FillSheet(sheet, 10, 6);
    sheet.CellSelected(4, 2, true);
    auto one = sheet.GetListSelection();
    EXPECT_EQ(one->RowCount(), 1);
    EXPECT_EQ(one->FirstSelectedRow(), 4);
    EXPECT_EQ(one->LastSelectedColumn(), 2);
    EXPECT_EQ(one->GetFirstSelectedRow(), one->GetLastSelectedRow());

    sheet.SelectNone();
    sheet.Row(3)->SelectCells(1, 2);
    sheet.Row(7)->SelectCells(0, 5);
    auto two = sheet.GetListSelection();
    EXPECT_EQ(two->FirstSelectedRow(), 3);
    EXPECT_EQ(two->LastSelectedRow(), 7);
    EXPECT_EQ(two->FirstSelectedColumn(), 0);
    EXPECT_EQ(two->LastSelectedColumn(), 5);

    // A row that lost its selection after the snapshot answers -1 for itself.
    sheet.Row(7)->SetAllCellsSelection(false);
    EXPECT_EQ(two->RowCount(), 2);
    // Row 3 still spans columns 1 to 2 and row 7 gives -1 for both ends, so the largest last
    // column is 2 and the smallest first column is -1.
    EXPECT_EQ(two->LastSelectedColumn(), 2);
    EXPECT_EQ(two->FirstSelectedColumn(), -1);
}

} // namespace
