#include "reports/kit/layout/PrintItemJSON.h"

#include "platform/FwText.h"
#include "platform/OrvException.h"

#include <cmath>
#include <limits>

namespace PAF_PrintKit::PrintItemJSON {

namespace {

bool present(const QJsonValue& v) { return !v.isUndefined() && !v.isNull(); }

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
    const QJsonValue v = object.value(QLatin1String(name));
    if (v.isDouble())
        return std::isfinite(v.toDouble()) ? v.toDouble() : fallback;
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        const QString text = v.toString().trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok && std::isfinite(d) ? d : fallback;
    }
    return fallback;
}

int64_t Whole(const QJsonObject& object, const char* name, int64_t fallback)
{
    if (!present(object.value(QLatin1String(name))))
        return fallback;
    const double d = Number(object, name, double(fallback));
    if (d >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(std::trunc(d));
}

bool Boolean(const QJsonObject& object, const char* name, bool fallback)
{
    const QJsonValue v = object.value(QLatin1String(name));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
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

} // namespace PAF_PrintKit::PrintItemJSON
