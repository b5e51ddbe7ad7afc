#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <functional>
#include <memory>

class CWheelLoad;

// Adds a wheel load to the show: do inserts the row and brings the load's gobos from the
// library into the show (also after a failed insert), undo deletes the row, redo inserts
// it again under the same UUID. Gobos brought in stay on undo. A nil load makes every
// run do nothing.
class CmdAddLoad : public RecordCommand {
public:
    using CopyGobos = std::function<void(const CWheelLoad&)>;

    // Without a refresh the current show's load list is redisplayed; without a copy the
    // current show takes the load's gobos.
    explicit CmdAddLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh = {}, CopyGobos copyGobos = {});

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CWheelLoad> mLoad;

private:
    CopyGobos mCopyGobos;
};
