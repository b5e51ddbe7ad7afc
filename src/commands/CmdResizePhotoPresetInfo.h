#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// Replaces the photos of one preset documentation entry by the resized copies
// in `record`; undo writes back the photos the command changed, as the show
// held them when the command was made. Build it before the changed record is
// saved, on the connection of the show it belongs to.
class CmdResizePhotoPresetInfo : public CmdReplacePresetInfo {
public:
    // The command for a changed record (null without one). When the stored
    // entry cannot be read, the command holds the read's error and its undo
    // writes nothing. May run on a worker thread.
    static std::shared_ptr<CmdResizePhotoPresetInfo> Create(std::shared_ptr<CPresetData_PresetInfo> record,
                                                            std::shared_ptr<SQLiteDatabase> db);

    CmdResizePhotoPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record, std::shared_ptr<SQLiteDatabase> db);
};
