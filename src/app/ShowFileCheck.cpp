#include "app/ShowFileCheck.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QFile>
#include <QSet>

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

namespace {

QSet<QString> tableNames(SQLiteDatabase& db)
{
    QSet<QString> names;
    if (auto rs = db.SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        for (; !rs->AfterLastRow(); rs->MoveNext())
            if (const DatabaseField* name = rs->IdxField(1))
                // SQLite matches table names without regard to case.
                names.insert(name->StringValue().toLower());
        rs->Close();
    }
    return names;
}

} // namespace

Verdict CheckInPlace(const QString& path)
{
    Verdict verdict;
    auto db = SQLiteDatabase::create(path);
    if (!db->Connect()) {
        verdict.detail = db->ErrorMessage();
        return verdict;
    }
    auto rs = db->SQLSelect(QStringLiteral("PRAGMA quick_check"));
    if (!rs) {
        verdict.detail = db->ErrorMessage();
    } else {
        const DatabaseField* answer = rs->AfterLastRow() ? nullptr : rs->IdxField(1);
        const QString first = answer ? answer->StringValue() : QString();
        rs->Close();
        if (first.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            verdict.detail = first.isEmpty() ? QStringLiteral("The integrity check gave no answer.") : first;
        else if (!tableNames(*db).contains(QStringLiteral("versioninfo")))
            verdict.detail = QStringLiteral("The file holds no show data.");
        else
            verdict.sound = true;
    }
    db->Close();
    return verdict;
}

} // namespace ShowFileCheck
