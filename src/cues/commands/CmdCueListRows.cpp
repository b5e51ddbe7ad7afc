#include "cues/commands/CmdCueListRows.h"

#include "cues/CCueList_Cue.h"
#include "cues/commands/ICueInfoView.h"
#include "platform/runtime/OrvException.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// What the user is told of a row the show refused.
QString refusedText(const CCueList_Cue& cue)
{
    return QStringLiteral("Cue ") + cue.CueNumber + QStringLiteral(" of sequence ") + cue.SequenceID
           + QStringLiteral(" could not be saved, so nothing of the import was stored: ") + cue.ErrorMessage();
}

} // namespace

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
    mOld = mOldCue->Error() ? Old::Unread : mOldCue->IsNew() ? Old::Vanished : Old::Row;
    if (mOld == Old::Unread)
        ErrorMsg(mOldCue->ErrorMessage());
    mCue->Save();
    if (mCue->Error())
        throw DatabaseException(refusedText(*mCue));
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
        throw DatabaseException(refusedText(*mCue));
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
    mRefused = false;
    RunAsUnit([this] {
        ClearErrorState();
        for (const CommandPtr& child : mCommandList) {
            child->ClearErrorState();
            try {
                child->Execute();
            } catch (const OrvException&) {
                // The unit's transaction takes the rows before it back. Undoing
                // them row by row could write outside any transaction once
                // SQLite has ended it by itself (a full disk).
                mRefused = true;
                throw;
            }
            if (child->DidErrorOccur()) {
                mErrorOccurred = true;
                AppendErrorMsg(child->GetErrorMsg());
            }
        }
    });
    refreshWindow();
}

void CmdGrpModifyCueList::Unexecute()
{
    CommandGroupBase::Unexecute();
    refreshWindow();
}

void CmdGrpModifyCueList::refreshWindow()
{
    // Once per run, never per row; a worker leaves the window alone.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (ICueInfoView* view = ICueInfoView::Current())
        view->CueListRowsChanged();
}
