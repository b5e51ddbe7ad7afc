/*
 * Counts the statements a connection starts during a callback, then asks SQLite for the query plan
 * of each distinct text. RepeatedStatements keeps those that ran more than once.
 */
#include "support/StatementTrace.h"

#include "db/SQLiteDatabase.h"

#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <mutex>
#include <sqlite3.h>

namespace {

struct Runs {
    std::mutex mutex;
    QHash<QString, int> counts;
};

} // namespace

// The anchor picks out lines such as "SCAN cue" and passes over "SEARCH cue USING INDEX".
bool TracedStatement::Scans() const { return !plan.filter(QRegularExpression(QStringLiteral("^SCAN "))).isEmpty(); }

std::string TracedStatement::Describe() const
{
    return (QString::number(runs) + QStringLiteral(" x ") + sql.left(300) + QStringLiteral(": ")
            + plan.join(QStringLiteral(" | ")))
        .toStdString();
}

std::vector<TracedStatement> TraceStatements(SQLiteDatabase& db, const std::function<void()>& run)
{
    Runs runs;
    sqlite3* handle = db.Handle();
    // SQLite takes a plain function pointer, so the lambda captures nothing and reaches the counts
    // through the context argument.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            auto& r = *static_cast<Runs*>(context);
            const std::lock_guard lock(r.mutex);
            // sqlite3_sql gives the text with its placeholders, so runs that differ only in bound
            // values share one count.
            ++r.counts[QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))];
            return 0;
        },
        &runs);
    run();
    // Tracing stops before the plans are taken, which would otherwise be counted too, and before
    // the counts it points to go out of scope.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);

    std::vector<TracedStatement> traced;
    for (auto it = runs.counts.cbegin(); it != runs.counts.cend(); ++it) {
        TracedStatement s{it.key(), it.value(), {}};
        // Through the C API: the connection's own selects take no plan of a
        // write, and a write that reads a whole table per row costs the same.
        const QByteArray explain = (QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql).toUtf8();
        sqlite3_stmt* plan = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, explain.constData(), int(explain.size()), &plan, nullptr), SQLITE_OK)
            << s.sql.toStdString();
        while (plan && sqlite3_step(plan) == SQLITE_ROW)
            s.plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        // sqlite3_finalize accepts null, so a failed prepare needs no branch of its own.
        sqlite3_finalize(plan);
        traced.push_back(std::move(s));
    }
    return traced;
}

std::vector<TracedStatement> RepeatedStatements(SQLiteDatabase& db, const std::function<void()>& run)
{
    std::vector<TracedStatement> repeated;
    for (TracedStatement& s : TraceStatements(db, run))
        if (s.runs > 1)
            repeated.push_back(std::move(s));
    return repeated;
}
