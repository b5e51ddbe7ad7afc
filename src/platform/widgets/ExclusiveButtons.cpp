#include "platform/widgets/ExclusiveButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace ExclusiveButtons {

QButtonGroup* Join(QObject* owner, std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (QAbstractButton* b : buttons)
        group->addButton(b);
    return group;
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
