#include "presets/commands/CmdDeletePresetInfo.h"

#include "records/activerecord/StoredRowMark.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdDeletePresetInfo::CmdDeletePresetInfo(const std::shared_ptr<CPresetData_PresetInfo>& record)
    : CommandBase(QStringLiteral("Delete Preset"))
{
    if (record)
        mPresetInfo = std::shared_ptr<CPresetData_PresetInfo>(static_cast<CPresetData_PresetInfo*>(record->Clone().release()));
}

void CmdDeletePresetInfo::Execute()
{
    if (!mPresetInfo)
        return;
    // Undo stores the row again whole: its photos must be in hand first, and
    // the row's NULLs, which it gives back as NULL (read with the photos, which
    // the entry's own load leaves out, so that no photo counts as NULL).
    mPresetInfo->KeepStoredNulls();
    mPresetInfo->KE_ActiveRecord_Base::Load();
    mPresetInfo->ReadAllImages();
    mPresetInfo->Delete();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
}

void CmdDeletePresetInfo::Unexecute()
{
    if (!mPresetInfo)
        return;
    // The row comes back with every mapped value; the unmapped Console_UID stays NULL.
    // A redo rolled back after its delete left the record marked new while the
    // show still holds the row: that row is written over, not stored twice.
    MatchStoredRow(*mPresetInfo);
    mPresetInfo->Save();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
}
