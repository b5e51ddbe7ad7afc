#include "platform/widgets/ExclusiveButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QList>

namespace ExclusiveButtons {

QButtonGroup* Join(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton* b : buttons)
        group->addButton(b);
    return group;
}

void JoinAcrossBoxes(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    // No group: an exclusive group would take the buttons that are off out of
    // the Tab chain.
    const QList<QAbstractButton*> joined(buttons);
    for (QAbstractButton* b : joined) {
        b->setAutoExclusive(false);
        QObject::connect(b, &QAbstractButton::toggled, owner, [b, joined](bool on) {
            if (!on)
                return;
            for (QAbstractButton* other : joined)
                if (other != b && other->isChecked())
                    other->setChecked(false);
        });
        QObject::connect(b, &QAbstractButton::clicked, owner, [b] {
            if (!b->isChecked())
                b->setChecked(true);
        });
    }
}

void TurnOff(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* b : buttons) {
        if (!b->isChecked())
            continue;
        if (QButtonGroup* group = b->group()) {
            const bool exclusive = group->exclusive();
            group->setExclusive(false);
            b->setChecked(false);
            group->setExclusive(exclusive);
        } else {
            const bool exclusive = b->autoExclusive();
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(exclusive);
        }
    }
}

} // namespace ExclusiveButtons
