#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

class RecordSet;

namespace PAF_DatabaseKit {

// One foreign key of a report's schema: read from the database, read from a
// template, or a relation the user entered by hand (ManualEntry).
class ForeignKey {
public:
    ForeignKey() = default;
    // From its stored object; missing members read as empty texts and False.
    // Name is taken as stored, not rebuilt.
    explicit ForeignKey(const QJsonObject& stored);
    // From the current row of a result with the columns "table_name",
    // "column_name", "foreign_table_name" and "foreign_column_name"; a missing
    // column raises the nil-object exception.
    explicit ForeignKey(RecordSet& row);
    // From "table.column -> foreigntable.foreigncolumn"; `manualEntry` has no
    // effect. A text without " -> ", or a side without ".", raises the
    // out-of-bounds exception once the names before it are set.
    ForeignKey(const QString& text, bool manualEntry);

    QString Table;
    QString Column;
    QString ForeignTable;
    QString ForeignColumn;
    // Table "." Column " = " ForeignTable "." ForeignColumn (display only).
    QString Name;
    bool ManualEntry = false;

    void CreateName();
    OrderedJsonObject ToJSON() const;
    std::shared_ptr<ForeignKey> Clone() const;
};

using ForeignKeyList = std::vector<std::shared_ptr<ForeignKey>>;

} // namespace PAF_DatabaseKit
