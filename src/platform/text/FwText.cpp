/*
 * Text functions with 1-based positions, built on QString's 0-based ones, together with number
 * reading and number formatting. Val() and CDbl() scan the leading number by hand and convert only
 * that stretch; their whole-number forms pass the result through truncated(). Format() and
 * FormatLocale() differ only in the separators they give to formatNumber(), which picks a pattern
 * section for formatSection() to fill in.
 */
#include "platform/text/FwText.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace fw {

QString Mid(const QString& s, int64_t start, int64_t length)
{
    // A start below 1 is raised without shortening the length: Mid("abc", 0, 2) gives "ab".
    if (start < 1)
        start = 1;
    if (start > s.size())
        return {};
    if (length < 0)
        return s.mid(qsizetype(start - 1));
    return s.mid(qsizetype(start - 1), qsizetype(length));
}

QString Left(const QString& s, int64_t count)
{
    if (count <= 0)
        return {};
    return s.left(qsizetype(count));
}

QString Right(const QString& s, int64_t count)
{
    if (count <= 0)
        return {};
    return s.right(qsizetype(count));
}

int64_t InStr(const QString& source, const QString& find) { return InStr(1, source, find); }

int64_t InStr(int64_t start, const QString& source, const QString& find)
{
    // QString::indexOf would find an empty text at once; here it counts as absent.
    if (find.isEmpty())
        return 0;
    if (start < 1)
        start = 1;
    if (start > source.size())
        return 0;
    const qsizetype at = source.indexOf(find, qsizetype(start - 1), Qt::CaseInsensitive);
    // The position counts from the beginning of the source, not from `start`: InStr(3, "abcabc",
    // "A") gives 4.
    return at < 0 ? 0 : int64_t(at) + 1;
}

int64_t InStrB(const QString& source, const QString& find)
{
    if (find.isEmpty())
        return 0;
    const qsizetype at = source.indexOf(find, 0, Qt::CaseSensitive);
    return at < 0 ? 0 : int64_t(at) + 1;
}

QStringList Split(const QString& s, const QString& separator)
{
    // Qt would cut between all characters at an empty separator; here the text stays one field.
    if (separator.isEmpty())
        return {s};
    return s.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString NthField(const QString& s, const QString& separator, int64_t index)
{
    if (index < 1 || separator.isEmpty())
        return index == 1 ? s : QString();
    qsizetype from = 0;
    // Each round finds the end of one field. For "a,b,c" and index 2, the first round moves `from`
    // to 2, and the second finds the comma at 3 and returns "b". The last field has no separator
    // behind it and runs to the end of the text.
    for (int64_t field = 1;; ++field) {
        const qsizetype at = s.indexOf(separator, from, Qt::CaseInsensitive);
        if (field == index)
            return at < 0 ? s.mid(from) : s.mid(from, at - from);
        if (at < 0)
            return {};
        from = at + separator.size();
    }
}

int64_t CountFields(const QString& s, const QString& separator)
{
    if (s.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    // Empty fields count too: "a,,b" has two separators and so three fields.
    return int64_t(s.count(separator, Qt::CaseInsensitive)) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with)
{
    if (find.isEmpty())
        return s;
    // Only the first match is replaced; ReplaceAll() takes the rest as well.
    const qsizetype at = s.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return s;
    QString out = s;
    out.replace(at, find.size(), with);
    return out;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& with)
{
    if (find.isEmpty())
        return s;
    QString out = s;
    out.replace(find, with, Qt::CaseInsensitive);
    return out;
}

namespace {

int digitIn(QChar c, int radix)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= '0' && u <= '9')
        d = u - '0';
    else if (u >= 'a' && u <= 'z')
        d = 10 + (u - 'a');
    else if (u >= 'A' && u <= 'Z')
        d = 10 + (u - 'A');
    // Letters count on from 10, so "g" is 16 and fails for radix 16. A character that is no digit
    // still has -1 here, which passes the comparison unchanged.
    return d < radix ? d : -1;
}

// QChar::isDigit would also accept the digits of other scripts, which the arithmetic on '0' cannot
// handle.
bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

double valRadix(const QString& s, qsizetype i, int radix)
{
    double v = 0;
    for (; i < s.size(); ++i) {
        const int d = digitIn(s[i], radix);
        if (d < 0)
            break;
        // Summing in a double means long input loses precision instead of wrapping, and the result
        // is never negative: "&hFF" gives 15 * 16 + 15 = 255.
        v = v * radix + d;
    }
    return v;
}

} // namespace

double Val(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    // The prefix is looked for before any sign, so "-&h10" finds no digits after its minus and
    // gives 0.
    if (i + 1 < s.size() && s[i] == QLatin1Char('&')) {
        const QChar p = s[i + 1].toLower();
        if (p == QLatin1Char('h'))
            return valRadix(s, i + 2, 16);
        if (p == QLatin1Char('o'))
            return valRadix(s, i + 2, 8);
        if (p == QLatin1Char('b'))
            return valRadix(s, i + 2, 2);
    }
    const qsizetype begin = i;
    const bool negative = i < s.size() && s[i] == QLatin1Char('-');
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    const qsizetype wholeBegin = i;
    uint64_t whole = 0;
    while (i < s.size() && isAsciiDigit(s[i])) {
        // Fifteen digits cannot overflow the sum. With more digits `whole` is incomplete, but then
        // the shortcut below is not taken and the text is converted instead.
        if (i - wholeBegin < 15)
            whole = whole * 10 + uint64_t(s[i].unicode() - '0');
        ++i;
        digits = true;
    }
    const qsizetype wholeEnd = i;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    qsizetype end = i;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        // The exponent is taken only if a digit follows it; otherwise `end` stays before the "e",
        // so "12em" reads as 12.
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')))
            ++j;
        if (j < s.size() && isAsciiDigit(s[j])) {
            while (j < s.size() && isAsciiDigit(s[j]))
                ++j;
            end = j;
        }
    }
    // Imports read millions of plain whole numbers: up to 15 digits a double holds
    // them exactly, so the text conversion would give the same value.
    if (digits && end == wholeEnd && wholeEnd - wholeBegin <= 15)
        return negative ? -double(whole) : double(whole);
    // An overflow such as "1e999" clears `ok` and gives 0.
    bool ok = false;
    const double v = s.mid(begin, end - begin).toDouble(&ok);
    return ok ? v : 0;
}

namespace {

int64_t truncated(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Beyond the 64-bit range the conversion would be undefined: the nearest end.
    if (v >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    // The fraction is dropped toward zero, so -2.7 becomes -2. The limits above lie slightly
    // inside the 64-bit range (2^63 is about 9.22e18), so values in that last stretch also become
    // the nearest end.
    return int64_t(std::trunc(v));
}

} // namespace

int64_t ValInt(const QString& s) { return truncated(Val(s)); }

double CDbl(const QString& s) { return CDbl(s, QLocale()); }

double CDbl(const QString& s, const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    qsizetype i = 0;
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    // The number is rebuilt in the C form, so reading it never depends on the locale again.
    QString number;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        number += s[i++];
    bool digits = false;
    while (i < s.size() && isAsciiDigit(s[i])) {
        number += s[i++];
        digits = true;
    }
    // Compared as a whole text because a locale's separator may be longer than one character. With
    // a comma as separator "1,5" gives 1.5, while "1.234,5" stops at the period and gives 1.
    if (!separator.isEmpty() && s.mid(i, separator.size()) == separator) {
        i += separator.size();
        number += QLatin1Char('.');
        while (i < s.size() && isAsciiDigit(s[i])) {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')))
            ++j;
        if (j < s.size() && isAsciiDigit(s[j])) {
            while (j < s.size() && isAsciiDigit(s[j]))
                ++j;
            number += s.mid(i, j - i);
        }
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

int64_t CDblInt(const QString& s) { return truncated(CDbl(s)); }

QString Str(int64_t value) { return QString::number(value); }

QString Str(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Below 1e15 whole numbers print all their digits; larger ones go through the 7-digit form,
    // where 1e15 becomes "1e+15".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(int64_t(value));
    QString t = QString::number(value, 'g', 7);
    return t;
}

namespace {

// Stand-ins for the sign placeholders while a pattern is taken apart.
constexpr char16_t kMinusToken = 0xE000; // "-": a minus when negative, else nothing
constexpr char16_t kPlusToken = 0xE001;  // "+": a plus or a minus

// Fixed-point digits of a non-negative value with exact halves rounded away
// from zero (printf would round 2.5 to 2).
QString fixedDigits(double a, int decimals)
{
    if (decimals <= 15) {
        // Shifts the last wanted decimal to the units place to see an exact half: 0.125 with 2
        // decimals gives 12.5, which becomes 13 and then 0.13. Values from about 9e15 up are left
        // alone, since doubles of that size have no fraction.
        const double scale = std::pow(10.0, decimals);
        const double scaled = a * scale;
        if (std::isfinite(scaled) && scaled < 9e15 && scaled - std::floor(scaled) == 0.5)
            a = (std::floor(scaled) + 1) / scale;
    }
    return QString::number(a, 'f', decimals);
}

// `negativeSection`: the pattern is the section for negative numbers, given
// the magnitude; it shows a sign only where it has one.
QString formatSection(double value, const QString& pattern, bool negativeSection, QChar decimalPoint, QChar groupSeparator)
{
    // The first loop only collects what the pattern asks for; the digits are made and trimmed
    // afterwards, once the number of decimals is known.
    bool percent = false;
    bool thousands = false;
    bool hasSignToken = false;
    int intMin = 0, fracMin = 0, fracMax = 0;
    bool inFraction = false;
    bool seenDigit = false;
    QString prefix, suffix;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        QString& literal = seenDigit ? suffix : prefix;
        // An escaped character skips the tests below, so "\%" prints a percent sign without
        // multiplying the value.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            literal += pattern[++i];
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            seenDigit = true;
            if (inFraction) {
                ++fracMax;
                // The last "0" sets the minimum, counting any "#" before it. With "0.0#" the
                // minimum is 1 and the maximum 2, so 3 gives "3.0" and 3.14 gives "3.14".
                if (c == QLatin1Char('0'))
                    fracMin = fracMax;
            } else if (c == QLatin1Char('0')) {
                // A "#" in the whole part needs no count, because whole digits are never cut off:
                // 1234 with "#" prints in full.
                ++intMin;
            }
        } else if (c == QLatin1Char('.')) {
            inFraction = true;
            seenDigit = true;
        } else if (c == QLatin1Char(',')) {
            thousands = true;
        } else if (c == QLatin1Char('%')) {
            percent = true;
            literal += c;
        } else if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            hasSignToken = true;
            // The sign itself must wait, as it depends on the rounded digits.
            literal += QChar(c == QLatin1Char('-') ? kMinusToken : kPlusToken);
        } else {
            literal += c;
        }
    }
    // Done before rounding, so the decimals apply to the percentage: 0.125 with "0.0%" gives
    // "12.5%".
    if (percent)
        value *= 100;
    const bool negative = value < 0;
    const QString digits = fixedDigits(std::fabs(value), fracMax);
    QString intPart = digits, fracPart;
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = digits.left(dot);
        fracPart = digits.mid(dot + 1);
    }
    // Judged on the rounded digits, so that -0.004 with "0.00" prints "0.00" and not "-0.00".
    const bool isZero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    while (fracPart.size() > fracMin && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    // Without a forced whole digit the lone zero goes: 0.5 with "#.##" gives ".5", and 0 with "#"
    // gives an empty text.
    if (intPart == QLatin1String("0") && intMin == 0)
        intPart.clear();
    while (intPart.size() < intMin)
        intPart.prepend(QLatin1Char('0'));
    // Runs after the padding, so forced zeros are grouped too. The test i > 0 keeps a separator
    // from leading the number: 123456 becomes "123,456".
    if (thousands && intPart.size() > 3) {
        QString grouped;
        int n = 0;
        for (qsizetype i = intPart.size() - 1; i >= 0; --i) {
            grouped.prepend(intPart[i]);
            if (++n % 3 == 0 && i > 0)
                grouped.prepend(groupSeparator);
        }
        intPart = grouped;
    }
    QString number = intPart;
    if (inFraction)
        number += decimalPoint + fracPart;
    const bool minus = negativeSection || (negative && !isZero);
    QString out = prefix + number + suffix;
    if (hasSignToken) {
        out.replace(QChar(kMinusToken), minus ? QStringLiteral("-") : QString());
        out.replace(QChar(kPlusToken), minus ? QStringLiteral("-") : QStringLiteral("+"));
        return out;
    }
    // A negative section without a sign shows its own marking only: -5 with "0;(0)" gives "(5)".
    return minus && !negativeSection ? QStringLiteral("-") + out : out;
}

QString formatNumber(double value, const QString& pattern, QChar decimalPoint, QChar groupSeparator)
{
    const QStringList sections = pattern.split(QLatin1Char(';'));
    // Sections are chosen by the unrounded value, so 0.001 uses the first section even where it
    // prints as zero. With just two sections a zero uses the first.
    if (sections.size() >= 3 && value == 0)
        return formatSection(0, sections[2], false, decimalPoint, groupSeparator);
    if (sections.size() >= 2 && value < 0)
        return formatSection(-value, sections[1], true, decimalPoint, groupSeparator);
    return formatSection(value, sections[0], false, decimalPoint, groupSeparator);
}

} // namespace

QString Format(double value, const QString& pattern) { return formatNumber(value, pattern, QLatin1Char('.'), QLatin1Char(',')); }

QString FormatLocale(double value, const QString& pattern, const QLocale& locale)
{
    // A locale whose separators are longer than one character keeps the
    // pattern's own, rather than half of its mark.
    const QString point = locale.decimalPoint();
    // Only the marks come from the locale; groups stay three digits wide.
    const QString group = locale.groupSeparator();
    return formatNumber(value, pattern, point.size() == 1 ? point[0] : QLatin1Char('.'),
                        group.size() == 1 ? group[0] : QLatin1Char(','));
}

bool TextEquals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int TextCompare(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString Trim(const QString& s) { return s.trimmed(); }

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    // isSpace() covers tabs, line breaks and no-break spaces as well as blanks; a text of nothing
    // else becomes empty.
    while (i < s.size() && s[i].isSpace())
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

} // namespace fw
