/*
 * Builds one menu bar tree and hands the same shared object to every caller of ImplicitInstance.
 * The constructor runs seven steps in the order File, Edit, View, Report, Tools, Window, Help, and
 * each passes the bar and the KeyboardShortcut function to DesignerMenuBuilder. Shortcut texts
 * come from a constant table keyed by item name, which can be read while the bar is still under
 * construction. The shared pointer and the build counter are plain globals without a lock.
 */
#include "reports/kit/designer/mbReportDesigner.h"

#include "reports/kit/designer/DesignerMenuBuilder.h"

#include <QHash>

namespace {

// Holds a reference of its own, so the bar outlives the windows that use it and lasts until the
// program ends.
std::shared_ptr<mbReportDesigner> gInstance;
int gBuilds = 0;

// The table is a function-local static: it is built on the first lookup, not at program start, and
// later calls get the same one by reference.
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

} // namespace

std::shared_ptr<mbReportDesigner> mbReportDesigner::ImplicitInstance()
{
    if (!gInstance) {
        auto bar = std::make_shared<mbReportDesigner>();
        gInstance = bar;
    }
    return gInstance;
}

int mbReportDesigner::BuildCount() { return gBuilds; }

QString mbReportDesigner::KeyboardShortcut(const QString& itemName) { return shortcuts().value(itemName); }

mbReportDesigner::mbReportDesigner()
{
    Name = QStringLiteral("mbReportDesigner");
    // Counted before the menus are built and for any construction, so an attempt that throws, or a
    // bar made without ImplicitInstance, counts too.
    ++gBuilds;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

// KeyboardShortcut is static, so its address is an ordinary function pointer that can be called
// without a bar.
void mbReportDesigner::Untitled0() { DesignerMenuBuilder::FileMenu(*this, &KeyboardShortcut, true); }
void mbReportDesigner::Untitled1() { DesignerMenuBuilder::EditMenu(*this, &KeyboardShortcut, true); }
void mbReportDesigner::Untitled2() { DesignerMenuBuilder::ViewMenu(*this, &KeyboardShortcut); }
void mbReportDesigner::Untitled3() { DesignerMenuBuilder::ReportMenu(*this, &KeyboardShortcut); }
void mbReportDesigner::Untitled4() { DesignerMenuBuilder::ToolsMenu(*this, &KeyboardShortcut); }
void mbReportDesigner::Untitled5() { DesignerMenuBuilder::WindowMenu(*this, &KeyboardShortcut); }
void mbReportDesigner::Untitled6() { DesignerMenuBuilder::HelpMenu(*this, &KeyboardShortcut, true); }
