/*
 * Collects one delete command per stored row of a preset and runs them as a single step.
 * AppendPreset reads the rows and fills the group, so it has to be called for each preset before
 * Execute. Both directions then rebuild the preset list once, after the children.
 */
#include "presets/commands/CmdGrpDeletePresetInfo.h"

#include "commands/IPresetDocumentationView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

namespace {

const QString kWho = QStringLiteral("CmdGrpDeletePresetInfo");

} // namespace

CmdGrpDeletePresetInfo::CmdGrpDeletePresetInfo(const QString& actionText, const QString& presetUUID)
    : CommandGroupBase(actionText), mPresetUUID(presetUUID)
{}

bool CmdGrpDeletePresetInfo::AppendPreset(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid, QString& error)
{
    if (uuid.isEmpty())
        return true;
    // One query finds the preset's own entry by UUID and its channel entries by PresetUUID, which
    // is why the same value is bound twice.
    const QString sql = QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE \"UUID\" = ? OR PresetUUID = ?");
    auto stmt = db->Prepare(sql);
    auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) {
        b.Text(0, uuid);
        b.Text(1, uuid);
    })
                   : nullptr;
    // Null when either the prepare or the select failed; no child has been appended by this call
    // at that point.
    if (!rs) {
        ShowDBQuery::LogSelectError(*db, sql);
        error = db->ErrorMessage();
        return false;
    }
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // Each row gets a record of its own, because each delete command is built around a
        // separate one.
        auto entry = std::make_shared<CPresetData_PresetInfo>(db, CPresetData_PresetInfo::kTableName);
        entry->LoadFromRecordSet(rs.get());
        AppendCommand(std::make_shared<CmdDeletePresetInfo>(entry));
    }
    return true;
}

void CmdGrpDeletePresetInfo::Execute()
{
    RunChildrenThen(true, [] {
        if (IPresetDocumentationView* view = PresetDocViews::Presets(kWho))
            view->UpdatePresetList();
    });
}

void CmdGrpDeletePresetInfo::Unexecute()
{
    RunChildrenThen(false, [this] {
        if (IPresetDocumentationView* view = PresetDocViews::Presets(kWho)) {
            view->UpdatePresetList();
            // Comes after the rebuild, so that the restored preset is in the list again when it is
            // selected.
            view->SelectPreset(mPresetUUID);
        }
    });
}
