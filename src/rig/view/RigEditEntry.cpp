/*
 * Splits text typed into a cell and reads the numbers in it. Parse cuts at the plus and minus
 * signs, and Resolve then passes the pieces to one of the readers here.
 */
#include "rig/view/RigEditEntry.h"

#include "platform/text/FwText.h"

#include <QLocale>

namespace RigEditEntry {

Entry Parse(const QString& typed)
{
    Entry e;
    e.trimmed = typed.trimmed();
    QString token;
    for (qsizetype i = 0; i < e.trimmed.size(); ++i) {
        const QChar c = e.trimmed.at(i);
        // The first character is stored untested, so a leading sign stays with its number: "-5+2"
        // gives startText "-5" and tail "2". In "++5" the second plus finds the token "+" and sets
        // add, leaving the tail "5".
        if (i == 0) {
            token = c;
            continue;
        }
        if (token == QLatin1String("+") && c == QLatin1Char('+')) {
            e.add = true;
            token.clear();
        } else if (token == QLatin1String("-") && c == QLatin1Char('-')) {
            e.subtract = true;
            token.clear();
        } else if (c == QLatin1Char('+')) {
            e.startText = token;
            e.countUp = true;
            token.clear();
        } else if (c == QLatin1Char('-')) {
            e.startText = token;
            e.countDown = true;
            token.clear();
        } else {
            token += c;
        }
    }
    e.tail = token;
    return e;
}

int64_t WholeNumber(const QString& text) { return fw::ValInt(text); }

double DecimalNumberWith(const QString& text, const QString& separator)
{
    const qsizetype own = separator.isEmpty() ? -1 : text.indexOf(separator);
    const qsizetype period = text.indexOf(QLatin1Char('.'));
    // With a comma as separator, "2,5" is turned into "2.5", while "2.5" is read as it stands.
    if (own < 0 || (period >= 0 && period < own))
        return fw::CDbl(text, QLocale::c());
    QString number = text;
    number.replace(own, separator.size(), QLatin1String("."));
    return fw::CDbl(number, QLocale::c());
}

double DecimalNumber(const QString& text) { return DecimalNumberWith(text, QLocale().decimalPoint()); }

} // namespace RigEditEntry
