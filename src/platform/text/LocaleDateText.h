#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The framework's locale date text: a date and time shown in a locale with a
// style for each part, as report fields and headers print them.
//
// Date styles: Full, the locale's long date with the weekday; Long, the same
// without the weekday; Medium, that with the month's name abbreviated; Short,
// the locale's short date. Time styles: Medium, hours, minutes and seconds;
// Short, hours and minutes. None leaves its part out; with both parts the date
// comes first and one blank separates them. The time never shows a time zone.
// en_US: "Friday, March 5, 2021", "March 5, 2021", "Mar 5, 2021", "3/5/21",
// "2:07:09 PM", "2:07 PM"; de_DE: "Freitag, 5. März 2021", "5. März 2021",
// "5. März 2021" (abbreviated: "5. Mär. 2021" where the locale has one),
// "05.03.21", "14:07:09", "14:07". Any thread.
enum class DateStyle { None, Short, Medium, Long, Full };
enum class TimeStyle { None, Short, Medium };

QString LocaleDateText(const QDateTime& value, DateStyle date, TimeStyle time, const QLocale& locale = QLocale());
