/*
 * Scrolls a canvas over larger content and keeps two scroll bars in step with it. Code, wheel and
 * bars all end in ScrollTo, which clamps the position, stores it as negative origins, shifts the
 * pixels, invalidates the canvas and updates the bars. The bars are set through SetValues, which
 * reports nothing back, so the update does not loop. Bars are bound once, on opening; before that,
 * scrolling works without them.
 */
#include "reports/kit/ScrollCanvas.h"

#include "reports/kit/SCScrollBar.h"

#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {

int heldToInt(int64_t v) { return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())); }

} // namespace

ScrollCanvas::ScrollCanvas(QWidget* parent) : QWidget(parent)
{
    // Every move repaints the whole canvas, so there is nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ScrollCanvas::~ScrollCanvas()
{
    for (SCScrollBar* bar : {mHScrollBar.data(), mVScrollBar.data()})
        if (bar && bar->client() == this)
            bar->setClient(nullptr);
    HScrollBarName.clear();
    VScrollBarName.clear();
}

SCScrollBar* ScrollCanvas::hScrollBar() const { return mHScrollBar.data(); }

SCScrollBar* ScrollCanvas::vScrollBar() const { return mVScrollBar.data(); }

void ScrollCanvas::SetExtent(int64_t width, int64_t height)
{
    extentWidth = width;
    extentHeight = height;
    // Asking for the present position again clamps it to the new extent: at position 700, width
    // 300 and a new extent of 800, the canvas moves to 500.
    ScrollTo(-xOrigin, -yOrigin);
}

// With an extent of 1000 and a width of 300, a request for 900 gives 700 and an xOrigin of -700.
// Coming from 0, the pixels shift by -700, against the direction of the scroll.
void ScrollCanvas::ScrollTo(int64_t x, int64_t y)
{
    const int64_t oldX = -xOrigin;
    const int64_t oldY = -yOrigin;
    // The minimum first, so content narrower than the canvas stays at 0.
    const int64_t newX = std::max<int64_t>(0, std::min<int64_t>(x, extentWidth - width()));
    const int64_t newY = std::max<int64_t>(0, std::min<int64_t>(y, extentHeight - height()));
    xOrigin = -newX;
    yOrigin = -newY;
    ScrollPixels(-(newX - oldX), -(newY - oldY));
    InvalidateAll();
    UpdateScrollBars();
}

void ScrollCanvas::ScrollBy(int64_t dx, int64_t dy) { ScrollTo(-xOrigin + dx, -yOrigin + dy); }

void ScrollCanvas::ScrollbarValueChanged()
{
    const SCScrollBar* h = hScrollBar();
    const SCScrollBar* v = vScrollBar();
    ScrollTo(h ? h->value() : 0, v ? v->value() : 0);
}

void ScrollCanvas::Event_Open()
{
    if (mOpened)
        return;
    // Set before the rest, so that a further show or open call from HandleOpen does nothing.
    mOpened = true;
    if (parentWidget()) {
        mHScrollBar = bind(HScrollBarName);
        mVScrollBar = bind(VScrollBarName);
    }
    UpdateScrollBars();
    HandleOpen();
}

SCScrollBar* ScrollCanvas::bind(const QString& name)
{
    // The first control of that name decides: if it is not an SCScrollBar the axis stays unbound.
    auto* bar = dynamic_cast<SCScrollBar*>(FindControlByName(parentWidget(), name));
    if (bar)
        bar->setClient(this);
    return bar;
}

bool ScrollCanvas::Event_MouseWheel(int64_t, int64_t, int64_t deltaX, int64_t deltaY)
{
    ScrollBy(deltaX, deltaY);
    return false;
}

void ScrollCanvas::UpdateScrollBars()
{
    const int64_t hMax = std::max<int64_t>(0, extentWidth - width());
    if (SCScrollBar* h = hScrollBar())
        h->SetValues(-xOrigin, hMax);
    const int64_t vMax = std::max<int64_t>(0, extentHeight - height());
    if (SCScrollBar* v = vScrollBar())
        v->SetValues(-yOrigin, vMax);
    // Both bars get their values before either is redrawn at once.
    for (SCScrollBar* bar : {hScrollBar(), vScrollBar()})
        if (bar)
            bar->repaint();
}

QWidget* ScrollCanvas::FindControlByName(QWidget* window, const QString& name)
{
    if (!window || name.isEmpty())
        return nullptr;
    // findChildren lists the window's controls depth first in creation order,
    // the order of the window's control indexes.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls)
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

void ScrollCanvas::ScrollPixels(int64_t dx, int64_t dy)
{
    // A clamped request may leave the position unchanged, and then there are no pixels to shift.
    if (dx != 0 || dy != 0)
        scroll(heldToInt(dx), heldToInt(dy));
}

void ScrollCanvas::InvalidateAll() { update(); }

void ScrollCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void ScrollCanvas::wheelEvent(QWheelEvent* event)
{
    // The framework's deltas run with the content: positive scrolls down and
    // right, the opposite of Qt's. A notch of 120 eighths of a degree is 30 px.
    const QPoint pixels = event->pixelDelta();
    const QPoint delta = pixels.isNull() ? event->angleDelta() / 4 : pixels;
    const QPointF at = event->position();
    // A notch towards the user gives an angle of -120, so -30 pixels, and after the sign change a
    // scroll of 30 down.
    const bool handled = Event_MouseWheel(int64_t(at.x()), int64_t(at.y()), -int64_t(delta.x()), -int64_t(delta.y()));
    event->setAccepted(handled);
}
