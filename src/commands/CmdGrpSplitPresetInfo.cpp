#include "commands/CmdGrpSplitPresetInfo.h"

#include "commands/IDocumentWindow.h"
#include "presets/IPresetDocumentationView.h"
#include "presets/ISwapOutView.h"

namespace {
const QString kWho = QStringLiteral("CmdGrpSplitPresetInfo");
}

CmdGrpSplitPresetInfo::CmdGrpSplitPresetInfo(const QString& action) : CommandGroupBase(action) {}

void CmdGrpSplitPresetInfo::Execute()
{
    CommandGroupBase::Execute();
    if (mPresetUUID.isEmpty())
        return;
    if (IPresetDocumentationView* view = IDocumentWindow::Require(kWho).viewPresetDocumentation()) {
        view->UpdatePresetList();
        view->SelectPreset(mPresetUUID);
    }
    if (ISwapOutView* swapOut = IDocumentWindow::Require(kWho).viewSwapOut())
        swapOut->Action_RefreshView();
}

void CmdGrpSplitPresetInfo::Unexecute()
{
    CommandGroupBase::Unexecute();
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
