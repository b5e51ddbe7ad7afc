#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;

// Any change of one preset entry: keeps the caller's changed record and the
// entry as the show held it when the command was made, and writes the one or
// the other whole. Build it before the changed record is saved.
class CmdEditPresetInfo : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record);
};
