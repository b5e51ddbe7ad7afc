// The connection's watch of the changes a piece of work leaves standing
// (SQLiteDatabase::StandingChanges), and the preupdate hook that feeds it.

// Debian's SQLite is built with the preupdate hook; its header declares it
// only when asked.
#define SQLITE_ENABLE_PREUPDATE_HOOK

#include "db/SQLiteDatabase.h"

#include <QHashFunctions>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <sqlite3.h>

namespace {

// A row that is not there. A fingerprint of real values never takes it.
constexpr uint64_t kAbsent = 0;

// A hash of the values of a row, each tagged with its kind, chained through
// Qt's hash of bytes (hardware-assisted where the processor has it). A number
// is taken as SQLite compares it, so 2 and 2.0 are one value: a REAL column
// hands back what it stored as an integer either way.
class Fingerprint {
public:
    void Add(sqlite3_value* value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: addInteger(sqlite3_value_int64(value)); break;
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(value);
            constexpr double kIntegerRange = 9223372036854775808.0; // 2^63
            if (std::isfinite(d) && d == std::trunc(d) && d >= -kIntegerRange && d < kIntegerRange)
                addInteger(int64_t(d));
            else
                add('f', &d, sizeof d);
            break;
        }
        case SQLITE_TEXT: add('t', sqlite3_value_text(value), size_t(sqlite3_value_bytes(value))); break;
        case SQLITE_BLOB: add('b', sqlite3_value_blob(value), size_t(sqlite3_value_bytes(value))); break;
        default: add('n', nullptr, 0); break;
        }
    }
    uint64_t Value() const { return mHash == kAbsent ? kAbsent + 1 : mHash; }

private:
    void addInteger(int64_t i) { add('i', &i, sizeof i); }
    void add(char tag, const void* data, size_t size)
    {
        // The kind and length go into the seed, so no run of values reads as another.
        const uint64_t seed = (mHash * 0x9E3779B97F4A7C15ULL) ^ (uint64_t(uint8_t(tag)) << 56) ^ size;
        mHash = size ? uint64_t(qHashBits(data, size, size_t(seed))) : seed * 0xFF51AFD7ED558CCDULL;
    }
    uint64_t mHash = 0x84222325CBF29CE4ULL;
};

} // namespace

// One row a watch saw change: how it stood before its first change, and
// whether what stands at its rowid now may hold other values than that. A
// row the watch saw only deleted can stand again only as it stood (a level
// rolled back puts back its very bytes): that its rowid holds a row again is
// enough to tell. A row it saw inserted or updated may hold anything.
struct NotedRow {
    uint64_t before = kAbsent;
    bool valuesMayDiffer = false;
};

struct SQLiteDatabase::RowWatch {
    struct Table {
        QByteArray name;
        bool byRow = false;
        bool written = false;
        // The rows changed so far, by rowid.
        std::unordered_map<int64_t, NotedRow> rows;
        // The rows the table held when the watch began: an emptying DELETE
        // compiled before the watch (SQLite's truncation) passes no row
        // through the hook, and only the count tells it.
        int64_t countBefore = -1;
    };
    std::vector<Table> tables;
    // Rows come in runs of one table: each run is looked up once.
    Table* last = nullptr;

    Table* find(const char* name)
    {
        if (last && sqlite3_stricmp(last->name.constData(), name) == 0)
            return last;
        for (Table& table : tables)
            if (sqlite3_stricmp(table.name.constData(), name) == 0)
                return last = &table;
        return nullptr;
    }

    // Under mWatchMutex, inside the hook of the statement changing the row.
    void note(sqlite3* handle, int operation, const char* tableName, int64_t rowid, int64_t newRowid)
    {
        Table* table = find(tableName);
        if (!table)
            return;
        table->written = true;
        if (!table->byRow)
            return;
        if (operation == SQLITE_INSERT) {
            table->rows[newRowid].valuesMayDiffer = true;
            return;
        }
        auto [row, first] = table->rows.try_emplace(rowid);
        if (first) {
            Fingerprint print;
            const int columns = sqlite3_preupdate_count(handle);
            for (int i = 0; i < columns; ++i) {
                sqlite3_value* value = nullptr;
                if (sqlite3_preupdate_old(handle, i, &value) == SQLITE_OK)
                    print.Add(value);
            }
            row->second.before = print.Value();
        }
        if (operation == SQLITE_UPDATE) {
            row->second.valuesMayDiffer = true;
            // An update that moves the row: its new rowid held no row, or
            // SQLite deleted that one first (REPLACE), which noted it then.
            if (newRowid != rowid)
                table->rows[newRowid].valuesMayDiffer = true;
        }
    }
};

namespace {

// The row count of a table; -1 when it cannot be read (no such table).
int64_t countRows(sqlite3* db, const QByteArray& quotedTable)
{
    sqlite3_stmt* stmt = nullptr;
    int64_t count = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + quotedTable).constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return count;
}

// Whether any noted row of the table stands otherwise than before its first
// change: gone, come, or holding other values. A row that cannot be read
// counts as changed.
bool rowsChanged(sqlite3* db, const QByteArray& quotedTable, const std::unordered_map<int64_t, NotedRow>& rows)
{
    sqlite3_stmt* whole = nullptr;
    sqlite3_stmt* there = nullptr;
    const bool prepared
        = sqlite3_prepare_v2(db, ("SELECT * FROM " + quotedTable + " WHERE rowid = ?").constData(), -1, &whole, nullptr)
              == SQLITE_OK
          && sqlite3_prepare_v2(db, ("SELECT 1 FROM " + quotedTable + " WHERE rowid = ?").constData(), -1, &there, nullptr)
                 == SQLITE_OK;
    bool changed = !prepared && !rows.empty();
    for (auto it = rows.begin(); prepared && !changed && it != rows.end(); ++it) {
        const auto& [rowid, row] = *it;
        // Values are read only where the row stood before and may differ now.
        sqlite3_stmt* stmt = row.valuesMayDiffer && row.before != kAbsent ? whole : there;
        sqlite3_bind_int64(stmt, 1, rowid);
        const int rc = sqlite3_step(stmt);
        uint64_t now = kAbsent;
        if (rc == SQLITE_ROW && stmt == whole) {
            Fingerprint current;
            for (int i = 0, columns = sqlite3_column_count(stmt); i < columns; ++i)
                current.Add(sqlite3_column_value(stmt, i));
            now = current.Value();
        } else if (rc == SQLITE_ROW) {
            // There again as it stood, or come where no row stood.
            now = row.before == kAbsent ? kAbsent + 1 : row.before;
        }
        sqlite3_reset(stmt);
        changed = (rc != SQLITE_ROW && rc != SQLITE_DONE) || now != row.before;
    }
    sqlite3_finalize(whole);
    sqlite3_finalize(there);
    return changed;
}

// The connection's own table of that name, never a temporary one that hides it.
QByteArray quoted(const QByteArray& name) { return "main." + SQLiteDatabase::QuoteIdentifier(QString::fromUtf8(name)).toUtf8(); }

} // namespace

void SQLiteDatabase::noteRowBeforeChange(void* connection, sqlite3* handle, int operation, const char* database,
                                         const char* table, long long rowid, long long newRowid)
{
    // Rows of an attached or temporary database are not the connection's own tables.
    if (!table || (database && std::strcmp(database, "main") != 0))
        return;
    auto* self = static_cast<SQLiteDatabase*>(connection);
    std::lock_guard g(self->mWatchMutex);
    for (RowWatch* watch : self->mWatches)
        watch->note(handle, operation, table, rowid, newRowid);
}

void SQLiteDatabase::setRowWatchHook()
{
    // Only while a watch runs: each row then costs SQLite a call, and a
    // statement compiled with the hook set empties a table row by row.
    if (mDb)
        sqlite3_preupdate_hook(mDb, mWatches.empty() ? nullptr : &SQLiteDatabase::noteRowBeforeChange, this);
}

SQLiteDatabase::StandingChanges::StandingChanges(std::shared_ptr<SQLiteDatabase> db, const QStringList& tables,
                                                 const QStringList& touched)
    : mDb(std::move(db)), mWatch(std::make_unique<RowWatch>())
{
    if (!mDb)
        return;
    std::lock_guard g(mDb->mMutex);
    for (const QString& name : tables)
        mWatch->tables.push_back(RowWatch::Table{name.toUtf8(), true, false, {}, -1});
    for (const QString& name : touched)
        if (!tables.contains(name, Qt::CaseInsensitive))
            mWatch->tables.push_back(RowWatch::Table{name.toUtf8(), false, false, {}, -1});
    if (mDb->mDb)
        for (RowWatch::Table& table : mWatch->tables)
            if (table.byRow)
                table.countBefore = countRows(mDb->mDb, quoted(table.name));
    {
        std::lock_guard w(mDb->mWatchMutex);
        mDb->mWatches.push_back(mWatch.get());
    }
    mDb->setRowWatchHook();
}

SQLiteDatabase::StandingChanges::~StandingChanges() { End(); }

QStringList SQLiteDatabase::StandingChanges::End()
{
    if (!mDb || !mWatch)
        return {};
    const std::unique_ptr<RowWatch> watch = std::move(mWatch);
    std::lock_guard g(mDb->mMutex);
    {
        std::lock_guard w(mDb->mWatchMutex);
        std::erase(mDb->mWatches, watch.get());
    }
    mDb->setRowWatchHook();
    QStringList changed;
    for (const RowWatch::Table& table : watch->tables) {
        // Closed under the watch, a table's rows cannot be read: written is all it tells.
        bool stands = table.written;
        if (table.byRow && mDb->mDb) {
            const QByteArray name = quoted(table.name);
            stands = (table.countBefore >= 0 && countRows(mDb->mDb, name) != table.countBefore)
                     || rowsChanged(mDb->mDb, name, table.rows);
        }
        if (stands)
            changed << QString::fromUtf8(table.name);
    }
    return changed;
}
