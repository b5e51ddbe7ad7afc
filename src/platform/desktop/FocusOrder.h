#pragma once

#include <QList>
#include <utility>

class QWidget;

// The keyboard focus order of a window as the framework's layouts give it.
// Qt's setTabOrder moves a control made of parts (a tab panel with its tab bar
// and pages) together with everything inside it, so a chain of pairs put after
// such a control lands after its pages; these place each control exactly where
// its order says. Controls that take no focus are passed over; disabled and
// hidden ones keep their place and Tab skips them as it always does. Main
// thread only, once the controls are built.
namespace FocusOrder {

// Tab visits the controls in this order, one cycle back to the first, the
// controls inside a container right after the container (a tab panel's pages
// right after its tabs).
void Set(const QList<QWidget*>& order);

// The framework's tab indexes: each control is numbered among the controls of
// its container (its nearest listed ancestor, or the window), the lowest first,
// equal numbers in the order given, and a container's controls follow it.
void ByTabIndex(const QList<std::pair<QWidget*, int>>& controls);

} // namespace FocusOrder
