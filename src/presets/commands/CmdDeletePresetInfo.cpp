#include "presets/commands/CmdDeletePresetInfo.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/presets/CPresetData_PresetInfo.h"

namespace {

const QString kWho = QStringLiteral("Delete Preset");

} // namespace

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
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        return;
    }
    mDeleted = mPresetInfo->IsNew();
    if (!mDeleted)
        ErrorMsg(kWho + QStringLiteral(" - the entry ") + mPresetInfo->GetUUID()
                 + QStringLiteral(" is no longer in the show, so nothing is deleted."));
}

void CmdDeletePresetInfo::Unexecute()
{
    ClearErrorState();
    if (!mPresetInfo)
        return;
    if (!mDeleted) {
        ErrorMsg(kWho + QStringLiteral(" - the entry ") + mPresetInfo->GetUUID()
                 + QStringLiteral(" was not deleted, so it is not restored."));
        return;
    }
    mPresetInfo->Save();
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        return;
    }
    mDeleted = false;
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
