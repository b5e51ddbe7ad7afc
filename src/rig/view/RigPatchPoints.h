#pragma once

#include <QString>
#include <cstdint>

class CDMXPatchEntry;
class IDocumentWindow;

// The patch points of the rig data view: which of them a fixture's profile
// has, and whether one overlaps another, tested with the footprint its patch
// cache entry holds. The list fill shows and tests an intensity, colour or
// beam point only when the profile has that unit; the address check tests
// every point by its footprint. Main thread only.
namespace RigPatchPoints {

enum Point : int64_t { Main = 0, Intensity = 1, Colour = 2, Beam = 3, Supply = 4 };
constexpr int kPointCount = 5;

// Whether the fixture's profile has the point (main and supply always do).
bool ProfileHasPoint(const QString& fixtureType, Point point);
// Whether the point overlaps another one in the document's occupancy; no
// entry or universe 0 never does.
bool Overlaps(const IDocumentWindow& doc, const QString& uuid, const CDMXPatchEntry* entry, Point point);

} // namespace RigPatchPoints
