#include "common/preferences/CustomColumnSelectionMenu.h"

#include "common/preferences/CustomColumnSelectionSlots.h"

#include <QMenu>

namespace CustomColumnSelectionMenu {

void Fill(const CustomColumnSelectionSlots& slots, MenuItem& root, QMenu* menu,
          const std::function<void(const QString& chosenText)>& chosen)
{
    root.RemoveAll();
    for (const QString& name : slots.names()) {
        MenuItem::Ptr entry = MenuItem::Make(name);
        // A name is shown as typed: "&" is no mnemonic.
        entry->LiteralText = true;
        root.Append(entry);
    }
    menu->clear();
    root.FillMenu(menu, [chosen](const MenuItem::Ptr& item) { chosen(item ? item->Text : QString()); });
}

} // namespace CustomColumnSelectionMenu
