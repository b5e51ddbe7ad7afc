#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// What the show's fixtures hold of one DMX system, read with the system's
// number bound. Main thread only (the show's connection).
namespace SystemUsage {

// The fixtures patched to the system; 0 when the show cannot be read.
int64_t FixtureCount(int64_t system);
// The universes the system's fixtures use, counted per kind of address
// (main, intensity, colour, beam): a universe two kinds name counts twice.
int64_t UniverseCount(int64_t system);
// The system's letter in the rig paperwork files: "A" to "F" for 1 to 6,
// "N/A" for any other number.
QString Letter(int64_t system);

// The six headings of a list of systems, and one system's row under them:
// number, name, letter, consoles (empty), universes and fixtures.
QStringList ListHeadings();
QStringList ListRow(int64_t system, const QString& name, int64_t universes, int64_t fixtures);

} // namespace SystemUsage
