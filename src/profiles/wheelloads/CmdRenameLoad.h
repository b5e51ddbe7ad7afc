#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CWheelLoad;

// Renames a stored wheel load: each run sets the name on the record and saves its row
// (inserting it again when it has gone). The old name is the one the load had when the
// command was built. Fixtures naming the load keep their text, as the caller decides.
class CmdRenameLoad : public RecordCommand {
public:
    // A nil load raises the nil-object exception. Without a refresh the current show's
    // load list is redisplayed.
    CmdRenameLoad(std::shared_ptr<CWheelLoad> load, const QString& newName, Refresh refresh = {});

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CWheelLoad> mLoad;
    QString mNewName;
    QString mOldName;

private:
    void store(const QString& name);
};
