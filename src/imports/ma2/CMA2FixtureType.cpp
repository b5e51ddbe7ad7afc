/*
 * Appends channel types to a fixture type's parallel lists, dropping nameless ones and any beyond
 * the limit.
 */
#include "imports/ma2/CMA2FixtureType.h"

#include "platform/text/FwText.h"

void CMA2FixtureType::AddParameter(const QString& name, const QString& feature, const QString& presetType,
                                   const QString& patchPart, const QString& isDimmer)
{
    if (name.isEmpty() || ParameterName.size() >= kMaxParameters)
        return;
    ParameterName << name;
    ParameterFeature << feature;
    ParameterPresetType << presetType;
    ParameterPatchPart.push_back(patchPart.isEmpty() ? 1 : fw::ValInt(patchPart));
    ParameterIsDimmer.push_back(fw::TextEquals(isDimmer, QStringLiteral("true")));
    // Taken from the list after the append, so the count cannot drift from it and stays unchanged
    // for dropped entries.
    NumParameters = ParameterName.size();
}
