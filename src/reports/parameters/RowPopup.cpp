#include "reports/parameters/RowPopup.h"

#include <QWheelEvent>

RowPopup::RowPopup(QWidget* parent) : QComboBox(parent)
{
    // Qt's popup takes the focus from the wheel; the wheel must pass it by.
    setFocusPolicy(Qt::StrongFocus);
}

void RowPopup::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // Left unhandled, the wheel goes on to the row list.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
