/*
 * Converts colours between the two text forms and QColor. The transparency byte is turned over on
 * the way to and from QColor, because the two scales run opposite ways.
 */
#include "platform/graphics/FwColor.h"

#include <QColor>

namespace {

bool allHex(QStringView digits)
{
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

QString hex2(uint8_t v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

std::optional<FwColor> FwColor::FromText(const QString& text)
{
    // The length check comes first because it makes text[0] and text[1] below valid for empty or
    // short input.
    if (text.size() != 8 && text.size() != 10)
        return std::nullopt;
    if (text[0] != QLatin1Char('&'))
        return std::nullopt;
    const QChar kind = text[1].toLower();
    if (kind != QLatin1Char('c') && kind != QLatin1Char('h'))
        return std::nullopt;
    const QStringView digits = QStringView(text).mid(2);
    if (!allHex(digits))
        return std::nullopt;
    // No ok flag is needed: the text is known to be 6 or 8 hex digits, which fit in 32 bits.
    const uint32_t v = digits.toUInt(nullptr, 16);
    if (kind == QLatin1Char('h'))
        return FromInteger(v); // AARRGGBB, or RRGGBB with alpha 0
    if (digits.size() == 6)
        return FwColor(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
    // Transparency is the lowest byte here but the highest in the &h form: &cFF800040 gives alpha
    // 0x40, while &hFF800040 gives alpha 0xFF and red 0x80.
    return FwColor(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

FwColor FwColor::FromText(const QString& text, FwColor fallback) { return FromText(text).value_or(fallback); }

QString FwColor::ToLiteralText() const { return QStringLiteral("&c") + hex2(mRed) + hex2(mGreen) + hex2(mBlue) + hex2(mAlpha); }

QString FwColor::ToHexText() const { return QStringLiteral("&h") + hex2(mAlpha) + hex2(mRed) + hex2(mGreen) + hex2(mBlue); }

FwColor FwColor::FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // QColor alpha 191 becomes transparency 64.
    return FwColor(uint8_t(rgb.red()), uint8_t(rgb.green()), uint8_t(rgb.blue()), uint8_t(255 - rgb.alpha()));
}

QColor FwColor::ToQColor() const { return QColor(mRed, mGreen, mBlue, 255 - mAlpha); }
