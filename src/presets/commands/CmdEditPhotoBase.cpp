/*
 * Refreshes the views after a photo command has written its entry: first the photo through the
 * subclass's RefreshPhoto, then the swap-out view, unless a group has taken that over.
 */
#include "presets/commands/CmdEditPhotoBase.h"

#include "commands/ISwapOutView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPhotoBase::CmdEditPhotoBase(const std::shared_ptr<CPresetData_PresetInfo>& record, int64_t photoNumber,
                                   const QString& actionText, const QString& who)
    : CmdReplacePresetInfo(actionText, record, Photos::Compared, who), mPhotoNumber(photoNumber)
{}

void CmdEditPhotoBase::LeaveSwapOutToGroup(const std::vector<CommandPtr>& children)
{
    // Children of other kinds fail the cast and stay untouched, so a mixed group can be passed
    // whole.
    for (const CommandPtr& c : children)
        if (auto* photo = dynamic_cast<CmdEditPhotoBase*>(c.get()))
            photo->SetSwapOutRefreshedByGroup(true);
}

void CmdEditPhotoBase::AfterWrite(const CPresetData_PresetInfo& written, bool)
{
    RefreshPhoto(written.GetUUID(), mPhotoNumber);
    if (mSwapOutByGroup)
        return;
    if (ISwapOutView* swapOut = PresetDocViews::SwapOut(Who()))
        swapOut->Action_RefreshView();
}
