/*
 * Converts between texts, numbers, times and timecodes, and writes number lists as ranges. Number
 * reading rests on one scanner, which both the value and the is-numeric test use, so they agree on
 * what a number is. Timecodes are first cut into four digit fields and then read as numbers, while
 * texts such as "1h2m" are read by their letters. Results go back out through the shared number
 * writer or as whole numbers, with casts to 64 bits held in range. Nothing is kept between calls.
 */
#include "common/text/modTextTimeUtils.h"

#include "platform/text/FwText.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace modTextTimeUtils {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Scans the leading number of `text`. Answers the index just past it (and its
// value), or -1 when the text does not begin with a number.
qsizetype scanNumber(const QString& text, double* value)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const qsizetype begin = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
        digits = true;
    }
    // A point may follow digits or lead them: "5." and ".5" are both numbers, but a lone "." is
    // not. For "5." the returned index lies past the point, so the whole text counts as numeric.
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype dot = i++;
        bool fraction = false;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
            fraction = true;
        }
        if (!fraction && !digits)
            i = dot;
        digits = digits || fraction;
    }
    if (!digits)
        return -1;
    if (value) {
        QString number = text.mid(begin, i - begin);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
        *value = number.toDouble();
    }
    return i;
}

// The checks must come before the cast, since casting a double outside the 64-bit range is
// undefined in C++. The limit is 2 to the power 63, one more than the largest int64_t, hence the
// "greater or equal".
int64_t clampToInt64(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

// Reads a time text into hours, minutes, seconds and frames: digits go to the
// current field, any other character moves on to the next one.
std::array<QString, 4> scanTimeFields(const QString& time)
{
    // Each non-digit moves on by one field, so "1::5" leaves the minutes empty and puts 5 in the
    // seconds. Digits after the fourth field are dropped.
    std::array<QString, 4> fields;
    int field = 0;
    for (QChar c : time) {
        if (isAsciiDigit(c)) {
            if (field < 4)
                fields[size_t(field)] += c;
        } else if (field < 4) {
            ++field;
        }
    }
    return fields;
}

} // namespace

double NumberValue(const QString& text)
{
    double v = 0;
    // The scanner answers -1 when no number leads the text, which becomes 0 here; callers that
    // must tell "0" from "abc" need IsNumericText.
    return scanNumber(text, &v) < 0 ? 0 : v;
}

bool IsNumericText(const QString& text)
{
    // One number and nothing after it: "90 " is no numeric text.
    const qsizetype end = scanNumber(text, nullptr);
    return end >= 0 && end == text.size();
}

QString DefaultNumberText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    // The bound keeps the cast well inside 64 bits. Zero also leaves here, so the logarithm below
    // never sees it.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(int64_t(value));
    // Twelve significant digits hide the binary noise of sums such as 3661.7 - 3660.
    QString text = QString::number(value, 'g', 12);
    if (text.contains(QLatin1Char('e'))) {
        // Rewrites exponent form in plain decimals with the same twelve significant digits.
        // 0.00001234 has exponent -5, so it gets 11 + 5 = 16 decimals, and trimming the zeros
        // leaves "0.00001234".
        const int exponent = int(std::floor(std::log10(std::fabs(value))));
        text = QString::number(value, 'f', std::clamp(11 - exponent, 0, 300));
        // Without this test the zeros of a large whole number such as 1000000000000000 would be
        // trimmed away.
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    return text;
}

int64_t WholePart(double value) { return clampToInt64(std::trunc(value)); }

int64_t NearestWhole(double value) { return clampToInt64(std::round(value)); }

// Negative values are not padded: -5 gives "-5".
QString TwoDigitText(int64_t value)
{
    if (value >= 0 && value < 10)
        return QLatin1Char('0') + QString::number(value);
    return QString::number(value);
}

QString NormalizeNumberText(const QString& text) { return DefaultNumberText(NumberValue(text)); }

// The early return is what keeps a sign: "-5" stays as it is, but "-5x" is filtered to "5".
QString KeepNumberCharacters(const QString& text)
{
    if (IsNumericText(text))
        return text;
    QString kept;
    for (QChar c : text)
        if (isAsciiDigit(c) || c == QLatin1Char('.'))
            kept += c;
    return kept;
}

// Filtering can leave several points, and reading then stops at the second: "a1.2.3" becomes
// "1.2.3" and ends as "1.2".
QString CleanNumericText(const QString& text) { return NormalizeNumberText(KeepNumberCharacters(text)); }

QString FormatTimecode(const QString& time, const QString& pattern)
{
    if (time.isEmpty() || pattern.isEmpty())
        return {};
    std::array<QString, 4> fields = scanTimeFields(time);
    // Missing fields show as "00", while given ones keep their own width: "1:2" in the pattern
    // "h:m:s" gives "1:2:00". The inserted texts are digits only, so a later replacement cannot
    // hit an earlier one.
    for (QString& f : fields)
        if (f.isEmpty())
            f = QStringLiteral("00");
    QString result = fw::Replace(pattern, QStringLiteral("h"), fields[0]);
    result = fw::Replace(result, QStringLiteral("m"), fields[1]);
    result = fw::Replace(result, QStringLiteral("s"), fields[2]);
    result = fw::Replace(result, QStringLiteral("f"), fields[3]);
    return result;
}

int64_t TimecodeToMA2TCTime(const QString& timecode, const QString& frameRate)
{
    if (timecode.isEmpty() || frameRate.isEmpty())
        return 0;
    const std::array<QString, 4> fields = scanTimeFields(timecode);
    const double r = NumberValue(frameRate);
    const double h = NumberValue(fields[0]);
    const double m = NumberValue(fields[1]);
    const double s = NumberValue(fields[2]);
    const double f = NumberValue(fields[3]);
    // A rate of 0 has no frame length: its frames count for nothing.
    const double frameTerm = r != 0 ? (1.0 / r) * f : 0.0;
    // "00:00:01:12" at 25 is 1 + 12/25 = 1.48 seconds, which is 44.4 thirtieths and gives 44.
    return NearestWhole((h * 60 * 60 + m * 60 + s + frameTerm) / 0.03333333333333333);
}

QString SecondsToTimecodeText(const QString& seconds, const QString& frameRate)
{
    double x = NumberValue(seconds);
    const int64_t hours = WholePart(x / 3600);
    x = x - double(hours) * 3600;
    const int64_t minutes = WholePart(x / 60);
    x = x - double(minutes) * 60;
    const int64_t secs = WholePart(x);
    x = x - double(secs);
    const double r = NumberValue(frameRate);
    const int64_t frames = r != 0 ? WholePart(x / (1.0 / r)) : 0;
    return QStringLiteral("%1:%2:%3:%4").arg(hours).arg(minutes).arg(secs).arg(frames);
}

QString FormatMA2Timecode(int64_t time, double frameRate)
{
    // Whole seconds come from integer division and the leftover thirtieths become frames: 95 is 3
    // seconds and 5 thirtieths, at 30 fps "00:00:03:05".
    const int64_t total = time / 30;
    const int64_t hours = total / 3600;
    const int64_t rest = total - hours * 3600;
    const int64_t minutes = rest / 60;
    const int64_t secs = rest - minutes * 60;
    const int64_t sub = time % 30;
    // Hundredths first, so binary noise cannot tip a half frame, then the
    // nearest frame: 15/30 s at 25 fps is 12.5 frames and shows as 13. A rate
    // of 0 divides by an infinite frame length and gives frame 0.
    const double hundredths = double(NearestWhole(((double(sub) / 30) * 100) / (1.0 / frameRate)));
    const int64_t frames = NearestWhole(hundredths / 100);
    return TwoDigitText(hours) + QLatin1Char(':') + TwoDigitText(minutes) + QLatin1Char(':') + TwoDigitText(secs)
           + QLatin1Char(':') + TwoDigitText(frames);
}

QString FormatDurationText(const QString& milliseconds)
{
    const double v = NumberValue(milliseconds);
    // Written as a negation so that anything not above 0 is caught, including text without a
    // leading number, which reads as 0.
    if (!(v > 0))
        return QStringLiteral("0s");
    const double x = v / 1000;
    // The limits are exclusive: 60000 gives "60s" and 3600000 gives "60m 0s".
    if (!(x > 60))
        return DefaultNumberText(x) + QLatin1Char('s');
    if (x > 3600) {
        const int64_t h = WholePart(x / 3600);
        const int64_t m = WholePart((x - double(h) * 3600) / 60);
        // The remainder may carry binary noise from the subtractions; DefaultNumberText hides it
        // by keeping twelve digits.
        const double s = x - double(h) * 3600 - double(m) * 60;
        return DefaultNumberText(double(h)) + QStringLiteral("h ") + DefaultNumberText(double(m)) + QStringLiteral("m ")
               + DefaultNumberText(s) + QLatin1Char('s');
    }
    const int64_t m = WholePart(x / 60);
    const double s = x - double(m) * 60;
    return DefaultNumberText(double(m)) + QStringLiteral("m ") + DefaultNumberText(s) + QLatin1Char('s');
}

namespace {

// Hours and minutes are whole numbers and so add up exactly; only the seconds can hold a fraction.
struct FormattedTime {
    int64_t hoursAndMinutesInSeconds = 0;
    double seconds = 0;
};

// The text between 1-based `start` and `end` (exclusive); empty when end lies before start.
QString between(const QString& t, int64_t start, int64_t end)
{
    if (end <= start)
        return {};
    return fw::Mid(t, start, end - start);
}

// Walks the marks h, m, s in that order, with start just past the last mark found. In "1h2m3.5s"
// the marks lie at 2, 4 and 8, so the pieces are "1", "2" and "3.5". Hours and minutes are cut to
// whole numbers, so "1.5h" counts as one hour.
FormattedTime readFormattedTime(const QString& text)
{
    const QString t = text.toLower();
    const int64_t length = t.size();
    FormattedTime result;
    int64_t start = 1;
    int64_t hours = 0, minutes = 0;
    if (const int64_t p = fw::InStr(t, QStringLiteral("h")); p > 0) {
        hours = WholePart(NumberValue(fw::Left(t, p - 1)));
        start = p + 1;
    }
    if (const int64_t p = fw::InStr(t, QStringLiteral("m")); p > 0 && start <= length) {
        minutes = WholePart(NumberValue(between(t, start, p)));
        start = p + 1;
    }
    if (const int64_t p = fw::InStr(t, QStringLiteral("s")); p > 0 && start <= length)
        result.seconds = NumberValue(between(t, start, p));
    // A plain number holds none of the marks, so hours and minutes are still 0 and the whole text
    // becomes seconds.
    if (IsNumericText(t))
        result.seconds = NumberValue(t);
    result.hoursAndMinutesInSeconds = hours * 3600 + minutes * 60;
    return result;
}

} // namespace

// An empty text stays empty instead of becoming "0". "1h2m3.5s" is 3720 + 3.5 seconds and gives
// "3723500".
QString FormattedTimeToMilliseconds(const QString& text)
{
    if (text.isEmpty())
        return {};
    const FormattedTime t = readFormattedTime(text);
    return QString::number(WholePart((double(t.hoursAndMinutesInSeconds) + t.seconds) * 1000));
}

QString FormattedTimeToSeconds(const QString& text)
{
    if (text.isEmpty())
        return {};
    const FormattedTime t = readFormattedTime(text);
    return DefaultNumberText(double(t.hoursAndMinutesInSeconds) + t.seconds);
}

} // namespace modTextTimeUtils

QString CompressNumberListToRanges(const QString& list)
{
    using modTextTimeUtils::NumberValue;
    const QStringList items = fw::Split(list, QStringLiteral(","));
    // A list of fewer than two items comes back exactly as given.
    if (items.size() < 2)
        return list;

    // A stable sort by value: the same order as swapping neighbours only when
    // the earlier one is greater, without its quadratic cost on big rigs.
    struct Item {
        QString text;
        double value;
    };
    std::vector<Item> sorted;
    sorted.reserve(size_t(items.size()));
    for (const QString& item : items)
        sorted.push_back({item, NumberValue(item)});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) { return a.value < b.value; });

    QString result;
    // Both point into the sorted vector, which must not grow or be reordered while they are in
    // use.
    const Item* start = nullptr;
    const Item* last = nullptr;
    // Needs start and last to be set. A run of one item is written without ">".
    auto writeRun = [&] {
        result += start->text;
        if (!fw::TextEquals(start->text, last->text))
            result += QLatin1Char('>') + last->text;
    };
    for (const Item& item : sorted) {
        // An empty item at the start of a run is replaced by the next item and writes nothing:
        // "1,,2" gives "1>2".
        if (!start || start->text.isEmpty()) {
            start = last = &item;
        } else if (item.value == last->value + 1) {
            // Only a step of exactly 1 extends a run, so a repeated number begins a new one:
            // "1,1,2" gives "1,1>2".
            last = &item;
        } else {
            writeRun();
            result += QLatin1Char(',');
            start = last = &item;
        }
    }
    // The loop writes a run only when the next one begins, so the last run is written here.
    if (start && !start->text.isEmpty())
        writeRun();
    return result;
}
