#include "reports/datasource/FilterFieldPopup.h"

#include <QCursor>

FilterFieldPopup::FilterFieldPopup(QWidget* parent) : QComboBox(parent) {}

void FilterFieldPopup::showPopup()
{
    if (!MouseDown)
        return;
    const QPoint at = mapFromGlobal(QCursor::pos());
    MouseDown(at.x(), at.y());
}
