#pragma once

#include "platform/menus/MenuItem.h"

#include <QString>

// Every item name of the program designer's menu bar, in menu order (menus,
// the Export submenu and the separators included). The window has one
// accessor per name.
#define ORV_DESIGNER_MENU_ITEMS(X) \
    X(FileMenu) \
    X(FileNewWindow) \
    X(FileNew) \
    X(FileOpen) \
    X(FileClose) \
    X(UntitledSeparator) \
    X(FileSave) \
    X(FileSaveAs) \
    X(FileExport) \
    X(ExportCSV) \
    X(ExportHTML) \
    X(ExportPDF) \
    X(FileExportSeparator) \
    X(ExportPDFinEMail) \
    X(UntitledSeparator3) \
    X(UntitledSeparator0) \
    X(FilePrint) \
    X(FilePageSetup) \
    X(UntitledSeparator1) \
    X(FileQuit) \
    X(EditMenu) \
    X(EditUndo) \
    X(EditRedo) \
    X(UntitledMenu1) \
    X(EditCut) \
    X(EditCopy) \
    X(EditPaste) \
    X(EditClear) \
    X(UntitledMenu0) \
    X(EditSelectAll) \
    X(SepSettings) \
    X(ViewMenu) \
    X(ViewTextBorders) \
    X(ViewInvisibleItems) \
    X(ReportMenu) \
    X(ReportDesign) \
    X(ReportRun) \
    X(UntitledSeparator2) \
    X(ReportRelations) \
    X(ReportBands) \
    X(ReportConstants_Editor) \
    X(UntitledSeparator4) \
    X(ToolsHTMLPageLinks) \
    X(UntitledSeparator5) \
    X(ReportFilterData) \
    X(ToolsMenu) \
    X(ToolsRescanSchema) \
    X(ToolsStoredImages) \
    X(WindowMenu) \
    X(WindowMinimize) \
    X(WindowZoom) \
    X(HelpMenu) \
    X(HelpAbout) \
    X(HelpReportDesignerHelp)

// The menu bar of the program's report designer window: File, Edit, View,
// Report, Tools, Window and Help as one MenuItem tree, built once per run and
// shared by every program designer window, which shows it in its own QMenuBar
// through a MenuBarMirror. It holds no behaviour: the window binds handlers
// by item name and sets enabled states, check marks and the Undo and Redo
// captions.
//
// Unlike the kit's stand-alone designer bar it has no connection, schema
// zapper or preferences items (a template here always works on its report
// database), and its About item is hidden.
//
// Main thread only. A failed build keeps no shared bar, so the next request
// builds it again from the start.
class mbReportDesignerORV : public MenuItem {
public:
    // The shared bar, built on the first request.
    static std::shared_ptr<mbReportDesignerORV> ImplicitInstance();
    // Drops the shared bar (tests that count builds).
    static void ResetImplicitInstance();
    // How many bars have been built in this run.
    static int BuildCount();
    // The shortcut text of an item ("Ctrl+Shift+N"); empty for none.
    // "ToolsRescanSchema" shows "Ctrl+R" like "ReportRun" but is bound to no
    // key, so Ctrl+R always runs the report.
    static QString KeyboardShortcut(const QString& itemName);

    mbReportDesignerORV();

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
};
