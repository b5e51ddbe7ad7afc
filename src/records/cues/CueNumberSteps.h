#pragma once

#include <QString>
#include <memory>
#include <vector>

class SQLiteDatabase;

// Stepping through a sequence's cues by the numbers its tracked channel data
// holds (not its cue list): a cue that tracks nothing is never stepped to.
namespace CueNumberSteps {

// The sequence's distinct tracked cue numbers, lowest first; empty without a
// database, without rows, or when the query fails (logged).
std::vector<double> TrackedCueNumbers(const std::shared_ptr<SQLiteDatabase>& tracked, const QString& sequence);

// From a listed number to the next one, from a number between two listed ones
// to the higher; 0 (no step) on or above the last, below the first, and for
// an empty list.
double NextCue(const std::vector<double>& cues, double current);
// The mirror image: to the previous listed number, or from between two to the
// lower; 0 on or below the first, above the last, and for an empty list.
double PreviousCue(const std::vector<double>& cues, double current);

} // namespace CueNumberSteps
