/*
 * Gives the photo command base its refresh for channel entries: after a write, AfterWrite calls
 * RefreshPhoto with the entry's UUID and the photo slot.
 */
#include "presets/commands/CmdEditChannelPhoto.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"

CmdEditChannelPhoto::CmdEditChannelPhoto(const std::shared_ptr<CPresetData_PresetInfo>& record, int64_t photoNumber,
                                         const QString& actionText)
    : CmdEditPhotoBase(record, photoNumber, actionText, QStringLiteral("CmdEditChannelPhoto"))
{}

void CmdEditChannelPhoto::RefreshPhoto(const QString& uuid, int64_t photoNumber)
{
    // Without a presets view the refresh is skipped; the write stands.
    if (IPresetDocumentationView* view = PresetDocViews::Presets(Who()))
        view->RefreshChannelPhoto(uuid, photoNumber);
}
