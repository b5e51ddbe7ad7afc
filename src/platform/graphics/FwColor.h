#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QColor;

// The framework's colour: red, green, blue and a transparency byte in which
// 0 is opaque and 255 fully transparent (the inverse of QColor's alpha).
// Its texts are "&cRRGGBB" / "&cRRGGBBAA" (the literal form) and
// "&hRRGGBB" / "&hAARRGGBB" (the integer form); its integer is 0xAARRGGBB.
class FwColor {
public:
    constexpr FwColor() = default;
    constexpr FwColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 0)
        : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha)
    {}

    static constexpr FwColor FromInteger(uint32_t value)
    {
        return FwColor(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24));
    }
    constexpr uint32_t ToInteger() const
    {
        return (uint32_t(mAlpha) << 24) | (uint32_t(mRed) << 16) | (uint32_t(mGreen) << 8) | uint32_t(mBlue);
    }

    // Reads "&c" followed by 6 or 8 hex digits (RRGGBB[AA]) or "&h" followed by
    // 6 or 8 (RRGGBB or AARRGGBB); prefix and digits in either case. Anything
    // else gives no colour.
    static std::optional<FwColor> FromText(const QString& text);
    static FwColor FromText(const QString& text, FwColor fallback);

    // "&cRRGGBBAA", upper-case digits.
    QString ToLiteralText() const;
    // "&hAARRGGBB", upper-case digits.
    QString ToHexText() const;

    static FwColor FromQColor(const QColor& color);
    QColor ToQColor() const;

    constexpr uint8_t Red() const { return mRed; }
    constexpr uint8_t Green() const { return mGreen; }
    constexpr uint8_t Blue() const { return mBlue; }
    constexpr uint8_t Alpha() const { return mAlpha; }

    friend constexpr bool operator==(const FwColor&, const FwColor&) = default;

private:
    uint8_t mRed = 0;
    uint8_t mGreen = 0;
    uint8_t mBlue = 0;
    uint8_t mAlpha = 0;
};
