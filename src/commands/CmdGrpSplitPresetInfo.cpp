/*
 * Runs the children that split a preset entry and leaves the preset view with a fitting selection.
 * Both directions tie the children to their added entries first, then differ only in the closing
 * step: do selects the preset in mPresetUUID, undo clears the selection. That UUID must be set for
 * either refresh to happen.
 */
#include "commands/CmdGrpSplitPresetInfo.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"

namespace {
const QString kWho = QStringLiteral("CmdGrpSplitPresetInfo");
}

CmdGrpSplitPresetInfo::CmdGrpSplitPresetInfo(const QString& action) : CommandGroupBase(action) {}

void CmdGrpSplitPresetInfo::Execute()
{
    // A channel moved to a new entry the show refused would be listed nowhere.
    CmdAddPresetInfo::TieToAddedPresets(mCommandList);
    RunChildrenThen(true, [this] { RefreshAfterSplit(); });
}

void CmdGrpSplitPresetInfo::RefreshAfterSplit()
{
    // An empty UUID skips the swap-out view too, not just the selection.
    if (mPresetUUID.isEmpty())
        return;
    if (IPresetDocumentationView* view = IDocumentWindow::Require(kWho).viewPresetDocumentation()) {
        // The list is rebuilt before the selection, so that an entry the split has just added can
        // be found in it.
        view->UpdatePresetList();
        view->SelectPreset(mPresetUUID);
    }
    if (ISwapOutView* swapOut = IDocumentWindow::Require(kWho).viewSwapOut())
        swapOut->Action_RefreshView();
}

void CmdGrpSplitPresetInfo::Unexecute()
{
    CmdAddPresetInfo::TieToAddedPresets(mCommandList);
    RunChildrenThen(false, [this] { RefreshAfterUndo(); });
}

void CmdGrpSplitPresetInfo::RefreshAfterUndo()
{
    if (mPresetUUID.isEmpty())
        return;
    if (IPresetDocumentationView* view = IDocumentWindow::Require(kWho).viewPresetDocumentation()) {
        view->UpdatePresetList();
        // The entry that was selected no longer exists.
        view->UserActionDispatch(QStringLiteral("Deselect All Presets"));
    }
    if (ISwapOutView* swapOut = IDocumentWindow::Require(kWho).viewSwapOut())
        swapOut->Action_RefreshView();
}
