#pragma once

#include "common/OrderedJsonObject.h"
#include "reports/kit/datasource/ForeignKey.h"
#include "reports/kit/datasource/Join.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace PAF_PathKit {
struct TableGraphSlot;
}

namespace PAF_DatabaseKit {

// The join path from a report's main table to one other table: one join per
// step, from the main table outwards. It searches the path in its schema's
// table graph (the one built last) and makes each step's join from the
// schema's own foreign-key list, which it holds, not a copy.
class Relations {
public:
    // From its stored object: "Name" and one join per element of "aroJoins";
    // a join element that is not an object raises an OrvException.
    Relations(const QJsonObject& stored, std::shared_ptr<ForeignKeyList> keys,
              std::shared_ptr<PAF_PathKit::TableGraphSlot> graph = nullptr);
    explicit Relations(std::shared_ptr<ForeignKeyList> keys, std::shared_ptr<PAF_PathKit::TableGraphSlot> graph = nullptr);

    QString Name;
    std::shared_ptr<ForeignKeyList> aroForeignKeys;
    JoinList aroJoins;

    // The join list itself, not a copy.
    JoinList& GetJoins() { return aroJoins; }
    // Appends the joins of the shortest chain of foreign keys from `fromTable`
    // to `toTable`; True when the relation then holds a join. Without a graph,
    // or when a name has no cell there, nothing is added.
    bool LazyLoadRelation(const QString& fromTable, const QString& toTable);
    OrderedJsonObject ToJSON() const;
    // A copy with copies of the joins, over another schema's keys and graph.
    std::shared_ptr<Relations> Clone(std::shared_ptr<ForeignKeyList> keys,
                                     std::shared_ptr<PAF_PathKit::TableGraphSlot> graph) const;

private:
    // One join per consecutive pair of `path` that a key links (the first key
    // either way); consumes the list from the front.
    void BuildJoinArray(QStringList& path);

    std::shared_ptr<PAF_PathKit::TableGraphSlot> mGraph;
};

using RelationsList = std::vector<std::shared_ptr<Relations>>;

} // namespace PAF_DatabaseKit
