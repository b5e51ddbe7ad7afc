#include "common/modAppGlobals.h"

#include "platform/runtime/DebugLog.h"

namespace modAppGlobals {

bool DebugLogEnabled = true;
int64_t SavedPhotoZoomLeft = 0;
int64_t SavedPhotoZoomTop = 0;
int64_t SavedPhotoZoomWidth = 0;
int64_t SavedPhotoZoomHeight = 0;
int64_t SavedPhotoZoomSplitterPosition = 0;
bool SavedHUDVisible = true;
int64_t SavedHUDLayoutMode = 1;

void WriteDebugLog(const QString& message, bool always)
{
    if (always || DebugLogEnabled)
        DebugLog::write(message);
}

bool HasSavedPhotoZoomBounds()
{
    if (SavedPhotoZoomTop != 0 || SavedPhotoZoomLeft != 0)
        return true;
    return SavedPhotoZoomWidth != 0 && SavedPhotoZoomHeight != 0;
}

} // namespace modAppGlobals
