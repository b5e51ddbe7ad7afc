#pragma once

#include "reports/kit/sqlgen/FieldInfo.h"
#include "reports/kit/sqlgen/JoinInfo.h"
#include "reports/kit/sqlgen/LimitOffset.h"
#include "reports/kit/sqlgen/OrderBy.h"
#include "reports/kit/sqlgen/TableInfo.h"

#include <QStringList>

#include <memory>
#include <vector>

class SQLiteDatabase;

namespace SQLGeneratorRKT {

using JoinList = std::vector<std::shared_ptr<JoinInfo>>;

// The builder of one SELECT statement: the selected fields and their tables,
// the joins, the where terms, the group and sort terms and a row limit,
// written by SQL() one clause a line ("SELECT", the fields, "FROM ", "WHERE ",
// "GROUP BY ", "ORDER BY ", "LIMIT "), lines ended by CR LF and ";" at the
// end. Every name is a quoted identifier, every value an escaped literal.
// Writing the text renames clashing aliases and gives a table joined a second
// time an alias, in the items themselves. Used by one caller on one thread.
class Generator {
public:
    // An SQLite database makes the statement's kind SQLite, else generic.
    explicit Generator(std::shared_ptr<SQLiteDatabase> db);

    eDatabaseType DatabaseType = eDatabaseType::Generic;
    std::shared_ptr<SQLiteDatabase> DB;
    // Any other kind gives the empty text.
    eStatementType StatementType = eStatementType::Select;

    // Registers the table, then adds the field unless an equal one is selected.
    void AddField(const QString& table, const QString& field, const QString& alias, const QString& sqlFunction);
    void AddGroupBy(const QString& table, const QString& field);
    // Sets the row limit (a negative one counts as 0); a later call replaces it.
    void AddLimit(int64_t limit);
    void AddOrderBy(const QString& table, const QString& field, bool descending);
    // A where term with its comparison and logic, inside `leading` opening and
    // `trailing` closing brackets. The table is not registered.
    void AddSimpleWhere(const QString& table, const QString& field, const QVariant& value, eClauseOp clause,
                        eWhereClauseLogic logic, int64_t leading = 0, int64_t trailing = 0);
    // A where term that compares the field with a list of values (IN).
    void In(const QString& table, const QString& field, const QVariantList& values, eWhereClauseLogic logic, int64_t leading = 0,
            int64_t trailing = 0);
    // Adds the table unless one of that name (letter case ignored) is there.
    void AddTable(const QString& name);

    void ClearFields() { aroFields.clear(); }
    void ClearGroups() { aroGroupBy.clear(); }
    // Empties the join list, which SetJoinArray shares with its caller.
    void ClearJoins();
    void ClearLimit() { moLimit.reset(); }
    void ClearOrderBy() { aroOrderBy.clear(); }
    void ClearTables() { aroTables.clear(); }
    void ClearWhere() { aroWhere.clear(); }

    int64_t FieldCount() const { return int64_t(aroFields.size()); }
    // Whether a selected field equals it (table, field, alias and function, letter case ignored).
    bool FieldExists(const FieldInfo& field) const;
    // The distinct tables of the selected fields, in the order of their first field.
    QStringList GetTables() const;
    // Makes the list the join list: the list itself, shared with the caller.
    void SetJoinArray(std::shared_ptr<JoinList> joins);
    void SetJoinArray(JoinList joins) { SetJoinArray(std::make_shared<JoinList>(std::move(joins))); }

    // The statement text. Where brackets that do not pair up (a closing one
    // with none open, or some left open) raise an OrvException with "The
    // report's filter has unbalanced brackets."; a value without a text form
    // raises cInvalidValueException.
    QString SQL() { return MakeStatement(); }

private:
    void CheckDuplicateAliasNames();
    void CheckForTableAliasRequirements();
    bool MakeEval(QString& from);
    QString MakeFieldNames();
    QString MakeGroupBy() const;
    QString MakeJoins();
    QString MakeLimit(bool trailing) const;
    QString MakeOrderBy() const;
    QString MakeStatement();
    QString MakeWhere();
    void Reset();

    std::vector<std::shared_ptr<FieldInfo>> aroFields;
    std::vector<std::shared_ptr<FieldInfo>> aroGroupBy;
    std::shared_ptr<JoinList> aroJoins = std::make_shared<JoinList>();
    std::vector<std::shared_ptr<OrderBy>> aroOrderBy;
    std::vector<std::shared_ptr<TableInfo>> aroTables;
    std::vector<std::shared_ptr<FieldInfo>> aroWhere;
    std::shared_ptr<LimitOffset> moLimit;
};

} // namespace SQLGeneratorRKT
