/*
 * Carries an import run's outcome from single row writes to the text the user sees. EndKeptRows
 * settles what refused commits left waiting, NoteKinds then condenses rows and kinds into tookNone
 * and runEnd, and RunEndLines and KeptOutMessage word the result. ClearOutcome resets those
 * outcome fields but leaves rows and showWritten as they are.
 */
#include "imports/vx76/Vx76ImportContext.h"

#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/vx76/Vx76ReplacedKinds.h"

bool Vx76ImportContext::WriteRow(const QString& kind, const std::function<bool()>& write)
{
    return replaced ? replaced->Row(kind, kind, write) : write();
}

QString Vx76ImportContext::EndKeptRows()
{
    if (rows.End(*doc.db))
        return {};
    return QStringLiteral("The rows kept from a refused commit are not stored: the show refused them again. Error : ")
           + rows.Refusal();
}

void Vx76ImportContext::ClearOutcome()
{
    keptOutReason.clear();
    consoleRefusal.clear();
    tookNone = false;
    tookNoneReason.clear();
    runEnd = ImportRunEnd();
}

void Vx76ImportContext::NoteKinds(const Vx76ReplacedKinds& kinds)
{
    tookNone = kinds.TookNone();
    tookNoneReason = kinds.Refusal();
    runEnd = ImportRunEnd();
    // StoredNothing reads the tookNone set above, so that assignment must come first. Returning
    // here leaves runEnd empty, and KeptOutMessage gives the whole-file reason instead.
    if (StoredNothing() || !keptOutReason.isEmpty() || !consoleRefusal.isEmpty())
        return;
    runEnd.refusedRows = rows.RefusedRows();
    runEnd.keptKinds = kinds.KeptKinds();
    runEnd.unremovedKinds = kinds.UnremovedKinds();
    runEnd.reason = rows.RefusedRowsReason();
    // Without a reason from the refused rows, the kinds' refusal comes before the general one of
    // rows.
    if (runEnd.reason.isEmpty() && !runEnd.IsEmpty())
        runEnd.reason = kinds.Refusal().isEmpty() ? rows.Refusal() : kinds.Refusal();
}

QStringList Vx76ImportContext::RunEndLines() const
{
    QStringList lines = runEnd.Lines();
    // last() needs a non-empty list.
    if (!lines.isEmpty() && !runEnd.reason.isEmpty())
        lines.last() += QStringLiteral(" Error : ") + runEnd.reason;
    return lines;
}

QString Vx76ImportContext::KeptOutMessage() const
{
    if (!keptOutReason.isEmpty())
        return ConsoleDataOps::FileKeptOutMessage(keptOutReason);
    if (!consoleRefusal.isEmpty())
        return ConsoleDataOps::ConsoleKeptOutMessage(consoleRefusal);
    // When tookNone holds too, the reason from rows wins.
    if (const QString refusal = rows.NothingStoredReason(); !refusal.isEmpty())
        return ConsoleDataOps::NothingStoredMessage(refusal);
    if (tookNone)
        return ConsoleDataOps::NothingStoredMessage(tookNoneReason);
    return runEnd.IsEmpty() ? QString() : runEnd.Message();
}
