/*
 * Runs the gathered additions or takes them back, then refreshes whichever of the two views
 * exists. Both directions tie the children to their added preset entries before running them,
 * because the ties decide which children may act. Refresh is handed to RunChildrenThen as the
 * closing step.
 */
#include "commands/CmdGrpAddPresetInfo.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"

CmdGrpAddPresetInfo::CmdGrpAddPresetInfo(const QString& action) : CommandGroupBase(action) {}

void CmdGrpAddPresetInfo::Refresh()
{
    const QString who = QStringLiteral("CmdGrpAddPresetInfo");
    if (IPresetDocumentationView* view = IDocumentWindow::Require(who).viewPresetDocumentation())
        view->UpdatePresetList();
    if (ISwapOutView* swapOut = IDocumentWindow::Require(who).viewSwapOut())
        swapOut->Action_RefreshView();
}

void CmdGrpAddPresetInfo::Execute()
{
    CmdAddPresetInfo::TieToAddedPresets(mCommandList);
    RunChildrenThen(true, [this] { Refresh(); });
}

void CmdGrpAddPresetInfo::Unexecute()
{
    CmdAddPresetInfo::TieToAddedPresets(mCommandList);
    RunChildrenThen(false, [this] { Refresh(); });
}
