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

// ---- DatabaseField -------------------------------------------------------------------

QString DatabaseField::Name() const { return mOwner->ColumnName(mColumn + 1); }

bool DatabaseField::IsNull() const
{
    const auto* c = mOwner->cell(mColumn);
    return !c || c->type == SQLITE_NULL;
}

QString DatabaseField::StringValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return {};
    switch (c->type) {
    case SQLITE_INTEGER: return QString::number(c->i);
    case SQLITE_FLOAT: return QString::number(c->d, 'g', QLocale::FloatingPointShortest);
    case SQLITE_TEXT:
    case SQLITE_BLOB: return QString::fromUtf8(mOwner->mArena.data() + c->offset, qsizetype(c->size));
    default: return {};
    }
}

int64_t DatabaseField::IntegerValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return 0;
    switch (c->type) {
    case SQLITE_INTEGER: return c->i;
    case SQLITE_FLOAT: return int64_t(c->d);
    case SQLITE_TEXT: return fw::ValInt(StringValue());
    default: return 0;
    }
}

double DatabaseField::DoubleValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return 0.0;
    switch (c->type) {
    case SQLITE_INTEGER: return double(c->i);
    case SQLITE_FLOAT: return c->d;
    case SQLITE_TEXT: return fw::Val(StringValue());
    default: return 0.0;
    }
}

bool DatabaseField::BooleanValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return false;
    switch (c->type) {
    case SQLITE_INTEGER: return c->i != 0;
    case SQLITE_FLOAT: return c->d != 0.0;
    case SQLITE_TEXT: {
        const QString s = StringValue().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || fw::Val(s) != 0.0;
    }
    default: return false;
    }
}

QDateTime DatabaseField::DateValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c || c->type != SQLITE_TEXT)
        return {};
    const QString s = StringValue().trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QByteArray DatabaseField::BlobValue() const
{
    const auto* c = mOwner->cell(mColumn);
    if (!c)
        return {};
    if (c->type == SQLITE_TEXT || c->type == SQLITE_BLOB)
        return QByteArray(mOwner->mArena.data() + c->offset, qsizetype(c->size));
    if (c->type == SQLITE_NULL)
        return {};
    return StringValue().toUtf8();
}

FwPicture DatabaseField::PictureValue() const { return FwPicture::fromBytes(BlobValue()); }

QVariant DatabaseField::Value() const
{
    const auto* c = mOwner->cell(mColumn);
    return c ? mOwner->cellValue(*c) : QVariant();
}

void DatabaseField::SetStringValue(const QString& v) { mOwner->setPending(mColumn, v.isNull() ? QStringLiteral("") : v); }
void DatabaseField::SetIntegerValue(int64_t v) { mOwner->setPending(mColumn, QVariant::fromValue<qint64>(v)); }
void DatabaseField::SetDoubleValue(double v) { mOwner->setPending(mColumn, v); }
void DatabaseField::SetBooleanValue(bool v) { mOwner->setPending(mColumn, QVariant::fromValue<qint64>(v ? 1 : 0)); }
void DatabaseField::SetBlobValue(const QByteArray& v) { mOwner->setPending(mColumn, v.isNull() ? QByteArray("") : v); }
void DatabaseField::SetPictureValue(const FwPicture& v) { SetBlobValue(v.bytes()); }
void DatabaseField::SetValue(const QVariant& v) { mOwner->setPending(mColumn, v); }
void DatabaseField::SetNull() { mOwner->setPending(mColumn, QVariant()); }
