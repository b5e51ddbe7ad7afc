#include "app/AppReportLinks.h"

#include "app/dlogAbout.h"
#include "app/dlogNameCopiedReportTemplate.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "reports/kit/ReportKitDialogs.h"

#include <QVariant>

namespace AppReportLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameCopiedReportTemplate"), [](windMain& window, const QVariantList& args) {
        dlogNameCopiedReportTemplate dialog(&window);
        const QString name = dialog.ShowDialog(args.value(0).toString());
        return QVariant(QVariantList{name, dlogNameCopiedReportTemplate::IsAcceptableTemplateName(name)});
    });
    // The report designer's Help > About shows the program's own about box.
    ReportKitDialogs::SetFactory(QStringLiteral("dlogAbout"), [](QWidget*, const QVariantList&) {
        dlogAbout::ImplicitInstance()->exec();
        return QVariant();
    });
}

} // namespace AppReportLinks
