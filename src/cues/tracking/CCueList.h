#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The cues of one imported sequence in stored order: each row's numeric cue
// number and its part text ("" for a whole cue, "1", "2" ... for parts). The
// main window keeps one per sequence and rebuilds them before every tracking
// pass; once published a list is only read.
class CCueList {
public:
    explicit CCueList(const QString& sequenceID) : SequenceID(sequenceID) {}

    QString SequenceID;
    // Parallel arrays: index i of both describes the same cue row.
    std::vector<double> CueNumberArray;
    QStringList CuePartArray;

    // Distinct cue numbers within [lower, upper]; the scan stops at the first
    // number above upper, and a leading cue 0 is never counted.
    int64_t CountCues(double lower, double upper) const;
    // The last entry's number in stored order; 0 for an empty list.
    double GetLastCueNumber() const;
    // The nearest earlier cue number below the given one (its own parts
    // skipped); the number itself when nothing smaller stands before it, 0
    // when it is not in the list. The last occurrence decides.
    double GetCueBefore(double number) const;
    // Index of the first entry with that number and part text; 0 when none.
    int64_t GetPointerForCue(double number, const QString& part) const;

private:
    [[maybe_unused]] int64_t mCuePointer = -1;
};
