#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;

// Replaces one preset documentation entry by its copy with resized photos;
// undo writes back the entry, photos and all, as the show held it when the
// command was made. Build it before the changed record is saved.
class CmdResizePhotoPresetInfo : public CmdReplacePresetInfo {
public:
    // The command for a changed record, or null when the stored entry cannot
    // be read (the reason goes to the debug log): without it there would be
    // nothing to undo to. May run on a worker thread.
    static std::shared_ptr<CmdResizePhotoPresetInfo> Create(std::shared_ptr<CPresetData_PresetInfo> record);

    explicit CmdResizePhotoPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record);
};
