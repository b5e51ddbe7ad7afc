#include "mainwindow/ProfileLibraryLinks.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "profiles/library/IShowProfileSync.h"
#include "profiles/library/WindProfiles.h"

#include <QVariant>

namespace ProfileLibraryLinks {

namespace {

// The profile half of the shared close step; runs the step installed before it first.
struct CloseStep {
    std::function<void()> before;
    void operator()() const
    {
        if (before)
            before();
        WindProfiles::CloseIfOpen();
    }
};

// The show window of the current document brings its copy of a profile up to date.
class CurrentShowSync : public IShowProfileSync {
public:
    void UpdateProfileInShow(const QString& name) override
    {
        if (auto* window = dynamic_cast<windMain*>(IDocumentWindow::Current()))
            window->UpdateProfileInShow(name);
    }
};

} // namespace

void Install()
{
    static CurrentShowSync showSync;
    IShowProfileSync::Register(&showSync);
    WindProfiles::SetMenuBarSource([] { return MenuBar1::ImplicitInstance(); });
    MainWindowDialogs::SetFactory(QStringLiteral("WindProfiles"), [](windMain&, const QVariantList&) {
        WindProfiles* window = WindProfiles::ImplicitInstance();
        window->raise();
        window->activateWindow();
        return QVariant(true);
    });
    auto& links = MainWindowServices::Current();
    if (links.CloseSharedLibraryWindows.target<CloseStep>())
        return;
    links.CloseSharedLibraryWindows = CloseStep{links.CloseSharedLibraryWindows};
}

} // namespace ProfileLibraryLinks
