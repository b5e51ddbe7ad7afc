/*
 * Runs a preset edit through the shared replace command with photos compared as well, then has the
 * preset list redrawn.
 */
#include "presets/commands/CmdEditPresetInfo.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetInfo::CmdEditPresetInfo(const std::shared_ptr<CPresetData_PresetInfo>& record, std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset"), record, Photos::Compared, QStringLiteral("Edit Preset"), std::move(db))
{}

// Neither argument is needed, because the whole list is refreshed whichever row was written and in
// either direction.
void CmdEditPresetInfo::AfterWrite(const CPresetData_PresetInfo&, bool)
{
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who()))
        view->RefreshListPresets();
}
