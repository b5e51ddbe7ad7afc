#include "presets/data/PresetLastImport.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

namespace {

QString importDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(now.date().day())
        .arg(now.date().month())
        .arg(now.date().year())
        .arg(now.time().hour())
        .arg(now.time().minute());
}

// A select that fails is logged and reads as no rows.
RecordSetPtr select(SQLiteDatabase& db, const QString& sql, const QVariantList& values = {})
{
    auto statement = db.Prepare(sql);
    auto rs = statement ? statement->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(db, sql);
    return ShowDBQuery::HasRows(rs) ? rs : nullptr;
}

// Deletes the selected snapshot rows one by one in one transaction; a row
// the show keeps is let go. A commit the show refuses keeps the deletes for
// the thread's next commit, with the rows the call inserts after them.
void removeRows(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    RecordSetPtr rows = select(*db, sql, values);
    if (!rows)
        return;
    SQLiteTransaction transaction(db, SQLiteTransaction::RefusedCommit::Keep);
    auto remove = db->Prepare(QStringLiteral("DELETE FROM PresetData_LastImport WHERE rowID = ?"));
    for (; !rows->AfterLastRow(); rows->MoveNext())
        if (remove)
            remove->SQLExecute({qlonglong(rows->IdxField(1)->IntegerValue())});
    rows->Close();
    transaction.Commit();
}

// One snapshot row per preset of `presets`; a row the show refuses is told
// in the debug log and the others still go in.
void insertRows(SQLiteDatabase& db, const RecordSetPtr& presets, const QString& stamp)
{
    auto insert = db.Prepare(QStringLiteral("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName, "
                                            "ImportDateTime) VALUES (?, ?, ?, ?)"));
    for (; !presets->AfterLastRow(); presets->MoveNext()) {
        const QVariantList values{presets->IdxField(1)->StringValue(), presets->IdxField(2)->StringValue(),
                                  presets->IdxField(3)->StringValue(), stamp};
        if (!insert || !insert->SQLExecute(values))
            DebugLog::write(QStringLiteral("BuildPresetLastImport - Insert Error : ") + db.ErrorMessage());
    }
    presets->Close();
}

void requireDatabase(const std::shared_ptr<SQLiteDatabase>& db)
{
    if (!db)
        throw NilObjectException(QStringLiteral("BuildPresetLastImport"));
}

// What a call left kept after a refused commit goes in with the thread's next
// commit: an import's worker commits on. The main thread may not commit again
// for a long while, and every worker waits on a transaction it keeps, so a
// call made there outside any transaction commits what it kept at once, or,
// refused again, rolls it back and tells the debug log.
class KeptOnMainThread {
public:
    explicit KeptOnMainThread(std::shared_ptr<SQLiteDatabase> db)
        : mDb(std::move(db)), mOutside(mDb->TransactionDepth() == 0 && QCoreApplication::instance()
                                       && QThread::currentThread() == QCoreApplication::instance()->thread())
    {}
    ~KeptOnMainThread()
    {
        if (mOutside && mDb->HoldsKeptTransaction() && !mDb->EndKeptTransaction())
            DebugLog::write(QStringLiteral("BuildPresetLastImport - Commit Error : ") + mDb->ErrorMessage());
    }
    KeptOnMainThread(const KeptOnMainThread&) = delete;
    KeptOnMainThread& operator=(const KeptOnMainThread&) = delete;

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    bool mOutside;
};

} // namespace

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db)
{
    requireDatabase(db);
    const KeptOnMainThread kept(db);
    const QString stamp = importDateTime();
    removeRows(db, QStringLiteral("SELECT rowID FROM PresetData_LastImport"), {});
    // Each insert stands on its own, or in the transaction of the import that runs it.
    if (RecordSetPtr presets
        = select(*db, QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData GROUP BY PresetType, PresetID")))
        insertRows(*db, presets, stamp);
}

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType)
{
    if (presetType.isEmpty())
        return;
    requireDatabase(db);
    const KeptOnMainThread kept(db);
    const QString stamp = importDateTime();
    removeRows(db, QStringLiteral("SELECT rowID FROM PresetData_LastImport WHERE PresetType = ?"), {presetType});
    RecordSetPtr presets = select(
        *db, QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData WHERE PresetType = ? GROUP BY PresetID"),
        {presetType});
    if (!presets)
        return;
    SQLiteTransaction transaction(db, SQLiteTransaction::RefusedCommit::Keep);
    insertRows(*db, presets, stamp);
    transaction.Commit();
}
