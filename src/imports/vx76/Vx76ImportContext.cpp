#include "imports/vx76/Vx76ImportContext.h"

#include "db/SQLiteDatabase.h"

QString Vx76ImportContext::EndKeptRows()
{
    if (rows.End(*doc.db))
        return {};
    return QStringLiteral("The rows kept from a refused commit are not stored: the show refused them again. Error : ")
           + rows.Refusal();
}
