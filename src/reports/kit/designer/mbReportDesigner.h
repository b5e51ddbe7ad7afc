#pragma once

#include "platform/menus/MenuItem.h"

#include <QString>
#include <QStringList>

// The report designer's menu bar: seven menus (File, Edit, View, Report,
// Tools, Window, Help) as one MenuItem tree, built once and shared by every
// designer window, which shows it in its own QMenuBar through a
// MenuBarMirror. It holds no behaviour: the window binds handlers by item
// name and sets enabled states, checks and the Undo/Redo captions.
//
// Main thread only. A failure while building keeps no shared bar, so the
// next request builds it again from the start.
class mbReportDesigner : public MenuItem {
public:
    // The shared bar, built on the first request.
    static std::shared_ptr<mbReportDesigner> ImplicitInstance();
    // How many bars have been built in this run.
    static int BuildCount();

    // The shortcut text of an item as the bar defines it ("Ctrl+Shift+N");
    // empty for none. "ToolsRescanSchema" shows "Ctrl+R" like "ReportRun" but
    // is bound to no key, so Ctrl+R always runs the report.
    static QString KeyboardShortcut(const QString& itemName);
    // Items shown as submenus.
    static QStringList Submenus() { return {QStringLiteral("FileExport")}; }

    mbReportDesigner();

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
};
