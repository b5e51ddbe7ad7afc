#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFileDialog;

class QWidget;

// What came up after ChooseInNextMenu armed it: the texts the menu offered
// (mnemonics removed, separators left out) and whether the chosen one was
// there and clicked.
struct SeenMenu {
    bool shown = false;
    bool chosen = false;
    QStringList offered;
};

// The next popup menu that opens (a context menu, a cell's menu, whatever
// runs QMenu::exec) gets a mouse click on the item of that text, as a user
// gives it; an empty text, or a text the menu does not hold, closes the menu
// with Escape. The menu is looked for until it comes up or `timeoutMs` passed.
std::shared_ptr<SeenMenu> ChooseInNextMenu(const QString& text, int timeoutMs = 30000);

// The next modal dialog of class T that comes up (a dialog's exec, a window-
// modal open) is handed to `work`, which answers it with real events; the
// dialog is looked for until it comes up or `timeoutMs` passed (long enough
// for a loaded machine, where a report or import may take seconds). The answer
// turns True once the dialog came up.
std::shared_ptr<bool> WhenModal(const std::function<bool(QWidget*)>& isIt, const std::function<void(QWidget*)>& work,
                                int timeoutMs = 30000);

// Answers an open file chooser with `path` as a user does: goes to the file's
// folder, types its name into the name field and presses the default button.
// Picking the name in the list instead would wait on the folder's listing,
// which the chooser reads later.
void TypeIntoFileChooser(QFileDialog* chooser, const QString& path);

template <class T>
std::shared_ptr<bool> WhenModal(const std::function<void(T&)>& work, int timeoutMs = 30000)
{
    return WhenModal([](QWidget* w) { return dynamic_cast<T*>(w) != nullptr; },
                     [work](QWidget* w) { work(*dynamic_cast<T*>(w)); }, timeoutMs);
}
