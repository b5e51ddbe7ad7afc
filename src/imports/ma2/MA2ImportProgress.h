#pragma once

#include "common/progress/ImportProgressState.h"
#include "imports/ImportLogSink.h"
#include "imports/ma2/MA2ParseSession.h"

#include <QString>
#include <mutex>
#include <utility>
#include <vector>

namespace modMA2 {

// What the grandMA2 import threads and parses report to the progress dialog:
// the three text lines and the bars (in `state`) and the log lines with their
// error flag. Workers write, the dialog's timer reads; every call is guarded.
class MA2ImportProgress : public IMA2ProgressTarget {
public:
    void SetProgressMaximum(int64_t maximum) override { state.SetProgressMaximum(maximum); }
    void SetProgressValue(int64_t value) override { state.SetProgressValue(value); }
    void LogText(const QString& text, bool isError) override;

    using Line = ImportLogLine;
    std::vector<Line> Lines() const;
    // How many lines were logged so far: the place of lines told later.
    size_t LineCount() const;
    // Lines that stand at `at` (a LineCount taken before), ahead of the lines
    // logged since: a line naming a removal is told where the removal was
    // asked for, once it is known to have gone in.
    void InsertLines(size_t at, const std::vector<Line>& lines);
    // The lines so far, leaving none.
    std::vector<Line> TakeLines();

    ImportProgressState state;

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines; // guarded by mMutex
};

} // namespace modMA2
