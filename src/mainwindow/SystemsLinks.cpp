#include "mainwindow/SystemsLinks.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "rig/dlogNameSystem.h"

#include <QVariant>

namespace SystemsLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameSystem"), [](windMain& window, const QVariantList&) {
        dlogNameSystem::ImplicitInstance(&window)->exec();
        return QVariant(true);
    });
}

} // namespace SystemsLinks
