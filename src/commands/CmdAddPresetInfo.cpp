#include "commands/CmdAddPresetInfo.h"

#include "records/presets/CPresetData_PresetInfo.h"

CmdAddPresetInfo::CmdAddPresetInfo(std::shared_ptr<CPresetData_PresetInfo> presetInfo)
    : CommandBase(QStringLiteral("Add Preset")), mPresetInfo(std::move(presetInfo))
{}

void CmdAddPresetInfo::Execute()
{
    if (!mPresetInfo)
        return;
    mPresetInfo->Save();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
    mStored = !mPresetInfo->IsNew();
}

void CmdAddPresetInfo::Unexecute()
{
    if (!mPresetInfo)
        return;
    if (!mStored)
        return;
    // The flag stays: an undo that the show rolled back at its commit is
    // done again, and the row it has to delete is then still there.
    mPresetInfo->Delete();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
}
