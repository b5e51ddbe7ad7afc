#include "reports/kit/layout/PrintStyle.h"

#include "platform/FwText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace PAF_PrintKit {

namespace {

// The member's text form: what decides whether the member sets its field.
QString textOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return {};
    }
}

bool readBool(const QJsonValue& v, const QString& text)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return fw::TextEquals(text, QStringLiteral("True")) || fw::Val(text) != 0;
}

double readDouble(const QJsonValue& v, const QString& text)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return fw::Val(text);
}

int64_t readInteger(const QJsonValue& v, const QString& text)
{
    if (!v.isDouble())
        return v.isBool() ? (v.toBool() ? 1 : 0) : fw::ValInt(text);
    const double d = v.toDouble();
    if (std::isnan(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(d);
}

FwColor readColor(const QJsonValue& v, const QString& text, FwColor fallback)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d >= 0 && d <= 4294967295.0)
            return FwColor::FromInteger(uint32_t(d));
        return fallback;
    }
    return FwColor::FromText(text, fallback);
}

QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

PrintStyle::PrintStyle(const QJsonObject& record)
{
    // Each field in table order, set only by a member whose text is not empty.
    auto member = [&](const char* name, auto&& apply) {
        const QJsonValue v = record.value(QLatin1String(name));
        const QString text = textOf(v);
        if (!text.isEmpty())
            apply(v, text);
    };
    member("Bold", [&](const QJsonValue& v, const QString& t) { Bold = readBool(v, t); });
    member("CornerHeight", [&](const QJsonValue& v, const QString& t) { CornerHeight = readDouble(v, t); });
    member("CornerWidth", [&](const QJsonValue& v, const QString& t) { CornerWidth = readDouble(v, t); });
    member("FillColor", [&](const QJsonValue& v, const QString& t) { FillColor = readColor(v, t, FillColor); });
    member("Italic", [&](const QJsonValue& v, const QString& t) { Italic = readBool(v, t); });
    member("LineColor", [&](const QJsonValue& v, const QString& t) { LineColor = readColor(v, t, LineColor); });
    member("LineWidth", [&](const QJsonValue& v, const QString& t) { LineWidth = readDouble(v, t); });
    member("Name", [&](const QJsonValue&, const QString& t) { Name = t; });
    member("TextAlign", [&](const QJsonValue&, const QString& t) { TextAlign = t; });
    member("TextColor", [&](const QJsonValue& v, const QString& t) { TextColor = readColor(v, t, TextColor); });
    member("TextFont", [&](const QJsonValue&, const QString& t) { TextFont = t; });
    member("TextSize", [&](const QJsonValue& v, const QString& t) { TextSize = readInteger(v, t); });
    member("Type", [&](const QJsonValue&, const QString& t) { Type = t; });
    member("Underline", [&](const QJsonValue& v, const QString& t) { Underline = readBool(v, t); });
    member("name", [&](const QJsonValue&, const QString& t) { Name = t; });
}

OrderedJsonObject PrintStyle::SerializeJSON(const PrintStyle& style)
{
    OrderedJsonObject out;
    out.insert(QStringLiteral("Bold"), boolText(style.Bold));
    out.insert(QStringLiteral("CornerHeight"), numberText(style.CornerHeight));
    out.insert(QStringLiteral("CornerWidth"), numberText(style.CornerWidth));
    out.insert(QStringLiteral("FillColor"), style.FillColor.ToHexText());
    out.insert(QStringLiteral("Italic"), boolText(style.Italic));
    out.insert(QStringLiteral("LineColor"), style.LineColor.ToHexText());
    out.insert(QStringLiteral("LineWidth"), numberText(style.LineWidth));
    out.insert(QStringLiteral("Name"), style.Name);
    out.insert(QStringLiteral("TextAlign"), style.TextAlign);
    out.insert(QStringLiteral("TextColor"), style.TextColor.ToHexText());
    out.insert(QStringLiteral("TextFont"), style.TextFont);
    out.insert(QStringLiteral("TextSize"), QString::number(style.TextSize));
    out.insert(QStringLiteral("Type"), style.Type);
    out.insert(QStringLiteral("Underline"), boolText(style.Underline));
    return out;
}

bool PrintStyle::CompareAllButName(const PrintStyle& other) const
{
    return Bold == other.Bold && CornerHeight == other.CornerHeight && CornerWidth == other.CornerWidth
           && FillColor == other.FillColor && Italic == other.Italic && LineColor == other.LineColor
           && LineWidth == other.LineWidth && fw::TextEquals(TextAlign, other.TextAlign) && TextColor == other.TextColor
           && fw::TextEquals(TextFont, other.TextFont) && TextSize == other.TextSize && Underline == other.Underline
           && fw::TextEquals(Type, other.Type);
}

} // namespace PAF_PrintKit
