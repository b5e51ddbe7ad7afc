#pragma once

#include "common/modAppGlobals.h"
#include "imports/ma3/MA3Field.h"

#include <cstring>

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
    // Called for every cue part of an export: each line is built in one buffer
    // instead of through a chain of temporary texts.
    QString line;
    for (const MA3Field& field : record->Fields()) {
        if (field.isList)
            continue;
        line.truncate(0);
        line.reserve(40 + qsizetype(std::strlen(field.name)) + field.value.size());
        line.append(u"Property : ");
        line.append(QLatin1String(field.name));
        line.append(u" Type : ");
        line.append(QLatin1String(field.typeName));
        line.append(u" Value: ");
        line.append(field.value);
        modAppGlobals::WriteDebugLog(line, true);
    }
}

} // namespace modIntrospection
