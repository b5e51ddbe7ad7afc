/*
 * Turns a path between two tables into an ordered list of joins. LazyLoadRelation takes the path
 * from the table graph, and BuildJoinArray looks for a foreign key between neighbours and records
 * which side owns it. The key list and the graph slot are shared through pointers, while the joins
 * belong to the relation and are copied by Clone.
 */
#include "reports/kit/datasource/Relations.h"

#include "platform/text/FwText.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

namespace PAF_DatabaseKit {

Relations::Relations(const QJsonObject& stored, std::shared_ptr<ForeignKeyList> keys,
                     std::shared_ptr<PAF_PathKit::TableGraphSlot> graph)
    : Name(JsonText(stored.value(QStringLiteral("Name")))), aroForeignKeys(std::move(keys)), mGraph(std::move(graph))
{
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("aroJoins")), QStringLiteral("aroJoins")))
        aroJoins.push_back(std::make_shared<Join>(JsonRecord(element, QStringLiteral("aroJoins"))));
}

Relations::Relations(std::shared_ptr<ForeignKeyList> keys, std::shared_ptr<PAF_PathKit::TableGraphSlot> graph)
    : aroForeignKeys(std::move(keys)), mGraph(std::move(graph))
{}

bool Relations::LazyLoadRelation(const QString& fromTable, const QString& toTable)
{
    // Read from the slot at this call, so a graph built later is seen; the copied pointer keeps it
    // alive during the search.
    const std::shared_ptr<PAF_PathKit::TableGraph> graph = mGraph ? mGraph->Graph : nullptr;
    if (graph) {
        const auto from = graph->value(fromTable);
        const auto to = graph->value(toTable);
        if (from && to) {
            QStringList path = PAF_PathKit::GetTablePath(from.get(), to.get());
            BuildJoinArray(path);
        }
    }
    return !aroJoins.empty();
}

// Table and Column of a join name the far side, b, whichever table owns the key. For the path
// Orders, Customers a key from Orders.CustID to Customers.ID gives Type 1 with Table Customers;
// the reverse path gives Type 2 with Table Orders.
void Relations::BuildJoinArray(QStringList& path)
{
    while (path.size() >= 2) {
        const QString& a = path[0];
        const QString& b = path[1];
        if (aroForeignKeys) {
            for (const auto& key : *aroForeignKeys) {
                if (!key)
                    continue;
                auto join = std::make_shared<Join>();
                if (fw::TextEquals(key->Table, a) && fw::TextEquals(key->ForeignTable, b)) {
                    join->Type = 1;
                    join->Table = key->ForeignTable;
                    join->Column = key->ForeignColumn;
                    join->ForeignTable = key->Table;
                    join->ForeignColumn = key->Column;
                } else if (fw::TextEquals(key->Table, b) && fw::TextEquals(key->ForeignTable, a)) {
                    join->Type = 2;
                    join->Table = key->Table;
                    join->Column = key->Column;
                    join->ForeignTable = key->ForeignTable;
                    join->ForeignColumn = key->ForeignColumn;
                } else {
                    continue;
                }
                aroJoins.push_back(std::move(join));
                break;
            }
        }
        // Done last, because a and b refer into the list. The second table becomes the first of
        // the next pair, also when no key linked this one.
        path.removeFirst();
    }
}

OrderedJsonObject Relations::ToJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("Name"), Name);
    OrderedJsonArray joins;
    for (const auto& join : aroJoins)
        joins.append(join->ToJSON());
    // An empty list is written as {} and not [], so a reader must accept both kinds.
    if (joins.isEmpty())
        o.insert(QStringLiteral("aroJoins"), OrderedJsonObject());
    else
        o.insert(QStringLiteral("aroJoins"), joins);
    return o;
}

std::shared_ptr<Relations> Relations::Clone(std::shared_ptr<ForeignKeyList> keys,
                                            std::shared_ptr<PAF_PathKit::TableGraphSlot> graph) const
{
    auto copy = std::make_shared<Relations>(std::move(keys), std::move(graph));
    copy->Name = Name;
    for (const auto& join : aroJoins)
        copy->aroJoins.push_back(join ? std::make_shared<Join>(*join) : nullptr);
    return copy;
}

} // namespace PAF_DatabaseKit
