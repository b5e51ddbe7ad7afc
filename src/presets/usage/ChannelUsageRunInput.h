#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class CTrackedCueData;
class CTrackedCueList;
class SQLiteDatabase;

// Everything one channel usage run works from, captured on the main thread
// when the run starts: the run never reads the show window, its views or its
// preferences. A tracking rebuild replaces the window's tracked data and
// lists with new objects, so what a run holds stays whole until it ends.
struct ChannelUsageRunInput {
    std::shared_ptr<SQLiteDatabase> showDB;
    // Null while the show has no tracked cue data: every cue keeps its defaults.
    std::shared_ptr<CTrackedCueData> trackedData;
    std::shared_ptr<const std::vector<std::shared_ptr<const CTrackedCueList>>> trackedCueLists;
    int64_t consoleDataFormat = 0;
    QString consoleControlType;
    bool rigCheckIgnore = false;

    // The filter of the view at the press of "Process".
    int64_t fromChanFix = 0;
    int64_t toChanFix = 0;
    bool fixture = false;
    double fromCue = 0;
    double toCue = 0;
    QString cueList = QStringLiteral("All");
    bool ignoreUnused = false;
    bool showOnlyUnused = false;
    bool presetCheck = false;

    // Raised by Cancel; read before each pair.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
};
