#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

struct sqlite3_stmt;

// The current row of a SQLiteDatabase::SelectEach walk: typed reads straight from
// the statement just stepped, nothing copied until asked. Columns count from 0;
// names ignore letter case. A column that is absent (bad index or name) reads as
// NULL: 0, empty text, an invalid variant. Valid only inside the walk's callback,
// on the walking thread.
class SQLiteRow {
public:
    SQLiteRow(const SQLiteRow&) = delete;
    SQLiteRow& operator=(const SQLiteRow&) = delete;

    int ColumnCount() const { return int(mNames.size()); }
    QString ColumnName(int index) const { return mNames.value(index); }
    int ColumnIndex(const QString& name) const; // -1 when absent
    // Rows seen before this one in the walk.
    int64_t RowNumber() const { return mRow; }

    bool IsNull(int index) const;
    int64_t Integer(int index) const;
    double Double(int index) const;
    bool Boolean(int index) const { return Integer(index) != 0; }
    QString Text(int index) const;
    // The text's UTF-8 bytes as the statement holds them, copied nowhere; null
    // for NULL, empty but not null for ''. Valid until the walk steps on.
    QByteArrayView Utf8(int index) const;
    QByteArray Blob(int index) const;
    // By the stored type: integer, double, text, blob; NULL is an invalid variant.
    QVariant Value(int index) const;
    // As a record set's field reads the value: a text through the platform's
    // number reading, a NULL or a blob as 0.
    int64_t FieldInteger(int index) const;
    double FieldDouble(int index) const;

    bool IsNull(const QString& name) const { return IsNull(ColumnIndex(name)); }
    int64_t Integer(const QString& name) const { return Integer(ColumnIndex(name)); }
    double Double(const QString& name) const { return Double(ColumnIndex(name)); }
    bool Boolean(const QString& name) const { return Boolean(ColumnIndex(name)); }
    QString Text(const QString& name) const { return Text(ColumnIndex(name)); }
    QByteArray Blob(const QString& name) const { return Blob(ColumnIndex(name)); }
    QVariant Value(const QString& name) const { return Value(ColumnIndex(name)); }

private:
    friend class SQLiteDatabase;
    explicit SQLiteRow(sqlite3_stmt* stmt);
    bool has(int index) const { return index >= 0 && index < int(mNames.size()); }

    sqlite3_stmt* mStmt;
    QStringList mNames;
    QHash<QString, int> mByName; // exact names; other letter cases fall back to a scan
    int64_t mRow = 0;
};
