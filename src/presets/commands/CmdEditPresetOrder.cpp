/*
 * Narrows the shared replace command to the single column PresetOrder and turns away a null
 * record.
 */
#include "presets/commands/CmdEditPresetOrder.h"

#include "platform/runtime/OrvException.h"
#include "records/presets/CPresetData_PresetInfo.h"

namespace {

// Called from the initialiser list, because a check in the constructor body would run only after
// the base had received the record.
const std::shared_ptr<CPresetData_PresetInfo>& required(const std::shared_ptr<CPresetData_PresetInfo>& record)
{
    if (!record)
        throw NilObjectException(QStringLiteral("CmdEditPresetOrder.Constructor"));
    return record;
}

} // namespace

CmdEditPresetOrder::CmdEditPresetOrder(const std::shared_ptr<CPresetData_PresetInfo>& record)
    : CmdReplacePresetInfo(QStringLiteral("Edit Preset Order"), required(record), QStringList{QStringLiteral("PresetOrder")},
                           QStringLiteral("CmdEditPresetOrder"))
{}
