#pragma once

#include "db/upgrade/IUpgradeHost.h"
#include "platform/runtime/OrvException.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class SQLiteDatabase;
class SQLiteRow;

// Helpers shared by the upgrade steps of profile libraries and shows: the
// installed IUpgradeHost, what a table holds (its columns by PRAGMA table_info,
// letter case ignored), the UUID rule, and values read as the record layer reads
// them. Main thread; the database helpers report failures through the
// connection's error state and raise nothing unless they say so.
namespace DBUpgrade {

// --- the host (not owned; nullptr removes it)
void SetUpgradeHost(IUpgradeHost* host);
IUpgradeHost* UpgradeHost();
// The installed host's options text of these rows; raises the nil-object
// exception when no host is installed.
QString OptionsText(const QList<IUpgradeHost::OptionRow>& rows);
// The installed host's profile row (no host: the nil-object exception).
std::unique_ptr<IUpgradeHost::ProfileRow> LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table);

// --- tables and columns
struct ColumnInfo {
    QString name;
    QString type; // the declared type, as written
};
// The table's columns in table order; none when the table does not exist.
QList<ColumnInfo> TableColumns(SQLiteDatabase& db, const QString& table);
bool TableExists(SQLiteDatabase& db, const QString& table);
// Those of `columns` the table does not have (all of them when it is missing).
QStringList MissingColumns(SQLiteDatabase& db, const QString& table, const QStringList& columns);
// True when the table holds at least one row (false when it is missing).
bool TableHasRows(SQLiteDatabase& db, const QString& table);
// The search the steps make over collected error messages ("duplicate column"
// anywhere, letter case ignored). It proves nothing about which column exists.
bool MentionsDuplicateColumn(const QString& errorText);

// --- the UUID rule of the upgrades: every row gets a new key, whatever its
// key column held before.
struct UUIDScan {
    bool read = false;           // false: the table could not be read (the connection says why)
    int64_t rowCount = 0;        // rows walked
    std::vector<int64_t> rowIDs; // the rows that get a new key, ascending
};
UUIDScan RowsForNewUUIDs(SQLiteDatabase& db, const QString& table, const QString& column = QStringLiteral("UUID"));
// Writes a new key into each of the rows, one write each; the database's message
// of every failed write, in row order.
QStringList WriteNewUUIDs(SQLiteDatabase& db, const QString& table, const std::vector<int64_t>& rowIDs,
                          const QString& column = QStringLiteral("UUID"));

// --- values as the record layer reads a field (text "True" is true, text
// numbers count, NULL is 0, false or empty)
QString RowText(const SQLiteRow& row, int index);
int64_t RowInteger(const SQLiteRow& row, int index);
bool RowBoolean(const SQLiteRow& row, int index);
// A stored value as the text a SQL comparison with a quoted decimal would
// match: integers (and whole reals) in plain decimal, text as it is.
QString RowKey(const SQLiteRow& row, int index);

// Seconds since 1 January 1904, 00:00 local time, of this moment.
double TimeStampNow();

// --- the step's transaction
// SQLite ends an open transaction by itself on some failures (a full disk, an
// I/O error); every later write of the step would then land outside it. A step
// checks after a failed statement and stops with this exception.
class TransactionEndedException : public DatabaseException {
public:
    explicit TransactionEndedException(QString message) : DatabaseException(std::move(message)) {}
};
// Whether the work's own level of the calling thread (0: it has none) can no
// longer take its writes: it was ended, or SQLite ended the transaction under it.
bool TransactionEnded(const SQLiteDatabase& db, uint64_t level);
// Raises TransactionEndedException (with the connection's last message) when
// TransactionEnded answers true.
void RequireTransaction(SQLiteDatabase& db, uint64_t level);

} // namespace DBUpgrade
