#pragma once

#include "reports/kit/sqlgen/FieldInfo.h"

#include <memory>

namespace SQLGeneratorRKT {

// One join of a statement: brings in the table of Field2 on the condition
// Field1 = Field2.
class JoinInfo {
public:
    JoinInfo() = default;
    JoinInfo(std::shared_ptr<FieldInfo> field1, std::shared_ptr<FieldInfo> field2, eJoinType joinType);

    eDatabaseType DatabaseType = eDatabaseType::Generic;
    std::shared_ptr<FieldInfo> Field1;
    std::shared_ptr<FieldInfo> Field2;
    eJoinType JoinType = eJoinType::InnerJoin;

    // The join text; the first join of a statement names the table it starts
    // from before its keyword, and a joined table with an alias (Field2's
    // TableAlias) is declared "AS" that alias. Gives both fields the join's DatabaseType (and,
    // for the generic kind, an empty encasement). A join without both fields
    // raises the nil-object exception.
    QString MakeJoin(bool first);
};

} // namespace SQLGeneratorRKT
