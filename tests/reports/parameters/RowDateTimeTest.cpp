/*
 * Checks the row that answers date and date-time parameters with a calendar and, for types with a
 * time, a time picker. Load picks the opening date, reads the two limits and writes the
 * instruction line; Validate compares the picked moment with the limits, and Save stores text for
 * a date but a QDateTime for a date with time. The tests follow that path with limits met, passed
 * and unreadable. The fixture records prompts and log lines, because some failures must stay
 * silent and show only in the row's state.
 */
#include "reports/parameters/ccDynamicDateTime.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/LocaleDateText.h"
#include "reports/parameters/RowTestSupport.h"
#include "reports/parameters/ccDate.h"
#include "reports/parameters/ccTime.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using rowtest::Make;
using rowtest::Refusals;

namespace {

struct RowDateTime : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    DebugLog::Capture log;

    // Passes the type on in the spelling given, so tests can vary its case. An empty min or max
    // means that side has no limit.
    rowtest::Condition make(const char* type, const char* tag, const char* min = "", const char* max = "")
    {
        auto c = Make("Default", QString("sqlite|") + type, tag, "When");
        c->sMin = min;
        c->sMax = max;
        return c;
    }
};

// ASSERT_GE leaves only this helper, not the calling test: a missing text is recorded as a
// failure, the popup keeps its row and the caller goes on. Texts are matched exactly, so minutes
// are given as "1" and not "01".
void pick(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    popup->setCurrentIndex(row);
}

// Without a time the result is midnight, in local time.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi, s)); }

} // namespace

TEST_F(RowDateTime, ADateRowListsWholeDayLimitsAndRefusesDaysOutsideThem)
{
    struct Case {
        const char* tag;
        const char* refusal; // none: passes and saves the day
    };
    // The maximum of a date row reaches to the end of its day, so 23:30 on March 31 still passes;
    // compared with midnight it would be refused. The message quotes the limit as stored, without
    // the time that was added.
    const Case cases[] = {
        {"2024-02-29", "The value entered is less than the minimum value (2024-03-01)"},
        {"2024-03-01", nullptr},
        {"2024-03-01 00:00:00", nullptr},
        {"2024-03-31 23:30:00", nullptr},
        {"2024-04-01", "The value entered is greater than the maximum value (2024-03-31)"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        auto condition = make("date", c.tag, "2024-03-01", "2024-03-31");
        ccDynamicDateTime row;
        row.Load(condition, nullptr);
        EXPECT_EQ(row.lblPrompt()->text(), "When");
        EXPECT_FALSE(row.ccDate1()->isHidden());
        EXPECT_TRUE(row.ccTime1()->isHidden());
        EXPECT_EQ(row.lblInstructions()->text(), "Min Value: 2024-03-01 00:00:00, Max Value: 2024-03-31 23:59:59");
        EXPECT_EQ(row.dtmMinDate(), at(2024, 3, 1));
        EXPECT_EQ(row.dtmMaxDate(), at(2024, 3, 31, 23, 59, 59));
        // The stored answer is shown even outside the limits.
        EXPECT_EQ(row.ccDate1()->PickedDate()->date(), QDate::fromString(QString(c.tag).left(10), Qt::ISODate));
        EXPECT_EQ(row.Validate(), c.refusal == nullptr) << c.tag;
        EXPECT_EQ(row.bError(), c.refusal != nullptr) << c.tag;
        EXPECT_EQ(Refusals(prompts), c.refusal ? QStringList({c.refusal}) : QStringList()) << c.tag;
        if (c.refusal) {
            EXPECT_EQ(condition->Tag.toString(), c.tag) << "a refusal saves nothing";
            // Save is skipped after a refusal, since its answer would overwrite the Tag just
            // checked.
            continue;
        }
        row.Save();
        // A date row saves plain text, cut to its day: "2024-03-31 23:30:00" becomes "2024-03-31".
        EXPECT_EQ(condition->Tag.metaType(), QMetaType::fromType<QString>());
        EXPECT_EQ(condition->Tag.toString(), QString(c.tag).left(10));
        EXPECT_EQ(condition->TagHumanReadable.toString(), QString(c.tag).left(10));
    }
}

TEST_F(RowDateTime, APickedDayIsTheAnswerAndACorrectedPickPassesAgain)
{
    auto condition = make("Date", "2024-03-15", "2024-03-10");
    ccDynamicDateTime row;
    row.Load(condition, nullptr);
    EXPECT_EQ(row.lblInstructions()->text(), "Min Value: 2024-03-10 00:00:00");
    // March 2024 starts on a Friday: cell 10 is the 7th.
    ASSERT_TRUE(row.ccDate1()->LC_MouseDown(row.ccDate1()->LC(10), 5, 5));
    // The 7th lies before the minimum of March 10.
    EXPECT_FALSE(row.Validate());
    EXPECT_TRUE(row.bError());
    // By the same offset of three, cell 16 is the 13th, which lies after the minimum. The new pick
    // must clear the error mark without another Load.
    ASSERT_TRUE(row.ccDate1()->LC_MouseDown(row.ccDate1()->LC(16), 5, 5));
    EXPECT_TRUE(row.Validate());
    EXPECT_FALSE(row.bError());
    row.Save();
    EXPECT_EQ(condition->Tag.toString(), "2024-03-13");
    EXPECT_EQ(condition->Value, "2024-03-15");
}

TEST_F(RowDateTime, ADateTimeRowKeepsTheOpenedSecondsAndSavesADateValue)
{
    // The stored moment equals the maximum and passes, so the limit itself belongs to the range.
    auto condition = make("DateTime", "2024-03-01 18:00:00", "", "2024-03-01 18:00:00");
    ccDynamicDateTime row;
    row.Load(condition, nullptr);
    EXPECT_FALSE(row.ccDate1()->isHidden());
    EXPECT_FALSE(row.ccTime1()->isHidden());
    EXPECT_EQ(row.ccTime1()->pos(), QPoint(226, 20));
    EXPECT_FALSE(row.ccTime1()->bIs24Hour);
    // iHour counts from 0 to 23 even though the picker is in 12-hour mode, so 6 PM is held as 18.
    EXPECT_EQ(row.ccTime1()->iHour, 18);
    EXPECT_EQ(row.ccTime1()->iMinute, 0);
    EXPECT_EQ(row.lblInstructions()->text(), "Max Value: 2024-03-01 18:00:00");
    EXPECT_FALSE(row.dtmMinDate().has_value());
    EXPECT_TRUE(row.Validate());
    row.Save();
    ASSERT_EQ(condition->Tag.metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(condition->Tag.toDateTime(), at(2024, 3, 1, 18, 0, 0));
    // The expected text comes from the same locale function, so the test does not depend on the
    // regional settings of the machine. The query text below is fixed and includes the seconds.
    EXPECT_EQ(condition->TagHumanReadable.toString(), LocaleDateText(at(2024, 3, 1, 18), DateStyle::Short, TimeStyle::Short));
    EXPECT_EQ(condition->PreparedValue(), "2024-03-01 18:00:00");

    // One minute later is past the maximum.
    pick(row.ccTime1()->pmMinutes(), "1");
    EXPECT_FALSE(row.Validate());
    EXPECT_TRUE(row.bError());
    EXPECT_EQ(Refusals(prompts), QStringList({"The value entered is greater than the maximum value (2024-03-01 18:00:00)"}));
}

TEST_F(RowDateTime, TheOpenedDatesSecondsStayInTheAnswerAndDecideTheRangeTest)
{
    // Opened at 18:00:37: the picker shows 18:00, yet the answer keeps its
    // 37 seconds, so it lies past a maximum of 18:00:00.
    auto condition = make("DateTime", "2024-03-01 18:00:37", "", "2024-03-01 18:00:00");
    ccDynamicDateTime row;
    row.Load(condition, nullptr);
    EXPECT_EQ(row.ccTime1()->iHour, 18);
    EXPECT_EQ(row.ccTime1()->iMinute, 0);
    EXPECT_FALSE(row.Validate());
    EXPECT_TRUE(row.bError());
    EXPECT_EQ(Refusals(prompts), QStringList({"The value entered is greater than the maximum value (2024-03-01 18:00:00)"}));

    // An earlier minute passes and is saved with the same seconds.
    prompts.clear();
    // The three popups together give 5:59 PM. With the 37 seconds kept from the opening date the
    // answer is 17:59:37, which is below the maximum.
    pick(row.ccTime1()->pmHour(), "5");
    pick(row.ccTime1()->pmMinutes(), "59");
    pick(row.ccTime1()->pmAMPM(), "PM");
    EXPECT_TRUE(row.Validate());
    EXPECT_FALSE(row.bError());
    row.Save();
    EXPECT_EQ(condition->Tag.toDateTime(), at(2024, 3, 1, 17, 59, 37));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RowDateTime, TheOpeningDateComesFromTagThenTheMinimumThenNow)
{
    struct Case {
        const char* type;
        QVariant tag;
        const char* min;
        QDateTime opens; // invalid: now
    };
    // The minimum stands in only when Tag holds nothing. A Tag that is present but unreadable,
    // such as "?", opens at the current time even though a minimum is set.
    const Case cases[] = {
        {"Timestamp", QVariant("2023-12-24 07:45:00"), "2024-03-01 08:30:00", at(2023, 12, 24, 7, 45)},
        {"TIMESTAMP", QVariant(), "2024-03-01 08:30:00", at(2024, 3, 1, 8, 30)},
        {"DATE", QVariant(), "2024-03-05", at(2024, 3, 5)},
        {"DateTime", QVariant(at(2022, 6, 1, 13, 14)), "", at(2022, 6, 1, 13, 14)},
        {"DateTime", QVariant("?"), "2024-03-01 08:30:00", QDateTime()},
        {"Date", QVariant(), "", QDateTime()},
    };
    for (const Case& c : cases) {
        auto condition = make(c.type, "", c.min);
        // Set directly because make takes its tag as text and so cannot pass a QDateTime or an
        // invalid value.
        condition->Tag = c.tag;
        ccDynamicDateTime row;
        const QDateTime before = QDateTime::currentDateTime();
        row.Load(condition, nullptr);
        const QDateTime picked = *row.ccDate1()->PickedDate();
        if (c.opens.isValid()) {
            EXPECT_EQ(picked, c.opens) << c.type;
        } else {
            // The current time cannot be known exactly, so it is bracketed by readings before and
            // after Load. Whole seconds are compared, so a pick without milliseconds does not seem
            // earlier than the first reading.
            EXPECT_GE(picked.toSecsSinceEpoch(), before.toSecsSinceEpoch()) << c.type;
            EXPECT_LE(picked.toSecsSinceEpoch(), QDateTime::currentDateTime().toSecsSinceEpoch()) << c.type;
        }
        if (!row.ccTime1()->isHidden()) {
            EXPECT_EQ(row.ccTime1()->iHour, picked.time().hour()) << c.type;
            EXPECT_EQ(row.ccTime1()->iMinute, picked.time().minute()) << c.type;
        }
        // The type keeps the spelling of the condition, although its case made no difference to
        // how the row opened.
        EXPECT_EQ(row.sType(), c.type);
    }
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(RowDateTime, AnUnreadableLimitEndsLoadingAtItsStepAndTheRowIsRefused)
{
    struct Case {
        const char* type;
        QVariant tag;
        const char* min;
        const char* max;
        bool opened;     // the calendar was given its opening date
        bool minimumSet; // the minimum's step was done
    };
    // A limit must have the form its row type expects: a date row cannot read a maximum with a
    // time, and a date-time row cannot read a minimum without one. February 30 has the right form
    // but is no real day. In the third case Tag is empty, so the bad minimum already stops the
    // choice of the opening date.
    const Case cases[] = {
        {"Date", QVariant("1999-01-01"), "next week", "", true, false},
        {"Date", QVariant("1999-01-01"), "2024-02-30", "", true, false},
        {"Date", QVariant(), "next week", "2024-03-31", false, false}, // the opening date is read from it
        {"Date", QVariant("1999-01-01"), "2024-03-01", "2024-03-01 10:00:00", true, true},
        {"DateTime", QVariant("1999-01-01 10:00:00"), "2024-03-01", "", true, false},
    };
    for (const Case& c : cases) {
        prompts.clear();
        auto condition = make(c.type, "", c.min, c.max);
        condition->Tag = c.tag;
        ccDynamicDateTime row;
        EXPECT_NO_THROW(row.Load(condition, nullptr));
        EXPECT_EQ(row.lblPrompt()->text(), "When") << c.min;
        EXPECT_EQ(row.ccDate1()->OpenDate != nullptr, c.opened) << c.min;
        // The calendar may have its opening date and still no picked date, because loading ended
        // before that step.
        EXPECT_EQ(row.ccDate1()->PickedDate(), nullptr) << c.min;
        EXPECT_EQ(row.dtmMinDate().has_value(), c.minimumSet) << c.min;
        EXPECT_FALSE(row.dtmMaxDate().has_value()) << c.max;
        EXPECT_EQ(row.lblInstructions()->text(), "") << c.min;
        // This refusal sets the error mark but shows no message, unlike one for a date outside the
        // limits. The stored Tag stays as it was.
        EXPECT_FALSE(row.Validate()) << c.min;
        EXPECT_TRUE(row.bError()) << c.min;
        EXPECT_TRUE(prompts.shown().isEmpty()) << c.min;
        EXPECT_EQ(condition->Tag, c.tag) << c.min;
    }
    EXPECT_TRUE(log.lines().isEmpty());
}
