#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;
class SQLitePreparedStatement;

// Wraps one SQLite connection: makes a new database (a file, or in memory), opens an
// existing file, or borrows a connection that its owner keeps. Logs every failure.
// A borrowed connection is never committed or closed by this object.
class CSQLiteDatabase {
public:
    CSQLiteDatabase();
    virtual ~CSQLiteDatabase();
    CSQLiteDatabase(const CSQLiteDatabase&) = delete;
    CSQLiteDatabase& operator=(const CSQLiteDatabase&) = delete;

    // Error state of the wrapped connection (calling thread); NilObjectException without one.
    virtual int64_t DatabaseErrorCode() const;
    virtual bool DatabaseError() const;
    virtual QString DatabaseErrorMessage() const;

    // An empty `file` makes an in-memory database. An existing file is never truncated.
    virtual void NewDatabase(const QString& file);
    // Opens an existing file; without one (logged) an in-memory database.
    virtual void OpenDatabase(const QString& file);
    virtual void CloseDatabase();
    virtual bool BeginTransaction();
    virtual bool EndTransaction();
    virtual bool RollbackTransaction();
    virtual void CommitDatabase();
    virtual bool FileError() const;
    virtual int64_t FileErrorCode() const;
    // Writes a consistent copy with SQLite's backup API (never a byte copy of the open file).
    virtual void CopyDatabaseFileTo(const QString& destination);
    virtual void ConnectToDatabase(std::shared_ptr<SQLiteDatabase> connection);
    virtual std::shared_ptr<SQLitePreparedStatement> Prepare(const QString& sql);

    // True when the concrete class handles the hook of that name
    // ("CreateDatabaseSchema" or "DatabaseConnected").
    bool IsEventImplemented(const QString& hookName) const;

    const std::shared_ptr<SQLiteDatabase>& Database() const { return mDatabase; }
    bool IsOpen() const { return mDatabaseOpen; }
    bool IsBorrowed() const { return mConnectedDatabase; }

protected:
    // Hooks; the base does nothing. Report which ones a class handles through ImplementsHook.
    virtual void CreateDatabaseSchema(const std::shared_ptr<SQLiteDatabase>& connection);
    virtual void DatabaseConnected(const std::shared_ptr<SQLiteDatabase>& connection);
    virtual bool ImplementsHook(const QString& hookName) const;

    std::shared_ptr<SQLiteDatabase> mDatabase;
    bool mDatabaseOpen = false;
    bool mConnectedDatabase = false;

private:
    bool transactionCall(const char* method, int action);
};
