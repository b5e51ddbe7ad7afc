#include "photos/display/modPhotoEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace modPhotoEffects {

QImage AdjustPicture(const QImage& picture, int64_t brightness, int64_t contrast, bool greyScale)
{
    if (picture.isNull())
        return {};
    // Callers change what they get back, so even no adjustment is a copy.
    if (brightness == 0 && contrast == 0 && !greyScale)
        return picture.copy();
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const float b = float(std::clamp<int64_t>(brightness, -1000, 1000)) / 245.0f;
    const float c = float(std::clamp<int64_t>(contrast, -100, 100)) / 100.0f;
    // One table for both effects: each channel value maps the same way.
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        float x = float(v) + b * 255.0f;
        x = (x - 128.0f) * (1.0f + c) + 128.0f;
        table[size_t(v)] = uint8_t(std::clamp(std::lround(x), 0L, 255L));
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
