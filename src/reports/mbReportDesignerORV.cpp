/*
 * Builds the program designer's menu bar once and hands the same tree to every caller of
 * ImplicitInstance. The constructor fills it menu by menu through DesignerMenuBuilder, passing
 * this class's own shortcut function.
 */
#include "reports/mbReportDesignerORV.h"

#include "reports/kit/designer/DesignerMenuBuilder.h"
#include "reports/kit/designer/mbReportDesigner.h"

namespace {

std::shared_ptr<mbReportDesignerORV> gInstance;
int gBuilds = 0;

} // namespace

std::shared_ptr<mbReportDesignerORV> mbReportDesignerORV::ImplicitInstance()
{
    // The pointer is set only after the constructor returns, so a build that throws leaves it
    // null.
    if (!gInstance)
        gInstance = std::make_shared<mbReportDesignerORV>();
    return gInstance;
}

// A caller that still holds the old bar keeps it alive; the next request builds another.
void mbReportDesignerORV::ResetImplicitInstance() { gInstance.reset(); }
int mbReportDesignerORV::BuildCount() { return gBuilds; }
// The kit bar's shortcuts, less the Connect item this bar does not have.
QString mbReportDesignerORV::KeyboardShortcut(const QString& itemName)
{
    return itemName == QLatin1String("FileConnect") ? QString() : mbReportDesigner::KeyboardShortcut(itemName);
}

mbReportDesignerORV::mbReportDesignerORV()
{
    Name = QStringLiteral("mbReportDesignerORV");
    // Counted before the menus are made, so a build that fails part-way counts too.
    ++gBuilds;
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

// KeyboardShortcut here is this class's version, which blanks "FileConnect" and passes other names
// to the kit's.
void mbReportDesignerORV::Untitled0() { DesignerMenuBuilder::FileMenu(*this, &KeyboardShortcut, false); }
void mbReportDesignerORV::Untitled1() { DesignerMenuBuilder::EditMenu(*this, &KeyboardShortcut, false); }
void mbReportDesignerORV::Untitled2() { DesignerMenuBuilder::ViewMenu(*this, &KeyboardShortcut); }
void mbReportDesignerORV::Untitled3() { DesignerMenuBuilder::ReportMenu(*this, &KeyboardShortcut); }
void mbReportDesignerORV::Untitled4() { DesignerMenuBuilder::ToolsMenu(*this, &KeyboardShortcut); }
void mbReportDesignerORV::Untitled5() { DesignerMenuBuilder::WindowMenu(*this, &KeyboardShortcut); }
void mbReportDesignerORV::Untitled6() { DesignerMenuBuilder::HelpMenu(*this, &KeyboardShortcut, false); }
