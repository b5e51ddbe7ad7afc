#include "presets/commands/CmdDeletePresetInfo.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdDeletePresetInfo::CmdDeletePresetInfo(const std::shared_ptr<CPresetData_PresetInfo>& record)
    : CommandBase(QStringLiteral("Delete Preset"))
{
    if (record)
        mPresetInfo = std::shared_ptr<CPresetData_PresetInfo>(static_cast<CPresetData_PresetInfo*>(record->Clone().release()));
}

void CmdDeletePresetInfo::Execute()
{
    ClearErrorState();
    if (!mPresetInfo)
        return;
    const auto& db = mPresetInfo->Database();
    if (db) {
        // The record does not map Console_UID; it is kept here so undo restores it.
        auto stmt = db->Prepare(QStringLiteral("SELECT Console_UID FROM PresetData_PresetInfo WHERE \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, mPresetInfo->GetUUID()); }) : nullptr;
        mConsoleUID = rs && rs->RecordCount() > 0 ? rs->IdxField(1)->Value() : QVariant();
    }
    // Undo stores the row again whole: its photos must be in hand first.
    mPresetInfo->ReadAllImages();
    mPresetInfo->Delete();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
}

void CmdDeletePresetInfo::Unexecute()
{
    ClearErrorState();
    if (!mPresetInfo)
        return;
    mPresetInfo->Save();
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        return;
    }
    if (!mConsoleUID.isNull()) {
        auto stmt = mPresetInfo->Database()->Prepare(
            QStringLiteral("UPDATE PresetData_PresetInfo SET Console_UID = ? WHERE \"UUID\" = ?"));
        const bool ok = stmt && stmt->Execute([&](SQLiteBinder& b) {
            b.Variant(0, mConsoleUID);
            b.Text(1, mPresetInfo->GetUUID());
        });
        if (!ok)
            ErrorMsg(mPresetInfo->Database()->ErrorMessage());
    }
}
