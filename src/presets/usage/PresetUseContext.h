#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class CTrackedCueData;
class SQLiteDatabase;

// What one run of the preset use queries works from, taken on the main thread
// when the run starts: the queries never read the show window, its views or
// its preferences record from their own thread.
struct PresetUseContext {
    std::shared_ptr<SQLiteDatabase> showDB;
    // Null while the show has no tracked cue data: every query answers UseNone.
    std::shared_ptr<CTrackedCueData> trackedData;
    int64_t consoleDataFormat = 0;
    // The document preferences the queries read.
    bool rigCheckIgnore = false;
    bool rigCheckWholeSequence = false;
    QString rigCheckSequence;
    double rigCheckFromCue = 0;
    double rigCheckToCue = 0;
    // Raised to stop the run; every loop of the queries checks it. Null: never stops.
    std::shared_ptr<std::atomic<bool>> cancel;
};
