#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;

class QMainWindow;

// Chooses an entry of a window's menu bar as the user does with the mouse:
// a click on the menu's title in the bar (the menu is brought up to date as
// it opens), the pointer moved down the menu onto each submenu on the way
// until it opens, then a click on the entry. `itemName` is the entry's
// object name. Answers whether the entry could be chosen: false when the bar
// holds no such entry, or it was hidden or disabled in the open menu (a
// disabled entry is clicked all the same, and does nothing). The menus are
// closed again when it returns.
bool ChooseFromMenuBar(QMainWindow& window, const QString& itemName);

// Whether the user finds the entry enabled: its menus are opened as above,
// the entry read in the open menu and not clicked, and the menus closed
// again. False as well when the entry cannot be reached.
bool EnabledInMenuBar(QMainWindow& window, const QString& itemName);

// Chooses an entry of the next popup menu that opens (a ribbon button's menu,
// a status bar part's menu) as the user clicks it, once it is on screen. What
// the menu offered stays readable; an entry it did not offer is not chosen
// and the menu is closed. With `meanwhile`, the menu stays open, each turn of
// its loop asking `meanwhile`, until that answers True; a menu that closes
// before is left alone (shown, nothing chosen).
class NextPopupMenu : public QObject {
public:
    explicit NextPopupMenu(QString entry, std::function<bool()> meanwhile = {});
    QStringList offered;
    bool shown = false;
    bool chosen = false;

private:
    void tick();
    QString mEntry;
    std::function<bool()> mMeanwhile;
    QTimer* mTimer;
};
