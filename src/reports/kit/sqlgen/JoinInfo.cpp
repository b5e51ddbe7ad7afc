/*
 * Writes one join of the FROM clause from its two fields. The text depends on Field2's TableAlias,
 * so Generator sets the aliases before it calls MakeJoin on each join in list order.
 */
#include "reports/kit/sqlgen/JoinInfo.h"

#include "platform/runtime/OrvException.h"

namespace SQLGeneratorRKT {

namespace {

QString joinKeyword(eJoinType type)
{
    switch (type) {
    case eJoinType::InnerJoin: return QStringLiteral("INNER JOIN");
    case eJoinType::LeftJoin: return QStringLiteral("LEFT JOIN");
    case eJoinType::RightJoin: return QStringLiteral("RIGHT JOIN");
    case eJoinType::FullJoin: return QStringLiteral("FULL JOIN");
    }
    return {};
}

} // namespace

JoinInfo::JoinInfo(std::shared_ptr<FieldInfo> field1, std::shared_ptr<FieldInfo> field2, eJoinType joinType)
    : Field1(std::move(field1)), Field2(std::move(field2)), JoinType(joinType)
{}

QString JoinInfo::MakeJoin(bool first)
{
    if (!Field1 || !Field2)
        throw NilObjectException(QStringLiteral("SQLGeneratorRKT.JoinInfo.MakeJoin"));
    Field1->DatabaseType = DatabaseType;
    Field2->DatabaseType = DatabaseType;
    if (DatabaseType == eDatabaseType::Generic) {
        Field1->EngineFieldEncasement.clear();
        Field2->EngineFieldEncasement.clear();
    }
    // FullName uses a table alias when one is set, so the condition and the AS part below name the
    // same table.
    const QString on = Field1->FullName() + QStringLiteral(" = ") + Field2->FullName();
    // A table joined a second time is named by its alias in the condition, so
    // the join declares that alias.
    QString joined = QuoteName(Field2->TableName);
    if (!Field2->TableAlias.isEmpty())
        joined += QStringLiteral(" AS ") + QuoteName(Field2->TableAlias);
    QString text = joinKeyword(JoinType) + QLatin1Char(' ') + joined + QStringLiteral(" ON ") + on;
    // Later joins continue the text of the first: Cue LEFT JOIN List ON Cue.ListId = List.Id
    // starts it, and the next adds only its own LEFT JOIN part.
    if (first)
        text = QuoteName(Field1->TableName) + QLatin1Char(' ') + text;
    return text;
}

} // namespace SQLGeneratorRKT
