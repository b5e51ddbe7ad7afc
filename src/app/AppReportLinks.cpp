#include "app/AppReportLinks.h"

#include "app/dlogNameCopiedReportTemplate.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"

#include <QVariant>

namespace AppReportLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameCopiedReportTemplate"), [](windMain& window, const QVariantList& args) {
        dlogNameCopiedReportTemplate dialog(&window);
        const QString name = dialog.ShowDialog(args.value(0).toString());
        return QVariant(QVariantList{name, dlogNameCopiedReportTemplate::IsAcceptableTemplateName(name)});
    });
}

} // namespace AppReportLinks
