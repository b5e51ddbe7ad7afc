/*
 * Writes the SQL text of one field reference: a select-list entry, a where term or the qualified
 * name that joins, group terms and sort terms use. A table alias, once set, takes the place of the
 * table name in all of them. MakeWhere is the one method here that changes the object, as it
 * adjusts the comparison and the value before it writes them.
 */
#include "reports/kit/sqlgen/FieldInfo.h"

#include "platform/text/FwText.h"
#include "reports/kit/sqlgen/cInvalidValueException.h"

namespace SQLGeneratorRKT {

namespace {

QString clauseText(eClauseOp op)
{
    switch (op) {
    case eClauseOp::Equals: return QStringLiteral("=");
    // The three pattern comparisons share one operator; they differ only in where MakeWhere puts
    // the % in the value.
    case eClauseOp::Contains:
    case eClauseOp::StartsWith:
    case eClauseOp::EndsWith: return QStringLiteral("LIKE");
    case eClauseOp::GreaterThan: return QStringLiteral(">");
    case eClauseOp::GreaterThanOrEqual: return QStringLiteral(">=");
    case eClauseOp::LessThan: return QStringLiteral("<");
    case eClauseOp::LessThanOrEqual: return QStringLiteral("<=");
    case eClauseOp::NotEqual: return QStringLiteral("<>");
    case eClauseOp::IsNull: return QStringLiteral("IS NULL");
    case eClauseOp::IsNotNull: return QStringLiteral("IS NOT NULL");
    case eClauseOp::In: return QStringLiteral("IN");
    }
    return {};
}

} // namespace

FieldInfo::FieldInfo(const QString& tableName, const QString& fieldName, const QString& fieldAlias, const QString& sqlFunction)
    : FieldAlias(fieldAlias), FieldName(fieldName), SQLFunction(sqlFunction), TableName(tableName)
{}

QString FieldInfo::FullName() const
{
    // A table joined a second time is declared under its alias, so its columns have to be named
    // through that alias.
    const QString table = TableAlias.isEmpty() ? TableName : TableAlias;
    if (table.isEmpty())
        return QuoteName(FieldName);
    return QuoteName(table) + QLatin1Char('.') + QuoteName(FieldName);
}

QString FieldInfo::GetLogicOp() const
{
    switch (Where) {
    case eWhereClauseLogic::LogicAnd: return QStringLiteral("AND");
    case eWhereClauseLogic::LogicOr: return QStringLiteral("OR");
    }
    return {};
}

QString FieldInfo::MakeWhere(bool parenthesised)
{
    // A pattern search inside a value makes sense for text only, so Contains with the number 5
    // becomes a plain "= 5". Contains with no value also turns into Equals and is refused below,
    // while StartsWith and EndsWith turn no value into empty text, which ends as the pattern %.
    if (Clause == eClauseOp::Contains && Value.typeId() != QMetaType::QString)
        Clause = eClauseOp::Equals;
    else if (Clause == eClauseOp::StartsWith || Clause == eClauseOp::EndsWith)
        Value = QVariant(Value.toString());
    QString value;
    if (Clause == eClauseOp::In) {
        QStringList literals;
        for (const QVariant& v : InValues)
            literals << ValueLiteral(v, DatabaseType);
        value = QLatin1Char('(') + literals.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else {
        if (!Value.isValid())
            throw cInvalidValueException();
        // The pattern is written back into Value: StartsWith with Ab leaves Ab% there, and
        // EndsWith leaves %Ab.
        if (Clause == eClauseOp::Contains)
            Value = QVariant(QLatin1Char('%') + Value.toString() + QLatin1Char('%'));
        else if (Clause == eClauseOp::StartsWith)
            Value = QVariant(Value.toString() + QLatin1Char('%'));
        else if (Clause == eClauseOp::EndsWith)
            Value = QVariant(QLatin1Char('%') + Value.toString());
        if (Clause != eClauseOp::IsNull && Clause != eClauseOp::IsNotNull)
            value = ValueLiteral(Value, DatabaseType);
    }
    QStringList words;
    if (parenthesised)
        words << QStringLiteral("(");
    words << FullName() << clauseText(Clause);
    // The null tests leave the value empty; skipping it avoids a trailing space after IS NULL.
    if (!value.isEmpty())
        words << value;
    if (parenthesised)
        words << QStringLiteral(")");
    return words.join(QLatin1Char(' '));
}

// The result tells equal from different and gives no order, so it cannot serve for sorting.
int64_t FieldInfo::Operator_Compare(const FieldInfo* other) const
{
    if (!other)
        return -1;
    const bool equal = fw::TextEquals(TableName, other->TableName) && fw::TextEquals(FieldName, other->FieldName)
                       && fw::TextEquals(FieldAlias, other->FieldAlias) && fw::TextEquals(SQLFunction, other->SQLFunction);
    return equal ? 0 : -1;
}

QString FieldInfo::SQLFields(const QString&) const
{
    const QString table = TableAlias.isEmpty() ? TableName : TableAlias;
    QString text = QuoteName(table) + QLatin1Char('.') + QuoteName(FieldName);
    // The function goes around the qualified name and the alias stays outside it: COUNT on T.F
    // with the alias N gives COUNT(T.F) AS N, with the names quoted.
    if (!SQLFunction.isEmpty())
        text = SQLFunction + QLatin1Char('(') + text + QLatin1Char(')');
    if (!FieldAlias.isEmpty())
        text += QStringLiteral(" AS ") + QuoteName(FieldAlias);
    return text;
}

} // namespace SQLGeneratorRKT
