#pragma once

#include "common/progress/ImportProgressState.h"

#include <QString>
#include <mutex>
#include <vector>

// What a grandMA3 import reports to its progress dialog: the status lines and
// bars (in `state`, which the dialog's timer reads) and the import log, each
// line with whether it reports an error, so the show's import log keeps the
// error lines when it logs only errors. Any thread writes; every call is guarded.
class MA3ImportProgress {
public:
    void SetLine1(const QString& text) { state.SetLine1(text); }
    void SetLine2(const QString& text) { state.SetLine2(text); }
    void SetLine3(const QString& text) { state.SetLine3(text); }
    void SetProgressMaximum(int64_t n) { state.SetProgressMaximum(n); }
    void SetProgressValue(int64_t n) { state.SetProgressValue(n); }
    void SetTotalProgressMaximum(int64_t n) { state.SetTotalProgressMaximum(n); }
    void SetTotalProgressValue(int64_t n) { state.SetTotalProgressValue(n); }
    // Adds one line to the shown log text and to the lines for the import log.
    void LogText(const QString& text, bool isError = false);

    struct Line {
        QString text;
        bool isError = false;
    };
    std::vector<Line> Lines() const;

    ImportProgressState state;

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines; // guarded by mMutex
};
