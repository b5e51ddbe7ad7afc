#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;

// The new number of one preset entry in the documentation's own order
// ("Edit Preset Order"): writes PresetOrder and nothing else of the row, so a
// renumbering never rewrites a photo. Always travels in a renumbering group,
// which refreshes the view. An absent record raises the nil-object exception.
class CmdEditPresetOrder : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetOrder(const std::shared_ptr<CPresetData_PresetInfo>& record);
};
