/*
 * Turns names and values into SQL text. ValueLiteral is the entry point for values: it picks a
 * form by the variant's type, and whatever can't be written bare goes through quoted, which has
 * EscapeString choose the escaping rule for the database kind before the outer quotes are added.
 * QuoteName handles identifiers separately and takes no database kind. The functions share no
 * state and work on copies, so calls can come in any order.
 */
#include "reports/kit/sqlgen/SQLGeneratorRKT.h"

#include "reports/kit/sqlgen/cInvalidValueException.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace SQLGeneratorRKT {

namespace {

// The outer quotes are added after escaping; escaping the finished literal would also change its
// own delimiters.
QString quoted(const QString& text, eDatabaseType kind)
{
    return QLatin1Char('\'') + EscapeString(text, kind) + QLatin1Char('\'');
}

} // namespace

QString EscapeString(const QString& text, eDatabaseType kind)
{
    return kind == eDatabaseType::MySQL ? EscapeMySQL(text) : EscapeStandard(text);
}

QString EscapeStandard(const QString& text)
{
    QString s = text;
    return s.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString EscapeMySQL(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return s;
}

// The whole text becomes one identifier, so a dot is not a separator: a.b gives "a.b", and a table
// and its column have to be quoted apart and then joined. A name such as my"col gives "my""col".
QString QuoteName(const QString& name)
{
    QString s = name;
    return QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString ValueLiteral(const QVariant& value, eDatabaseType kind)
{
    // This also stops a typed null, such as an int variant made without a value, which would
    // otherwise be written as its type's default, 0.
    if (!value.isValid() || value.isNull())
        throw cInvalidValueException();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole numbers go through qint64 so that they print as plain digits: 3.0 gives 3, and
        // 1e15 gives 1000000000000000 instead of exponent form. The bound stays just under the
        // qint64 maximum of about 9.223e18, because casting a larger double is undefined.
        // Fractions such as 2.5 and larger values use the variant's own text.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return value.toString();
    }
    // The variant's own text for a Boolean would be true or false, so the digit is written
    // explicitly.
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: return value.toString();
    // The format stops at seconds, so 14:07:09.250 is written as 14:07:09. The time is written as
    // the value holds it, without converting its time zone.
    case QMetaType::QDateTime: return quoted(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kind);
    // A date gets a time part so that it has the same shape as a date-time and compares with one
    // as text: 5 March 2024 normally gives '2024-03-05 00:00:00'. startOfDay returns the first
    // valid moment of that day in local time.
    case QMetaType::QDate: return quoted(value.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kind);
    case QMetaType::QTime: return quoted(value.toTime().toString(QStringLiteral("HH:mm:ss")), kind);
    case QMetaType::QString: return quoted(value.toString(), kind);
    default:
        // canConvert judges the type, not the value it holds. Types with a text conversion, such
        // as QByteArray, are written as quoted text, and the rest raise the exception.
        if (!value.canConvert<QString>())
            throw cInvalidValueException();
        return quoted(value.toString(), kind);
    }
}

} // namespace SQLGeneratorRKT
