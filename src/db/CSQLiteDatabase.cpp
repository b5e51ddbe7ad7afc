/*
 * Manages the life of one SQLite connection and guards calls to it. NewDatabase, OpenDatabase and
 * ConnectToDatabase first close what this object owns, then install a connection and, once it is
 * open, call the DatabaseConnected hook. Three members carry the state: the connection, whether it
 * is open, and whether it is borrowed, in which case CloseDatabase leaves it alone. Transactions
 * and Prepare test the open flag, while the error getters need only a connection, so they can also
 * report on one that failed to open.
 */
#include "db/CSQLiteDatabase.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>

namespace {
void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }
} // namespace

CSQLiteDatabase::CSQLiteDatabase() = default;

CSQLiteDatabase::~CSQLiteDatabase()
{
    // Not virtual dispatch on purpose: a derived part is already gone here.
    CSQLiteDatabase::CloseDatabase();
}

// Throws rather than returning 0, so a missing connection cannot be mistaken for one without
// errors.
int64_t CSQLiteDatabase::DatabaseErrorCode() const
{
    if (!mDatabase)
        throw NilObjectException(QStringLiteral("CSQLiteDatabase - no database connection"));
    return mDatabase->ErrorCode();
}

bool CSQLiteDatabase::DatabaseError() const
{
    if (!mDatabase)
        throw NilObjectException(QStringLiteral("CSQLiteDatabase - no database connection"));
    return mDatabase->Error();
}

QString CSQLiteDatabase::DatabaseErrorMessage() const
{
    if (!mDatabase)
        throw NilObjectException(QStringLiteral("CSQLiteDatabase - no database connection"));
    return mDatabase->ErrorMessage();
}

void CSQLiteDatabase::NewDatabase(const QString& file)
{
    CloseDatabase();
    mDatabase = SQLiteDatabase::create();
    if (!file.isEmpty()) {
        mDatabase->SetDatabaseFile(file);
        log(QStringLiteral("CSQLiteDatabase - File based database"));
    } else {
        log(QStringLiteral("CSQLiteDatabase - In memory database"));
    }
    // Creating and connecting are one step on this connection; an existing SQLite file
    // is opened as it is, and a file that is no database fails here.
    const bool existed = !file.isEmpty() && QFileInfo::exists(file);
    // The existed flag is taken before this call because the create makes the file. A failure does
    // not set mDatabaseOpen but keeps mDatabase, so its error can still be read.
    if (!mDatabase->CreateDatabase()) {
        if (existed)
            log(QStringLiteral("CSQLiteDatabase - Connect Failed. Error: ") + mDatabase->ErrorMessage());
        else
            log(QStringLiteral("CSQLiteDatabase -Failed to create database file"));
    } else {
        // A positive cache_size counts pages, and SQLite keeps it for this connection only, not in
        // the file.
        mDatabase->SQLExecute(QStringLiteral("PRAGMA cache_size = 20000"));
        // Runs before the open flag is set, so an override should use the connection it is handed:
        // on a newly made object, Prepare would still return null. It also runs for an existing
        // file and must cope with tables that are already there.
        CreateDatabaseSchema(mDatabase);
        mDatabaseOpen = true;
        log(QStringLiteral("CSQLiteDatabase.NewDatabase - Database connected"));
    }
    // The flag is set by now, so an override of this hook may call Prepare and the transaction
    // methods.
    if (mDatabaseOpen)
        DatabaseConnected(mDatabase);
}

void CSQLiteDatabase::OpenDatabase(const QString& file)
{
    CloseDatabase();
    mDatabase = SQLiteDatabase::create();
    if (file.isEmpty())
        log(QStringLiteral("CSQLiteDatabase.OpenDatabase - nil file passed."));
    else
        mDatabase->SetDatabaseFile(file);
    // Without a file the connection opens an in-memory database, which only the
    // connection's create makes: its plain connect wants a file.
    if (file.isEmpty() ? mDatabase->CreateDatabase() : mDatabase->Connect()) {
        log(QStringLiteral("CSQLiteDatabase.OpenDatabase - Database connected"));
        mDatabaseOpen = true;
    } else {
        log(QStringLiteral("CSQLiteDatabase.OpenDatabase - Connect Failed. Error: ") + mDatabase->ErrorMessage());
    }
    if (mDatabaseOpen)
        DatabaseConnected(mDatabase);
}

void CSQLiteDatabase::CloseDatabase()
{
    // Closing twice, or closing after a failed open, does nothing.
    if (!mDatabaseOpen || mConnectedDatabase)
        return;
    // A commit that another program's read of the file refuses leaves the rows
    // to the close, which rolls them back: that is logged.
    transactionCall("CloseDatabase", 1);
    mDatabase->Close();
    mDatabaseOpen = false;
    // Drops this object's share only. Anyone who copied the pointer from Database() still holds
    // the object, but its connection is closed.
    mDatabase.reset();
    log(QStringLiteral("CSQLiteDatabase.CloseDatabase - Database closed"));
}

// Action 0 begins, 1 commits and anything else rolls back. The method name serves only the log, so
// a refused commit during a close is logged under CloseDatabase. False means either that the
// database is not open or that the connection refused, and both are logged.
bool CSQLiteDatabase::transactionCall(const char* method, int action)
{
    const QString name = QStringLiteral("CSQLiteDatabase.") + QString::fromLatin1(method);
    if (!mDatabaseOpen) {
        log(name + QStringLiteral(" - ERROR database not open"));
        return false;
    }
    bool ok = false;
    switch (action) {
    case 0: ok = mDatabase->BeginTransaction(); break;
    case 1: ok = mDatabase->Commit(); break;
    default: ok = mDatabase->Rollback(); break;
    }
    if (ok)
        return true;
    log(name + QStringLiteral(" - ERROR Code: ") + QString::number(mDatabase->ErrorCode()) + QStringLiteral(" ERROR Message: ")
        + mDatabase->ErrorMessage());
    return false;
}

bool CSQLiteDatabase::BeginTransaction() { return transactionCall("BeginTransaction", 0); }
bool CSQLiteDatabase::EndTransaction() { return transactionCall("EndTransaction", 1); }
bool CSQLiteDatabase::RollbackTransaction() { return transactionCall("RollbackTransaction", 2); }

// Commits like EndTransaction but returns nothing; callers that need the outcome use
// EndTransaction.
void CSQLiteDatabase::CommitDatabase()
{
    if (mDatabaseOpen)
        mDatabase->Commit();
}

bool CSQLiteDatabase::FileError() const
{
    // Without a connection or a file there is no file error to report, so an in-memory database
    // answers false.
    if (!mDatabase || mDatabase->DatabaseFile().isEmpty()) {
        log(QStringLiteral("CSQLiteDatabase.FileError - Database or DatabaseFile = nil"));
        return false;
    }
    return mDatabase->FileErrorCode() != 0;
}

int64_t CSQLiteDatabase::FileErrorCode() const
{
    if (!mDatabase || mDatabase->DatabaseFile().isEmpty())
        return 0;
    return mDatabase->FileErrorCode();
}

void CSQLiteDatabase::CopyDatabaseFileTo(const QString& destination)
{
    // An in-memory database has no file path, so it is not copied; this return writes no log line.
    if (!mDatabase || mDatabase->DatabaseFile().isEmpty() || destination.isEmpty())
        return;
    mDatabase->BackupTo(destination);
    if (FileError())
        log(QStringLiteral("CSQLiteDatabase.CopyDatabaseFileTo - File error: ") + QString::number(FileErrorCode()));
}

void CSQLiteDatabase::ConnectToDatabase(std::shared_ptr<SQLiteDatabase> connection)
{
    CloseDatabase();
    mDatabase = std::move(connection);
    mDatabaseOpen = false;
    if (mDatabase) {
        mDatabaseOpen = true;
        // This flag makes CloseDatabase, and so the destructor, return before the commit and the
        // close. A null connection skips this block and the hook.
        mConnectedDatabase = true;
        log(QStringLiteral("CSQLiteDatabase.ConnectToDatabase - Database connected"));
    }
    if (mDatabaseOpen)
        DatabaseConnected(mDatabase);
}

std::shared_ptr<SQLitePreparedStatement> CSQLiteDatabase::Prepare(const QString& sql)
{
    // Callers must check for null, which is what they get while nothing is open.
    if (!mDatabaseOpen)
        return nullptr;
    return mDatabase->Prepare(sql);
}

bool CSQLiteDatabase::IsEventImplemented(const QString& hookName) const { return ImplementsHook(hookName); }

void CSQLiteDatabase::CreateDatabaseSchema(const std::shared_ptr<SQLiteDatabase>&) {}
void CSQLiteDatabase::DatabaseConnected(const std::shared_ptr<SQLiteDatabase>&) {}
bool CSQLiteDatabase::ImplementsHook(const QString&) const { return false; }
