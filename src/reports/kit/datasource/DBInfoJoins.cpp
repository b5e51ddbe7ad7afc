// DBInfo: joins from a main table to the tables a report uses.
#include "reports/kit/datasource/DBInfo.h"

#include "platform/text/FwText.h"
#include "reports/kit/sqlgen/JoinInfo.h"

namespace PAF_DatabaseKit {

namespace {

bool sameField(const std::shared_ptr<SQLGeneratorRKT::FieldInfo>& a, const std::shared_ptr<SQLGeneratorRKT::FieldInfo>& b)
{
    // Two missing fields count as equal and a missing one never equals a present one, so the
    // comparison below always has two objects to work on.
    if (!a || !b)
        return !a && !b;
    return a->Operator_Compare(b.get()) == 0;
}

// This is the key FindRelation looks for: main table "Orders" and table "Customers" give
// "Orders_Customers".
QString relationName(const QString& mainTable, const QString& table) { return mainTable + QLatin1Char('_') + table; }

} // namespace

std::shared_ptr<Relations> DBInfo::FindRelation(const QString& name) const
{
    for (const auto& relation : aroRelations)
        if (relation && fw::TextEquals(relation->Name, name))
            return relation;
    return nullptr;
}

// Both ends have to match in the same order. The same pair of fields with Field1 and Field2
// swapped counts as a different join.
bool DBInfo::FindJoin(const SQLGeneratorRKT::JoinList& joins, const SQLGeneratorRKT::JoinInfo& join)
{
    for (const auto& existing : joins)
        if (existing && sameField(existing->Field1, join.Field1) && sameField(existing->Field2, join.Field2))
            return true;
    return false;
}

QStringList DBInfo::BuildJoinArray(QStringList& tables)
{
    QStringList texts;
    // Each pass links the first two names and then drops the first: A, B, C gives A with B, then B
    // with C, and leaves just C in the caller's list. A pair without a key adds no text, so the
    // result can be shorter than the number of pairs.
    while (tables.size() >= 2) {
        const QString a = tables[0];
        const QString b = tables[1];
        for (const auto& key : *aroForeignKeys) {
            if (fw::TextEquals(key->Table, a) && fw::TextEquals(key->ForeignTable, b)) {
                texts << key->ForeignTable + QStringLiteral(" On ") + key->Name;
                break;
            }
            // The key runs against the direction of the chain here, so the condition is spelled
            // out from its columns instead of taken from its name.
            if (fw::TextEquals(key->Table, b) && fw::TextEquals(key->ForeignTable, a)) {
                texts << key->Table + QStringLiteral(" On ") + key->ForeignTable + QLatin1Char('.') + key->ForeignColumn
                             + QStringLiteral(" = ") + key->Table + QLatin1Char('.') + key->Column;
                break;
            }
        }
        tables.removeFirst();
    }
    return texts;
}

SQLGeneratorRKT::JoinList DBInfo::BuildJoinInfoArray(const QString& mainTable, const QStringList& tables)
{
    SQLGeneratorRKT::JoinList result;
    // FindRelation searches this list, so it has to start empty for a repeated name to mean a
    // table repeated within this call.
    aroRelations.clear();
    for (const QString& table : tables) {
        if (fw::TextEquals(table, mainTable))
            continue;
        const QString name = relationName(mainTable, table);
        if (FindRelation(name))
            continue; // a table listed twice is joined once
        auto relation = std::make_shared<Relations>(aroForeignKeys, mGraph);
        relation->Name = name;
        if (!relation->LazyLoadRelation(mainTable, table)) {
            // The other tables still get their joins; only this one is missing.
            sErr = QStringLiteral("Could not find relation info for ") + mainTable + QStringLiteral(" and ") + table;
            continue;
        }
        aroRelations.push_back(relation);
        for (const auto& join : relation->GetJoins()) {
            join->DatabaseType = mDatabaseType;
            auto info = join->GetJoinInfo();
            // Paths to different tables can share steps: A-B-C and A-B-D both bring the join of A
            // and B, which is kept once.
            if (info && !FindJoin(result, *info))
                result.push_back(std::move(info));
        }
    }
    return result;
}

QString DBInfo::BuildJoins(const QString& mainTable, const QStringList& tables)
{
    aroRelations.clear();
    QStringList lines;
    QStringList used;
    for (const QString& table : tables) {
        const QString name = relationName(mainTable, table);
        std::shared_ptr<Relations> relation = FindRelation(name);
        if (!relation) {
            relation = std::make_shared<Relations>(aroForeignKeys, mGraph);
            relation->Name = name;
            if (!relation->LazyLoadRelation(mainTable, table)) {
                sErr = QStringLiteral("Could not find relation info for ") + mainTable + QStringLiteral(" and ") + table;
                // The lines gathered before the failure are still returned, so sErr is what tells
                // a partial text from a complete one.
                break;
            }
        }
        aroRelations.push_back(relation);
        for (const auto& join : relation->GetJoins()) {
            const QString joined = join->GetTable();
            const QString text = join->GetJoin();
            // The list holds joined table names as well as join texts. A table that is already
            // joined gets no second line, even when another path would join it with a different
            // text.
            if (used.contains(joined, Qt::CaseInsensitive))
                continue;
            used << joined;
            if (!used.contains(text, Qt::CaseInsensitive)) {
                used << text;
                lines << QStringLiteral(" Inner Join ") + text;
            }
        }
    }
    return lines.join(fw::EndOfLine());
}

} // namespace PAF_DatabaseKit
