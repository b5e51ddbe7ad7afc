/*
 * Moves a bar and its registered controls together. MoveBy and dragging pass the wanted travel
 * through allowedTravel, which applies the minimum rooms, while Position skips that limit; all of
 * them end in shift, the one place where the bar and the controls change geometry and
 * SplitterMoved is called. A drag either shifts on each pointer move or shows an outline and
 * shifts on release.
 */
#include "platform/widgets/WindowSplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

WindowSplitter::WindowSplitter(Bar bar, QWidget* parent, QWidget* area) : QWidget(parent), mBar(bar), mArea(area ? area : parent)
{
    setCursor(bar == Bar::Upright ? Qt::SplitHCursor : Qt::SplitVCursor);
    setFocusPolicy(Qt::NoFocus);
}

void WindowSplitter::AddControl(QWidget* control, bool before)
{
    if (control)
        mControls.push_back({control, before, true});
}

void WindowSplitter::AddControlNoResize(QWidget* control, bool before)
{
    if (control)
        mControls.push_back({control, before, false});
}

int WindowSplitter::position() const
{
    // mapTo needs the area to be an ancestor of the bar; when it is the parent, pos is already in
    // its coordinates.
    const QPoint at = mArea && mArea != parentWidget() ? mapTo(mArea, QPoint(0, 0)) : pos();
    return along(at);
}

int WindowSplitter::areaExtent() const
{
    if (!mArea)
        return 0;
    return mBar == Bar::Upright ? mArea->width() : mArea->height();
}

// For a bar 6 wide at 200 in an area of 400 with both minimums 35, travel runs from 35 - 200 =
// -165 to 400 - 35 - 6 - 200 = 159. Bounding the limits by 0 also keeps the low one from exceeding
// the high one, which std::clamp requires.
int WindowSplitter::allowedTravel(int delta) const
{
    const int nearEdge = mNeighbourBefore ? mNeighbourBefore->position() + mNeighbourBefore->thickness() : 0;
    const int farEdge = mNeighbourAfter ? mNeighbourAfter->position() : areaExtent();
    const int lowest = nearEdge + mMinBefore - position();
    const int highest = farEdge - mMinAfter - thickness() - position();
    // A bar already inside a room (a stored place or a narrow area may put it there) may
    // move out of it, but never deeper in, nor further than asked; squeezed on both sides
    // it stays.
    return std::clamp(delta, std::min(lowest, 0), std::max(highest, 0));
}

int WindowSplitter::MoveBy(int delta) { return shift(allowedTravel(delta)); }

void WindowSplitter::Position(int pixels) { shift(pixels - position()); }

int WindowSplitter::shift(int travel)
{
    if (travel == 0)
        return 0;
    const bool upright = mBar == Bar::Upright;
    move(upright ? pos() + QPoint(travel, 0) : pos() + QPoint(0, travel));
    for (const Registered& r : mControls) {
        // A control destroyed before its splitter is passed over.
        if (!r.control)
            continue;
        QRect g = r.control->geometry();
        if (!r.resize) {
            g.translate(upright ? travel : 0, upright ? 0 : travel);
        } else if (r.before) {
            if (upright)
                g.setRight(g.right() + travel);
            else
                g.setBottom(g.bottom() + travel);
        } else {
            if (upright)
                g.setLeft(g.left() + travel);
            else
                g.setTop(g.top() + travel);
        }
        r.control->setGeometry(g);
    }
    // Comes after the controls are placed, so the handler sees the final geometry.
    if (SplitterMoved)
        SplitterMoved(this, position(), travel);
    return travel;
}

void WindowSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    mDragging = true;
    // Global coordinates, because in a live drag the bar moves under the pointer and local ones
    // would shift with it.
    mDragStart = along(event->globalPosition().toPoint());
}

void WindowSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging)
        return QWidget::mouseMoveEvent(event);
    const int travel = allowedTravel(along(event->globalPosition().toPoint()) - mDragStart);
    if (mLiveMove) {
        // Advances only by the travel made, so a pointer that ran past a limit must come back to
        // the bar before it moves again.
        mDragStart += shift(travel);
        return;
    }
    if (!parentWidget())
        return;
    if (!mOutline)
        mOutline = new QRubberBand(QRubberBand::Rectangle, parentWidget());
    const bool upright = mBar == Bar::Upright;
    mOutline->setGeometry(geometry().translated(upright ? travel : 0, upright ? 0 : travel));
    mOutline->show();
    mOutline->raise();
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mDragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    mDragging = false;
    if (mOutline)
        mOutline->hide();
    // The bar has stood still since the press, so the whole travel is measured from mDragStart.
    if (!mLiveMove)
        shift(allowedTravel(along(event->globalPosition().toPoint()) - mDragStart));
}

void WindowSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor grip = palette().color(QPalette::Mid);
    p.setPen(grip);
    const QPoint c = rect().center();
    for (int i = -1; i <= 1; ++i) {
        const QPoint dot = mBar == Bar::Upright ? QPoint(c.x(), c.y() + i * 4) : QPoint(c.x() + i * 4, c.y());
        p.drawPoint(dot);
    }
}
