#include "devices/camera/CDSVideoFormat.h"

#include <QLocale>

#include <cmath>

namespace {

// The one frame time (about 23.976 frames a second) that film carries after
// its 3:2 pulldown is removed.
constexpr int64_t kPULLDOWN_REMOVED_FRAME_TIME = 417083;

QString suffix(int64_t bitCount)
{
    switch (bitCount) {
    case 16: return QStringLiteral(" - 8 bit 4:2:2 YUV");
    case 20: return QStringLiteral(" - 10 bit 4:2:2 YUV");
    case 30: return QStringLiteral(" - 10 bit 4:4:4 RGB");
    default: return QStringLiteral(" - ") + QString::number(bitCount) + QStringLiteral(" bits");
    }
}

// At most two decimals, no trailing zeros; a whole number when the fraction is
// no more than a hundredth. Always with a point, whatever the user's locale,
// because the text is stored in the preferences.
QString rateText(double rate)
{
    const QLocale c = QLocale::c();
    if (rate - std::floor(rate) > 0.01) {
        QString text = c.toString(rate, 'f', 2);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    }
    return c.toString(rate, 'f', 0);
}

} // namespace

QString CDSVideoFormat::FormatDescription() const
{
    const double rate = AvgTimePerFrame != 0 ? 10000000.0 / static_cast<double>(AvgTimePerFrame) : 0.0;
    const QString rateString = rateText(rate);
    const QString bits = suffix(BitCount);
    const QString size
        = QStringLiteral("(") + QString::number(Width) + QStringLiteral(" x ") + QString::number(Height) + QStringLiteral(")");
    switch (Height) {
    case 486:
        if (AvgTimePerFrame == kPULLDOWN_REMOVED_FRAME_TIME)
            return QStringLiteral("NTSC ") + size + QStringLiteral(" - (3:2 pulldown removal) ") + rateString + bits;
        return QStringLiteral("NTSC ") + size + QStringLiteral(" ") + rateString + bits;
    case 576: return QStringLiteral("PAL ") + size + QStringLiteral(" ") + rateString + bits;
    case 720: return QStringLiteral("HD 720p ") + rateString + bits;
    case 1080:
        if (rate < 25.0 || rate >= 50.0)
            return QStringLiteral("HD 1080p ") + rateString + bits;
        return QStringLiteral("HD 1080i ") + rateString + bits;
    case 1556: return QStringLiteral("2K 1556p ") + rateString + bits;
    default:
        return QString::number(Height) + QStringLiteral(" x ") + QString::number(Width) + QStringLiteral(" ") + rateString + bits;
    }
}

int CDSVideoFormat::Operator_Compare(const CDSVideoFormat* other) const
{
    if (!other)
        return 1;
    return Header() == other->Header() ? 0 : 1;
}
