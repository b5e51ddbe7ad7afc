#pragma once

#include "common/progress/ImportProgressState.h"

#include <QString>

// What a grandMA3 import reports to its progress dialog: the status lines and
// bars and the log text (all in `state`, which the dialog's timer reads, and
// which goes to the show's import log in one piece when the import ends). The
// setters only store; any thread writes, `state` guards every value.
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
    void LogText(const QString& text) { state.LogText(text); }

    ImportProgressState state;
};
