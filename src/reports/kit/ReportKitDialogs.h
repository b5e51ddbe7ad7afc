#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// The dialogs and windows the report kit's controls open (data connection,
// parameters, band and style editors, preferences …), reached by class name
// through one table. Until a dialog's own part of the kit installs its entry,
// the default writes "ReportKit: <class> is not available yet" to the debug
// log and answers an invalid QVariant, which callers take as "cancelled".
// Tests install entries that answer as a user would.
namespace ReportKitDialogs {

using Factory = std::function<QVariant(QWidget* parent, const QVariantList& args)>;

// Installs the entry of a dialog class; an empty function restores the default.
void SetFactory(const QString& dialogClass, Factory factory);
// Creates and runs the dialog, returning its answer.
QVariant Open(const QString& dialogClass, QWidget* parent = nullptr, const QVariantList& args = {});
bool HasFactory(const QString& dialogClass);
// Puts every entry back to the default (tests).
void ResetAll();

} // namespace ReportKitDialogs
