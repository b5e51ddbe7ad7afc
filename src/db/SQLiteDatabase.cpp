#include "db/SQLiteDatabase.h"

#include "db/DatabaseRecord.h"
#include "db/RecordSet.h"
#include "db/SQLiteBackup.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteStatementEntry.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Statements kept per connection before the cache starts over (in-use ones survive).
constexpr int kStatementCacheLimit = 2000;

const QString kBusyMessage = QStringLiteral(
    "The database is busy: another task's transaction is open, so nothing was written");
const QString kClosedMessage = QStringLiteral("The database is not open");

} // namespace

SQLiteDatabase::SQLiteDatabase() = default;

SQLiteDatabase::SQLiteDatabase(const QString& databaseFile) : mFile(databaseFile) {}

SQLiteDatabase::~SQLiteDatabase() { Close(); }

std::shared_ptr<SQLiteDatabase> SQLiteDatabase::create(const QString& databaseFile)
{
    return std::make_shared<SQLiteDatabase>(databaseFile);
}

QString SQLiteDatabase::DatabaseFile() const
{
    std::lock_guard g(mMutex);
    return mFile;
}

void SQLiteDatabase::SetDatabaseFile(const QString& path)
{
    std::lock_guard g(mMutex);
    mFile = path;
}

QString SQLiteDatabase::QuoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// ---- error state ---------------------------------------------------------------------

SQLiteDatabase::ThreadState& SQLiteDatabase::state() const { return mStates[std::this_thread::get_id()]; }

void SQLiteDatabase::setError(int64_t code, const QString& message) const
{
    std::lock_guard g(mStateMutex);
    auto& s = state();
    s.error = true;
    s.code = code;
    s.message = message;
}

void SQLiteDatabase::setSqliteError(int rc) const
{
    QString message = mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (message.isEmpty() || message == QLatin1String("not an error"))
        message = QString::fromUtf8(sqlite3_errstr(rc));
    setError(rc, message);
}

void SQLiteDatabase::clearError() const
{
    std::lock_guard g(mStateMutex);
    auto& s = state();
    s.error = false;
    s.code = 0;
    s.message.clear();
}

void SQLiteDatabase::setLastRowID(int64_t id) const
{
    std::lock_guard g(mStateMutex);
    state().lastRowID = id;
}

bool SQLiteDatabase::Error() const
{
    std::lock_guard g(mStateMutex);
    return state().error;
}

int64_t SQLiteDatabase::ErrorCode() const
{
    std::lock_guard g(mStateMutex);
    return state().code;
}

QString SQLiteDatabase::ErrorMessage() const
{
    std::lock_guard g(mStateMutex);
    return state().message;
}

int64_t SQLiteDatabase::LastRowID() const
{
    std::lock_guard g(mStateMutex);
    return state().lastRowID;
}

// ---- opening and closing -------------------------------------------------------------

bool SQLiteDatabase::openHandle(bool create)
{
    // Allocation statistics cost a global mutex on every malloc; nothing here reads them.
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    std::lock_guard g(mMutex);
    if (mDb) {
        clearError();
        return true;
    }
    const bool inMemory = mFile.isEmpty();
    if (inMemory && !create) {
        setError(SQLITE_CANTOPEN, QStringLiteral("No database file was given"));
        return false;
    }
    if (!inMemory && !create && !QFileInfo::exists(mFile)) {
        setError(SQLITE_CANTOPEN, QStringLiteral("The database file does not exist: ") + mFile);
        return false;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray name = inMemory ? QByteArray(":memory:") : QFile::encodeName(mFile);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 5000);
        // Reading the schema makes a file that is no database fail here, not later.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db)
            sqlite3_close_v2(db);
        setError(rc, message);
        return false;
    }
    mDb = db;
    mTxDepth = 0;
    mTxOwner = {};
    clearError();
    return true;
}

bool SQLiteDatabase::CreateDatabase() { return openHandle(true); }

bool SQLiteDatabase::Connect() { return openHandle(false); }

bool SQLiteDatabase::IsConnected() const
{
    std::lock_guard g(mMutex);
    return mDb != nullptr;
}

void SQLiteDatabase::Close()
{
    std::lock_guard g(mMutex);
    if (!mDb)
        return;
    if (!sqlite3_get_autocommit(mDb))
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    mKeyedStatements.clear();
    mStatements.clear();
    // Statements still held by callers keep the handle as a zombie until they go.
    sqlite3_close_v2(mDb);
    mDb = nullptr;
    mTxDepth = 0;
    mTxOwner = {};
}

// ---- statements ----------------------------------------------------------------------

std::shared_ptr<SQLiteStatementEntry> SQLiteDatabase::entryFor(const QString& sql)
{
    // caller holds mMutex and has checked mDb
    auto it = mStatements.constFind(sql);
    if (it != mStatements.constEnd())
        return it.value();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(mDb, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK || !stmt) {
        if (stmt)
            sqlite3_finalize(stmt);
        if (rc == SQLITE_OK)
            setError(SQLITE_MISUSE, QStringLiteral("The SQL text holds no statement"));
        else
            setSqliteError(rc);
        return nullptr;
    }
    if (mStatements.size() >= kStatementCacheLimit)
        mStatements.clear();
    auto entry = std::make_shared<SQLiteStatementEntry>(stmt, sql);
    mStatements.insert(sql, entry);
    return entry;
}

bool SQLiteDatabase::otherThreadOwnsTransaction() const
{
    return mTxDepth > 0 && mTxOwner != std::this_thread::get_id();
}

bool SQLiteDatabase::writeAllowed(sqlite3_stmt* stmt) const
{
    if (otherThreadOwnsTransaction() && !sqlite3_stmt_readonly(stmt)) {
        setError(SQLITE_BUSY, kBusyMessage);
        return false;
    }
    return true;
}

void SQLiteDatabase::syncTransactionState()
{
    if (mTxDepth > 0 && mDb && sqlite3_get_autocommit(mDb)) {
        mTxDepth = 0;
        mTxOwner = {};
    }
}

bool SQLiteDatabase::runEntry(SQLiteStatementEntry& entry, const std::function<void(SQLiteBinder&)>* bind,
                              RecordSet* collect)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return false;
    }
    sqlite3_stmt* stmt = entry.stmt();
    if (sqlite3_db_handle(stmt) != mDb) {
        // Prepared before the connection was closed and opened again.
        setError(SQLITE_MISUSE, QStringLiteral("The statement belongs to a closed connection"));
        return false;
    }
    if (!writeAllowed(stmt))
        return false;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (bind && *bind) {
        SQLiteBinder binder(stmt);
        (*bind)(binder);
        if (binder.Result() != SQLITE_OK) {
            setSqliteError(binder.Result());
            sqlite3_clear_bindings(stmt);
            return false;
        }
    }
    const bool readOnly = sqlite3_stmt_readonly(stmt) != 0;
    const int64_t rowBefore = readOnly ? 0 : sqlite3_last_insert_rowid(mDb);
    int rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (collect) {
            if (first)
                collect->setColumns(entry.columns(mDb));
            collect->appendRow(stmt);
        }
        first = false;
    }
    if (collect && first)
        collect->setColumns(entry.columns(mDb));
    if (rc != SQLITE_DONE) {
        // The message belongs to this step; reset afterwards so it is not lost.
        setSqliteError(rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        syncTransactionState();
        return false;
    }
    if (!readOnly) {
        const int64_t rowAfter = sqlite3_last_insert_rowid(mDb);
        if (rowAfter != rowBefore)
            setLastRowID(rowAfter);
    }
    // Bindings stay until the next run clears them; nothing reads them before then.
    sqlite3_reset(stmt);
    syncTransactionState();
    clearError();
    return true;
}

SQLitePreparedStatementPtr SQLiteDatabase::Prepare(const QString& sql)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return nullptr;
    }
    auto entry = entryFor(sql);
    if (!entry)
        return nullptr;
    clearError();
    return std::make_shared<SQLitePreparedStatement>(weak_from_this(), std::move(entry));
}

SQLitePreparedStatementPtr SQLiteDatabase::PrepareKeyed(const QByteArray& key, const std::function<QString()>& makeSql)
{
    std::lock_guard g(mMutex);
    auto it = mKeyedStatements.constFind(key);
    if (it != mKeyedStatements.constEnd() && mDb)
        return it.value();
    auto stmt = Prepare(makeSql());
    if (stmt) {
        if (mKeyedStatements.size() >= kStatementCacheLimit)
            mKeyedStatements.clear();
        mKeyedStatements.insert(key, stmt);
    }
    return stmt;
}

int SQLiteDatabase::transactionCommand(const QString& sql) const
{
    // 1 begin, 2 commit, 3 rollback, 0 anything else
    const QString t = sql.trimmed();
    QString s = t;
    if (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    s = s.simplified().toUpper();
    if (s.contains(QLatin1Char(';')))
        return 0;
    if (s == QLatin1String("BEGIN") || s.startsWith(QLatin1String("BEGIN ")))
        return 1;
    if (s == QLatin1String("COMMIT") || s == QLatin1String("END") || s.startsWith(QLatin1String("COMMIT TRANSACTION"))
        || s.startsWith(QLatin1String("END TRANSACTION")))
        return 2;
    if ((s == QLatin1String("ROLLBACK") || s.startsWith(QLatin1String("ROLLBACK TRANSACTION"))) && !s.contains(QLatin1String(" TO ")))
        return 3;
    return 0;
}

bool SQLiteDatabase::executeMulti(const QString& sql)
{
    // caller holds mMutex and has checked mDb
    const QByteArray utf8 = sql.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    while (p < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(mDb, p, int(end - p), &stmt, &tail);
        if (rc != SQLITE_OK) {
            setSqliteError(rc);
            return false;
        }
        p = tail;
        if (!stmt)
            continue; // whitespace or comment
        if (!writeAllowed(stmt)) {
            sqlite3_finalize(stmt);
            return false;
        }
        const int64_t rowBefore = sqlite3_last_insert_rowid(mDb);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE && sqlite3_last_insert_rowid(mDb) != rowBefore)
            setLastRowID(sqlite3_last_insert_rowid(mDb));
        if (rc != SQLITE_DONE) {
            setSqliteError(rc);
            sqlite3_finalize(stmt);
            syncTransactionState();
            return false;
        }
        sqlite3_finalize(stmt);
    }
    syncTransactionState();
    clearError();
    return true;
}

bool SQLiteDatabase::SQLExecute(const QString& sql)
{
    switch (transactionCommand(sql)) {
    case 1: return BeginTransaction();
    case 2: return Commit();
    case 3: return Rollback();
    default: break;
    }
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return false;
    }
    QString body = sql.trimmed();
    while (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    if (body.contains(QLatin1Char(';')))
        return executeMulti(sql); // several statements: run one by one, not cached
    auto entry = entryFor(sql);
    if (!entry)
        return false;
    return runEntry(*entry, nullptr, nullptr);
}

RecordSetPtr SQLiteDatabase::SQLSelect(const QString& sql)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return nullptr;
    }
    auto entry = entryFor(sql);
    if (!entry)
        return nullptr;
    auto rs = std::shared_ptr<RecordSet>(new RecordSet(weak_from_this()));
    if (!runEntry(*entry, nullptr, rs.get()))
        return nullptr;
    return rs;
}

bool SQLiteDatabase::InsertRecord(const QString& tableName, const DatabaseRecord& record)
{
    const auto& cols = record.Columns();
    QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(tableName);
    if (cols.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QString names, marks;
        for (int i = 0; i < cols.size(); ++i) {
            if (i) {
                names += QLatin1Char(',');
                marks += QLatin1Char(',');
            }
            names += QuoteIdentifier(cols[i].first);
            marks += QLatin1Char('?');
        }
        sql += QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
    }
    auto stmt = Prepare(sql);
    if (!stmt)
        return false;
    return stmt->Execute([&cols](SQLiteBinder& b) {
        for (int i = 0; i < cols.size(); ++i)
            b.Variant(i, cols[i].second,
                      cols[i].second.typeId() == QMetaType::QByteArray ? SQLiteBinder::Type::Blob : SQLiteBinder::Type::Unset);
    });
}

// ---- transactions --------------------------------------------------------------------

bool SQLiteDatabase::runSimple(const char* sql)
{
    const int rc = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setSqliteError(rc);
        return false;
    }
    return true;
}

bool SQLiteDatabase::BeginTransaction()
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return false;
    }
    syncTransactionState();
    if (otherThreadOwnsTransaction()) {
        setError(SQLITE_BUSY, QStringLiteral("The database is busy: another task's transaction is open"));
        return false;
    }
    if (mTxDepth == 0) {
        if (!runSimple("BEGIN TRANSACTION"))
            return false;
        mTxOwner = std::this_thread::get_id();
        mTxDepth = 1;
    } else {
        const QByteArray sp = "SAVEPOINT orv_level_" + QByteArray::number(mTxDepth + 1);
        if (!runSimple(sp.constData()))
            return false;
        ++mTxDepth;
    }
    clearError();
    return true;
}

// The checks Commit and Rollback share; answers whether the call is already
// decided, with its result in `result`. The caller holds the mutex.
bool SQLiteDatabase::levelEndDecided(const char* notDone, bool& result)
{
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        result = false;
        return true;
    }
    syncTransactionState();
    if (mTxDepth == 0) {
        clearError();
        result = true;
        return true;
    }
    if (otherThreadOwnsTransaction()) {
        setError(SQLITE_BUSY, QStringLiteral("The open transaction belongs to another task; it was not ") + QLatin1String(notDone));
        result = false;
        return true;
    }
    return false;
}

bool SQLiteDatabase::Commit()
{
    std::lock_guard g(mMutex);
    bool result = false;
    if (levelEndDecided("committed", result))
        return result;
    if (mTxDepth > 1) {
        const QByteArray sp = "RELEASE orv_level_" + QByteArray::number(mTxDepth);
        if (!runSimple(sp.constData()))
            return false;
        --mTxDepth;
    } else {
        if (!runSimple("COMMIT")) {
            syncTransactionState();
            return false;
        }
        mTxDepth = 0;
        mTxOwner = {};
    }
    clearError();
    return true;
}

bool SQLiteDatabase::Rollback()
{
    std::lock_guard g(mMutex);
    bool result = false;
    if (levelEndDecided("rolled back", result))
        return result;
    if (mTxDepth > 1) {
        const QByteArray n = QByteArray::number(mTxDepth);
        const QByteArray sql = "ROLLBACK TO orv_level_" + n + "; RELEASE orv_level_" + n;
        if (!runSimple(sql.constData()))
            return false;
        --mTxDepth;
    } else {
        const bool ok = runSimple("ROLLBACK");
        mTxDepth = 0;
        mTxOwner = {};
        syncTransactionState();
        if (!ok)
            return false;
    }
    clearError();
    return true;
}

int SQLiteDatabase::TransactionDepth() const
{
    std::lock_guard g(mMutex);
    return mTxDepth;
}

bool SQLiteDatabase::TransactionOwnedByThisThread() const
{
    std::lock_guard g(mMutex);
    return mTxDepth > 0 && mTxOwner == std::this_thread::get_id();
}

// ---- files ---------------------------------------------------------------------------

bool SQLiteDatabase::BackupTo(const QString& destination)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return false;
    }
    const SQLiteBackup::Outcome outcome = SQLiteBackup::WriteCopy(mDb, destination);
    mFileErrorCode = outcome.code;
    if (!outcome.Ok()) {
        setError(outcome.code, outcome.message);
        return false;
    }
    clearError();
    return true;
}

int64_t SQLiteDatabase::FileErrorCode() const
{
    std::lock_guard g(mMutex);
    return mFileErrorCode;
}
