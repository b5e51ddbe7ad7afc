/*
 * Supplies CmdReplacePresetInfo with the fixed texts for a preset edit and moves the record
 * pointer into it.
 */
#include "presets/CmdEditPresetInfo.h"

#include "records/CPresetData_PresetInfo.h"

CmdEditPresetInfo::CmdEditPresetInfo(std::shared_ptr<CPresetData_PresetInfo> record)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset"), std::move(record), QStringLiteral("Edit Preset"),
                           QStringLiteral("the change is not undone."))
{}
