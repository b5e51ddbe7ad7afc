#include "commands/CmdAddPresetInfo.h"

#include "records/presets/CPresetData_PresetInfo.h"

CmdAddPresetInfo::CmdAddPresetInfo(std::shared_ptr<CPresetData_PresetInfo> presetInfo)
    : CommandBase(QStringLiteral("Add Preset")), mPresetInfo(std::move(presetInfo))
{}

void CmdAddPresetInfo::Execute()
{
    ClearErrorState();
    if (!mPresetInfo)
        return;
    const bool wasNew = mPresetInfo->IsNew();
    mPresetInfo->Save();
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        mInserted = false;
        return;
    }
    mInserted = wasNew;
}

void CmdAddPresetInfo::Unexecute()
{
    ClearErrorState();
    if (!mPresetInfo)
        return;
    if (!mInserted) {
        ErrorMsg(QStringLiteral("Add Preset - entry ") + mPresetInfo->UUID
                 + QStringLiteral(" was not added, so it is not removed."));
        return;
    }
    mPresetInfo->Delete();
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        return;
    }
    mInserted = false;
}
