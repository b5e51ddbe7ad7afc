/*
 * Puts each line under one lock into both the dialog's text and the flagged list, so the two keep
 * the same order.
 */
#include "imports/ma3/MA3ImportProgress.h"

void MA3ImportProgress::logLine(const QString& text, bool isError)
{
    std::lock_guard lock(mMutex);
    state.LogText(text);
    mLines.push_back({text, isError});
}

std::vector<ImportLogLine> MA3ImportProgress::Lines() const
{
    std::lock_guard lock(mMutex);
    return mLines;
}
