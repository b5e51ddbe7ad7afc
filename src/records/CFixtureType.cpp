/*
 * Keeps a fixture type's parameter names as one tab-separated text and lists the record's fields
 * with their kinds.
 */
#include "records/CFixtureType.h"

void CFixtureType::AddParameterNames(const QStringList& names)
{
    // Replaces the whole text; NumParameters stays as it was.
    ParameterNames = names.join(QChar(9));
}

void CFixtureType::GetParameterNames(QStringList& names) const
{
    // Splitting an empty text would give one empty name, so the caller's list is left unchanged
    // instead.
    if (ParameterNames.isEmpty())
        return;
    names = ParameterNames.split(QChar(9));
}

QList<QPair<QString, QString>> CFixtureType::DeclaredFields()
{
    return {{"UUID", "String"},           {"FixtureTypeName", "String"},     {"FixtureTypeMode", "String"},
            {"FixtureTypeIndex", "Int64"}, {"NumParameters", "Int64"},        {"ParameterNames", "String"},
            {"PatchPointFixture", "Int64"}, {"PatchPointIntensity", "Int64"}, {"PatchPointColour", "Int64"},
            {"PatchPointBeam", "Int64"},   {"PatchPointSupply", "Int64"},     {"NumPatchPoints", "Int64"},
            {"FixtureTypeShortName", "String"}};
}
