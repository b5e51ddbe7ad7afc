#include "db/SQLiteDatabase.h"

#include "db/DatabaseRecord.h"
#include "db/RecordSet.h"
#include "db/SQLiteBackup.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/SQLiteStatementEntry.h"
#include "common/modAppGlobals.h"
#include "platform/runtime/WorkerThread.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>
#include <sqlite3.h>

namespace {

// Statements kept per connection before the cache starts over (in-use ones survive).
constexpr int kStatementCacheLimit = 2000;

const QString kBusyMessage = QStringLiteral("The database is busy: another task's transaction is open, so nothing was written");
const QString kClosedMessage = QStringLiteral("The database is not open");
const QString kTransactionVerbMessage
    = QStringLiteral("Transaction statements (BEGIN, COMMIT, END, ROLLBACK, SAVEPOINT, RELEASE) are not run from SQL text here; "
                     "nothing after them was run");
const QString kStrayTransactionMessage
    = QStringLiteral("A statement opened a transaction outside BeginTransaction; it was rolled back");
const QString kOnlyOneSelectMessage = QStringLiteral("Only one SELECT statement can be run.");
const QString kEndedBySQLiteMessage
    = QStringLiteral("The database rolled the transaction back by itself; nothing of it was stored");

// Thread ids are recycled by the system, so ownership and error states key on a
// number handed out once per thread for the life of the program.
std::atomic<uint64_t> gNextThreadToken{1};

// The connections a thread has used, so its end can roll back what it left open
// and forget its error state. Only its own thread touches the list.
struct ThreadLinks {
    const uint64_t token = gNextThreadToken.fetch_add(1);
    std::vector<std::shared_ptr<SQLiteConnectionAnchor>> links;
    ~ThreadLinks();
};

thread_local ThreadLinks tThread;
thread_local SQLiteDatabase::WriteTally tWrites;
thread_local SQLiteDatabase::KeepTableWrites* tTableWrites = nullptr;

// Every worker ends its transactions before it publishes how it ended; installed
// here because the worker base sits below the database layer.
[[maybe_unused]] const bool kWorkerHookInstalled = [] {
    WorkerThread::SetRunEndHook([](const QString& workerName) { SQLiteDatabase::EndTransactionsOfThisThread(workerName); });
    return true;
}();

} // namespace

// What a thread's end reaches its connections through: the connection clears `db`
// (under `mutex`) before it goes, so a thread ending at the same time never sees a
// connection half destroyed.
struct SQLiteConnectionAnchor {
    explicit SQLiteConnectionAnchor(SQLiteDatabase* d) : db(d) {}
    std::mutex mutex;
    SQLiteDatabase* db;            // guarded by mutex
    std::atomic<bool> alive{true}; // read without the mutex to drop dead links

    bool threadEnded(uint64_t token, const QString& who, bool forget)
    {
        std::lock_guard g(mutex);
        return db && db->threadEnded(token, who, forget);
    }
};

namespace {

ThreadLinks::~ThreadLinks()
{
    for (const auto& anchor : links)
        anchor->threadEnded(token, QStringLiteral("A thread"), true);
}

// Past white space, comments and empty statements (";").
const char* skipBlank(const char* p)
{
    for (;;) {
        while (*p == ' ' || *p == ';' || (*p >= '\t' && *p <= '\r'))
            ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p && !(p[0] == '*' && p[1] == '/'))
                ++p;
            if (*p)
                p += 2;
        } else {
            return p;
        }
    }
}

// Whether the statement's first keyword is a transaction verb. SQLite counts these
// as read-only, since they change no page, so the verb itself has to be looked at.
bool startsWithTransactionVerb(const char* p)
{
    if (!p)
        return false;
    p = skipBlank(p);
    char word[10] = {};
    size_t n = 0;
    for (; (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'); ++p) {
        if (n == sizeof word - 1)
            return false; // longer than any verb
        word[n++] = char(*p & ~0x20);
    }
    static const char* const verbs[] = {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"};
    for (const char* verb : verbs)
        if (std::strcmp(word, verb) == 0)
            return true;
    return false;
}

// A pragma's value as its text; empty when it cannot be read.
QByteArray pragmaText(sqlite3* db, const char* name)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArray("PRAGMA ") + name;
    QByteArray value;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

// Whether the text's first keyword is SELECT or WITH.
bool startsWithSelect(const char* p)
{
    p = skipBlank(p);
    char word[7] = {};
    size_t n = 0;
    for (; (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'); ++p) {
        if (n == sizeof word - 1)
            return false; // longer than either keyword
        word[n++] = char(*p & ~0x20);
    }
    return std::strcmp(word, "SELECT") == 0 || std::strcmp(word, "WITH") == 0;
}

// The guard's authorizer: what a query that only reads needs, and nothing that
// reaches outside the database (ATTACH, load_extension) or changes it. A
// table-valued function such as json_each declares its table on its first use
// on a connection, which SQLite checks as an update of the schema table; a
// statement that would really write is refused after compiling, as not read-only.
// pragma_optimize is the one table-valued pragma that writes (it may run ANALYZE
// while the statement steps, where no authorizer looks).
int guardAuthorizer(void*, int action, const char* first, const char* function, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE: return SQLITE_OK;
    case SQLITE_READ: return first && sqlite3_stricmp(first, "pragma_optimize") == 0 ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_UPDATE:
        return first && (sqlite3_stricmp(first, "sqlite_master") == 0 || sqlite3_stricmp(first, "sqlite_schema") == 0)
                   ? SQLITE_OK
                   : SQLITE_DENY;
    case SQLITE_FUNCTION: return function && sqlite3_stricmp(function, "load_extension") == 0 ? SQLITE_DENY : SQLITE_OK;
    default: return SQLITE_DENY;
    }
}

} // namespace

SQLiteDatabase::SQLiteDatabase() : mAnchor(std::make_shared<SQLiteConnectionAnchor>(this)) {}

SQLiteDatabase::SQLiteDatabase(const QString& databaseFile)
    : mFile(databaseFile), mAnchor(std::make_shared<SQLiteConnectionAnchor>(this))
{}

SQLiteDatabase::~SQLiteDatabase()
{
    {
        std::lock_guard g(mAnchor->mutex);
        mAnchor->db = nullptr;
        mAnchor->alive.store(false);
    }
    Close();
}

std::shared_ptr<SQLiteDatabase> SQLiteDatabase::create(const QString& databaseFile)
{
    return std::make_shared<SQLiteDatabase>(databaseFile);
}

std::shared_ptr<SQLiteDatabase> SQLiteDatabase::createTemporary()
{
    auto db = std::make_shared<SQLiteDatabase>();
    db->mTemporary = true;
    return db;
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

SQLiteDatabase::ThreadState& SQLiteDatabase::state() const
{
    ThreadLinks& thread = tThread;
    auto [it, added] = mStates.try_emplace(thread.token);
    if (added) {
        // First call of this thread here: its end must find this connection.
        auto& links = thread.links;
        links.erase(std::remove_if(links.begin(), links.end(), [](const auto& a) { return !a->alive.load(); }), links.end());
        links.push_back(mAnchor);
    }
    return it->second;
}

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

bool SQLiteDatabase::Refused() const { return Error() && IsRefusal(ErrorCode()); }

bool SQLiteDatabase::IsRefusal(int64_t code) { return (code & 0xff) == SQLITE_BUSY; }

// The connection's last insert id is shared by every thread, and a thread's
// first row may get the very id another thread's last insert left there: a
// mark set before each write tells a real insert from an unchanged id.
namespace {
constexpr int64_t kNoInsertMark = std::numeric_limits<int64_t>::min();
}

int64_t SQLiteDatabase::markInsert() const
{
    // caller holds mMutex and has checked mDb
    const int64_t before = sqlite3_last_insert_rowid(mDb);
    sqlite3_set_last_insert_rowid(mDb, kNoInsertMark);
    return before;
}

void SQLiteDatabase::takeInsert(int64_t before, bool succeeded) const
{
    const int64_t after = sqlite3_last_insert_rowid(mDb);
    if (after == kNoInsertMark)
        sqlite3_set_last_insert_rowid(mDb, before);
    else if (succeeded)
        setLastRowID(after);
}

SQLiteDatabase::WriteTally SQLiteDatabase::ThreadWriteTally() { return tWrites; }

bool SQLiteDatabase::TableWrites::Wrote(const SQLiteDatabase* db, const QString& table) const
{
    for (const WrittenTable& written : tables)
        if (written.db == db && written.table.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void SQLiteDatabase::TableWrites::Add(const SQLiteDatabase* db, const QString& table)
{
    if (!Wrote(db, table))
        tables.push_back({db, table});
}

SQLiteDatabase::KeepTableWrites::KeepTableWrites(TableWrites& into) : mInto(into), mOuter(tTableWrites) { tTableWrites = this; }

SQLiteDatabase::KeepTableWrites::~KeepTableWrites() { tTableWrites = mOuter; }

void SQLiteDatabase::noteRowChanged(void* connection, int, const char* database, const char* table, long long)
{
    // Runs for every row any statement changes: nothing but a look at the
    // thread's keepers when none is running.
    if (!tTableWrites || !table)
        return;
    // Rows of an attached or temporary database are not the connection's own tables.
    if (database && std::strcmp(database, "main") != 0)
        return;
    const auto* db = static_cast<const SQLiteDatabase*>(connection);
    for (KeepTableWrites* keeper = tTableWrites; keeper; keeper = keeper->mOuter) {
        // Rows come in runs of one table: each run is looked up once.
        if (keeper->mLastDb == db && std::strcmp(keeper->mLastTable.constData(), table) == 0)
            continue;
        keeper->mLastDb = db;
        keeper->mLastTable = QByteArray(table);
        keeper->mInto.Add(db, QString::fromUtf8(table));
    }
}

int64_t SQLiteDatabase::LastRowID() const
{
    std::lock_guard g(mStateMutex);
    return state().lastRowID;
}

// ---- opening and closing -------------------------------------------------------------

bool SQLiteDatabase::openHandle(bool create, bool readOnly)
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
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_FULLMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    // SQLite takes an empty name for its private temporary database.
    const QByteArray name = inMemory ? QByteArray(mTemporary ? "" : ":memory:") : QFile::encodeName(mFile);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_update_hook(db, &SQLiteDatabase::noteRowChanged, this);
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
    {
        std::lock_guard h(mHandleMutex);
        mDb = db;
    }
    setRowWatchHook();
    forgetTransaction();
    mReadOnly = readOnly;
    clearError();
    return true;
}

bool SQLiteDatabase::CreateDatabase() { return openHandle(true); }

bool SQLiteDatabase::Connect() { return openHandle(false); }

bool SQLiteDatabase::ConnectReadOnly() { return openHandle(false, true); }

bool SQLiteDatabase::IsReadOnly() const
{
    std::lock_guard g(mMutex);
    return mDb != nullptr && mReadOnly;
}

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
    std::lock_guard h(mHandleMutex);
    sqlite3_close_v2(mDb);
    mDb = nullptr;
    forgetTransaction();
}

void SQLiteDatabase::Interrupt()
{
    std::lock_guard h(mHandleMutex);
    if (mDb)
        sqlite3_interrupt(mDb);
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
    auto entry = std::make_shared<SQLiteStatementEntry>(stmt);
    mStatements.insert(sql, entry);
    return entry;
}

bool SQLiteDatabase::otherThreadOwnsTransaction() const { return mTxDepth > 0 && mTxOwner != tThread.token; }

SQLiteDatabase::StatementKind SQLiteDatabase::statementKind(sqlite3_stmt* stmt)
{
    if (startsWithTransactionVerb(sqlite3_sql(stmt)))
        return StatementKind::TransactionVerb;
    return sqlite3_stmt_readonly(stmt) ? StatementKind::Read : StatementKind::Write;
}

bool SQLiteDatabase::statementAllowed(sqlite3_stmt* stmt) const
{
    const StatementKind kind = statementKind(stmt);
    if (kind != StatementKind::Read && otherThreadOwnsTransaction()) {
        ++tWrites.refused;
        setError(SQLITE_BUSY, kBusyMessage);
        return false;
    }
    if (kind == StatementKind::TransactionVerb) {
        setError(SQLITE_MISUSE, kTransactionVerbMessage);
        return false;
    }
    if (kind == StatementKind::Write && ownerRefusedByEnd()) {
        ++tWrites.refused;
        refuseForEnd();
        return false;
    }
    return true;
}

bool SQLiteDatabase::noStrayTransaction(bool report)
{
    if (mTxDepth > 0 || sqlite3_get_autocommit(mDb))
        return true;
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    if (report)
        setError(SQLITE_MISUSE, kStrayTransactionMessage);
    return false;
}

void SQLiteDatabase::syncTransactionState()
{
    if (mTxDepth == 0 || mTxEnded || !mDb || !sqlite3_get_autocommit(mDb))
        return;
    // SQLite rolled the whole transaction back by itself (a full disk, an I/O
    // error, no memory). Its owner's levels are still open in its code, and
    // each of their later statements would run on its own and be committed
    // alone: the transaction stays refused until its outermost level ends.
    // The statement that failed left its reason on the connection.
    const int rc = sqlite3_errcode(mDb);
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        mTxEndedCode = rc;
        mTxEndedMessage = QString::fromUtf8(sqlite3_errmsg(mDb));
    } else {
        mTxEndedCode = SQLITE_ABORT;
        mTxEndedMessage = kEndedBySQLiteMessage;
    }
    // What a refused commit kept went with it, and no level of the owner's
    // ends that one.
    if (mTxKept) {
        mTxKept = false;
        --mTxDepth;
        if (!mLevels.empty())
            mLevels.erase(mLevels.begin());
    }
    modAppGlobals::WriteDebugLog(QStringLiteral("SQLiteDatabase - The database rolled the open transaction back itself (")
                                 + mTxEndedMessage + QStringLiteral("); its levels are refused until they end: ")
                                 + (mFile.isEmpty() ? QStringLiteral("(in memory)") : mFile));
    if (mTxDepth == 0)
        forgetTransaction();
    else
        mTxEnded = true;
}

void SQLiteDatabase::forgetTransaction()
{
    mTxDepth = 0;
    mTxOwner = 0;
    mTxKept = false;
    mTxEnded = false;
}

bool SQLiteDatabase::ownerRefusedByEnd() const { return mTxEnded && mTxOwner == tThread.token; }

void SQLiteDatabase::refuseForEnd() const { setError(mTxEndedCode, mTxEndedMessage); }

void SQLiteDatabase::endEndedLevel()
{
    if (--mTxDepth <= 0)
        forgetTransaction();
}

bool SQLiteDatabase::runEntry(SQLiteStatementEntry& entry, const std::function<void(SQLiteBinder&)>* bind, RecordSet* collect)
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
    // The connection's own lock, held over the whole run: each bind and step then
    // enters it again on this thread, which costs far less than taking it afresh
    // (a row of a bulk import binds dozens of values).
    struct ConnectionLock {
        sqlite3_mutex* mutex;
        explicit ConnectionLock(sqlite3_mutex* m) : mutex(m) { sqlite3_mutex_enter(mutex); }
        ~ConnectionLock() { sqlite3_mutex_leave(mutex); }
        ConnectionLock(const ConnectionLock&) = delete;
        ConnectionLock& operator=(const ConnectionLock&) = delete;
    } connectionLock(sqlite3_db_mutex(mDb));
    if (!statementAllowed(stmt))
        return false;
    sqlite3_reset(stmt);
    if (bind && *bind) {
        // Texts are bound in place from the entry's arena: every parameter is
        // bound or cleared below before the step, so none still points at what
        // an earlier run left there.
        SQLiteBinder binder(stmt, &entry.textArena());
        (*bind)(binder);
        if (binder.Result() != SQLITE_OK) {
            setSqliteError(binder.Result());
            sqlite3_clear_bindings(stmt);
            return false;
        }
        // Only what this run left unbound is cleared: clearing every parameter first
        // would also give back the buffers SQLite keeps for each one between runs.
        binder.NullUnbound();
    } else {
        sqlite3_clear_bindings(stmt);
    }
    const bool readOnly = sqlite3_stmt_readonly(stmt) != 0;
    const int64_t rowBefore = readOnly ? 0 : markInsert();
    const int64_t changesBefore = readOnly ? 0 : sqlite3_total_changes64(mDb);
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
    if (rc != SQLITE_DONE) {
        if (!readOnly) {
            takeInsert(rowBefore, false);
            ++tWrites.refused;
        }
        // The message belongs to this step; reset afterwards so it is not lost.
        setSqliteError(rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        syncTransactionState();
        noStrayTransaction(false); // the statement's own error is the one to keep
        return false;
    }
    if (!noStrayTransaction()) {
        if (!readOnly)
            takeInsert(rowBefore, false);
        sqlite3_reset(stmt);
        return false;
    }
    // Only now: reading the result layout after a failed step replaces the step's message.
    if (collect && first)
        collect->setColumns(entry.columns(mDb));
    if (!readOnly) {
        takeInsert(rowBefore, true);
        tWrites.rowsChanged += sqlite3_total_changes64(mDb) - changesBefore;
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

bool SQLiteDatabase::UpdateRowColumns(const QString& tableName, const QStringList& columns, const std::vector<QVariant>& values,
                                      int64_t rowID)
{
    if (columns.isEmpty())
        return true;
    if (values.size() != size_t(columns.size()))
        return false;
    const QByteArray key
        = QByteArrayLiteral("UpdateRowColumns\0") + tableName.toUtf8() + '\0' + columns.join(QLatin1Char(',')).toUtf8();
    auto stmt = PrepareKeyed(key, [&] {
        QString sql = QStringLiteral("UPDATE ") + QuoteIdentifier(tableName) + QStringLiteral(" SET ");
        for (int i = 0; i < columns.size(); ++i)
            sql += (i ? QStringLiteral(", ") : QString()) + QuoteIdentifier(columns[i]) + QStringLiteral(" = ?");
        return sql + QStringLiteral(" WHERE rowID = ?");
    });
    return stmt && stmt->Execute([&](SQLiteBinder& b) {
        for (int i = 0; i < columns.size(); ++i)
            b.Variant(i, values[size_t(i)]);
        b.Integer(int(columns.size()), rowID);
    });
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
    if ((s == QLatin1String("ROLLBACK") || s.startsWith(QLatin1String("ROLLBACK TRANSACTION")))
        && !s.contains(QLatin1String(" TO ")))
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
        if (!statementAllowed(stmt)) {
            sqlite3_finalize(stmt);
            return false;
        }
        const int64_t rowBefore = markInsert();
        const bool write = sqlite3_stmt_readonly(stmt) == 0;
        const int64_t changesBefore = sqlite3_total_changes64(mDb);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        takeInsert(rowBefore, rc == SQLITE_DONE);
        if (write) {
            if (rc == SQLITE_DONE)
                tWrites.rowsChanged += sqlite3_total_changes64(mDb) - changesBefore;
            else
                ++tWrites.refused;
        }
        if (rc != SQLITE_DONE) {
            setSqliteError(rc);
            sqlite3_finalize(stmt);
            syncTransactionState();
            noStrayTransaction(false);
            return false;
        }
        sqlite3_finalize(stmt);
        if (!noStrayTransaction())
            return false;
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

bool SQLiteDatabase::SelectEach(const QString& sql, const std::function<void(SQLiteBinder&)>& bind, const RowCallback& each)
{
    return selectEach(sql, bind, each, false);
}

bool SQLiteDatabase::SelectEachGuarded(const QString& sql, const std::function<void(SQLiteBinder&)>& bind,
                                       const RowCallback& each)
{
    return selectEach(sql, bind, each, true);
}

sqlite3_stmt* SQLiteDatabase::prepareGuarded(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    if (!startsWithSelect(utf8.constData())) {
        setError(SQLITE_AUTH, kOnlyOneSelectMessage);
        return nullptr;
    }
    // A double-quoted word that names no column stays a text, as SQLite reads it
    // everywhere else: the users' and the stored templates' queries are written so.
    sqlite3_set_authorizer(mDb, guardAuthorizer, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(mDb, utf8.constData(), int(utf8.size()), &stmt, &tail);
    sqlite3_set_authorizer(mDb, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setSqliteError(rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (!stmt || (tail && *skipBlank(tail)) || statementKind(stmt) != StatementKind::Read) {
        sqlite3_finalize(stmt);
        setError(SQLITE_AUTH, kOnlyOneSelectMessage);
        return nullptr;
    }
    return stmt;
}

RecordSetPtr SQLiteDatabase::SelectGuarded(const QString& sql)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return nullptr;
    }
    sqlite3_stmt* stmt = prepareGuarded(sql);
    if (!stmt)
        return nullptr;
    SQLiteStatementEntry entry(stmt);
    auto rs = std::shared_ptr<RecordSet>(new RecordSet(weak_from_this()));
    if (!runEntry(entry, nullptr, rs.get()))
        return nullptr;
    return rs;
}

SQLitePreparedStatementPtr SQLiteDatabase::PrepareGuarded(const QString& sql)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return nullptr;
    }
    sqlite3_stmt* stmt = prepareGuarded(sql);
    if (!stmt)
        return nullptr;
    clearError();
    return std::make_shared<SQLitePreparedStatement>(weak_from_this(), std::make_shared<SQLiteStatementEntry>(stmt));
}

bool SQLiteDatabase::selectEach(const QString& sql, const std::function<void(SQLiteBinder&)>& bind, const RowCallback& each,
                                bool guarded)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3* handle = nullptr;
    {
        std::lock_guard g(mMutex);
        if (!mDb) {
            setError(SQLITE_MISUSE, kClosedMessage);
            return false;
        }
        if (guarded) {
            stmt = prepareGuarded(sql);
            if (!stmt)
                return false;
        } else {
            // Its own statement, not the cached one: another thread running the same text
            // between two steps would reset the walk.
            const QByteArray utf8 = sql.toUtf8();
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v2(mDb, utf8.constData(), int(utf8.size()), &stmt, &tail);
            if (rc != SQLITE_OK) {
                setSqliteError(rc);
                sqlite3_finalize(stmt);
                return false;
            }
            if (!stmt) {
                setError(SQLITE_MISUSE, QStringLiteral("The SQL text holds no statement"));
                return false;
            }
            if (statementKind(stmt) != StatementKind::Read || (tail && *skipBlank(tail))) {
                sqlite3_finalize(stmt);
                setError(SQLITE_MISUSE, QStringLiteral("A walk runs one read-only statement"));
                return false;
            }
        }
        if (bind) {
            SQLiteBinder binder(stmt);
            bind(binder);
            if (binder.Result() != SQLITE_OK) {
                setSqliteError(binder.Result());
                sqlite3_finalize(stmt);
                return false;
            }
        }
        handle = mDb;
    }
    struct Finalize {
        SQLiteDatabase& db;
        sqlite3_stmt* stmt;
        ~Finalize()
        {
            std::lock_guard g(db.mMutex);
            sqlite3_finalize(stmt);
        }
    } finalize{*this, stmt};

    SQLiteRow row(stmt);
    for (;; ++row.mRow) {
        {
            std::lock_guard g(mMutex);
            if (mDb != handle) {
                setError(SQLITE_MISUSE, kClosedMessage);
                return false;
            }
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                setSqliteError(rc);
                return false;
            }
        }
        if (!each(row))
            break;
    }
    clearError();
    return true;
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
    if (mTxEnded) {
        // A savepoint here would open a transaction of its own.
        refuseForEnd();
        return false;
    }
    if (mTxDepth == 0) {
        if (!runSimple("BEGIN TRANSACTION"))
            return false;
        // clearError below links this thread to the connection, so its end finds this.
        mTxOwner = tThread.token;
    } else {
        const QByteArray sp = "SAVEPOINT orv_level_" + QByteArray::number(mTxDepth + 1);
        if (!runSimple(sp.constData()))
            return false;
    }
    mLevels.resize(size_t(mTxDepth));
    mLevels.push_back(++mLastLevel);
    ++mTxDepth;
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
        setError(SQLITE_BUSY,
                 QStringLiteral("The open transaction belongs to another task; it was not ") + QLatin1String(notDone));
        result = false;
        return true;
    }
    return false;
}

bool SQLiteDatabase::Commit() { return commitLevel(true); }

bool SQLiteDatabase::CommitOrHoldLevel() { return commitLevel(false); }

bool SQLiteDatabase::commitLevel(bool foldRefused)
{
    std::lock_guard g(mMutex);
    bool result = false;
    if (levelEndDecided("committed", result))
        return result;
    if (mTxEnded) {
        // Nothing of the level is stored. A commit ends it, as a commit that
        // fails otherwise does; a level held for its caller is rolled back by it.
        if (foldRefused)
            endEndedLevel();
        refuseForEnd();
        return false;
    }
    if (!endsWholeTransaction()) {
        const QByteArray sp = "RELEASE orv_level_" + QByteArray::number(mTxDepth);
        if (!runSimple(sp.constData()))
            return false;
        --mTxDepth;
    } else {
        // COMMIT ends every level at once; refused, it leaves them all as they were.
        if (!runSimple("COMMIT")) {
            syncTransactionState();
            // The thread's error stays the COMMIT's: the raw calls below do not set it.
            if (mTxDepth > 0) {
                const bool carry = carriesKept();
                if (IsRefusal(ErrorCode())) {
                    // Another program reading the file: the rows wait for the next
                    // commit. A level held for its caller is not kept: the caller
                    // rolls it back, and a guard begun before that (a step's revert)
                    // must not commit the whole as the level carrying kept rows.
                    if (foldRefused) {
                        mTxKept = true;
                        if (carry && sqlite3_exec(mDb, "RELEASE orv_level_2", nullptr, nullptr, nullptr) == SQLITE_OK)
                            mTxDepth = 1;
                    }
                } else if (foldRefused) {
                    // Any other failure SQLite leaves the transaction open for (a
                    // deferred constraint) would fail every later commit the same
                    // way: the level goes, and what was kept below it stays kept.
                    if (carry) {
                        if (sqlite3_exec(mDb, "ROLLBACK TO orv_level_2; RELEASE orv_level_2", nullptr, nullptr, nullptr)
                            == SQLITE_OK)
                            mTxDepth = 1;
                    } else {
                        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
                        forgetTransaction();
                        syncTransactionState();
                    }
                }
            }
            return false;
        }
        forgetTransaction();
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
    if (mTxEnded) {
        endEndedLevel();
        clearError();
        return true;
    }
    if (mTxDepth > 1) {
        const QByteArray n = QByteArray::number(mTxDepth);
        const QByteArray sql = "ROLLBACK TO orv_level_" + n + "; RELEASE orv_level_" + n;
        if (!runSimple(sql.constData()))
            return false;
        --mTxDepth;
    } else {
        const bool ok = runSimple("ROLLBACK");
        forgetTransaction();
        syncTransactionState();
        if (!ok)
            return false;
    }
    clearError();
    return true;
}

SQLiteDatabase::Level SQLiteDatabase::InnermostLevel() const
{
    std::lock_guard g(mMutex);
    if (!mDb || mTxDepth <= 0 || mTxOwner != tThread.token || mLevels.size() < size_t(mTxDepth))
        return 0;
    return mLevels[size_t(mTxDepth) - 1];
}

bool SQLiteDatabase::LevelOpen(Level level) const
{
    std::lock_guard g(mMutex);
    if (level == 0 || !mDb || mTxDepth <= 0 || mTxOwner != tThread.token)
        return false;
    const auto end = mLevels.begin() + std::ptrdiff_t(std::min(mLevels.size(), size_t(mTxDepth)));
    return std::find(mLevels.begin(), end, level) != end;
}

bool SQLiteDatabase::RollbackLevel(Level level)
{
    std::lock_guard g(mMutex);
    while (LevelOpen(level))
        if (!Rollback())
            return false;
    return true;
}

int SQLiteDatabase::TransactionDepth() const
{
    std::lock_guard g(mMutex);
    // SQLite may have ended the transaction by itself (a full disk) since the last call.
    if (!mDb || sqlite3_get_autocommit(mDb))
        return 0;
    return mTxDepth;
}

int64_t SQLiteDatabase::TotalChanges() const
{
    std::lock_guard g(mMutex);
    return mDb ? int64_t(sqlite3_total_changes64(mDb)) : 0;
}

bool SQLiteDatabase::TransactionOwnedByThisThread() const
{
    std::lock_guard g(mMutex);
    if (!mDb || sqlite3_get_autocommit(mDb))
        return false;
    return mTxDepth > 0 && mTxOwner == tThread.token;
}

bool SQLiteDatabase::HoldsKeptTransaction() const
{
    std::lock_guard g(mMutex);
    if (!mDb || sqlite3_get_autocommit(mDb))
        return false;
    return mTxKept && mTxDepth == 1 && mTxOwner == tThread.token;
}

bool SQLiteDatabase::TransactionEndedItself() const
{
    std::lock_guard g(mMutex);
    return mDb && ownerRefusedByEnd();
}

bool SQLiteDatabase::RunDiscarded(const std::function<void()>& work)
{
    QByteArray settings;
    {
        std::lock_guard g(mMutex);
        if (!mDb) {
            setError(SQLITE_MISUSE, kClosedMessage);
            return false;
        }
        syncTransactionState();
        if (mTxDepth > 0 || !sqlite3_get_autocommit(mDb)) {
            setError(SQLITE_MISUSE, QStringLiteral("A discarded run needs a connection without an open transaction"));
            return false;
        }
        const QByteArray journal = pragmaText(mDb, "journal_mode");
        const QByteArray spill = pragmaText(mDb, "cache_spill");
        const QByteArray temp = pragmaText(mDb, "temp_store");
        if (journal.isEmpty() || spill.isEmpty() || temp.isEmpty()) {
            setSqliteError(sqlite3_errcode(mDb));
            return false;
        }
        settings = "PRAGMA journal_mode=" + journal + "; PRAGMA cache_spill=" + spill + "; PRAGMA temp_store=" + temp;
        // No page may reach the file: the journal and temporary files stay in
        // memory, and changed pages are not spilled before the rollback.
        if (sqlite3_exec(mDb, "PRAGMA journal_mode=MEMORY; PRAGMA cache_spill=OFF; PRAGMA temp_store=MEMORY", nullptr, nullptr,
                         nullptr)
                != SQLITE_OK
            || !BeginTransaction()) {
            if (!Error())
                setSqliteError(sqlite3_errcode(mDb));
            sqlite3_exec(mDb, settings.constData(), nullptr, nullptr, nullptr);
            return false;
        }
    }
    const auto restore = [&] {
        std::lock_guard g(mMutex);
        if (!mDb)
            return;
        // Every level the work left open goes with the outermost.
        if (mTxDepth > 0 && mTxOwner == tThread.token) {
            if (!sqlite3_get_autocommit(mDb))
                sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
            forgetTransaction();
        }
        sqlite3_exec(mDb, settings.constData(), nullptr, nullptr, nullptr);
    };
    try {
        work();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    clearError();
    return true;
}

bool SQLiteDatabase::EndKeptTransaction()
{
    std::lock_guard g(mMutex);
    if (!HoldsKeptTransaction()) {
        clearError();
        return true;
    }
    if (runSimple("COMMIT")) {
        forgetTransaction();
        clearError();
        return true;
    }
    // The refusal stays the error: the raw rollback does not set it.
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    forgetTransaction();
    syncTransactionState();
    return false;
}

bool SQLiteDatabase::threadEnded(uint64_t token, const QString& who, bool forget)
{
    bool rolledBack = false;
    {
        std::lock_guard g(mMutex);
        syncTransactionState();
        if (mDb && mTxDepth > 0 && mTxOwner == token) {
            const QString where = mFile.isEmpty() ? QStringLiteral("(in memory)") : mFile;
            const int depth = mTxDepth;
            if (mTxEnded) {
                forgetTransaction();
                modAppGlobals::WriteDebugLog(
                    QStringLiteral("SQLiteDatabase - ") + who
                    + QStringLiteral(" ended with the levels of a transaction the database had rolled back itself (depth %1): ")
                          .arg(depth)
                    + where);
            }
            // What a refused commit kept was told as committed work: it goes in
            // now, without the levels left open above it.
            if (mTxKept) {
                if (depth > 1)
                    sqlite3_exec(mDb, "ROLLBACK TO orv_level_2; RELEASE orv_level_2", nullptr, nullptr, nullptr);
                const int rc = sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
                if (rc == SQLITE_OK) {
                    forgetTransaction();
                    modAppGlobals::WriteDebugLog(QStringLiteral("SQLiteDatabase - ") + who
                                                 + QStringLiteral(" ended holding rows of a refused commit; committed: ")
                                                 + where);
                }
            }
            if (mTxDepth > 0) {
                const int rc = sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
                forgetTransaction();
                rolledBack = true;
                modAppGlobals::WriteDebugLog(
                    QStringLiteral("SQLiteDatabase - ") + who
                    + QStringLiteral(" ended with its transaction open (depth %1); rolled back%2: ")
                          .arg(depth)
                          .arg(rc == SQLITE_OK ? QString() : QStringLiteral(" with error ") + QString::number(rc))
                    + where);
            }
        }
    }
    if (forget) {
        std::lock_guard g(mStateMutex);
        mStates.erase(token);
    }
    return rolledBack;
}

int SQLiteDatabase::EndTransactionsOfThisThread(const QString& who)
{
    ThreadLinks& thread = tThread;
    int count = 0;
    // A copy: rolling back never adds links, but the list must not be walked while it could change.
    const auto links = thread.links;
    for (const auto& anchor : links)
        count += anchor->threadEnded(thread.token, who, false) ? 1 : 0;
    return count;
}

// ---- files ---------------------------------------------------------------------------

bool SQLiteDatabase::BackupTo(const QString& destination) { return writeFileCopy(destination, true); }

bool SQLiteDatabase::CopyToNewFile(const QString& destination) { return writeFileCopy(destination, false); }

bool SQLiteDatabase::writeFileCopy(const QString& destination, bool replacingWhole)
{
    std::lock_guard g(mMutex);
    if (!mDb) {
        setError(SQLITE_MISUSE, kClosedMessage);
        return false;
    }
    const SQLiteBackup::Outcome outcome
        = replacingWhole ? SQLiteBackup::WriteCopy(mDb, destination) : SQLiteBackup::WriteNewCopy(mDb, destination);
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
