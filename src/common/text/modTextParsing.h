#pragma once

#include <QString>
#include <cstdint>

// Small text functions shared by imports, views and the record layer.

// The CSV field list: CSVSplitLine keeps one line's fields, CSVNthField hands
// them out by 0-based index, CSVClearFields drops them. Each thread has its own
// list, so two imports splitting lines at once never read each other's fields.
int64_t CSVSplitLine(const QString& line, const QString& delimiter);
// An index outside the kept fields writes a debug-log line and gives "".
QString CSVNthField(int64_t inIndex);
void CSVClearFields();

// The value of the decimal numeral at the very start of a text: an optional sign,
// digits, a "." and more digits ("12.5%" gives 12.5). 0 when the text does not
// begin with one; unlike fw::Val no blank is skipped and no &h/&o/&b form or
// exponent is read (" 7" and "&h10" give 0).
double LeadingDecimalNumber(const QString& text);
// The same cut toward zero, as fw::ValInt cuts (12.7 gives 12).
int64_t LeadingDecimalWhole(const QString& text);

// The second "."-separated part of a text, or the text itself without "."
// ("4.12" -> "12").
QString TextAfterFirstDot(const QString& text);
// Minutes and seconds such as "1m30s", "90s" or "2m" in seconds.
double TimeTextToSeconds(const QString& text);
// The first of "10", "2" ... "9", "1" that the text contains, else "".
QString FindPriorityNumberText(const QString& text);

// The five predefined XML entities, written and read ("&" first / last).
QString XMLEscape(const QString& text);
QString XMLUnescape(const QString& text);
// Removes the control characters an XML reader refuses (codes 1-8, 11, 12,
// 14-31); tab, line feed and carriage return stay.
QString StripControlCharacters(const QString& text);
