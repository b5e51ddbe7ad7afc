/*
 * Keeps controls anchored by listening for resize events of their parents. Hold records a
 * control's geometry and places it at once, as the parent may already differ from its design size;
 * later resizes reach apply through the event filter.
 */
#include "platform/widgets/ViewAnchors.h"

#include <QEvent>
#include <QWidget>

void ViewAnchors::Hold(QWidget* control, int edges, QSize parentDesignSize)
{
    QWidget* parent = control->parentWidget();
    bool watched = false;
    for (const Held& h : mHeld)
        watched = watched || h.parent == parent;
    mHeld.push_back({control, parent, control->geometry(), parentDesignSize, edges});
    if (!watched)
        parent->installEventFilter(this);
    apply(parent);
}

bool ViewAnchors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        apply(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void ViewAnchors::apply(QWidget* parent)
{
    for (const Held& h : mHeld) {
        if (h.parent != parent)
            continue;
        const int dw = parent->width() - h.parentDesign.width();
        const int dh = parent->height() - h.parentDesign.height();
        // Starts from the recorded geometry each time, so a width clamped to 0 recovers when the
        // parent grows: 100 wide in a 400 design becomes 150 at 450.
        QRect r = h.design;
        if ((h.edges & kLeft) && (h.edges & kRight))
            r.setWidth(std::max(0, r.width() + dw));
        else if (h.edges & kRight)
            r.moveLeft(r.left() + dw);
        if ((h.edges & kTop) && (h.edges & kBottom))
            r.setHeight(std::max(0, r.height() + dh));
        else if (h.edges & kBottom)
            r.moveTop(r.top() + dh);
        h.control->setGeometry(r);
    }
}
