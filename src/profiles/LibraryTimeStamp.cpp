/*
 * Converts between seconds counted from local midnight on 1 January 1904 and QDateTime, keeping
 * milliseconds, and formats such a time for display in the default locale.
 */
#include "profiles/LibraryTimeStamp.h"

#include <QLocale>

namespace LibraryTimeStamp {

QDateTime ToDateTime(double seconds)
{
    const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0)); // local time
    // Anything finer than a millisecond is cut off: 1.5 seconds adds 1500 ms.
    return epoch.addMSecs(qint64(seconds * 1000.0));
}

double FromDateTime(const QDateTime& when)
{
    const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0)); // local time
    return double(epoch.msecsTo(when)) / 1000.0;
}

QString ShortDateLongTime(double seconds)
{
    const QDateTime when = ToDateTime(seconds);
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::LongFormat);
}

} // namespace LibraryTimeStamp
