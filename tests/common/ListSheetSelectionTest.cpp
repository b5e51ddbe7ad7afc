/*
 * Exercises selection in a sheet, both in cell mode and in row mode, through direct calls and
 * through key presses. SelectionFixture builds a filled sheet and counts SelectionChanged calls,
 * so a test can check both what is selected and how often the owner was told. The results are
 * compared as sets of cells or lists of row indexes. Several tests set the counter back to zero
 * after preparing a selection, so that only the step under test is counted.
 */
#include "ListSheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::set<std::pair<int64_t, int64_t>>;

// Both bounds are inclusive: Block(2, 5, 1, 4) holds 4 rows by 4 columns, 16 cells. If a lower
// bound exceeds its upper bound, the set is empty.
Cells Block(int64_t r1, int64_t r2, int64_t c1, int64_t c2)
{
    Cells out;
    for (int64_t r = r1; r <= r2; ++r)
        for (int64_t c = c1; c <= c2; ++c)
            out.insert({r, c});
    return out;
}

class SelectionFixture : public ::testing::Test {
protected:
    // The handler is attached only after the sheet has been filled, so the counter starts at zero
    // whatever the filling does.
    void Make(int rows, int columns, bool cellMode, bool multiple = true)
    {
        sheet.resize(400, 300);
        sheet.AllowCellSelection = cellMode;
        sheet.SelectionType(multiple ? 1 : 0);
        FillSheet(sheet, rows, columns);
        sheet.SelectionChanged = [this](ListSheet*) { ++changes; };
    }
    TestSheet sheet;
    int changes = 0;
};

TEST_F(SelectionFixture, EmptyListHasAnEmptySelectionAndJumpsDoNothing)
{
    Make(0, 3, true);
    const auto s = sheet.GetListSelection();
    EXPECT_EQ(s->RowCount(), 0);
    // With nothing selected, the first row and the first column are both reported as -1.
    EXPECT_EQ(s->FirstSelectedRow(), -1);
    EXPECT_EQ(s->FirstSelectedColumn(), -1);
    sheet.SelectFirstCell();
    sheet.SelectLastCell();
    sheet.SelectFirstRow();
    EXPECT_EQ(changes, 0);
    // Unlike the jumps, an arrow move raises the event even when the list is empty and there is
    // nothing to select.
    sheet.MoveSelectionDown();
    EXPECT_EQ(changes, 1);
    sheet.MoveSelectionUp();
    EXPECT_EQ(changes, 2);
}

TEST_F(SelectionFixture, AreaCellSelectionSelectsTheRectangleOnly)
{
    Make(10, 6, true);
    // The corners may come in any order: (5, 4) to (2, 1) selects rows 2 to 5 and columns 1 to 4.
    // The next call replaces this area instead of adding to it.
    sheet.AreaCellSelection(5, 4, 2, 1);
    EXPECT_EQ(SelectedCells(sheet), Block(2, 5, 1, 4));
    sheet.AreaCellSelection(3, 1, 3, 1);
    EXPECT_EQ(SelectedCells(sheet), Block(3, 3, 1, 1));
    EXPECT_EQ(changes, 2);
}

TEST_F(SelectionFixture, AreaRowSelectionSelectsTheRows)
{
    Make(10, 3, false);
    sheet.AreaRowSelection(3, 3);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(3, 3));
    // Row bounds may be reversed as well, so 6 and 2 select rows 2 to 6.
    sheet.AreaRowSelection(6, 2);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(2, 6));
}

// One case for extending a selection of rows 4 to 8: the row extended to, then the first and last
// row expected to be selected.
struct ExtendCase {
    int64_t target;
    int64_t first, last;
};

// GoogleTest finds this overload by argument type and uses it to print a readable case when a test
// fails.
void PrintTo(const ExtendCase& c, std::ostream* os) { *os << "extend to " << c.target; }

class ExtendRows : public SelectionFixture, public ::testing::WithParamInterface<ExtendCase> {};

TEST_P(ExtendRows, FromRowsFourToEight)
{
    Make(20, 3, false);
    sheet.AreaRowSelection(4, 8);
    changes = 0;
    // Row 4 is the anchor for targets at or below it: 10 grows the range to 4 to 10, and 6 cuts it
    // to 4 to 6. Target 2 lies above, so the range becomes 2 to 8. Target 8 changes no row, yet
    // the event is still raised once.
    sheet.ExtendRowSelection(GetParam().target);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(GetParam().first, GetParam().last));
    EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendRows,
                         ::testing::Values(ExtendCase{10, 4, 10}, ExtendCase{2, 2, 8}, ExtendCase{6, 4, 6}, ExtendCase{8, 4, 8}));

TEST_F(SelectionFixture, ExtendCellSelectionSpansFromTheAnchorColumn)
{
    Make(20, 5, true);
    sheet.AreaCellSelection(4, 2, 6, 3);
    // The anchor is row 4, column 2. Extending to column 0 therefore selects columns 0 to 2, and
    // column 3 of the earlier area drops out.
    sheet.ExtendCellSelection(9, 0);
    EXPECT_EQ(SelectedCells(sheet), Block(4, 9, 0, 2));
    sheet.SelectNone();
    changes = 0;
    // With no selection there is no anchor, so only the target cell is selected.
    sheet.ExtendCellSelection(3, 2);
    EXPECT_EQ(SelectedCells(sheet), Block(3, 3, 2, 2));
    EXPECT_EQ(changes, 1);
}

TEST_F(SelectionFixture, SelectNoneAndSelectAllActOnCellsInRowModeToo)
{
    Make(5, 3, false);
    sheet.SelectAll();
    // The flags are kept per cell even in row mode, so selecting all marks every cell of the 5
    // rows and 3 columns.
    EXPECT_EQ(SelectedCells(sheet), Block(0, 4, 0, 2));
    for (int64_t r = 0; r < 5; ++r)
        EXPECT_TRUE(sheet.Selected(r));
    sheet.SelectNone();
    EXPECT_TRUE(SelectedCells(sheet).empty());
    EXPECT_FALSE(sheet.Selected(2));
    EXPECT_EQ(sheet.GetListSelection()->RowCount(), 0);
    // Neither SelectAll nor SelectNone raises SelectionChanged.
    EXPECT_EQ(changes, 0);
}

TEST_F(SelectionFixture, CellModeArrowsCollapseToOneCellAndStopAtTheEdges)
{
    Make(10, 4, true);
    sheet.AreaCellSelection(2, 1, 3, 2);
    // The area covers rows 2 to 3 and columns 1 to 2. Moving down goes to the row after its last
    // one and keeps its first column, which gives the single cell (4, 1).
    sheet.MoveSelectionDown();
    EXPECT_EQ(SelectedCells(sheet), Block(4, 4, 1, 1));
    sheet.MoveSelectionRight();
    sheet.MoveSelectionRight();
    // From column 1 the first two moves reach column 3, the last one, and this third move has to
    // stay there.
    sheet.MoveSelectionRight();
    EXPECT_EQ(SelectedCells(sheet), Block(4, 4, 3, 3));
    sheet.MoveSelectionLeft();
    sheet.MoveSelectionUp();
    EXPECT_EQ(SelectedCells(sheet), Block(3, 3, 2, 2));

    sheet.AreaCellSelection(9, 2, 9, 2);
    changes = 0;
    sheet.MoveSelectionDown();
    EXPECT_EQ(SelectedCells(sheet), Block(9, 9, 2, 2));
    sheet.AreaCellSelection(0, 2, 0, 2);
    sheet.MoveSelectionUp();
    EXPECT_EQ(SelectedCells(sheet), Block(0, 0, 2, 2));
    // Moves that stop at an edge are counted too: one for down, one for the new area and one for
    // up.
    EXPECT_EQ(changes, 3);
}

TEST_F(SelectionFixture, MovingRightScrollsOnlyForACellEndingPastTheControlsWidth)
{
    Make(40, 2, true);
    sheet.HasHorizontalScrollbar(true);
    sheet.show();
    QCoreApplication::processEvents();
    const int width = sheet.width();
    // The case that ends under the bar needs a strip of the control that the viewport does not
    // cover, so the test stops here if there is none.
    ASSERT_LT(sheet.ViewportWidth(), width - 2) << "the vertical bar takes part of the control";
    struct Case {
        const char* what;
        int lastRightEdge;
        bool scrolls;
    };
    // A cell ending under the vertical bar still lies within the control.
    for (const Case& c : {Case{"under the bar", width - 2, false}, Case{"past the control", width + 30, true}}) {
        SCOPED_TRACE(c.what);
        // Column 1 starts at 100, so this width puts its right edge exactly at lastRightEdge. With
        // a control 400 wide, the first case uses widths 100 and 298 and ends at 398.
        sheet.ColumnWidths(QStringLiteral("100,%1").arg(c.lastRightEdge - 100));
        QCoreApplication::processEvents();
        // Each case starts unscrolled, so a positive position afterwards can come only from the
        // move to the right.
        sheet.ScrollPositionX(0);
        sheet.AreaCellSelection(3, 0, 3, 0);
        sheet.MoveSelectionRight();
        EXPECT_EQ(SelectedCells(sheet), Block(3, 3, 1, 1));
        EXPECT_EQ(sheet.ScrollPositionX() > 0, c.scrolls) << sheet.ScrollPositionX();
    }
}

TEST_F(SelectionFixture, RowModeLeftAndRightDoNothing)
{
    Make(10, 4, false);
    sheet.SelectRow(3);
    changes = 0;
    sheet.MoveSelectionLeft();
    sheet.MoveSelectionRight();
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(3, 3));
    EXPECT_EQ(changes, 0);
}

TEST_F(SelectionFixture, RowModeShiftArrowsShrinkOrGrowFromTheClickAnchor)
{
    Make(20, 3, false);
    sheet.show();
    sheet.AreaRowSelection(5, 7);
    // Sets the click anchor by hand, as no mouse click takes place. With rows 5 to 7 and the
    // anchor at 6, Shift+Down drops row 5 and Shift+Up drops row 7.
    sheet.mLastClickedRow = 6;
    QTest::keyClick(&sheet, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(6, 7));
    sheet.AreaRowSelection(5, 7);
    QTest::keyClick(&sheet, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(5, 6));
    sheet.AreaRowSelection(5, 7);
    // With the anchor on the top row, Shift+Down grows the range at the bottom instead, from 5 to
    // 7 to 5 to 8.
    sheet.mLastClickedRow = 5;
    QTest::keyClick(&sheet, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(5, 8));
    // Without Shift the range collapses to the single row after its last one, here row 9.
    QTest::keyClick(&sheet, Qt::Key_Down);
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(9, 9));
}

TEST_F(SelectionFixture, ArrowKeysKeepTheSelectedRowInView)
{
    Make(200, 3, false);
    sheet.HasHeading(true);
    sheet.HasHorizontalScrollbar(true);
    // The columns total 900 in a control 400 wide, so the horizontal bar is needed. Bar and
    // heading both take height away from the rows, which the scrolling has to allow for.
    sheet.ColumnWidths(QStringLiteral("300,300,300"));
    sheet.show();
    QCoreApplication::processEvents();
    sheet.SelectFirstRow();
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(&sheet, Qt::Key_Down);
        const int64_t row = sheet.GetListSelection()->FirstSelectedRow();
        ASSERT_EQ(row, i + 1);
        // The selected row must lie from ScrollPosition up to, but not including, ScrollPosition
        // plus VisibleRows after each key press, not just at the end.
        ASSERT_GE(row, sheet.ScrollPosition());
        ASSERT_LT(row, sheet.ScrollPosition() + sheet.VisibleRows()) << "row " << row << " out of view";
    }
}

TEST_F(SelectionFixture, JumpsSelectAndScroll)
{
    Make(12, 3, false);
    sheet.show();
    sheet.SelectLastCell();
    // SelectLastCell lands in the first column of the last row, and it marks that one cell even in
    // row mode. SelectFirstRow marks all three columns.
    EXPECT_EQ(SelectedCells(sheet), Block(11, 11, 0, 0));
    sheet.SelectFirstRow();
    EXPECT_EQ(SelectedCells(sheet), Block(0, 0, 0, 2));
    EXPECT_EQ(sheet.ScrollPosition(), 0);
    sheet.SelectLastRow();
    EXPECT_EQ(SelectedRowIndexes(sheet), Range(11, 11));
    EXPECT_EQ(changes, 3);

    TestSheet noColumns;
    // Rows without any columns offer no cell to select, so the jumps neither select nor raise the
    // event.
    noColumns.ColumnCount(0);
    noColumns.Rows(3);
    int none = 0;
    noColumns.SelectionChanged = [&](ListSheet*) { ++none; };
    noColumns.SelectFirstCell();
    noColumns.SelectLastRow();
    EXPECT_EQ(none, 0);
}

TEST_F(SelectionFixture, SelectRowsTakesTheValidIndexesAndScrollsToTheLastOfThem)
{
    Make(10, 2, false);
    // Ten rows of 20 pixels do not fit in a height of 100, so the sheet can scroll.
    sheet.resize(400, 100);
    sheet.show();
    // The indexes -1 and 99 are skipped. The sheet scrolls to 2 because it is the last valid index
    // in the order given, although 7 is higher.
    sheet.SelectRows({7, -1, 2, 99});
    EXPECT_EQ(SelectedRowIndexes(sheet), (std::vector<int64_t>{2, 7}));
    EXPECT_EQ(sheet.ScrollPosition(), 2);
    EXPECT_EQ(changes, 1);
    sheet.ScrollPosition(4);
    // A list with only invalid indexes still clears the selection and raises the event, but leaves
    // the scroll position alone.
    sheet.SelectRows({-5, 40});
    EXPECT_TRUE(SelectedRowIndexes(sheet).empty());
    EXPECT_EQ(sheet.ScrollPosition(), 4);
    EXPECT_EQ(changes, 2);
    // An empty list and a row just past the end, index 10 of 10 rows, raise no event at all.
    sheet.SelectRows({});
    sheet.SelectRow(10);
    EXPECT_EQ(changes, 2);
}

TEST_F(SelectionFixture, WritingCellSelectedStoresTheFlagOnly)
{
    Make(3, 3, true);
    // Setting the flag directly does not raise the event. A negative index reads as false, and
    // writing to one changes nothing.
    sheet.CellSelected(1, 1, true);
    EXPECT_TRUE(sheet.CellSelected(1, 1));
    EXPECT_FALSE(sheet.CellSelected(-1, 1));
    sheet.CellSelected(1, -1, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SelectedCells(sheet), Block(1, 1, 1, 1));
}

} // namespace
