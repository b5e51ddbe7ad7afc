/*
 * Saves cue rows as undoable commands. Modifying a cue first reads the stored row, and what that
 * read found decides how undo works; adding a cue is undone by deleting it. Both act on the cue
 * record handed in and turn its errors into command errors. The group runs its commands first and
 * then tells the current cue view, once, that rows changed.
 */
#include "cues/CmdCueListRows.h"

#include "cues/CCueList_Cue.h"
#include "cues/ICueInfoView.h"

#include <QCoreApplication>
#include <QThread>

CmdModifyCueList_Cue::CmdModifyCueList_Cue(std::shared_ptr<CCueList_Cue> cue)
    : CommandBase(QStringLiteral("Modify Cue")), mCue(std::move(cue))
{}

CmdModifyCueList_Cue::~CmdModifyCueList_Cue() = default;

void CmdModifyCueList_Cue::Execute()
{
    ClearErrorState();
    if (!mCue)
        return;
    // The row as stored now: after an undo it holds the restored values.
    mOldCue = std::make_unique<CCueList_Cue>(mCue->GetUUID(), mCue->Database(), mCue->DatabaseTable());
    // The error test comes first so that a failed read is not taken for a missing row, which undo
    // would answer by deleting the cue.
    mOld = mOldCue->Error() ? Old::Unread : mOldCue->IsNew() ? Old::Vanished : Old::Row;
    if (mOld == Old::Unread)
        ErrorMsg(mOldCue->ErrorMessage());
    // The save goes ahead even when the old row was unreadable. It must follow the read above, or
    // the snapshot would hold the new values.
    mCue->Save();
    if (mCue->Error())
        ErrorMsg(mCue->ErrorMessage());
}

void CmdModifyCueList_Cue::Unexecute()
{
    ClearErrorState();
    switch (mOld) {
    case Old::None: return;
    case Old::Unread:
        ErrorMsg(QStringLiteral("CmdModifyCueList_Cue - cue ") + mCue->CueNumber
                 + QStringLiteral(" could not be read before the change, so the change is not undone."));
        return;
    case Old::Vanished:
        // The execute inserted the row: its undo removes it.
        mCue->Delete();
        if (mCue->Error())
            ErrorMsg(mCue->ErrorMessage());
        return;
    case Old::Row:
        mOldCue->Save();
        if (mOldCue->Error())
            ErrorMsg(mOldCue->ErrorMessage());
        return;
    }
}

CmdAddCueList_Cue::CmdAddCueList_Cue(std::shared_ptr<CCueList_Cue> cue)
    : CommandBase(QStringLiteral("Add Cue")), mCue(std::move(cue))
{}

CmdAddCueList_Cue::~CmdAddCueList_Cue() = default;

void CmdAddCueList_Cue::Execute()
{
    ClearErrorState();
    if (!mCue)
        return;
    mCue->Save();
    if (mCue->Error())
        ErrorMsg(mCue->ErrorMessage());
}

void CmdAddCueList_Cue::Unexecute()
{
    ClearErrorState();
    if (!mCue)
        return;
    mCue->Delete();
    if (mCue->Error())
        ErrorMsg(mCue->ErrorMessage());
}

void CmdGrpModifyCueList::Execute()
{
    CommandGroupBase::Execute();
    refreshWindow();
}

void CmdGrpModifyCueList::Unexecute()
{
    CommandGroupBase::Unexecute();
    refreshWindow();
}

// With no application object the thread test is skipped; with no current view nothing happens.
void CmdGrpModifyCueList::refreshWindow()
{
    // Once per run, never per row; a worker leaves the window alone.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (ICueInfoView* view = ICueInfoView::Current())
        view->CueListRowsChanged();
}
