#pragma once

#include "platform/runtime/WorkerThread.h"
#include "presets/analysis/AnalysisJobInput.h"

class SQLiteDatabase;

// The unused presets search: for every chosen preset type, the presets that
// no cue row of the chosen sequences names in a ParameterPreset slot (exact
// text), one line each to the job's line queue in ascending number order.
// It only reads the show. Each candidate is looked for in each sequence by
// one query; a matched preset is not looked for again. Progress through the
// worker base as in RedundentMovesThread; the user's Cancel is read after
// each candidate and sequence, a stop request ends the run at the next
// candidate. Each database error is shown through Prompts.
class UnusedPresetThread : public WorkerThread {
public:
    explicit UnusedPresetThread(AnalysisJobInput input) : mInput(std::move(input)) {}
    ~UnusedPresetThread() override { StopAndWait(); }

    const AnalysisJobInput& Input() const { return mInput; }
    bool Aborted() const { return mAborted.load(); }

    // Whether a cue row of the sequence names the preset in one of its 100
    // slots (exact text), by one query.
    static bool IsPresetNamedInSequence(SQLiteDatabase& db, const QString& presetName, const QString& sequence, bool& failed);

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("UnusedPresetThread"); }

private:
    AnalysisJobInput mInput;
    std::atomic<bool> mAborted{false};
};
