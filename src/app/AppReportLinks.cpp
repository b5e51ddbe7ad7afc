#include "app/AppReportLinks.h"

#include "app/App.h"
#include "app/dlogAbout.h"
#include "app/dlogNameCopiedReportTemplate.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "reports/ReportTemplateFolder.h"
#include "reports/dlogManageReports.h"
#include "reports/kit/ReportKitDialogs.h"

#include <QPointer>
#include <QVariant>

QString App::ReportTemplatesFolder() const { return ReportTemplateFolder::FolderFor(ProgramFolder()); }

namespace AppReportLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameCopiedReportTemplate"), [](windMain& window, const QVariantList& args) {
        dlogNameCopiedReportTemplate dialog(&window);
        const QString name = dialog.ShowDialog(args.value(0).toString());
        return QVariant(QVariantList{name});
    });
    // The template manager works on the window's show and the program's
    // template folder; the reports view lists what it changed at the next
    // refresh of its list.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogManageReports"), [](windMain& window, const QVariantList&) {
        QPointer<windMain> show(&window);
        dlogManageReports dialog(
            window.ShowDB(), App::instance().ReportTemplatesFolder(),
            [show] {
                if (show)
                    show->MakeShowDocumentDirty();
            },
            &window);
        dialog.ShowDialog();
        return QVariant();
    });
    // The report designer's Help > About shows the program's own about box.
    ReportKitDialogs::SetFactory(QStringLiteral("dlogAbout"), [](QWidget*, const QVariantList&) {
        dlogAbout::ImplicitInstance()->exec();
        return QVariant();
    });
}

} // namespace AppReportLinks
