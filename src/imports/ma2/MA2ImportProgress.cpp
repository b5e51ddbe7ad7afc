/*
 * Keeps the import's log lines in one mutex-guarded list that grows at the back, can take lines at
 * an earlier place, and is read by copy or emptied in one step.
 */
#include "imports/ma2/MA2ImportProgress.h"

#include <algorithm>
#include <cstddef>

namespace modMA2 {

void MA2ImportProgress::LogText(const QString& text, bool isError)
{
    std::lock_guard lock(mMutex);
    mLines.push_back({text, isError});
}

std::vector<MA2ImportProgress::Line> MA2ImportProgress::Lines() const
{
    std::lock_guard lock(mMutex);
    return mLines;
}

size_t MA2ImportProgress::LineCount() const
{
    std::lock_guard lock(mMutex);
    return mLines.size();
}

void MA2ImportProgress::InsertLines(size_t at, const std::vector<Line>& lines)
{
    std::lock_guard lock(mMutex);
    // A place past the end is cut back to the end: with 3 lines held, an `at` of 5 appends.
    mLines.insert(mLines.begin() + std::ptrdiff_t(std::min(at, mLines.size())), lines.begin(), lines.end());
}

std::vector<MA2ImportProgress::Line> MA2ImportProgress::TakeLines()
{
    std::lock_guard lock(mMutex);
    return std::exchange(mLines, {});
}

} // namespace modMA2
