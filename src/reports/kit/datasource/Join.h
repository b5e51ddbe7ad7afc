#pragma once

#include "common/OrderedJsonObject.h"
#include "reports/kit/sqlgen/SQLGeneratorRKT.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace SQLGeneratorRKT {
class JoinInfo;
}

namespace PAF_DatabaseKit {

// One join step of a relation: brings in Table on ForeignTable.ForeignColumn =
// Table.Column. Type tells which way the foreign key behind it runs (1 from
// ForeignTable to Table, 2 from Table to ForeignTable); any other Type makes
// the join inert.
class Join {
public:
    Join() = default;
    // From its stored object; missing members read as empty texts and 0.
    explicit Join(const QJsonObject& stored);

    QString Table;
    QString Column;
    QString ForeignTable;
    QString ForeignColumn;
    int64_t Type = 0;
    // The data source's database kind; never stored.
    SQLGeneratorRKT::eDatabaseType DatabaseType = SQLGeneratorRKT::eDatabaseType::Generic;

    // "Table On ForeignTable.ForeignColumn = Table.Column" (display only), or
    // empty for an inert join.
    QString GetJoin() const;
    // The table the join brings in; empty for an inert join.
    QString GetTable() const;
    // The generator's LEFT JOIN of this step, with DatabaseType copied into it
    // and its fields (the generic kind empties their encasement); null for an
    // inert join.
    std::shared_ptr<SQLGeneratorRKT::JoinInfo> GetJoinInfo() const;
    OrderedJsonObject ToJSON() const;

private:
    bool active() const { return Type == 1 || Type == 2; }
};

using JoinList = std::vector<std::shared_ptr<Join>>;

} // namespace PAF_DatabaseKit
