#include "commands/CmdResizePhotoPresetInfo.h"

#include "common/modAppGlobals.h"
#include "db/ShowDBTools.h"
#include "records/CPresetData_PresetInfo.h"

std::shared_ptr<CmdResizePhotoPresetInfo> CmdResizePhotoPresetInfo::Create(std::shared_ptr<CPresetData_PresetInfo> record)
{
    if (!record)
        return nullptr;
    auto command = std::make_shared<CmdResizePhotoPresetInfo>(std::move(record));
    const auto& old = command->mOldPresetInfo;
    if (old->Error() || old->IsNew()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("CmdResizePhotoPresetInfo.Create - the stored entry ") + old->GetUUID()
                                         + QStringLiteral(" could not be read: ")
                                         + (old->Error() ? old->ErrorMessage() : QStringLiteral("no such row")),
                                     true);
        return nullptr;
    }
    return command;
}

CmdResizePhotoPresetInfo::CmdResizePhotoPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record)
    : CommandBase(QStringLiteral("Edit Preset")), mNewPresetInfo(std::move(record))
{
    if (!mNewPresetInfo)
        return;
    mOldPresetInfo = std::make_shared<CPresetData_PresetInfo>(mNewPresetInfo->GetUUID(), ShowDBTools::GetShowDB(),
                                                              CPresetData_PresetInfo::kTableName);
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}

void CmdResizePhotoPresetInfo::Execute()
{
    ClearErrorState();
    if (!mNewPresetInfo)
        return;
    mNewPresetInfo->Save();
    if (mNewPresetInfo->Error())
        ErrorMsg(mNewPresetInfo->ErrorMessage());
}

void CmdResizePhotoPresetInfo::Unexecute()
{
    ClearErrorState();
    if (!mOldPresetInfo)
        return;
    // A stored copy that was never read holds no photos: writing it would
    // wipe the entry.
    if (mOldPresetInfo->IsNew()) {
        ErrorMsg(QStringLiteral("Edit Preset - the stored entry ") + mOldPresetInfo->GetUUID()
                 + QStringLiteral(" could not be read, so the photos are not restored."));
        return;
    }
    mOldPresetInfo->Save();
    if (mOldPresetInfo->Error())
        ErrorMsg(mOldPresetInfo->ErrorMessage());
}
