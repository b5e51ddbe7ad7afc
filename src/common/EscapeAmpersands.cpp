/*
 * Doubles ampersands in a copy of the text: "A&B" becomes "A&&B".
 */
#include "common/EscapeAmpersands.h"

QString EscapeAmpersands(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}
