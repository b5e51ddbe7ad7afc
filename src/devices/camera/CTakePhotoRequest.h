#pragma once

#include <QString>

#include <memory>

#include <cstdint>

class SQLiteDatabase;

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
    // The show it was asked in: a photo arriving once that show has closed
    // (or another is open) must not land in an entry of the same UUID there.
    std::weak_ptr<SQLiteDatabase> Show;
    bool AskedInShow = false;
};
