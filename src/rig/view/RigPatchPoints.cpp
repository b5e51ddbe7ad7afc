/*
 * Answers two questions about a fixture's patch points: whether its profile has the point, and
 * whether the point's addresses overlap others. The second picks one footprint out of the patch
 * entry and leaves the comparison to the document.
 */
#include "rig/view/RigPatchPoints.h"

#include "commands/IDocumentWindow.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/patch/CDMXPatchEntry.h"

namespace RigPatchPoints {

bool ProfileHasPoint(const QString& fixtureType, Point point)
{
    switch (point) {
    case Intensity: return ProfileCacheTools::GetProfileHasExternalDimmer(fixtureType);
    case Colour: return ProfileCacheTools::GetProfileHasExternalColour(fixtureType);
    case Beam: return ProfileCacheTools::GetProfileHasExternalBeam(fixtureType);
    default: return true;
    }
}

bool Overlaps(const IDocumentWindow& doc, const QString& uuid, const CDMXPatchEntry* entry, Point point)
{
    if (!entry)
        return false;
    // The zeros matter: a point value outside the five cases leaves the universe at 0 and so ends
    // in the "no overlap" answer below.
    int64_t universe = 0, address = 0, count = 0;
    switch (point) {
    case Main: universe = entry->mUniverse, address = entry->mStartDMXAddress, count = entry->mNumChannels; break;
    case Intensity:
        universe = entry->mIntensityUniverse, address = entry->mIntensityStartAddress, count = entry->mIntensityNumChannels;
        break;
    case Colour:
        universe = entry->mColourUniverse, address = entry->mColourStartAddress, count = entry->mColourNumChannels;
        break;
    case Beam: universe = entry->mBeamUniverse, address = entry->mBeamStartAddress, count = entry->mBeamNumChannels; break;
    case Supply:
        universe = entry->mSupplyUniverse, address = entry->mSupplyStartAddress, count = entry->mSupplyNumChannels;
        break;
    }
    // Tested before the document is asked, so an unpatched point is not compared with anything.
    if (universe <= 0)
        return false;
    return doc.IsDMXAddressOverlapping(uuid, entry->mSystem, universe, address, count, point);
}

} // namespace RigPatchPoints
