#include "db/RecordSet.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteStatementEntry.h"
#include "platform/FwPicture.h"
#include "platform/FwText.h"

#include <cstring>
#include <sqlite3.h>

RecordSet::RecordSet(std::weak_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}

RecordSet::~RecordSet() = default;

void RecordSet::setColumns(std::shared_ptr<const RecordSetColumns> cols)
{
    mColumns = std::move(cols);
    mFields.clear();
    mFields.reserve(size_t(mColumns->names.size()));
    for (int i = 0; i < mColumns->names.size(); ++i)
        mFields.emplace_back(this, i);
}

int RecordSet::ColumnCount() const { return mColumns ? int(mColumns->names.size()) : 0; }

void RecordSet::appendRow(sqlite3_stmt* stmt)
{
    const int n = ColumnCount();
    for (int i = 0; i < n; ++i) {
        Cell c;
        c.type = uint8_t(sqlite3_column_type(stmt, i));
        switch (c.type) {
        case SQLITE_INTEGER: c.i = sqlite3_column_int64(stmt, i); break;
        case SQLITE_FLOAT: c.d = sqlite3_column_double(stmt, i); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* p = c.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, i))
                                                  : sqlite3_column_blob(stmt, i);
            c.size = uint32_t(sqlite3_column_bytes(stmt, i));
            c.offset = mArena.size();
            if (c.size)
                mArena.insert(mArena.end(), static_cast<const char*>(p), static_cast<const char*>(p) + c.size);
            break;
        }
        default: c.type = SQLITE_NULL; break;
        }
        mCells.push_back(c);
    }
    ++mRowCount;
}

void RecordSet::MoveNext()
{
    if (mRow < mRowCount)
        ++mRow;
    mEditing = mDeletePending = false;
    mPending.clear();
}

void RecordSet::MovePrevious()
{
    if (mRow > 0)
        --mRow;
    mEditing = mDeletePending = false;
    mPending.clear();
}

void RecordSet::MoveFirst()
{
    mRow = 0;
    mEditing = mDeletePending = false;
    mPending.clear();
}

void RecordSet::MoveLast()
{
    mRow = mRowCount ? mRowCount - 1 : 0;
    mEditing = mDeletePending = false;
    mPending.clear();
}

void RecordSet::Close()
{
    mCells.clear();
    mCells.shrink_to_fit();
    mArena.clear();
    mArena.shrink_to_fit();
    mRowCount = mRow = 0;
    mPending.clear();
    mEditing = mDeletePending = false;
}

DatabaseField* RecordSet::Field(const QString& name)
{
    if (!mColumns)
        return nullptr;
    const int i = mColumns->columnIndex(name);
    return i < 0 ? nullptr : &mFields[size_t(i)];
}

DatabaseField* RecordSet::IdxField(int index)
{
    if (index < 1 || index > ColumnCount())
        return nullptr;
    return &mFields[size_t(index - 1)];
}

QString RecordSet::ColumnName(int index) const
{
    if (index < 1 || index > ColumnCount())
        return {};
    return mColumns->names[index - 1];
}

const RecordSet::Cell* RecordSet::cell(int column) const
{
    if (mRow >= mRowCount || column < 0 || column >= ColumnCount())
        return nullptr;
    return &mCells[mRow * size_t(ColumnCount()) + size_t(column)];
}

QVariant RecordSet::cellValue(const Cell& c) const
{
    switch (c.type) {
    case SQLITE_INTEGER: return QVariant::fromValue<qint64>(c.i);
    case SQLITE_FLOAT: return c.d;
    case SQLITE_TEXT: return QString::fromUtf8(mArena.data() + c.offset, qsizetype(c.size));
    case SQLITE_BLOB: return QByteArray(mArena.data() + c.offset, qsizetype(c.size));
    default: return {};
    }
}

void RecordSet::setCell(Cell& c, const QVariant& v)
{
    c = Cell();
    if (!v.isValid()) {
        c.type = SQLITE_NULL;
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: c.type = SQLITE_INTEGER; c.i = v.toBool() ? 1 : 0; return;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        c.type = SQLITE_INTEGER; c.i = v.toLongLong(); return;
    case QMetaType::Double: case QMetaType::Float: c.type = SQLITE_FLOAT; c.d = v.toDouble(); return;
    default: break;
    }
    const bool blob = v.typeId() == QMetaType::QByteArray;
    const QByteArray bytes = blob ? v.toByteArray() : v.toString().toUtf8();
    c.type = blob ? SQLITE_BLOB : SQLITE_TEXT;
    c.size = uint32_t(bytes.size());
    c.offset = mArena.size();
    mArena.insert(mArena.end(), bytes.constData(), bytes.constData() + bytes.size());
}

void RecordSet::Edit()
{
    mEditing = mRow < mRowCount;
    mDeletePending = false;
    mPending.clear();
}

void RecordSet::DeleteRecord()
{
    if (mRow < mRowCount) {
        mEditing = true;
        mDeletePending = true;
    }
}

void RecordSet::setPending(int column, const QVariant& v)
{
    if (!mEditing || mRow >= mRowCount)
        return;
    for (auto& p : mPending)
        if (p.first == column) {
            p.second = v;
            return;
        }
    mPending.emplace_back(column, v);
}

bool RecordSet::Update()
{
    auto db = mDb.lock();
    if (!db)
        return false;
    if (!mEditing || mRow >= mRowCount) {
        db->setError(SQLITE_MISUSE, QStringLiteral("Record set update without an edited row"));
        return false;
    }
    const RecordSetColumns& cols = *mColumns;
    const Cell* key = cols.keyColumn >= 0 ? cell(cols.keyColumn) : nullptr;
    if (!key || key->type != SQLITE_INTEGER) {
        db->setError(SQLITE_MISUSE, QStringLiteral("This record set cannot be updated: it has no rowID column of its source table"));
        return false;
    }
    const QString table = SQLiteDatabase::QuoteIdentifier(cols.keyTable);
    const QString keyName = SQLiteDatabase::QuoteIdentifier(cols.keyName);
    const int64_t rowID = key->i;

    if (mDeletePending) {
        auto stmt = db->Prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + keyName
                                + QStringLiteral(" = ?"));
        if (!stmt)
            return false;
        const bool ok = stmt->Execute([rowID](SQLiteBinder& b) { b.Integer(0, rowID); });
        mEditing = mDeletePending = false;
        mPending.clear();
        return ok;
    }

    if (mPending.empty()) {
        mEditing = false;
        db->clearError();
        return true;
    }
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
    for (size_t i = 0; i < mPending.size(); ++i) {
        const int c = mPending[i].first;
        if (cols.originTables[c].compare(cols.keyTable, Qt::CaseInsensitive) != 0 || cols.originColumns[c].isEmpty()) {
            db->setError(SQLITE_MISUSE, QStringLiteral("Column ") + cols.names[c]
                                            + QStringLiteral(" of this record set cannot be updated"));
            return false;
        }
        if (i)
            sql += QLatin1Char(',');
        sql += SQLiteDatabase::QuoteIdentifier(cols.originColumns[c]) + QStringLiteral(" = ?");
    }
    sql += QStringLiteral(" WHERE ") + keyName + QStringLiteral(" = ?");
    auto stmt = db->Prepare(sql);
    if (!stmt)
        return false;
    const bool ok = stmt->Execute([this, rowID](SQLiteBinder& b) {
        int i = 0;
        for (const auto& p : mPending)
            b.Variant(i++, p.second, p.second.typeId() == QMetaType::QByteArray ? SQLiteBinder::Type::Blob
                                                                                 : SQLiteBinder::Type::Unset);
        b.Integer(i, rowID);
    });
    if (ok) {
        const size_t base = mRow * size_t(ColumnCount());
        for (const auto& p : mPending)
            setCell(mCells[base + size_t(p.first)], p.second);
    }
    mEditing = false;
    mPending.clear();
    return ok;
}
