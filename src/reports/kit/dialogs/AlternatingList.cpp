#include "reports/kit/dialogs/AlternatingList.h"

#include "platform/FwGraphics.h"

#include <QPalette>

AlternatingList::AlternatingList(QWidget* parent) : FwListBox(parent) {}

bool AlternatingList::Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t)
{
    if (row % 2 == 1) {
        g.ForeColor(palette().color(QPalette::AlternateBase));
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return false;
}

bool AlternatingList::Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)
{
    if (CellTextPaint && CellTextPaint(g, row, column, x, y))
        return true;
    if (row < ListCount() && Selected(row)) {
        g.Bold(true);
        g.DrawString(Cell(row, column), double(x), double(y));
        return true;
    }
    return false;
}

void AlternatingList::Event_Change()
{
    FwListBox::Event_Change();
    if (Change)
        Change();
}

bool AlternatingList::Event_KeyDown(const QString& key) { return KeyDown && KeyDown(key); }

bool AlternatingList::Event_MouseDown(int64_t x, int64_t y) { return MouseDown && MouseDown(x, y); }

void AlternatingList::Event_DoubleClick()
{
    FwListBox::Event_DoubleClick();
    if (DoubleClick)
        DoubleClick();
}

void AlternatingList::Event_ExpandRow(int64_t row)
{
    FwListBox::Event_ExpandRow(row);
    if (ExpandRow)
        ExpandRow(row);
}

bool AlternatingList::Event_DragRowItem(int64_t row, FwDragItem& item)
{
    if (DragRow)
        return DragRow(item, row);
    return FwListBox::Event_DragRowItem(row, item);
}
