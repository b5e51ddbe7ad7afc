/*
 * Registers the dialog table entry that edits the printer setup held by the report page's preview.
 */
#include "mainwindow/ReportWindowLinks.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/printing/PrinterSetup.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"

#include <QVariant>

namespace ReportWindowLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("PageSetupDialog"), [](windMain& window, const QVariantList&) {
        cntReportPreview* page = window.viewReportPreview();
        if (!page || !page->prevPreview)
            return QVariant();
        // This shared pointer keeps the setup alive until the dialog returns, even if the preview
        // drops its own.
        const std::shared_ptr<PrinterSetup> setup = page->prevPreview->GetPrinterSetup();
        if (!setup)
            return QVariant();
        // Declared before the call so that it spans the whole dialog.
        ModalWorkGuard hold;
        return QVariant(setup->PageSetupDialog(nullptr));
    });
}

} // namespace ReportWindowLinks
