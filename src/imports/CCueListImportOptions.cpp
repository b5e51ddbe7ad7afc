/*
 * Parses a typed number by locale, falling back on Val only when that fails.
 */
#include "imports/CCueListImportOptions.h"

#include "platform/text/FwText.h"

double CCueListImportOptions::NumberFromText(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? value : fw::Val(text);
}
