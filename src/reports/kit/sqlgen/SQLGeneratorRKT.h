#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// The report kit's SQL generator: a builder (Generator) that keeps the parts of
// one SELECT statement as items (FieldInfo, JoinInfo, OrderBy) and writes the
// text from them. Every name is written as a quoted SQL identifier and every
// value as an escaped literal, so names and values that come from a template
// or a user never change what the statement does.
namespace SQLGeneratorRKT {

// The kind of database a statement is written for.
enum class eDatabaseType : int64_t { Generic = 0, MySQL = 2, SQLite = 3 };

// The kind of a join, written as its keyword.
enum class eJoinType : int64_t { InnerJoin = 0, LeftJoin = 1, RightJoin = 2, FullJoin = 3 };

// The comparison of a where term. In compares with a list of values (Generator::In).
enum class eClauseOp : int64_t {
    Equals = 0,
    Contains = 1,
    GreaterThan = 2,
    GreaterThanOrEqual = 3,
    LessThan = 4,
    LessThanOrEqual = 5,
    NotEqual = 6,
    StartsWith = 7,
    EndsWith = 8,
    IsNull = 9,
    IsNotNull = 10,
    In = 11,
};

// How a where term is linked to the terms before it.
enum class eWhereClauseLogic : int64_t { LogicAnd = 0, LogicOr = 1 };

// The kind of statement a generator writes; SELECT is the only one.
enum class eStatementType : int64_t { Select = 0 };

// The line end of the statements: CR LF, one clause a line.
inline const QString kLineEnd = QStringLiteral("\r\n");

// The text escaped for a single-quoted literal of the kind: EscapeMySQL for
// MySQL, EscapeStandard for every other kind.
QString EscapeString(const QString& text, eDatabaseType kind);
// Every "'" doubled.
QString EscapeStandard(const QString& text);
// Backslashes doubled, then "'" and '"' each given a backslash.
QString EscapeMySQL(const QString& text);

// A name as a quoted SQL identifier: in double quotes, each double quote inside doubled.
QString QuoteName(const QString& name);

// The SQL literal of a value: numbers bare (a whole double without its
// fraction), Booleans as 1 or 0, dates as 'yyyy-MM-dd HH:mm:ss', every other
// value as its text escaped for `kind` between single quotes. A value without
// a text form (none, or a type that has none) raises cInvalidValueException.
QString ValueLiteral(const QVariant& value, eDatabaseType kind);

} // namespace SQLGeneratorRKT
