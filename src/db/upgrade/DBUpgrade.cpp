/*
 * Gives the upgrade steps one way to inspect tables, hand out new keys, read loosely typed values
 * and notice a lost transaction. The table queries go through SelectEach, whose row callback
 * answers true to go on and false to stop. New keys take two calls: RowsForNewUUIDs collects the
 * row identifiers, then WriteNewUUIDs updates those rows. The host pointer is shared state and has
 * to be set before OptionsText or LoadProfileRow is called, since both throw without it.
 */
#include "db/upgrade/DBUpgrade.h"

#include "common/KE_UUID.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/text/FwText.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

namespace DBUpgrade {

namespace {

// Null until SetUpgradeHost is called; UpgradeHost passes that null on, so its callers have to
// test for it.
IUpgradeHost* gHost = nullptr;

} // namespace

void SetUpgradeHost(IUpgradeHost* host) { gHost = host; }

IUpgradeHost* UpgradeHost() { return gHost; }

QString OptionsText(const QList<IUpgradeHost::OptionRow>& rows)
{
    if (!gHost)
        throw NilObjectException(QStringLiteral("DBUpgrade.OptionsText: no upgrade host is installed"));
    return gHost->OptionsText(rows);
}

std::unique_ptr<IUpgradeHost::ProfileRow> LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table)
{
    if (!gHost)
        throw NilObjectException(QStringLiteral("DBUpgrade.LoadProfileRow: no upgrade host is installed"));
    return gHost->LoadProfileRow(rowID, std::move(db), table);
}

QList<ColumnInfo> TableColumns(SQLiteDatabase& db, const QString& table)
{
    QList<ColumnInfo> columns;
    db.SelectEach(
        QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), [&](SQLiteBinder& b) { b.Text(0, table); },
        [&](const SQLiteRow& row) {
            columns.append({row.Text(0), row.Text(1)});
            return true;
        });
    return columns;
}

bool TableExists(SQLiteDatabase& db, const QString& table)
{
    // Stays false when the query fails too, so a false answer does not prove that the table is
    // missing.
    bool found = false;
    db.SelectEach(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        [&](SQLiteBinder& b) { b.Text(0, table); },
        [&](const SQLiteRow&) {
            found = true;
            return false;
        });
    return found;
}

QStringList MissingColumns(SQLiteDatabase& db, const QString& table, const QStringList& columns)
{
    QSet<QString> present;
    for (const ColumnInfo& c : TableColumns(db, table))
        present.insert(c.name.toLower());
    QStringList missing;
    for (const QString& c : columns)
        if (!present.contains(c.toLower()))
            missing.append(c);
    // Names come back in the caller's order and spelling, so they can go straight into a message.
    return missing;
}

bool TableHasRows(SQLiteDatabase& db, const QString& table)
{
    bool any = false;
    db.SelectEach(QStringLiteral("SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(table) + QStringLiteral(" LIMIT 1"), {},
                  [&](const SQLiteRow&) {
                      any = true;
                      return false;
                  });
    return any;
}

bool MentionsDuplicateColumn(const QString& errorText)
{
    return errorText.contains(QLatin1String("duplicate column"), Qt::CaseInsensitive);
}

UUIDScan RowsForNewUUIDs(SQLiteDatabase& db, const QString& table, const QString& column)
{
    UUIDScan scan;
    // SQLite would read the quoted name of a missing column as a text, the same
    // for every row.
    if (!MissingColumns(db, table, {column}).isEmpty())
        return scan;
    // The rows are only collected here; writing them while the walk runs could
    // make it miss or repeat a row.
    scan.read
        = db.SelectEach(QStringLiteral("SELECT rowID, ") + SQLiteDatabase::QuoteIdentifier(column) + QStringLiteral(" FROM ")
                            + SQLiteDatabase::QuoteIdentifier(table) + QStringLiteral(" ORDER BY rowID"),
                        {}, [&](const SQLiteRow& row) {
                            ++scan.rowCount;
                            scan.rowIDs.push_back(row.Integer(0));
                            return true;
                        });
    return scan;
}

QStringList WriteNewUUIDs(SQLiteDatabase& db, const QString& table, const std::vector<int64_t>& rowIDs, const QString& column)
{
    QStringList errors;
    // A failed write does not end the loop. Its message is taken at once, before the next write
    // can replace it on the connection.
    for (int64_t id : rowIDs)
        if (!db.UpdateRowColumns(table, {column}, {KE_UUID::GetUUID()}, id))
            errors.append(db.ErrorMessage());
    return errors;
}

QString RowText(const SQLiteRow& row, int index) { return row.Text(index); }

int64_t RowInteger(const SQLiteRow& row, int index) { return row.FieldInteger(index); }

bool RowBoolean(const SQLiteRow& row, int index)
{
    const QVariant v = row.Value(index);
    switch (v.typeId()) {
    case QMetaType::LongLong: return v.toLongLong() != 0;
    case QMetaType::Double: return v.toDouble() != 0.0;
    case QMetaType::QString: {
        // Trimming makes " True " count as true; other text is true only when fw::Val reads a
        // number other than zero from it.
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || fw::Val(s) != 0.0;
    }
    default: return false;
    }
}

QString RowKey(const SQLiteRow& row, int index)
{
    const QVariant v = row.Value(index);
    switch (v.typeId()) {
    case QMetaType::LongLong: return QString::number(v.toLongLong());
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Below 9.0e15, just under 2^53, a double holds whole numbers exactly and the cast cannot
        // overflow: 42.0 gives "42". Others keep 17 significant digits, enough to read the same
        // double back, so 0.1 gives "0.10000000000000001".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(int64_t(d));
        return QString::number(d, 'g', 17);
    }
    default: return row.Text(index);
    }
}

double TimeStampNow()
{
    static const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0)); // local time
    // Milliseconds divided by 1000.0 keep the fraction: 1500 ms after the epoch gives 1.5.
    return double(epoch.msecsTo(QDateTime::currentDateTime())) / 1000.0;
}

bool TransactionEnded(const SQLiteDatabase& db, uint64_t level)
{
    // The level can still count as open after SQLite has rolled back by itself, so transaction
    // ownership is tested as well. Level 0 answers false, which lets steps without a transaction
    // carry on after a failed statement.
    return level != 0 && (!db.LevelOpen(level) || !db.TransactionOwnedByThisThread());
}

void RequireTransaction(SQLiteDatabase& db, uint64_t level)
{
    // Call this before running another statement, because the exception takes whatever message the
    // connection holds now.
    if (TransactionEnded(db, level))
        throw TransactionEndedException(db.ErrorMessage());
}

} // namespace DBUpgrade
