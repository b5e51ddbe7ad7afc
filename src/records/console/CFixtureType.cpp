/*
 * Maps a fixture type to its columns and packs its parameter names into one text column, from
 * which they are split again on demand.
 */
#include "records/console/CFixtureType.h"

KE_FIELD_TABLE(CFixtureType)
{
    f.uuid();
    f.text("FixtureTypeName", &CFixtureType::FixtureTypeName);
    f.text("FixtureTypeMode", &CFixtureType::FixtureTypeMode);
    f.int64("FixtureTypeIndex", &CFixtureType::FixtureTypeIndex);
    f.int64("NumParameters", &CFixtureType::NumParameters);
    f.text("ParameterNames", &CFixtureType::ParameterNames);
    f.int64("PatchPointFixture", &CFixtureType::PatchPointFixture);
    f.int64("PatchPointIntensity", &CFixtureType::PatchPointIntensity);
    f.int64("PatchPointColour", &CFixtureType::PatchPointColour);
    f.int64("PatchPointBeam", &CFixtureType::PatchPointBeam);
    f.int64("PatchPointSupply", &CFixtureType::PatchPointSupply);
    f.int64("NumPatchPoints", &CFixtureType::NumPatchPoints);
    f.text("FixtureTypeShortName", &CFixtureType::FixtureTypeShortName);
}

// The names "Dim" and "Pan" become one text with a TAB between them. TAB is the only separator, so
// a name must not hold one.
void CFixtureType::AddParameterNames(const QStringList& names) { ParameterNames = names.join(QChar(9)); }

void CFixtureType::GetParameterNames(QStringList& names) const
{
    // Splitting an empty text would give a list of one empty name, not an empty list.
    if (ParameterNames.isEmpty())
        return;
    names = ParameterNames.split(QChar(9));
}
