#pragma once

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"

#include <QPointer>

#include <memory>

class CCueList_CueInfo;
class cntCueList;

// Stores one edited cue documentation record, and on undo the row as it was
// before: written back, or deleted when the edit created it. Both ways the
// cue list view that made the command shows the stored state again. A failed
// save or load is the command's error, never an exception.
class CmdEditCueInfo : public CommandBase {
public:
    CmdEditCueInfo(const CCueList_CueInfo& edited, cntCueList* view);
    void SetPhotoNumber(int64_t photo) { mPhotoNumber = photo; }
    void Execute() override;
    void Unexecute() override;

private:
    void refreshView(const CCueList_CueInfo* shown);

    std::unique_ptr<CCueList_CueInfo> mNewCueInfo;
    std::unique_ptr<CCueList_CueInfo> mOldCueInfo;
    QPointer<cntCueList> mView;
    int64_t mPhotoNumber = 0;
    bool mApplied = false;
};

// The edits of one field save over the selected cues: one undo entry.
class CmdGrpEditCueInfo : public CommandGroupBase {
public:
    using CommandGroupBase::CommandGroupBase;
};
