#include "app/ShowFileCheck.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBSchema.h"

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

QStringList MissingTables(SQLiteDatabase& db)
{
    const QSet<QString> present = tableNames(db);
    QStringList missing;
    for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
        if (!present.contains(table.name.toLower()))
            missing << table.name;
    return missing;
}

bool CreateTables(const std::shared_ptr<SQLiteDatabase>& db, const QStringList& tables, QString& error)
{
    error.clear();
    SQLiteTransaction tx(db);
    if (!tx.Began()) {
        error = db->ErrorMessage();
        return false;
    }
    for (const QString& name : tables) {
        const ShowDBSchema::Table* table = ShowDBSchema::FindTable(name);
        if (!table || !db->SQLExecute(ShowDBSchema::CreateTableSQL(*table))) {
            error = table ? db->ErrorMessage() : QStringLiteral("No such table in the show layout: ") + name;
            return false;
        }
        for (const ShowDBSchema::Index& index : ShowDBSchema::Indexes())
            if (index.table == name && !db->SQLExecute(ShowDBSchema::CreateIndexSQL(index))) {
                error = db->ErrorMessage();
                return false;
            }
    }
    if (!tx.Commit()) {
        error = db->ErrorMessage();
        return false;
    }
    return true;
}

} // namespace ShowFileCheck
