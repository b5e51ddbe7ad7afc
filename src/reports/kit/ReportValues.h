#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// The report kit's conversions of record values (what a query or a data
// array delivers: nothing, Booleans, integers, doubles, texts, dates, bytes)
// into the text, number, Boolean and date that report items, aggregates and
// band scripts use. Numbers in texts are read locale-independently, with a
// period, as the program stores them. Any thread.
namespace ReportValues {

// Nothing "", texts as they are, Booleans "True"/"False", integers in decimal
// digits, doubles as the framework writes them (Str), dates "yyyy-MM-dd
// HH:mm:ss" ("yyyy-MM-dd" for a date alone), bytes read as UTF-8.
QString Text(const QVariant& value);
// Numbers as they are, Booleans 1 or 0, texts by their leading number (Val),
// anything else 0.
double Number(const QVariant& value);
// The same as a whole number: integers exactly, doubles and texts cut toward zero.
int64_t Integer(const QVariant& value);
// True for a true Boolean, a non-zero number, and a text that is "True" (any
// letter case) or reads as a non-zero number.
bool Boolean(const QVariant& value);
// A date and time from a date value, or from a text in the SQL forms
// ("yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd") or ISO 8601; none
// for anything else.
std::optional<QDateTime> Date(const QVariant& value);
// Whether the value is nothing (an invalid or null variant).
bool IsNothing(const QVariant& value);

} // namespace ReportValues
