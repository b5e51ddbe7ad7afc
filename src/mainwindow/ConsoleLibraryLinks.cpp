/*
 * Installs a dialog table entry that brings the console profile library window to the front, and
 * adds closing that window to the shared close step.
 */
#include "mainwindow/ConsoleLibraryLinks.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "rig/console/windConsoleProfiles.h"

#include <QVariant>

namespace ConsoleLibraryLinks {

namespace {

// The console half of the shared close step; runs the step installed before it first.
struct CloseStep {
    // Empty when no step was installed earlier; calling an empty std::function would throw, hence
    // the test before the call.
    std::function<void()> before;
    void operator()() const
    {
        if (before)
            before();
        windConsoleProfiles::ImplicitInstance()->close();
    }
};

} // namespace

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("windConsoleProfiles"), [](windMain&, const QVariantList&) {
        windConsoleProfiles* window = windConsoleProfiles::ImplicitInstance();
        window->raise();
        window->activateWindow();
        return QVariant(true);
    });
    auto& links = MainWindowServices::Current();
    // A CloseStep already in place means Install has run, and wrapping it again would only
    // lengthen the chain.
    if (links.CloseSharedLibraryWindows.target<CloseStep>())
        return;
    links.CloseSharedLibraryWindows = CloseStep{links.CloseSharedLibraryWindows};
}

} // namespace ConsoleLibraryLinks
