#include "platform/desktop/FocusOrder.h"

#include <QHash>
#include <QWidget>
#include <algorithm>

namespace FocusOrder {

void Set(const QList<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous) {
            QWidget* after = previous;
            if (previous->isAncestorOf(widget)) {
                // Inside a control made of parts, the first control follows its
                // focus part (a tab panel's tabs), not the last of its parts.
                while (after->focusProxy() && after->isAncestorOf(after->focusProxy()) && after->isAncestorOf(widget))
                    after = after->focusProxy();
            } else {
                // After a container, past the controls inside it.
                for (QWidget* next = previous->nextInFocusChain(); next != previous && previous->isAncestorOf(next);
                     next = next->nextInFocusChain())
                    if (next->focusPolicy() != Qt::NoFocus)
                        after = next;
            }
            QWidget::setTabOrder(after, widget);
        }
        previous = widget;
    }
}

void ByTabIndex(const QList<std::pair<QWidget*, int>>& controls)
{
    QHash<QWidget*, int> tabOf;
    for (const auto& [widget, tab] : controls)
        tabOf.insert(widget, tab);
    // Each control under its nearest listed ancestor; null stands for the window.
    QHash<QWidget*, QList<QWidget*>> inside;
    for (const auto& control : controls) {
        QWidget* container = control.first->parentWidget();
        while (container && !tabOf.contains(container))
            container = container->parentWidget();
        inside[container].append(control.first);
    }
    QList<QWidget*> order;
    const auto visit = [&](const auto& self, QWidget* container) -> void {
        QList<QWidget*> children = inside.value(container);
        std::stable_sort(children.begin(), children.end(),
                         [&](QWidget* a, QWidget* b) { return tabOf.value(a) < tabOf.value(b); });
        for (QWidget* child : std::as_const(children)) {
            order.append(child);
            self(self, child);
        }
    };
    visit(visit, nullptr);
    Set(order);
}

} // namespace FocusOrder
