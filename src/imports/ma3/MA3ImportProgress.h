#pragma once

#include "common/progress/ImportProgressState.h"
#include "imports/ImportLogSink.h"

#include <QString>
#include <mutex>
#include <vector>

// What a grandMA3 import reports to its progress dialog: the status lines and
// bars and the log text (all in `state`, which the dialog's timer reads), and
// the log's lines with the error flag of each, which go to the show's import
// log when the import ends. The setters only store; any thread writes, every
// value is guarded.
class MA3ImportProgress {
public:
    void SetLine1(const QString& text) { state.SetLine1(text); }
    void SetLine2(const QString& text) { state.SetLine2(text); }
    void SetLine3(const QString& text) { state.SetLine3(text); }
    void SetProgressMaximum(int64_t n) { state.SetProgressMaximum(n); }
    void SetProgressValue(int64_t n) { state.SetProgressValue(n); }
    void SetTotalProgressMaximum(int64_t n) { state.SetTotalProgressMaximum(n); }
    void SetTotalProgressValue(int64_t n) { state.SetTotalProgressValue(n); }
    // Adds the text and a line end to the log text.
    void LogText(const QString& text) { logLine(text, false); }
    // The same for a line that says what of a file the show did not take (a
    // refused commit, a file kept out): it reaches a log of errors only too.
    void LogError(const QString& text) { logLine(text, true); }
    // The log's lines so far, with their error flags.
    std::vector<ImportLogLine> Lines() const;

    ImportProgressState state;

private:
    void logLine(const QString& text, bool isError);

    mutable std::mutex mMutex;
    std::vector<ImportLogLine> mLines; // guarded by mMutex
};
