#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

// The framework's text functions, reproduced exactly: positions count from 1,
// and searching, splitting and replacing ignore letter case.
namespace fw {

// Characters from 1-based `start`; a negative length means "to the end".
QString Mid(const QString& s, int64_t start, int64_t length = -1);
QString Left(const QString& s, int64_t count);
QString Right(const QString& s, int64_t count);

// 1-based position of `find` in `source`, searching from 1-based `start`; 0 when absent.
int64_t InStr(const QString& source, const QString& find);
int64_t InStr(int64_t start, const QString& source, const QString& find);
// Case-sensitive variant (the framework's byte-wise search).
int64_t InStrB(const QString& source, const QString& find);

// Fields split at `separator`, 1-based; an out-of-range index gives "".
QString NthField(const QString& s, const QString& separator, int64_t index);
// Number of fields; the empty text has 0, an empty separator makes one field.
int64_t CountFields(const QString& s, const QString& separator);
QStringList Split(const QString& s, const QString& separator);

QString Replace(const QString& s, const QString& find, const QString& with);
QString ReplaceAll(const QString& s, const QString& find, const QString& with);

// The leading number of a text (leading blanks skipped, rest ignored); 0 when none.
// Accepts a sign, decimals, an exponent, and &h/&o/&b prefixes.
double Val(const QString& s);
// Whole-number form of Val (truncated toward zero, held to the 64-bit range).
int64_t ValInt(const QString& s);
// The framework's locale-aware conversion: the leading number of a text (leading
// blanks skipped, rest ignored) with the locale's decimal separator and no group
// separators; "inf", "nan", an overflow and text without a number give 0. The
// one-argument form reads with the program's default locale, the user's one.
double CDbl(const QString& s);
double CDbl(const QString& s, const QLocale& locale);
// Whole-number form of CDbl, as ValInt is of Val.
int64_t CDblInt(const QString& s);

// Default text of a number: whole numbers without a decimal point,
// others with up to 7 significant digits, period as the decimal separator.
QString Str(double value);
QString Str(int64_t value);
inline QString Str(int value) { return Str(int64_t(value)); }

// Number text by a format pattern: # optional digit, 0 forced digit, . decimal
// point (shown even with no decimals, "#.##" gives "3."), , thousands separator,
// % percent (value times 100), - a minus sign only when negative, + a plus or minus
// sign, \x literal x, anything else literal. Without a sign in the pattern a
// negative number gets "-" in front. ";" separates positive;negative;zero
// sections (the negative section is given the magnitude). Exact halves round
// away from zero. Period and comma are used whatever the locale.
QString Format(double value, const QString& pattern);
// The same pattern language with the decimal point and group separator of the
// locale (the user's one by default): what reports print for their numbers.
QString FormatLocale(double value, const QString& pattern, const QLocale& locale = QLocale());

// The framework's text equality and ordering: letter case ignored.
bool TextEquals(const QString& a, const QString& b);
int TextCompare(const QString& a, const QString& b);

QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Line endings of the host (the framework's EndOfLine) and its fixed forms.
inline QString EndOfLine() { return QStringLiteral("\n"); }
inline QString EndOfLineWindows() { return QStringLiteral("\r\n"); }

} // namespace fw
