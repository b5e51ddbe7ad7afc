#include "platform/widgets/ExclusiveButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QList>
#include <memory>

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

void OnTurnedOnByUser(QAbstractButton* button, QObject* owner, std::function<void()> handler)
{
    // The click's own toggling (and a joined button's putting itself back on)
    // hides whether the button was on before, so it is taken at the press.
    auto wasOn = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, owner, [button, wasOn] { *wasOn = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::clicked, owner, [button, wasOn, handler = std::move(handler)] {
        if (!*wasOn && button->isChecked())
            handler();
    });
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
