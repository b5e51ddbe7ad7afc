#include "reports/ReportPageEntries.h"

#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "reports/dlogChooseReportType.h"
#include "reports/dlogReportOptions_CueMoves.h"
#include "reports/dlogReportOptions_ScrollerMove.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/designer/IPageSetup.h"

#include <QStringList>
#include <QVariant>

namespace {

// The open show's sequence IDs as the show window lists them: the window
// keeps the list up to date after every import, so it is not read again here.
QStringList showSequenceIDs()
{
    const IConsoleDataViewDocument* document = IConsoleDataViewDocument::Current();
    return document ? document->ConsoleDataSequences() : QStringList();
}

} // namespace

void InstallReportPageEntries()
{
    PageSetups::InstallPrinterSetups();
    ReportKitDialogs::SetFactory(QStringLiteral("dlogChooseReportType"), [](QWidget* parent, const QVariantList&) {
        dlogChooseReportType dialog(parent);
        return QVariant(dialog.ShowDialog());
    });
    ReportKitDialogs::SetFactory(QStringLiteral("dlogReportOptions_CueMoves"), [](QWidget* parent, const QVariantList&) {
        dlogReportOptions_CueMoves dialog(showSequenceIDs(), parent);
        return QVariant(dialog.ShowDialog());
    });
    ReportKitDialogs::SetFactory(QStringLiteral("dlogReportOptions_ScrollerMove"), [](QWidget* parent, const QVariantList&) {
        dlogReportOptions_ScrollerMove dialog(showSequenceIDs(), parent);
        return QVariant(dialog.ShowDialog());
    });
}
