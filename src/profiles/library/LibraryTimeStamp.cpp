/*
 * Converts between stamps and QDateTime through one local-time epoch, in whole milliseconds.
 */
#include "profiles/library/LibraryTimeStamp.h"

#include <QLocale>

namespace LibraryTimeStamp {

namespace {

QDateTime epoch() { return QDateTime(QDate(1904, 1, 1), QTime(0, 0)); } // local time

} // namespace

// The cast drops anything finer than a millisecond: 1.2345 seconds adds 1234 ms.
QDateTime ToDateTime(double seconds) { return epoch().addMSecs(qint64(seconds * 1000.0)); }

double FromDateTime(const QDateTime& when) { return double(epoch().msecsTo(when)) / 1000.0; }

double Now() { return FromDateTime(QDateTime::currentDateTime()); }

// The default QLocale decides how both parts are written.
QString ShortDateLongTime(double seconds)
{
    const QDateTime when = ToDateTime(seconds);
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::LongFormat);
}

} // namespace LibraryTimeStamp
