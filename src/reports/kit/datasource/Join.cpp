/*
 * Turns one stored join step into display text, a table name or a LEFT JOIN object for the SQL
 * generator. The three getters share the test on Type, so an inert join gives an empty text or
 * null and callers must be ready for that. DatabaseType does not come from the stored object and
 * has to be set before GetJoinInfo is called, or the generic kind applies.
 */
#include "reports/kit/datasource/Join.h"

#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/sqlgen/JoinInfo.h"

namespace PAF_DatabaseKit {

Join::Join(const QJsonObject& stored)
    : Table(JsonText(stored.value(QStringLiteral("Table")))), Column(JsonText(stored.value(QStringLiteral("Column")))),
      ForeignTable(JsonText(stored.value(QStringLiteral("ForeignTable")))),
      ForeignColumn(JsonText(stored.value(QStringLiteral("ForeignColumn")))),
      Type(JsonInteger(stored.value(QStringLiteral("Type"))))
{}

QString Join::GetJoin() const
{
    if (!active())
        return {};
    // For Table "Customers", Column "Id", ForeignTable "Orders" and ForeignColumn "CustId" this
    // gives "Customers On Orders.CustId = Customers.Id".
    return Table + QStringLiteral(" On ") + ForeignTable + QLatin1Char('.') + ForeignColumn + QStringLiteral(" = ") + Table
           + QLatin1Char('.') + Column;
}

QString Join::GetTable() const { return active() ? Table : QString(); }

std::shared_ptr<SQLGeneratorRKT::JoinInfo> Join::GetJoinInfo() const
{
    if (!active())
        return nullptr;
    // The ForeignTable side goes first and the table being brought in second.
    auto field1 = std::make_shared<SQLGeneratorRKT::FieldInfo>(ForeignTable, ForeignColumn, QString(), QString());
    auto field2 = std::make_shared<SQLGeneratorRKT::FieldInfo>(Table, Column, QString(), QString());
    // The list holds copies of the shared pointers, so the changes reach the same two field
    // objects that are passed to JoinInfo below.
    for (const auto& field : {field1, field2}) {
        field->DatabaseType = DatabaseType;
        if (DatabaseType == SQLGeneratorRKT::eDatabaseType::Generic)
            field->EngineFieldEncasement.clear();
    }
    auto info = std::make_shared<SQLGeneratorRKT::JoinInfo>(field1, field2, SQLGeneratorRKT::eJoinType::LeftJoin);
    info->DatabaseType = DatabaseType;
    return info;
}

OrderedJsonObject Join::ToJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("Column"), Column);
    o.insert(QStringLiteral("ForeignColumn"), ForeignColumn);
    o.insert(QStringLiteral("ForeignTable"), ForeignTable);
    o.insert(QStringLiteral("Table"), Table);
    o.insert(QStringLiteral("Type"), qint64(Type));
    return o;
}

} // namespace PAF_DatabaseKit
