#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class CConsolePatch;

// How each console's patch points are written into the Patch table and read
// back: "universe.address" (grandMA1, grandMA3), "universe/address" or an
// absolute slot (Eos), absolute slots joined by blanks (grandMA2), and
// separate universe and address texts (Hog 4, Vx76).
namespace ConsolePatchNotation {

// The show's console data formats.
enum ConsoleFormat : int64_t {
    kGrandMA1 = 1,
    kWholeHog2 = 2,
    kEos = 3,
    kGrandMA2 = 4,
    kHog4 = 5,
    kVx76 = 6,
    kGrandMA3 = 7,
};

constexpr int64_t kSlotsPerUniverse = 512;

// Universe and address 0 mean "not patched".
struct PatchPoint {
    int64_t universe = 0;
    int64_t address = 0;
    bool IsPatched() const { return universe > 0 && address > 0; }
    bool operator==(const PatchPoint&) const = default;
};

// Slot n counts from 1 across universes: (universe - 1) * 512 + address.
PatchPoint FromAbsoluteSlot(int64_t slot);
int64_t ToAbsoluteSlot(const PatchPoint& point);

// "2.17"; a text without "." is no patch point.
PatchPoint ReadDotted(const QString& text);
QString WriteDotted(const PatchPoint& point);
// "2/17", else one absolute slot number.
PatchPoint ReadEos(const QString& text);
QString WriteEos(const PatchPoint& point);
// Absolute slots joined by one blank; the first one is the patch point.
PatchPoint ReadGrandMA2(const QString& text);
QString JoinGrandMA2(const QStringList& addressTexts);
// Leading number of each text; "1,2" reads as address 1.
PatchPoint ReadSeparate(const QString& universeText, const QString& addressText);
// The whole-document Vx76 import joins several addresses of one kind with ",".
QString JoinVx76(const QStringList& addressTexts);

// The main patch point of an entry as the rig update of that console reads it:
// DMXAddress for grandMA1/2/3 and Eos (and any other format, as grandMA1),
// the control point for Hog 4 and Vx76.
PatchPoint ReadMainPatchPoint(int64_t consoleFormat, const CConsolePatch& entry);
// The separate intensity point (Hog 4, Vx76); none for other consoles.
PatchPoint ReadIntensityPatchPoint(int64_t consoleFormat, const CConsolePatch& entry);

} // namespace ConsolePatchNotation
