#pragma once

#include "reports/kit/sqlgen/FieldInfo.h"

#include <memory>

namespace SQLGeneratorRKT {

// One sort term of a statement.
class OrderBy {
public:
    OrderBy() = default;
    OrderBy(std::shared_ptr<FieldInfo> field, bool descending) : Descending(descending), Field(std::move(field)) {}

    eDatabaseType DatabaseType = eDatabaseType::Generic;
    bool Descending = false;
    std::shared_ptr<FieldInfo> Field;

    // The field's qualified name, then " DESC" when descending; a term without
    // a field raises the nil-object exception.
    QString GetOrderBy() const;
};

} // namespace SQLGeneratorRKT
