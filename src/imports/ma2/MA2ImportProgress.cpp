#include "imports/ma2/MA2ImportProgress.h"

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

std::vector<MA2ImportProgress::Line> MA2ImportProgress::TakeLines()
{
    std::lock_guard lock(mMutex);
    return std::exchange(mLines, {});
}

} // namespace modMA2
