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
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset"), std::move(record), QStringLiteral("Edit Preset"),
                           QStringLiteral("the photos are not restored."))
{}
