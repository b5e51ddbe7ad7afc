/*
 * Exercises rows as the owners of cells: how slots are created, how selection is tracked across
 * them, and which style wins when a cell is painted. Slots may be empty, and access through Cell
 * or CellText fills them while ExistingCell only looks. Drawing goes through the row, which
 * combines its own style, the cell's style and the sheet's, and the recorded colours show which of
 * them was used.
 */
#include "ListSheetTestSupport.h"

#include "platform/graphics/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

TEST(ListRow, NewRowStartsEmptyAndUsesTheSheetStyle)
{
    TestSheet sheet;
    ListRow row(&sheet);
    EXPECT_EQ(row.GetFirstSelectedCell(), -1);
    EXPECT_EQ(row.GetLastSelectedCell(), -1);
    EXPECT_EQ(row.GetRowStyle(), sheet.SheetStyle.get());
    EXPECT_TRUE(row.RefreshRowData);
    EXPECT_EQ(row.RowIndex, 0);
    EXPECT_EQ(row.Cell(-1), nullptr);
    row.CellText(-1, QStringLiteral("x"));
    EXPECT_EQ(row.CellCount(), 0);
}

TEST(ListRow, CellGrowsTheArrayAndTakesTheColumnType)
{
    TestSheet sheet;
    sheet.ColumnCount(7);
    sheet.ColumnType(5, FwListBox::TypeCheckbox);
    ListRow row(&sheet);
    row.Cell(0);
    row.Cell(1);
    ListCell* c = row.Cell(5);
    // Asking for column 5 grows the array to 5 + 1 = 6 slots, leaving 2 to 4 empty.
    EXPECT_EQ(row.CellCount(), 6);
    EXPECT_EQ(row.ExistingCell(3), nullptr);
    EXPECT_EQ(c->ParentRow, &row);
    EXPECT_EQ(c->CellStyle, nullptr);
    EXPECT_EQ(c->CellType, FwListBox::TypeCheckbox);
    // Reading the text of an empty slot returns an empty string but also creates the cell, unlike
    // ExistingCell.
    EXPECT_EQ(row.CellText(3), QString());
    EXPECT_NE(row.ExistingCell(3), nullptr);
}

// A cell appended without a style takes the sheet's shared style, whereas one made through Cell
// has none. A null cell still takes up a slot, so later columns keep their positions.
TEST(ListRow, AppendCellSharesTheSheetStyleWithStylelessCells)
{
    TestSheet sheet;
    ListRow row(&sheet);
    row.AppendCell(std::make_unique<ListCell>());
    auto own = std::make_shared<ListStyle>();
    auto styled = std::make_unique<ListCell>();
    styled->CellStyle = own;
    row.AppendCell(std::move(styled));
    row.AppendCell(nullptr);
    EXPECT_EQ(row.CellStyle(0), sheet.SheetStyle);
    EXPECT_EQ(row.CellStyle(1), own);
    EXPECT_EQ(row.CellCount(), 3);
    EXPECT_EQ(row.ExistingCell(2), nullptr);
}

TEST(ListRow, SelectCellsSelectsExactlyTheRange)
{
    TestSheet sheet;
    ListRow row(&sheet);
    for (int c = 0; c < 5; ++c)
        row.Cell(c);
    row.Cell(0)->CellSelected = true;
    row.Cell(4)->CellSelected = true;
    auto selected = [&] {
        std::vector<int> out;
        for (int c = 0; c < 5; ++c)
            if (row.Cell(c)->CellSelected)
                out.push_back(c);
        return out;
    };
    row.SelectCells(1, 3);
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row.GetFirstSelectedCell(), 1);
    EXPECT_EQ(row.GetLastSelectedCell(), 3);
    // With five cells the valid indexes are 0 to 4, so -1 and 5 make these calls do nothing rather
    // than being clamped.
    row.SelectCells(-1, 2);
    row.SelectCells(0, 5);
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3}));
    // A reversed range is in bounds but holds no cell, so it clears the selection.
    row.SelectCells(3, 1);
    EXPECT_TRUE(selected().empty());
    row.SetAllCellsSelection(true);
    EXPECT_EQ(selected().size(), 5u);
}

TEST(ListRow, SelectionBeyondSixtyFourColumnsAndAroundEmptySlots)
{
    TestSheet sheet;
    sheet.ColumnCount(130);
    ListRow row(&sheet);
    for (int c = 0; c < 130; ++c)
        if (c != 64)
            row.Cell(c);
    row.SetAllCellsSelection(true);
    EXPECT_EQ(row.GetFirstSelectedCell(), 0);
    EXPECT_EQ(row.GetLastSelectedCell(), 129);
    EXPECT_EQ(row.ExistingCell(64), nullptr);
    EXPECT_FALSE(row.Cell(64)->CellSelected); // made after the row was selected
    // Spans the 64 boundary and must also clear the cells selected outside it, otherwise the last
    // one would still be 129.
    row.SelectCells(63, 65);
    EXPECT_EQ(row.GetFirstSelectedCell(), 63);
    EXPECT_EQ(row.GetLastSelectedCell(), 65);
    EXPECT_TRUE(row.Cell(64)->CellSelected);
    row.Cell(65)->CellSelected = false;
    row.Cell(129)->CellSelected = true;
    EXPECT_EQ(row.GetLastSelectedCell(), 129);
    row.SetAllCellsSelection(false);
    EXPECT_EQ(row.GetFirstSelectedCell(), -1);
    EXPECT_EQ(row.GetLastSelectedCell(), -1);
}

TEST(ListRow, AppendedCellKeepsTheSelectionItHadOnItsOwn)
{
    TestSheet sheet;
    ListRow row(&sheet);
    auto plain = std::make_unique<ListCell>();
    auto selected = std::make_unique<ListCell>();
    selected->CellSelected = true;
    EXPECT_TRUE(selected->CellSelected);
    // The row takes ownership, and this pointer stays usable because the row keeps the same cell
    // object.
    ListCell* kept = selected.get();
    row.AppendCell(std::move(plain));
    row.AppendCell(nullptr);
    // Lands in slot 2, since the null cell before it occupies slot 1; the selection set beforehand
    // must now count for the row.
    row.AppendCell(std::move(selected));
    EXPECT_TRUE(kept->CellSelected);
    EXPECT_EQ(row.GetFirstSelectedCell(), 2);
    kept->CellSelected = false;
    EXPECT_EQ(row.GetFirstSelectedCell(), -1);
    row.Cell(0)->CellSelected = row.Cell(2)->CellSelected = true;
    EXPECT_EQ(row.GetFirstSelectedCell(), 0);
    EXPECT_FALSE(row.Cell(1)->CellSelected);
}

struct BackCase {
    const char* name;
    bool rowStyle, rowHasBack;
    bool cellStyle, cellHasBack;
    bool sheetHasBack;
    bool odd;
    QColor expected;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class RowBackground : public ::testing::TestWithParam<BackCase> {};

TEST_P(RowBackground, ChoosesTheFillColour)
{
    const auto& c = GetParam();
    TestSheet sheet;
    // The tens digit of red tells whose style was used (1 sheet, 2 row, 3 cell) and the units
    // digit which colour: 0 plain, 1 odd, 2 even.
    sheet.SheetStyle->BackColor = QColor(10, 0, 0);
    sheet.SheetStyle->OddBackColor = QColor(11, 0, 0);
    sheet.SheetStyle->EvenBackColor = QColor(12, 0, 0);
    sheet.HasBackColor = c.sheetHasBack;
    ListRow row(&sheet);
    if (c.rowStyle) {
        row.RowStyle = std::make_shared<ListStyle>();
        row.RowStyle->BackColor = QColor(20, 0, 0);
        row.RowStyle->OddBackColor = QColor(21, 0, 0);
        row.RowStyle->EvenBackColor = QColor(22, 0, 0);
        row.RowStyle->HasBackColor = c.rowHasBack;
    }
    ListCell* cell = row.Cell(0);
    if (c.cellStyle) {
        cell->CellStyle = std::make_shared<ListStyle>();
        cell->CellStyle->BackColor = QColor(30, 0, 0);
        cell->CellStyle->OddBackColor = QColor(31, 0, 0);
        cell->CellStyle->HasBackColor = c.cellHasBack;
    }
    RecordingGraphics g(60, 20);
    row.DrawCellBackground(g, 0, c.odd);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).color, c.expected);
}

// A row style wins over everything, with its plain colour if it has one and its odd or even colour
// otherwise. Without it, a cell style counts only if it has a back colour; if not, the sheet's odd
// or even colour is used even when the sheet has a back colour, so the fifth case gives 11, not 10
// or 31. With neither style, the sheet's plain colour goes before its odd and even ones.
INSTANTIATE_TEST_SUITE_P(Cases, RowBackground,
                         ::testing::Values(BackCase{"row style back", true, true, true, true, false, false, QColor(20, 0, 0)},
                                           BackCase{"row style odd", true, false, true, true, false, true, QColor(21, 0, 0)},
                                           BackCase{"row style even", true, false, false, false, true, false, QColor(22, 0, 0)},
                                           BackCase{"cell style back", false, false, true, true, false, true, QColor(30, 0, 0)},
                                           BackCase{"cell style takes sheet odd", false, false, true, false, true, true,
                                                    QColor(11, 0, 0)},
                                           BackCase{"sheet back", false, false, false, false, true, true, QColor(10, 0, 0)},
                                           BackCase{"sheet even", false, false, false, false, false, false, QColor(12, 0, 0)}));

TEST(ListRow, NoSheetStyleFillsWhiteAndEmptySlotsDrawNothing)
{
    TestSheet sheet;
    sheet.SheetStyle.reset();
    ListRow row(&sheet);
    row.Cell(2);
    RecordingGraphics g(60, 20);
    // Column 1 is an empty slot below the created column 2, and 7 is past the end; neither may
    // draw or fail.
    row.DrawCellBackground(g, 1, false);
    row.DrawCellBackground(g, 7, false);
    row.DrawCellText(g, 1, 2, 14);
    EXPECT_TRUE(g.Ops().isEmpty());
    row.DrawCellBackground(g, 2, false);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).color, QColor(0xFF, 0xFF, 0xFF));
}

TEST(ListRow, RowStyleTextAttributesGiveWayToACellStyle)
{
    TestSheet sheet;
    ListRow row(&sheet);
    row.RowStyle = std::make_shared<ListStyle>();
    row.RowStyle->FontBold = true;
    row.RowStyle->HasFontColor = true;
    row.RowStyle->FontColor = QColor(5, 5, 5);
    // This cell has no style of its own, so the row style supplies both bold and colour.
    row.CellText(0, QStringLiteral("plain"));
    auto appended = std::make_unique<ListCell>();
    appended->CellText = QStringLiteral("styled");
    row.AppendCell(std::move(appended)); // carries the sheet style, which is not bold
    RecordingGraphics g(60, 20);
    row.DrawCellText(g, 0, 2, 14);
    row.DrawCellText(g, 1, 2, 14);
    const auto texts = g.OpsNamed(QStringLiteral("DrawString"));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(0).bold);
    EXPECT_EQ(texts.at(0).color, QColor(5, 5, 5));
    EXPECT_FALSE(texts.at(1).bold);
    EXPECT_EQ(texts.at(1).color, QColor(5, 5, 5)); // the sheet style has no font colour of its own
}

} // namespace
