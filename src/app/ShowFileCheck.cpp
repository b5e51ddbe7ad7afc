/*
 * Opens a database briefly through a private connection, either to let SQLite finish an
 * interrupted write or to judge the file. Companion files are found purely by adding suffixes to
 * the database path.
 */
#include "app/ShowFileCheck.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace ShowFileCheck {

QStringList CompanionFiles(const QString& databasePath)
{
    return {databasePath + QStringLiteral("-journal"), databasePath + QStringLiteral("-wal"),
            databasePath + QStringLiteral("-shm")};
}

bool RemoveCompanionFiles(const QString& databasePath)
{
    // One failure does not stop the loop, so the remaining companions are still removed.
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

Verdict CheckInPlace(const QString& path)
{
    Verdict verdict;
    auto db = SQLiteDatabase::create(path);
    if (!db->Connect()) {
        // Only a corrupt result counts as damage; any other connection failure leaves damaged
        // false and just passes on the message.
        verdict.damaged = db->ErrorCode() == SQLITE_CORRUPT;
        verdict.detail = db->ErrorMessage();
        return verdict;
    }
    if (auto rs = db->SQLSelect(QStringLiteral("PRAGMA quick_check"))) {
        const DatabaseField* answer = rs->AfterLastRow() ? nullptr : rs->IdxField(1);
        // Its first answer may run over several lines; the log takes one.
        verdict.detail = answer ? answer->StringValue().simplified() : QString();
        rs->Close();
        // An absent or empty answer differs from "ok" too, so it counts as damaged. This
        // comparison has to come before the fallback text is filled in.
        verdict.damaged = verdict.detail.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0;
        if (verdict.detail.isEmpty())
            verdict.detail = QStringLiteral("The integrity check gave no answer.");
    } else {
        verdict.damaged = true;
        verdict.detail = db->ErrorMessage();
    }
    db->Close();
    return verdict;
}

} // namespace ShowFileCheck
