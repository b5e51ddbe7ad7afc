#pragma once

#include "platform/widgets/FwListBox.h"

#include <QPoint>
#include <QTest>

#include <algorithm>

// Clicks into a list's cell where a user would: the row is scrolled into
// view first, the point lies in the list's viewport (below the header), and
// `box` aims at the cell's check box at its left end instead of its middle.
inline QPoint CellPoint(FwListBox& list, int64_t row, int64_t column, bool box = false)
{
    const int64_t shown = std::max<int64_t>(1, list.ViewportHeight() / std::max<int64_t>(1, list.RowHeight()));
    if (row < list.ScrollPosition() || row >= list.ScrollPosition() + shown)
        list.ScrollPosition(row);
    int64_t left = -list.ScrollPositionX();
    for (int64_t c = 0; c < column; ++c)
        left += list.WidthActual(c);
    const int64_t x = box ? left + 6 : left + list.WidthActual(column) / 2;
    const int64_t y = (row - list.ScrollPosition()) * list.RowHeight() + list.RowHeight() / 2;
    return QPoint(int(x), int(y));
}

inline void ClickCell(FwListBox& list, int64_t row, int64_t column, Qt::KeyboardModifiers keys = {}, bool box = false)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, CellPoint(list, row, column, box));
}

inline void ClickCellBox(FwListBox& list, int64_t row, int64_t column, Qt::KeyboardModifiers keys = {})
{
    ClickCell(list, row, column, keys, true);
}
