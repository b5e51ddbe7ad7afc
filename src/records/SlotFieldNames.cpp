#include "records/SlotFieldNames.h"

int64_t SlotNumberInFieldName(const QString& fieldName, std::span<const char* const> words)
{
    for (const char* word : words) {
        const QLatin1String w(word);
        const qsizetype at = fieldName.indexOf(w, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        QString rest = fieldName;
        rest.remove(at, w.size());
        int64_t number = 0;
        for (QChar c : rest) {
            if (c.unicode() < '0' || c.unicode() > '9')
                break;
            number = number * 10 + (c.unicode() - '0');
            if (number > 1000000000)
                break;
        }
        return number;
    }
    return -1;
}
