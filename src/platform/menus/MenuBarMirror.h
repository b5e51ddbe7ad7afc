#pragma once

#include "platform/menus/MenuItem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// Shows a menu item tree (the program's one menu bar) in a window's QMenuBar
// and keeps the Qt actions in step with the items: enabled, visible and
// caption. Every window that shows the menu bar renders it with this, so
// they all show the same items alike. Its menus stay open while Alt goes
// down, so that a choice can be made with Alt held. Main thread only.
class MenuBarMirror {
public:
    using Choose = std::function<void(const QString& itemName)>;

    // `choose` runs when an item is chosen; `opening` before a menu opens.
    // Items named in `submenus` are shown as submenus even while empty.
    MenuBarMirror(QMenuBar* bar, MenuItem::Ptr root, Choose choose, std::function<void()> opening, QStringList submenus = {});

    void Build();
    void Rebuild();
    // Actions from the items' present state.
    void Sync();
    QAction* Action(const QString& itemName) const { return mActions.value(itemName.toLower()); }
    QMenu* Menu(const QString& itemName) const { return mMenus.value(itemName.toLower()); }
    const MenuItem::Ptr& Root() const { return mRoot; }

private:
    void addItems(QMenu* menu, const MenuItem::Ptr& parent);
    void showMark(QAction* action, bool checked);

    QMenuBar* mBar;
    MenuItem::Ptr mRoot;
    Choose mChoose;
    std::function<void()> mOpening;
    QStringList mSubmenus;
    QHash<QString, QAction*> mActions; // by lower-case item name
    QHash<QString, QMenu*> mMenus;     // by lower-case item name
    // Actions Sync made checkable because their item is checked; an action
    // its owner made checkable after Build keeps its own handling of the mark.
    QSet<QAction*> mMarked;
    // Keeps the menus open when Alt goes down; owned by the bar.
    QObject* mAltFilter = nullptr;
};
