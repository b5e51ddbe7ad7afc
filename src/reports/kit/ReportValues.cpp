/*
 * Converts the loosely typed values of records into text, numbers, Booleans and dates. Each
 * conversion looks at the variant's stored type first and falls back to a neutral answer (empty,
 * 0, false or none) for nothing. Integer and Boolean build on Number, and Number and Date read
 * strings and bytes through Text.
 */
#include "reports/kit/ReportValues.h"

#include "platform/text/FwText.h"

#include <cmath>
#include <limits>

namespace ReportValues {

namespace {

bool isInteger(const QVariant& v)
{
    // Bool is left out on purpose: Text must give "True" or "False" for it, and Number has its own
    // branch.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

bool isFloating(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// Casting a double outside the 64-bit range is undefined, so the ends are cut off first. The limit
// 9.2e18 lies just below 2^63 (about 9.223e18); anything from there on becomes the largest
// integer. In between, -2.7 gives -2.
int64_t clampedInteger(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(std::trunc(d));
}

} // namespace

bool IsNothing(const QVariant& value) { return !value.isValid() || value.isNull(); }

QString Text(const QVariant& value)
{
    if (IsNothing(value))
        return {};
    if (isInteger(value))
        return value.toString();
    if (isFloating(value))
        return fw::Str(value.toDouble());
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}

double Number(const QVariant& value)
{
    if (IsNothing(value))
        return 0;
    if (isInteger(value) || isFloating(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return fw::Val(Text(value));
    return 0;
}

int64_t Integer(const QVariant& value)
{
    // Integers skip the route through double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    if (isInteger(value))
        return value.toLongLong();
    return clampedInteger(Number(value));
}

bool Boolean(const QVariant& value)
{
    if (IsNothing(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return fw::TextEquals(text, QStringLiteral("True")) || fw::Val(text) != 0;
    }
    return Number(value) != 0;
}

std::optional<QDateTime> Date(const QVariant& value)
{
    if (IsNothing(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    // The first valid moment of the day in local time, which need not be midnight where a clock
    // change skips it.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QString text = Text(value).trimmed();
    // Each form must match the whole trimmed text, so a text without seconds fails the first form
    // and is taken by the second.
    for (const char* form : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(text, QLatin1String(form));
        if (d.isValid())
            return d;
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

} // namespace ReportValues
