/*
 * Reads the columns of the row a statement currently stands on. The constructor takes the column
 * names once, and has() tests an index against their count. Reads by name turn the name into an
 * index first, where -1 fails that test and so reads as NULL. The Field reads go through Value,
 * which picks the result's type from the stored one.
 */
#include "db/SQLiteRow.h"

#include "platform/text/FwText.h"

#include <sqlite3.h>

SQLiteRow::SQLiteRow(sqlite3_stmt* stmt) : mStmt(stmt)
{
    const int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) {
        mNames << QString::fromUtf8(sqlite3_column_name(stmt, i));
        if (!mByName.contains(mNames.last())) // a repeated name means its first column
            mByName.insert(mNames.last(), i);
    }
}

int SQLiteRow::ColumnIndex(const QString& name) const
{
    // An exact name wins over the scan: with columns id and ID, "ID" gives 1 from the hash, while
    // "Id" is not in it and the scan gives 0.
    const auto it = mByName.constFind(name);
    if (it != mByName.constEnd())
        return it.value();
    for (int i = 0; i < mNames.size(); ++i)
        if (mNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Every read checks the index itself: SQLite would otherwise note the range error on
// the connection, where another thread's error message could pick it up.
bool SQLiteRow::IsNull(int index) const { return !has(index) || sqlite3_column_type(mStmt, index) == SQLITE_NULL; }

int64_t SQLiteRow::Integer(int index) const { return has(index) ? sqlite3_column_int64(mStmt, index) : 0; }

double SQLiteRow::Double(int index) const { return has(index) ? sqlite3_column_double(mStmt, index) : 0.0; }

QString SQLiteRow::Text(int index) const
{
    if (!has(index))
        return {};
    // The text is fetched before its length: sqlite3_column_text may convert the value to UTF-8,
    // and sqlite3_column_bytes then counts the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, index));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(mStmt, index)) : QString();
}

QByteArrayView SQLiteRow::Utf8(int index) const
{
    if (!has(index))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, index));
    return text ? QByteArrayView(text, sqlite3_column_bytes(mStmt, index)) : QByteArrayView();
}

QByteArray SQLiteRow::Blob(int index) const
{
    if (!has(index))
        return {};
    // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come back as
    // a null array; IsNull tells them apart.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mStmt, index));
    return bytes ? QByteArray(bytes, sqlite3_column_bytes(mStmt, index)) : QByteArray();
}

QVariant SQLiteRow::Value(int index) const
{
    if (!has(index))
        return {};
    switch (sqlite3_column_type(mStmt, index)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qint64>(sqlite3_column_int64(mStmt, index));
    case SQLITE_FLOAT: return sqlite3_column_double(mStmt, index);
    case SQLITE_TEXT: return Text(index);
    case SQLITE_BLOB: return Blob(index);
    default: return {};
    }
}

int64_t SQLiteRow::FieldInteger(int index) const
{
    const QVariant v = Value(index);
    switch (v.typeId()) {
    case QMetaType::LongLong: return v.toLongLong();
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    case QMetaType::Double: return int64_t(v.toDouble());
    case QMetaType::QString: return fw::ValInt(v.toString());
    default: return 0;
    }
}

double SQLiteRow::FieldDouble(int index) const
{
    const QVariant v = Value(index);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QString: return fw::Val(v.toString());
    default: return 0;
    }
}
