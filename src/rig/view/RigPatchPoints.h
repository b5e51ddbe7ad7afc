#pragma once

#include <QString>
#include <cstdint>

class CDMXPatchEntry;
class IDocumentWindow;

// The one overlap rule of the rig data view, shared by the list fill and the
// address check so that a cell never changes colour between the two: a patch
// point is tested with the footprint its patch cache entry holds, and an
// intensity, colour or beam point only when the fixture's profile has that
// unit. Main thread only.
namespace RigPatchPoints {

enum Point : int64_t { Main = 0, Intensity = 1, Colour = 2, Beam = 3, Supply = 4 };
constexpr int kPointCount = 5;

// Whether the fixture's profile has the point (main and supply always do).
bool ProfileHasPoint(const QString& fixtureType, Point point);
// Whether the point overlaps another one in the document's occupancy; no
// entry, universe 0 or a profile without the unit never does.
bool Overlaps(const IDocumentWindow& doc, const QString& uuid, const CDMXPatchEntry* entry, const QString& fixtureType,
              Point point);

} // namespace RigPatchPoints
