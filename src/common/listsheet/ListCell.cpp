/*
 * Stores what one cell shows and paints it in two steps. Selection has no bool of its own: reads
 * and writes of the flag go to the owning row's bits, or into a negative mSlot while no row holds
 * the cell. Marker, picture, icon, menu and tag share one block that the setters make when first
 * needed. DrawCellBackground must run before DrawCellText, because it leaves in mTextOffset the
 * room the icon took.
 */
#include "common/listsheet/ListCell.h"

#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListStyle.h"
#include "platform/graphics/FwGraphics.h"

#include <QImage>
#include <QMenu>

struct ListCell::Extras {
    std::shared_ptr<ListMarker> marker;
    std::shared_ptr<QImage> picture;
    std::shared_ptr<QImage> icon;
    std::shared_ptr<QMenu> menu;
    QVariant tag;
};

ListCell::ListCell() = default;
ListCell::~ListCell() = default;

ListCell::SelectionFlag::operator bool() const
{
    const ListCell& cell = *mCell;
    // A negative slot means no row holds the cell, so the slot value itself is the flag: -2 is
    // selected, -1 is not.
    if (cell.mSlot < 0)
        return cell.mSlot == kAloneSelected;
    // ParentRow is a public field: only trust it while it still holds this cell.
    const ListRow* row = cell.ParentRow;
    return row && row->ExistingCell(cell.mSlot) == &cell && row->SelectionBit(cell.mSlot);
}

ListCell::SelectionFlag& ListCell::SelectionFlag::operator=(bool value)
{
    // A cell that names a row which does not hold it at that slot drops the write, so it cannot
    // change the bit of the cell that is really there.
    ListCell& cell = *mCell;
    if (cell.mSlot < 0) {
        cell.mSlot = value ? kAloneSelected : kAloneUnselected;
    } else if (ListRow* row = cell.ParentRow; row && row->ExistingCell(cell.mSlot) == &cell) {
        row->SelectionBit(cell.mSlot, value);
    }
    return *this;
}

ListCell::Extras& ListCell::extras()
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

std::shared_ptr<ListMarker> ListCell::CellMarker() const { return mExtras ? mExtras->marker : nullptr; }
void ListCell::CellMarker(std::shared_ptr<ListMarker> marker)
{
    // Setting null on a plain cell makes no extras block; once the block exists, null has to go
    // through to clear the old marker. The other setters follow the same rule.
    if (marker || mExtras)
        extras().marker = std::move(marker);
}
std::shared_ptr<QImage> ListCell::CellPicture() const { return mExtras ? mExtras->picture : nullptr; }
void ListCell::CellPicture(std::shared_ptr<QImage> picture)
{
    if (picture || mExtras)
        extras().picture = std::move(picture);
}
std::shared_ptr<QImage> ListCell::CellIcon() const { return mExtras ? mExtras->icon : nullptr; }
void ListCell::CellIcon(std::shared_ptr<QImage> icon)
{
    if (icon || mExtras)
        extras().icon = std::move(icon);
}
std::shared_ptr<QMenu> ListCell::CellMenu() const { return mExtras ? mExtras->menu : nullptr; }
void ListCell::CellMenu(std::shared_ptr<QMenu> menu)
{
    if (menu || mExtras)
        extras().menu = std::move(menu);
}
QVariant ListCell::CellTag() const { return mExtras ? mExtras->tag : QVariant(); }
void ListCell::CellTag(const QVariant& tag)
{
    if (tag.isValid() || mExtras)
        extras().tag = tag;
}

namespace {
bool isNoBorder(const QColor& c)
{
    // Opaque black is the "no grid lines" value; any other colour draws them.
    return c.rgba() == 0xFF000000u;
}
} // namespace

void ListCell::DrawCellBackground(FwGraphics& g)
{
    const double W = g.Width();
    const double H = g.Height();
    ListStyle* rowStyle = ParentRow ? ParentRow->GetRowStyle() : nullptr;

    // The selection colour comes from the cell's style, then the row's or sheet's, then a fixed
    // one. An unselected cell is filled with the colour the row set beforehand.
    if (CellSelected) {
        if (CellStyle)
            g.ForeColor(CellStyle->SheetDefaultSelectionColor);
        else if (rowStyle)
            g.ForeColor(rowStyle->SheetDefaultSelectionColor);
        else
            g.ForeColor(QColor(0xEB, 0xB5, 0x62));
    }
    g.FillRect(0, 0, W, H);

    if (rowStyle && !isNoBorder(rowStyle->SheetBorderColor)) {
        g.ForeColor(rowStyle->SheetBorderColor);
        g.DrawLine(0, H - 1, W, H - 1);
        g.DrawLine(W - 1, 0, W - 1, H);
    }

    const std::shared_ptr<QImage> icon = CellIcon();
    if (icon) {
        // A cell 20 high gives an 18 pixel icon at (1, 1) and moves the text 19 to the right.
        const int64_t side = int64_t(H - 2);
        g.DrawPicture(*icon, 1, 1, double(side), double(side), 0, 0, icon->width(), icon->height());
        mTextOffset = int32_t(side + 1);
    } else {
        mTextOffset = 0;
    }

    if (mExtras && mExtras->menu) {
        const QColor kept = g.ForeColor();
        g.ForeColor(QColor(0x97, 0x97, 0x97));
        // In a cell 100 wide both arrows centre on x = 95, the upper one pointing up and the lower
        // one down.
        const double cx = double(int64_t(W - 5));
        g.FillPolygon(QPolygonF{QPointF(cx, 2), QPointF(cx - 3, 8), QPointF(cx + 3, 8)});
        g.FillPolygon(QPolygonF{QPointF(cx, 16), QPointF(cx - 3, 10), QPointF(cx + 3, 10)});
        g.ForeColor(kept);
    }

    if (mExtras && mExtras->marker)
        mExtras->marker->DrawMarker(g);
}

void ListCell::DrawCellText(FwGraphics& g, int64_t x, int64_t y)
{
    if (CellText.isEmpty())
        return;
    // Without a cell style, the font and colour already set by the row and the sheet stay in
    // force.
    if (CellStyle) {
        g.Bold(CellStyle->FontBold);
        if (CellStyle->HasFontColor)
            g.ForeColor(CellStyle->FontColor);
        g.Italic(CellStyle->FontItalic);
        g.TextFont(CellStyle->FontName);
        g.TextSize(double(CellStyle->FontSize));
        g.TextUnit(0);
        g.Underline(CellStyle->FontUnderline);
    }
    const int64_t left = mTextOffset > 0 ? x + mTextOffset : x;
    g.DrawString(CellText, double(left), double(y), 0, false);
}
