/*
 * Pins the exact text that one fixed moment and a few numbers take in US English and German. The
 * moment goes through LocaleDateText under pairs of date and time styles, and the numbers go
 * through fw::FormatLocale with the same pattern for both locales, next to fw::Format, which is
 * given no locale. Whole strings are compared, so a changed space or separator fails.
 */
#include "platform/text/FwText.h"
#include "platform/text/LocaleDateText.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Day, month, minute and second have one digit and the hour is past noon, so zero padding and the
// 12-hour clock both show: 3/5/21 against 05.03.21, and 2:07 PM against 14:07.
const QDateTime kAt(QDate(2021, 3, 5), QTime(14, 7, 9));

struct StyleCase {
    DateStyle date;
    TimeStyle time;
    const char* english;
    const char* german;
};

} // namespace

TEST(LocaleDateTextTest, EachStylePairInEnglishAndGerman)
{
    const QLocale en(QStringLiteral("en_US"));
    const QLocale de(QStringLiteral("de_DE"));
    const StyleCase cases[] = {
        {DateStyle::Full, TimeStyle::None, "Friday, March 5, 2021", "Freitag, 5. März 2021"},
        {DateStyle::Long, TimeStyle::None, "March 5, 2021", "5. März 2021"},
        {DateStyle::Short, TimeStyle::None, "3/5/21", "05.03.21"},
        {DateStyle::None, TimeStyle::Medium, "2:07:09 PM", "14:07:09"},
        {DateStyle::None, TimeStyle::Short, "2:07 PM", "14:07"},
        {DateStyle::Short, TimeStyle::Short, "3/5/21 2:07 PM", "05.03.21 14:07"},
        {DateStyle::Long, TimeStyle::Medium, "March 5, 2021 2:07:09 PM", "5. März 2021 14:07:09"},
        {DateStyle::None, TimeStyle::None, "", ""},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(LocaleDateText(kAt, c.date, c.time, en).toStdString(), c.english) << c.english;
        EXPECT_EQ(LocaleDateText(kAt, c.date, c.time, de).toStdString(), c.german) << c.german;
    }
    // The medium date abbreviates the month's name.
    EXPECT_EQ(LocaleDateText(kAt, DateStyle::Medium, TimeStyle::None, en).toStdString(), "Mar 5, 2021");
    EXPECT_TRUE(LocaleDateText(kAt, DateStyle::Medium, TimeStyle::None, de).startsWith(QStringLiteral("5. M")));
}

TEST(LocaleDateTextTest, NumbersTakeTheLocalesSeparators)
{
    const QLocale en(QStringLiteral("en_US"));
    const QLocale de(QStringLiteral("de_DE"));
    EXPECT_EQ(fw::FormatLocale(1234.5, QStringLiteral("#,##0.00"), en).toStdString(), "1,234.50");
    EXPECT_EQ(fw::FormatLocale(1234.5, QStringLiteral("#,##0.00"), de).toStdString(), "1.234,50");
    // One separator in the pattern is enough for grouping to repeat every three digits.
    EXPECT_EQ(fw::FormatLocale(-1234567, QStringLiteral("#,##0"), de).toStdString(), "-1.234.567");
    // The framework's own form stays with period and comma.
    EXPECT_EQ(fw::Format(1234.5, QStringLiteral("#,##0.00")).toStdString(), "1,234.50");
}
