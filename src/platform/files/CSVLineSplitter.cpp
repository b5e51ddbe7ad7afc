#include "platform/files/CSVLineSplitter.h"

QStringList SplitCommaSeparatedValuesMBS(const QString& text, const QString& delimiter, const QString& quote)
{
    const QString sep = delimiter.isEmpty() ? QStringLiteral(",") : delimiter;
    const QString q = quote.isEmpty() ? QStringLiteral("\"") : quote;
    QStringList fields;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool fieldStart = true;
    while (true) {
        if (fieldStart && text.mid(i, q.size()) == q) {
            // Quoted field: read to the closing quote; a doubled quote is a literal one.
            i += q.size();
            while (i < n) {
                if (text.mid(i, q.size()) == q) {
                    if (text.mid(i + q.size(), q.size()) == q) {
                        field += q;
                        i += 2 * q.size();
                        continue;
                    }
                    i += q.size();
                    break;
                }
                field += text[i++];
            }
            fieldStart = false;
            continue;
        }
        fieldStart = false;
        if (i >= n) {
            fields << field;
            break;
        }
        if (text.mid(i, sep.size()) == sep) {
            fields << field;
            field.clear();
            i += sep.size();
            fieldStart = true;
            continue;
        }
        field += text[i++];
    }
    return fields;
}
