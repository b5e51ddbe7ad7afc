#include "imports/vx76/Vx76ImportContext.h"

#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"

QString Vx76ImportContext::EndKeptRows()
{
    if (rows.End(*doc.db))
        return {};
    return QStringLiteral("The rows kept from a refused commit are not stored: the show refused them again. Error : ")
           + rows.Refusal();
}

QString Vx76ImportContext::KeptOutMessage() const
{
    if (!keptOutReason.isEmpty())
        return ConsoleDataOps::FileKeptOutMessage(keptOutReason);
    if (!consoleRefusal.isEmpty())
        return ConsoleDataOps::ConsoleKeptOutMessage(consoleRefusal);
    if (const QString refusal = rows.NothingStoredReason(); !refusal.isEmpty())
        return ConsoleDataOps::NothingStoredMessage(refusal);
    return {};
}
