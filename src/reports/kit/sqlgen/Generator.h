#pragma once

#include "reports/kit/sqlgen/FieldInfo.h"
#include "reports/kit/sqlgen/JoinInfo.h"
#include "reports/kit/sqlgen/OrderBy.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class SQLiteDatabase;

namespace SQLGeneratorRKT {

using JoinList = std::vector<std::shared_ptr<JoinInfo>>;

// The builder of one SELECT statement: the selected fields and their tables,
// the joins, the where terms, the sort terms and a row limit, written by SQL()
// as lines ("SELECT", the fields, "FROM ", "WHERE ", "ORDER BY ", "LIMIT ")
// with ";" at the end. Not shared between threads.
class Generator {
public:
    // An SQLite database makes the statement's kind SQLite, else generic.
    explicit Generator(std::shared_ptr<SQLiteDatabase> db);

    eDatabaseType DatabaseType = eDatabaseType::Generic;
    std::shared_ptr<SQLiteDatabase> DB;

    // Registers the table, then adds the field unless an equal one is selected.
    void AddField(const QString& table, const QString& field, const QString& alias, const QString& sqlFunction);
    void AddOrderBy(const QString& table, const QString& field, bool descending);
    // Sets the row limit (a negative one counts as 0); a later call replaces it.
    void AddLimit(int64_t limit);
    // A where term with its comparison and logic, inside `leading` opening and
    // `trailing` closing brackets. The table is not registered.
    void AddSimpleWhere(const QString& table, const QString& field, const QVariant& value, eClauseOp clause,
                        eWhereClauseLogic logic, int64_t leading = 0, int64_t trailing = 0);
    // A where term that compares the field with a list of values (IN).
    void In(const QString& table, const QString& field, const QVariantList& values, eWhereClauseLogic logic, int64_t leading = 0,
            int64_t trailing = 0);
    // The distinct tables of the selected fields, in the order of their first field.
    QStringList GetTables() const;
    void SetJoinArray(JoinList joins);
    int64_t FieldCount() const { return int64_t(mFields.size()); }

    // The statement text. Brackets of the where terms that do not pair up (a
    // closing one with none open, or some left open) raise an OrvException, as
    // does a value without a text form.
    QString SQL();

private:
    QString fromText();
    QString whereText();

    std::vector<std::shared_ptr<FieldInfo>> mFields;
    QStringList mTables;
    JoinList mJoins;
    std::vector<std::shared_ptr<FieldInfo>> mWhere;
    std::vector<std::shared_ptr<OrderBy>> mOrderBy;
    std::optional<int64_t> mLimit;
};

} // namespace SQLGeneratorRKT
