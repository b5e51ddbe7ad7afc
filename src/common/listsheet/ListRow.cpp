#include "common/listsheet/ListRow.h"

#include "common/listsheet/ListCell.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "platform/FwGraphics.h"

#include <QImage>
#include <QMenu>

ListRow::ListRow(ListSheet* sheet) : mParentList(sheet) {}

ListRow::~ListRow()
{
    while (!mCellArray.empty())
        mCellArray.pop_back();
}

ListSheet* ListRow::ParentList() const
{
    return static_cast<ListSheet*>(mParentList.data());
}

std::unique_ptr<ListCell> ListRow::NewCell(int64_t column)
{
    auto cell = std::make_unique<ListCell>();
    cell->ParentRow = this;
    if (ListSheet* sheet = ParentList()) {
        if (column < sheet->ColumnCount()) {
            const int64_t type = sheet->ColumnType(column);
            if (type != 0)
                cell->CellType = type;
        }
    }
    return cell;
}

void ListRow::AppendCell(std::unique_ptr<ListCell> cell)
{
    const int64_t index = CellCount();
    if (cell) {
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
    mCellArray.push_back(std::move(cell));
}

ListCell* ListRow::Cell(int64_t column)
{
    if (column < 0)
        return nullptr;
    if (column >= CellCount())
        mCellArray.resize(size_t(column) + 1);
    auto& slot = mCellArray[size_t(column)];
    if (!slot)
        slot = NewCell(column);
    return slot.get();
}

ListCell* ListRow::ExistingCell(int64_t column) const
{
    if (column < 0 || column >= CellCount())
        return nullptr;
    return mCellArray[size_t(column)].get();
}

void ListRow::Repaint(int64_t column) const
{
    if (ListSheet* sheet = ParentList())
        sheet->InvalidateCell(RowIndex, column);
}

void ListRow::SetAllCellsSelection(bool value)
{
    for (int64_t c = 0; c < CellCount(); ++c) {
        ListCell* cell = mCellArray[size_t(c)].get();
        if (!cell || cell->CellSelected == value)
            continue;
        Repaint(c);
        cell->CellSelected = value;
    }
}

int64_t ListRow::GetFirstSelectedCell() const
{
    for (int64_t c = 0; c < CellCount(); ++c)
        if (mCellArray[size_t(c)] && mCellArray[size_t(c)]->CellSelected)
            return c;
    return -1;
}

int64_t ListRow::GetLastSelectedCell() const
{
    for (int64_t c = CellCount() - 1; c >= 0; --c)
        if (mCellArray[size_t(c)] && mCellArray[size_t(c)]->CellSelected)
            return c;
    return -1;
}

void ListRow::SelectCells(int64_t first, int64_t last)
{
    const int64_t lastSlot = CellCount() - 1;
    if (first < 0 || first > lastSlot || last < 0 || last > lastSlot)
        return;
    for (int64_t c = 0; c <= lastSlot; ++c) {
        ListCell* cell = mCellArray[size_t(c)].get();
        if (!cell)
            continue;
        const bool want = c >= first && c <= last;
        if (cell->CellSelected == want)
            continue;
        cell->CellSelected = want;
        Repaint(c);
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
    if (RowStyle) {
        color = RowStyle->HasBackColor ? RowStyle->BackColor
                                       : (oddRow ? RowStyle->OddBackColor : RowStyle->EvenBackColor);
    } else if (cell->CellStyle) {
        if (cell->CellStyle->HasBackColor)
            color = cell->CellStyle->BackColor;
        else if (sheetStyle)
            color = oddRow ? sheetStyle->OddBackColor : sheetStyle->EvenBackColor;
    } else if (sheetStyle) {
        color = sheet->HasBackColor ? sheetStyle->BackColor
                                    : (oddRow ? sheetStyle->OddBackColor : sheetStyle->EvenBackColor);
    }
    g.ForeColor(color);
    cell->DrawCellBackground(g);
}

void ListRow::DrawCellText(FwGraphics& g, int64_t column, int64_t x, int64_t y)
{
    ListCell* cell = ExistingCell(column);
    if (!cell)
        return;
    if (RowStyle) {
        g.Bold(RowStyle->FontBold);
        if (RowStyle->HasFontColor)
            g.ForeColor(RowStyle->FontColor);
        g.Italic(RowStyle->FontItalic);
        g.Underline(RowStyle->FontUnderline);
    }
    cell->DrawCellText(g, x, y);
}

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
