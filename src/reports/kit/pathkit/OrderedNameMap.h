#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace PAF_PathKit {

// A map from a name to a value that lists its entries in the order their names
// were first entered and compares names without regard to letter case; a name
// entered again keeps its place and its first spelling and takes the new value.
template <class T>
class OrderedNameMap {
public:
    qsizetype size() const { return mEntries.size(); }
    bool isEmpty() const { return mEntries.isEmpty(); }
    bool contains(const QString& name) const { return mIndex.contains(name.toCaseFolded()); }

    void insert(const QString& name, T value)
    {
        const QString key = name.toCaseFolded();
        const auto it = mIndex.constFind(key);
        if (it != mIndex.constEnd()) {
            mEntries[it.value()].second = std::move(value);
            return;
        }
        mIndex.insert(key, mEntries.size());
        mEntries.append({name, std::move(value)});
    }

    // The value under the name, else `fallback`.
    T value(const QString& name, T fallback = T()) const
    {
        const auto it = mIndex.constFind(name.toCaseFolded());
        return it == mIndex.constEnd() ? fallback : mEntries[it.value()].second;
    }

    bool remove(const QString& name)
    {
        const auto it = mIndex.constFind(name.toCaseFolded());
        if (it == mIndex.constEnd())
            return false;
        mEntries.removeAt(it.value());
        mIndex.clear();
        for (qsizetype i = 0; i < mEntries.size(); ++i)
            mIndex.insert(mEntries[i].first.toCaseFolded(), i);
        return true;
    }

    QStringList keys() const
    {
        QStringList names;
        for (const auto& entry : mEntries)
            names << entry.first;
        return names;
    }

    QList<T> values() const
    {
        QList<T> list;
        for (const auto& entry : mEntries)
            list << entry.second;
        return list;
    }

private:
    QList<std::pair<QString, T>> mEntries;
    QHash<QString, qsizetype> mIndex; // folded name -> position in mEntries
};

} // namespace PAF_PathKit
