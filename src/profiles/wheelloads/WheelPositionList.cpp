/*
 * Keeps bold and italic as bits in a cell's tag: mark changes one and has the cell redrawn, and
 * the paint event reads them back to set the font.
 */
#include "profiles/wheelloads/WheelPositionList.h"

#include "platform/graphics/FwGraphics.h"

WheelPositionList::WheelPositionList(QWidget* parent) : ListBoxAltRows(parent) {}

void WheelPositionList::mark(int64_t row, int64_t column, int flag, bool on)
{
    // The other bits survive: a bold and italic cell that loses kItalic stays bold.
    const int now = on ? (marks(row, column) | flag) : (marks(row, column) & ~flag);
    CellTag(row, column, now);
    InvalidateCell(row, column);
}

bool WheelPositionList::Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)
{
    (void)x;
    (void)y;
    // Only the font changes; the list draws the text itself with it.
    if (row < ListCount()) {
        const int m = marks(row, column);
        if (m & kBold)
            g.Bold(true);
        if (m & kItalic)
            g.Italic(true);
    }
    return false;
}
