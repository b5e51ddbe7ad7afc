/*
 * Holds the rows of a select in memory and writes edits of single rows back to their source table.
 * setColumns has to run first, then appendRow once per result row. A bitmap marks the non-NULL
 * columns, the cells of those columns lie side by side, and text and blob bytes sit in one shared
 * arena. Editing goes through Edit or DeleteRecord, setPending and Update; moving to another row
 * before Update drops the pending values. Update reports errors through the connection, to which
 * the set has only a weak reference.
 */
#include "db/RecordSet.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteStatementEntry.h"
#include "platform/graphics/FwPicture.h"
#include "platform/text/FwText.h"

#include <bit>
#include <cstring>
#include <sqlite3.h>

RecordSet::RecordSet(std::weak_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}

RecordSet::~RecordSet() = default;

void RecordSet::setColumns(std::shared_ptr<const RecordSetColumns> cols)
{
    mColumns = std::move(cols);
    mFields.clear();
    mFields.reserve(size_t(mColumns->names.size()));
    // Each field keeps a pointer to this set, and Field returns pointers into mFields, so running
    // setColumns again invalidates the field pointers already given out.
    for (int i = 0; i < mColumns->names.size(); ++i)
        mFields.emplace_back(this, i);
    // Rounded up to whole 64-bit words: 64 columns take one word, 65 take two and the 426 of
    // FixtureProfiles take seven.
    mWordsPerRow = (size_t(mColumns->names.size()) + 63) / 64;
}

int RecordSet::ColumnCount() const { return mColumns ? int(mColumns->names.size()) : 0; }

void RecordSet::appendRow(sqlite3_stmt* stmt)
{
    const int n = ColumnCount();
    const size_t bits = mNonNull.size();
    mNonNull.resize(bits + mWordsPerRow, 0);
    RowIndex row{mCells.size(), 0};
    for (int i = 0; i < n; ++i) {
        const int type = sqlite3_column_type(stmt, i);
        // A NULL takes no cell, only the zero bit already there, which keeps wide, sparsely filled
        // rows small.
        if (type == SQLITE_NULL)
            continue;
        Cell c;
        c.type = uint8_t(type);
        switch (type) {
        case SQLITE_INTEGER: c.i = sqlite3_column_int64(stmt, i); break;
        case SQLITE_FLOAT: c.d = sqlite3_column_double(stmt, i); break;
        default: {
            // The text pointer is requested before sqlite3_column_bytes, since fetching the text
            // can convert the value and the size must be that of the UTF-8 form. An empty blob
            // gives a null pointer, so nothing is copied at size 0.
            const void* p
                = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, i)) : sqlite3_column_blob(stmt, i);
            c.type = type == SQLITE_TEXT ? SQLITE_TEXT : SQLITE_BLOB;
            c.size = uint32_t(sqlite3_column_bytes(stmt, i));
            c.offset = mArena.size();
            if (c.size)
                mArena.insert(mArena.end(), static_cast<const char*>(p), static_cast<const char*>(p) + c.size);
            break;
        }
        }
        mNonNull[bits + size_t(i) / 64] |= uint64_t(1) << (i % 64);
        mCells.push_back(c);
        ++row.cellCount;
    }
    mRows.push_back(row);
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

void RecordSet::Close()
{
    // Calling clear alone would keep the memory, so the row storage is shrunk as well. The columns
    // and fields stay, so Field still finds them, but with no rows left cell returns nullptr.
    mCells.clear();
    mCells.shrink_to_fit();
    mRows.clear();
    mRows.shrink_to_fit();
    mNonNull.clear();
    mNonNull.shrink_to_fit();
    mArena.clear();
    mArena.shrink_to_fit();
    mTextPools.clear();
    mTextPools.shrink_to_fit();
    mPooledTexts = 0;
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

QString RecordSet::FieldText(const QString& name)
{
    DatabaseField* f = Field(name);
    return f ? f->StringValue() : QString();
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
    static const Cell null = [] {
        Cell c;
        c.type = SQLITE_NULL;
        return c;
    }();
    // The result nullptr means there is no such cell, while the shared null cell stands for a NULL
    // in an existing row.
    if (mRow >= mRowCount || column < 0 || column >= ColumnCount())
        return nullptr;
    const uint64_t* words = mNonNull.data() + mRow * mWordsPerRow;
    const size_t w = size_t(column) / 64;
    const uint64_t bit = uint64_t(1) << (column % 64);
    if (!(words[w] & bit))
        return &null;
    // The cell's place is the number of non-NULL columns before it. For column 70, w is 1 and bit
    // - 1 covers the low six bits: with 2 of those set and 10 in word 0, the rank is 12, so the
    // cell is 12 after cellStart.
    size_t rank = size_t(std::popcount(words[w] & (bit - 1)));
    for (size_t i = 0; i < w; ++i)
        rank += size_t(std::popcount(words[i]));
    return &mCells[mRows[mRow].cellStart + rank];
}

namespace {

// Repeated values are what make up most of a show's rows (fixture types, parts,
// sequence ids, cue numbers, parameter names, presets, levels): short ones are
// kept once per set. The bounds keep the pool's own memory small beside the rows.
constexpr uint32_t kPooledTextBytes = 48;
constexpr size_t kPooledTextsPerSet = 16384;

} // namespace

QString RecordSet::textValue(const Cell& c, int column) const
{
    const char* bytes = mArena.data() + c.offset;
    if (c.size == 0 || c.size > kPooledTextBytes || column < 0)
        return QString::fromUtf8(bytes, qsizetype(c.size));
    if (mTextPools.size() <= size_t(column))
        mTextPools.resize(size_t(column) + 1);
    QHash<QByteArray, QString>& pool = mTextPools[size_t(column)];
    // The lookup key borrows the arena bytes without copying. The stored key has to be a real
    // copy, because the arena can move when it grows and is emptied by Close.
    const auto it = pool.constFind(QByteArray::fromRawData(bytes, qsizetype(c.size)));
    if (it != pool.constEnd())
        return it.value();
    QString text = QString::fromUtf8(bytes, qsizetype(c.size));
    if (mPooledTexts < kPooledTextsPerSet) {
        pool.insert(QByteArray(bytes, qsizetype(c.size)), text);
        ++mPooledTexts;
    }
    return text;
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
    // Only an invalid variant becomes NULL; an empty QString is valid and is stored as a text of
    // size 0.
    if (!v.isValid()) {
        c.type = SQLITE_NULL;
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        c.type = SQLITE_INTEGER;
        c.i = v.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        c.type = SQLITE_INTEGER;
        c.i = v.toLongLong();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        c.type = SQLITE_FLOAT;
        c.d = v.toDouble();
        return;
    default: break;
    }
    const bool blob = v.typeId() == QMetaType::QByteArray;
    const QByteArray bytes = blob ? v.toByteArray() : v.toString().toUtf8();
    c.type = blob ? SQLITE_BLOB : SQLITE_TEXT;
    c.size = uint32_t(bytes.size());
    c.offset = mArena.size();
    mArena.insert(mArena.end(), bytes.constData(), bytes.constData() + bytes.size());
}

void RecordSet::rewriteCurrentRow(const std::vector<std::pair<int, QVariant>>& changes)
{
    // The row is packed again at the end; its old cells are left unused.
    const int n = ColumnCount();
    // The cells are copied out first, as cell reads the bitmap that is cleared below and push_back
    // can move mCells. The row gets a new range because a changed value can turn NULL or stop
    // being NULL, which alters the cell count.
    std::vector<Cell> dense(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        dense[size_t(i)] = *cell(i);
    for (const auto& ch : changes)
        setCell(dense[size_t(ch.first)], ch.second);
    uint64_t* words = mNonNull.data() + mRow * mWordsPerRow;
    std::fill(words, words + mWordsPerRow, 0);
    RowIndex row{mCells.size(), 0};
    for (int i = 0; i < n; ++i) {
        if (dense[size_t(i)].type == SQLITE_NULL)
            continue;
        words[size_t(i) / 64] |= uint64_t(1) << (i % 64);
        mCells.push_back(dense[size_t(i)]);
        ++row.cellCount;
    }
    mRows[mRow] = row;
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
    // The row is addressed by its key value, so the select must have returned the key column with
    // an integer in it.
    if (!key || key->type != SQLITE_INTEGER) {
        db->setError(SQLITE_MISUSE,
                     QStringLiteral("This record set cannot be updated: it has no rowID column of its source table"));
        return false;
    }
    const QString table = SQLiteDatabase::QuoteIdentifier(cols.keyTable);
    const QString keyName = SQLiteDatabase::QuoteIdentifier(cols.keyName);
    const int64_t rowID = key->i;

    // A pending delete wins over pending values. The row is removed from the database only: it
    // stays in this set.
    if (mDeletePending) {
        auto stmt
            = db->Prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + keyName + QStringLiteral(" = ?"));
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
        // A column of another table or an expression has no place in this UPDATE. The edit stays
        // open after this return, with its values kept.
        if (cols.originTables[c].compare(cols.keyTable, Qt::CaseInsensitive) != 0 || cols.originColumns[c].isEmpty()) {
            db->setError(SQLITE_MISUSE,
                         QStringLiteral("Column ") + cols.names[c] + QStringLiteral(" of this record set cannot be updated"));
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
    // Binds in the order in which the placeholders were written: with two changes they take 0 and
    // 1, and the key takes 2.
    const bool ok = stmt->Execute([this, rowID](SQLiteBinder& b) {
        int i = 0;
        for (const auto& p : mPending)
            b.Variant(i++, p.second,
                      p.second.typeId() == QMetaType::QByteArray ? SQLiteBinder::Type::Blob : SQLiteBinder::Type::Unset);
        b.Integer(i, rowID);
    });
    // The copy in memory changes only once the database has accepted the values, so a failed
    // update leaves the old values readable.
    if (ok)
        rewriteCurrentRow(mPending);
    mEditing = false;
    mPending.clear();
    return ok;
}
