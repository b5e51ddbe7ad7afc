/*
 * Joins cue texts and empties the preset lists.
 */
#include "cues/tracking/CPresetUse.h"

void CPresetUse::AddActiveCue(const QString& cue)
{
    if (ActiveInCues.isEmpty())
        ActiveInCues = cue;
    else
        ActiveInCues += QLatin1Char(';') + cue;
}

void CPresetUseList::ClearLists()
{
    // Looping over pointers clears the members themselves; a braced list of vectors would hold
    // copies.
    for (auto* list : {&UsedColourPresetList, &UnusedColourPresetList, &UsedPositionPresetList, &UnusedPositionPresetList,
                       &UsedGoboPresetList, &UnusedGoboPresetList, &UsedAllPresetList, &UnusedAllPresetList})
        list->clear();
}
