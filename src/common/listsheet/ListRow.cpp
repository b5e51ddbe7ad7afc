/*
 * Holds the cells of one row, their selection bits and the row's share of painting. Reads and
 * writes by column go through Cell, which makes a missing cell, while painting uses ExistingCell
 * and makes nothing. Cells come either from blocks the row allocates itself or from AppendCell,
 * and mCellArray points at both kinds. A selection bit is set only for a slot that holds a cell,
 * which lets the first and last selected column be found from the bits alone.
 */
#include "common/listsheet/ListRow.h"

#include "common/listsheet/ListCell.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "platform/graphics/FwGraphics.h"

#include <QImage>
#include <QMenu>
#include <algorithm>
#include <bit>

ListRow::ListRow(ListSheet* sheet) : mParentList(sheet) {}

ListRow::~ListRow() = default;

ListSheet* ListRow::ParentList() const { return static_cast<ListSheet*>(mParentList.data()); }

// Takes the next cell of the current block and gives it its column and the column's type. It sets
// no style, so such a cell is painted with the row's or the sheet's style until it is given one.
ListCell* ListRow::NewCell(int64_t column)
{
    ListSheet* sheet = ParentList();
    if (mBlockUsed >= mBlockSize) {
        // The first block holds the whole row; later ones what is left of it.
        const int64_t width = std::max<int64_t>(sheet ? sheet->ColumnCount() : 0, column + 1);
        // A row 200 columns wide, filled completely, gets blocks of 64, 64, 64 and 8 cells. The
        // lower limit of 4 keeps a row that grows one column at a time from allocating for each
        // cell.
        mBlockSize = std::clamp<int64_t>(width - mCellsMade, 4, 64);
        mBlocks.push_back(std::make_unique<ListCell[]>(size_t(mBlockSize)));
        mBlockUsed = 0;
    }
    ListCell* cell = &mBlocks.back()[size_t(mBlockUsed++)];
    ++mCellsMade;
    cell->ParentRow = this;
    cell->mSlot = int32_t(column);
    if (sheet && column < sheet->ColumnCount()) {
        const int64_t type = sheet->ColumnType(column);
        if (type != 0)
            cell->CellType = type;
    }
    return cell;
}

void ListRow::AppendCell(std::unique_ptr<ListCell> cell)
{
    const int64_t index = CellCount();
    bool selected = false;
    if (cell) {
        // A cell without a row keeps its selection in mSlot, so it must be read before the column
        // number overwrites it.
        selected = cell->mSlot == ListCell::kAloneSelected;
        cell->mSlot = int32_t(index);
        cell->ParentRow = this;
        ListSheet* sheet = ParentList();
        if (!cell->CellStyle && sheet)
            cell->CellStyle = sheet->SheetStyle;
        if (sheet && index < sheet->ColumnCount()) {
            const int64_t type = sheet->ColumnType(index);
            if (type != 0)
                cell->CellType = type;
        }
    }
    // The slot keeps the plain pointer and mGivenCells takes the ownership below; moving the
    // unique_ptr does not move the cell, so the pointer stays valid.
    mCellArray.push_back(cell.get());
    if (cell)
        mGivenCells.push_back(std::move(cell));
    // Only now does the slot exist; SelectionBit ignores columns at or past CellCount.
    if (selected)
        SelectionBit(index, true);
}

ListCell* ListRow::Cell(int64_t column)
{
    if (column < 0)
        return nullptr;
    if (column >= CellCount()) {
        // Rows are filled column by column: make room for the whole row at once.
        if (mCellArray.capacity() <= size_t(column))
            if (ListSheet* sheet = ParentList())
                mCellArray.reserve(size_t(std::max<int64_t>(column + 1, sheet->ColumnCount())));
        // Slots skipped on the way stay null: asking an empty row for column 3 makes four slots
        // and one cell.
        mCellArray.resize(size_t(column) + 1, nullptr);
    }
    // The reference stays valid across NewCell, which adds to mBlocks but does not resize
    // mCellArray.
    ListCell*& slot = mCellArray[size_t(column)];
    if (!slot)
        slot = NewCell(column);
    return slot;
}

ListCell* ListRow::ExistingCell(int64_t column) const
{
    if (column < 0 || column >= CellCount())
        return nullptr;
    return mCellArray[size_t(column)];
}

void ListRow::MakeCells(int64_t count)
{
    // Being long enough is not sufficient, since slots in between may still be empty.
    if (count <= CellCount() && EmptySlots() == 0)
        return;
    for (int64_t c = 0; c < count; ++c)
        Cell(c);
}

uint64_t ListRow::SelectionWord(size_t word) const
{
    if (word == 0)
        return mSelectionBits;
    return word - 1 < mMoreSelectionBits.size() ? mMoreSelectionBits[word - 1] : 0;
}

uint64_t& ListRow::SelectionWordToWrite(size_t word)
{
    if (word == 0)
        return mSelectionBits;
    // Word 1 is element 0 of the vector, so writing word n needs n elements.
    if (mMoreSelectionBits.size() < word)
        mMoreSelectionBits.resize(word, 0);
    return mMoreSelectionBits[word - 1];
}

bool ListRow::SelectionBit(int64_t column) const
{
    if (column < 0 || column >= CellCount())
        return false;
    return (SelectionWord(size_t(column) / 64) >> (column % 64)) & 1u;
}

void ListRow::SelectionBit(int64_t column, bool value)
{
    if (column < 0 || column >= CellCount())
        return;
    const size_t word = size_t(column) / 64;
    const uint64_t bit = uint64_t(1) << (column % 64);
    // Clearing a bit that is not set is skipped, so deselecting never allocates the words for
    // columns 64 and up.
    if (value)
        SelectionWordToWrite(word) |= bit;
    else if (SelectionWord(word) & bit)
        SelectionWordToWrite(word) &= ~bit;
}

void ListRow::SetAllCellsSelection(bool value)
{
    // Selecting all of a long list visits every row: ask once whether the row
    // is on screen at all rather than once per cell.
    ListSheet* sheet = ParentList();
    const bool inView = sheet && sheet->IsRowInView(RowIndex);
    const int64_t count = CellCount();
    if (!inView && EmptySlots() == 0) {
        // Nothing to repaint and every slot holds a cell: whole words at once.
        const size_t words = SelectionWordCount();
        for (size_t w = 0; w < words; ++w) {
            // With 70 columns the first word gets all 64 bits and the second only 6, which is
            // 0x3F. The full word is a case of its own because shifting a 64 bit value by 64 is
            // undefined in C++.
            const int64_t bits = std::min<int64_t>(64, count - int64_t(w) * 64);
            const uint64_t full = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
            if (value)
                SelectionWordToWrite(w) = full;
            else if (SelectionWord(w) != 0)
                SelectionWordToWrite(w) = 0;
        }
        return;
    }
    // Empty slots are skipped, which keeps their bits clear, and only cells whose flag really
    // changes are repainted.
    for (int64_t c = 0; c < count; ++c) {
        if (!mCellArray[size_t(c)] || SelectionBit(c) == value)
            continue;
        if (inView)
            sheet->InvalidateCell(RowIndex, c);
        SelectionBit(c, value);
    }
}

// The lowest set bit of the first non-zero word gives the column: with only column 70 selected,
// word 1 has bit 6 set, and 64 + 6 is 70. With nothing selected the result is -1.
int64_t ListRow::GetFirstSelectedCell() const
{
    const size_t words = SelectionWordCount();
    for (size_t w = 0; w < words; ++w)
        if (const uint64_t bits = SelectionWord(w))
            return int64_t(w) * 64 + std::countr_zero(bits);
    return -1;
}

int64_t ListRow::GetLastSelectedCell() const
{
    // Counts the words down from the last. A word with bits 3 and 5 set has a bit width of 6, so
    // the last column is 5.
    for (size_t w = SelectionWordCount(); w-- > 0;)
        if (const uint64_t bits = SelectionWord(w))
            return int64_t(w) * 64 + int64_t(std::bit_width(bits)) - 1;
    return -1;
}

// Replaces the row's selection: cells inside the range are selected and those outside are
// deselected. If either bound lies outside the slots, the call changes nothing instead of being
// cut to fit.
void ListRow::SelectCells(int64_t first, int64_t last)
{
    const int64_t lastSlot = CellCount() - 1;
    if (first < 0 || first > lastSlot || last < 0 || last > lastSlot)
        return;
    ListSheet* sheet = ParentList();
    const bool inView = sheet && sheet->IsRowInView(RowIndex);
    for (int64_t c = 0; c <= lastSlot; ++c) {
        if (!mCellArray[size_t(c)])
            continue;
        const bool want = c >= first && c <= last;
        if (SelectionBit(c) == want)
            continue;
        SelectionBit(c, want);
        if (inView)
            sheet->InvalidateCell(RowIndex, c);
    }
}

ListStyle* ListRow::GetRowStyle() const
{
    if (RowStyle)
        return RowStyle.get();
    ListSheet* sheet = ParentList();
    return sheet ? sheet->SheetStyle.get() : nullptr;
}

void ListRow::DrawCellBackground(FwGraphics& g, int64_t column, bool oddRow)
{
    ListCell* cell = ExistingCell(column);
    if (!cell)
        return;
    ListSheet* sheet = ParentList();
    ListStyle* sheetStyle = sheet ? sheet->SheetStyle.get() : nullptr;
    QColor color(0xFF, 0xFF, 0xFF);
    // The row's style wins over the cell's, and the cell's over the sheet's. A cell style without
    // a background of its own still takes the sheet's odd or even colour, so the striping runs on
    // through it.
    if (RowStyle) {
        color = RowStyle->HasBackColor ? RowStyle->BackColor : (oddRow ? RowStyle->OddBackColor : RowStyle->EvenBackColor);
    } else if (cell->CellStyle) {
        if (cell->CellStyle->HasBackColor)
            color = cell->CellStyle->BackColor;
        else if (sheetStyle)
            color = oddRow ? sheetStyle->OddBackColor : sheetStyle->EvenBackColor;
    } else if (sheetStyle) {
        color = sheet->HasBackColor ? sheetStyle->BackColor : (oddRow ? sheetStyle->OddBackColor : sheetStyle->EvenBackColor);
    }
    // The cell fills itself with the context's current colour, so this has to come first.
    g.ForeColor(color);
    cell->DrawCellBackground(g);
}

void ListRow::DrawCellText(FwGraphics& g, int64_t column, int64_t x, int64_t y)
{
    ListCell* cell = ExistingCell(column);
    if (!cell)
        return;
    // The row's font settings go first so that a cell style, applied in the cell's own
    // DrawCellText, can replace them.
    if (RowStyle) {
        g.Bold(RowStyle->FontBold);
        if (RowStyle->HasFontColor)
            g.ForeColor(RowStyle->FontColor);
        g.Italic(RowStyle->FontItalic);
        g.Underline(RowStyle->FontUnderline);
    }
    cell->DrawCellText(g, x, y);
}

// Like the other getters by column, this makes the cell when it is missing, so reading can widen
// the row.
QString ListRow::CellText(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellText : QString();
}

void ListRow::CellText(int64_t column, const QString& text)
{
    if (ListCell* c = Cell(column))
        c->CellText = text;
}

std::shared_ptr<ListMarker> ListRow::CellMarker(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellMarker() : nullptr;
}

void ListRow::CellMarker(int64_t column, std::shared_ptr<ListMarker> marker)
{
    if (ListCell* c = Cell(column))
        c->CellMarker(std::move(marker));
}

std::shared_ptr<QImage> ListRow::CellPicture(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellPicture() : nullptr;
}

void ListRow::CellPicture(int64_t column, std::shared_ptr<QImage> picture)
{
    if (ListCell* c = Cell(column))
        c->CellPicture(std::move(picture));
}

std::shared_ptr<QImage> ListRow::CellIcon(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellIcon() : nullptr;
}

void ListRow::CellIcon(int64_t column, std::shared_ptr<QImage> icon)
{
    if (ListCell* c = Cell(column))
        c->CellIcon(std::move(icon));
}

std::shared_ptr<ListStyle> ListRow::CellStyle(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellStyle : nullptr;
}

void ListRow::CellStyle(int64_t column, std::shared_ptr<ListStyle> style)
{
    if (ListCell* c = Cell(column))
        c->CellStyle = std::move(style);
}

int64_t ListRow::CellCheckState(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellCheckState : 0;
}

void ListRow::CellCheckState(int64_t column, int64_t state)
{
    // With the sheet gone nothing is stored, because the sheet does the writing to the cell as
    // well.
    if (ListSheet* sheet = ParentList())
        sheet->SetCellCheckState(*this, column, state);
}

int64_t ListRow::CellType(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellType : 0;
}

void ListRow::CellType(int64_t column, int64_t type)
{
    if (ListCell* c = Cell(column))
        c->CellType = type;
}

QVariant ListRow::CellTag(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellTag() : QVariant();
}

void ListRow::CellTag(int64_t column, const QVariant& tag)
{
    if (ListCell* c = Cell(column))
        c->CellTag(tag);
}

std::shared_ptr<QMenu> ListRow::CellMenu(int64_t column)
{
    ListCell* c = Cell(column);
    return c ? c->CellMenu() : nullptr;
}

void ListRow::CellMenu(int64_t column, std::shared_ptr<QMenu> menu)
{
    if (ListCell* c = Cell(column))
        c->CellMenu(std::move(menu));
}
