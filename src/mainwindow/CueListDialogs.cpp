/*
 * Installs two modal cue list dialogs in the main window's table, each built on the stack for one
 * showing and gone once its entry has answered.
 */
#include "mainwindow/CueListDialogs.h"

#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "cues/cuelist/dlogSelectCue.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"

namespace CueListDialogs {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogSelectCue"), [](windMain& window, const QVariantList&) {
        dlogSelectCue dialog;
        return QVariant(dialog.ShowDialog(&window));
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogCueListColumnSelect"), [](windMain& window, const QVariantList&) {
        dlogCueListColumnSelect dialog(window.viewCueList());
        dialog.ShowModalWithin(&window);
        // True however the dialog was closed, so it tells the caller nothing about the choice.
        return QVariant(true);
    });
}

} // namespace CueListDialogs
