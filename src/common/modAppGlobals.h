#pragma once

#include <QString>
#include <cstdint>

// Program-wide state that lives for one run: the debug-log switch and the
// placement remembered by the two photo zoom windows (main thread only).
namespace modAppGlobals {

extern bool DebugLogEnabled;
extern int64_t SavedPhotoZoomLeft;
extern int64_t SavedPhotoZoomTop;
extern int64_t SavedPhotoZoomWidth;
extern int64_t SavedPhotoZoomHeight;
extern int64_t SavedPhotoZoomSplitterPosition;
extern bool SavedHUDVisible;
extern int64_t SavedHUDLayoutMode;

// Writes one entry to the debug log, exactly as given, from any thread.
void WriteDebugLog(const QString& message, bool always = true);

bool HasSavedPhotoZoomBounds();

} // namespace modAppGlobals
