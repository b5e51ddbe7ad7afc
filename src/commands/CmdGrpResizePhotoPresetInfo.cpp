/*
 * Runs the children forwards or backwards and hands Refresh to RunChildrenThen as the closing step
 * for both directions. Refresh reloads the current preset's own entry and its channel entries by
 * separate calls, and treats each view as optional, so a missing one doesn't stop the other.
 */
#include "commands/CmdGrpResizePhotoPresetInfo.h"

#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"

CmdGrpResizePhotoPresetInfo::CmdGrpResizePhotoPresetInfo(const QString& action) : CommandGroupBase(action) {}

void CmdGrpResizePhotoPresetInfo::Refresh()
{
    const QString who = QStringLiteral("CmdGrpResizePhotoPresetInfo");
    if (IPresetDocumentationView* view = IDocumentWindow::Require(who).viewPresetDocumentation()) {
        view->RefreshPresetInfo_CurrentPreset();
        view->RefreshChannelInfo_CurrentPreset();
    }
    if (ISwapOutView* swapOut = IDocumentWindow::Require(who).viewSwapOut())
        swapOut->Action_RefreshView();
}

void CmdGrpResizePhotoPresetInfo::Execute()
{
    RunChildrenThen(true, [this] { Refresh(); });
}

void CmdGrpResizePhotoPresetInfo::Unexecute()
{
    RunChildrenThen(false, [this] { Refresh(); });
}
