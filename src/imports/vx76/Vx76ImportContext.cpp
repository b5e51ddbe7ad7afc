#include "imports/vx76/Vx76ImportContext.h"

#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ReplacedKinds.h"
#include "imports/vx76/Vx76ReplacedKinds.h"
#include "platform/text/FwText.h"

bool Vx76ImportContext::WriteRow(const QString& kind, const std::function<bool()>& write)
{
    return replaced ? replaced->Row(kind, kind, write) : write();
}

QString Vx76ImportContext::EndKeptRows()
{
    const QStringList waiting = rows.Waiting();
    if (rows.End(*doc.db))
        return {};
    // Rows of the file went in before: the show holds part of it.
    if (!rows.StoredNothing()) {
        lostAtEndReason = rows.Refusal();
        lostAtEnd = waiting;
    }
    return QStringLiteral("The rows kept from a refused commit are not stored: the show refused them again. Error : ")
           + rows.Refusal();
}

void Vx76ImportContext::ClearOutcome()
{
    keptOutReason.clear();
    consoleRefusal.clear();
    tookNone = false;
    tookNoneReason.clear();
    keptKinds.clear();
    keptKindsReason.clear();
    lostAtEndReason.clear();
    lostAtEnd.clear();
    rowsLostAtEnd = false;
}

void Vx76ImportContext::NoteKinds(const Vx76ReplacedKinds& kinds, bool takenBack)
{
    tookNone = kinds.TookNone() || takenBack;
    tookNoneReason = kinds.Refusal();
    keptKinds.clear();
    keptKindsReason.clear();
    if (StoredNothing() || !keptOutReason.isEmpty() || !consoleRefusal.isEmpty())
        return;
    keptKinds = kinds.KeptKinds();
    keptKindsReason = kinds.Refusal();
    // A level of an end removal holds no row of the file: its kind is told
    // among those kept.
    for (const QString& step : std::as_const(lostAtEnd))
        rowsLostAtEnd = rowsLostAtEnd || !kinds.IsEndRemoval(step);
}

QString Vx76ImportContext::PartlyStoredText()
{
    return QStringLiteral("Not all of this file is stored: the show refused the rows of its last commits, and holds only "
                          "those it took before.");
}

QString Vx76ImportContext::KeptOutMessage() const
{
    if (!keptOutReason.isEmpty())
        return ConsoleDataOps::FileKeptOutMessage(keptOutReason);
    if (!consoleRefusal.isEmpty())
        return ConsoleDataOps::ConsoleKeptOutMessage(consoleRefusal);
    if (const QString refusal = rows.NothingStoredReason(); !refusal.isEmpty())
        return ConsoleDataOps::NothingStoredMessage(refusal);
    if (tookNone)
        return ConsoleDataOps::NothingStoredMessage(tookNoneReason);
    QStringList lines;
    if (rowsLostAtEnd)
        lines << PartlyStoredText();
    if (!keptKinds.isEmpty())
        lines << ReplacedKinds::KeptKindsText(keptKinds);
    if (lines.isEmpty())
        return {};
    // The show's reasons below, each once.
    QStringList reasons;
    for (const QString& reason : {keptKindsReason.trimmed(), lostAtEndReason.trimmed()})
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    return (lines + reasons).join(fw::EndOfLine());
}
