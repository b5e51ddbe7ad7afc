/*
 * Turns mouse drags into moves of the bar and passes the same travel on to the registered widgets.
 * The Qt mouse overrides store the global pointer position in mPointer before calling the Event_
 * handlers; a press copies it to lastX/lastY, and each drag lets MoveSplitter take the travel from
 * the difference. Global positions are needed because local ones shift as the bar itself moves.
 * Event_Open has to run before the first drag, since the orientation it fixes selects the axis
 * used everywhere else.
 */
#include "reports/kit/dialogs/imSplitter.h"

#include "platform/graphics/QPainterGraphics.h"

#include <QMouseEvent>
#include <QPainter>

imSplitter::imSplitter(QWidget* parent) : QWidget(parent) {}

void imSplitter::AddControl(QWidget* control, bool before)
{
    (before ? mCtrlArrayBefore : mCtrlArrayAfter).emplace_back(control);
}

void imSplitter::AddControlNoResize(QWidget* control, bool before)
{
    (before ? mCtrlArrayBeforeNoResize : mCtrlArrayAfterNoResize).emplace_back(control);
}

int64_t imSplitter::holderExtent() const
{
    const QWidget* holder = parentWidget();
    if (!holder)
        return 0;
    return IsHorizontalSplitter ? holder->height() : holder->width();
}

void imSplitter::MoveSplitter(int64_t dx, int64_t dy)
{
    // Dock gives only the bar's own axis, so the other one is filled from the pointer here; that
    // does no harm, as only the bar's axis is used below.
    if (dx == 0)
        dx = mPointer.x() - lastX;
    if (dy == 0)
        dy = mPointer.y() - lastY;
    if (dx == 0 && dy == 0)
        return;
    const int64_t candidate = IsHorizontalSplitter ? y() + dy : x() + dx;
    // Both limits are allowed positions. In a holder 400 wide with minimum areas of 100 and 80,
    // the edge may stand from 100 to 320; from 300, a dx of 30 gives 330 and is refused.
    if (candidate < mMinBeforeArea || candidate > holderExtent() - mMinAfterArea)
        return;
    if (IsHorizontalSplitter)
        move(x(), int(candidate));
    else
        move(int(candidate), y());
    if (SplitterMoved)
        SplitterMoved(x(), y());
    // Stored only for an accepted move, so the bar never drifts from the pointer. If a drag from
    // 300 to 330 is refused and the pointer returns to 315, the next travel is 15 and the bar
    // lands at 315.
    lastX = mPointer.x();
    lastY = mPointer.y();
    if (mIsDocked) {
        // Cleared before the callback, so IsDocked already answers False inside Undocked.
        mIsDocked = false;
        // The holder hears of the undocking while the old docked side can still be read.
        if (Undocked)
            Undocked(mIsDockedPosition == DockedBefore);
        mIsDockedPosition = NotDocked;
    }
    AdjustControlsBefore(dx, dy);
    AdjustControlsBeforeNoResize(dx, dy);
    AdjustControlsAfter(dx, dy);
    AdjustControlsAfterNoResize(dx, dy);
}

void imSplitter::Dock(bool before)
{
    if (mIsDocked)
        return;
    const int64_t target = before ? mMinBeforeArea : holderExtent() - mMinAfterArea;
    // From an edge at 130 to a target of 100 the delta is -30. mIsDocked is still False during
    // this move, so MoveSplitter raises SplitterMoved but not Undocked.
    const int64_t delta = target - leadingEdge();
    if (IsHorizontalSplitter)
        MoveSplitter(0, delta);
    else
        MoveSplitter(delta, 0);
    // Marked docked whatever the move did: a refused dock still counts.
    mIsDocked = true;
    mIsDockedPosition = before ? DockedBefore : DockedAfter;
    if (Docked)
        Docked(before);
}

void imSplitter::AdjustControlsBefore(int64_t dx, int64_t dy)
{
    // The lists hold QPointers, so a destroyed widget reads as null and is skipped while its entry
    // stays in the list.
    for (const QPointer<QWidget>& c : mCtrlArrayBefore)
        if (c) {
            if (IsHorizontalSplitter)
                c->resize(c->width(), int(c->height() + dy));
            else
                c->resize(int(c->width() + dx), c->height());
        }
}

void imSplitter::AdjustControlsBeforeNoResize(int64_t dx, int64_t dy)
{
    for (const QPointer<QWidget>& c : mCtrlArrayBeforeNoResize)
        if (c) {
            if (IsHorizontalSplitter)
                c->move(c->x(), int(c->y() + dy));
            else
                c->move(int(c->x() + dx), c->y());
        }
}

void imSplitter::AdjustControlsAfter(int64_t dx, int64_t dy)
{
    for (const QPointer<QWidget>& c : mCtrlArrayAfter)
        if (c) {
            // Position and size change by opposite amounts to hold the far edge still: x 105 and
            // width 200 with a dx of 10 become 115 and 190, and the right edge stays at 305.
            const QRect r = c->geometry();
            if (IsHorizontalSplitter)
                c->setGeometry(r.x(), int(r.y() + dy), r.width(), int(r.height() - dy));
            else
                c->setGeometry(int(r.x() + dx), r.y(), int(r.width() - dx), r.height());
        }
}

void imSplitter::AdjustControlsAfterNoResize(int64_t dx, int64_t dy)
{
    for (const QPointer<QWidget>& c : mCtrlArrayAfterNoResize)
        if (c) {
            if (IsHorizontalSplitter)
                c->move(c->x(), int(c->y() + dy));
            else
                c->move(int(c->x() + dx), c->y());
        }
}

bool imSplitter::Event_MouseDown(int64_t x, int64_t y)
{
    // Without this the first drag would measure its travel from where the previous one ended.
    lastX = mPointer.x();
    lastY = mPointer.y();
    if (MouseDown)
        MouseDown(x, y);
    // Always True, so the drag and the release of this press come here.
    return true;
}

void imSplitter::Event_MouseDrag(int64_t x, int64_t y)
{
    MoveSplitter(0, 0);
    if (MouseDrag)
        MouseDrag(x, y);
}

void imSplitter::Event_MouseUp(int64_t x, int64_t y)
{
    if (MouseUp)
        MouseUp(x, y);
    // Any accepted move undocks the bar, so one still docked at release has not moved and needs no
    // second docking.
    if (mIsDocked)
        return;
    // Both tests are strict. With sizes of 40 in a holder 400 wide, an edge at 39 docks before and
    // one at 361 docks after, while 40 and 360 stay free.
    const int64_t edge = leadingEdge();
    if (edge < DockBeforeSize)
        Dock(true);
    else if (holderExtent() - DockAfterSize < edge)
        Dock(false);
}

void imSplitter::Event_DoubleClick(int64_t x, int64_t y)
{
    if (mIsDocked)
        return;
    if (DoubleClickAction == 1)
        Dock(true);
    else if (DoubleClickAction == 2)
        Dock(false);
    if (DoubleClick)
        DoubleClick(x, y);
}

void imSplitter::Event_Open()
{
    if (mOpened)
        return;
    mOpened = true;
    // The bar needs its laid-out size by now: 300 wide and 8 high comes out horizontal, and a
    // later resize does not change that.
    IsHorizontalSplitter = height() < width();
    // A bar that moves up and down shows the north-south cursor.
    setCursor(IsHorizontalSplitter ? Qt::SplitVCursor : Qt::SplitHCursor);
    // The field starts at 0, which equals DockedBefore, so IsDockedPosition answers NotDocked only
    // from here on.
    mIsDockedPosition = NotDocked;
    if (Open)
        Open(this);
}

void imSplitter::Event_Paint(FwGraphics& g)
{
    // Filled before the Paint callback, so that whatever the callback draws lies on top.
    if (HasBackColor) {
        g.ForeColor(mBackColor);
        g.FillRect(0, 0, width(), height());
    }
    if (Paint)
        Paint(g);
}

void imSplitter::takePointer(const QMouseEvent& event) { mPointer = event.globalPosition().toPoint(); }

void imSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    takePointer(*event);
    const QPoint p = event->position().toPoint();
    event->setAccepted(Event_MouseDown(p.x(), p.y()));
}

void imSplitter::mouseMoveEvent(QMouseEvent* event)
{
    // The held buttons are tested because Qt reports no single button for a move event.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    takePointer(*event);
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void imSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    takePointer(*event);
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void imSplitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Qt sends this event in place of the second press, and a release still follows; after a dock
    // made here, Event_MouseUp stops at its mIsDocked test.
    takePointer(*event);
    const QPoint p = event->position().toPoint();
    Event_DoubleClick(p.x(), p.y());
}

void imSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterGraphics g(painter, font());
    Event_Paint(g);
}
