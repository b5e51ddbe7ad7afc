#pragma once

#include "platform/menus/MenuItem.h"

#include <QString>
#include <QStringList>

// The steps both designer menu bars are built from: an item of a kind, placed
// in the menu (or submenu) its path names, with the shortcut its bar defines.
namespace DesignerMenuBuilder {

enum class Kind { Command, Separator, Submenu, Quit, Prefs, About };

using ShortcutOf = QString (*)(const QString& itemName);

// Builds one item and appends it to the child of `root` named by `parentPath`
// (a menu, or a menu's submenu), found by name as the items are placed; the
// nil-object exception when the path names no child. Ctrl+R belongs to
// "ReportRun" alone: "ToolsRescanSchema" only shows it, so it gets no key.
void Add(MenuItem& root, ShortcutOf shortcutOf, const QStringList& parentPath, const QString& name, const QString& text,
         Kind kind = Kind::Command, bool autoEnable = true, bool visible = true);

// Appends a top-level menu to `root`.
void AddMenu(MenuItem& root, const QString& name, const QString& text);

// The seven menus of a designer bar, in the bar's order. The program's own
// bar leaves out Connect and Schema Zapper (it designs on its template's
// database only) and Preferences, and hides About.
void FileMenu(MenuItem& root, ShortcutOf shortcutOf, bool withConnectAndZapper);
void EditMenu(MenuItem& root, ShortcutOf shortcutOf, bool withPreferences);
void ViewMenu(MenuItem& root, ShortcutOf shortcutOf);
void ReportMenu(MenuItem& root, ShortcutOf shortcutOf);
void ToolsMenu(MenuItem& root, ShortcutOf shortcutOf);
void WindowMenu(MenuItem& root, ShortcutOf shortcutOf);
void HelpMenu(MenuItem& root, ShortcutOf shortcutOf, bool aboutVisible);

} // namespace DesignerMenuBuilder
