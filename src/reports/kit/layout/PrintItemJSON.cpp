/*
 * Turns members of template JSON into typed values, with a fallback for members that cannot be
 * used. Number, Whole, Integer and Position share finiteNumber, so they read numbers, Booleans and
 * numeric texts alike; Text, Boolean and Color test the JSON type themselves. Wrong structure is
 * treated more strictly than a wrong value: Object and Position throw, and ReadFrame has Describe
 * name the item for the message.
 */
#include "reports/kit/layout/PrintItemJSON.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/document/RKT_Doriza.h"
#include "reports/kit/layout/PrintItem.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit::PrintItemJSON {

namespace {

bool present(const QJsonValue& v) { return !v.isUndefined() && !v.isNull(); }

double held(double d) { return std::clamp(d, -kNumberLimit, kNumberLimit); }

// The value as a finite number, or none when it does not read as one.
std::optional<double> finiteNumber(const QJsonValue& v)
{
    if (v.isDouble())
        return std::isfinite(v.toDouble()) ? std::optional(v.toDouble()) : std::nullopt;
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        const QString text = v.toString().trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString Text(const QJsonObject& object, const char* name, const QString& fallback)
{
    const QJsonValue v = object.value(QLatin1String(name));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return fw::Str(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return fallback;
}

double Number(const QJsonObject& object, const char* name, double fallback)
{
    const std::optional<double> d = finiteNumber(object.value(QLatin1String(name)));
    // Only a value that was read is held to the limit, 5000000 becoming 1000000; the fallback is
    // returned as given.
    return d ? held(*d) : fallback;
}

int64_t Whole(const QJsonObject& object, const char* name, int64_t fallback)
{
    // Returns early so that a missing member gives the fallback exactly, without a detour through
    // double.
    if (!present(object.value(QLatin1String(name))))
        return fallback;
    return int64_t(std::trunc(Number(object, name, double(fallback))));
}

int64_t Integer(const QJsonObject& object, const char* name, int64_t fallback)
{
    const std::optional<double> d = finiteNumber(object.value(QLatin1String(name)));
    // Not held to kNumberLimit: 5000000 stays as it is here, while Whole would give 1000000.
    return d ? RKT_Doriza::SaturatedInteger(*d) : fallback;
}

bool Boolean(const QJsonObject& object, const char* name, bool fallback)
{
    const QJsonValue v = object.value(QLatin1String(name));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    // Only the two words count; a text such as "1" gives the fallback.
    if (v.isString()) {
        const QString text = v.toString().trimmed();
        if (fw::TextEquals(text, QStringLiteral("True")))
            return true;
        if (fw::TextEquals(text, QStringLiteral("False")))
            return false;
    }
    return fallback;
}

FwColor Color(const QJsonObject& object, const char* name, FwColor fallback)
{
    const QJsonValue v = object.value(QLatin1String(name));
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The range is checked before the cast, because converting a double outside 32 bits is
        // undefined. 4294967295 is 0xFFFFFFFF, the largest colour.
        return d >= 0 && d <= 4294967295.0 ? FwColor::FromInteger(uint32_t(d)) : fallback;
    }
    if (v.isString())
        return FwColor::FromText(v.toString().trimmed(), fallback);
    return fallback;
}

QJsonObject Object(const QJsonValue& value, const QString& what)
{
    if (!value.isObject())
        throw TypeMismatchException(QStringLiteral("A %1 of the report template is not a JSON object.").arg(what));
    return value.toObject();
}

QString Describe(const QJsonObject& object)
{
    const QString type = Text(object, "type");
    const QString uid = Text(object, "uid");
    // An object with type "image" and uid "logo" reads as: image item "logo". Without either it is
    // just: item.
    QString text = type.isEmpty() ? QStringLiteral("item") : QStringLiteral("%1 item").arg(type);
    if (!uid.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(uid);
    return text;
}

std::optional<std::array<double, 4>> Position(const QJsonObject& object, const QString& item)
{
    const QJsonValue v = object.value(QLatin1String("position"));
    if (!present(v))
        return std::nullopt;
    if (!v.isArray())
        throw TypeMismatchException(QStringLiteral("The \"position\" of the %1 is not an array.").arg(item));
    const QJsonArray a = v.toArray();
    if (a.size() < 4)
        throw OutOfBoundsException(QStringLiteral("The \"position\" of the %1 holds fewer than 4 numbers.").arg(item));
    // Each element is read as a number the way a member is: a text such as
    // "10" gives 10, anything unreadable 0.
    std::array<double, 4> out{};
    // Elements after the fourth are ignored. [10, "20", null, 5] gives 10, 20, 0 and 5.
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = held(finiteNumber(a[i]).value_or(0));
    return out;
}

void ReadFrame(PrintItem& item, const QJsonObject& object)
{
    // Position throws before the first assignment, so the item gets all four values or keeps its
    // old frame.
    if (const auto p = Position(object, Describe(object))) {
        item.Left = (*p)[0];
        item.Top = (*p)[1];
        item.Width = (*p)[2];
        item.Height = (*p)[3];
    }
}

} // namespace PAF_PrintKit::PrintItemJSON
