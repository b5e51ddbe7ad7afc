/*
 * Sends a change of the unused flag through the shared replace command with photos left out, then
 * shows the written flag in the view and its list.
 */
#include "presets/commands/CmdEditPresetUnusedFlag.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetUnusedFlag::CmdEditPresetUnusedFlag(const std::shared_ptr<CPresetData_PresetInfo>& record,
                                                 std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Unused Flag"), record, Photos::Left,
                           QStringLiteral("CmdEditPresetUnusedFlag"), std::move(db))
{}

void CmdEditPresetUnusedFlag::AfterWrite(const CPresetData_PresetInfo& written, bool undo)
{
    (void)undo;
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who())) {
        // Both calls take UUID and flag from the written record, so undo needs no branch; the list
        // refresh comes after them.
        view->RefreshPresetUnusedFlag(written.GetUUID(), written.PresetUnused);
        view->SetListPresetUnusedFlag(written.GetUUID(), written.PresetUnused);
        view->RefreshListPresets();
    }
}
