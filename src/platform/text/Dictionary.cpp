/*
 * Keeps the entries in a list, for their order, and a hash from case-folded key to list position,
 * for quick lookup. Both must change together: each position in the hash has to name the entry
 * whose folded key leads to it.
 */
#include "platform/text/Dictionary.h"

#include "platform/runtime/OrvException.h"

// The -1 for an absent key cannot clash with a real position, as those start at 0.
qsizetype Dictionary::indexOf(const QString& key) const { return mIndex.value(fold(key), -1); }

bool Dictionary::HasKey(const QString& key) const { return indexOf(key) >= 0; }

QVariant Dictionary::Value(const QString& key) const
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        throw KeyNotFoundException(QStringLiteral("Dictionary.Value - key not found: ") + key);
    return mEntries[i].second;
}

QVariant Dictionary::Lookup(const QString& key, const QVariant& fallback) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? fallback : mEntries[i].second;
}

void Dictionary::SetValue(const QString& key, const QVariant& value)
{
    const qsizetype i = indexOf(key);
    if (i >= 0) {
        mEntries[i].second = value;
        return;
    }
    // The size before the append is the position the new entry is about to get.
    mIndex.insert(fold(key), mEntries.size());
    mEntries.append({key, value});
}

void Dictionary::Remove(const QString& key)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        throw KeyNotFoundException(QStringLiteral("Dictionary.Remove - key not found: ") + key);
    mIndex.remove(fold(key));
    mEntries.removeAt(i);
    // Entries behind the gap have moved down by one, so their positions follow: removing position
    // 1 of 4 turns 2 and 3 into 1 and 2. This visits the whole hash, so the cost grows with the
    // dictionary.
    for (auto it = mIndex.begin(); it != mIndex.end(); ++it)
        if (it.value() > i)
            --it.value();
}

void Dictionary::RemoveAll()
{
    mEntries.clear();
    mIndex.clear();
}

QString Dictionary::Key(qsizetype index) const
{
    if (index < 0 || index >= mEntries.size())
        throw OutOfBoundsException(QStringLiteral("Dictionary.Key - index out of range: ") + QString::number(index));
    return mEntries[index].first;
}

QStringList Dictionary::Keys() const
{
    QStringList out;
    out.reserve(mEntries.size());
    for (const auto& e : mEntries)
        out << e.first;
    return out;
}

QVariantList Dictionary::Values() const
{
    QVariantList out;
    out.reserve(mEntries.size());
    for (const auto& e : mEntries)
        out << e.second;
    return out;
}
