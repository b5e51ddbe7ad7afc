/*
 * Extends FwListBox with optional handlers and alternating row backgrounds. The event methods call
 * a handler if one is set, but differ in whether the base class runs before it, after it or not at
 * all. With alternating colours on, the row colours are worked out again for each painted cell, so
 * a change of appearance shows at the next paint.
 */
#include "common/listsheet/ListBoxAltRows.h"

#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwGraphics.h"

ListBoxAltRows::ListBoxAltRows(QWidget* parent) : FwListBox(parent) {}

bool ListBoxAltRows::IsEventImplemented(const QString& name) const
{
    if (name.compare(QLatin1String("CellBackgroundPaint"), Qt::CaseInsensitive) == 0)
        return bool(CellBackgroundPaint);
    if (name.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0)
        return bool(Open);
    // Only the two events this list declares; the list box's own events are not its to answer for.
    return false;
}

// Takes the two colour fields, except that with UseSystemColors a dark appearance or forceDark
// selects the fixed dark pair. mDarkMode records the real appearance, not the forced one.
void ListBoxAltRows::RefreshRowColors(bool forceDark)
{
    if (!UseSystemColors) {
        mEvenRowColor = EvenRowBackColor;
        mOddRowColor = OddRowBackColor;
        return;
    }
    if (Appearance::IsDarkMode() || forceDark) {
        mEvenRowColor = QColor(0x29, 0x29, 0x29);
        mOddRowColor = QColor(0x40, 0x40, 0x39);
        mDarkMode = Appearance::IsDarkMode();
    } else {
        mEvenRowColor = EvenRowBackColor;
        mOddRowColor = OddRowBackColor;
    }
}

// The fill comes before the handler, so the handler can draw over it. Row 0 takes the even colour.
// Without a handler the result is false even after a fill.
bool ListBoxAltRows::Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column)
{
    if (AlternatingRowColors) {
        RefreshRowColors(false);
        g.ForeColor(row % 2 == 0 ? mEvenRowColor : mOddRowColor);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    if (CellBackgroundPaint)
        return CellBackgroundPaint(this, g, row, column);
    return false;
}

void ListBoxAltRows::Event_Open()
{
    RefreshRowColors(true);
    if (Open)
        Open(this);
    FwListBox::Event_Open();
}

// The base class runs first for its effects, but a set handler's answer replaces its result; row
// dragging and header presses follow the same pattern.
bool ListBoxAltRows::Event_CellClick(int64_t row, int64_t column, int64_t x, int64_t y)
{
    const bool handled = FwListBox::Event_CellClick(row, column, x, y);
    if (CellClick)
        return CellClick(this, row, column, x, y);
    return handled;
}

void ListBoxAltRows::Event_DoubleClick()
{
    FwListBox::Event_DoubleClick();
    if (DoubleClick)
        DoubleClick(this);
}

bool ListBoxAltRows::Event_DragReorderRows(int64_t newPosition, int64_t parentRow)
{
    const bool handled = FwListBox::Event_DragReorderRows(newPosition, parentRow);
    if (DragReorderRows)
        return DragReorderRows(this, newPosition, parentRow);
    return handled;
}

bool ListBoxAltRows::Event_HeaderPressed(int64_t column)
{
    const bool handled = FwListBox::Event_HeaderPressed(column);
    if (SortColumn)
        return SortColumn(this, column);
    return handled;
}

// Here a set handler takes the key alone: the base class runs only without one.
bool ListBoxAltRows::Event_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    if (CellKeyDown)
        return CellKeyDown(this, row, column, key);
    return FwListBox::Event_CellKeyDown(row, column, key);
}

// Without a handler this returns false and leaves result unchanged; the base class is not asked.
bool ListBoxAltRows::Event_CompareRows(int64_t row1, int64_t row2, int64_t column, int64_t& result)
{
    return CompareRows && CompareRows(this, row1, row2, column, result);
}
