#pragma once

#include "reports/kit/layout/PrintStyle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace PAF_PrintKit {

// Report styles by name, in the order their names were first stored. Names
// are told apart without regard to letter case, as the kit compares every
// text; a key keeps the spelling under which it was first stored. Values are
// shared styles: the dictionary holds them, items refer to them by name.
// Not locked: the kit-wide dictionary is used on the main thread only, and a
// report thread reads a Snapshot taken for its run.
class StyleDictionary {
public:
    bool HasKey(const QString& name) const { return mIndex.contains(fold(name)); }
    // The style stored under the name; null when there is none.
    std::shared_ptr<PrintStyle> Value(const QString& name) const;
    // The style stored under the name, else `fallback`.
    std::shared_ptr<PrintStyle> Lookup(const QString& name, std::shared_ptr<PrintStyle> fallback) const;
    // Stores a style under the name; a name already present keeps its place and
    // its first spelling and takes the new style.
    void SetValue(const QString& name, std::shared_ptr<PrintStyle> style);
    // Removes the name; false when it was not there.
    bool Remove(const QString& name);

    int Count() const { return int(mEntries.size()); }
    // The names, in insertion order.
    QStringList Keys() const;
    // The styles, in the order of their names.
    QList<std::shared_ptr<PrintStyle>> Values() const;

    // A deep copy: the same names holding copies of the styles, which nothing
    // else shares, for a report thread to read while the main thread goes on
    // changing this dictionary.
    std::shared_ptr<const StyleDictionary> Snapshot() const;

private:
    static QString fold(const QString& name) { return name.toCaseFolded(); }

    struct Entry {
        QString key;
        std::shared_ptr<PrintStyle> style;
    };
    QList<Entry> mEntries;
    QHash<QString, qsizetype> mIndex; // folded name -> position in mEntries
};

} // namespace PAF_PrintKit
