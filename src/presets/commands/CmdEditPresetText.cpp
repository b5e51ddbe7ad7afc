/*
 * Sends a preset text change through the shared replace command with photos left out, then brings
 * the preset list up to date.
 */
#include "presets/commands/CmdEditPresetText.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetText::CmdEditPresetText(const std::shared_ptr<CPresetData_PresetInfo>& record, std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Text"), record, Photos::Left, QStringLiteral("CmdEditPresetText"),
                           std::move(db))
{}

void CmdEditPresetText::AfterWrite(const CPresetData_PresetInfo& written, bool undo)
{
    (void)undo;
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who())) {
        // The row receives the written record before the list refresh, the same way for a forward
        // step and an undo.
        view->SetListPresetRow(written);
        view->RefreshListPresets();
    }
}
