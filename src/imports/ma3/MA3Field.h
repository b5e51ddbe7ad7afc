#pragma once

#include <QString>
#include <cstdint>

// One field of a grandMA3 import record as the field dump lists it: its name,
// its type's name and its value as text; list fields carry no value and are
// skipped by the dump.
struct MA3Field {
    const char* name;
    const char* typeName;
    QString value;
    bool isList = false;

    static MA3Field Of(const char* name, const QString& v) { return {name, "String", v}; }
    static MA3Field Of(const char* name, bool v)
    {
        return {name, "Boolean", v ? QStringLiteral("True") : QStringLiteral("False")};
    }
    static MA3Field Of(const char* name, int64_t v) { return {name, "Int64", QString::number(v)}; }
    static MA3Field List(const char* name) { return {name, "List", QString(), true}; }
};
