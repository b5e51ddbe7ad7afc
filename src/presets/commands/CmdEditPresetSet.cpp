/*
 * Sends a set text change through the shared replace command with photos left out, then updates
 * the view's set text and list row from the written record.
 */
#include "presets/commands/CmdEditPresetSet.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetSet::CmdEditPresetSet(const std::shared_ptr<CPresetData_PresetInfo>& record, std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Set Text"), record, Photos::Left, QStringLiteral("CmdEditPresetSet"),
                           std::move(db))
{}

void CmdEditPresetSet::AfterWrite(const CPresetData_PresetInfo& written, bool undo)
{
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who())) {
        view->RefreshPresetSetText(written.GetUUID(), written.Scenery);
        view->SetListPresetRow(written);
        // A forward step stops at the one row set above; undo refreshes the list too.
        if (undo)
            view->RefreshListPresets();
    }
}
