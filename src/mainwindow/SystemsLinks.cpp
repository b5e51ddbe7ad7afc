/*
 * Registers one factory for each of four rig dialogs in the main window's dialog table. A factory
 * ignores its argument list, shows its dialog over the given window and answers with a QVariant
 * once the dialog returns.
 */
#include "mainwindow/SystemsLinks.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "rig/dlogManagePositions.h"
#include "rig/dlogNameSystem.h"
#include "rig/dlogSystems.h"
#include "rig/dlogUniverses.h"

#include <QVariant>

namespace SystemsLinks {

void Install()
{
    // A new dialog for every opening, gone when it closes.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogManagePositions"), [](windMain& window, const QVariantList&) {
        dlogManagePositions dialog(&window);
        // The answer here comes from the dialog itself; the other entries answer true however the
        // dialog was closed.
        return QVariant(dialog.ShowManagePositionsDialog(&window));
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUniverses"), [](windMain& window, const QVariantList&) {
        dlogUniverses dialog(&window);
        dialog.exec();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogSystems"), [](windMain& window, const QVariantList&) {
        dlogSystems dialog(&window);
        dialog.ShowSystemsDialog(&window);
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameSystem"), [](windMain& window, const QVariantList&) {
        // The instance comes from the dialog class instead of being a local of this call.
        dlogNameSystem::ImplicitInstance(&window)->exec();
        return QVariant(true);
    });
}

} // namespace SystemsLinks
