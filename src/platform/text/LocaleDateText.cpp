#include "platform/text/LocaleDateText.h"

#include <QRegularExpression>

namespace {

// The long date pattern without its weekday and the separator after it.
QString withoutWeekday(QString pattern)
{
    static const QRegularExpression weekday(QStringLiteral("d{4,}[,.]?\\s*"));
    pattern.remove(weekday);
    return pattern.trimmed();
}

QString datePattern(const QLocale& locale, DateStyle style)
{
    switch (style) {
    case DateStyle::None: return {};
    case DateStyle::Short: return locale.dateFormat(QLocale::ShortFormat);
    case DateStyle::Full: return locale.dateFormat(QLocale::LongFormat);
    case DateStyle::Long: return withoutWeekday(locale.dateFormat(QLocale::LongFormat));
    case DateStyle::Medium: {
        static const QRegularExpression monthName(QStringLiteral("M{4,}"));
        return withoutWeekday(locale.dateFormat(QLocale::LongFormat)).replace(monthName, QStringLiteral("MMM"));
    }
    }
    return {};
}

QString timePattern(const QLocale& locale, TimeStyle style)
{
    switch (style) {
    case TimeStyle::None: return {};
    case TimeStyle::Short: return locale.timeFormat(QLocale::ShortFormat);
    case TimeStyle::Medium: {
        // The long time with seconds, less its time zone ("t", "tttt" and any
        // brackets or blanks around it).
        static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?\\s*"));
        return locale.timeFormat(QLocale::LongFormat).replace(zone, QStringLiteral(" ")).trimmed();
    }
    }
    return {};
}

// Some locale tables put a narrow or no-break space before the day period;
// the report prints a plain blank there.
QString plainBlanks(QString text)
{
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

} // namespace

QString LocaleDateText(const QDateTime& value, DateStyle date, TimeStyle time, const QLocale& locale)
{
    QStringList parts;
    const QString d = datePattern(locale, date);
    if (!d.isEmpty())
        parts << locale.toString(value.date(), d);
    const QString t = timePattern(locale, time);
    if (!t.isEmpty())
        parts << locale.toString(value.time(), t);
    return plainBlanks(parts.join(QLatin1Char(' ')));
}
