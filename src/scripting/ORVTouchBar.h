#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class CScript;

// The touch bar's script buttons: an item per identifier "Script <index>"
// that names a script with the touch-bar trigger, captioned with its button
// name; a press runs the script standing at that index then. This platform
// has no touch bar, so nothing creates one outside tests; the identifier
// reading and the items are here for a platform that has one.
class ORVTouchBar {
public:
    struct Item {
        QString Identifier;
        QString CustomizationLabel;
        QString ButtonTitle;
        int64_t ScriptIndex = -1;
    };

    // The script list it reads and the run it starts.
    ORVTouchBar(std::function<QList<std::shared_ptr<CScript>>()> scripts, std::function<void(int64_t)> runByIndex);

    // The new item for the identifier (kept in Items, where it stays put while later items
    // are made), or none.
    const Item* makeItemForIdentifier(const QString& identifier);
    // A press of the button of that index.
    void ButtonAction(int64_t scriptIndex);

    // The index an identifier names: its second blank-separated piece read
    // as a number, truncated; 0 without one.
    static int64_t IdentifierIndex(const QString& identifier);

    std::deque<Item> Items;

private:
    std::function<QList<std::shared_ptr<CScript>>()> mScripts;
    std::function<void(int64_t)> mRunByIndex;
};
