#pragma once

#include "reports/kit/sqlgen/SQLGeneratorRKT.h"

namespace SQLGeneratorRKT {

// One table of a statement's FROM list.
class TableInfo {
public:
    TableInfo() = default;
    explicit TableInfo(const QString& name) : TableName(name) {}

    eDatabaseType DatabaseType = eDatabaseType::Generic;
    // Kept for the kit's callers; the name is written as a quoted identifier
    // whatever it holds, since table names come from stored templates.
    QString EngineFieldEncasement = QStringLiteral("'");
    QString TableName;

    // The table's name as a quoted SQL identifier.
    QString GetTableName() const { return QuoteName(TableName); }
};

} // namespace SQLGeneratorRKT
