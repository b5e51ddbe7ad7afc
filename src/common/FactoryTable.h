#pragma once

#include "common/modAppGlobals.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

// Windows and dialogs of subsystems reached by class name. A class without an
// entry writes "<owner>: <class> is not available yet" to the debug log and
// answers an invalid QVariant, so callers build and run before the class does.
template <class... Args>
class FactoryTable {
public:
    using Factory = std::function<QVariant(Args...)>;
    using Entries = QHash<QString, Factory>;

    explicit FactoryTable(QString owner) : mOwner(std::move(owner)) {}

    // An empty function restores the default.
    void Set(const QString& name, Factory factory)
    {
        if (factory)
            mEntries.insert(name, std::move(factory));
        else
            mEntries.remove(name);
    }
    bool Has(const QString& name) const { return mEntries.contains(name); }
    void Clear() { mEntries.clear(); }
    // Every entry as it stands, and putting such a set back (tests that clear
    // the table and must leave it as the application installed it).
    Entries Save() const { return mEntries; }
    void Restore(Entries entries) { mEntries = std::move(entries); }

    QString NotAvailableLogLine(const QString& name) const
    {
        return mOwner + QStringLiteral(": ") + name + QStringLiteral(" is not available yet");
    }

    QVariant Open(const QString& name, Args... args) const
    {
        const auto it = mEntries.constFind(name);
        if (it == mEntries.constEnd()) {
            modAppGlobals::WriteDebugLog(NotAvailableLogLine(name), true);
            return {};
        }
        // A copy: the entry may replace itself while its window runs.
        const Factory factory = it.value();
        return factory(args...);
    }

private:
    QString mOwner;
    Entries mEntries;
};
