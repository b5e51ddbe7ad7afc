#pragma once

#include <QString>
#include <cstdint>

// One decoded MIDI show control message, as the decoder queues it. A plain
// value: the queue holds the only copy until the event timer takes it.
struct CMSCEvent {
    // MSC command numbers the program acts on.
    static constexpr int64_t kGo = 1;
    static constexpr int64_t kStop = 2;
    static constexpr int64_t kResume = 3;
    static constexpr int64_t kTimedGo = 4;
    // The device ID that addresses every receiver.
    static constexpr int64_t kAllCallID = 127;

    QString CueNumber;
    QString CueList;
    QString CuePath;
    int64_t Command = 0;
    int64_t DeviceID = 0;
    int64_t TimeStamp = 0;
    int64_t CommandFormat = 0;
    // TIMED_GO only: the time in tenths of a second.
    int64_t TimeCode = 0;
};
