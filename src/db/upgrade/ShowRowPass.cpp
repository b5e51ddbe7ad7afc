/*
 * Selects the rows of one table, hands each to the caller's function and afterwards makes the
 * writes that function queued. Walk and WriteAll share only the queue: Walk fills it through the
 * caller's calls to Queue, and a failed walk or a finished WriteAll empties it. The caller
 * therefore runs Walk first and WriteAll second.
 */
#include "db/upgrade/ShowRowPass.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "db/upgrade/DBUpgrade.h"
#include "platform/runtime/OrvException.h"
#include "db/upgrade/ShowUpgradeStep.h"

ShowRowPass::ShowRowPass(ShowUpgradeStep& step, QString table, QStringList columns, QString where)
    : mStep(step), mTable(std::move(table)), mColumns(std::move(columns)), mWhere(std::move(where))
{}

QString ShowRowPass::SelectSQL() const
{
    QString sql = QStringLiteral("SELECT rowID");
    for (const QString& c : mColumns)
        sql += QStringLiteral(", ") + c;
    sql += QStringLiteral(" FROM ") + mTable;
    if (!mWhere.isEmpty())
        sql += QStringLiteral(" WHERE ") + mWhere;
    return sql + QStringLiteral(" ORDER BY rowID");
}

QString ShowRowPass::WholeRowSQL() const
{
    QString sql = QStringLiteral("SELECT * FROM ") + mTable;
    if (!mWhere.isEmpty())
        sql += QStringLiteral(" WHERE ") + mWhere;
    return sql;
}

bool ShowRowPass::Walk(const std::function<void(const SQLiteRow&)>& each)
{
    const QString sql = SelectSQL();
    const bool read = mStep.DB().SelectEach(sql, {}, [&](const SQLiteRow& row) {
        each(row);
        return true;
    });
    if (read)
        return true;
    // A walk cut short wrote nothing yet; what it queued is dropped with it.
    mWrites.clear();
    if (!mWholeRows)
        return mStep.ExplainFailedSelect(sql, mTable, mColumns);
    const QString whole = WholeRowSQL();
    // Tells an empty result from one with rows; the callback stops at the first row, since one is
    // enough to make a missing column an error.
    bool selected = false;
    if (!mStep.DB().SelectEach(whole, {}, [&selected](const SQLiteRow&) {
            selected = true;
            return false;
        })) {
        mStep.Log(ShowDBQuery::SelectErrorLine(mStep.DB(), whole));
        return false;
    }
    const QStringList missing = DBUpgrade::MissingColumns(mStep.DB(), mTable, mColumns);
    if (selected && !missing.isEmpty())
        throw NilObjectException(mTable + QLatin1Char('.') + missing.first());
    return false;
}

void ShowRowPass::Queue(int64_t rowID, const QStringList& columns, const std::vector<QVariant>& values)
{
    // A row with nothing to change is dropped here, so the walking function may call Queue without
    // checking.
    if (!columns.isEmpty())
        mWrites.push_back({rowID, columns, values});
}

QStringList ShowRowPass::WriteAll()
{
    QStringList errors;
    for (const Write& w : mWrites) {
        if (mStep.DB().UpdateRowColumns(mTable, w.columns, w.values, w.rowID))
            continue;
        // The message is taken before anything else runs on the connection.
        errors << mStep.DB().ErrorMessage();
        // Further writes would land outside the transaction, so the loop stops with the messages
        // gathered so far.
        if (mStep.TransactionEnded())
            break;
    }
    mWrites.clear();
    return errors;
}
