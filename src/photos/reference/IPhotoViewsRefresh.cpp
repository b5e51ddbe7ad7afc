/*
 * Holds the one registered views pointer, without owning it, for Current to answer.
 */
#include "photos/reference/IPhotoViewsRefresh.h"

namespace {
IPhotoViewsRefresh* gCurrent = nullptr;
}

IPhotoViewsRefresh* IPhotoViewsRefresh::Current() { return gCurrent; }
void IPhotoViewsRefresh::SetCurrent(IPhotoViewsRefresh* views) { gCurrent = views; }
