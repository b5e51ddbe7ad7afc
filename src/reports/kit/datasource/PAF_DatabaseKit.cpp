/*
 * Helper functions for the data-source classes: a menu of aggregates, a popup search,
 * value-to-text conversion, tolerant or strict reading of stored JSON, and a thread check. The
 * JSON readers differ in how they fail: RequiredMember, JsonList and JsonRecord raise, while
 * JsonText and JsonInteger fall back to a default. They keep no state between calls.
 */
#include "reports/kit/datasource/PAF_DatabaseKit.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QThread>
#include <QTime>

#include <cmath>

namespace PAF_DatabaseKit {

MenuItem::Ptr BuildAggregateMenu()
{
    MenuItem::Ptr root = MenuItem::Make();
    for (const char* text : {"", "avg", "count", "max", "min", "sum"})
        root->Append(MenuItem::Make(QString::fromLatin1(text)));
    return root;
}

int FindPopupRow(const QComboBox* popup, const QString& text)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.FindPopupRow"));
    for (int row = 0; row < popup->count(); ++row)
        if (fw::TextEquals(popup->itemText(row), text))
            return row;
    return -1;
}

QString RuntimeValueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    // Booleans become digits here because the text is compared in a query; JsonText writes "True"
    // and "False" instead.
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A date without a time becomes the start of its day, so it has the same shape as a date-time.
    case QMetaType::QDate: return value.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole numbers go through an integer so that they print as plain digits; the 'g' format
        // could turn 1000000 into "1e+06". The bound keeps the cast inside the 64-bit range, and
        // larger, fractional or non-finite values take the line below, so 2.5 stays "2.5".
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default: return value.toString();
    }
}

QJsonValue RequiredMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // A member stored as null is not undefined, so it counts as present and is returned.
    if (value.isUndefined())
        throw KeyNotFoundException(QStringLiteral("The key \"") + key + QStringLiteral("\" does not exist."));
    return value;
}

QString JsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default: return {};
    }
}

int64_t JsonInteger(const QJsonValue& value, int64_t fallback)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // The cast cuts towards zero, so 2.7 gives 2 and -2.7 gives -2. The range test comes first
        // because casting a double that does not fit is undefined behaviour.
        return std::isfinite(d) && std::fabs(d) < 9.2e18 ? int64_t(d) : fallback;
    }
    case QJsonValue::String: {
        bool ok = false;
        // The whole text must be an integer once trimmed: " 42 " gives 42, but "12.5" gives
        // `fallback`.
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        return ok ? n : fallback;
    }
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    default: return fallback;
    }
}

QJsonArray JsonList(const QJsonValue& value, const QString& name)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isArray())
        return value.toArray();
    // An empty object is accepted as an empty list; an object with members is not, and raises
    // below.
    if (value.isObject() && value.toObject().isEmpty())
        return {};
    throw TypeMismatchException(QStringLiteral("Type mismatch: \"%1\" is not a list.").arg(name));
}

QJsonObject JsonRecord(const QJsonValue& value, const QString& name)
{
    if (!value.isObject())
        throw TypeMismatchException(QStringLiteral("Type mismatch: an element of \"%1\" is not an object.").arg(name));
    return value.toObject();
}

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the answer is False, whichever thread asks.
    return app && QThread::currentThread() == app->thread();
}

} // namespace PAF_DatabaseKit
