#include "cues/commands/CmdEditCueAutoPhoto.h"

#include "cues/CCueList_AutoPhoto.h"
#include "cues/cuelist/cntCueList.h"
#include "db/ShowDBTools.h"

CmdEditCueAutoPhoto::CmdEditCueAutoPhoto(const CCueList_AutoPhoto& wanted, cntCueList* view, std::shared_ptr<SQLiteDatabase> db)
    : CommandBase(QStringLiteral("Edit Cue Auto Photo")), mView(view)
{
    mNewCueInfo.reset(static_cast<CCueList_AutoPhoto*>(wanted.Clone().release()));
    mOldCueInfo = std::make_unique<CCueList_AutoPhoto>(wanted.GetUUID(), db ? std::move(db) : ShowDBTools::GetShowDB(),
                                                       CCueList_AutoPhoto::kTableName);
    if (mOldCueInfo->Error()) {
        mOldUnread = true;
        ErrorMsg(mOldCueInfo->ErrorMessage());
    }
}

CmdEditCueAutoPhoto::~CmdEditCueAutoPhoto() = default;

void CmdEditCueAutoPhoto::Execute()
{
    mNewCueInfo->Save();
    if (mNewCueInfo->Error())
        ErrorMsg(mNewCueInfo->ErrorMessage());
    else
        mApplied = true;
    // Refused or not, the cell shows the flag the step asked for; a refusal
    // is the step's error.
    refreshView(mNewCueInfo.get());
}

void CmdEditCueAutoPhoto::Unexecute()
{
    if (mOldUnread) {
        // The earlier state is unknown: deleting would lose a row the show had.
        // The undo writes nothing; the failed read was told when the change ran.
        refreshFromStore();
        return;
    }
    const bool created = mOldCueInfo->IsNew();
    // Nothing of this command is stored after a refused step: there is nothing to write back.
    if (mApplied) {
        if (created)
            mNewCueInfo->Delete();
        else
            mOldCueInfo->Save();
        const CCueList_AutoPhoto& written = created ? *mNewCueInfo : *mOldCueInfo;
        if (written.Error())
            ErrorMsg(written.ErrorMessage());
        else
            // After the delete the record is new again: redo inserts it under its UUID.
            mApplied = false;
    }
    refreshView(created ? nullptr : mOldCueInfo.get());
}

void CmdEditCueAutoPhoto::refreshView(const CCueList_AutoPhoto* shown)
{
    if (mView)
        mView->RefreshListCueAutoPhotoFlag(shown, mNewCueInfo->SequenceID, mNewCueInfo->CueNumber, mNewCueInfo->Part);
}

void CmdEditCueAutoPhoto::refreshFromStore()
{
    if (!mView || !mNewCueInfo->Database())
        return;
    const CCueList_AutoPhoto stored(mNewCueInfo->GetUUID(), mNewCueInfo->Database(), CCueList_AutoPhoto::kTableName);
    // A row that cannot be read tells nothing: the cell keeps what it shows.
    if (stored.Error())
        return;
    refreshView(stored.IsNew() ? nullptr : &stored);
}
