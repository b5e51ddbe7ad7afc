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
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    mOldCueInfo->KeepStoredNulls();
    mOldCueInfo->Load();
    if (mOldCueInfo->Error()) {
        mOldUnread = true;
        ErrorMsg(mOldCueInfo->ErrorMessage());
    }
}

CmdEditCueAutoPhoto::~CmdEditCueAutoPhoto() = default;

void CmdEditCueAutoPhoto::Execute()
{
    mNewCueInfo->Save();
    if (mNewCueInfo->Error()) {
        ErrorMsg(mNewCueInfo->ErrorMessage());
        // Refused, the cell shows the flag the show kept.
        refreshFromStore();
        return;
    }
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
    // The cue had no row: the one under the command's key goes, and a redo's
    // save inserts it again under that key.
    const bool created = mOldCueInfo->IsNew();
    if (created)
        mOldCueInfo->Delete();
    else
        mOldCueInfo->Save();
    if (mOldCueInfo->Error()) {
        ErrorMsg(mOldCueInfo->ErrorMessage());
        refreshFromStore();
        return;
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
