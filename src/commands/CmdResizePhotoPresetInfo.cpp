/*
 * Builds the command for one entry with resized photos; the base constructor reads the stored row
 * at once and keeps only differing columns.
 */
#include "commands/CmdResizePhotoPresetInfo.h"

#include "records/presets/CPresetData_PresetInfo.h"

std::shared_ptr<CmdResizePhotoPresetInfo> CmdResizePhotoPresetInfo::Create(std::shared_ptr<CPresetData_PresetInfo> record,
                                                                           std::shared_ptr<SQLiteDatabase> db)
{
    if (!record)
        return nullptr;
    return std::make_shared<CmdResizePhotoPresetInfo>(std::move(record), std::move(db));
}

// A string as third argument picks the base constructor that compares photos and uses `db` as
// given: null records an error instead of falling back to the open show.
CmdResizePhotoPresetInfo::CmdResizePhotoPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record,
                                                   std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset"), std::move(record), QStringLiteral("Edit Preset"), std::move(db))
{}
