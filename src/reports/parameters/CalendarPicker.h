#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

class FwGraphics;

// The month grid of the date picker as a pure function of the month shown,
// the picked date and today, so every month can be checked without a widget:
// six weeks of seven day cells, Monday first, the shown month's days enabled
// and marked, the neighbouring months' days grey and disabled. The picker
// (ccDate) draws what this answers. Stateless; any thread.
//
// The shown month is one number v counted in months from January 1980: month
// v mod 12 + 1 of year v div 12 + 1980, held to 0 (January 1980) through
// kLastMonthIndex (January 2030).
namespace CalendarPicker {

constexpr int kFirstYear = 1980;
constexpr int kLastMonthIndex = 600;
constexpr int kCellCount = 42;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 22;

struct YearMonth {
    int year = kFirstYear;
    int month = 1;
    bool operator==(const YearMonth&) const = default;
};

// The month `delta` months away, the year carried: (2024, 1, -1) is December 2023.
YearMonth ShiftMonth(int year, int month, int delta);
// v of a month, not held to the range (1975 gives a negative number).
int MonthIndex(int year, int month);
// v held to 0 through kLastMonthIndex.
int HeldMonthIndex(int v);
YearMonth MonthOfIndex(int v);

enum class Mark {
    Picked,    // blue, bold
    Today,     // red, bold
    Plain,     // black
    OtherMonth // light grey: a day of the month before or after
};
QColor MarkColor(Mark mark);
bool MarkBold(Mark mark);

struct Cell {
    int day = 0;
    bool enabled = false;
    Mark mark = Mark::OtherMonth;
};

struct Month {
    std::array<Cell, kCellCount> cells{};
    // Index of the shown month's first cell (0 to 6) and last cell.
    int PreviousMonth = 0;
    int NextMonth = 0;
    YearMonth shown;
    // The month's name without its quotation marks, a blank and the year: "Mars 2024".
    QString heading;
};

// The grid for month v (held to the range). `picked` and `today` mark their
// cells only when they lie in the shown month; an invalid date marks none.
// `months` holds the month names at 1 to 12, each as stored, in quotation marks.
Month Layout(int v, const QDate& picked, const QDate& today, const QStringList& months);

// The name of month `month` (1 to 12) from the list, its enclosing quotation
// marks dropped; empty when the list has no such item.
QString MonthName(const QStringList& months, int month);

// Draws one cell's day number as the cell's picture shows it: the mark's
// colour and weight at 10 points in the context's default font, centred across
// the 30-pixel cell (left edge truncated to a whole pixel), baseline at 17.
void DrawCell(FwGraphics& g, const QString& dayText, Mark mark);
// A new 30 x 22 transparent picture with DrawCell's drawing on it.
QImage CellPicture(const QString& dayText, Mark mark);

} // namespace CalendarPicker
