#include "reports/ReportPageEntries.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "reports/dlogChooseReportType.h"
#include "reports/dlogReportOptions_CueMoves.h"
#include "reports/dlogReportOptions_ScrollerMove.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/designer/IPageSetup.h"

#include <QStringList>
#include <QVariant>

namespace {

// The open show's sequence IDs in the show's sequence order, as the show
// window lists them.
QStringList showSequenceIDs()
{
    QStringList ids;
    const std::shared_ptr<RecordSet> rs = ShowDBTools::ShowDBSelect(
        QStringLiteral("SELECT SequenceID FROM \"CueList\" GROUP BY SequenceID ORDER BY MIN(SequenceIndex), SequenceID"));
    if (!rs)
        return ids;
    while (!rs->AfterLastRow()) {
        if (const DatabaseField* f = rs->Field(QStringLiteral("SequenceID")))
            ids << f->StringValue();
        rs->MoveNext();
    }
    return ids;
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
