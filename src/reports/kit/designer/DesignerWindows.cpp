/*
 * Registers three window openers by name with the dialog factory. The preferences window runs
 * modally on the stack and answers whether it was accepted; the other two are created on the heap
 * and return at once.
 */
#include "reports/kit/designer/DesignerWindows.h"

#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/designer/winImageViewer.h"
#include "reports/kit/designer/winPreferences.h"
#include "reports/kit/designer/winReportDesigner.h"

void InstallDesignerWindows()
{
    if (!PreferencesModule::PrefsLoaded())
        PreferencesModule::LoadPrefs();
    ReportKitDialogs::SetFactory(QStringLiteral("winPreferences"), [](QWidget* parent, const QVariantList&) {
        winPreferences window(parent);
        return QVariant(window.exec() == QDialog::Accepted);
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winImageViewer"), [](QWidget*, const QVariantList&) {
        auto* window = new winImageViewer();
        // The window gets no parent and the pointer is not kept, so closing it is what frees it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return QVariant();
    });
    ReportKitDialogs::SetFactory(QStringLiteral("winReportDesigner"), [](QWidget*, const QVariantList&) {
        auto* window = new winReportDesigner();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return QVariant(true);
    });
}
