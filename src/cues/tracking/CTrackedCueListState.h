#pragma once

#include "cues/tracking/CTrackedCueState.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;

// One channel or fixture followed through one sequence's cue list, in memory,
// for the channel usage analysis: one cue state per cue, in the order the cues
// were added (the caller adds them in ascending cue order), and the carrying
// of one cue's state over the cues after it. Used on one thread.
class CTrackedCueListState {
public:
    // `consoleDataFormat` decides which cue numbers are taken (grandMA2 data
    // take every one, other data none at or below 0); `showDB` is handed to
    // the cue states for their effect lookups.
    CTrackedCueListState(const QString& sequenceID, int64_t channel, int64_t fixture, int64_t consoleDataFormat,
                         std::shared_ptr<SQLiteDatabase> showDB = {});
    ~CTrackedCueListState();
    CTrackedCueListState(const CTrackedCueListState&) = delete;
    CTrackedCueListState& operator=(const CTrackedCueListState&) = delete;

    QString SequenceID;
    std::vector<std::unique_ptr<CTrackedCueState>> CueArray;
    int64_t Channel = 0;
    int64_t Fixture = 0;

    // Appends a state for the cue unless its number is refused or already
    // listed; the parts of one cue share the first part's state.
    void AddCue(double cueNumber, int64_t part);
    // The state of that exact cue number, or null.
    CTrackedCueState* GetCue(double cueNumber) const;
    // Copies the state's tracked values into every state from its own cue up
    // to `cueNumber`, both included; nothing when either is missing or the cue
    // lies before the state's. A null state fails under the method's name.
    void TrackToCue(const CTrackedCueState* state, double cueNumber);
    // The same up to the last cue; nothing when the state is the last one.
    void TrackToEnd(const CTrackedCueState* state);

private:
    // -1 when the cue is not listed.
    int64_t indexOf(double cueNumber) const;
    static void copyInto(const CTrackedCueState& from, CTrackedCueState& to);

    int64_t mConsoleDataFormat;
    std::shared_ptr<SQLiteDatabase> mShowDB;
    QHash<double, size_t> mIndex; // cue number -> place in CueArray
};
