#include "photos/display/modPhotoEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace modPhotoEffects {

// Computed in double precision and then rounded once to single precision;
// no bound is applied.
float BrightnessStrength(int64_t brightness) { return float(double(brightness) / 245.0); }
float ContrastStrength(int64_t contrast) { return float(double(contrast) / 100.0); }

QImage AdjustPicture(const QImage& picture, int64_t brightness, int64_t contrast, bool greyScale)
{
    if (picture.isNull())
        return {};
    // Callers change what they get back, so even no adjustment is a copy.
    if (brightness == 0 && contrast == 0 && !greyScale)
        return picture.copy();
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const float b = BrightnessStrength(brightness);
    const float c = ContrastStrength(contrast);
    // One table for both effects: each channel value maps the same way.
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        float x = float(v) + b * 255.0f;
        x = (x - 128.0f) * (1.0f + c) + 128.0f;
        // A channel value lies in 0 to 255 whatever the strengths made of it.
        table[size_t(v)] = uint8_t(std::lround(std::clamp(x, 0.0f, 255.0f)));
    }
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            int r = table[size_t(qRed(p))], g = table[size_t(qGreen(p))], bl = table[size_t(qBlue(p))];
            if (greyScale)
                r = g = bl = int(std::lround(0.299 * r + 0.587 * g + 0.114 * bl));
            line[x] = qRgba(r, g, bl, qAlpha(p));
        }
    }
    return out;
}

} // namespace modPhotoEffects
