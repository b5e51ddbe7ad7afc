#pragma once

#include "platform/widgets/FwListBox.h"

#include <QPoint>
#include <cstdint>

// Where the user points at a cell of a list: the centre of the cell, or of its
// check box, in the list's viewport (the rows from the top, the list not
// scrolled).
inline QPoint CellPoint(const FwListBox& list, int64_t row, int64_t column, bool checkBox = false)
{
    int64_t left = 0;
    for (int64_t c = 0; c < column; ++c)
        left += list.WidthActual(c);
    const int64_t x = checkBox ? left + list.RowHeight() / 2 + 2 : left + list.WidthActual(column) / 2;
    return QPoint(int(x), int(row * list.RowHeight() + list.RowHeight() / 2));
}
