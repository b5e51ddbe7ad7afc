/*
 * Keeps one program-wide table from dialog class names to factories and forwards the namespace's
 * functions to it.
 */
#include "reports/kit/ReportKitDialogs.h"

#include "common/FactoryTable.h"

namespace ReportKitDialogs {

namespace {

FactoryTable<QWidget*, const QVariantList&>& table()
{
    // Built on first use, so an entry can be installed during static initialisation whatever the
    // order of the source files.
    static FactoryTable<QWidget*, const QVariantList&> entries(QStringLiteral("ReportKit"));
    return entries;
}

} // namespace

void SetFactory(const QString& dialogClass, Factory factory) { table().Set(dialogClass, std::move(factory)); }

QVariant Open(const QString& dialogClass, QWidget* parent, const QVariantList& args)
{
    return table().Open(dialogClass, parent, args);
}

bool HasFactory(const QString& dialogClass) { return table().Has(dialogClass); }

void ResetAll() { table().Clear(); }

} // namespace ReportKitDialogs
