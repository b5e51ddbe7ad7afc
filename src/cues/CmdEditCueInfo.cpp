/*
 * Applies an edited cue info record and can take it back. The old row is read at construction,
 * before any save, and serves every later undo. A successful save sets a flag that undo requires
 * and clears.
 */
#include "cues/CmdEditCueInfo.h"

#include "cues/CCueList_CueInfo.h"
#include "cues/cntCueList.h"

CmdEditCueInfo::CmdEditCueInfo(const CCueList_CueInfo& edited, cntCueList* view)
    : CommandBase(QStringLiteral("Edit Cue Info")), mView(view)
{
    // Clone hands over a base pointer, so ownership is released and taken again under the concrete
    // type.
    mNewCueInfo.reset(static_cast<CCueList_CueInfo*>(edited.Clone().release()));
    mOldCueInfo = std::make_unique<CCueList_CueInfo>(edited.GetUUID(), edited.Database(), QStringLiteral("CueList_CueInfo"));
    if (mOldCueInfo->Error())
        ErrorMsg(mOldCueInfo->ErrorMessage());
}

void CmdEditCueInfo::Execute()
{
    ClearErrorState();
    mNewCueInfo->Save();
    if (mNewCueInfo->Error()) {
        ErrorMsg(mNewCueInfo->ErrorMessage());
        return;
    }
    mApplied = true;
    refreshView(mNewCueInfo.get());
}

void CmdEditCueInfo::Unexecute()
{
    ClearErrorState();
    // Undo reverses only a save that happened.
    if (!mApplied)
        return;
    if (mOldCueInfo->IsNew())
        mNewCueInfo->Delete();
    else
        mOldCueInfo->Save();
    // Check the record that did the writing: the new one after a delete, the old one after a
    // restore.
    CCueList_CueInfo& written = mOldCueInfo->IsNew() ? *mNewCueInfo : *mOldCueInfo;
    if (written.Error()) {
        ErrorMsg(written.ErrorMessage());
        return;
    }
    // Reached only on success, so a failed undo can be tried again.
    mApplied = false;
    // After an undo that removed the row the cue has no documentation again.
    refreshView(mOldCueInfo->IsNew() ? nullptr : mOldCueInfo.get());
}

void CmdEditCueInfo::refreshView(const CCueList_CueInfo* shown)
{
    if (!mView)
        return;
    mView->RefreshListCueInfo(shown, mNewCueInfo->CueNumber, mNewCueInfo->Part);
    mView->RefreshCurrentCueInfo(mPhotoNumber);
}
