#pragma once

#include "common/modAppGlobals.h"
#include "imports/ma3/MA3Field.h"

#include <QString>
#include <unordered_map>

// The field dump of the grandMA3 import records.
namespace modIntrospection {

// "Property : <name> Type : <type> Value: " for a field, made once per thread.
// Field names and type names are literals, so their addresses name them.
inline const QString& LinePrefix(const MA3Field& field)
{
    struct Key {
        const char* name;
        const char* typeName;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.name) ^ (std::hash<const void*>()(k.typeName) << 1);
        }
    };
    thread_local std::unordered_map<Key, QString, KeyHash> prefixes;
    QString& prefix = prefixes[Key{field.name, field.typeName}];
    if (prefix.isEmpty())
        prefix = QStringLiteral("Property : ") + QLatin1String(field.name) + QStringLiteral(" Type : ")
                 + QLatin1String(field.typeName) + QStringLiteral(" Value: ");
    return prefix;
}

// Writes every field of the record that is not a list, in declared order, as
// "Property : <name> Type : <type> Value: <value>" to the debug log (always).
// Nothing for a null record.
template <typename Record>
void LogClassProperties(const Record* record)
{
    if (!record)
        return;
    // Called for every cue part of an export: each line is its field's prefix,
    // made once, and the value, in one buffer.
    for (const MA3Field& field : record->Fields()) {
        if (field.isList)
            continue;
        const QString& prefix = LinePrefix(field);
        QString line;
        line.reserve(prefix.size() + field.value.size());
        line.append(prefix);
        line.append(field.value);
        modAppGlobals::WriteDebugLog(line, true);
    }
}

} // namespace modIntrospection
