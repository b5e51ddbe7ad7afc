/*
 * Keeps handlers in a hash under lower-case names, beside a list of the names as first spelled;
 * adding, removing and clearing change both, so they hold the same names.
 */
#include "platform/menus/MenuHandlerTable.h"

void MenuHandlerTable::Add(const QString& itemName, Handler handler)
{
    const QString key = itemName.toLower();
    // Must come before the insert: Add("Copy") then Add("COPY") replaces the handler but leaves
    // the single entry "Copy" in its place.
    if (!mHandlers.contains(key))
        mOrder.append(itemName);
    mHandlers.insert(key, std::move(handler));
}

void MenuHandlerTable::Remove(const QString& itemName)
{
    const QString key = itemName.toLower();
    if (mHandlers.remove(key) == 0)
        return;
    for (int i = 0; i < mOrder.size(); ++i) {
        if (mOrder.at(i).toLower() == key) {
            mOrder.removeAt(i);
            break;
        }
    }
}

void MenuHandlerTable::Clear()
{
    mHandlers.clear();
    mOrder.clear();
}

bool MenuHandlerTable::Has(const QString& itemName) const { return mHandlers.contains(itemName.toLower()); }

bool MenuHandlerTable::Run(const QString& itemName) const
{
    const auto it = mHandlers.constFind(itemName.toLower());
    // An empty handler counts as declined, since calling it would throw std::bad_function_call;
    // Has still answers true for it.
    if (it == mHandlers.constEnd() || !it.value())
        return false;
    return it.value()();
}

MenuHandlerTable& MenuHandlerTable::Application()
{
    static MenuHandlerTable table;
    return table;
}

bool MenuHandlerTable::Dispatch(const MenuHandlerTable* window, const QString& itemName)
{
    // A window handler that declines ends the choice: the application object
    // never serves a name the window serves.
    if (window && window->Has(itemName))
        return window->Run(itemName);
    return Application().Run(itemName);
}
