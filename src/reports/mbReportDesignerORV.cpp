#include "reports/mbReportDesignerORV.h"

#include "platform/AppleMenuItem.h"
#include "platform/OrvException.h"
#include "platform/QuitMenuItem.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QHash>
#include <QStringList>

namespace {

enum class Kind { Command, Separator, Submenu, Quit, About };

std::shared_ptr<mbReportDesignerORV> gInstance;
int gBuilds = 0;

const QHash<QString, QString>& shortcuts()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("FileNewWindow"), QStringLiteral("Ctrl+Shift+N")},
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
    case Kind::About: return std::make_shared<AppleMenuItem>();
    default: return std::make_shared<MenuItem>();
    }
}

// The child of `from` named `name`; the nil-object exception without one.
MenuItem::Ptr childNamed(const std::vector<MenuItem::Ptr>& children, const QString& name)
{
    for (const auto& c : children)
        if (c->Name == name)
            return c;
    throw NilObjectException(QStringLiteral("mbReportDesignerORV: no menu ") + name);
}

// Builds one item (name, automatic enabling, caption, visibility, shortcut)
// and appends it to the menu reached from the bar by `parentPath`.
void add(MenuItem& bar, const QStringList& parentPath, const QString& name, const QString& text, Kind kind = Kind::Command,
         bool autoEnable = true)
{
    MenuItem::Ptr item = make(kind);
    item->Name = name;
    item->AutoEnable = autoEnable;
    item->Text = text;
    item->Visible = kind != Kind::About;
    // Ctrl+R belongs to "ReportRun" alone: the rescan item shows it only.
    if (kind != Kind::Separator && kind != Kind::Submenu && name != QLatin1String("ToolsRescanSchema"))
        item->Shortcut = QKeySequence(mbReportDesignerORV::KeyboardShortcut(name));
    MenuItem::Ptr parent;
    for (const QString& step : parentPath)
        parent = childNamed(parent ? parent->Children() : bar.Children(), step);
    if (!parent)
        throw NilObjectException(QStringLiteral("mbReportDesignerORV: no parent for ") + name);
    parent->Append(item);
}

void addMenu(MenuItem& bar, const QString& name, const QString& text)
{
    auto menu = std::make_shared<MenuItem>();
    menu->Name = name;
    menu->AutoEnable = true;
    menu->Text = text;
    menu->Visible = true;
    bar.Append(menu);
}

const QString kSep = QStringLiteral("-");

} // namespace

std::shared_ptr<mbReportDesignerORV> mbReportDesignerORV::ImplicitInstance()
{
    if (!gInstance)
        gInstance = std::make_shared<mbReportDesignerORV>();
    return gInstance;
}

void mbReportDesignerORV::ResetImplicitInstance() { gInstance.reset(); }
int mbReportDesignerORV::BuildCount() { return gBuilds; }
QString mbReportDesignerORV::KeyboardShortcut(const QString& itemName) { return shortcuts().value(itemName); }

mbReportDesignerORV::mbReportDesignerORV()
{
    Name = QStringLiteral("mbReportDesignerORV");
    ++gBuilds;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

void mbReportDesignerORV::Untitled0()
{
    const QStringList file{QStringLiteral("FileMenu")};
    addMenu(*this, file[0], mStrings::File());
    add(*this, file, QStringLiteral("FileNewWindow"), mStrings::New_Window());
    add(*this, file, QStringLiteral("FileNew"), mStrings::New_());
    add(*this, file, QStringLiteral("FileOpen"), mStrings::Open());
    add(*this, file, QStringLiteral("FileClose"), mDesignerStrings::FileClose());
    add(*this, file, QStringLiteral("UntitledSeparator"), kSep, Kind::Separator);
    add(*this, file, QStringLiteral("FileSave"), mStrings::Save());
    add(*this, file, QStringLiteral("FileSaveAs"), mStrings::Save_As());
    add(*this, file, QStringLiteral("FileExport"), mStrings::Export(), Kind::Submenu);
    const QStringList exports{file[0], QStringLiteral("FileExport")};
    add(*this, exports, QStringLiteral("ExportCSV"), QStringLiteral("CSV..."));
    add(*this, exports, QStringLiteral("ExportHTML"), mStrings::HTML());
    add(*this, exports, QStringLiteral("ExportPDF"), mStrings::PDF());
    add(*this, exports, QStringLiteral("FileExportSeparator"), kSep, Kind::Separator);
    add(*this, exports, QStringLiteral("ExportPDFinEMail"), mStrings::Email_PDF());
    add(*this, file, QStringLiteral("UntitledSeparator3"), kSep, Kind::Separator);
    add(*this, file, QStringLiteral("UntitledSeparator0"), kSep, Kind::Separator);
    add(*this, file, QStringLiteral("FilePrint"), mStrings::Print_2());
    add(*this, file, QStringLiteral("FilePageSetup"), mStrings::Page_Setup());
    add(*this, file, QStringLiteral("UntitledSeparator1"), kSep, Kind::Separator);
    add(*this, file, QStringLiteral("FileQuit"), QStringLiteral("E&xit"), Kind::Quit);
}

void mbReportDesignerORV::Untitled1()
{
    const QStringList edit{QStringLiteral("EditMenu")};
    addMenu(*this, edit[0], mStrings::Edit());
    add(*this, edit, QStringLiteral("EditUndo"), mStrings::Undo());
    add(*this, edit, QStringLiteral("EditRedo"), mStrings::Redo());
    add(*this, edit, QStringLiteral("UntitledMenu1"), kSep, Kind::Separator);
    add(*this, edit, QStringLiteral("EditCut"), mStrings::Cut(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditCopy"), mStrings::Copy(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditPaste"), mStrings::Paste(), Kind::Command, false);
    add(*this, edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    add(*this, edit, QStringLiteral("UntitledMenu0"), kSep, Kind::Separator);
    add(*this, edit, QStringLiteral("EditSelectAll"), mStrings::Select_All());
    add(*this, edit, QStringLiteral("SepSettings"), kSep, Kind::Separator);
}

void mbReportDesignerORV::Untitled2()
{
    const QStringList view{QStringLiteral("ViewMenu")};
    addMenu(*this, view[0], mStrings::View());
    add(*this, view, QStringLiteral("ViewTextBorders"), mStrings::Text_Borders());
    add(*this, view, QStringLiteral("ViewInvisibleItems"), mStrings::Invisible_Items());
}

void mbReportDesignerORV::Untitled3()
{
    const QStringList report{QStringLiteral("ReportMenu")};
    addMenu(*this, report[0], mDesignerStrings::Report_menu());
    add(*this, report, QStringLiteral("ReportDesign"), mStrings::Design());
    add(*this, report, QStringLiteral("ReportRun"), mStrings::Run());
    add(*this, report, QStringLiteral("UntitledSeparator2"), kSep, Kind::Separator);
    add(*this, report, QStringLiteral("ReportRelations"), mStrings::Manage_Relations());
    add(*this, report, QStringLiteral("ReportBands"), mStrings::Bands_2());
    add(*this, report, QStringLiteral("ReportConstants_Editor"), QString::fromUtf8("Manage Constants\u2026"));
    add(*this, report, QStringLiteral("UntitledSeparator4"), kSep, Kind::Separator);
    add(*this, report, QStringLiteral("ToolsHTMLPageLinks"), mStrings::Add_HTML_Page_Links());
    add(*this, report, QStringLiteral("UntitledSeparator5"), kSep, Kind::Separator);
    add(*this, report, QStringLiteral("ReportFilterData"), mStrings::Filter_Data());
}

void mbReportDesignerORV::Untitled4()
{
    const QStringList tools{QStringLiteral("ToolsMenu")};
    addMenu(*this, tools[0], mStrings::Tools());
    add(*this, tools, QStringLiteral("ToolsRescanSchema"), mDesignerStrings::Rescan_Schema());
    add(*this, tools, QStringLiteral("ToolsStoredImages"), mStrings::Stored_Images_2());
}

void mbReportDesignerORV::Untitled5()
{
    const QStringList window{QStringLiteral("WindowMenu")};
    addMenu(*this, window[0], mStrings::Window());
    add(*this, window, QStringLiteral("WindowMinimize"), mStrings::Minimize());
    add(*this, window, QStringLiteral("WindowZoom"), mStrings::Zoom());
}

void mbReportDesignerORV::Untitled6()
{
    const QStringList help{QStringLiteral("HelpMenu")};
    addMenu(*this, help[0], mStrings::Help());
    add(*this, help, QStringLiteral("HelpAbout"), mDesignerStrings::About_Doriza_Designer(), Kind::About);
    add(*this, help, QStringLiteral("HelpReportDesignerHelp"), QStringLiteral("Report Designer Help"));
}
