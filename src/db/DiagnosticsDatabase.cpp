/*
 * Runs diagnostic queries through the connection's SelectEach and turns each row into texts or a
 * count. Without a connection, Select returns its untouched result and CountRows -1.
 */
#include "db/DiagnosticsDatabase.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"

DiagnosticsDatabase::DiagnosticsDatabase(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}

IDiagnosticsDatabase::Result DiagnosticsDatabase::Select(const QString& sql, const QStringList& values)
{
    Result result;
    if (!mDb)
        return result;
    const auto bind = [&values](SQLiteBinder& b) {
        for (int i = 0; i < values.size(); ++i)
            b.Text(i, values[i]);
    };
    result.ok = mDb->SelectEach(sql, bind, [&result](const SQLiteRow& row) {
        const int columns = row.ColumnCount();
        // Names are taken from the first row, so a query that succeeds without rows also returns
        // no column names.
        if (result.columns.isEmpty())
            for (int c = 0; c < columns; ++c)
                result.columns << row.ColumnName(c);
        QStringList texts;
        texts.reserve(columns);
        for (int c = 0; c < columns; ++c)
            texts << row.Text(c);
        result.rows.push_back(std::move(texts));
        return true;
    });
    if (!result.ok) {
        result.errorCode = mDb->ErrorCode();
        result.errorMessage = mDb->ErrorMessage();
        // A walk can fail after some rows were delivered; those are dropped so a failed result
        // never shows part of the data.
        result.rows.clear();
    }
    return result;
}

int64_t DiagnosticsDatabase::CountRows(const QString& sql)
{
    if (!mDb)
        return -1;
    int64_t count = 0;
    const bool ok = mDb->SelectEach(sql, {}, [&count](const SQLiteRow&) {
        // Counts the rows the query returns, not a value in them: a "SELECT COUNT(*)" gives 1.
        ++count;
        return true;
    });
    return ok ? count : -1;
}
