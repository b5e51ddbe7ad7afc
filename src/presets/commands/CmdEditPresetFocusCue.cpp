/*
 * Replaces a preset entry's row with its photos left out of the comparison, then brings the
 * presets view up to date from the written record.
 */
#include "presets/commands/CmdEditPresetFocusCue.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetFocusCue::CmdEditPresetFocusCue(const std::shared_ptr<CPresetData_PresetInfo>& record,
                                             std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Focus Cue Text"), record, Photos::Left,
                           QStringLiteral("CmdEditPresetFocusCue"), std::move(db))
{}

// Execute and undo need no separate paths, since the texts come from the record handed in.
void CmdEditPresetFocusCue::AfterWrite(const CPresetData_PresetInfo& written, bool undo)
{
    (void)undo;
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who())) {
        view->RefreshPresetFocusCueText(written.GetUUID(), written.Cue);
        view->RefreshPresetSetText(written.GetUUID(), written.Scenery);
        // The row is set before the list is refreshed, so the refresh works with the new values.
        view->SetListPresetRow(written);
        view->RefreshListPresets();
    }
}
