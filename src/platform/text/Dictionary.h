#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The framework's dictionary with text keys: keys compare without regard to
// letter case, entries keep the order in which their keys were first added,
// and a key keeps the spelling it was first added with. A value type: share
// one dictionary between owners through a std::shared_ptr.
class Dictionary {
public:
    Dictionary() = default;

    qsizetype Count() const { return mEntries.size(); }
    bool HasKey(const QString& key) const;

    // Raises KeyNotFoundException for a key that is not there.
    QVariant Value(const QString& key) const;
    // The value, or `fallback` when the key is not there.
    QVariant Lookup(const QString& key, const QVariant& fallback = {}) const;
    // Adds the key at the end, or replaces the value of the existing key in place.
    void SetValue(const QString& key, const QVariant& value);

    // Raises KeyNotFoundException for a key that is not there.
    void Remove(const QString& key);
    void RemoveAll();

    // 0-based, in insertion order; an index out of range raises OutOfBoundsException.
    QString Key(qsizetype index) const;
    QStringList Keys() const;
    QVariantList Values() const;

private:
    static QString fold(const QString& key) { return key.toCaseFolded(); }
    qsizetype indexOf(const QString& key) const;

    QList<std::pair<QString, QVariant>> mEntries;
    QHash<QString, qsizetype> mIndex; // folded key -> position in mEntries
};
