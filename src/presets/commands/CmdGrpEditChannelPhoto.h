#pragma once

#include "commands/CommandGroupBase.h"

#include <cstdint>

// The channel photo changes of one user action as one undoable step. After
// its children, each way alike, the channel rows of its preset are reloaded
// (of the preset shown when no preset was set) and the swap-out view once.
class CmdGrpEditChannelPhoto : public CommandGroupBase {
public:
    explicit CmdGrpEditChannelPhoto(const QString& actionText);

    // Both overwrite: the values set last are the ones refreshed with.
    void SetPresetUUID(const QString& uuid) { mPresetUUID = uuid; }
    void SetPhotoNumber(int64_t photoNumber) { mPhotoNumber = photoNumber; }

    void Execute() override;
    void Unexecute() override;

private:
    void run(bool forward);

    QString mPresetUUID;
    int64_t mPhotoNumber = 0;
};
