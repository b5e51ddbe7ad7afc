#pragma once

#include "common/modAppGlobals.h"
#include "imports/ma3/MA3Field.h"

// The field dump of the grandMA3 import records.
namespace modIntrospection {

// Writes every field of the record that is not a list, in declared order, as
// "Property : <name> Type : <type> Value: <value>" to the debug log (always).
// Nothing for a null record.
template <typename Record>
void LogClassProperties(const Record* record)
{
    if (!record)
        return;
    for (const MA3Field& field : record->Fields()) {
        if (field.isList)
            continue;
        modAppGlobals::WriteDebugLog(QStringLiteral("Property : ") + QLatin1String(field.name) + QStringLiteral(" Type : ")
                                         + QLatin1String(field.typeName) + QStringLiteral(" Value: ") + field.value,
                                     true);
    }
}

} // namespace modIntrospection
