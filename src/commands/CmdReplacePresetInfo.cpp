#include "commands/CmdReplacePresetInfo.h"

#include "db/ShowDBTools.h"
#include "records/CPresetData_PresetInfo.h"

CmdReplacePresetInfo::CmdReplacePresetInfo(const QString& actionText, std::shared_ptr<CPresetData_PresetInfo> record,
                                           const QString& who, const QString& notUndone)
    : CommandBase(actionText), mNewPresetInfo(std::move(record)), mWho(who), mNotUndone(notUndone)
{
    if (!mNewPresetInfo)
        return;
    mOldPresetInfo = std::make_shared<CPresetData_PresetInfo>(mNewPresetInfo->GetUUID(), ShowDBTools::GetShowDB(),
                                                              CPresetData_PresetInfo::kTableName);
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}

void CmdReplacePresetInfo::Execute()
{
    ClearErrorState();
    if (!mNewPresetInfo)
        return;
    mNewPresetInfo->Save();
    if (mNewPresetInfo->Error())
        ErrorMsg(mNewPresetInfo->ErrorMessage());
}

void CmdReplacePresetInfo::Unexecute()
{
    ClearErrorState();
    if (!mOldPresetInfo)
        return;
    // A stored copy that was never read holds only defaults (no photos, no
    // notes): writing it would blank the entry.
    if (mOldPresetInfo->IsNew()) {
        ErrorMsg(mWho + QStringLiteral(" - the stored entry ") + mOldPresetInfo->GetUUID()
                 + QStringLiteral(" could not be read, so ") + mNotUndone);
        return;
    }
    mOldPresetInfo->Save();
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}
