/*
 * Fills a menu bar one menu at a time: each menu function first appends its top-level menu through
 * AddMenu and then hangs the items under it through Add. Add finds the parent by walking item
 * names down from the root, so a menu or submenu has to be in place before anything is put into
 * it. Items appear in the order of the calls. The names are fixed keys, used for the path and for
 * the shortcut, while the texts are what the user reads. No state is kept between calls;
 * everything lives in the root that is passed in.
 */
#include "reports/kit/designer/DesignerMenuBuilder.h"

#include "platform/menus/AppleMenuItem.h"
#include "platform/runtime/OrvException.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/menus/QuitMenuItem.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

namespace DesignerMenuBuilder {

namespace {

// Quit, preferences and about get classes of their own. Commands, separators and submenus are all
// plain items: a separator differs only in the "-" its caller passes as text and in getting no
// shortcut, and a submenu in the items later appended to it.
MenuItem::Ptr make(Kind kind)
{
    switch (kind) {
    case Kind::Quit: return std::make_shared<QuitMenuItem>();
    case Kind::Prefs: return std::make_shared<PrefsMenuItem>();
    case Kind::About: return std::make_shared<AppleMenuItem>();
    default: return std::make_shared<MenuItem>();
    }
}

} // namespace

void Add(MenuItem& root, ShortcutOf shortcutOf, const QStringList& parentPath, const QString& name, const QString& text,
         Kind kind, bool autoEnable, bool visible)
{
    MenuItem::Ptr item = make(kind);
    item->Name = name;
    item->AutoEnable = autoEnable;
    item->Text = text;
    item->Visible = visible;
    // shortcutOf is not called at all for the excluded items, so a bar's shortcut function need
    // not know separator or submenu names.
    if (kind != Kind::Separator && kind != Kind::Submenu && name != QLatin1String("ToolsRescanSchema"))
        item->Shortcut = QKeySequence(shortcutOf(name));
    MenuItem::Ptr parent;
    // Each step searches the children of the item found by the step before, and the first step
    // searches the root's own. For the path FileMenu, FileExport the root is searched for
    // FileMenu, and then FileMenu's children for FileExport.
    for (const QString& step : parentPath) {
        MenuItem::Ptr next;
        const auto& children = parent ? parent->Children() : root.Children();
        // The search does not stop at a match, so among children of the same name the last one
        // wins.
        for (const auto& c : children)
            if (c->Name == step)
                next = c;
        // A wrong name or a wrong order of calls ends here, before the new item is appended, so
        // the menu is left as it was. The message carries the missing step.
        if (!next)
            throw NilObjectException(root.Name + QStringLiteral(": no menu ") + step);
        parent = next;
    }
    // Reached only with an empty path, since the loop otherwise sets a parent or throws. Top-level
    // menus therefore have to go through AddMenu.
    if (!parent)
        throw NilObjectException(root.Name + QStringLiteral(": no parent for ") + name);
    parent->Append(item);
}

// Existing names are not checked. A second menu of the same name would be appended too, and later
// items would go to that one.
void AddMenu(MenuItem& root, const QString& name, const QString& text)
{
    auto menu = std::make_shared<MenuItem>();
    menu->Name = name;
    menu->AutoEnable = true;
    menu->Text = text;
    menu->Visible = true;
    root.Append(menu);
}

// The list holding the menu's name serves both as the name given to AddMenu and as the path for
// its items, so the two cannot drift apart. The other menu functions work the same way.
void FileMenu(MenuItem& root, ShortcutOf shortcutOf, bool withConnectAndZapper)
{
    const QString sep = QStringLiteral("-");
    const QStringList file{QStringLiteral("FileMenu")};
    AddMenu(root, file[0], mStrings::File());
    Add(root, shortcutOf, file, QStringLiteral("FileNewWindow"), mStrings::New_Window());
    // Left out means not created, so no item of this name can then be found in the bar.
    if (withConnectAndZapper)
        Add(root, shortcutOf, file, QStringLiteral("FileConnect"), mStrings::Connect());
    Add(root, shortcutOf, file, QStringLiteral("FileNew"), mStrings::New_());
    Add(root, shortcutOf, file, QStringLiteral("FileOpen"), mStrings::Open());
    Add(root, shortcutOf, file, QStringLiteral("FileClose"), mDesignerStrings::FileClose());
    Add(root, shortcutOf, file, QStringLiteral("UntitledSeparator"), sep, Kind::Separator);
    Add(root, shortcutOf, file, QStringLiteral("FileSave"), mStrings::Save());
    Add(root, shortcutOf, file, QStringLiteral("FileSaveAs"), mStrings::Save_As());
    // This has to be added before the export items below, whose two-step path looks it up by name.
    // As a submenu it gets no shortcut.
    Add(root, shortcutOf, file, QStringLiteral("FileExport"), mStrings::Export(), Kind::Submenu);
    const QStringList exports{file[0], QStringLiteral("FileExport")};
    Add(root, shortcutOf, exports, QStringLiteral("ExportCSV"), QStringLiteral("CSV..."));
    Add(root, shortcutOf, exports, QStringLiteral("ExportHTML"), mStrings::HTML());
    Add(root, shortcutOf, exports, QStringLiteral("ExportPDF"), mStrings::PDF());
    Add(root, shortcutOf, exports, QStringLiteral("FileExportSeparator"), sep, Kind::Separator);
    Add(root, shortcutOf, exports, QStringLiteral("ExportPDFinEMail"), mStrings::Email_PDF());
    Add(root, shortcutOf, file, QStringLiteral("UntitledSeparator3"), sep, Kind::Separator);
    if (withConnectAndZapper)
        Add(root, shortcutOf, file, QStringLiteral("FileSchemaZapper"), mDesignerStrings::Schema_Zapper_());
    Add(root, shortcutOf, file, QStringLiteral("UntitledSeparator0"), sep, Kind::Separator);
    Add(root, shortcutOf, file, QStringLiteral("FilePrint"), mStrings::Print_2());
    Add(root, shortcutOf, file, QStringLiteral("FilePageSetup"), mStrings::Page_Setup());
    Add(root, shortcutOf, file, QStringLiteral("UntitledSeparator1"), sep, Kind::Separator);
    Add(root, shortcutOf, file, QStringLiteral("FileQuit"), QStringLiteral("E&xit"), Kind::Quit);
}

void EditMenu(MenuItem& root, ShortcutOf shortcutOf, bool withPreferences)
{
    const QString sep = QStringLiteral("-");
    const QStringList edit{QStringLiteral("EditMenu")};
    AddMenu(root, edit[0], mStrings::Edit());
    Add(root, shortcutOf, edit, QStringLiteral("EditUndo"), mStrings::Undo());
    Add(root, shortcutOf, edit, QStringLiteral("EditRedo"), mStrings::Redo());
    Add(root, shortcutOf, edit, QStringLiteral("UntitledMenu1"), sep, Kind::Separator);
    // Cut, copy and paste go in with AutoEnable off, unlike the other items of this menu.
    Add(root, shortcutOf, edit, QStringLiteral("EditCut"), mStrings::Cut(), Kind::Command, false);
    Add(root, shortcutOf, edit, QStringLiteral("EditCopy"), mStrings::Copy(), Kind::Command, false);
    Add(root, shortcutOf, edit, QStringLiteral("EditPaste"), mStrings::Paste(), Kind::Command, false);
    Add(root, shortcutOf, edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    Add(root, shortcutOf, edit, QStringLiteral("UntitledMenu0"), sep, Kind::Separator);
    Add(root, shortcutOf, edit, QStringLiteral("EditSelectAll"), mStrings::Select_All());
    Add(root, shortcutOf, edit, QStringLiteral("SepSettings"), sep, Kind::Separator);
    // The name begins with Tools, but the item sits in the Edit menu, so a path to it starts at
    // EditMenu.
    if (withPreferences)
        Add(root, shortcutOf, edit, QStringLiteral("ToolsPreferences"), mDesignerStrings::Preferences_2(), Kind::Prefs);
}

void ViewMenu(MenuItem& root, ShortcutOf shortcutOf)
{
    const QStringList view{QStringLiteral("ViewMenu")};
    AddMenu(root, view[0], mStrings::View());
    Add(root, shortcutOf, view, QStringLiteral("ViewTextBorders"), mStrings::Text_Borders());
    Add(root, shortcutOf, view, QStringLiteral("ViewInvisibleItems"), mStrings::Invisible_Items());
}

void ReportMenu(MenuItem& root, ShortcutOf shortcutOf)
{
    const QString sep = QStringLiteral("-");
    const QStringList report{QStringLiteral("ReportMenu")};
    AddMenu(root, report[0], mDesignerStrings::Report_menu());
    Add(root, shortcutOf, report, QStringLiteral("ReportDesign"), mStrings::Design());
    Add(root, shortcutOf, report, QStringLiteral("ReportRun"), mStrings::Run());
    Add(root, shortcutOf, report, QStringLiteral("UntitledSeparator2"), sep, Kind::Separator);
    Add(root, shortcutOf, report, QStringLiteral("ReportRelations"), mStrings::Manage_Relations());
    Add(root, shortcutOf, report, QStringLiteral("ReportBands"), mStrings::Bands_2());
    // The ellipsis is a single character outside ASCII, so the narrow literal is decoded as UTF-8.
    Add(root, shortcutOf, report, QStringLiteral("ReportConstants_Editor"), QString::fromUtf8("Manage Constants\u2026"));
    Add(root, shortcutOf, report, QStringLiteral("UntitledSeparator4"), sep, Kind::Separator);
    Add(root, shortcutOf, report, QStringLiteral("ToolsHTMLPageLinks"), mStrings::Add_HTML_Page_Links());
    Add(root, shortcutOf, report, QStringLiteral("UntitledSeparator5"), sep, Kind::Separator);
    Add(root, shortcutOf, report, QStringLiteral("ReportFilterData"), mStrings::Filter_Data());
}

void ToolsMenu(MenuItem& root, ShortcutOf shortcutOf)
{
    const QStringList tools{QStringLiteral("ToolsMenu")};
    AddMenu(root, tools[0], mStrings::Tools());
    // No key is asked for here, while the item after it gets whatever shortcutOf gives for its
    // name.
    Add(root, shortcutOf, tools, QStringLiteral("ToolsRescanSchema"), mDesignerStrings::Rescan_Schema());
    Add(root, shortcutOf, tools, QStringLiteral("ToolsStoredImages"), mStrings::Stored_Images_2());
}

void WindowMenu(MenuItem& root, ShortcutOf shortcutOf)
{
    const QStringList window{QStringLiteral("WindowMenu")};
    AddMenu(root, window[0], mStrings::Window());
    Add(root, shortcutOf, window, QStringLiteral("WindowMinimize"), mStrings::Minimize());
    Add(root, shortcutOf, window, QStringLiteral("WindowZoom"), mStrings::Zoom());
}

void HelpMenu(MenuItem& root, ShortcutOf shortcutOf, bool aboutVisible)
{
    const QStringList help{QStringLiteral("HelpMenu")};
    AddMenu(root, help[0], mStrings::Help());
    // A hidden About is still created and appended, so it can be found by name. The true before it
    // only fills the place of autoEnable, to reach the last parameter.
    Add(root, shortcutOf, help, QStringLiteral("HelpAbout"), mDesignerStrings::About_Doriza_Designer(), Kind::About, true,
        aboutVisible);
    Add(root, shortcutOf, help, QStringLiteral("HelpReportDesignerHelp"), QStringLiteral("Report Designer Help"));
}

} // namespace DesignerMenuBuilder
