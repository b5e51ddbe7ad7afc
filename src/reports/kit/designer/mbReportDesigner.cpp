#include "reports/kit/designer/mbReportDesigner.h"

#include "platform/runtime/OrvException.h"
#include "platform/menus/PrefsMenuItem.h"
#include "platform/menus/QuitMenuItem.h"
#include "platform/menus/AppleMenuItem.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QHash>

namespace {

enum class Kind { Command, Separator, Submenu, Quit, Prefs, About };

std::shared_ptr<mbReportDesigner> gInstance;
int gBuilds = 0;

const QHash<QString, QString>& shortcuts()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("FileNewWindow"), QStringLiteral("Ctrl+Shift+N")},
        {QStringLiteral("FileConnect"), QStringLiteral("Ctrl+Shift+C")},
        {QStringLiteral("FileNew"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("FileOpen"), QStringLiteral("Ctrl+O")},
        {QStringLiteral("FileClose"), QStringLiteral("Ctrl+W")},
        {QStringLiteral("FileSave"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("FileSaveAs"), QStringLiteral("Ctrl+Shift+S")},
        {QStringLiteral("FilePrint"), QStringLiteral("Ctrl+P")},
        {QStringLiteral("FilePageSetup"), QStringLiteral("Ctrl+Shift+P")},
        {QStringLiteral("FileQuit"), QStringLiteral("Ctrl+Q")},
        {QStringLiteral("EditUndo"), QStringLiteral("Ctrl+Z")},
        {QStringLiteral("EditRedo"), QStringLiteral("Ctrl+Shift+Z")},
        {QStringLiteral("EditCut"), QStringLiteral("Ctrl+X")},
        {QStringLiteral("EditCopy"), QStringLiteral("Ctrl+C")},
        {QStringLiteral("EditPaste"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("EditSelectAll"), QStringLiteral("Ctrl+A")},
        {QStringLiteral("ReportDesign"), QStringLiteral("Ctrl+Shift+D")},
        {QStringLiteral("ReportRun"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("ReportFilterData"), QStringLiteral("Ctrl+F")},
        {QStringLiteral("ToolsRescanSchema"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("WindowMinimize"), QStringLiteral("Ctrl+M")},
    };
    return table;
}

MenuItem::Ptr make(Kind kind)
{
    switch (kind) {
    case Kind::Quit: return std::make_shared<QuitMenuItem>();
    case Kind::Prefs: return std::make_shared<PrefsMenuItem>();
    case Kind::About: return std::make_shared<AppleMenuItem>();
    default: return std::make_shared<MenuItem>();
    }
}

// Builds one item and appends it to the child of `root` named by `parentPath`
// (a menu, or a menu's submenu), found by name as the items are placed.
void add(MenuItem& root, const QStringList& parentPath, const QString& name, const QString& text, Kind kind = Kind::Command,
         bool autoEnable = true)
{
    MenuItem::Ptr item = make(kind);
    item->Name = name;
    item->AutoEnable = autoEnable;
    item->Text = text;
    item->Visible = true;
    // Ctrl+R belongs to "ReportRun" alone: the rescan item shows it only.
    if (kind != Kind::Separator && kind != Kind::Submenu && name != QLatin1String("ToolsRescanSchema"))
        item->Shortcut = QKeySequence(mbReportDesigner::KeyboardShortcut(name));
    MenuItem::Ptr parent;
    for (const QString& step : parentPath) {
        MenuItem::Ptr next;
        const auto& children = parent ? parent->Children() : root.Children();
        for (const auto& c : children)
            if (c->Name == step)
                next = c;
        if (!next)
            throw NilObjectException(QStringLiteral("mbReportDesigner: no menu ") + step);
        parent = next;
    }
    parent->Append(item);
}

void addMenu(MenuItem& root, const QString& name, const QString& text)
{
    auto menu = std::make_shared<MenuItem>();
    menu->Name = name;
    menu->AutoEnable = true;
    menu->Text = text;
    menu->Visible = true;
    root.Append(menu);
}

} // namespace

std::shared_ptr<mbReportDesigner> mbReportDesigner::ImplicitInstance()
{
    if (!gInstance) {
        auto bar = std::make_shared<mbReportDesigner>();
        gInstance = bar;
    }
    return gInstance;
}

void mbReportDesigner::ResetImplicitInstance() { gInstance.reset(); }
int mbReportDesigner::BuildCount() { return gBuilds; }

QString mbReportDesigner::KeyboardShortcut(const QString& itemName) { return shortcuts().value(itemName); }

mbReportDesigner::mbReportDesigner()
{
    Name = QStringLiteral("mbReportDesigner");
    ++gBuilds;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

void mbReportDesigner::Untitled0()
{
    const QString sep = QStringLiteral("-");
    const QStringList file{QStringLiteral("FileMenu")};
    addMenu(*this, file[0], mStrings::File());
    add(*this, file, QStringLiteral("FileNewWindow"), mStrings::New_Window());
    add(*this, file, QStringLiteral("FileConnect"), mStrings::Connect());
    add(*this, file, QStringLiteral("FileNew"), mStrings::New_());
    add(*this, file, QStringLiteral("FileOpen"), mStrings::Open());
    add(*this, file, QStringLiteral("FileClose"), mDesignerStrings::FileClose());
    add(*this, file, QStringLiteral("UntitledSeparator"), sep, Kind::Separator);
    add(*this, file, QStringLiteral("FileSave"), mStrings::Save());
    add(*this, file, QStringLiteral("FileSaveAs"), mStrings::Save_As());
    add(*this, file, QStringLiteral("FileExport"), mStrings::Export(), Kind::Submenu);
    const QStringList exports{file[0], QStringLiteral("FileExport")};
    add(*this, exports, QStringLiteral("ExportCSV"), QStringLiteral("CSV..."));
    add(*this, exports, QStringLiteral("ExportHTML"), mStrings::HTML());
    add(*this, exports, QStringLiteral("ExportPDF"), mStrings::PDF());
    add(*this, exports, QStringLiteral("FileExportSeparator"), sep, Kind::Separator);
    add(*this, exports, QStringLiteral("ExportPDFinEMail"), mStrings::Email_PDF());
    add(*this, file, QStringLiteral("UntitledSeparator3"), sep, Kind::Separator);
    add(*this, file, QStringLiteral("FileSchemaZapper"), mDesignerStrings::Schema_Zapper_());
    add(*this, file, QStringLiteral("UntitledSeparator0"), sep, Kind::Separator);
    add(*this, file, QStringLiteral("FilePrint"), mStrings::Print_2());
    add(*this, file, QStringLiteral("FilePageSetup"), mStrings::Page_Setup());
    add(*this, file, QStringLiteral("UntitledSeparator1"), sep, Kind::Separator);
    add(*this, file, QStringLiteral("FileQuit"), QStringLiteral("E&xit"), Kind::Quit);
}

void mbReportDesigner::Untitled1()
{
    const QString sep = QStringLiteral("-");
    const QStringList edit{QStringLiteral("EditMenu")};
    addMenu(*this, edit[0], mStrings::Edit());
    add(*this, edit, QStringLiteral("EditUndo"), mStrings::Undo());
    add(*this, edit, QStringLiteral("EditRedo"), mStrings::Redo());
    add(*this, edit, QStringLiteral("UntitledMenu1"), sep, Kind::Separator);
    add(*this, edit, QStringLiteral("EditCut"), mStrings::Cut(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditCopy"), mStrings::Copy(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditPaste"), mStrings::Paste(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    add(*this, edit, QStringLiteral("UntitledMenu0"), sep, Kind::Separator);
    add(*this, edit, QStringLiteral("EditSelectAll"), mStrings::Select_All());
    add(*this, edit, QStringLiteral("SepSettings"), sep, Kind::Separator);
    add(*this, edit, QStringLiteral("ToolsPreferences"), mDesignerStrings::Preferences_2(), Kind::Prefs);
}

void mbReportDesigner::Untitled2()
{
    const QStringList view{QStringLiteral("ViewMenu")};
    addMenu(*this, view[0], mStrings::View());
    add(*this, view, QStringLiteral("ViewTextBorders"), mStrings::Text_Borders());
    add(*this, view, QStringLiteral("ViewInvisibleItems"), mStrings::Invisible_Items());
}

void mbReportDesigner::Untitled3()
{
    const QString sep = QStringLiteral("-");
    const QStringList report{QStringLiteral("ReportMenu")};
    addMenu(*this, report[0], mDesignerStrings::Report_menu());
    add(*this, report, QStringLiteral("ReportDesign"), mStrings::Design());
    add(*this, report, QStringLiteral("ReportRun"), mStrings::Run());
    add(*this, report, QStringLiteral("UntitledSeparator2"), sep, Kind::Separator);
    add(*this, report, QStringLiteral("ReportRelations"), mStrings::Manage_Relations());
    add(*this, report, QStringLiteral("ReportBands"), mStrings::Bands_2());
    add(*this, report, QStringLiteral("ReportConstants_Editor"), QString::fromUtf8("Manage Constants\u2026"));
    add(*this, report, QStringLiteral("UntitledSeparator4"), sep, Kind::Separator);
    add(*this, report, QStringLiteral("ToolsHTMLPageLinks"), mStrings::Add_HTML_Page_Links());
    add(*this, report, QStringLiteral("UntitledSeparator5"), sep, Kind::Separator);
    add(*this, report, QStringLiteral("ReportFilterData"), mStrings::Filter_Data());
}

void mbReportDesigner::Untitled4()
{
    const QStringList tools{QStringLiteral("ToolsMenu")};
    addMenu(*this, tools[0], mStrings::Tools());
    add(*this, tools, QStringLiteral("ToolsRescanSchema"), mDesignerStrings::Rescan_Schema());
    add(*this, tools, QStringLiteral("ToolsStoredImages"), mStrings::Stored_Images_2());
}

void mbReportDesigner::Untitled5()
{
    const QStringList window{QStringLiteral("WindowMenu")};
    addMenu(*this, window[0], mStrings::Window());
    add(*this, window, QStringLiteral("WindowMinimize"), mStrings::Minimize());
    add(*this, window, QStringLiteral("WindowZoom"), mStrings::Zoom());
}

void mbReportDesigner::Untitled6()
{
    const QStringList help{QStringLiteral("HelpMenu")};
    addMenu(*this, help[0], mStrings::Help());
    add(*this, help, QStringLiteral("HelpAbout"), mDesignerStrings::About_Doriza_Designer(), Kind::About);
    add(*this, help, QStringLiteral("HelpReportDesignerHelp"), QStringLiteral("Report Designer Help"));
}
