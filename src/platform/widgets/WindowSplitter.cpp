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
    const QPoint at = mArea && mArea != parentWidget() ? mapTo(mArea, QPoint(0, 0)) : pos();
    return along(at);
}

int WindowSplitter::areaExtent() const
{
    if (!mArea)
        return 0;
    return mBar == Bar::Upright ? mArea->width() : mArea->height();
}

int WindowSplitter::MoveBy(int delta)
{
    const int lowest = mMinBefore - position();
    const int highest = areaExtent() - mMinAfter - thickness() - position();
    // Where the rooms leave no travel at all the bar stays.
    return shift(highest < lowest ? 0 : std::clamp(delta, lowest, highest));
}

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
    if (SplitterMoved)
        SplitterMoved(this, position(), travel);
    return travel;
}

void WindowSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    mDragging = true;
    mDragStart = along(event->globalPosition().toPoint());
}

void WindowSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging)
        return QWidget::mouseMoveEvent(event);
    // The controls follow live while the bar is dragged.
    const int now = along(event->globalPosition().toPoint());
    mDragStart += MoveBy(now - mDragStart);
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    mDragging = false;
    QWidget::mouseReleaseEvent(event);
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
