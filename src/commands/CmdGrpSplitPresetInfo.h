#pragma once

#include "commands/CommandGroupBase.h"

// The undoable split of a preset entry: adds the new entry, moves the chosen
// channel entries to it, then lists and selects it; undo moves them back,
// removes it and clears the preset list's selection. While the show refuses
// the new entry, the channel entries stay with the preset they belong to.
class CmdGrpSplitPresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpSplitPresetInfo(const QString& action);

    void Execute() override;
    void Unexecute() override;
    // The UUID of the entry the split creates; without it no view is refreshed.
    void SetPresetUUID(const QString& uuid) { mPresetUUID = uuid; }

    QString mPresetUUID;
    bool mRefreshFocussedFlags = false;
    bool mRefreshCurrentlyDisplayed = false;

private:
    void RefreshAfterSplit();
    void RefreshAfterUndo();
};
