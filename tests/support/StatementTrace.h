#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class SQLiteDatabase;

// One statement text a connection ran, how often, and its query plan.
struct TracedStatement {
    QString sql;
    int runs = 0;
    QStringList plan; // the detail lines of EXPLAIN QUERY PLAN
    // Whether the plan reads a whole table ("SCAN ..."): asked once per row of
    // a list or per cue, such a statement makes a large show wait minutes.
    bool Scans() const;
    // "runs × sql: plan", for a failure message.
    std::string Describe() const;
};

// The statements `db` runs while `run` runs, from any thread, in no order;
// their plans are taken afterwards on `db`.
std::vector<TracedStatement> TraceStatements(SQLiteDatabase& db, const std::function<void()>& run);
// Those of them that ran more than once.
std::vector<TracedStatement> RepeatedStatements(SQLiteDatabase& db, const std::function<void()>& run);
