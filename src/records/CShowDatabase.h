#pragma once

#include "db/CSQLiteDatabase.h"

#include <memory>

class RecordSet;

// The report side's handle on the show database: usually borrows the open document's
// connection (ConnectToDatabase) and never commits or closes it. A new database made
// through it gets the VersionInfo table.
class CShowDatabase : public CSQLiteDatabase {
public:
    // Runs a select on the wrapped connection; null for an empty text or a failed select
    // (nothing logged). NilObjectException without a connection.
    virtual std::shared_ptr<RecordSet> SQLSelect(const QString& sql);
    // Writes the stored versions to the debug log, one line each.
    void LoadVersionInfo();

protected:
    void CreateDatabaseSchema(const std::shared_ptr<SQLiteDatabase>& connection) override;
    void DatabaseConnected(const std::shared_ptr<SQLiteDatabase>& connection) override;
    bool ImplementsHook(const QString& hookName) const override;
};
