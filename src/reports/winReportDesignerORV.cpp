#include "reports/winReportDesignerORV.h"

#include "platform/prompts/Prompts.h"
#include "reports/ORV_DesignerCC.h"
#include "reports/ReportTemplateFileType.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QCloseEvent>

winReportDesignerORV::winReportDesignerORV(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("winReportDesignerORV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Report Designer"));
    resize(1024, 768);
    mDesigner = new ORV_DesignerCC(this);
    mDesigner->setObjectName(QStringLiteral("ctlDesigner"));
    setCentralWidget(mDesigner);
    // Styles the user saved since the program started are offered too; a
    // broken styles file leaves the styles held as they were.
    try {
        PAF_PrintKit::LoadStyles();
    } catch (const std::exception&) {
    }
}

winReportDesignerORV::~winReportDesignerORV() { releaseData(); }

void winReportDesignerORV::OpenDocument(const FolderItem& file)
{
    FolderItem chosen = file;
    if (!chosen.IsValid() || !chosen.Exists()) {
        const QString path = Prompts::instance().OpenFile(
            mStrings::Load_Report(), QString(),
            {{ReportTemplateFileType()->Name, {QStringLiteral("*") + ReportTemplateFileType()->Extensions}}});
        if (path.isEmpty())
            return;
        chosen = FolderItem(path);
    }
    mDocumentFile = chosen;
    mDesigner->OpenReport(chosen, CurrentORVReport);
    setWindowModified(false);
}

void winReportDesignerORV::Show()
{
    show();
    raise();
}

void winReportDesignerORV::closeEvent(QCloseEvent* event)
{
    releaseData();
    QMainWindow::closeEvent(event);
}

void winReportDesignerORV::releaseData()
{
    if (mDesigner && mDesigner->oDBWrapper) {
        mDesigner->oDBWrapper->Close();
        mDesigner->oDBWrapper.reset();
    }
    CurrentORVReport.reset();
}
