#include "presets/CmdEditPresetChannel.h"

#include "records/CPresetData_PresetInfo.h"

CmdEditPresetChannel::CmdEditPresetChannel(std::shared_ptr<CPresetData_PresetInfo> record)
    : CmdReplacePresetInfo(QStringLiteral("Edit Channel Note Text"), std::move(record), QStringLiteral("Edit Channel"),
                           QStringLiteral("the change is not undone."))
{}
