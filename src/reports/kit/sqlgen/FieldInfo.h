#pragma once

#include "reports/kit/sqlgen/SQLGeneratorRKT.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

namespace SQLGeneratorRKT {

// One field reference of a statement: a selected field (with an optional
// alias and SQL function), a where term (with comparison, value, logic and the
// brackets around it), the field of a sort term or one side of a join
// condition. Used by one caller on one thread; writing text changes some of
// its fields (MakeWhere normalises Clause and Value).
class FieldInfo {
public:
    FieldInfo() = default;
    FieldInfo(const QString& tableName, const QString& fieldName, const QString& fieldAlias, const QString& sqlFunction);

    eClauseOp Clause = eClauseOp::Equals;
    eDatabaseType DatabaseType = eDatabaseType::Generic;
    // The kit's identifier encasement; a join of the generic kind empties it.
    // Names are always written as quoted SQL identifiers whatever it holds,
    // since names may come from a stored template.
    QString EngineFieldEncasement = QStringLiteral("'");
    QString FieldAlias;
    QString FieldName;
    QString SQLFunction;
    QString TableAlias;
    QString TableName;
    QVariant Value;
    eWhereClauseLogic Where = eWhereClauseLogic::LogicAnd;
    // Brackets opened before and closed after a where term.
    int64_t Leading = 0;
    int64_t Trailing = 0;
    // The values an In term compares with.
    QVariantList InValues;

    // The qualified name: table (or its alias) "." field; the field alone when
    // there is no table.
    QString FullName() const;
    // "AND", "OR", or empty for any other logic.
    QString GetLogicOp() const;
    // The where term's text, without its brackets; wrapped in "( " and " )"
    // when `parenthesised`. No value (whatever the comparison, except the
    // pattern comparisons, which take it as an empty text) or a value without
    // a text form raises cInvalidValueException.
    QString MakeWhere(bool parenthesised);
    // 0 when table, field, alias and SQL function equal the other's (letter
    // case ignored); -1 otherwise, also for none.
    int64_t Operator_Compare(const FieldInfo* other) const;
    // The select-list text: the quoted table (or its alias) and field, inside
    // the SQL function's brackets when there is one, and " AS " with the quoted
    // alias when there is one; the argument has no effect.
    QString SQLFields(const QString& encasement = QStringLiteral("'")) const;
};

} // namespace SQLGeneratorRKT
