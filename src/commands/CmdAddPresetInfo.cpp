#include "commands/CmdAddPresetInfo.h"

#include "commands/CmdReplacePresetInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QHash>
#include <utility>

CmdAddPresetInfo::CmdAddPresetInfo(std::shared_ptr<CPresetData_PresetInfo> presetInfo)
    : CommandBase(QStringLiteral("Add Preset")), mPresetInfo(std::move(presetInfo))
{}

void CmdAddPresetInfo::Execute()
{
    if (!mPresetInfo)
        return;
    mKeepRow = false;
    // A channel entry of a preset the show refused would belong to no stored
    // preset: no list would show it, and it would be lost with the history.
    if (auto row = mPointsAt.lock(); row && !row->Stored()) {
        mLeftOut = true;
        return;
    }
    mLeftOut = false;
    mPresetInfo->Save();
    if (mPresetInfo->Error())
        ErrorMsg(mPresetInfo->ErrorMessage());
    mStored = !mPresetInfo->IsNew();
}

void CmdAddPresetInfo::Unexecute()
{
    if (!mPresetInfo)
        return;
    if (!mStored || mLeftOut)
        return;
    // An entry of this group still points at the row: taking it away would
    // leave that entry belonging to no stored preset.
    if (std::exchange(mKeepRow, false))
        return;
    // The flag stays: an undo that the show rolled back at its commit is
    // done again, and the row it has to delete is then still there.
    mPresetInfo->Delete();
    if (mPresetInfo->Error()) {
        ErrorMsg(mPresetInfo->ErrorMessage());
        if (auto row = mPointsAt.lock())
            row->KeepRow();
    }
}

void CmdAddPresetInfo::TieToAddedPresets(const std::vector<CommandPtr>& children)
{
    QHash<QString, std::shared_ptr<CmdAddPresetInfo>> added; // by upper-cased preset UUID
    for (const CommandPtr& child : children) {
        if (auto add = std::dynamic_pointer_cast<CmdAddPresetInfo>(child)) {
            if (!add->mPresetInfo)
                continue;
            const CPresetData_PresetInfo& entry = *add->mPresetInfo;
            if (!entry.IsChannelEntry) {
                if (!entry.UUID.isEmpty())
                    added.insert(entry.UUID.toUpper(), add);
            } else if (auto row = added.value(entry.PresetUUID.toUpper())) {
                add->PointAt(row);
            }
        } else if (auto edit = std::dynamic_pointer_cast<CmdReplacePresetInfo>(child)) {
            const QVariant parent = edit->NewValue(QStringLiteral("PresetUUID"));
            if (auto row = parent.isValid() ? added.value(parent.toString().toUpper()) : nullptr)
                edit->PointAt(row);
        }
    }
}
