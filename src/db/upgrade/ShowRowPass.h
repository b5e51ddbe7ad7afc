#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

class ShowUpgradeStep;
class SQLiteRow;

// One pass of an upgrade step over the rows of a show table: it selects rowID
// and the columns it reads, never "SELECT *" (the rows of several tables hold
// photos), walks them in rowID order, and writes only the columns it changes.
// A walk may miss or repeat rows that are written while it runs, so the pass
// queues its writes during the walk and makes them after it, one row each.
class ShowRowPass {
public:
    ShowRowPass(ShowUpgradeStep& step, QString table, QStringList columns, QString where = {});

    // The pass stands for the whole-row select "SELECT * FROM <table> [WHERE
    // <where>]": a failed walk is judged by that select. When it fails too, its
    // own line is logged and the pass converts nothing; when it holds rows
    // while a column the pass reads is missing, the first row's field is
    // missing and the walk raises the nil-object failure; otherwise nothing is
    // selected and nothing is said.
    void StandForWholeRows() { mWholeRows = true; }
    QString WholeRowSQL() const;

    // The select: "SELECT rowID, <columns> FROM <table> [WHERE <where>] ORDER BY rowID".
    QString SelectSQL() const;
    // Walks the rows; `each` sees rowID at index 0 and the columns from 1, and
    // may Queue writes. False when the select failed: the step's
    // ExplainFailedSelect has logged why, or raised for a table with rows that
    // lacks a column.
    bool Walk(const std::function<void(const SQLiteRow&)>& each);
    void Queue(int64_t rowID, const QStringList& columns, const std::vector<QVariant>& values);
    size_t Queued() const { return mWrites.size(); }
    // Makes the queued writes in order; the database's message of each failed
    // one. A failure that ended the chain's transaction ends the step.
    QStringList WriteAll();

private:
    struct Write {
        int64_t rowID;
        QStringList columns;
        std::vector<QVariant> values;
    };

    ShowUpgradeStep& mStep;
    QString mTable;
    QStringList mColumns;
    QString mWhere;
    bool mWholeRows = false;
    std::vector<Write> mWrites;
};
