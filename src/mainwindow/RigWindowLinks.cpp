#include "mainwindow/RigWindowLinks.h"

#include "commands/IDocumentWindow.h"
#include "db/IShowDataDeleteObserver.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "rig/dlogDuplicateFixtures.h"
#include "rig/dlogPatch.h"
#include "rig/dlogUpdateFromPatch.h"
#include "rig/windDeletingPatchData.h"

#include <QVariant>

namespace RigWindowLinks {

namespace {

// The deletes run on the main thread; only the patch data has a notice window.
class DeleteObserver : public IShowDataDeleteObserver {
public:
    void ShowNotice(Notice notice) override
    {
        if (notice != Notice::PatchData)
            return;
        windDeletingPatchData* window = windDeletingPatchData::ImplicitInstance();
        window->show();
        window->raise();
    }
    void CloseNotice(Notice notice) override
    {
        if (notice != Notice::PatchData)
            return;
        if (windDeletingPatchData* window = windDeletingPatchData::OpenInstance())
            window->close();
    }
    void LogImportText(const QString& text, bool always) override
    {
        if (auto* window = dynamic_cast<windMain*>(IDocumentWindow::Current()))
            window->LogImportText(text, always);
    }
};

} // namespace

void Install()
{
    static DeleteObserver observer;
    ShowDBTools::SetShowDataDeleteObserver(&observer);

    MainWindowDialogs::SetFactory(QStringLiteral("dlogPatch"), [](windMain& window, const QVariantList&) {
        dlogPatch* dialog = dlogPatch::ImplicitInstance();
        dialog->setParent(&window, dialog->windowFlags());
        dialog->exec();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogDuplicateFixtures"), [](windMain& window, const QVariantList&) {
        dlogDuplicateFixtures dialog(&window);
        dialog.SetPositionsFiller([&window](KEPopupMenu* popup) { window.BuildPositionsPopup(popup, QString()); });
        dialog.exec();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUpdateFromPatch"), [](windMain& window, const QVariantList&) {
        dlogUpdateFromPatch dialog(&window);
        const auto state = dialog.ShowUpdateFromConsolePatchDlog(&window, window.GetConsoleDataFormat());
        return state ? QVariant::fromValue(*state) : QVariant();
    });
}

} // namespace RigWindowLinks
