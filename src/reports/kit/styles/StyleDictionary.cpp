/*
 * Keeps the styles in a list, which gives the order, and a hash from case-folded name to list
 * position, which gives the lookup. Each change has to keep the two in step: positions in the hash
 * must run from 0 to the list's size less one.
 */
#include "reports/kit/styles/StyleDictionary.h"

namespace PAF_PrintKit {

std::shared_ptr<PrintStyle> StyleDictionary::Value(const QString& name) const
{
    // Null can also mean that a null style is stored under the name; HasKey tells the two apart.
    const auto it = mIndex.constFind(fold(name));
    return it == mIndex.constEnd() ? nullptr : mEntries.at(*it).style;
}

std::shared_ptr<PrintStyle> StyleDictionary::Lookup(const QString& name, std::shared_ptr<PrintStyle> fallback) const
{
    const auto it = mIndex.constFind(fold(name));
    return it == mIndex.constEnd() ? std::move(fallback) : mEntries.at(*it).style;
}

void StyleDictionary::SetValue(const QString& name, std::shared_ptr<PrintStyle> style)
{
    const QString key = fold(name);
    const auto it = mIndex.constFind(key);
    if (it != mIndex.constEnd()) {
        // Only the style changes: storing "TITLE" after "Title" leaves the key "Title".
        mEntries[*it].style = std::move(style);
        return;
    }
    // The size before the append is the new entry's position, so this line must come first.
    mIndex.insert(key, mEntries.size());
    mEntries.append({name, std::move(style)});
}

bool StyleDictionary::Remove(const QString& name)
{
    const auto it = mIndex.constFind(fold(name));
    if (it == mIndex.constEnd())
        return false;
    const qsizetype at = *it;
    mEntries.removeAt(at);
    mIndex.erase(it);
    // Closes the gap in the positions: with 0 to 3 stored, removing 1 turns 2 and 3 into 1 and 2.
    for (auto i = mIndex.begin(); i != mIndex.end(); ++i)
        if (*i > at)
            --*i;
    return true;
}

QStringList StyleDictionary::Keys() const
{
    QStringList out;
    out.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        out << e.key;
    return out;
}

QList<std::shared_ptr<PrintStyle>> StyleDictionary::Values() const
{
    QList<std::shared_ptr<PrintStyle>> out;
    out.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        out << e.style;
    return out;
}

std::shared_ptr<const StyleDictionary> StyleDictionary::Snapshot() const
{
    auto copy = std::make_shared<StyleDictionary>();
    // The copied positions stay valid because every entry, null styles included, is copied in the
    // same order.
    copy->mIndex = mIndex;
    copy->mEntries.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        copy->mEntries.append({e.key, e.style ? std::make_shared<PrintStyle>(*e.style) : nullptr});
    return copy;
}

} // namespace PAF_PrintKit
