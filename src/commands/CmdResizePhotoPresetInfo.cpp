#include "commands/CmdResizePhotoPresetInfo.h"

#include "common/modAppGlobals.h"
#include "records/presets/CPresetData_PresetInfo.h"

std::shared_ptr<CmdResizePhotoPresetInfo> CmdResizePhotoPresetInfo::Create(std::shared_ptr<CPresetData_PresetInfo> record,
                                                                           std::shared_ptr<SQLiteDatabase> db)
{
    if (!record)
        return nullptr;
    auto command = std::make_shared<CmdResizePhotoPresetInfo>(std::move(record), std::move(db));
    if (!command->OldStateRead()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("CmdResizePhotoPresetInfo.Create - the stored entry ") + command->EntryUUID()
                                         + QStringLiteral(" could not be read: ") + command->OldStateFailure(),
                                     true);
        return nullptr;
    }
    return command;
}

CmdResizePhotoPresetInfo::CmdResizePhotoPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record,
                                                   std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset"), std::move(record), QStringLiteral("Edit Preset"), std::move(db))
{}
