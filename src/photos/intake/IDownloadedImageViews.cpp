/*
 * Holds the one registered pointer without owning it; null until SetCurrent is called.
 */
#include "photos/intake/IDownloadedImageViews.h"

namespace {

IDownloadedImageViews* gViews = nullptr;

} // namespace

IDownloadedImageViews* IDownloadedImageViews::Current() { return gViews; }

void IDownloadedImageViews::SetCurrent(IDownloadedImageViews* views) { gViews = views; }
