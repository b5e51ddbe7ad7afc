#include "imports/KeptImportRows.h"

#include "db/SQLiteDatabase.h"

#include <utility>

void KeptImportRows::Committed(const SQLiteDatabase& db, const QString& step)
{
    if (!db.HoldsKeptTransaction())
        mFrom.clear();
    else if (mFrom.isEmpty())
        mFrom = step;
}

QStringList KeptImportRows::End(SQLiteDatabase& db)
{
    const QString from = std::exchange(mFrom, QString());
    if (!db.HoldsKeptTransaction() || db.EndKeptTransaction())
        return {};
    return {QStringLiteral("ERROR - Database Commit Error : ") + db.ErrorMessage(),
            QStringLiteral("              Nothing of this file is stored from ")
                + (from.isEmpty() ? QStringLiteral("its first commit error") : from) + QStringLiteral(" on.")};
}
