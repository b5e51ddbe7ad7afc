/*
 * Runs channel photo changes as one step and refreshes the views once at the end, in the same way
 * for both directions.
 */
#include "presets/commands/CmdGrpEditChannelPhoto.h"

#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"
#include "presets/commands/CmdEditPhotoBase.h"
#include "presets/commands/PresetDocViews.h"

namespace {

const QString kWho = QStringLiteral("CmdGrpEditChannelPhoto");

} // namespace

CmdGrpEditChannelPhoto::CmdGrpEditChannelPhoto(const QString& actionText) : CommandGroupBase(actionText) {}

void CmdGrpEditChannelPhoto::run(bool forward)
{
    // Must precede the children, or each photo child could still refresh the swap-out view itself.
    CmdEditPhotoBase::LeaveSwapOutToGroup(mCommandList);
    RunChildrenThen(forward, [this] {
        if (IPresetDocumentationView* view = PresetDocViews::Presets(kWho)) {
            // The photo number counts only together with a preset UUID; without one the view
            // reloads the preset it is showing.
            if (mPresetUUID.isEmpty())
                view->RefreshChannelInfo_CurrentPreset();
            else
                view->RefreshChannelInfo(mPresetUUID, mPhotoNumber);
        }
        if (ISwapOutView* swapOut = PresetDocViews::SwapOut(kWho))
            swapOut->Action_RefreshView();
    });
}

void CmdGrpEditChannelPhoto::Execute() { run(true); }

void CmdGrpEditChannelPhoto::Unexecute() { run(false); }
