#include "records/SlotFieldNames.h"

#include "records/KE_FieldInfo.h"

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

void TrimSlotFields(std::vector<const KE_FieldInfo*>& fields, int64_t limit, std::span<const char* const> words)
{
    for (size_t i = fields.size(); i-- > 0;) {
        const KE_FieldInfo* f = fields[i];
        // A slot field's number is the one its name ends in (the field table
        // makes both from one pattern); only other names need the word test.
        const int64_t slot = f->isSlot() ? f->slot : SlotNumberInFieldName(f->name, words);
        if (slot > limit)
            fields.erase(fields.begin() + std::ptrdiff_t(i));
    }
}
