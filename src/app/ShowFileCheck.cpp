#include "app/ShowFileCheck.h"

#include "db/SQLiteDatabase.h"

#include <QFile>

namespace ShowFileCheck {

QStringList CompanionFiles(const QString& databasePath)
{
    return {databasePath + QStringLiteral("-journal"), databasePath + QStringLiteral("-wal"),
            databasePath + QStringLiteral("-shm")};
}

bool RemoveCompanionFiles(const QString& databasePath)
{
    bool allGone = true;
    for (const QString& file : CompanionFiles(databasePath))
        if (QFile::exists(file) && !QFile::remove(file))
            allGone = false;
    return allGone;
}

void SettleInPlace(const QString& path)
{
    auto db = SQLiteDatabase::create(path);
    // Connecting reads the schema, which is when SQLite plays the journal back.
    if (db->Connect())
        db->Close();
}

} // namespace ShowFileCheck
