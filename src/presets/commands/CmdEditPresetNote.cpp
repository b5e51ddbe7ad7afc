/*
 * Passes a note change to the shared replace command with photos left out, then hands the written
 * notes to the documentation view and refreshes the swap-out view.
 */
#include "presets/commands/CmdEditPresetNote.h"

#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetData_PresetInfo.h"

CmdEditPresetNote::CmdEditPresetNote(const std::shared_ptr<CPresetData_PresetInfo>& record, std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Note Text"), record, Photos::Left, QStringLiteral("CmdEditPresetNote"),
                           std::move(db))
{}

void CmdEditPresetNote::AfterWrite(const CPresetData_PresetInfo& written, bool undo)
{
    (void)undo;
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who()))
        view->RefreshPresetNotesText(written.GetUUID(), written.Notes);
    // Looked up and tested on its own, so a missing documentation view doesn't keep this one from
    // refreshing.
    if (ISwapOutView* swapOut = PresetDocViews::SwapOut(Who()))
        swapOut->Action_RefreshView();
}
