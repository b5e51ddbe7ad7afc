#include "records/activerecord/SlotFieldNames.h"

#include "records/activerecord/KE_FieldInfo.h"

#include <QHash>
#include <QPair>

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
    // A bulk save trims the same whole field list to the same limit row after row:
    // the last answer is kept per thread and reused when the list is exactly the same.
    struct LastTrim {
        std::vector<const KE_FieldInfo*> input, output;
        int64_t limit = 0;
        const void* words = nullptr;
        size_t wordCount = 0;
    };
    thread_local LastTrim last;
    if (limit == last.limit && words.data() == last.words && words.size() == last.wordCount && fields == last.input) {
        fields = last.output;
        return;
    }
    last.input = fields;
    last.limit = limit;
    last.words = words.data();
    last.wordCount = words.size();
    // Field tables live as long as the program: a plain field's number by its name
    // is read once per field and word list, not on every save.
    thread_local QHash<QPair<const void*, const void*>, int64_t> plainNumbers;
    std::erase_if(fields, [&](const KE_FieldInfo* f) {
        // A slot field's number is the one its name ends in (the field table
        // makes both from one pattern); only other names need the word test.
        if (f->isSlot())
            return f->slot > limit;
        const QPair<const void*, const void*> key(f, words.data());
        auto it = plainNumbers.constFind(key);
        if (it == plainNumbers.constEnd())
            it = plainNumbers.insert(key, SlotNumberInFieldName(f->name, words));
        // A name without a family word (-1) stays whatever the limit, a negative one included.
        return it.value() >= 0 && it.value() > limit;
    });
    last.output = fields;
}
