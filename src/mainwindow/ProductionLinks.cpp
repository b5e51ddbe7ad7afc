/*
 * Registers two entries in the main window's dialog table and one Debug menu action, with the
 * count entry and the menu action sharing one helper.
 */
#include "mainwindow/ProductionLinks.h"

#include "common/diagnostics/DebugMenuItem.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "production/dlogProductionInfo.h"
#include "production/windCountOutput.h"

namespace ProductionLinks {

namespace {

QVariant openCountWindow()
{
    auto* window = new windCountOutput();
    window->show();
    return QVariant(true);
}

} // namespace

void Install()
{
    // Without a dialog instance the entry answers an invalid QVariant; true comes back only after
    // ShowModal has returned.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogProductionInfo"), [](windMain& window, const QVariantList&) {
        dlogProductionInfo* dialog = dlogProductionInfo::ImplicitInstance(&window);
        if (!dialog)
            return QVariant();
        dialog->ShowModal();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("windCountOutput"),
                                  [](windMain&, const QVariantList&) { return openCountWindow(); });
    DebugMenuItem::SetAction(QStringLiteral("Counting"), [] { openCountWindow(); });
}

} // namespace ProductionLinks
