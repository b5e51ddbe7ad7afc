/*
 * Stacks two auto-repeating tool buttons that fill the widget and passes their clicks on as Up and
 * Down, once per repeat while held.
 */
#include "platform/widgets/FwUpDownArrows.h"

#include <QToolButton>

FwUpDownArrows::FwUpDownArrows(QWidget* parent) : QWidget(parent), mUp(new QToolButton(this)), mDown(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    mUp->setObjectName(QStringLiteral("up"));
    mDown->setObjectName(QStringLiteral("down"));
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {mUp, mDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        // Held down, the arrows step on like the platform's.
        b->setAutoRepeat(true);
    }
    connect(mUp, &QToolButton::clicked, this, &FwUpDownArrows::Up);
    connect(mDown, &QToolButton::clicked, this, &FwUpDownArrows::Down);
}

void FwUpDownArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: at height 21 the upper one gets 10 and the lower 11,
    // leaving no gap.
    mDown->setGeometry(0, half, width(), height() - half);
}
