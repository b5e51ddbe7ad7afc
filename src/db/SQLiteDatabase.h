#pragma once

#include <QString>
#include <QStringList>
#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <QHash>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RecordSet;
class DatabaseRecord;
class SQLiteBinder;
class SQLitePreparedStatement;
class SQLiteStatementEntry;
class SQLiteRow;
struct SQLiteConnectionAnchor;

using RecordSetPtr = std::shared_ptr<RecordSet>;
using SQLitePreparedStatementPtr = std::shared_ptr<SQLitePreparedStatement>;

// One connection to one SQLite database (a file, or in memory when it has no file),
// shared by every thread that works on that database.
//
// - SQLite runs in serialized mode and every call holds the connection's mutex only
//   while its statement runs, so a long import never freezes another thread's reads.
// - Each call sets the calling thread's error state (Error, ErrorCode, ErrorMessage;
//   cleared on success) and LastRowID: a thread never sees another thread's outcome.
//   A failed statement raises nothing.
// - Statements are prepared once per SQL text and kept.
// - Transactions nest: an inner Begin is a savepoint, an inner Commit releases it.
//   The thread that began the outermost transaction owns it; while it is open other
//   threads may read but their writes (and begins) are refused with an error.
//   Ownership is held by a token no later thread can carry, even one that gets a
//   recycled thread id. A thread that ends with its transaction still open has it
//   rolled back (and logged): a WorkerThread as soon as its Run() is over, any other
//   thread when it exits. The calling thread's error state goes with it.
// - A refused commit (another program reading the file holds it back past the busy
//   wait) leaves the transaction open, as SQLite does: it is kept, still owned by its
//   thread, and its rows go in with that thread's next commit that succeeds. A level
//   begun on top of such a kept transaction commits the whole transaction when it
//   commits, and a rollback of that level leaves what was kept before it. A thread
//   that ends holding a kept transaction has it committed once more, and rolled back
//   (logged either way) only when that is refused too.
// - SQLite may roll a whole transaction back by itself (a full disk, an I/O error, no
//   memory; what a refused commit kept goes with it). Its owner's levels then stay
//   refused until the outermost of them ends: every write meant for it, and every
//   begin, fails with the reason of the statement that ended it and never runs on its
//   own; every Commit or release answers false with that reason (a Commit ends its
//   level, CommitOrHoldLevel leaves it to be rolled back); a Rollback answers true.
//   Reads run on what the file holds. Other threads' writes are refused meanwhile.
// - Transaction statements (BEGIN, COMMIT, END, ROLLBACK, SAVEPOINT, RELEASE) run
//   only through BeginTransaction/Commit/Rollback; SQLExecute passes a text that is
//   exactly one BEGIN, COMMIT/END or ROLLBACK to them and refuses every other use,
//   so no text can end, cut back or open a transaction behind its owner's back.
class SQLiteDatabase : public std::enable_shared_from_this<SQLiteDatabase> {
public:
    SQLiteDatabase();
    explicit SQLiteDatabase(const QString& databaseFile);
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    static std::shared_ptr<SQLiteDatabase> create(const QString& databaseFile = {});
    // A private database without a file name, like an in-memory one, whose pages
    // beyond the connection's cache (PRAGMA cache_size) SQLite moves to an unnamed
    // temporary file of its own, deleted when the connection closes: for data that
    // may outgrow the memory it should take.
    static std::shared_ptr<SQLiteDatabase> createTemporary();

    // The file reference; empty for an in-memory database. Set it before connecting.
    QString DatabaseFile() const;
    void SetDatabaseFile(const QString& path);

    // Makes the database: a new file (an existing SQLite file is opened as it is,
    // never truncated; a file that is no database fails), or an in-memory database
    // when there is no file. Connects it.
    bool CreateDatabase();
    // Connects to an existing database file. Fails without a file, when the file is
    // missing, or when it is not a SQLite database.
    bool Connect();
    // Connects to an existing database file for reading only: SQLite refuses every
    // write and no file is ever created; SQL text means what it means on Connect.
    // Fails like Connect.
    bool ConnectReadOnly();
    bool IsConnected() const;
    // Whether the open connection was made by ConnectReadOnly.
    bool IsReadOnly() const;
    // Rolls back an open transaction and closes. Later calls fail with an error.
    void Close();

    // Runs one statement, or several separated by ";" (they run in order and the
    // first failure ends the text; those before it stay done). A text that is one
    // BEGIN, COMMIT/END or ROLLBACK goes through the nested transaction calls below;
    // any other transaction statement fails where it stands.
    bool SQLExecute(const QString& sql);
    // Runs a select and reads every row; null when it fails.
    RecordSetPtr SQLSelect(const QString& sql);

    // Walks the rows of one read-only statement without reading them all first.
    // `each` gets a view of the current row and answers whether to go on; false
    // ends the walk early (still a success). Values are bound by `bind` (may be
    // empty). Answers false with the error set when the text does not compile, is
    // not read-only, or a step fails (also when the connection closes or is
    // interrupted during the walk); a walk stopped by its callback succeeds.
    //
    // The connection's mutex is held only while a row is stepped, never while the
    // callback runs, so other threads keep reading and writing during a long walk.
    // The walk uses its own statement, and SQLite reads a table on demand: a row
    // written by anyone (another thread, or the callback itself) between two steps
    // may or may not show up, and a change to the rows being walked can make the
    // walk miss or repeat a row. A rollback on the connection during the walk ends
    // it with an error. Callers that need one fixed picture use SQLSelect, or walk
    // inside their own transaction so no other thread can write meanwhile.
    // The row view and every pointer read from it are valid only inside `each`.
    using RowCallback = std::function<bool(const SQLiteRow&)>;
    bool SelectEach(const QString& sql, const std::function<void(SQLiteBinder&)>& bind, const RowCallback& each);

    // The guarded forms, for SQL text that comes from outside the program (report
    // templates and what users type into them). The text must be exactly one
    // statement that begins with SELECT or WITH and changes nothing; anything else,
    // or anything after it, is refused with "Only one SELECT statement can be run.".
    // While the text compiles, only selects, reads of tables, recursive queries and
    // functions other than load_extension are allowed; the text itself means what it
    // means to SQLSelect. A refusal sets the calling thread's error state and gives no
    // rows (null, or false for the walk); otherwise they behave as SQLSelect,
    // Prepare and SelectEach, on a statement of their own that is never cached.
    RecordSetPtr SelectGuarded(const QString& sql);
    SQLitePreparedStatementPtr PrepareGuarded(const QString& sql);
    bool SelectEachGuarded(const QString& sql, const std::function<void(SQLiteBinder&)>& bind, const RowCallback& each);

    // Makes the statements running on this connection now, from any thread, stop
    // with SQLITE_INTERRUPT (sqlite3_interrupt). Takes no lock, so it reaches a
    // thread that holds the connection inside one long statement.
    void Interrupt();
    // The statement for `sql` (from the cache); null when it does not compile.
    SQLitePreparedStatementPtr Prepare(const QString& sql);
    // A statement cached under a caller's key; `makeSql` runs only on a miss.
    // Lets callers with many wide statements skip building and hashing SQL texts.
    SQLitePreparedStatementPtr PrepareKeyed(const QByteArray& key, const std::function<QString()>& makeSql);

    // Writes these columns of the row with this rowID, each value bound in
    // column order; the statement is cached under the table and column names.
    bool UpdateRowColumns(const QString& tableName, const QStringList& columns, const std::vector<QVariant>& values,
                          int64_t rowID);

    // Inserts one row holding exactly the record's columns, each value bound.
    bool InsertRecord(const QString& tableName, const DatabaseRecord& record);

    bool BeginTransaction();
    // Commits the innermost open level; with no open transaction it succeeds. A
    // commit of the outermost level (or of a level begun on a kept transaction)
    // refused by another program's read keeps the whole transaction open for the
    // next commit; one that fails otherwise with the transaction still open (a
    // deferred constraint) rolls that level back.
    bool Commit();
    // As Commit, but a refused commit leaves the level as it was, still open and
    // to be rolled back by the caller; what was kept below it stays kept.
    bool CommitOrHoldLevel();
    // Rolls back the innermost open level; with no open transaction it succeeds.
    bool Rollback();
    // One level of the calling thread's transaction as its guard knows it: an id
    // no other level of the connection ever has; 0 stands for none. A level keeps
    // its id while it is open, also after SQLite ended the transaction under it or
    // the kept level below it went, so a guard never tells its level by depth.
    using Level = uint64_t;
    // The calling thread's innermost open level; 0 when it has none.
    Level InnermostLevel() const;
    // Whether that level of the calling thread is still open: neither committed,
    // released nor rolled back, whether or not SQLite has ended the transaction
    // under it (a level of such a transaction is open until its owner ends it).
    bool LevelOpen(Level level) const;
    // Rolls `level` back with every level begun on it, each as Rollback does, so a
    // level of a transaction SQLite ended is ended too. True when none of them is
    // open any more, also when `level` was not open.
    bool RollbackLevel(Level level);
    // Open nesting depth (0: none) and whether the calling thread owns it.
    int TransactionDepth() const;
    // The rows every insert, update and delete on the connection has changed
    // since it opened (sqlite3_total_changes64): while a thread's transaction
    // is open no other thread writes, so its levels tell from it whether they
    // hold a change.
    int64_t TotalChanges() const;
    bool TransactionOwnedByThisThread() const;
    // Whether the calling thread holds a transaction that is open only because its
    // commit was refused, with no level begun on it now.
    bool HoldsKeptTransaction() const;
    // Whether the calling thread's levels are open on a transaction SQLite rolled
    // back by itself, refused until they end (see above).
    bool TransactionEndedItself() const;
    // Runs `work` in a transaction that is always rolled back and never writes to
    // the file (its journal and the pages it changes are kept in memory), so that
    // it runs on a full disk too: for code that must redo steps only for what they
    // leave in memory (a command's revert after its step was refused). Only with
    // no transaction open on the connection; false, with nothing run, otherwise.
    bool RunDiscarded(const std::function<void()>& work);
    // Commits the transaction the calling thread holds kept; true when it holds
    // none or the commit now succeeds. When it is refused again, it is rolled back
    // and the call answers false, with the refusal as the error.
    bool EndKeptTransaction();
    // Ends, on every connection, the transaction the calling thread still owns, as a
    // thread's end does (see above), logging each one with `who`; answers how many
    // were rolled back. WorkerThread calls it after every Run().
    static int EndTransactionsOfThisThread(const QString& who);

    // Error state of the calling thread's last call on this connection.
    bool Error() const;
    int64_t ErrorCode() const;
    QString ErrorMessage() const;
    // Whether that error is the file refusing the step rather than the step failing:
    // another program reading the file past the busy wait, or another thread's
    // open transaction. What was refused may be done again once the file is free.
    bool Refused() const;
    // The same for an error code kept apart from the connection (a raised failure's number).
    static bool IsRefusal(int64_t code);
    // Row id of the calling thread's last successful insert on this connection.
    int64_t LastRowID() const;

    // What the calling thread's write statements have done so far, on every
    // connection: the rows they changed, and how many were refused (by SQLite,
    // a trigger, or another thread's open transaction). Two readings around a
    // piece of work tell whether the stores refused it whole.
    struct WriteTally {
        int64_t rowsChanged = 0;
        int64_t refused = 0;
        // Whether what was written since `before` was refused whole: a write
        // refused and no row changed, so the stores hold what they held then.
        bool RefusedWholeSince(const WriteTally& before) const
        {
            return refused > before.refused && rowsChanged == before.rowsChanged;
        }
    };
    static WriteTally ThreadWriteTally();

    // The tables whose rows the calling thread's statements changed (inserted,
    // updated or deleted), on every connection, while a TableWrites keeper
    // runs on the thread: each row is noted as SQLite changes it, so what a
    // piece of work wrote is known without knowing its statements, and the
    // rows triggers change with it count too. A table emptied by a DELETE
    // without a condition is not noted: SQLite empties it whole, without a
    // row of it passing the note.
    struct WrittenTable {
        const SQLiteDatabase* db = nullptr;
        QString table;
    };
    struct TableWrites {
        std::vector<WrittenTable> tables;
        // Whether a row of `table` (compared as SQLite does, ignoring case) of `db` was noted.
        bool Wrote(const SQLiteDatabase* db, const QString& table) const;
        void Add(const SQLiteDatabase* db, const QString& table);
    };
    // Notes into `into` for as long as it lives; keepers nest, and a row is
    // noted by every keeper running on the thread.
    class KeepTableWrites {
    public:
        explicit KeepTableWrites(TableWrites& into);
        ~KeepTableWrites();
        KeepTableWrites(const KeepTableWrites&) = delete;
        KeepTableWrites& operator=(const KeepTableWrites&) = delete;

    private:
        friend class SQLiteDatabase;
        TableWrites& mInto;
        KeepTableWrites* mOuter;
        const SQLiteDatabase* mLastDb = nullptr;
        QByteArray mLastTable;
    };

    // What a piece of work leaves changed in some tables of the connection,
    // whichever threads it writes from: rows it inserted or deleted, or updated
    // to other values, that still stand so when the watch ends. A level or a
    // statement rolled back, a row the show refused, a row written and taken
    // away again or set back to what it held leave no change. Each row is seen
    // as SQLite is about to change it, its values before its first change kept
    // as a fingerprint, and is looked at again at the end, so the work's
    // statements need not be known. Made and ended on one thread while the
    // work may write from others; watches nest and run side by side.
    struct RowWatch; // what one watch noted, kept by the connection's hook
    class StandingChanges {
    public:
        // Watches `tables` of `db` row by row; of `touched` it notes only whether
        // any row was written at all (kept or not), which costs no fingerprint.
        StandingChanges(std::shared_ptr<SQLiteDatabase> db, const QStringList& tables, const QStringList& touched = {});
        ~StandingChanges();
        StandingChanges(const StandingChanges&) = delete;
        StandingChanges& operator=(const StandingChanges&) = delete;
        // Ends the watch: the tables of `tables` in which a change stands, and
        // those of `touched` that had a row written. Empty once ended.
        QStringList End();

    private:
        std::shared_ptr<SQLiteDatabase> mDb;
        std::unique_ptr<RowWatch> mWatch;
    };

    // Writes a complete copy of the database to `destination` with SQLite's backup
    // API (into a temporary file beside it, renamed over it at the end; see SQLiteBackup).
    bool BackupTo(const QString& destination);
    // The same copy written straight into `destination`, a file not there yet,
    // as a plain file copy would (SQLiteBackup::WriteNewCopy).
    bool CopyToNewFile(const QString& destination);
    static QString QuoteIdentifier(const QString& name);
    // Error code of the last file operation (BackupTo, CopyToNewFile); 0 when none failed.
    int64_t FileErrorCode() const;

    // Raw handle for code that needs the C API; use under LockConnection().
    // The connection's update and preupdate hooks are its own (TableWrites,
    // StandingChanges): one set on the handle replaces them.
    sqlite3* Handle() const { return mDb; }
    std::unique_lock<std::recursive_mutex> LockConnection() const { return std::unique_lock(mMutex); }

private:
    friend class SQLitePreparedStatement;
    friend class RecordSet;
    friend struct SQLiteConnectionAnchor;

    struct ThreadState {
        bool error = false;
        int64_t code = 0;
        QString message;
        int64_t lastRowID = 0;
    };

    enum class StatementKind { Read, Write, TransactionVerb };

    bool openHandle(bool create, bool readOnly = false);
    // BackupTo (`replacingWhole`) or CopyToNewFile, with the outcome kept as the file error.
    bool writeFileCopy(const QString& destination, bool replacingWhole);
    // Under mMutex with mDb open: compiles `sql` under the guard of SelectGuarded;
    // null with the error set when it is refused or does not compile.
    sqlite3_stmt* prepareGuarded(const QString& sql);
    bool selectEach(const QString& sql, const std::function<void(SQLiteBinder&)>& bind, const RowCallback& each, bool guarded);
    ThreadState& state() const; // caller holds mStateMutex
    // A thread's end: its open transaction is rolled back; its error state goes too
    // when `forget` (the thread is exiting).
    bool threadEnded(uint64_t token, const QString& who, bool forget); // true when it rolled back
    static StatementKind statementKind(sqlite3_stmt* stmt);
    // SQLite's update hook: hands the changed row's table to the thread's keepers.
    static void noteRowChanged(void* connection, int operation, const char* database, const char* table, long long rowid);
    // SQLite's preupdate hook, set while a StandingChanges watch runs: hands the
    // row about to change to every watch.
    static void noteRowBeforeChange(void* connection, sqlite3* handle, int operation, const char* database, const char* table,
                                    long long rowid, long long newRowid);
    // Under mMutex: sets or clears the preupdate hook as watches come and go.
    void setRowWatchHook();
    void setError(int64_t code, const QString& message) const;
    void setSqliteError(int rc) const; // from the connection's message
    void clearError() const;
    void setLastRowID(int64_t id) const;
    // Around one write step (mMutex held): markInsert answers the connection's
    // last insert id and sets a mark; takeInsert keeps a real insert's id as this
    // thread's LastRowID when the step succeeded, or puts the old id back.
    int64_t markInsert() const;
    void takeInsert(int64_t before, bool succeeded) const;
    // Under mMutex: refuses a transaction statement, and a write while another
    // thread's transaction is open.
    bool statementAllowed(sqlite3_stmt* stmt) const;
    // Under mMutex after a statement ran: a transaction that opened outside
    // BeginTransaction is rolled back and the call fails (with its own error when `report`).
    bool noStrayTransaction(bool report = true);
    bool otherThreadOwnsTransaction() const;
    bool levelEndDecided(const char* notDone, bool& result);
    bool commitLevel(bool foldRefused);
    // Under mMutex: the level open is the one begun right on a kept transaction,
    // where the next commit of the thread's work lands, taking what was kept with it.
    bool carriesKept() const { return mTxKept && mTxDepth == 2; }
    // Under mMutex: the level being committed is the whole transaction.
    bool endsWholeTransaction() const { return mTxDepth == 1 || carriesKept(); }
    void forgetTransaction();
    void syncTransactionState(); // SQLite may end a transaction itself
    // Under mMutex: whether the calling thread owns levels of a transaction SQLite
    // ended itself; refuseForEnd sets the reason as its error; endEndedLevel ends one.
    bool ownerRefusedByEnd() const;
    void refuseForEnd() const;
    void endEndedLevel();
    bool runSimple(const char* sql);                                    // under mMutex, sets error on failure
    std::shared_ptr<SQLiteStatementEntry> entryFor(const QString& sql); // sets the error on failure
    // Binds, steps and resets one cached statement under the mutex; rows go to `collect`.
    bool runEntry(SQLiteStatementEntry& entry, const std::function<void(SQLiteBinder&)>* bind, RecordSet* collect);
    bool executeMulti(const QString& sql);
    int transactionCommand(const QString& sql) const;

    QString mFile;
    bool mTemporary = false; // no file name: SQLite's private temporary database
    sqlite3* mDb = nullptr;
    mutable std::recursive_mutex mMutex;
    mutable std::mutex mStateMutex;
    mutable std::unordered_map<uint64_t, ThreadState> mStates; // by thread token
    std::shared_ptr<SQLiteConnectionAnchor> mAnchor;           // what ending threads reach this through
    QHash<QString, std::shared_ptr<SQLiteStatementEntry>> mStatements;
    QHash<QByteArray, SQLitePreparedStatementPtr> mKeyedStatements;
    int mTxDepth = 0;
    // The open levels' ids, outermost first; only the first mTxDepth count.
    std::vector<Level> mLevels;
    Level mLastLevel = 0;
    bool mReadOnly = false;
    uint64_t mTxOwner = 0; // thread token; 0: none
    // The outermost level outlived a refused commit and is kept for the next commit.
    bool mTxKept = false;
    // SQLite rolled the transaction back by itself while its owner's levels were
    // open: they are refused, with this reason, until they end.
    bool mTxEnded = false;
    int64_t mTxEndedCode = 0;
    QString mTxEndedMessage;
    mutable std::mutex mHandleMutex; // mDb for Interrupt(); mDb changes under both
    int64_t mFileErrorCode = 0;
    // The StandingChanges watches running; changed under mMutex and mWatchMutex.
    mutable std::mutex mWatchMutex;
    std::vector<RowWatch*> mWatches;
};

using SQLiteDatabasePtr = std::shared_ptr<SQLiteDatabase>;
