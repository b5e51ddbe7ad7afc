#pragma once

#include "commands/CommandGroupBase.h"

// Edits of preset documentation entries as one undoable step: a preset with
// its channel entries, or many entries at once. The preset list draws nothing
// while the children run and once after; then, each way alike, one refresh
// chosen by the options: one preset's channels and focus state (a preset
// UUID), every focus state (refresh focussed flags), or the channels of the
// preset shown (refresh currently displayed); the swap-out view last. Photo
// children leave their own swap-out refresh to this one.
class CmdGrpEditPresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpEditPresetInfo(const QString& actionText);

    void SetPresetUUID(const QString& uuid) { mPresetUUID = uuid; }
    void SetRefreshFocussedFlags(bool refresh) { mRefreshFocussedFlags = refresh; }
    void SetRefreshCurrentlyDisplayedPreset(bool refresh) { mRefreshCurrentlyDisplayed = refresh; }

    void Execute() override;
    void Unexecute() override;

private:
    void run(bool forward);
    void refresh();

    QString mPresetUUID;
    bool mRefreshFocussedFlags = false;
    bool mRefreshCurrentlyDisplayed = false;
};
