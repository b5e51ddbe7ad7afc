#include "presets/CmdEditPresetChannel.h"

#include "db/ShowDBTools.h"
#include "records/CPresetData_PresetInfo.h"

CmdEditPresetChannel::CmdEditPresetChannel(std::shared_ptr<CPresetData_PresetInfo> record)
    : CommandBase(QStringLiteral("Edit Channel Note Text")), mNewPresetInfo(std::move(record))
{
    if (!mNewPresetInfo)
        return;
    mOldPresetInfo = std::make_shared<CPresetData_PresetInfo>(mNewPresetInfo->GetUUID(), ShowDBTools::GetShowDB(),
                                                              CPresetData_PresetInfo::kTableName);
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}

void CmdEditPresetChannel::Execute()
{
    ClearErrorState();
    if (!mNewPresetInfo)
        return;
    mNewPresetInfo->Save();
    if (mNewPresetInfo->Error())
        ErrorMsg(mNewPresetInfo->ErrorMessage());
}

void CmdEditPresetChannel::Unexecute()
{
    ClearErrorState();
    if (!mOldPresetInfo)
        return;
    // A stored copy that was never read holds only defaults: writing it would
    // blank the entry.
    if (mOldPresetInfo->IsNew()) {
        ErrorMsg(QStringLiteral("Edit Channel - the stored entry ") + mOldPresetInfo->GetUUID()
                 + QStringLiteral(" could not be read, so the change is not undone."));
        return;
    }
    mOldPresetInfo->Save();
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}
