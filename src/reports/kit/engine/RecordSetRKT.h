#pragma once

#include "platform/text/Dictionary.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The records of a report's query for one run, standing on one record at a
// time. Read with the connection's guarded SelectEach, one row after the
// other: the columns named as picture columns hold each row's picture already
// scaled to its box (ReportPictures), so a report of large photos keeps only
// what it prints; every other value is kept as the database gave it.
//
// Past the last record every column reads as nothing. A column the set does
// not have raises NilObjectException, as a missing field of the framework's
// record set does; a query that gave no row tells no columns, and every name
// then reads as nothing. Report thread only.
class RecordSetRKT {
public:
    // Column names and rows, for a set built by hand.
    RecordSetRKT(QStringList columns, std::vector<std::vector<QVariant>> rows);

    // Runs the select (exactly one read-only SELECT; anything else is refused)
    // and reads every row. `pictureColumns` maps a column name (letter case
    // ignored) to the pixel box its pictures are kept at; `checkpoint` runs
    // before each row and may raise to end the read. None on failure, with
    // `error` holding the database's message.
    static std::shared_ptr<RecordSetRKT> Select(SQLiteDatabase& db, const QString& sql,
                                                const QHash<QString, QSize>& pictureColumns,
                                                const std::function<void()>& checkpoint, QString& error);

    // The framework's EOF: past the last record.
    bool AfterLastRow() const { return mRow >= mRows.size(); }
    void MoveNext()
    {
        if (mRow < mRows.size())
            ++mRow;
    }
    int64_t RecordCount() const { return int64_t(mRows.size()); }
    int FieldCount() const { return int(mColumns.size()); }
    // 1-based, as the framework counts columns; "" outside.
    QString ColumnName(int index) const { return mColumns.value(index - 1); }
    bool HasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    // The current record's value of the column, letter case ignored (the
    // first column of that name); nothing past the end.
    QVariant Field(const QString& name) const;
    // Every column of the current record under its name, in column order; a
    // later column of the same name (letter case ignored) replaces an earlier.
    // Past the end the columns are there with nothing in them.
    Dictionary CurrentValues() const;

private:
    int columnIndex(const QString& name) const;

    QStringList mColumns;
    QHash<QString, int> mIndex; // folded name -> first column of that name
    std::vector<std::vector<QVariant>> mRows;
    size_t mRow = 0;
};
