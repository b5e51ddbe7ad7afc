#include "reports/datasource/FilterFieldPopup.h"

#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>

FilterFieldPopup::FilterFieldPopup(QWidget* parent) : QComboBox(parent) {}

void FilterFieldPopup::showPopup()
{
    if (!MouseDown)
        return;
    const QPoint at = mapFromGlobal(QCursor::pos());
    MouseDown(at.x(), at.y());
}

void FilterFieldPopup::wheelEvent(QWheelEvent* event) { event->ignore(); }

void FilterFieldPopup::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt with an arrow is the platform's key for opening the list.
        if (alt)
            break;
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: event->accept(); return;
    default:
        // A typed letter would pick the first row it starts.
        if (event->key() != Qt::Key_Space && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}
