#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

// The windows and dialogs the application object opens without a show (the
// DIP switch calculator, the script manager and editor), reached by class
// name through one table. Until a window's own subsystem installs its entry,
// the default writes one debug-log line and shows nothing; an invalid answer
// means nothing was shown.
namespace AppWindows {

using Factory = std::function<QVariant(const QVariantList& args)>;

// Installs the entry of a window class; an empty function restores the default.
void SetFactory(const QString& windowClass, Factory factory);
QVariant Open(const QString& windowClass, const QVariantList& args = {});
// Puts every entry back to the default (tests).
void ResetAll();
// Saves every entry, and puts a saved set back (tests that reset the table).
QHash<QString, Factory> SaveAll();
void RestoreAll(QHash<QString, Factory> saved);

// The log line of a window without an entry.
QString NotAvailableLogLine(const QString& windowClass);

} // namespace AppWindows
