/*
 * Splits CSV lines, picks numbers and parts out of texts, and escapes texts for XML. The CSV
 * functions share one field list per thread, so a line must be split before its fields are asked
 * for on the same thread. The other functions keep no state and work on their argument alone.
 */
#include "common/text/modTextParsing.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextTimeUtils.h"
#include "platform/files/CSVLineSplitter.h"
#include "platform/text/FwText.h"

#include <QStringList>

namespace {

thread_local QStringList mCSVFields;

} // namespace

int64_t CSVSplitLine(const QString& line, const QString& delimiter)
{
    // Clearing before the empty check means an empty line leaves no fields of the previous line
    // behind.
    mCSVFields.clear();
    if (line.isEmpty())
        return 0;
    mCSVFields = SplitCommaSeparatedValuesMBS(line, delimiter, QString());
    return mCSVFields.size();
}

QString CSVNthField(int64_t inIndex)
{
    if (inIndex >= 0 && inIndex < mCSVFields.size())
        return mCSVFields.at(qsizetype(inIndex));
    modAppGlobals::WriteDebugLog(QStringLiteral("CSVNthField inIndex is out of range: ") + QString::number(inIndex), true);
    return {};
}

void CSVClearFields() { mCSVFields.clear(); }

QString TextAfterFirstDot(const QString& text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    return fw::NthField(text, QStringLiteral("."), 2);
}

// "1m30s" has its "m" at position 2, so "1" gives 60 and "30" adds 30, together 90. "2m" has
// nothing after the mark, which reads as 0, so the result is 120.
double TimeTextToSeconds(const QString& text)
{
    using modTextTimeUtils::NumberValue;
    const QString s = QStringLiteral("s");
    const int64_t m = fw::InStr(text, QStringLiteral("m"));
    if (m == 0)
        return NumberValue(fw::ReplaceAll(text, s, QString()));
    const double minutes = NumberValue(fw::Left(text, m - 1));
    const double seconds = NumberValue(fw::ReplaceAll(fw::NthField(text, QStringLiteral("m"), 2), s, QString()));
    return 60 * minutes + seconds;
}

QString FindPriorityNumberText(const QString& text)
{
    // The order decides, not the position in the text. "10" comes before "1" so that a ten is not
    // reported as a one, and "1" comes last, so "1 of 3" gives "3".
    static const char* const kOrder[] = {"10", "2", "3", "4", "5", "6", "7", "8", "9", "1"};
    for (const char* number : kOrder) {
        const QString n = QString::fromLatin1(number);
        if (text.contains(n))
            return n;
    }
    return {};
}

QString XMLEscape(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    // Must stay first, or the "&" of the entities written below would be escaped again and "<"
    // would end as "&amp;lt;".
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

QString XMLUnescape(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString out = fw::ReplaceAll(text, QStringLiteral("&lt;"), QStringLiteral("<"));
    out = fw::ReplaceAll(out, QStringLiteral("&gt;"), QStringLiteral(">"));
    out = fw::ReplaceAll(out, QStringLiteral("&apos;"), QStringLiteral("'"));
    out = fw::ReplaceAll(out, QStringLiteral("&quot;"), QStringLiteral("\""));
    // Must stay last: "&amp;lt;" has to come back as the text "&lt;", not as "<".
    out = fw::ReplaceAll(out, QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

namespace {

// The numeral itself, in the form fw::Val reads it; empty when the text does not begin with one.
QString leadingDecimalNumeral(const QString& text)
{
    auto isDigit = [&text](qsizetype i) { return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); };
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digitsFrom = i;
    while (isDigit(i))
        ++i;
    bool digits = i > digitsFrom;
    // The point counts only with a digit after it: "12." gives "12", while ".5" is taken whole.
    // The step of 2 passes the point and that first digit.
    if (i < text.size() && text[i] == QLatin1Char('.') && isDigit(i + 1)) {
        i += 2;
        while (isDigit(i))
            ++i;
        digits = true;
    }
    return digits ? text.left(i) : QString();
}

} // namespace

// Only the cut-out numeral reaches fw::Val, so nothing that follows it in the text can change the
// value.
double LeadingDecimalNumber(const QString& text) { return fw::Val(leadingDecimalNumeral(text)); }

int64_t LeadingDecimalWhole(const QString& text) { return fw::ValInt(leadingDecimalNumeral(text)); }

QString StripControlCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool refused = (u >= 1 && u <= 8) || u == 11 || u == 12 || (u >= 14 && u <= 31);
        if (!refused)
            out += c;
    }
    return out;
}
