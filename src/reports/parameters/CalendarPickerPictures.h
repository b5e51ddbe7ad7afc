#pragma once

#include <QString>

// The date picker's pictures, each the Base64 text of a PNG image as the
// picker keeps it; ccDate::getPicture turns them into pictures.
namespace CalendarPickerPictures {

// 370 x 180, opaque: white with the light grey rounded frame around the
// navigation strip, the weekday row and the grid, and to the right of the
// control (never seen) a desk calendar.
QString Backdrop();
// The navigation icons, dark grey triangles on a transparent ground: two
// pointing left (20 x 18), one left (15 x 18), the diamond of the current
// month (20 x 18), one right (15 x 18), two right (20 x 18).
QString YearPrevious();
QString MonthPrevious();
QString Today();
QString MonthNext();
QString YearNext();

} // namespace CalendarPickerPictures
