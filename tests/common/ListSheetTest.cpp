/*
 * Tests the data side of the sheet, which keeps row objects of its own next to the contents of the
 * FwListBox base class. Calls qualified with FwListBox:: read the list box's copy, and unqualified
 * ones go through the sheet, so comparing them shows when the two agree. A drawing lock lets the
 * rows change alone until the unlock rebuilds the list box. Later tests attach a data source,
 * whose records fill flagged rows at their first paint, and share one row container between two
 * sheets.
 */
#include "ListSheetTestSupport.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

// Builds a row that names the sheet as its parent but is not part of it until AppendRow or
// InsertRow is called. The texts go into the columns from 0 on.
std::shared_ptr<ListRow> NewRow(ListSheet& sheet, const QStringList& texts = {})
{
    auto row = std::make_shared<ListRow>(&sheet);
    for (int c = 0; c < texts.size(); ++c)
        row->CellText(c, texts.at(c));
    return row;
}

class ListSheetModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet.resize(400, 300);
        FillSheet(sheet, 3, 3);
    }
    TestSheet sheet;
};

TEST_F(ListSheetModel, RowLookupCreatesPastTheEndAndRefusesEmptySlots)
{
    // A negative index gives null and creates nothing, so the container keeps its three rows.
    EXPECT_EQ(sheet.Row(-1), nullptr);
    EXPECT_EQ(sheet.GetListRowDataContainer()->size(), 3u);

    // Asking for the index just past the end creates that row in the container only. The list box
    // still has 3 rows while the container has 4.
    ListRow* fresh = sheet.Row(3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->RowIndex, 3);
    EXPECT_EQ(fresh->ParentList(), &sheet);
    EXPECT_EQ(sheet.GetListRowDataContainer()->size(), 4u);
    EXPECT_EQ(sheet.ListCount(), 3);

    // Creating row 5 makes room for slot 4 but leaves it null. A lookup inside the container that
    // meets a null slot throws instead of filling it.
    sheet.Row(5);
    EXPECT_EQ(sheet.GetListRowDataContainer()->at(4), nullptr);
    EXPECT_THROW(sheet.Row(4), NilObjectException);
}

TEST_F(ListSheetModel, AppendWhileLockedMirrorsTextsTypesAndStatesOnUnlock)
{
    sheet.ColumnType(1, FwListBox::TypeCheckbox);
    sheet.LockDrawing(true);
    // The row is built after the column type was set, and cell 1 takes the checkbox type from its
    // column. Cell 2 then gets a type of its own, which must reach the list box as well.
    auto row = NewRow(sheet, {QStringLiteral("a"), QString(), QStringLiteral("c")});
    row->Cell(1)->CellCheckState = FwListBox::Checked;
    row->Cell(2)->CellType = FwListBox::TypeEditable;
    sheet.AppendRow(row);
    // While locked, Rows() already counts the new row but ListCount() does not, because the list
    // box is brought up to date only at unlock.
    EXPECT_EQ(sheet.ListCount(), 3);
    EXPECT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(sheet.CellText(3, 0), QStringLiteral("a"));

    sheet.LockDrawing(false);
    EXPECT_EQ(sheet.ListCount(), 4);
    EXPECT_EQ(sheet.FwListBox::Cell(3, 0), QStringLiteral("a"));
    EXPECT_EQ(sheet.FwListBox::CellType(3, 1), FwListBox::TypeCheckbox);
    EXPECT_EQ(row->Cell(1)->CellType, FwListBox::TypeCheckbox);
    EXPECT_EQ(sheet.FwListBox::CellState(3, 1), FwListBox::Checked);
    EXPECT_EQ(sheet.FwListBox::CellType(3, 2), FwListBox::TypeEditable);
}

TEST_F(ListSheetModel, OneColumnSheetAppendsWithoutMirroring)
{
    TestSheet one;
    one.ColumnCount(1);
    auto row = NewRow(one);
    one.AppendRow(row);
    EXPECT_EQ(one.ListCount(), 1);
    // In a sheet with one column the append adds the line to the list box without touching any
    // cell, so the row still has no cell objects.
    EXPECT_EQ(row->CellCount(), 0);
    EXPECT_EQ(one.FwListBox::Cell(0, 0), QString());
}

TEST_F(ListSheetModel, AppendFailureCarriesTheSheetsMessage)
{
    try {
        // A null row raises an exception whose message names the failing method. It is caught
        // through the base class, and its kind tells that an object was missing.
        sheet.AppendRow(nullptr);
        FAIL() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ListSheet.AppendRow"));
        EXPECT_EQ(e.kind(), OrvException::Kind::NilObject);
    }
    // The failed append has still added a slot to the container, so its size goes from 3 to 4.
    EXPECT_EQ(sheet.GetListRowDataContainer()->size(), 4u);
}

TEST_F(ListSheetModel, InsertRowAtZeroMirrorsEveryColumn)
{
    sheet.InsertRow(0, NewRow(sheet, {QStringLiteral("x0"), QStringLiteral("x1"), QStringLiteral("x2")}));
    EXPECT_EQ(sheet.ListCount(), 4);
    EXPECT_EQ(sheet.FwListBox::Cell(0, 0), QStringLiteral("x0"));
    EXPECT_EQ(sheet.FwListBox::Cell(0, 2), QStringLiteral("x2"));
    // The row that was at index 0 has moved down to index 1 with its text intact.
    EXPECT_EQ(sheet.CellText(1, 0), QStringLiteral("0,0"));
    // The sheet now has 4 rows, so index 9 is out of bounds. Unlike Row(), an insert does not fill
    // the gap with empty slots.
    EXPECT_THROW(sheet.InsertRow(9, NewRow(sheet)), OutOfBoundsException);
}

TEST_F(ListSheetModel, DeleteAllRowsEmptiesBothSidesAlsoWhileLocked)
{
    sheet.LockDrawing(true);
    sheet.AppendRow(NewRow(sheet));
    // Deleting works on both sides at once even under the lock. The unlock must not bring back the
    // row appended before the deletion.
    sheet.DeleteAllRows();
    EXPECT_EQ(sheet.Rows(), 0);
    EXPECT_EQ(sheet.ListCount(), 0);
    sheet.LockDrawing(false);
    EXPECT_EQ(sheet.Rows(), 0);
}

TEST_F(ListSheetModel, RowsGrowsAndShrinksBothSides)
{
    sheet.Rows(6);
    EXPECT_EQ(sheet.ListCount(), 6);
    EXPECT_EQ(sheet.GetListRowDataContainer()->size(), 6u);
    // Rows added by raising the count start with their refresh flag set.
    EXPECT_TRUE(sheet.Row(5)->RefreshRowData);
    sheet.Rows(0);
    EXPECT_EQ(sheet.ListCount(), 0);
    EXPECT_TRUE(sheet.GetListRowDataContainer()->empty());
}

TEST_F(ListSheetModel, CreateStyleCopiesTheSheetStyleIndependently)
{
    sheet.SheetStyle->FontBold = true;
    sheet.SheetStyle->OddBackColor = QColor(1, 2, 3);
    auto style = sheet.CreateStyle();
    EXPECT_TRUE(style->FontBold);
    EXPECT_EQ(style->OddBackColor, QColor(1, 2, 3));
    // Changing the copy must not reach the sheet's own style.
    style->FontBold = false;
    EXPECT_TRUE(sheet.SheetStyle->FontBold);
    // Without a sheet style to copy, CreateStyle still returns a style, with the default selection
    // colour.
    sheet.SheetStyle.reset();
    EXPECT_EQ(sheet.CreateStyle()->SheetDefaultSelectionColor, QColor(0xEB, 0xB5, 0x62));
}

TEST(ListSheetLock, ThousandAppendsBuildTheListOnceAndUnlockKeepsTheScrollPositionItFinds)
{
    struct Case {
        const char* what;
        bool emptyFirst;
        int64_t scrollAfter;
    };
    // Emptying the sheet empties the list box and scrolls it to the top, so a
    // refill starts there; appending to the rows already shown keeps the place.
    for (const Case& c : {Case{"refilled", true, 0}, Case{"appended to", false, 40}}) {
        SCOPED_TRACE(c.what);
        TestSheet sheet;
        sheet.resize(400, 300);
        FillSheet(sheet, 1000, 4);
        sheet.show();
        sheet.ScrollPosition(40);
        ASSERT_EQ(sheet.ScrollPosition(), 40);

        sheet.LockDrawing(true);
        if (c.emptyFirst)
            sheet.DeleteAllRows();
        // This is 0 after DeleteAllRows, which empties the list box even under the lock, and 1000
        // when rows are appended to those already there.
        const int64_t before = sheet.ListCount();
        for (int i = 0; i < 1000; ++i)
            sheet.AppendRow(NewRow(sheet, {QString::number(i), QStringLiteral("b")}));
        EXPECT_EQ(sheet.ListCount(), before);
        EXPECT_EQ(sheet.Rows(), before + 1000);
        sheet.LockDrawing(true); // no nesting: one unlock rebuilds
        sheet.LockDrawing(false);
        EXPECT_EQ(sheet.ListCount(), before + 1000);
        // The last appended row carries the text 999. It sits at index 999 after a refill and at
        // 1999 after appending to 1000 rows.
        EXPECT_EQ(sheet.FwListBox::Cell(before + 999, 0), QStringLiteral("999"));
        EXPECT_EQ(sheet.ScrollPosition(), c.scrollAfter);
        sheet.LockDrawing(false); // already unlocked: nothing happens
        EXPECT_EQ(sheet.ListCount(), before + 1000);
    }
}

TEST(ListSheetLock, ScrollPositionBeyondTheNewRowsStaysWhereTheRebuildLeftIt)
{
    TestSheet sheet;
    sheet.resize(400, 300);
    FillSheet(sheet, 100, 2);
    sheet.show();
    sheet.ScrollPosition(40);
    sheet.LockDrawing(true);
    // Only 30 rows are left, so the old position 40 no longer exists and cannot be restored. The
    // test fixes no exact position, only that it lies within the new rows.
    sheet.Rows(30);
    sheet.LockDrawing(false);
    EXPECT_EQ(sheet.ListCount(), 30);
    EXPECT_LT(sheet.ScrollPosition(), 30);
}

TEST_F(ListSheetModel, AccessorsKeepTheListBoxInStepUnlessLocked)
{
    sheet.CellText(1, 1, QStringLiteral("new"));
    EXPECT_EQ(sheet.FwListBox::Cell(1, 1), QStringLiteral("new"));
    sheet.LockDrawing(true);
    sheet.CellText(1, 1, QStringLiteral("locked"));
    // Under the lock the sheet's getters return the new text from the row object, while the list
    // box keeps the old one until the unlock.
    EXPECT_EQ(sheet.CellText(1, 1), QStringLiteral("locked"));
    EXPECT_EQ(sheet.Cell(1, 1), QStringLiteral("locked"));
    EXPECT_EQ(sheet.FwListBox::Cell(1, 1), QStringLiteral("new"));
    // Setting a text through Cell writes to the list box even under the lock, unlike setting it
    // through CellText.
    sheet.Cell(1, 2, QStringLiteral("always"));
    EXPECT_EQ(sheet.FwListBox::Cell(1, 2), QStringLiteral("always"));
    // A check state set under the lock waits for the unlock too: the list box reads 0 now and 1
    // after the rebuild.
    sheet.CellCheckState(1, 0, 1);
    EXPECT_EQ(sheet.FwListBox::CellState(1, 0), 0);
    sheet.LockDrawing(false);
    EXPECT_EQ(sheet.FwListBox::Cell(1, 1), QStringLiteral("locked"));
    EXPECT_EQ(sheet.FwListBox::CellState(1, 0), 1);
}

TEST_F(ListSheetModel, GettersCreateEmptyCellsAndRowsInTheModelOnly)
{
    EXPECT_EQ(sheet.CellText(0, 7), QString());
    // Reading column 7 has created the cells up to that index, so the row now holds 8 cells
    // although the sheet has 3 columns.
    EXPECT_EQ(sheet.Row(0)->CellCount(), 8);
    // Reading from row 5 creates it and extends the container to 6 slots, while the list box stays
    // at 3 rows.
    EXPECT_EQ(sheet.CellCheckState(5, 0), 0);
    EXPECT_EQ(sheet.ListCount(), 3);
    EXPECT_EQ(sheet.GetListRowDataContainer()->size(), 6u);
    // Negative indexes return an empty text or a null style and create nothing.
    EXPECT_EQ(sheet.CellText(-1, 0), QString());
    EXPECT_EQ(sheet.CellStyle(0, -1), nullptr);

    sheet.RowTag(2, QStringLiteral("uuid"));
    sheet.CellTag(2, 1, 17);
    EXPECT_EQ(sheet.RowTag(2).toString(), QStringLiteral("uuid"));
    EXPECT_EQ(sheet.CellTag(2, 1).toInt(), 17);
    // A tag that was never set reads as an invalid QVariant, which keeps it apart from a stored
    // zero or empty text.
    EXPECT_FALSE(sheet.CellTag(2, 0).isValid());
}

TEST_F(ListSheetModel, ColumnTypeReachesExistingRowsAndNewCells)
{
    // The sheet has columns 0 to 2 only. The type is still remembered for column 4 and reaches
    // that cell in the existing rows, but a new row's cell 4 keeps type 0.
    sheet.ColumnType(4, FwListBox::TypeCheckbox);
    EXPECT_EQ(sheet.Row(0)->Cell(4)->CellType, FwListBox::TypeCheckbox);
    EXPECT_EQ(sheet.ColumnType(4), FwListBox::TypeCheckbox);
    // A new cell takes its column's type only for columns the sheet has.
    sheet.ColumnType(1, FwListBox::TypeEditable);
    auto row = NewRow(sheet);
    EXPECT_EQ(row->Cell(1)->CellType, FwListBox::TypeEditable);
    EXPECT_EQ(row->Cell(4)->CellType, 0);
}

TEST_F(ListSheetModel, CheckStateOfARowNotYetInTheSheetLeavesOtherRowsAlone)
{
    auto row = NewRow(sheet);
    row->CellCheckState(1, FwListBox::Checked); // RowIndex 0, but not row 0 of the sheet
    EXPECT_EQ(row->Cell(1)->CellCheckState, FwListBox::Checked);
    EXPECT_EQ(sheet.FwListBox::CellState(0, 1), FwListBox::Unchecked);
    // Appending copies the state set earlier to the list box, at the row's real index 3.
    sheet.AppendRow(row);
    EXPECT_EQ(sheet.FwListBox::CellState(3, 1), FwListBox::Checked);
    // Now that the row belongs to the sheet, a change made on the row itself reaches the list box
    // at once.
    sheet.Row(3)->CellCheckState(1, FwListBox::Unchecked);
    EXPECT_EQ(sheet.FwListBox::CellState(3, 1), FwListBox::Unchecked);
}

// One case: the width list and column count to start with, the column and width to set, the whole
// list expected afterwards, then a column to read and the number expected from it.
struct WidthCase {
    const char* widths;
    int columns;
    int64_t setColumn;
    int64_t setWidth;
    const char* after;
    int64_t getColumn;
    int64_t got;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.widths << " set " << c.setColumn << "=" << c.setWidth; }

class ColumnWidthEntries : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidthEntries, SetAndGet)
{
    const auto& c = GetParam();
    ListSheet sheet;
    sheet.ColumnCount(c.columns);
    sheet.ColumnWidths(QString::fromLatin1(c.widths));
    // Only the entry of that column is replaced: setting column 1 of 40,78,200 to 90 gives
    // 40,90,200. Without an entry to replace, the list stays as it is.
    sheet.ColumnWidth(c.setColumn, c.setWidth);
    EXPECT_EQ(sheet.ColumnWidths(), QString::fromLatin1(c.after));
    EXPECT_EQ(sheet.ColumnWidth(c.getColumn), c.got);
}

// A percentage entry reads as its number, so 50% gives 50. In the case 10,20 with four columns,
// column 3 exists but has no entry, so setting it does nothing and reading it gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnWidthEntries,
                         ::testing::Values(WidthCase{"40,78,200", 3, 1, 90, "40,90,200", 1, 90},
                                           WidthCase{"40,50%,200", 3, 2, 10, "40,50%,10", 1, 50},
                                           WidthCase{"40,50%,200", 3, 1, 100, "40,100,200", 1, 100},
                                           WidthCase{"10,20,30,40", 4, 5, 80, "10,20,30,40", 5, 0},
                                           WidthCase{"10,20", 4, 3, 80, "10,20", 3, 0}, WidthCase{"", 2, 0, 80, "", 0, 0}));

TEST(ListSheetGeometry, ColumnWidthsTotalAddsLeadingNumbers)
{
    TestSheet sheet;
    EXPECT_EQ(sheet.GetColumnWidthsTotal(), 0);
    sheet.ColumnWidths(QStringLiteral("100,*,50"));
    // The star has no leading number and adds 0, so the total is 100 + 0 + 50 = 150.
    EXPECT_EQ(sheet.GetColumnWidthsTotal(), 150);
    sheet.ColumnWidths(QStringLiteral("12.7,25%"));
    // Each entry counts with its whole leading number: 12 from 12.7 and 25 from 25%, together 37.
    EXPECT_EQ(sheet.GetColumnWidthsTotal(), 37);
}

TEST(ListSheetGeometry, CellRectsFollowHorizontalScrollingAndVisibleCountsTheViewport)
{
    TestSheet sheet;
    sheet.resize(200, 300);
    sheet.HasHeading(true);
    sheet.HasHorizontalScrollbar(true);
    FillSheet(sheet, 40, 6);
    sheet.show();
    QCoreApplication::processEvents();

    ListSheet::CellRect rect;
    ASSERT_TRUE(sheet.GetCellRect(0, 0, rect));
    EXPECT_EQ(rect.Left, 0);
    ASSERT_TRUE(sheet.GetCellRect(2, 1, rect));
    EXPECT_EQ(rect.Left, 60);
    EXPECT_EQ(rect.Top, 39);
    sheet.ScrollPositionX(25);
    ASSERT_TRUE(sheet.GetCellRect(2, 1, rect));
    // Column 1 starts at 60, and scrolling by 25 moves its left edge to 35.
    EXPECT_EQ(rect.Left, 35);
    // Valid indexes end one below the count, so asking with the count itself returns false, for
    // rows and for columns.
    EXPECT_FALSE(sheet.GetCellRect(sheet.ListCount(), 0, rect));
    EXPECT_FALSE(sheet.GetCellRect(0, sheet.ColumnCount(), rect));

    // Header and scroll bar lie outside the viewport, so every counted row is seen whole.
    EXPECT_EQ(sheet.VisibleRows(), sheet.viewport()->height() / 20);
    EXPECT_LT(sheet.VisibleRows() * 20, 300 - sheet.HeaderHeight());
    sheet.ScrollPositionX(0);
    EXPECT_EQ(sheet.VisibleColumns(), sheet.viewport()->width() / 60);
    sheet.ColumnWidths(QString());
    // With no widths given, no column counts as visible, although the sheet still has six.
    EXPECT_EQ(sheet.VisibleColumns(), 0);
}

// ---- rows on demand ----

class ListSheetDataSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet.resize(300, 400);
        sheet.HasHeading(false);
        sheet.RowHeight(20);
        sheet.ColumnCount(3);
        sheet.ColumnWidths(QStringLiteral("60,60,60"));
        sheet.UseDataSource(true);
        // Logs each request, then copies the fields of the source's current record into the row.
        // It also checks that the sheet passes the attached source, so a test that expects
        // requests from another source has to assign it to the member too.
        sheet.RequestRowData = [this](ListSheet*, ListRow& row, IListRowSource& rs) {
            requests.push_back(row.RowIndex);
            EXPECT_EQ(&rs, source.get());
            for (int64_t i = 0; i < rs.FieldCount(); ++i)
                row.CellText(i, rs.Field(i).toString());
        };
    }
    // Paints the background of every visible cell of a row, as the list box does.
    void Paint(int64_t row)
    {
        RecordingGraphics g(60, 20);
        // Each cell triggers the background hook, but the first one fills the row and clears its
        // flag, so painting three cells leads to one request.
        for (int64_t c = 0; c < sheet.ColumnCount(); ++c)
            sheet.Event_CellBackgroundPaint(g, row, c);
    }
    TestSheet sheet;
    std::shared_ptr<FakeRowSource> source = std::make_shared<FakeRowSource>(5);
    std::vector<int64_t> requests;
};

TEST_F(ListSheetDataSource, RowsAreAskedForOnceWhenFirstPaintedAndAgainAfterInvalidateRow)
{
    // Attaching the source creates one flagged row per record. The rows have no texts yet, because
    // no record has been requested.
    sheet.DataSource(source);
    EXPECT_EQ(sheet.Rows(), 5);
    for (int64_t r = 0; r < 5; ++r) {
        EXPECT_TRUE(sheet.Row(r)->RefreshRowData);
        EXPECT_EQ(sheet.Row(r)->CellText(0), QString());
    }
    Paint(3);
    // Only the painted row was requested, and the source is left standing on its record.
    EXPECT_EQ(requests, std::vector<int64_t>{3});
    EXPECT_EQ(source->Current(), 3);
    EXPECT_EQ(sheet.CellText(3, 1), QStringLiteral("3:1"));
    EXPECT_FALSE(sheet.Row(3)->RefreshRowData);
    Paint(3);
    EXPECT_EQ(requests.size(), 1u);
    // Sets the flag again, so the next paint requests the row a second time.
    sheet.InvalidateRow(3);
    Paint(3);
    EXPECT_EQ(requests, (std::vector<int64_t>{3, 3}));
}

TEST_F(ListSheetDataSource, RowNIsReachedFromTheFirstRecordAndARowPastTheRecordsStaysAskedFor)
{
    auto big = std::make_shared<FakeRowSource>(100000);
    // The handler compares the source it is given with this member, so the member has to name the
    // new source before anything is painted.
    source = big;
    sheet.DataSource(big);
    Paint(99999);
    // A record is reached by going to the first one and stepping forward: row 99999 takes one
    // first and 99999 next calls.
    EXPECT_EQ(big->firsts, 1);
    EXPECT_EQ(big->nexts, 99999);
    EXPECT_EQ(requests, std::vector<int64_t>{99999});
    EXPECT_EQ(sheet.CellText(99999, 2), QStringLiteral("99999:2"));

    // More rows than records: the walk meets the end, nothing is asked and
    // the row keeps its flag for its next paint.
    sheet.DataSource(source = std::make_shared<FakeRowSource>(5));
    ASSERT_NE(sheet.Row(5), nullptr); // a row past the last record
    requests.clear();
    Paint(5);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(sheet.Row(5)->RefreshRowData);
}

TEST_F(ListSheetDataSource, EmptyOrMissingSourceLeavesNoRows)
{
    sheet.DataSource(source);
    // A source without records replaces the earlier one, so the five rows made for that one must
    // go.
    sheet.DataSource(std::make_shared<FakeRowSource>(0));
    EXPECT_EQ(sheet.Rows(), 0);
    // Attached again so that passing null has rows to remove.
    sheet.DataSource(source);
    sheet.DataSource(nullptr);
    EXPECT_EQ(sheet.Rows(), 0);
    EXPECT_TRUE(sheet.GetListRowDataContainer()->empty());
}

TEST_F(ListSheetDataSource, ASourceAttachedWhileLockedHasARowPerRecordShownAtUnlock)
{
    sheet.show();
    sheet.LockDrawing(true);
    sheet.DataSource(source);
    // Under the lock the five row objects already exist in the container, while the list box stays
    // empty until the unlock.
    EXPECT_EQ(sheet.ListCount(), 0);
    ASSERT_EQ(sheet.GetListRowDataContainer()->size(), 5u);
    for (const auto& row : *sheet.GetListRowDataContainer())
        EXPECT_NE(row, nullptr);
    sheet.LockDrawing(false);
    EXPECT_EQ(sheet.ListCount(), 5);
    // The grab paints the visible rows, and that paint is what fills them from the source.
    sheet.grab();
    EXPECT_EQ(sheet.CellText(4, 2), QStringLiteral("4:2"));
}

TEST_F(ListSheetDataSource, SwitchedOffSourceNeverAsksAndKeepsTheFlags)
{
    sheet.DataSource(source);
    // Switching the source off blocks the requests only. The rows and their flags stay as they
    // are.
    sheet.UseDataSource(false);
    Paint(1);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(sheet.Row(1)->RefreshRowData);
}

TEST_F(ListSheetDataSource, MoreRowsThanRecordsStayEmptyAndFlagged)
{
    sheet.DataSource(source);
    // The records cover rows 0 to 4, so this appended row has index 5 and no record behind it.
    sheet.AppendRow(std::make_shared<ListRow>(&sheet));
    Paint(5);
    EXPECT_TRUE(requests.empty());
    // The row stays flagged because it was never filled.
    EXPECT_TRUE(sheet.Row(5)->RefreshRowData);
}

TEST_F(ListSheetDataSource, InvalidateMarksTheVisibleRowsAndSkipsEmptySlots)
{
    auto source25 = std::make_shared<FakeRowSource>(25);
    source = source25;
    sheet.show();
    sheet.DataSource(source25);
    // The height of 400 holds 20 rows of 20 pixels. The ranges checked below depend on this.
    ASSERT_EQ(sheet.VisibleRows(), 20);
    // Clears all flags first, so that any flag found later was set by Invalidate.
    for (int64_t r = 0; r < 25; ++r)
        sheet.Row(r)->RefreshRowData = false;
    // With 25 rows and 20 visible, position 5 shows rows 5 to 24. Rows 0 to 4 are out of view and
    // must stay unflagged.
    sheet.ScrollPosition(5);
    ASSERT_EQ(sheet.ScrollPosition(), 5);
    sheet.Invalidate(true);
    for (int64_t r = 0; r < 25; ++r)
        EXPECT_EQ(sheet.Row(r)->RefreshRowData, r >= 5) << r;

    sheet.Row(27); // leaves slots 25 and 26 empty
    // Invalidate passes over the empty slots, whereas InvalidateRow needs an existing row and
    // throws for an empty slot or a negative index.
    EXPECT_NO_THROW(sheet.Invalidate(true));
    EXPECT_THROW(sheet.InvalidateRow(-1), NilObjectException);
    EXPECT_THROW(sheet.InvalidateRow(25), NilObjectException);

    // A sheet without a data source has nothing to fetch rows from, so Invalidate leaves its flags
    // alone.
    TestSheet plain;
    FillSheet(plain, 5, 2);
    plain.Row(0)->RefreshRowData = false;
    plain.Invalidate(true);
    EXPECT_FALSE(plain.Row(0)->RefreshRowData);
}

TEST(ListSheetRowContainer, TwoSheetsShowTheSameRowObjects)
{
    TestSheet cueList;
    FillSheet(cueList, 4, 3);
    TestSheet cueView;
    // The lock holds back the list box until the container, the column count and the widths are
    // all in place. The unlock then builds it from all three.
    cueView.LockDrawing(true);
    cueView.SetListRowDataContainer(cueList.GetListRowDataContainer());
    cueView.Cols(cueList.Cols());
    cueView.ColumnWidths(cueList.ColumnWidths());
    cueView.LockDrawing(false);
    EXPECT_EQ(cueView.ListCount(), 4);
    // The container is shared, not copied, so its rows still name the first sheet as their parent.
    EXPECT_EQ(cueView.Row(2)->ParentList(), &cueList);

    // The change is made through the first sheet. The second must draw the new text because it
    // paints from the same row object.
    cueList.Row(2)->CellText(1, QStringLiteral("changed"));
    RecordingGraphics g(60, 20);
    cueView.DrawRowCellText(g, 2, 1, 2, 14);
    ASSERT_EQ(g.OpsNamed(QStringLiteral("DrawString")).size(), 1);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("DrawString")).at(0).text, QStringLiteral("changed"));
}

// Whether the owner set the handler of the sheet's event of that name (letter case ignored).
TEST(ListSheetEvents, AnEventCountsAsImplementedOnceItsHandlerIsSet)
{
    TestSheet sheet;
    // An event whose handler has not been set does not count as implemented, even though the sheet
    // offers it.
    EXPECT_FALSE(sheet.IsEventImplemented(QStringLiteral("CellAction")));
    sheet.CellAction = [](ListSheet*, int64_t, int64_t) {};
    sheet.SelectionChanged = [](ListSheet*) {};
    EXPECT_TRUE(sheet.IsEventImplemented(QStringLiteral("CellAction")));
    EXPECT_TRUE(sheet.IsEventImplemented(QStringLiteral("selectionchanged")));
    EXPECT_FALSE(sheet.IsEventImplemented(QStringLiteral("DoubleClick")));
    EXPECT_FALSE(sheet.IsEventImplemented(QStringLiteral("Paint")));
}

} // namespace
