// The design canvas's drawing, pointer gestures and keys.
#include "reports/kit/canvas/DesignCanvas.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintSelectionRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mStrings.h"

#include <QScopeGuard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

namespace {

// Height in page points of the strip counted for each band when Event_MouseMove measures how far
// down the pointer may go; also the strip height used for scrolling during a band drag when the
// layout has no footer band.
constexpr int64_t kStrip = 10;

// Both drawing passes use this one test, so a hidden band is skipped in both of them unless
// invisible items are switched on.
bool shown(const PrintItem& item, bool showInvisible) { return item.Visible || showInvisible; }

bool isLine(const PrintItem& item) { return item.kind() == ItemKind::Line; }

} // namespace

// ---- drawing ---------------------------------------------------------------------

void DesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterGraphics g(painter);
    Event_Paint(g);
}

// Paints the surround over the whole canvas, then the page through a clipped surface whose origin
// is the page's corner. Drawing on that surface uses page coordinates and cannot spill over the
// surround.
void DesignCanvas::Event_Paint(FwGraphics& g)
{
    // A point of the page is one canvas pixel, text included: the items were
    // measured at 72 dots per inch, so a point size at the screen's resolution
    // would draw their text wider than their boxes.
    g.TextUnit(FwGraphics::kTextUnitPixel);
    g.ForeColor(QColor(0xA0, 0xAD, 0xCD));
    g.FillRect(0, 0, g.Width(), g.Height());
    iPageYOffset = 20;
    // Centres the page across the canvas, or pins it to the left when it is wider than the canvas.
    // A canvas 1000 wide with a page of 612 gives trunc(388 / 2) = 194.
    iPageXOffset = mdPageWidth > g.Width() ? 0 : int64_t(std::trunc((g.Width() - mdPageWidth) / 2));
    const std::unique_ptr<FwGraphics> page
        = g.Clip(double(xOrigin + iPageXOffset), double(yOrigin + iPageYOffset), mdPageWidth, mdPageHeight);
    page->ForeColor(Qt::white);
    page->FillRect(0, 0, mdPageWidth, mdPageHeight);
    Draw(*page);
    // The page outline and the margin box come after Draw, which fills the page white and would
    // otherwise cover them.
    page->PenSize(1);
    page->ForeColor(Qt::black);
    page->DrawRect(0, 0, mdPageWidth, mdPageHeight);
    page->PenSize(1);
    page->ForeColor(QColor(0x66, 0xCC, 0xFF));
    page->DrawRect(std::trunc(mdLeftMargin), std::trunc(mdTopMargin), std::trunc(mdPageWidth - mdLeftMargin - mdRightMargin),
                   std::trunc(mdPageHeight - mdTopMargin - mdBottomMargin));
}

// Draws the bands in two passes and the selection rectangle last. Painting also changes state:
// AdoptBands and AdjustBands run first, and each shown band is given a new Index.
void DesignCanvas::Draw(FwGraphics& g)
{
    g.ForeColor(Qt::white);
    g.FillRect(0, 0, mdPageWidth, mdPageHeight);
    AdoptBands();
    AdjustBands();
    // Counts shown bands only, so hidden ones leave no gap: of three bands with the middle one
    // hidden, the others get Index 0 and 1. The last argument of DrawPass1 is false for the first
    // shown band and true for those after it.
    int64_t counter = 0;
    for (const auto& band : aroBands) {
        if (!shown(*band, mbShowInvisibleItems))
            continue;
        band->Index = counter;
        band->DrawPass1(g, QualityScale(), counter > 0);
        ++counter;
    }
    // The second pass starts only when every shown band has finished the first, so its output lies
    // over the first-pass output of all bands, not just its own. The flag has the same meaning as
    // counter > 0 above.
    bool later = false;
    for (const auto& band : aroBands) {
        if (!shown(*band, mbShowInvisibleItems))
            continue;
        band->DrawPass2(g, QualityScale(), later);
        later = true;
    }
    // Drawn last so that no band hides the rectangle while it is being pulled open.
    if (SelectionRectItem)
        SelectionRectItem->Draw(g, QualityScale());
}

// ---- pointer ---------------------------------------------------------------------

void DesignCanvas::UpdateCursor(const QString& handle)
{
    // Opposite corners lie on the same diagonal and share a cursor. An empty or unknown handle
    // name falls through to the arrow, which is how Event_MouseMove resets the cursor.
    if (fw::TextEquals(handle, QStringLiteral("UpperLeft")) || fw::TextEquals(handle, QStringLiteral("LowerRight")))
        setCursor(Qt::SizeFDiagCursor);
    else if (fw::TextEquals(handle, QStringLiteral("LowerLeft")) || fw::TextEquals(handle, QStringLiteral("UpperRight")))
        setCursor(Qt::SizeBDiagCursor);
    else if (fw::TextEquals(handle, QStringLiteral("LineLeft")) || fw::TextEquals(handle, QStringLiteral("LineRight")))
        setCursor(Qt::SizeAllCursor);
    else if (fw::TextEquals(handle, QStringLiteral("Band")))
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// Tracks the pointer while no gesture runs. The values it leaves in DraggingBand, oMouseInBand and
// oHoverOverItem are what Event_MouseDown later uses to choose the gesture.
void DesignCanvas::Event_MouseMove(int64_t cx, int64_t cy)
{
    const int64_t x = PageX(cx), y = PageY(cy);
    if (MouseCoordinates)
        MouseCoordinates(x, y);
    // The code below calls back() on the list, which needs at least one band.
    if (aroBands.empty())
        return;
    // Adds one strip per band to the lowest band's bottom. With three bands and a bottom of 300,
    // the pointer counts as inside down to 330.
    const double lastBar = aroBands.back()->Bottom() + double(kStrip) * double(aroBands.size());
    const bool inside = double(x) >= mdLeftMargin && double(x) <= mdPageWidth - mdRightMargin && double(y) >= mdTopMargin
                        && double(y) <= lastBar;
    if (!inside) {
        DraggingBand = -1;
        oMouseInBand.reset();
        oHoverOverItem.reset();
        UpdateCursor(QString());
        return;
    }
    // -1 means that the pointer is on no band handle; any other value is an index into aroBands.
    DraggingBand = OnHandle(y);
    UpdateCursor(DraggingBand != -1 ? QStringLiteral("Band") : QString());
    oMouseInBand = InBand(y);
    if (!oMouseInBand) {
        oHoverOverItem.reset();
        return;
    }
    oHoverOverItem = InItem(x, y);
    if (!oHoverOverItem || !oHoverOverItem->Selected)
        return;
    // Reached only for a selected item. This replaces the cursor chosen above, and an empty handle
    // name brings back the arrow.
    UpdateCursor(oHoverOverItem->OnItemSizingHandle(x, y));
}

// Chooses the gesture from the hover state: an item goes before a band handle, and with neither a
// rubber-band selection starts. Returns true when a gesture has begun. A contextual press only
// takes the focus and records the position, so it leaves the selection as it was.
bool DesignCanvas::Event_MouseDown(int64_t cx, int64_t cy, bool shift, bool contextual)
{
    setFocus(Qt::MouseFocusReason);
    const int64_t x = PageX(cx), y = PageY(cy);
    // Last starts at the press point, so the first drag step is measured from there.
    DownX = LastX = x;
    DownY = LastY = y;
    if (contextual)
        return false;
    if (oHoverOverItem) {
        // Provisional: if the press is on a sizing handle, the handle's name replaces it below and
        // the drag becomes a resize.
        DragType = QStringLiteral("Dragging");
        DeselectAnyBands();
        // An item without a band is not asked for a handle; the empty name makes the press a move.
        const QString handle = oHoverOverItem->Band ? oHoverOverItem->OnItemSizingHandle(x, y) : QString();
        if (!handle.isEmpty()) {
            // The snapshot must be taken before the drag changes anything, but it is only held
            // here. Event_MouseUp puts it in the history if the pointer really moved, so a plain
            // click adds no undo entry.
            moDragUndo = UndoSetup();
            moDragUndo->Action = QStringLiteral("Resize Item(s)");
            DragType = handle;
            return true;
        }
        moDragUndo = UndoSetup();
        moDragUndo->Action = QStringLiteral("Move Item(s)");
        // Shift toggles the pressed item alone. Without shift, an unselected item becomes the
        // whole selection, while an item already selected leaves the selection as it is, so that a
        // group can be dragged by any of its members.
        if (shift) {
            ToggleItemSelection(*oHoverOverItem);
        } else if (!oHoverOverItem->Selected) {
            ClearSelections();
            ToggleItemSelection(*oHoverOverItem);
        }
        Invalidate(false);
        return true;
    }
    // Neither an item nor a band handle was hit. The rectangle starts with no size at the press
    // point, and shift keeps what was selected before.
    if (DraggingBand == -1) {
        DragType = QStringLiteral("Selection");
        if (!shift)
            ClearSelections();
        auto rubber = std::make_shared<PrintSelectionRect>(this);
        rubber->Left = double(x);
        rubber->Top = double(y);
        rubber->Width = 0;
        rubber->Height = 0;
        SelectionRectItem = rubber;
        return true;
    }
    // Unlike the item gestures, which wait for Event_MouseUp, a band resize enters the history at
    // the press.
    UndoAdd(QStringLiteral("Resize Band"));
    DragType = QStringLiteral("Band");
    // BandResize uses MinimumHeight as its floor, so it is brought up to date once, before the
    // first step.
    if (DraggingBand < int64_t(aroBands.size()))
        aroBands[size_t(DraggingBand)]->UpdateMinimumHeight();
    return true;
}

// Turns each pointer step into a distance from the previous position and hands it to the routine
// that DragType names. LastX and LastY are updated only at the end, because BandResize still
// compares y with LastY.
void DesignCanvas::Event_MouseDrag(int64_t cx, int64_t cy)
{
    const int64_t x = PageX(cx), y = PageY(cy);
    if (MouseCoordinates)
        MouseCoordinates(x, y);
    // A move that stays on the same page point returns before mbDidDrag is set, so it does not
    // turn a click into a drag.
    if (x == LastX && y == LastY)
        return;
    mbDidDrag = true;
    const int64_t dx = x - LastX, dy = y - LastY;
    // An axis that did not move counts as Down or Right. Going from (50, 50) to (45, 50) gives
    // "DownLeft" with dy 0, so a vertical scroll on that step has no distance.
    const QString direction = QString::fromLatin1(y < LastY ? "Up" : "Down") + QString::fromLatin1(x < LastX ? "Left" : "Right");
    const auto is = [this](const char* type) { return fw::TextEquals(DragType, QString::fromLatin1(type)); };
    if (is("Band")) {
        if (DraggingBand != -1) {
            BandResize(x, y);
            const auto footer = GetBandByType(QStringLiteral("Footer"));
            // A band drag has no selected item to follow, so the area kept in view is a strip as
            // wide as the canvas, starting at the bottom of the band under the pointer and as tall
            // as the footer.
            const double top = oMouseInBand ? oMouseInBand->Bottom() : double(y);
            const double stripHeight = footer ? footer->Height : double(kStrip);
            ScrollAdjust(dx, dy, direction, QRectF(0, top, double(width()), stripHeight));
        }
    } else if (is("Dragging")) {
        DragItems(x, y, dx, dy);
        ScrollAdjust(dx, dy, direction, std::nullopt);
    } else if (is("UpperRight") || is("LowerRight")) {
        ResizeItemRight(DragType, dx, dy);
        ScrollAdjust(dx, dy, direction, std::nullopt);
    } else if (is("UpperLeft") || is("LowerLeft")) {
        ResizeItemLeft(DragType, dx, dy);
        ScrollAdjust(dx, dy, direction, std::nullopt);
    } else if (is("LineLeft") || is("LineRight")) {
        ResizeLine(DragType, dx, dy);
        ScrollAdjust(dx, dy, direction, std::nullopt);
    } else if (is("Selection")) {
        HandleSelection(x, y, dx, dy, direction);
    }
    LastX = x;
    LastY = y;
    Invalidate(false);
}

// Ends the gesture and clears its state. DraggingBand and mbDidDrag are read before they are
// reset, and the selection change is announced after that, when no gesture is in progress any
// more.
void DesignCanvas::Event_MouseUp(int64_t, int64_t)
{
    DragConstrain.clear();
    if (fw::TextEquals(DragType, QStringLiteral("Selection")))
        SelectionRectItem.reset();
    // A release that leaves nothing selected, such as a click on an empty part of a band, selects
    // the band itself. The DraggingBand test keeps the end of a band resize from doing so.
    if (DraggingBand < 0 && SelectedItems().empty() && oMouseInBand)
        oMouseInBand->Selected = true;
    DragType.clear();
    DraggingBand = -1;
    // Without a real drag the held snapshot is simply dropped two lines below.
    if (moDragUndo && mbDidDrag)
        UndoAdd(moDragUndo);
    mbDidDrag = false;
    moDragUndo.reset();
    RaiseSelectionChanged();
    Invalidate(false);
}

void DesignCanvas::Event_MouseExit()
{
    oMouseInBand.reset();
    oHoverOverItem.reset();
}

// Moves the selected items that are not bands or locked, and hands an item that leaves its band to
// the neighbouring one. Top is relative to the band, and neighbours are found by their place in
// aroBands, which is why the list is sorted first.
void DesignCanvas::DragItems(int64_t, int64_t, int64_t dx, int64_t dy)
{
    PrintBand::SortBandsByTop(aroBands);
    // Shift ties the drag to one axis. The first step made with shift down decides, and any
    // sideways movement picks "width". The choice holds until Event_MouseUp clears it, even if
    // shift is let go earlier.
    if (KeyboardState::IsShiftDown() && DragConstrain.isEmpty())
        DragConstrain = QString::fromLatin1(dx != 0 ? "width" : "height");
    if (!fw::TextEquals(DragConstrain, QStringLiteral("height"))) {
        for (const auto& item : SelectedItems()) {
            if (item->kind() == ItemKind::Band || item->Locked)
                continue;
            item->Left += double(dx);
            // A line stores its second end separately as X2 and Y2; both ends must move by the
            // same distance or the line would stretch.
            if (isLine(*item))
                static_cast<PrintLine&>(*item).X2 += double(dx);
        }
    }
    if (fw::TextEquals(DragConstrain, QStringLiteral("width")))
        return;
    for (const auto& item : SelectedItems()) {
        if (item->kind() == ItemKind::Band || item->Locked)
            continue;
        auto* line = isLine(*item) ? static_cast<PrintLine*>(item.get()) : nullptr;
        item->Top += double(dy);
        if (line)
            line->Y2 += double(dy);
        // Finds the item's place in the list in order to reach the bands before and after it. An
        // item whose band is not in the list has still been moved, but it cannot change bands.
        const auto it = std::find_if(aroBands.begin(), aroBands.end(), [&](const auto& b) { return b.get() == item->Band; });
        if (it == aroBands.end())
            continue;
        const auto band = *it;
        // The item goes down a band only when its top has passed the band's bottom: in a band 100
        // high, a Top of 101 does it and 100 does not. In the last band it stays where it is.
        if (item->Top >= -10 && item->Top > band->Height && it + 1 != aroBands.end()) {
            const auto next = *(it + 1);
            // Must come before Top is overwritten, as it uses the old value. With Top 101 and Y2
            // 131 the result is 20; from the new Top of -10 the line still spans 30.
            if (line)
                line->Y2 = std::trunc(line->Y2 - item->Top - 10);
            // The upward branch needs a Top below -10, so an item placed here does not jump
            // straight back on a step without vertical movement.
            item->Top = -10;
            // The item is appended only if it was really removed, so it cannot end up in two
            // bands.
            if (band->RemoveItem(item.get())) {
                ShowOnFirstItem(*next);
                next->AppendItem(item);
            }
        } else if (item->Top < -10 && it != aroBands.begin()) {
            const auto previous = *(it - 1);
            // The same span rule going up: with a previous band 80.5 high, Top -11 and Y2 19, Y2
            // becomes 80 + 30 = 110 and Top becomes 80. That Top does not exceed 80.5, so the item
            // stays there.
            if (line)
                line->Y2 = std::trunc(previous->Height) + std::trunc(line->Y2 - item->Top);
            item->Top = std::trunc(previous->Height);
            if (band->RemoveItem(item.get())) {
                ShowOnFirstItem(*previous);
                previous->AppendItem(item);
            }
        }
    }
}

// Changes the dragged band's height and shifts every band after it by the same amount, so the
// spacing between them is kept. MinimumHeight limits shrinking and the page's bottom margin limits
// growing.
void DesignCanvas::BandResize(int64_t, int64_t y)
{
    if (y == LastY || DraggingBand < 0 || DraggingBand >= int64_t(aroBands.size()))
        return;
    // The step has no sign; the branches below decide whether it is added or taken away.
    const double step = double(std::abs(LastY - y));
    const double pageBottom = mdPageHeight - mdBottomMargin;
    const double lastBottom = aroBands.back()->Bottom();
    const auto& band = aroBands[size_t(DraggingBand)];
    const auto shiftFollowing = [this](double by) {
        for (size_t i = size_t(DraggingBand) + 1; i < aroBands.size(); ++i)
            aroBands[i]->Top += by;
    };
    if (y < LastY) {
        // A step that would cross the minimum is not cut to fit: height 52 with minimum 50 and
        // step 3 stays 52. A band already under its minimum is raised to it even though the
        // pointer moves up, which pushes the following bands down.
        if (band->Height - step >= band->MinimumHeight) {
            band->Height -= step;
            shiftFollowing(-step);
        } else if (band->Height < band->MinimumHeight) {
            const double grown = band->MinimumHeight - band->Height;
            band->Height = band->MinimumHeight;
            shiftFollowing(grown);
        }
    } else if (lastBottom < pageBottom) {
        // Growth stops where the last band meets the bottom margin. With that band ending at 740,
        // a limit of 756 and a step of 20, the band grows by 16.
        const double grow = std::min(step, pageBottom - lastBottom);
        band->Height += grow;
        shiftFollowing(grow);
    }
    Invalidate(false);
}

// Moves each selected item one point, testing it against its own band's edge. An item already at
// the edge stays while the others go on, so the distances within a group can change. Bands, locked
// items and items without a band are left out.
void DesignCanvas::NudgeItems(const QString& direction)
{
    for (const auto& item : SelectedItems()) {
        if (item->kind() == ItemKind::Band || item->Locked || !item->Band)
            continue;
        const PrintBand& band = *item->Band;
        if (fw::TextEquals(direction, QStringLiteral("right"))) {
            if (item->Right() < band.Width)
                item->Move(QStringLiteral("Right"), 1, int64_t(std::trunc(band.Width)));
        } else if (fw::TextEquals(direction, QStringLiteral("left"))) {
            if (item->Left > 0)
                item->Move(QStringLiteral("Left"), -1, int64_t(std::trunc(item->Left)));
        } else if (fw::TextEquals(direction, QStringLiteral("down"))) {
            if (item->Bottom() < band.Height)
                item->Move(QStringLiteral("Down"), 1, int64_t(std::trunc(band.Height)));
        } else if (fw::TextEquals(direction, QStringLiteral("up"))) {
            if (item->Top > 0)
                item->Move(QStringLiteral("Up"), -1, 0);
        }
    }
    RaiseSelectionChanged();
}

namespace {

// The smallest height a resize may give: the measured text height for text items, 10 for other
// kinds. The kind test is what makes the cast to PrintText valid.
double itemMinimumHeight(DesignCanvas& canvas, PrintItem& item)
{
    if (!IsTextKind(item.kind()))
        return 10;
    return double(canvas.GetTextHeight(static_cast<PrintText&>(item)));
}

// Moves the top edge and keeps the bottom where it is. A positive dy shrinks the item down to
// minH; otherwise the item grows upward until its top reaches 0, the top of its band.
void resizeTop(PrintItem& item, int64_t dy, double minH, bool keepTopWhenShort)
{
    if (dy > 0) {
        if (item.Height >= minH) {
            // Top is set first because Bottom() must still see the old height. For an item from 10
            // to 40 with minH 20 and dy 15, Top becomes min(25, 20) = 20 and Height max(15, 20) =
            // 20, so the bottom stays at 40.
            item.Top = std::min(item.Top + double(dy), item.Bottom() - minH);
            item.Height = std::max(item.Height - double(dy), minH);
        } else if (keepTopWhenShort) {
            item.Height = minH;
        } else {
            item.Top = item.Bottom() - minH;
        }
    } else {
        // The bottom is taken before Top changes. With Top 5, bottom 40.6 and dy -8, Top stops at
        // 0 and Height becomes 40. A dy of 0 also comes here, so a purely sideways step still cuts
        // the bottom to a whole number.
        const double bottom = std::trunc(item.Bottom());
        item.Top = std::max(item.Top + double(dy), 0.0);
        item.Height = bottom - item.Top;
    }
}

// Moves the bottom edge with Top fixed, between minH and the bottom of the band.
void resizeBottom(PrintItem& item, int64_t dy, double minH)
{
    if (dy > 0) {
        // In a band 100 high, an item at 70 has room for 30, so height 25 with dy 10 becomes 30.
        // Without a band the room equals the wanted height and sets no limit.
        const double room = item.Band ? item.Band->Height - item.Top : item.Height + double(dy);
        item.Height = std::min(item.Height + double(dy), room);
    } else if (item.Height > minH) {
        item.Height = std::max(item.Height + double(dy), minH);
    } else {
        item.Height = minH;
    }
}

} // namespace

// Handles the two right-hand corners: the width changes with Left fixed, then the handle decides
// whether the top or the bottom edge follows dy. Every selected item gets the same step but is
// limited by its own band and minimum size.
void DesignCanvas::ResizeItemRight(const QString& handle, int64_t dx, int64_t dy)
{
    const ItemList selected = SelectedItems();
    if (KeyboardState::IsShiftDown() && DragConstrain.isEmpty())
        DragConstrain = QString::fromLatin1(dx != 0 ? "width" : "height");
    for (const auto& item : selected) {
        const double minW = 10, minH = itemMinimumHeight(*this, *item);
        if (!fw::TextEquals(DragConstrain, QStringLiteral("height"))) {
            if (dx > 0) {
                // Stops the right edge at the band's width; an item without a band is not limited.
                const double room = item->Band ? item->Band->Width - item->Left : item->Width + double(dx);
                item->Width = std::min(item->Width + double(dx), room);
            } else if (item->Width > minW) {
                item->Width = std::max(item->Width + double(dx), minW);
            } else {
                // An item at or under the minimum width is set to it, even by a step with dx 0.
                item->Width = minW;
            }
        }
        if (fw::TextEquals(DragConstrain, QStringLiteral("width")))
            continue;
        if (fw::TextEquals(handle, QStringLiteral("UpperRight")))
            resizeTop(*item, dy, minH, false);
        else if (fw::TextEquals(handle, QStringLiteral("LowerRight")))
            resizeBottom(*item, dy, minH);
    }
}

// Handles the two left-hand corners: Left moves while the right edge stays, so Left and Width have
// to change together. The vertical part works as in ResizeItemRight.
void DesignCanvas::ResizeItemLeft(const QString& handle, int64_t dx, int64_t dy)
{
    const ItemList selected = SelectedItems();
    if (KeyboardState::IsShiftDown() && DragConstrain.isEmpty())
        DragConstrain = QString::fromLatin1(dx != 0 ? "width" : "height");
    for (const auto& item : selected) {
        const double minW = 10, minH = itemMinimumHeight(*this, *item);
        if (!fw::TextEquals(DragConstrain, QStringLiteral("height"))) {
            if (dx > 0) {
                if (item->Width >= minW) {
                    // Left is set first because Right() must still see the old width. With Left
                    // 20, Width 30 and dx 25, Left becomes min(45, 40) = 40 and Width max(5, 10) =
                    // 10, so the right edge stays at 50.
                    item->Left = std::min(item->Left + double(dx), item->Right() - minW);
                    item->Width = std::max(item->Width - double(dx), minW);
                } else {
                    item->Width = minW;
                }
            } else if (item->Left >= 0) {
                // The right edge is fixed before Left moves. With Left 4, a right edge of 50 and
                // dx -6, Left stops at 0 and Width becomes 50.
                const double right = std::trunc(item->Right());
                item->Left = std::max(item->Left + double(dx), 0.0);
                item->Width = right - item->Left;
            }
        }
        if (fw::TextEquals(DragConstrain, QStringLiteral("width")))
            continue;
        if (fw::TextEquals(handle, QStringLiteral("UpperLeft")))
            resizeTop(*item, dy, minH, true);
        else if (fw::TextEquals(handle, QStringLiteral("LowerLeft")))
            resizeBottom(*item, dy, minH);
    }
}

// Moves one end of each selected line and leaves the other where it is. There is no minimum size
// and no band limit here, so the ends may pass each other; selected items that are not lines are
// skipped.
void DesignCanvas::ResizeLine(const QString& handle, int64_t dx, int64_t dy)
{
    for (const auto& item : SelectedItems()) {
        if (!isLine(*item))
            continue;
        auto& line = static_cast<PrintLine&>(*item);
        if (fw::TextEquals(handle, QStringLiteral("LineLeft"))) {
            line.Left += double(dx);
            line.Top += double(dy);
        } else if (fw::TextEquals(handle, QStringLiteral("LineRight"))) {
            line.X2 += double(dx);
            line.Y2 += double(dy);
        }
    }
}

// Scrolls by the pointer's own step when the edited area has passed the visible edge in the
// direction of the drag, as long as that edge of the area is still within the layout's limits.
// Without a given area it follows the bounds of the selection.
void DesignCanvas::ScrollAdjust(int64_t dx, int64_t dy, const QString& direction, const std::optional<QRectF>& area)
{
    // Without bands there is no lowest band to bound the scrolling.
    if (aroBands.empty())
        return;
    // back() below is meant as the lowest band, which holds only when the list is ordered by top.
    PrintBand::SortBandsByTop(aroBands);
    const QRectF t = area ? *area : SelectionBounds();
    const QRectF v = VisibleBounds();
    // During a band drag the lowest band's bottom may itself be moving, so the height between the
    // page margins is the limit instead.
    const double limitHeight = DraggingBand == -1 ? aroBands.back()->Bottom() : mdPageHeight - mdTopMargin - mdBottomMargin;
    const QRectF l(mdLeftMargin, mdTopMargin, mdPageWidth - mdLeftMargin - mdRightMargin, limitHeight);
    // A direction such as "DownLeft" matches both of its words, so one diagonal step can scroll on
    // both axes.
    const auto has = [&direction](const char* word) { return direction.contains(QLatin1String(word), Qt::CaseInsensitive); };
    // QRectF's right() and bottom() are left + width and top + height, as the framework's.
    if (has("Left") && t.left() < v.left() && t.left() >= l.left())
        ScrollBy(dx, 0);
    if (has("Right") && t.right() > v.right() && t.right() <= l.right())
        ScrollBy(dx, 0);
    if (has("Up") && t.top() < v.top() && t.top() >= l.top())
        ScrollBy(0, dy);
    if (has("Down") && t.bottom() > v.bottom() && t.bottom() <= l.bottom())
        ScrollBy(0, dy);
}

void DesignCanvas::MinimizeBandSize()
{
    // mMenuBand goes first; the band under the pointer is used only when it is null.
    const auto band = mMenuBand ? mMenuBand : oMouseInBand;
    if (!band)
        return;
    UndoAdd(mStrings::Minimize_Band_Size());
    double height = 0;
    // The new height is the lowest bottom edge among the items: items ending at 18 and 42 give 42,
    // and an empty band gives 0. A line's height comes from its Height() method, not from the
    // Height field.
    for (const auto& item : *band->Items()) {
        const double itemHeight = isLine(*item) ? static_cast<const PrintLine&>(*item).Height() : item->Height;
        height = std::max(height, item->Top + itemHeight);
    }
    band->Height = height;
    // The bands below still have the tops that fitted the old height.
    AdjustBands();
}

// ---- keys ------------------------------------------------------------------------

bool DesignCanvas::Event_KeyDown(int)
{
    // Works from the set of held keys, not from the key passed in, so an arrow still down counts
    // when another key is pressed. Deleting goes before nudging, and the first held arrow in table
    // order wins: with Up and Right both down, only Up acts.
    if (!SelectedItems().empty()) {
        const auto held = [this](int key) { return mHeldKeys.contains(key); };
        if (held(Qt::Key_Backspace) || held(Qt::Key_Delete)) {
            DeleteSelection();
        } else {
            const struct {
                int key;
                QString action;
                const char* direction;
            } nudges[] = {{Qt::Key_Up, mStrings::Nudge_Up(), "up"},
                          {Qt::Key_Down, mStrings::Nudge_Down(), "down"},
                          {Qt::Key_Right, mStrings::Nudge_Right(), "right"},
                          {Qt::Key_Left, mStrings::Nudge_Left(), "left"}};
            for (const auto& nudge : nudges) {
                if (held(nudge.key)) {
                    // The undo entry is added first so that it holds the positions before the
                    // nudge.
                    UndoAdd(nudge.action);
                    NudgeItems(QString::fromLatin1(nudge.direction));
                    break;
                }
            }
        }
    }
    Invalidate(false);
    return true;
}

void DesignCanvas::keyPressEvent(QKeyEvent* event)
{
    // Inserted before the call, since Event_KeyDown reads the set.
    mHeldKeys.insert(event->key());
    Event_KeyDown(event->key());
    event->accept();
}

void DesignCanvas::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as release-press pairs; it is still down.
    if (!event->isAutoRepeat())
        mHeldKeys.remove(event->key());
    event->accept();
}

void DesignCanvas::focusOutEvent(QFocusEvent* event)
{
    // Releases are not delivered once the focus has gone.
    mHeldKeys.clear();
    ScrollCanvas::focusOutEvent(event);
}

// ---- Qt mouse --------------------------------------------------------------------

void DesignCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool contextual = event->button() == Qt::RightButton;
    // A right-button press returns false, so the moves after it count as hovering and its release
    // is ignored.
    mbGesture = Event_MouseDown(p.x(), p.y(), event->modifiers().testFlag(Qt::ShiftModifier), contextual);
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The button test sends a move with no button down to hovering even if the gesture flag is
    // still set.
    if (mbGesture && event->buttons() != Qt::NoButton)
        Event_MouseDrag(p.x(), p.y());
    else
        Event_MouseMove(p.x(), p.y());
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Without this, a release that began no gesture could select the band under the pointer in
    // Event_MouseUp.
    if (!mbGesture)
        return;
    mbGesture = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void DesignCanvas::leaveEvent(QEvent* event)
{
    // Qt tells the canvas it was left when the pointer moves onto the canvas's
    // popup menu; the stacking commands act on the band and item under the
    // pointer when the entry is chosen, which are those the menu opened on.
    if (!mbMenuOpen)
        Event_MouseExit();
    ScrollCanvas::leaveEvent(event);
}

void DesignCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    auto root = MenuItem::Make();
    if (!Event_ConstructContextualMenu(root, event->pos().x(), event->pos().y()))
        return;
    MenuItem::Ptr chosen;
    {
        // PopUp hands back the chosen entry, so the menu is done when it returns. The guard lowers
        // the flag even if an exception passes through, and the inner block ends before the action
        // runs.
        mbMenuOpen = true;
        const auto closed = qScopeGuard([this] { mbMenuOpen = false; });
        chosen = root->PopUp(event->globalPos());
    }
    // Null when the menu was closed without a choice.
    if (chosen)
        Event_ContextualMenuAction(chosen);
}

} // namespace PAF_PrintKit
