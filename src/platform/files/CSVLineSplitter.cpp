#include "platform/files/CSVLineSplitter.h"

QStringList SplitCommaSeparatedValuesMBS(const QString& text, const QString& delimiter, const QString& quote)
{
    const QString sep = delimiter.isEmpty() ? QStringLiteral(",") : delimiter;
    const QString q = quote.isEmpty() ? QStringLiteral("\"") : quote;
    // Read through a view and taken in runs: imports split millions of lines, and a
    // copy of every character compared made each field cost an allocation per character.
    const QStringView all(text);
    const auto at = [&](qsizetype i, const QString& token) { return all.mid(i, token.size()) == token; };
    QStringList fields;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool fieldStart = true;
    while (true) {
        if (fieldStart && at(i, q)) {
            // Quoted field: read to the closing quote; a doubled quote is a literal one.
            i += q.size();
            while (i < n) {
                const qsizetype close = all.indexOf(q, i);
                if (close < 0) {
                    field += all.mid(i);
                    i = n;
                    break;
                }
                field += all.mid(i, close - i);
                i = close;
                if (at(i + q.size(), q)) {
                    field += q;
                    i += 2 * q.size();
                    continue;
                }
                i += q.size();
                break;
            }
            fieldStart = false;
            continue;
        }
        fieldStart = false;
        if (i >= n) {
            fields << field;
            break;
        }
        if (at(i, sep)) {
            fields << field;
            field.clear();
            i += sep.size();
            fieldStart = true;
            continue;
        }
        qsizetype next = all.indexOf(sep, i);
        if (next < 0)
            next = n;
        field += all.mid(i, next - i);
        i = next;
    }
    return fields;
}
