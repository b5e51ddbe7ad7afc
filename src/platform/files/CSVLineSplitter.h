#pragma once

#include <QString>
#include <QStringList>

// Splits one line of comma-separated values into its fields, in order and
// without the delimiters. A field that begins with the quote character is
// quoted: delimiters inside it do not split, its enclosing quotes are removed
// and a doubled quote inside it is one quote character. An empty delimiter
// means ","; an empty quote text means the double quote.
QStringList SplitCommaSeparatedValuesMBS(const QString& text, const QString& delimiter = {}, const QString& quote = {});
