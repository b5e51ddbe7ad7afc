#pragma once

#include <QDateTime>
#include <QString>

// The time stamps of library rows: seconds since 1 January 1904, 00:00 local time.
namespace LibraryTimeStamp {

QDateTime ToDateTime(double seconds);
// The stamp of a moment, the inverse of ToDateTime; Now() is the stamp of this moment.
double FromDateTime(const QDateTime& when);
double Now();
// The short date, a space and the long time, as the conflict dialogs show them.
QString ShortDateLongTime(double seconds);

} // namespace LibraryTimeStamp
