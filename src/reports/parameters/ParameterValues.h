#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The text forms run-time report parameters keep their date limits in, read
// the one strict way that the parameter setup dialog checks them and the
// prompt's date and time row reads them back, so both sides accept the same
// texts. Stateless; any thread.
namespace ParameterValues {

enum class SQLDateForm {
    Date,    // "yyyy-MM-dd"
    DateTime // "yyyy-MM-dd HH:mm:ss"
};

// The date (at midnight) or date-time the text names in local time, or nothing
// when the text is not exactly that form with ASCII digits (no blanks around
// it, no other separators) or names no real date or time: "2024-02-30",
// "2024-1-5" and " 2024-01-05" are refused, so is a date for the date-time form
// and the reverse.
std::optional<QDateTime> ParseSQLDate(const QString& text, SQLDateForm form);

// The date-time as "yyyy-MM-dd HH:mm:ss", and its date alone as "yyyy-MM-dd".
QString SQLDateTimeText(const QDateTime& value);
QString SQLDateText(const QDateTime& value);

} // namespace ParameterValues
