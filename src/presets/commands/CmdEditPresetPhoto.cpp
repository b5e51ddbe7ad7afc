/*
 * Hands record, slot and action text to the shared photo command and supplies only the redraw of
 * that one slot.
 */
#include "presets/commands/CmdEditPresetPhoto.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"

CmdEditPresetPhoto::CmdEditPresetPhoto(const std::shared_ptr<CPresetData_PresetInfo>& record, int64_t photoNumber,
                                       const QString& actionText)
    : CmdEditPhotoBase(record, photoNumber, actionText, QStringLiteral("CmdEditPresetPhoto"))
{}

void CmdEditPresetPhoto::RefreshPhoto(const QString& uuid, int64_t photoNumber)
{
    // In a window without this view the redraw is skipped.
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who()))
        view->RefreshPresetPhoto(uuid, photoNumber);
}
