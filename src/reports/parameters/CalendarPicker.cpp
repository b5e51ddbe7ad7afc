/*
 * Turns a month number into a grid of 42 day cells and draws single cells. Layout holds the number
 * to its range, gets year and month through ShiftMonth, then fills the shown month's cells and the
 * grey days on either side. Drawing is a separate step: CellPicture prepares a picture and
 * DrawCell puts the day number on it, styled by the cell's mark.
 */
#include "reports/parameters/CalendarPicker.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/graphics/QPainterGraphics.h"

#include <QPainter>

#include <algorithm>

namespace CalendarPicker {

YearMonth ShiftMonth(int year, int month, int delta)
{
    // Counted from a month 0 of year 0, so the division carries both ways.
    const int total = year * 12 + (month - 1) + delta;
    // Integer division truncates toward zero, so a negative total is rounded down by hand: -1
    // gives year -1, month 12.
    const int y = total >= 0 ? total / 12 : -((-total + 11) / 12);
    return {y, total - y * 12 + 1};
}

int MonthIndex(int year, int month) { return (year - kFirstYear) * 12 + (month - 1); }

int HeldMonthIndex(int v) { return std::clamp(v, 0, kLastMonthIndex); }

YearMonth MonthOfIndex(int v) { return ShiftMonth(kFirstYear, 1, HeldMonthIndex(v)); }

QColor MarkColor(Mark mark)
{
    switch (mark) {
    case Mark::Picked: return QColor(0x00, 0x00, 0xFF);
    case Mark::Today: return QColor(0xFF, 0x00, 0x00);
    case Mark::Plain: return QColor(0x00, 0x00, 0x00);
    case Mark::OtherMonth: break;
    }
    return QColor(0xCC, 0xCC, 0xCC);
}

bool MarkBold(Mark mark) { return mark == Mark::Picked || mark == Mark::Today; }

QString MonthName(const QStringList& months, int month)
{
    if (month < 0 || month >= months.size())
        return {};
    QString name = months.at(month);
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    return name;
}

Month Layout(int v, const QDate& picked, const QDate& today, const QStringList& months)
{
    Month out;
    out.shown = MonthOfIndex(v);
    const int y = out.shown.year;
    const int m = out.shown.month;
    out.heading = MonthName(months, m) + QLatin1Char(' ') + QString::number(y);

    const QDate first(y, m, 1);
    // Monday first: QDate counts Monday 1 to Sunday 7.
    const int s = first.dayOfWeek() - 1;
    // March 2024 starts on a Friday: s = 4 and e = 35, so its days fill cells 4 to 34, February's
    // 29 down to 26 run from cell 3 back to 0, and April's 1 to 7 fill 35 to 41.
    const int days = first.daysInMonth();
    const int e = s + days;
    for (int d = 1; d <= days; ++d) {
        Cell& cell = out.cells[size_t(s + d - 1)];
        cell.day = d;
        cell.enabled = true;
        const QDate date(y, m, d);
        // Picked wins when the picked date is also today.
        cell.mark = date == picked ? Mark::Picked : date == today ? Mark::Today : Mark::Plain;
    }
    const YearMonth before = ShiftMonth(y, m, -1);
    const int previousDays = QDate(before.year, before.month, 1).daysInMonth();
    for (int j = 0; j < s; ++j)
        out.cells[size_t(s - 1 - j)].day = previousDays - j;
    // e is at most 6 + 31 = 37, so the grid holds every month.
    for (int c = e; c < kCellCount; ++c)
        out.cells[size_t(c)].day = c - e + 1;
    out.PreviousMonth = s;
    out.NextMonth = e - 1;
    return out;
}

void DrawCell(FwGraphics& g, const QString& dayText, Mark mark)
{
    g.ForeColor(MarkColor(mark));
    g.Bold(MarkBold(mark));
    g.TextSize(10);
    // Measured after weight and size are set, since both change the width.
    const double width = g.TextWidth(dayText);
    const int x = int((kCellWidth - width) / 2);
    g.DrawString(dayText, x, 17);
}

QImage CellPicture(const QString& dayText, Mark mark)
{
    QImage picture(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterGraphics g(painter);
    DrawCell(g, dayText, mark);
    return picture;
}

} // namespace CalendarPicker
