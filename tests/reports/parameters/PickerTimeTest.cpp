/*
 * Drives the ccTime widget through its three popups and checks what it stores, shows and reports.
 * SetTime has to come first: it fills the hour list for 12 or 24 hours, stores the time and
 * selects the matching rows. After that a change of row updates the stored time, rewrites the
 * label and raises NewTime, and GetTime gives the stored values back. Stored values may lie
 * outside the lists, so they are checked apart from the rows.
 */
#include "reports/parameters/ccTime.h"

#include "support/CaptionFit.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Both start at -1, which no case uses, so an argument that GetTime left unwritten would show.
std::pair<int64_t, int64_t> timeOf(const ccTime& t)
{
    int64_t h = -1, m = -1;
    t.GetTime(h, m);
    return {h, m};
}

QString shown(const QComboBox* popup) { return popup->currentIndex() < 0 ? QStringLiteral("<none>") : popup->currentText(); }

// QComboBox reports a change of row made by code, but stays silent when the row is already
// current.
void pick(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    popup->setCurrentIndex(row);
}

} // namespace

TEST(TimePicker, BeforeSetTimeTheHourListIsEmptyAndTheOtherListsAreFilled)
{
    ccTime t;
    EXPECT_EQ(t.size(), QSize(224, 89));
    EXPECT_EQ(t.pmHour()->count(), 0);
    EXPECT_EQ(t.lblTime()->text(), "*");
    ASSERT_EQ(t.pmMinutes()->count(), 60);
    EXPECT_EQ(t.pmMinutes()->itemText(0), "0");
    EXPECT_EQ(t.pmMinutes()->itemText(59), "59");
    EXPECT_EQ(t.pmMinutes()->itemData(7).toInt(), 7);
    ASSERT_EQ(t.pmAMPM()->count(), 2);
    EXPECT_EQ(t.pmAMPM()->itemText(0), "AM");
    EXPECT_EQ(t.pmAMPM()->itemText(1), "PM");
    EXPECT_EQ(t.pmHour()->geometry(), QRect(7, 31, 55, 20));
    EXPECT_EQ(t.pmMinutes()->geometry(), QRect(87, 31, 55, 20));
    EXPECT_EQ(t.pmAMPM()->geometry(), QRect(161, 31, 55, 20));
    EXPECT_EQ(t.lblTime()->geometry(), QRect(0, 63, 224, 20));
    EXPECT_EQ(t.Label1()->text(), "Hours");
    EXPECT_EQ(t.Label2()->text(), "Minutes");
    EXPECT_EQ(t.lblAMPM()->text(), "AM/PM");
    t.SetTime(23, 59, false);
    EXPECT_TRUE(CaptionsFit(&t));
}

TEST(TimePicker, SetTimeSelectsTheRowsOfTheTimeInEitherMode)
{
    struct Case {
        int64_t hour, minute;
        bool is24;
        const char *hourRow, *ampm, *minuteRow;
        int hourRows;
    };
    // Hour 0 is shown as 12 AM and hour 12 as 12 PM. 25 and 61 have no row, yet 25 still counts as
    // PM and GetTime returns both unchanged.
    const Case cases[] = {
        {0, 0, false, "12", "AM", "0", 12},
        {12, 30, false, "12", "PM", "30", 12},
        {23, 59, false, "11", "PM", "59", 12},
        {11, 5, false, "11", "AM", "5", 12},
        {13, 5, true, "13", nullptr, "5", 24},
        {0, 0, true, "0", nullptr, "0", 24},
        {25, 61, false, "<none>", "PM", "<none>", 12},
    };
    for (const Case& c : cases) {
        ccTime t;
        t.SetTime(c.hour, c.minute, c.is24);
        const std::string label = std::to_string(c.hour) + ":" + std::to_string(c.minute);
        EXPECT_EQ(t.pmHour()->count(), c.hourRows) << label;
        EXPECT_EQ(shown(t.pmHour()), c.hourRow) << label;
        EXPECT_EQ(shown(t.pmMinutes()), c.minuteRow) << label;
        if (c.ampm) {
            EXPECT_EQ(shown(t.pmAMPM()), c.ampm) << label;
        }
        EXPECT_EQ(timeOf(t), std::make_pair(c.hour, c.minute)) << label;
        // In 24-hour mode the popup is hidden, while its label stays visible and is just disabled.
        EXPECT_EQ(t.pmAMPM()->isHidden(), c.is24) << label;
        EXPECT_EQ(t.lblAMPM()->isEnabled(), !c.is24) << label;
        EXPECT_FALSE(t.lblAMPM()->isHidden()) << label;
    }
}

TEST(TimePicker, TwentyFourHourModeIgnoresTheHiddenAMPMAndTwelveHourModeShowsItAgain)
{
    ccTime t;
    t.SetTime(13, 5, true);
    ASSERT_EQ(t.pmHour()->count(), 24);
    EXPECT_EQ(t.pmHour()->itemText(0), "0");
    EXPECT_EQ(t.pmHour()->itemText(23), "23");
    // The hidden popup on AM must not pull 13 down to 1.
    t.pmAMPM()->setCurrentIndex(0);
    EXPECT_EQ(timeOf(t), std::make_pair(int64_t(13), int64_t(5)));
    pick(t.pmHour(), "21");
    EXPECT_EQ(t.lblTime()->text(), "21:05");
    EXPECT_EQ(timeOf(t).first, 21);

    t.SetTime(0, 0, true);
    // Row 0 is already current, so the minute goes to 1 and back to make the label be written from
    // the rows.
    t.pmMinutes()->setCurrentIndex(1);
    t.pmMinutes()->setCurrentIndex(0);
    EXPECT_EQ(t.lblTime()->text(), "00:00");

    t.SetTime(9, 0, false);
    EXPECT_FALSE(t.pmAMPM()->isHidden());
    EXPECT_TRUE(t.lblAMPM()->isEnabled());
    EXPECT_EQ(t.pmHour()->count(), 12);
    EXPECT_EQ(t.pmHour()->itemText(0), "12");
    // The row named 12 carries 0, so the hour is the row's data, plus 12 for PM: 0 + 12 = 12 for
    // noon and 9 + 12 = 21 for 9 PM.
    EXPECT_EQ(t.pmHour()->itemData(0).toInt(), 0);
}

TEST(TimePicker, PickingRowsRewritesTheLabelAndRaisesNewTimeEveryTime)
{
    ccTime t;
    t.SetTime(0, 0, false);
    QSignalSpy spy(&t, &ccTime::NewTime);
    pick(t.pmHour(), "9");
    pick(t.pmMinutes(), "5");
    pick(t.pmAMPM(), "PM");
    EXPECT_EQ(t.lblTime()->text(), "09:05 PM");
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.last().at(0).toLongLong(), 21);
    EXPECT_EQ(spy.last().at(1).toLongLong(), 5);
    EXPECT_EQ(timeOf(t), std::make_pair(int64_t(21), int64_t(5)));

    // 12 AM is midnight, 12 PM noon.
    struct Case {
        const char *hour, *ampm;
        int64_t stored;
    };
    // From the first case to the second the hour row stays the same, so the AM/PM change alone has
    // to work out the hour anew.
    for (const Case& c : {Case{"12", "AM", 0}, Case{"12", "PM", 12}, Case{"1", "PM", 13}, Case{"11", "AM", 11}}) {
        pick(t.pmHour(), QString::fromLatin1(c.hour));
        pick(t.pmAMPM(), QString::fromLatin1(c.ampm));
        EXPECT_EQ(t.iHour, c.stored) << c.hour << " " << c.ampm;
    }

    // A change that leaves the values as they were still reports them.
    spy.clear();
    pick(t.pmMinutes(), "6");
    pick(t.pmMinutes(), "5");
    EXPECT_EQ(spy.size(), 2);
}

TEST(TimePicker, AMinuteChangeWithoutAnHourRowKeepsTheStoredHour)
{
    ccTime t;
    t.SetTime(25, 61, false); // no hour or minute row
    ASSERT_EQ(t.pmHour()->currentIndex(), -1);
    pick(t.pmMinutes(), "7");
    // The new minute is stored beside the old hour: with no hour row there is nothing to read, and
    // 25 stays although the label shows 00.
    EXPECT_EQ(timeOf(t), std::make_pair(int64_t(25), int64_t(7)));
    EXPECT_TRUE(t.lblTime()->text().startsWith("00:")) << t.lblTime()->text().toStdString();
}
