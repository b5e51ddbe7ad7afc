/*
 * Wraps the list's own event handlers with the owner's callbacks: the owner comes first for a cell
 * click, and after the list for a cell action or a header press.
 */
#include "reports/datasource/FilterConditionList.h"

#include <QMouseEvent>

#include <utility>

FilterConditionList::FilterConditionList(QWidget* parent) : AlternatingList(parent) {}

bool FilterConditionList::Event_CellClick(int64_t row, int64_t column, int64_t x, int64_t y)
{
    if (CellClick && CellClick(row, column, x, y))
        return true;
    return AlternatingList::Event_CellClick(row, column, x, y);
}

void FilterConditionList::Event_CellAction(int64_t row, int64_t column)
{
    AlternatingList::Event_CellAction(row, column);
    if (CellAction)
        CellAction(row, column);
}

bool FilterConditionList::Event_HeaderPressed(int64_t column)
{
    // The list's handler runs before the owner is asked, so a veto does not skip it.
    const bool handled = AlternatingList::Event_HeaderPressed(column);
    return (HeaderPressed && HeaderPressed(column)) || handled;
}

void FilterConditionList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        AlternatingList::mousePressEvent(event);
        return;
    }
    // The list box itself ignores the secondary button; the owner hears it
    // as a contextual press, in the coordinates a primary press gets.
    const bool wasContextual = std::exchange(mContextual, true);
    const int64_t x = int64_t(event->position().x());
    // With a header 20 high, a press at y 5 is passed on as 25.
    const int64_t y = int64_t(event->position().y()) + HeaderHeight();
    Event_MouseDown(x, y);
    // Restores the earlier value instead of false, so a press nested inside another keeps the
    // outer one's state.
    mContextual = wasContextual;
    event->accept();
}
