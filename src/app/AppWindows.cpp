/*
 * Forwards each namespace function to one shared table of window factories. The table is a local
 * static built on first use, so an entry can be installed during startup whatever the order in
 * which other files' statics are initialised.
 */
#include "app/AppWindows.h"

#include "common/FactoryTable.h"

namespace AppWindows {

namespace {

FactoryTable<const QVariantList&>& table()
{
    static FactoryTable<const QVariantList&> entries(QStringLiteral("App"));
    return entries;
}

} // namespace

QString NotAvailableLogLine(const QString& windowClass) { return table().NotAvailableLogLine(windowClass); }

void SetFactory(const QString& windowClass, Factory factory) { table().Set(windowClass, std::move(factory)); }

QVariant Open(const QString& windowClass, const QVariantList& args) { return table().Open(windowClass, args); }

void ResetAll() { table().Clear(); }
QHash<QString, Factory> SaveAll() { return table().Save(); }
void RestoreAll(QHash<QString, Factory> saved) { table().Restore(std::move(saved)); }

} // namespace AppWindows
