#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CWheelLoad;

// Deletes a wheel load of the show. Do reads the stored row first (whatever the caller's
// object held) and stops when that read fails; undo inserts what was read under the same
// UUID. Fixtures naming the load and the show's gobos are left alone. A nil load makes
// every run do nothing.
class CmdDeleteLoad : public RecordCommand {
public:
    // Without a refresh the current show's load list is redisplayed.
    explicit CmdDeleteLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh = {});

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CWheelLoad> mLoad;
};
