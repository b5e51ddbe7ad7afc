#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class windMain;

// The dialogs and windows that the main window's commands bring up, reached
// by class name through one table. Until a dialog's own subsystem installs
// its entry, the default writes one debug-log line and shows nothing, so the
// window builds and runs. An entry answers what the command needs back: an
// invalid QVariant means "nothing was created" or "cancelled"; dialogs that
// confirm answer true or false; option dialogs answer their options.
namespace MainWindowDialogs {

using Factory = std::function<QVariant(windMain& window, const QVariantList& args)>;

// Installs the entry of a dialog class; an empty function restores the default.
void SetFactory(const QString& dialogClass, Factory factory);
// Creates and shows the dialog for this window, returning its answer.
QVariant Open(const QString& dialogClass, windMain& window, const QVariantList& args = {});
bool HasFactory(const QString& dialogClass);
// The classes the main window and its views open, each with its entry once
// the program is installed.
QStringList DialogClasses();
// Puts every entry back to the default (tests).
void ResetAll();
// Saves every entry, and puts a saved set back (tests that reset the table).
QHash<QString, Factory> SaveAll();
void RestoreAll(QHash<QString, Factory> saved);

// The log line of a dialog without an entry.
QString NotAvailableLogLine(const QString& dialogClass);

} // namespace MainWindowDialogs
