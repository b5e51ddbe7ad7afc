/*
 * Builds the application menu bar from one static table of rows. The constructor runs one build
 * step per top-level menu, and each step scans the whole table, picks out its own block of rows,
 * creates the items and hangs them under the bar or under a parent found by name. Because parents
 * are looked up in the tree built so far, both the row order and the order of the build steps
 * matter. A single shared bar is created on first request and kept until it is reset.
 */
#include "mainwindow/MenuBar1.h"

#include "common/strings/modMenuLanguageStrings.h"
#include "platform/menus/AppleMenuItem.h"
#include "platform/runtime/OrvException.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/menus/QuitMenuItem.h"

#include <QKeySequence>
#include <vector>

namespace {

// Selects the item class that makeItem creates for a row. Everything else about the item comes
// from the row's other fields, so two rows of different kinds are still filled in by the same
// code.
enum class Kind { Plain, Prefs, About, Quit };

// One menu item as data. The parent field holds the name of another row, which must come earlier
// in the table and in the same top-level block, because buildMenu creates items in table order and
// looks the parent up by name. Name and shortcut are plain pointers, so they must point at text
// that outlives the table, as the string literals here do.
struct Row {
    QString parent; // empty: a top-level menu
    const char* name;
    Kind kind;
    QString caption;
    const char* shortcut;
    bool autoEnable;
    bool visible;
};

// Rows in building order, which is also the display order.
const std::vector<Row>& rows()
{
    // The table is filled once, on the first call, so captions taken from modMenuLanguageStrings
    // are fixed from then on. An empty parent starts a new block: a submenu item placed after the
    // next top-level row would be built with the wrong menu. ImportTextFile, for example, has to
    // follow FileImport, which has to follow FileMenu. A new top-level menu also needs its own
    // buildMenu call in the constructor, since rows of a block nobody asks for are skipped without
    // an error.
    static const std::vector<Row> table = {
        {QString(), "FileMenu", Kind::Plain, QStringLiteral("&File"), "", true, true},
        {QStringLiteral("FileMenu"), "FileNewShow", Kind::Plain, QStringLiteral("New Show..."), "Ctrl+N", false, true},
        {QStringLiteral("FileMenu"), "FileOpenShow", Kind::Plain, QStringLiteral("Open Show..."), "Ctrl+O", true, true},
        {QStringLiteral("FileMenu"), "FileImportShow", Kind::Plain, QStringLiteral("Import Show..."), "", false, true},
        {QStringLiteral("FileMenu"), "UntitledSeparator0", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileMenu"), "FileSaveShow", Kind::Plain, QStringLiteral("Save"), "Ctrl+S", false, true},
        {QStringLiteral("FileMenu"), "FileSaveAsShow", Kind::Plain, QStringLiteral("Save As..."), "Ctrl+Shift+S", false, true},
        {QStringLiteral("FileMenu"), "FileRebuildShowDocument", Kind::Plain,
         modMenuLanguageStrings::kFileMenuRebuildShowDocument(), "", false, true},
        {QStringLiteral("FileMenu"), "UntitledSeparator1", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileMenu"), "FileImport", Kind::Plain, QStringLiteral("Import"), "", true, true},
        {QStringLiteral("FileImport"), "ImportTextFile", Kind::Plain, QStringLiteral("Text File..."), "", false, true},
        {QStringLiteral("FileImport"), "ImportLightwrightv5", Kind::Plain, QStringLiteral("Lightwright Text File…"), "", false,
         true},
        {QStringLiteral("FileImport"), "ImportVx76", Kind::Plain, QStringLiteral("Vx76"), "", true, true},
        {QStringLiteral("FileImport"), "UntitledSeparator10", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileImport"), "ImportGoboLibrary", Kind::Plain, QStringLiteral("Gobo Library..."), "", false, true},
        {QStringLiteral("FileImport"), "ImportProfileLibrary", Kind::Plain, QStringLiteral("Profile Library..."), "", false,
         true},
        {QStringLiteral("FileImport"), "ImportConsoleLibrary", Kind::Plain, QStringLiteral("Console Library..."), "", false,
         true},
        {QStringLiteral("FileMenu"), "FileImportConsoleData", Kind::Plain, QStringLiteral("Import Console Data"), "", true, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataGrandMA", Kind::Plain, QStringLiteral("grandMA Series 1..."),
         "", false, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataGrandMA2", Kind::Plain, QStringLiteral("grandMA2..."), "",
         false, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataGrandMA3", Kind::Plain, QStringLiteral("grandMA3..."), "",
         false, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataASCII", Kind::Plain, QStringLiteral("USITT ASCII..."), "",
         false, false},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataEOSCSV", Kind::Plain, QStringLiteral("EOS CSV..."), "", false,
         true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataVx76", Kind::Plain, QStringLiteral("Vx76 XML..."), "", false,
         true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataWholeHog2", Kind::Plain, QStringLiteral("Whole Hog 2..."), "",
         false, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataHog4XML", Kind::Plain, QStringLiteral("Hog 4 XML…"), "",
         false, true},
        {QStringLiteral("FileImportConsoleData"), "UntitledSeparator3", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileImportConsoleData"), "ImportConsoleDataCueListCSV", Kind::Plain,
         QStringLiteral("Cue List Text File…"), "", false, true},
        {QStringLiteral("FileMenu"), "UntitledSeparator2", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileMenu"), "FileExport", Kind::Plain, QStringLiteral("Export"), "", false, true},
        {QStringLiteral("FileExport"), "ExportTextFile", Kind::Plain, QStringLiteral("Text File..."), "", false, true},
        {QStringLiteral("FileExport"), "ExportLightwright5", Kind::Plain, QStringLiteral("Lightwright Text File..."), "", false,
         true},
        {QStringLiteral("FileExport"), "ExportPhotos", Kind::Plain, QStringLiteral("Photos..."), "", false, true},
        {QStringLiteral("FileMenu"), "UntitledSeparator11", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileMenu"), "FilePageSetup", Kind::Plain, QStringLiteral("Page Setup..."), "", true, true},
        {QStringLiteral("FileMenu"), "FilePrint", Kind::Plain, QStringLiteral("Print..."), "", true, true},
        {QStringLiteral("FileMenu"), "UntitledSeparator6", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("FileMenu"), "FilePreferences", Kind::Prefs, QStringLiteral("Preferences..."), "", false, true},
        {QStringLiteral("FileMenu"), "FileAbout", Kind::About, QStringLiteral("About Orvane..."), "", false, true},
        {QStringLiteral("FileMenu"), "FileQuit", Kind::Quit, QStringLiteral("E&xit"), "Ctrl+Q", true, true},
        {QString(), "EditMenu", Kind::Plain, QStringLiteral("&Edit"), "", true, true},
        {QStringLiteral("EditMenu"), "EditUndo", Kind::Plain, QStringLiteral("&Undo"), "Ctrl+Z", true, true},
        {QStringLiteral("EditMenu"), "EditRedo", Kind::Plain, QStringLiteral("Redo"), "Ctrl+Shift+Z", true, true},
        {QStringLiteral("EditMenu"), "UntitledMenu1", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditCut", Kind::Plain, QStringLiteral("Cu&t"), "Ctrl+X", true, true},
        {QStringLiteral("EditMenu"), "EditCopy", Kind::Plain, QStringLiteral("&Copy"), "Ctrl+C", true, true},
        {QStringLiteral("EditMenu"), "EditPaste", Kind::Plain, QStringLiteral("&Paste"), "Ctrl+V", true, true},
        {QStringLiteral("EditMenu"), "EditClear", Kind::Plain, QStringLiteral("&Delete"), "", true, true},
        {QStringLiteral("EditMenu"), "UntitledMenu0", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditSelectAll", Kind::Plain, QStringLiteral("Select &All"), "Ctrl+A", true, true},
        {QStringLiteral("EditMenu"), "EditDeselectAll", Kind::Plain, modMenuLanguageStrings::kEditMenuDeselectAll(),
         "Ctrl+Shift+A", false, true},
        {QStringLiteral("EditMenu"), "UntitledSeparator", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditShowHideChangedFieldFlags", Kind::Plain,
         modMenuLanguageStrings::kEditMenuHideChangedFieldFlags(), "", false, true},
        {QStringLiteral("EditMenu"), "EditMenuClearChangedFieldFlags", Kind::Plain,
         modMenuLanguageStrings::kEditMenuClearChangedFieldFlags(), "", false, true},
        {QStringLiteral("EditMenu"), "UntitledSeparator5", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditMenuClearReconciliationState", Kind::Plain,
         modMenuLanguageStrings::kEditMenuClearReconciliationState(), "", false, true},
        {QStringLiteral("EditMenu"), "EditSplitPreset", Kind::Plain, QStringLiteral("Split Preset"), "", false, true},
        {QStringLiteral("EditMenu"), "UntitledSeparator12", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditResizeImages", Kind::Plain, QStringLiteral("Resize Images…"), "", false, true},
        {QStringLiteral("EditMenu"), "UntitledSeparator7", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("EditMenu"), "EditAddFixtures", Kind::Plain, QStringLiteral("Add Fixtures..."), "", false, true},
        {QStringLiteral("EditMenu"), "EditLocation_Rotation", Kind::Plain, QStringLiteral("Location/Rotation"), "", false, true},
        {QString(), "ViewMenu", Kind::Plain, modMenuLanguageStrings::kViewMenu(), "", true, false},
        {QString(), "ShowMenu", Kind::Plain, QStringLiteral("Show"), "", true, true},
        {QStringLiteral("ShowMenu"), "ShowProduction", Kind::Plain, QStringLiteral("Production..."), "", false, true},
        {QString(), "SetupMenu", Kind::Plain, QStringLiteral("Setup"), "", true, true},
        {QStringLiteral("SetupMenu"), "SetupCamera", Kind::Plain, QStringLiteral("Camera..."), "", false, true},
        {QStringLiteral("SetupMenu"), "SetupImageWatchFolder", Kind::Plain, QStringLiteral("Image Watch Folder..."), "", false,
         true},
        {QStringLiteral("SetupMenu"), "SetupMSC", Kind::Plain, QStringLiteral("MIDI Show Control..."), "", false, true},
        {QStringLiteral("SetupMenu"), "SetupOSC", Kind::Plain, QStringLiteral("OSC…"), "", false, true},
        {QString(), "ManageMenu", Kind::Plain, QStringLiteral("Manage"), "", true, true},
        {QStringLiteral("ManageMenu"), "ManageFixtureProfileLibrary", Kind::Plain, QStringLiteral("Fixture Profile Library..."),
         "", false, true},
        {QStringLiteral("ManageMenu"), "UntitledSeparator4", Kind::Plain, QStringLiteral("-"), "", true, true},
        {QStringLiteral("ManageMenu"), "ManagePositions", Kind::Plain, QStringLiteral("Positions..."), "", false, true},
        {QStringLiteral("ManageMenu"), "ManageSystems", Kind::Plain, QStringLiteral("Systems..."), "", false, true},
        {QStringLiteral("ManageMenu"), "ManageUniverses", Kind::Plain, QStringLiteral("Universes..."), "", false, true},
        {QStringLiteral("ManageMenu"), "ManageFixtureTypes", Kind::Plain, QStringLiteral("Fixture Types..."), "", false, true},
        {QStringLiteral("ManageMenu"), "ManageConsoleData", Kind::Plain, modMenuLanguageStrings::kManageMenuConsoleData(), "",
         false, true},
        {QStringLiteral("ManageMenu"), "ManageReferenceImages", Kind::Plain, QStringLiteral("Reference Images…"), "", false,
         true},
        {QString(), "ConsoleMenu", Kind::Plain, QStringLiteral("Console"), "", true, true},
        {QStringLiteral("ConsoleMenu"), "ConsoleVx76", Kind::Plain, QStringLiteral("Vx76..."), "", false, true},
        {QStringLiteral("ConsoleMenu"), "ConsoleMA2Terminal", Kind::Plain, QStringLiteral("grandMA 2..."), "", false, true},
        {QStringLiteral("ConsoleMenu"), "ConsoleEOS", Kind::Plain, QStringLiteral("EOS…"), "", false, true},
        {QString(), "ReportsMenu", Kind::Plain, QStringLiteral("Reports"), "", true, true},
        {QStringLiteral("ReportsMenu"), "ReportsManageTemplates", Kind::Plain,
         modMenuLanguageStrings::kReportsMenuManageReports(), "", false, true},
        {QStringLiteral("ReportsMenu"), "ReportsRefreshReportList", Kind::Plain,
         modMenuLanguageStrings::kReportsMenuRefreshReportList(), "", false, true},
        {QString(), "UtilitiesMenu", Kind::Plain, QStringLiteral("Utilities"), "", true, true},
        {QStringLiteral("UtilitiesMenu"), "UtilitiesRigDataCounting", Kind::Plain, QStringLiteral("Rig Data Counting…"), "",
         false, true},
        {QStringLiteral("UtilitiesMenu"), "UtilitiesDIPSwitchCalculator", Kind::Plain, QStringLiteral("DIP Switch Calculator"),
         "", true, true},
        {QString(), "HelpMenu", Kind::Plain, QStringLiteral("Help"), "", true, true},
        {QStringLiteral("HelpMenu"), "HelpApplicationName", Kind::Plain, QStringLiteral("Orvane Help"), "", false, true},
        {QStringLiteral("HelpMenu"), "HelpMenuHelpCheckForUpdates", Kind::Plain, QStringLiteral("Check For Updates"), "", false,
         true},
    };
    // Callers get a reference to the static table, so references to its rows stay good between
    // calls.
    return table;
}

// Creates an empty item of the class the kind calls for and returns it as the common base pointer,
// which lets buildMenu fill in all kinds alike.
MenuItem::Ptr makeItem(Kind kind)
{
    switch (kind) {
    case Kind::Prefs: return std::make_shared<PrefsMenuItem>();
    case Kind::About: return std::make_shared<AppleMenuItem>();
    case Kind::Quit: return std::make_shared<QuitMenuItem>();
    // Plain leaves the switch for the shared return below, so the function returns an item on
    // every path.
    case Kind::Plain: break;
    }
    return std::make_shared<MenuItem>();
}

// Holds the shared bar. It starts out empty and is returned by reference, so ImplicitInstance can
// fill it and ResetForTests can clear it in place.
std::shared_ptr<MenuBar1>& instance()
{
    static std::shared_ptr<MenuBar1> bar;
    return bar;
}

} // namespace

// Names the bar and then builds the menus from left to right. The calls follow the table's
// top-level order, File first and Help last; swapping two calls would swap the menus on the bar
// whatever the table says, because each call appends its own top-level item. An exception from any
// step leaves the constructor, and no bar comes into being.
MenuBar1::MenuBar1()
{
    Name = QStringLiteral("MenuBar1");
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
    Untitled9();
}

std::shared_ptr<MenuBar1> MenuBar1::ImplicitInstance()
{
    // A failed build stores nothing, so the next request starts again.
    if (!instance())
        instance() = std::make_shared<MenuBar1>();
    // Returns a copy of the shared pointer, so the caller shares ownership. A bar fetched before
    // ResetForTests lives on for as long as someone holds it, and is then a different object from
    // the one the next request builds.
    return instance();
}

// Releases only this holder's reference; the bar itself is destroyed when the last other holder
// lets go.
void MenuBar1::ResetForTests() { instance().reset(); }

// This and the nine methods below each build one block of the table by its top-level name. Nothing
// here checks whether the menu exists already, so a second call on the same bar creates its items
// anew and the names stop being unique.
void MenuBar1::Untitled0() { buildMenu("FileMenu"); }
void MenuBar1::Untitled1() { buildMenu("EditMenu"); }
void MenuBar1::Untitled2() { buildMenu("ViewMenu"); }
void MenuBar1::Untitled3() { buildMenu("ShowMenu"); }
void MenuBar1::Untitled4() { buildMenu("SetupMenu"); }
void MenuBar1::Untitled5() { buildMenu("ManageMenu"); }
void MenuBar1::Untitled6() { buildMenu("ConsoleMenu"); }
void MenuBar1::Untitled7() { buildMenu("ReportsMenu"); }
void MenuBar1::Untitled8() { buildMenu("UtilitiesMenu"); }
// The last block has no top-level row after it, so it runs to the end of the table.
void MenuBar1::Untitled9() { buildMenu("HelpMenu"); }

// Reads the table and not a built bar, so it works before any instance exists. The list includes
// separators, submenus and the rows marked as not visible.
QStringList MenuBar1::ItemNames()
{
    QStringList names;
    for (const Row& r : rows())
        names.append(QString::fromLatin1(r.name));
    return names;
}

// Builds one top-level menu with everything below it, in a single pass over the table. A name that
// matches no top-level row builds nothing and raises no error, so a misspelt name shows only as a
// missing menu.
void MenuBar1::buildMenu(const char* topMenu)
{
    // A top menu's rows run from its own row to the next top-level row.
    bool inMenu = false;
    for (const Row& r : rows()) {
        // Only top-level rows change the flag; child rows inherit it. For "EditMenu", the FileMenu
        // row sets it to false and its children are skipped, the EditMenu row sets it to true and
        // EditUndo to EditLocation_Rotation are built, then the ViewMenu row sets it to false
        // again for the rest of the pass.
        if (r.parent.isEmpty())
            inMenu = qstrcmp(r.name, topMenu) == 0;
        if (!inMenu)
            continue;
        MenuItem::Ptr item = makeItem(r.kind);
        // The name has to be set before later rows are handled, because they find their parent by
        // it.
        item->Name = QString::fromLatin1(r.name);
        item->AutoEnable = r.autoEnable;
        item->Text = r.caption;
        // ViewMenu and ImportConsoleDataASCII are the rows that are built hidden. They still take
        // their place in the tree, so a lookup by name has an item to find.
        item->Visible = r.visible;
        // An empty shortcut text leaves the item's shortcut as the item class set it, so a special
        // kind is not overwritten with an empty key sequence.
        if (*r.shortcut)
            item->Shortcut = QKeySequence(QString::fromLatin1(r.shortcut));
        // A top-level item goes straight onto the bar. This must happen before its children come
        // up, since their search starts from the bar.
        if (r.parent.isEmpty()) {
            Append(item);
            continue;
        }
        // The search has to reach below the top level: ImportTextFile names FileImport, which
        // itself sits inside FileMenu.
        MenuItem::Ptr parent = FindItem(r.parent);
        // Reached when a row names a parent that is misspelt, stands later in the table or belongs
        // to a menu not yet built. The message carries the top-level menu, such as
        // "MenuBar1.FileMenu", and not the row at fault.
        if (!parent)
            throw NilObjectException(QStringLiteral("MenuBar1.") + QString::fromLatin1(topMenu));
        parent->Append(item);
    }
}
