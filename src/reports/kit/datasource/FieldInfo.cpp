/*
 * Converts a schema column to and from its stored JSON object. ToJSON writes the same four keys
 * that the constructor demands, so a key renamed in one place must be renamed in the other.
 */
#include "reports/kit/datasource/FieldInfo.h"

#include "reports/kit/datasource/PAF_DatabaseKit.h"

namespace PAF_DatabaseKit {

namespace {

// Presence alone is checked: a member stored as null passes and reads as the empty text.
QString required(const QJsonObject& stored, const QString& key) { return JsonText(RequiredMember(stored, key)); }

} // namespace

FieldInfo::FieldInfo(const QJsonObject& stored)
    : TableName(required(stored, QStringLiteral("TableName"))), FieldName(required(stored, QStringLiteral("FieldName"))),
      LumoType(required(stored, QStringLiteral("LumoType"))), DBMSType(required(stored, QStringLiteral("DBMSType")))
{}

OrderedJsonObject FieldInfo::ToJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("TableName"), TableName);
    o.insert(QStringLiteral("FieldName"), FieldName);
    o.insert(QStringLiteral("LumoType"), LumoType);
    o.insert(QStringLiteral("DBMSType"), DBMSType);
    return o;
}

} // namespace PAF_DatabaseKit
