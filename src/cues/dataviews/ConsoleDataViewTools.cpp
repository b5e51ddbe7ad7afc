#include "cues/dataviews/ConsoleDataViewTools.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace ConsoleDataViewTools {

void UpdateSequencePopup(QComboBox* popup, const QStringList& sequences)
{
    const QSignalBlocker quiet(popup);
    popup->clear();
    popup->addItems(sequences);
    popup->setCurrentIndex(-1);
}

void PlaceInView(QWidget* control, QWidget* box, int left, int top, int width, int height)
{
    const QPoint origin = box ? box->pos() : QPoint();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QLabel* MakeBullet(QWidget* parent, const char* name, const QColor& colour)
{
    auto* l = new QLabel(QStringLiteral("\u2022"), parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

} // namespace ConsoleDataViewTools
