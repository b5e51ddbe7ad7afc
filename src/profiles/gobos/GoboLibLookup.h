#pragma once

#include <QString>
#include <memory>
#include <optional>

class RecordSet;
class SQLiteDatabase;

// How a wheel position's item and a library gobo are matched, without any window: a
// gobo has ten pairs of a size text and a reference (pair n: SizeN, ReferenceN), a wheel
// has one size text. A size "fits" a wheel when it is not empty and occurs in the wheel's
// size text, letter case ignored. Every text reaches SQL only as a bound value.
namespace GoboLibLookup {

// The columns the lookups read: everything a match needs, never the picture.
QString LookupColumns();

// Row rule (pictures, title by reference): positions the set on its first row, in set
// order, that has a fitting size in any pair or a pair with a reference and no size.
// False, the set at its end, when no row qualifies.
bool ChooseRow(RecordSet& rows, const QString& wheelSize);

// Pair rule (reference by title, gobo drop) on the set's current row: the reference of the
// first pair whose size fits, else of the first pair with an empty size; none when all ten
// sizes are filled and none fits. The reference chosen may be empty.
std::optional<QString> ChoosePair(RecordSet& row, const QString& wheelSize);

// The title the library knows the item of that manufacturer and reference by, fitted to
// the wheel; empty when there is none. None when the library could not be read, so a
// caller can leave what it shows.
std::optional<QString> GetGoboNameFromReference(SQLiteDatabase* library, const QString& manufacturer, const QString& reference,
                                                const QString& wheelSize);
// The reference of the library gobo of that manufacturer and title for the wheel's size:
// the first row whose chosen pair has a reference; empty when none does or the library
// could not be read.
QString GetGoboReferenceFromName(SQLiteDatabase* library, const QString& manufacturer, const QString& title,
                                 const QString& wheelSize);
// The size text of wheel 1 to 3 of kind 1 gobo, 2 colour, 3 effect of the library
// profile of that name; empty for another kind or wheel, an unknown profile or a failure.
QString GetSize(SQLiteDatabase* profiles, const QString& profileName, int wheelType, int wheelNumber);

} // namespace GoboLibLookup
