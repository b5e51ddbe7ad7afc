#pragma once

#include <QString>

#include <cstdint>

// One photo asked for and not yet arrived: where the coming picture belongs.
// The preset texts and numbers are kept for the failed-capture log line; no
// caller knows them yet, so they stay empty.
struct CTakePhotoRequest {
    enum Type : int64_t { kCue = 1, kPresetPreset = 2, kPresetChannel = 3, kTestShot = 4 };

    // When it was asked for, in seconds of the hub's monotonic clock.
    double TimeStamp = 0;
    int64_t PhotoType = 0;
    QString PresetType;
    QString PresetID;
    int64_t PresetChannel = 0;
    int64_t PresetFixture = 0;
    QString CueSequenceID;
    QString CueNumber;
    // The preset documentation entry of a preset or channel photo.
    QString DestinationUUID;
};
