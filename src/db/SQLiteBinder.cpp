#include "db/SQLiteBinder.h"

#include <QDateTime>
#include <sqlite3.h>

void SQLiteBinder::Null(int index) { check(sqlite3_bind_null(mStmt, index + 1)); }

void SQLiteBinder::Integer(int index, int64_t value) { check(sqlite3_bind_int64(mStmt, index + 1, value)); }

void SQLiteBinder::Double(int index, double value) { check(sqlite3_bind_double(mStmt, index + 1, value)); }

void SQLiteBinder::Text(int index, const QString& value)
{
    check(sqlite3_bind_text16(mStmt, index + 1, value.utf16(), int(value.size() * 2), SQLITE_STATIC));
}

void SQLiteBinder::Text(int index, QString&& value)
{
    check(sqlite3_bind_text16(mStmt, index + 1, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT));
}

namespace {

// An empty blob stays a (zero-length) blob, never NULL.
const char kEmptyBlob = 0;

} // namespace

void SQLiteBinder::Blob(int index, const QByteArray& value)
{
    check(
        sqlite3_bind_blob(mStmt, index + 1, value.isEmpty() ? &kEmptyBlob : value.constData(), int(value.size()), SQLITE_STATIC));
}

void SQLiteBinder::Blob(int index, QByteArray&& value)
{
    check(sqlite3_bind_blob(mStmt, index + 1, value.isEmpty() ? &kEmptyBlob : value.constData(), int(value.size()),
                            SQLITE_TRANSIENT));
}

void SQLiteBinder::Variant(int index, const QVariant& value, Type as)
{
    if (!value.isValid() || value.isNull()) {
        if (value.typeId() == QMetaType::QString && as != Type::Blob) {
            check(sqlite3_bind_text(mStmt, index + 1, "", 0, SQLITE_STATIC));
            return;
        }
        if (value.typeId() != QMetaType::QByteArray || as != Type::Blob) {
            Null(index);
            return;
        }
    }
    switch (as) {
    case Type::Integer: Integer(index, value.toLongLong()); return;
    case Type::Boolean: Integer(index, value.toBool() ? 1 : 0); return;
    case Type::Double: Double(index, value.toDouble()); return;
    case Type::Text: {
        const QByteArray utf8 = value.toString().toUtf8();
        check(sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    case Type::Blob: {
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        check(sqlite3_bind_blob(mStmt, index + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    case Type::Unset: break;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: Integer(index, value.toBool() ? 1 : 0); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: Integer(index, value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: Double(index, value.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        static const char empty = 0;
        check(sqlite3_bind_blob(mStmt, index + 1, bytes.isEmpty() ? &empty : bytes.constData(), int(bytes.size()),
                                SQLITE_TRANSIENT));
        return;
    }
    case QMetaType::QDateTime: {
        const QByteArray utf8 = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        check(sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        check(sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    }
}

int SQLiteBinder::ParameterCount() const { return sqlite3_bind_parameter_count(mStmt); }
