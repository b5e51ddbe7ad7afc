#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// How the rig view reads a number typed into a cell: a plain value ("12"), a
// series from a start ("101+", "101+5", "101-", "101-2") or a change of each
// fixture's own value ("++5", "--5"). Pure text work, no selection involved.
namespace RigEditEntry {

struct Entry {
    QString trimmed;   // the typed text without blanks at either end
    QString startText; // the token before the single "+" or "-" of a series
    QString tail;      // what followed the last operator (the whole text when none)
    bool add = false;
    bool subtract = false;
    bool countUp = false;
    bool countDown = false;
};

// Splits the text into its operator marks and pieces. A leading "+" or "-"
// belongs to the number, and a doubled one counts only at the very start.
Entry Parse(const QString& typed);

// What a selection-wide edit is asked to do with an entry.
template <class T>
struct Edit {
    T start{};
    T step{};
    bool relative = false;
};

// Resolves an entry with a number reader; a series without its own step goes
// by one, up or down.
template <class T>
Edit<T> Resolve(const Entry& e, const std::function<T(const QString&)>& number)
{
    const QString minusTail = QStringLiteral("-") + e.tail;
    if (e.add)
        return {T{}, number(e.tail), true};
    if (e.subtract)
        return {T{}, number(minusTail), true};
    if (e.countUp)
        return {number(e.startText), e.tail.isEmpty() ? T(1) : number(e.tail), false};
    if (e.countDown)
        return {number(e.startText), e.tail.isEmpty() ? T(-1) : number(minusTail), false};
    return {number(e.tail), T{}, false};
}

// The two readers: whole-number columns read a point as the decimal separator
// and drop the fraction; decimal and number-like text columns read the user's
// separator or a period, whichever the number uses first, because the grid
// shows every decimal with a period and a cell's own text must read back as
// the value it shows.
int64_t WholeNumber(const QString& text);
double DecimalNumber(const QString& text);
// The same with another separator beside the period (a text column may hold
// a comma typed under another locale).
double DecimalNumberWith(const QString& text, const QString& separator);

} // namespace RigEditEntry
