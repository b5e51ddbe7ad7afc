#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

namespace PAF_DatabaseKit {

// One column of a table or view of a report's schema.
class FieldInfo {
public:
    FieldInfo() = default;
    // From its stored object; each of "TableName", "FieldName", "LumoType" and
    // "DBMSType" must be present, else KeyNotFoundException.
    explicit FieldInfo(const QJsonObject& stored);

    QString TableName;
    QString FieldName;
    // The kit's type name ("String", "Integer", "Double", "Timestamp", ...).
    QString LumoType;
    // The column type as the database declares it.
    QString DBMSType;

    // TableName "." FieldName.
    QString GetFullName() const { return TableName + QLatin1Char('.') + FieldName; }
    OrderedJsonObject ToJSON() const;
};

} // namespace PAF_DatabaseKit
