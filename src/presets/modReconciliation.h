#pragma once

#include <QString>
#include <QStringList>

// Reconciliation of the preset documentation with the console data. One
// reconciliation at a time: Begin starts it, the steps collect their edits in
// its command group, Execute hands them to the undo history as one step.
namespace modReconciliation {

// Starts a reconciliation: an empty command group under the action text and
// an empty reconciliation log.
void BeginReconciliation(const QString& actionText);
// Sets every non-zero reconciliation state of the show's preset
// documentation back to 0 (a state of 3 also clears the entry's unused flag),
// one edit command per changed entry; nothing is written before Execute.
void ClearReconciliationState();
// Hands the group to the undo history when it holds a command; an empty
// group leaves the history as it was.
void ExecuteReconciliationCommands();
// The current reconciliation's log lines, oldest first.
QStringList ReconciliationLog();

} // namespace modReconciliation
