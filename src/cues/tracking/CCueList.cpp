/*
 * Answers lookups on a sequence's cue rows by scanning them in stored order and comparing numbers
 * as exact doubles.
 */
#include "cues/tracking/CCueList.h"

#include <algorithm>

int64_t CCueList::CountCues(double lower, double upper) const
{
    int64_t count = 0;
    double previous = 0;
    for (double v : CueNumberArray) {
        // Only adjacent repeats are skipped, so a cue's parts must stand together: 1, 2, 2, 3
        // within 1 to 2 counts 2.
        if (v != previous && lower <= v && v <= upper)
            ++count;
        previous = v;
        if (v > upper)
            break;
    }
    return count;
}

double CCueList::GetLastCueNumber() const { return CueNumberArray.empty() ? 0.0 : CueNumberArray.back(); }

double CCueList::GetCueBefore(double number) const
{
    double result = 0;
    for (size_t i = 0; i < CueNumberArray.size(); ++i) {
        if (CueNumberArray[i] != number)
            continue;
        result = number;
        // Testing before the decrement lets j reach 0 without the unsigned index wrapping.
        for (size_t j = i; j-- > 0;) {
            if (CueNumberArray[j] < number) {
                result = CueNumberArray[j];
                break;
            }
        }
    }
    return result;
}

int64_t CCueList::GetPointerForCue(double number, const QString& part) const
{
    // The shorter array bounds the scan, keeping both lookups in range.
    const size_t n = std::min(CueNumberArray.size(), size_t(CuePartArray.size()));
    for (size_t i = 0; i < n; ++i)
        if (CueNumberArray[i] == number && CuePartArray.at(qsizetype(i)).compare(part, Qt::CaseInsensitive) == 0)
            return int64_t(i);
    return 0;
}
