/*
 * Gathers the attribute values of one cue item in parallel lists, capping each cue part separately
 * and ignoring letter case in part names.
 */
#include "imports/ma2/CMA2CueItem.h"

#include "records/cues/CMA2EffectCue.h"

bool CMA2CueItem::AddParameterData(const QString& name, const QString& value, const QString& presetID, const QString& presetName,
                                   std::shared_ptr<CMA2EffectCue> effect, const QString& part)
{
    const QString key = part.toLower();
    auto it = mPartCounts.begin();
    while (it != mPartCounts.end() && it->first != key)
        ++it;
    if (it == mPartCounts.end()) {
        mPartCounts.emplace_back(key, 0);
        it = mPartCounts.end() - 1;
    }
    if (it->second >= kMaxEntriesPerPart)
        return false;
    // Counted only once the cap check has passed, so a refused entry changes neither list nor
    // count; all six lists must grow together here, or index k stops meaning one value.
    ++it->second;
    ParameterNameArray << name;
    ParameterValueArray << value;
    ParameterPresetIDArray << presetID;
    ParameterPresetNameArray << presetName;
    ParameterPartArray << part;
    ParameterEffectDataArray.push_back(std::move(effect));
    return true;
}

int64_t CMA2CueItem::GetNumParts(QStringList& parts) const
{
    // Texts already in the caller's list count as seen and are included in the length returned.
    for (const QString& part : ParameterPartArray)
        if (!parts.contains(part, Qt::CaseInsensitive))
            parts << part;
    return parts.size();
}
