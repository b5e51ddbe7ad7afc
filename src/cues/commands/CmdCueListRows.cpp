#include "cues/commands/CmdCueListRows.h"

#include "cues/CCueList_Cue.h"
#include "cues/commands/ICueInfoView.h"
#include "db/SQLiteDatabase.h"
#include "records/activerecord/StoredRowMark.h"
#include "records/activerecord/StoredRowMarks.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Saves the row; true when the show refused it. The rows around a refused
// one still land, but when SQLite ended the transaction the row ran in by
// itself (a full disk) the rows before it went with it: that raises, so
// nothing more is tried in a transaction that refuses every write.
bool refused(CCueList_Cue& cue)
{
    const std::shared_ptr<SQLiteDatabase>& db = cue.Database();
    const SQLiteDatabase::Level level = db ? db->InnermostLevel() : 0;
    cue.Save();
    if (!cue.Error())
        return false;
    if (level != 0 && (!db->LevelOpen(level) || !db->TransactionOwnedByThisThread()))
        throw DatabaseException(cue.ErrorMessage());
    return true;
}

// The rows of the table the group's cues are stored in, read once; nothing
// for a group without cues, or when the read failed (each child then looks
// its own row up).
std::optional<StoredRowMarks> readCueRows(const std::vector<CommandPtr>& children)
{
    for (const CommandPtr& child : children) {
        const CCueList_Cue* cue = nullptr;
        if (auto* add = dynamic_cast<const CmdAddCueList_Cue*>(child.get()))
            cue = add->Cue().get();
        else if (auto* modify = dynamic_cast<const CmdModifyCueList_Cue*>(child.get()))
            cue = modify->Cue().get();
        if (cue)
            return StoredRowMarks::Read(cue->Database(), cue->DatabaseTable());
    }
    return std::nullopt;
}

} // namespace

CmdModifyCueList_Cue::CmdModifyCueList_Cue(std::shared_ptr<CCueList_Cue> cue)
    : CommandBase(QStringLiteral("Modify Cue")), mCue(std::move(cue))
{}

CmdModifyCueList_Cue::~CmdModifyCueList_Cue() = default;

void CmdModifyCueList_Cue::Execute()
{
    if (!mCue)
        return;
    // The row as stored now: after an undo it holds the restored values. A
    // row that cannot be read, or is gone, leaves the copy with the record's
    // own values. After an undo the show refused, the row still holds this
    // command's values: the earlier snapshot is what an undo goes back to.
    if (!mOldCue || !mUndoRefused) {
        mOldCue.reset(static_cast<CCueList_Cue*>(mCue->Clone().release()));
        // Read keeping the row's NULLs: the undo gives them back as NULL.
        mOldCue->KeepStoredNulls();
        mOldCue->Load();
    }
    if (refused(*mCue))
        ErrorMsg(mCue->ErrorMessage());
}

void CmdModifyCueList_Cue::HintStoredRows(const StoredRowMarks& marks)
{
    if (mCue)
        marks.HintRow(*mCue);
    if (mOldCue)
        marks.HintRow(*mOldCue);
}

void CmdModifyCueList_Cue::Unexecute()
{
    if (!mOldCue)
        return;
    mOldCue->Save();
    mUndoRefused = mOldCue->Error();
    if (mOldCue->Error())
        ErrorMsg(mOldCue->ErrorMessage());
}

CmdAddCueList_Cue::CmdAddCueList_Cue(std::shared_ptr<CCueList_Cue> cue)
    : CommandBase(QStringLiteral("Add Cue")), mCue(std::move(cue))
{}

CmdAddCueList_Cue::~CmdAddCueList_Cue() = default;

bool CmdAddCueList_Cue::markStoredRow()
{
    if (mMarks && mMarks->Mark(*mCue))
        return true;
    return MatchStoredRow(*mCue);
}

void CmdAddCueList_Cue::Execute()
{
    if (!mCue)
        return;
    // An undo rolled back after its delete leaves the record marked new while
    // the show holds the row again: saving it as new would store it twice.
    // Before the first run no row holds the new record's UUID.
    if (mHasRun)
        markStoredRow();
    mHasRun = true;
    if (refused(*mCue))
        ErrorMsg(mCue->ErrorMessage());
}

void CmdAddCueList_Cue::Unexecute()
{
    if (!mCue)
        return;
    // A row whose insert the show refused was never stored: there is nothing
    // to delete, and the record's error is still that insert's, which this
    // command already holds.
    mHasRun = true;
    if (markStoredRow() && mCue->IsNew())
        return;
    mCue->Delete();
    if (mCue->Error())
        ErrorMsg(mCue->ErrorMessage());
}

void CmdGrpModifyCueList::Execute() { run(true); }

void CmdGrpModifyCueList::Unexecute() { run(false); }

void CmdGrpModifyCueList::run(bool forward)
{
    // No transaction of the group's own: each row lands as its command
    // writes it, and a refused row stops neither the rows after it nor takes
    // back the rows before it. A failure raised inside ends the run and goes
    // on to the caller; the rows before it stay.
    // After the first run the records may no longer know the show's rows:
    // an undo deleted an added cue's row or had that delete rolled back, a
    // redo stored it again under another row id. One read of CueList tells
    // them all; each child writes only the row of its own UUID, so what the
    // read found of the others stands until each of them runs.
    const std::optional<StoredRowMarks> marks = std::exchange(mHasRun, true) ? readCueRows(mCommandList) : std::nullopt;
    std::vector<CmdAddCueList_Cue*> added;
    for (const CommandPtr& child : mCommandList) {
        if (!marks)
            break;
        if (auto* add = dynamic_cast<CmdAddCueList_Cue*>(child.get())) {
            add->UseStoredRowMarks(&*marks);
            added.push_back(add);
        } else if (auto* modify = dynamic_cast<CmdModifyCueList_Cue*>(child.get())) {
            modify->HintStoredRows(*marks);
        }
    }
    const auto release = qScopeGuard([&] {
        for (CmdAddCueList_Cue* add : added)
            add->UseStoredRowMarks(nullptr);
    });
    runChildren(forward, false);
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
