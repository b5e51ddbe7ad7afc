#pragma once

#include "common/diagnostics/IDiagnosticsHost.h"

#include <memory>

class SQLiteDatabase;

// A show connection as the diagnostic windows read it: every statement is a
// read-only walk (a statement that would write is refused by the walk), its
// values bound as text. The connection is shared, so one closed meanwhile
// answers with its error.
class DiagnosticsDatabase : public IDiagnosticsDatabase {
public:
    explicit DiagnosticsDatabase(std::shared_ptr<SQLiteDatabase> db);

    Result Select(const QString& sql, const QStringList& values = {}) override;
    int64_t CountRows(const QString& sql) override;

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};
