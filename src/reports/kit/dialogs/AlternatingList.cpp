/*
 * Paints list rows in alternating colours and passes list events to callbacks that the owner may
 * leave empty. For a cell, the background event fills first and then offers the owner a chance to
 * paint over it; the text event asks the owner first and only then sets bold. Opening, change,
 * double-click and expansion run the base class before the callback, while for dragging and cell
 * keys a callback replaces the base class altogether.
 */
#include "reports/kit/dialogs/AlternatingList.h"

#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwGraphics.h"

#include <QPalette>

namespace {

const QColor kAlternateColor(0xED, 0xF4, 0xFF);

} // namespace

AlternatingList::AlternatingList(QWidget* parent) : FwListBox(parent) {}

void AlternatingList::SetAlternatingRows(bool alternate)
{
    bAlternateRows = alternate;
    Invalidate(true);
}

// Event_Open puts the default colour back, so a colour meant to last is set in the Open callback
// or later.
void AlternatingList::SetAlternatingColor(const QColor& color)
{
    cAlternateColor = color;
    Invalidate(true);
}

QColor AlternatingList::RawThemeColor(int64_t index) const
{
    QPalette::ColorRole role = QPalette::Window;
    switch (index) {
    case 5: role = QPalette::Base; break;
    case 8: role = QPalette::Text; break;
    case 11: role = QPalette::Midlight; break;
    case 13: role = QPalette::Highlight; break;
    case 14: role = QPalette::HighlightedText; break;
    case 15: role = QPalette::Button; break;
    default: break;
    }
    // Asks for the active group, so the colours stay the same when the window loses focus.
    QColor c = palette().color(QPalette::Active, role);
    c.setAlpha(255);
    return c;
}

QColor AlternatingList::iAppsHighRezovColor() const { return RawThemeColor(13); }

QColor AlternatingList::ListRowColorOdd() const { return RawThemeColor(11); }

bool AlternatingList::Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column)
{
    if (bAlternateRows) {
        cOddColor = palette().color(QPalette::Active, QPalette::Base);
        // The light alternate colour would glare on a dark theme, and its text would not read.
        cEvenColor = Appearance::IsDarkMode() ? palette().color(QPalette::Active, QPalette::AlternateBase) : cAlternateColor;
        // Rows painted below the last one count as not selected.
        const bool selected = row < ListCount() && Selected(row);
        // Starts from the alternate colour, and selection outranks parity. Unselected, row 2 gets
        // the base colour and row 3 keeps this one; selected, both get the selection colour.
        QColor fill = cEvenColor;
        if (row % 2 == 0 && !selected)
            fill = cOddColor;
        else if (selected)
            fill = iAppsHighRezovColor();
        g.ForeColor(fill);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // The callback is asked even with alternation off. An empty one is tested first, since calling
    // an empty std::function throws.
    return CellBackgroundPaint && CellBackgroundPaint(g, row, column);
}

bool AlternatingList::Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)
{
    if (CellTextPaint && CellTextPaint(g, row, column, x, y))
        return true;
    // Set for every cell the owner doesn't draw, on or off, so that bold from a selected row
    // doesn't carry over to the next.
    g.Bold(row < ListCount() && Selected(row));
    return false;
}

void AlternatingList::Event_Open()
{
    // Set before the owner's Open, so an owner's own colour stays.
    cAlternateColor = kAlternateColor;
    FwListBox::Event_Open();
    if (Open)
        Open();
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

// The callback takes the item before the row, the reverse of this event's order.
bool AlternatingList::Event_DragRowItem(int64_t row, FwDragItem& item)
{
    if (DragRow)
        return DragRow(item, row);
    return FwListBox::Event_DragRowItem(row, item);
}

bool AlternatingList::Event_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    if (CellKeyDown)
        return CellKeyDown(row, column, key);
    return FwListBox::Event_CellKeyDown(row, column, key);
}

bool AlternatingList::Event_DragReorderRows(int64_t newPosition, int64_t parentRow)
{
    if (DragReorderRows)
        return DragReorderRows(newPosition, parentRow);
    return FwListBox::Event_DragReorderRows(newPosition, parentRow);
}
