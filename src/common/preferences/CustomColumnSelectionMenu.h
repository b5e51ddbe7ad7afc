#pragma once

#include "platform/menus/MenuItem.h"

#include <QString>
#include <functional>

class CustomColumnSelectionSlots;
class QMenu;

// The "Custom" menu of a column chooser: one plain entry per named slot, in
// slot order, and nothing else (no separator, no fixed entry, no sorting).
// A name is shown exactly as typed, "&" included. Main thread only.
namespace CustomColumnSelectionMenu {

// Rebuilds `root` from the slots' names and `menu` from `root`; choosing an
// entry hands its text to `chosen` (the empty text for an entry without one).
void Fill(const CustomColumnSelectionSlots& slots, MenuItem& root, QMenu* menu,
          const std::function<void(const QString& chosenText)>& chosen);

} // namespace CustomColumnSelectionMenu
