/*
 * Holds the latest dimmer level per channel and fixture pair; setting a pair again replaces its
 * earlier level.
 */
#include "imports/ma2/CMA2TrackedIntensity.h"

void CMA2TrackedIntensity::SetTrackedIntensity(int64_t channel, int64_t fixture, int64_t level)
{
    mTrackedIntensityDictionary.insert({channel, fixture}, level);
}

int64_t CMA2TrackedIntensity::GetTrackedIntensity(int64_t channel, int64_t fixture) const
{
    return mTrackedIntensityDictionary.value({channel, fixture}, 0);
}
