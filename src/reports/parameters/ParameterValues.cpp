/*
 * Converts between date texts and QDateTime. ParseSQLDate works in two steps: a pattern checks the
 * shape and splits out the numbers, then QDate and QTime reject values that are not on the
 * calendar or the clock.
 */
#include "reports/parameters/ParameterValues.h"

#include <QRegularExpression>

namespace ParameterValues {

namespace {

// [0-9], not \d: \d would also take the digits of other scripts.
const QRegularExpression& dateOnly()
{
    // Compiled once, on the first call, and then shared.
    static const QRegularExpression re(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    return re;
}

const QRegularExpression& dateAndTime()
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})$"));
    return re;
}

} // namespace

std::optional<QDateTime> ParseSQLDate(const QString& text, SQLDateForm form)
{
    const QRegularExpressionMatch m = (form == SQLDateForm::Date ? dateOnly() : dateAndTime()).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // toInt needs no check, as the groups hold only ASCII digits. QDate has no year 0, so
    // "0000-01-01" is refused here.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0, 0);
    if (form == SQLDateForm::DateTime) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // Refuses "24:00:00" and a seconds value of 60.
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

// Milliseconds are dropped, so parsing the text back gives the value to the whole second. An
// invalid value gives an empty text.
QString SQLDateTimeText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString SQLDateText(const QDateTime& value) { return value.date().toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace ParameterValues
