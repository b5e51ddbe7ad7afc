#pragma once

#include <QImage>
#include <cstdint>

// The one adjustment every photo display applies: brightness at strength
// brightness / 245, then contrast at contrast / 100, then, when asked, grey by
// the NTSC/PAL luma weights. Always a new picture, never sharing the input's
// pixels; a null one stays null. Any thread: it touches no shared state.
namespace modPhotoEffects {

QImage AdjustPicture(const QImage& picture, int64_t brightness, int64_t contrast, bool greyScale);

// The strengths the two effects are applied at: brightness / 245 and
// contrast / 100, as stored (a hand-made annotation may hold any value).
float BrightnessStrength(int64_t brightness);
float ContrastStrength(int64_t contrast);

} // namespace modPhotoEffects
