/*
 * Fills a cue part's preset timings so that fade and delay, set in either order, meet in one entry
 * per group.
 */
#include "imports/ma3/CMA3CuePart.h"

namespace {

// The reference is to the shared object, not the vector's slot, so it survives later growth of the
// vector.
CMA3CuePartPresetTiming& entryFor(std::vector<std::shared_ptr<CMA3CuePartPresetTiming>>& timings, int64_t group)
{
    for (const auto& timing : timings)
        if (timing->PresetFeatureGroup == group)
            return *timing;
    auto added = std::make_shared<CMA3CuePartPresetTiming>();
    added->PresetFeatureGroup = group;
    timings.push_back(added);
    return *added;
}

} // namespace

void CMA3CuePart::SetPresetFade(int64_t presetFeatureGroup, const QString& fadeTime)
{
    entryFor(PresetTiming, presetFeatureGroup).FadeTime = fadeTime;
}

void CMA3CuePart::SetPresetDelay(int64_t presetFeatureGroup, const QString& delayTime)
{
    entryFor(PresetTiming, presetFeatureGroup).DelayTime = delayTime;
}
