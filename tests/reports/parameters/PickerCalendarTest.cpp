/*
 * Checks the date picker from the bottom up: first the month layout and cell drawing of
 * CalendarPicker, then the ccDate widget that shows them, and last the strict SQL date texts of
 * ParameterValues. A month travels as one index counted from January 1980, which the widget keeps
 * as the value of its hidden scroll bar, held between 0 and 600. The widget tests hand over a
 * shared date, call DidShow, press cells or navigation, and read the same date object back, since
 * a pick is written into it. Navigation moves the shown month and leaves that date alone.
 */
#include "reports/parameters/CalendarPicker.h"
#include "reports/parameters/ParameterValues.h"
#include "reports/parameters/ccDate.h"

#include "platform/graphics/RecordingGraphics.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using CalendarPicker::Mark;

namespace {

// Built during static initialisation, so monthlangage() runs before the tests start. The list
// counts from 0 while MonthName takes month numbers from 1: 8 gives Août, and 13 gives an empty
// name.
const QStringList kMonths = ccDate::monthlangage().split(QLatin1Char(','));

// The expected grid of one month. The end follows from the start: lastCellOfMonth = s + days - 1
// and cell41 = 41 - lastCellOfMonth, so September 2024 with s 6 and 30 days ends at cell 35 and
// cell 41 shows 6. With s above 0, cell 0 shows the previous month's length - s + 1, here 31 - 6 +
// 1 = 26.
struct GridCase {
    int year, month;
    int s;             // the shown month's first cell
    int firstDayCell0; // the day cell 0 shows
    int lastCellOfMonth;
    int cell41; // the day the last cell shows
};

// GoogleTest finds this overload through the namespace of GridCase, so it has to stay beside the
// type; a failing case is then printed as 2024-9 instead of raw bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.year << "-" << c.month; }

class CalendarGrid : public ::testing::TestWithParam<GridCase> {};

} // namespace

TEST_P(CalendarGrid, FillsSixWeeksMondayFirstWithTheNeighbouringMonthsGreyAndDisabled)
{
    const GridCase& c = GetParam();
    const int v = CalendarPicker::MonthIndex(c.year, c.month);
    // The null dates for the pick and for today match no cell, which is why the days of the month
    // can all be expected Plain below.
    const CalendarPicker::Month m = CalendarPicker::Layout(v, QDate(), QDate(), kMonths);
    EXPECT_EQ(m.PreviousMonth, c.s);
    EXPECT_EQ(m.NextMonth, c.lastCellOfMonth);
    EXPECT_EQ(m.cells[0].day, c.firstDayCell0);
    EXPECT_EQ(m.cells[41].day, c.cell41);
    const int days = QDate(c.year, c.month, 1).daysInMonth();
    int enabled = 0;
    for (int i = 0; i < CalendarPicker::kCellCount; ++i) {
        const CalendarPicker::Cell& cell = m.cells[size_t(i)];
        EXPECT_GT(cell.day, 0) << i;
        // Both ends belong to the month. For February 2024 that is cells 3 to 31, where cell 3
        // shows 1 and cell 31 shows 31 - 3 + 1 = 29.
        const bool inMonth = i >= c.s && i <= c.lastCellOfMonth;
        EXPECT_EQ(cell.enabled, inMonth) << i;
        if (inMonth) {
            EXPECT_EQ(cell.day, i - c.s + 1) << i;
            EXPECT_EQ(cell.mark, Mark::Plain) << i;
            ++enabled;
        } else {
            EXPECT_EQ(cell.mark, Mark::OtherMonth) << i;
        }
    }
    // Holds the table itself against Qt's calendar: a row whose span is a day too long or too
    // short fails here.
    EXPECT_EQ(enabled, days);
}

// The rows reach both extremes of s: 0, where cell 0 is the 1st itself, and 6, where the month
// runs into the sixth row. A month ends at cell 6 + 31 - 1 = 36 at the latest, so at least five
// cells are left for the next month.
INSTANTIATE_TEST_SUITE_P(Months, CalendarGrid,
                         ::testing::Values(GridCase{2024, 1, 0, 1, 30, 11},  // Monday the 1st: no December
                                           GridCase{2024, 9, 6, 26, 35, 6},  // Sunday the 1st: all six rows
                                           GridCase{2024, 2, 3, 29, 31, 10}, // leap February
                                           GridCase{2023, 2, 2, 30, 29, 12}, // February 2023
                                           GridCase{2021, 2, 0, 1, 27, 14},  // four whole weeks
                                           GridCase{2024, 12, 6, 25, 36, 5}, // into January 2025
                                           GridCase{2025, 3, 5, 24, 35, 6},  // Saturday the 1st
                                           GridCase{2025, 1, 2, 30, 32, 9},  // December 2024 has 31 days
                                           GridCase{1980, 1, 1, 31, 31, 10}, // v 0: Tuesday the 1st
                                           GridCase{2030, 1, 1, 31, 31, 10}) // v 600: the last month shown
);

TEST(CalendarPickerLayout, MarksThePickedDayBlueBoldBeforeTodayRedBoldAndNamesTheMonthWithoutQuotes)
{
    const int march = CalendarPicker::MonthIndex(2024, 3);
    // (2024 - 1980) * 12 + (3 - 1) = 530, with January 1980 as index 0.
    EXPECT_EQ(march, 530);
    // The first date is the pick, the second is today. March 2024 begins on a Friday, cell 4, so
    // day d stands in cell 4 + d - 1: the 15th in cell 18 and the 20th in cell 23.
    CalendarPicker::Month m = CalendarPicker::Layout(march, QDate(2024, 3, 15), QDate(2024, 3, 20), kMonths);
    EXPECT_EQ(m.heading, "Mars 2024");
    EXPECT_EQ(m.PreviousMonth, 4);
    EXPECT_EQ(m.cells[4 + 14].mark, Mark::Picked);
    EXPECT_EQ(m.cells[4 + 19].mark, Mark::Today);
    EXPECT_EQ(m.cells[4 + 20].mark, Mark::Plain);

    // Today picked: the pick wins. A pick elsewhere marks no cell; a day of
    // the neighbouring month equal to the pick stays grey.
    m = CalendarPicker::Layout(march, QDate(2024, 3, 20), QDate(2024, 3, 20), kMonths);
    EXPECT_EQ(m.cells[4 + 19].mark, Mark::Picked);
    // 2 April does stand in the March grid, at cell 36, so the test for the shown month has to
    // come before the test for the pick.
    m = CalendarPicker::Layout(march, QDate(2024, 4, 2), QDate(2024, 3, 20), kMonths);
    for (const CalendarPicker::Cell& c : m.cells)
        EXPECT_NE(c.mark, Mark::Picked);
    EXPECT_EQ(m.cells[4 + 19].mark, Mark::Today);

    EXPECT_EQ(CalendarPicker::MarkColor(Mark::Picked), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(CalendarPicker::MarkColor(Mark::Today), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(CalendarPicker::MarkColor(Mark::Plain), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(CalendarPicker::MarkColor(Mark::OtherMonth), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_TRUE(CalendarPicker::MarkBold(Mark::Picked));
    EXPECT_TRUE(CalendarPicker::MarkBold(Mark::Today));
    EXPECT_FALSE(CalendarPicker::MarkBold(Mark::Plain));
    EXPECT_FALSE(CalendarPicker::MarkBold(Mark::OtherMonth));
}

TEST(CalendarPickerLayout, MonthNumbersCarryTheYearAndHoldToTheRange)
{
    EXPECT_EQ(CalendarPicker::ShiftMonth(2024, 1, -1), (CalendarPicker::YearMonth{2023, 12}));
    EXPECT_EQ(CalendarPicker::ShiftMonth(2024, 12, 1), (CalendarPicker::YearMonth{2025, 1}));
    // 27 months back is two years and three months, so the month part passes below 1 more than
    // once and the year has to follow each time.
    EXPECT_EQ(CalendarPicker::ShiftMonth(2024, 3, -27), (CalendarPicker::YearMonth{2021, 12}));
    // MonthIndex does not hold its result to the range: May 1975 gives -5 * 12 + 4 = -56.
    // HeldMonthIndex does, and so does MonthOfIndex, which answers 617 with the same month as 600.
    EXPECT_EQ(CalendarPicker::MonthIndex(1975, 5), -56);
    EXPECT_EQ(CalendarPicker::HeldMonthIndex(-56), 0);
    EXPECT_EQ(CalendarPicker::HeldMonthIndex(617), 600);
    EXPECT_EQ(CalendarPicker::HeldMonthIndex(595), 595);
    EXPECT_EQ(CalendarPicker::MonthOfIndex(595), (CalendarPicker::YearMonth{2029, 8}));
    EXPECT_EQ(CalendarPicker::MonthOfIndex(600), (CalendarPicker::YearMonth{2030, 1}));
    EXPECT_EQ(CalendarPicker::MonthOfIndex(617), (CalendarPicker::YearMonth{2030, 1}));
    EXPECT_EQ(CalendarPicker::MonthName(kMonths, 8), QString::fromUtf8("Août"));
    EXPECT_EQ(CalendarPicker::MonthName(kMonths, 13), "");
}

TEST(CalendarPickerLayout, DrawsTheDayCentredAtTenPointsOnBaseline17)
{
    RecordingGraphics g(30, 22);
    CalendarPicker::DrawCell(g, QStringLiteral("15"), Mark::Picked); // 14 pixels wide at 7 a character
    ASSERT_EQ(g.Ops().size(), 1);
    const RecordingGraphics::Op& op = g.Ops().first();
    EXPECT_EQ(op.name, "DrawString");
    EXPECT_EQ(op.text, "15");
    // The left edge is (cell width - text width) / 2 = (30 - 14) / 2 = 8, and 17 is the baseline
    // of the text, not its top.
    EXPECT_EQ(op.args.mid(0, 2), (QList<double>{8, 17}));
    EXPECT_EQ(op.color, QColor(0, 0, 255));
    EXPECT_TRUE(op.bold);
    EXPECT_EQ(op.size, 10);
    // The recorder gathers operations, so without this first() would still be the drawing of 15.
    g.Clear();
    CalendarPicker::DrawCell(g, QStringLiteral("7"), Mark::OtherMonth); // (30 - 7) / 2 truncated
    EXPECT_EQ(g.Ops().first().args.first(), 11);
    EXPECT_EQ(g.Ops().first().color, QColor(0xCC, 0xCC, 0xCC));
    EXPECT_FALSE(g.Ops().first().bold);

    const QImage picture = CalendarPicker::CellPicture(QStringLiteral("15"), Mark::Plain);
    EXPECT_EQ(picture.size(), QSize(30, 22));
    EXPECT_EQ(picture.depth(), 32);
}

// ---- the picker ----

namespace {

// The default time is 10:20 and not midnight, so a pick that lost the time of day would show. The
// test keeps its own pointer to see what the picker writes into the object.
std::shared_ptr<QDateTime> at(int y, int m, int d, int h = 10, int min = 20, int s = 0)
{
    return std::make_shared<QDateTime>(QDate(y, m, d), QTime(h, min, s));
}

// OpenDate has to be set before DidShow, which takes the object over and leaves OpenDate null.
void show(ccDate& picker, const std::shared_ptr<QDateTime>& date)
{
    picker.OpenDate = date;
    picker.DidShow();
}

} // namespace

TEST(DatePicker, IsLaidOutAsDesignedWithTheWeekdayNamesAndTheirColours)
{
    ccDate picker;
    EXPECT_EQ(picker.size(), QSize(222, 201));
    // Cells are 30 by 22 at steps of 29 by 21, so neighbours overlap by one pixel. Cell i stands
    // at x = 8 + 29 * (i % 7) and y = 44 + 21 * (i / 7); cell 41 gives 8 + 174 = 182 and 44 + 105
    // = 149.
    EXPECT_EQ(picker.LC(0)->geometry(), QRect(8, 44, 30, 22));
    EXPECT_EQ(picker.LC(6)->geometry(), QRect(182, 44, 30, 22));
    EXPECT_EQ(picker.LC(35)->geometry(), QRect(8, 149, 30, 22));
    EXPECT_EQ(picker.LC(41)->geometry(), QRect(182, 149, 30, 22));
    EXPECT_EQ(picker.LC(8)->geometry(), QRect(37, 65, 30, 22));
    EXPECT_EQ(picker.findChildren<ccDateLC*>("LC").size(), 42);
    EXPECT_EQ(picker.lblMonth()->text(), "Month");
    EXPECT_EQ(picker.lblDate()->text(), "Sans_titre");
    EXPECT_EQ(picker.lblDate()->geometry(), QRect(0, 177, 222, 24));
    // The bar is hidden and lies below the 201-pixel window, yet the picker depends on it: its
    // value is the index of the shown month, and its maximum of 600 stands for January 2030.
    EXPECT_TRUE(picker.ScrollBar1()->isHidden());
    EXPECT_EQ(picker.ScrollBar1()->geometry(), QRect(9, 214, 204, 15));
    EXPECT_EQ(picker.ScrollBar1()->maximum(), 600);
    const char* const names[] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(picker.lblday(d)->text(), names[d - 1]);
        EXPECT_EQ(picker.lblday(d)->geometry(), QRect(9 + 29 * (d - 1), 22, 30, 22));
        const QColor expected = d <= 5 ? QColor(0x00, 0xCC, 0x33) : d == 6 ? QColor(0xFF, 0x66, 0x00) : QColor(0xFF, 0, 0);
        EXPECT_EQ(picker.lblday(d)->palette().color(QPalette::WindowText), expected) << d;
    }
    EXPECT_EQ(picker.Backdrop().size(), QSize(370, 180));
    // These are looked up by object name, so the spelling has to match the widget's, lblYaer_Next
    // included.
    for (const char* nav : {"lblYear_Prev", "lblMonth_Prev", "lblToday", "lblMonth_Next", "lblYaer_Next"})
        EXPECT_NE(picker.findChild<QWidget*>(nav), nullptr) << nav;
    EXPECT_EQ(picker.lblToday()->geometry(), QRect(42, 8, 20, 18));
    // Nothing in the picker is a tab stop.
    for (QWidget* w : picker.findChildren<QWidget*>())
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
    EXPECT_TRUE(ccDate::getPicture(QStringLiteral("not a picture")).isNull());
    // Wider: the date line alone grows; taller moves nothing.
    picker.show();
    // Qt holds back the resize event of a hidden widget until it is shown, so the picker has to be
    // visible for the new geometry to be readable at once.
    picker.resize(300, 260);
    EXPECT_EQ(picker.lblDate()->geometry(), QRect(0, 177, 300, 24));
    EXPECT_EQ(picker.lblMonth()->geometry(), QRect(108, 8, 102, 18));
    EXPECT_EQ(picker.LC(41)->geometry(), QRect(182, 149, 30, 22));
    picker.resize(222, 201);
    EXPECT_TRUE(CaptionsFit(&picker));
    // The longest heading of the range fits its label too.
    picker.OpenDate = std::make_shared<QDateTime>(QDate(2088, 9, 1), QTime(0, 0));
    picker.DidShow();
    EXPECT_TRUE(CaptionsFit(&picker));
}

TEST(DatePicker, DidShowTakesTheOpenDateObjectItselfAndDrawsItsMonth)
{
    ccDate picker;
    const auto date = at(2024, 3, 15);
    show(picker, date);
    EXPECT_EQ(picker.ScrollBar1()->value(), 530);
    // This compares pointers: the picker works on the caller's object and not on a copy, so later
    // picks are seen through date.
    EXPECT_EQ(picker.PickedDate(), date);
    EXPECT_EQ(picker.OpenDate, nullptr);
    EXPECT_EQ(picker.PickedDay(), 15);
    EXPECT_EQ(picker.PickedMonth(), 3);
    EXPECT_EQ(picker.PickedYear(), 2024);
    // PreviousMonth and NextMonth give cells, not months: the first and the last cell of the shown
    // month, here 4 and 4 + 31 - 1 = 34.
    EXPECT_EQ(picker.PreviousMonth(), 4);
    EXPECT_EQ(picker.NextMonth(), 34);
    EXPECT_EQ(picker.lblMonth()->text(), "Mars 2024");
    EXPECT_EQ(picker.LC(18)->Name, "15");
    EXPECT_EQ(picker.LC(18)->DrawnMark, Mark::Picked);
    EXPECT_EQ(picker.LC(18)->Backdrop, CalendarPicker::CellPicture("15", Mark::Picked));
    // February 2024 has 29 days, so cell 0 shows 29 - 4 + 1 = 26.
    EXPECT_EQ(picker.LC(0)->Name, "26");
    EXPECT_FALSE(picker.LC(3)->isEnabled());
    EXPECT_TRUE(picker.LC(4)->isEnabled());
    EXPECT_FALSE(picker.LC(35)->isEnabled());
    EXPECT_EQ(picker.now(), QDate(2024, 3, 15));
    EXPECT_FALSE(picker.lblDate()->text().isEmpty());
    EXPECT_NE(picker.lblDate()->text(), "Sans_titre");

    // A second DidShow without a date starts over from now.
    const QDateTime before = QDateTime::currentDateTime();
    picker.DidShow();
    EXPECT_NE(picker.PickedDate(), date);
    // The lower bound leaves a second of slack, so a present time cut to whole seconds still
    // passes.
    EXPECT_GE(*picker.PickedDate(), before.addSecs(-1));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(picker.ScrollBar1()->value(), CalendarPicker::MonthIndex(today.year(), today.month()));
}

TEST(DatePicker, APressPicksTheDayKeepsTheTimeAndMovesToANeighbouringMonth)
{
    ccDate picker;
    const auto date = at(2024, 3, 15);
    show(picker, date);
    // Cell 10 is day 10 - 4 + 1 = 7.
    EXPECT_TRUE(picker.LC_MouseDown(picker.LC(10), 5, 5));
    EXPECT_EQ(*date, QDateTime(QDate(2024, 3, 7), QTime(10, 20)));
    EXPECT_EQ(picker.PickedDay(), 7);
    EXPECT_EQ(picker.now(), QDate(2024, 3, 7));
    EXPECT_EQ(picker.LC(10)->DrawnMark, Mark::Picked);
    // The cell of the earlier pick has to be redrawn too, or two days would look picked.
    EXPECT_NE(picker.LC(18)->DrawnMark, Mark::Picked);

    // A real click reaches the handler.
    QTest::mouseClick(picker.LC(20), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(date->date(), QDate(2024, 3, 17));

    // January 2025, cell 0 shows 30 December.
    show(picker, at(2025, 1, 10));
    ASSERT_EQ(picker.ScrollBar1()->value(), 540);
    // Cell 0 is grey and disabled, and Qt gives a disabled widget no mouse input, so the handler
    // is called directly. The day 31 - 2 + 1 = 30 belongs to December, and the bar steps from 540
    // to 539 with it.
    EXPECT_TRUE(picker.LC_MouseDown(picker.LC(0), 0, 0));
    EXPECT_EQ(picker.PickedDate()->date(), QDate(2024, 12, 30));
    EXPECT_EQ(picker.ScrollBar1()->value(), 539);
    EXPECT_EQ(picker.PickedMonth(), 12);
    EXPECT_EQ(picker.PickedYear(), 2024);
    // December 2024, cell 37 shows 1 January.
    EXPECT_TRUE(picker.LC_MouseDown(picker.LC(37), 0, 0));
    // December 2024 ends at cell 36, so cell 37 is the 1st of the next month and the year has to
    // carry.
    EXPECT_EQ(picker.PickedDate()->date(), QDate(2025, 1, 1));
    EXPECT_EQ(picker.ScrollBar1()->value(), 540);

    // At January 2030, the last month, a day of the month after is picked
    // and nothing moves.
    show(picker, at(2030, 1, 5));
    ASSERT_EQ(picker.ScrollBar1()->value(), 600);
    // January 2030 covers cells 1 to 31, so cell 32 is 1 February. The bar is held to the range
    // but the pick is not, so here the picked date and the shown month part.
    EXPECT_TRUE(picker.LC_MouseDown(picker.LC(32), 0, 0));
    EXPECT_EQ(picker.PickedDate()->date(), QDate(2030, 2, 1));
    EXPECT_EQ(picker.PickedDay(), 1);
    EXPECT_EQ(picker.ScrollBar1()->value(), 600);
    EXPECT_EQ(picker.lblMonth()->text(), "Janvier 2030");
}

TEST(DatePicker, APressBeforeTheFirstDidShowIsIgnored)
{
    ccDate picker;
    // With no date there is no object to write the day into, so the handler has to answer false
    // and leave the picked values as they are.
    EXPECT_FALSE(picker.LC_MouseDown(picker.LC(10), 0, 0));
    EXPECT_EQ(picker.PickedDate(), nullptr);
    EXPECT_EQ(picker.PickedDay(), 0);
    QTest::mouseClick(picker.LC(10), Qt::LeftButton);
    EXPECT_EQ(picker.PickedDate(), nullptr);
}

TEST(DatePicker, DatesOutsideTheRangeShowTheNearerEndAndKeepThePick)
{
    ccDate picker;
    const auto early = at(1975, 5, 10);
    show(picker, early);
    EXPECT_EQ(picker.ScrollBar1()->value(), 0);
    EXPECT_EQ(*picker.PickedDate(), *early);
    EXPECT_EQ(picker.PickedDay(), 10);
    // PickedDay comes from the date, while PickedMonth and PickedYear follow the shown month. May
    // 1975 is index -56, held to 0, so these read January 1980 although the date is still 10 May
    // 1975.
    EXPECT_EQ(picker.PickedMonth(), 1);
    EXPECT_EQ(picker.PickedYear(), 1980);
    EXPECT_EQ(picker.LC(0)->Name, "31");
    // January 1980 has a 10th as well, in cell 10; comparing the day number alone would mark it.
    for (int i = 0; i < 42; ++i)
        EXPECT_NE(picker.LC(i)->DrawnMark, Mark::Picked) << i;

    const auto late = at(2035, 6, 10);
    show(picker, late);
    EXPECT_EQ(picker.ScrollBar1()->value(), 600);
    EXPECT_EQ(picker.lblMonth()->text(), "Janvier 2030");
    EXPECT_EQ(*picker.PickedDate(), *late);
    for (int i = 0; i < 42; ++i)
        EXPECT_NE(picker.LC(i)->DrawnMark, Mark::Picked) << i;
}

TEST(DatePicker, NavigationStepsByMonthAndYearAndStopsAtBothEnds)
{
    ccDate picker;
    show(picker, at(1980, 1, 5));
    // The handlers answer true even at the end of the range: the press counts as handled although
    // the month stays.
    EXPECT_TRUE(picker.lblYear_Prev_MouseDown(0, 0));
    EXPECT_TRUE(picker.lblMonth_Prev_MouseDown(0, 0));
    EXPECT_EQ(picker.ScrollBar1()->value(), 0);
    picker.lblMonth_Next_MouseDown(0, 0);
    EXPECT_EQ(picker.ScrollBar1()->value(), 1);
    picker.ScrollBar1()->setValue(5);
    // 5 - 12 = -7 is held to 0, so a year step near an end goes as far as it can instead of being
    // refused. At the other end, 595 + 12 = 607 becomes 600.
    picker.lblYear_Prev_MouseDown(0, 0);
    EXPECT_EQ(picker.ScrollBar1()->value(), 0);

    // August 2029: next year stops at January 2030, where both next buttons
    // do nothing.
    picker.ScrollBar1()->setValue(595);
    picker.lblYaer_Next_MouseDown(0, 0);
    EXPECT_EQ(picker.ScrollBar1()->value(), 600);
    EXPECT_EQ(picker.lblMonth()->text(), "Janvier 2030");
    picker.lblYaer_Next_MouseDown(0, 0);
    picker.lblMonth_Next_MouseDown(0, 0);
    EXPECT_EQ(picker.ScrollBar1()->value(), 600);

    // Clicks on the canvases themselves.
    QTest::mouseClick(picker.lblMonth_Prev(), Qt::LeftButton);
    EXPECT_EQ(picker.ScrollBar1()->value(), 599);
    QTest::mouseClick(picker.lblToday(), Qt::LeftButton);
    const QDate today = QDate::currentDate();
    // Today's month goes through the same hold, so the expectation also stands for a present date
    // after January 2030.
    EXPECT_EQ(picker.ScrollBar1()->value(),
              CalendarPicker::HeldMonthIndex(CalendarPicker::MonthIndex(today.year(), today.month())));
}

TEST(DatePicker, MovingKeepsThePickAndTheDateLineHoldsToTheShownMonthsLastDay)
{
    ccDate picker;
    const auto date = at(2024, 1, 31);
    show(picker, date);
    picker.lblMonth_Next_MouseDown(0, 0);
    EXPECT_EQ(picker.lblMonth()->text(), QString::fromUtf8("Février 2024"));
    EXPECT_EQ(date->date(), QDate(2024, 1, 31));
    EXPECT_EQ(picker.PickedDay(), 31);
    EXPECT_EQ(picker.PickedMonth(), 2);
    // now() puts the picked day into the shown month and cuts it to that month's last day: 31
    // becomes 29 in the leap February of 2024.
    EXPECT_EQ(picker.now(), QDate(2024, 2, 29));
    picker.lblMonth_Next_MouseDown(0, 0);
    picker.lblMonth_Next_MouseDown(0, 0);
    // The cut starts from the stored 31 again and not from February's 29; otherwise April would
    // show 29 here.
    EXPECT_EQ(picker.now(), QDate(2024, 4, 30));
    for (int i = 0; i < 42; ++i)
        EXPECT_NE(picker.LC(i)->DrawnMark, Mark::Picked) << i;

    // 10 February picked, next month, then the cell showing 31.
    show(picker, at(2024, 2, 10));
    picker.lblMonth_Next_MouseDown(0, 0);
    // A grey cell can show 31 too, so the search also asks for an enabled one. In March 2024 the
    // 31st is cell 4 + 30 = 34.
    int cell31 = -1;
    for (int i = 0; i < 42; ++i)
        if (picker.LC(i)->Name == "31" && picker.LC(i)->isEnabled())
            cell31 = i;
    ASSERT_EQ(cell31, 34);
    picker.LC_MouseDown(picker.LC(cell31), 0, 0);
    // Day and month have to change together. Putting 31 into the old pick's February first would
    // give a date that does not exist.
    EXPECT_EQ(picker.PickedDate()->date(), QDate(2024, 3, 31));
}

TEST(DatePicker, ADoubleClickPicksThenRaisesNewDateOnceAndSetsMeclose)
{
    ccDate picker;
    const auto date = at(2024, 3, 15);
    show(picker, date);
    QSignalSpy spy(&picker, &ccDate::NewDate);
    QTest::mouseDClick(picker.LC(10), Qt::LeftButton, {}, QPoint(10, 10));
    // The double click also brings a press, which picks 7 March before NewDate goes out, so a
    // listener already reads the new day from the shared date.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<std::shared_ptr<QDateTime>>(), date);
    EXPECT_EQ(date->date(), QDate(2024, 3, 7));
    EXPECT_TRUE(picker.meclose);
    // meclose is a mark for the owner; the picker goes on taking clicks and raising NewDate after
    // it is set.
    QTest::mouseDClick(picker.LC(11), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.size(), 2);
    // A disabled cell of a neighbouring month takes no double click.
    QTest::mouseDClick(picker.LC(0), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(date->date(), QDate(2024, 3, 8));
}

// ---- the SQL date texts ----

TEST(ParameterValues, ReadsOnlyStrictSQLDatesAndDateTimes)
{
    using ParameterValues::SQLDateForm;
    struct Case {
        const char* text;
        SQLDateForm form;
        bool ok;
    };
    // The form fixes the exact shape: zero-padded yyyy-mm-dd, followed for DateTime by one space
    // and hh:mm:ss, with nothing before or after. A text of the right shape must also be a real
    // date, so 2024-02-29 passes and 2023-02-29 fails.
    const Case cases[] = {
        {"2024-01-01", SQLDateForm::Date, true},
        {"2024-02-29", SQLDateForm::Date, true},
        {"2024-02-30", SQLDateForm::Date, false},
        {"2023-02-29", SQLDateForm::Date, false},
        {"2024-13-01", SQLDateForm::Date, false},
        {"2024-1-5", SQLDateForm::Date, false},
        {" 2024-01-05", SQLDateForm::Date, false},
        {"2024-01-05 ", SQLDateForm::Date, false},
        {"2024/01/05", SQLDateForm::Date, false},
        {"next week", SQLDateForm::Date, false},
        {"", SQLDateForm::Date, false},
        {"2024-01-05 10:00:00", SQLDateForm::Date, false},
        {"2024-03-01 10:00:00", SQLDateForm::DateTime, true},
        {"2024-03-01 23:59:59", SQLDateForm::DateTime, true},
        {"2024-03-01 24:00:00", SQLDateForm::DateTime, false},
        {"2024-03-01 10:60:00", SQLDateForm::DateTime, false},
        {"2024-03-01 10:00", SQLDateForm::DateTime, false},
        {"2024-03-01", SQLDateForm::DateTime, false},
        {"2024-02-30 10:00:00", SQLDateForm::DateTime, false},
    };
    for (const Case& c : cases) {
        const auto value = ParameterValues::ParseSQLDate(QString::fromUtf8(c.text), c.form);
        EXPECT_EQ(value.has_value(), c.ok) << c.text;
    }
    // Arabic-Indic digits are digits to \d, not to an SQL date.
    EXPECT_FALSE(ParameterValues::ParseSQLDate(QString::fromUtf8("٢٠٢٤-01-01"), SQLDateForm::Date));
    const auto dt = ParameterValues::ParseSQLDate(QStringLiteral("2024-03-01 18:05:07"), SQLDateForm::DateTime);
    ASSERT_TRUE(dt);
    EXPECT_EQ(*dt, QDateTime(QDate(2024, 3, 1), QTime(18, 5, 7)));
    EXPECT_EQ(ParameterValues::SQLDateTimeText(*dt), "2024-03-01 18:05:07");
    EXPECT_EQ(ParameterValues::SQLDateText(*dt), "2024-03-01");
    // The Date form yields midnight, so both forms share one result type.
    EXPECT_EQ(*ParameterValues::ParseSQLDate(QStringLiteral("2024-03-01"), SQLDateForm::Date),
              QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}
