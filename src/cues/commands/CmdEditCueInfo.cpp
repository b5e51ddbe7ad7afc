#include "cues/commands/CmdEditCueInfo.h"

#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "cues/cuelist/cntCueList.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/graphics/FwPicture.h"
#include "records/activerecord/StoredRowMark.h"

#include <QSet>

namespace {

const QString& table() { return CCueList_CueInfo::kTableName; }

QString quoted(const QString& name) { return SQLiteDatabase::QuoteIdentifier(name); }

// The view is shown the texts only: a stored picture is not copied into it.
void setFromStored(const KE_FieldInfo& f, CCueList_CueInfo& r, const DatabaseField& v)
{
    if (f.kind != KE_FieldKind::Picture)
        f.setFromStored(r, v);
}

std::unique_ptr<CCueList_CueInfo> cloneOf(const CCueList_CueInfo& r)
{
    return std::unique_ptr<CCueList_CueInfo>(static_cast<CCueList_CueInfo*>(r.Clone().release()));
}

std::unique_ptr<CCueList_CueInfo> withoutPhotos(const CCueList_CueInfo& r)
{
    auto copy = cloneOf(r);
    for (const KE_FieldInfo& f : CCueList_CueInfo::Fields().Fields())
        if (f.kind == KE_FieldKind::Picture)
            f.setPicture(*copy, FwPicture());
    copy->mPhotosLeftStored = true;
    return copy;
}

} // namespace

CmdEditCueInfo::CmdEditCueInfo(const CCueList_CueInfo& edited, cntCueList* view, std::shared_ptr<SQLiteDatabase> db)
    : CommandBase(QStringLiteral("Edit Cue Info")), mDb(db ? std::move(db) : ShowDBTools::GetShowDB()), mView(view)
{
    mNewShown = withoutPhotos(edited);
    const QString uuid = edited.GetUUID();

    std::vector<const KE_FieldInfo*> plain, pictures;
    for (const KE_FieldInfo& f : CCueList_CueInfo::Fields().Fields()) {
        // Photos that were never read are not the edit's: they stay as stored.
        if (f.stored && !(f.kind == KE_FieldKind::Picture && edited.mPhotosLeftStored))
            (f.kind == KE_FieldKind::Picture ? pictures : plain).push_back(&f);
    }
    mPhotosLeftStored = edited.mPhotosLeftStored;
    // Photos are compared inside SQLite, so no stored photo is read unless
    // the edit changes it.
    QString sql = QStringLiteral("SELECT rowID");
    for (const KE_FieldInfo* f : plain)
        sql += QStringLiteral(", ") + quoted(f->name);
    for (const KE_FieldInfo* f : pictures)
        sql += QStringLiteral(", (") + quoted(f->name) + QStringLiteral(" IS ?)");
    sql += QStringLiteral(" FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?");
    std::shared_ptr<RecordSet> rs;
    if (mDb) {
        if (auto stmt = mDb->Prepare(sql))
            rs = stmt->Select([&](SQLiteBinder& b) {
                int i = 0;
                for (const KE_FieldInfo* f : pictures)
                    b.Blob(i++, f->picture(edited).bytes());
                b.Text(i, uuid);
            });
    }
    if (!rs) {
        ErrorMsg(mDb ? mDb->ErrorMessage() : QStringLiteral("no show database"));
        mOld = OldState::Unread;
        mWholeNew = cloneOf(edited);
        return;
    }
    if (rs->RecordCount() < 1) {
        mOld = OldState::NoRow;
        mWholeNew = cloneOf(edited);
        return;
    }

    mOldShown = withoutPhotos(edited);
    QStringList changedPictures;
    int col = 2;
    for (const KE_FieldInfo* f : plain) {
        const DatabaseField* v = rs->IdxField(col++);
        setFromStored(*f, *mOldShown, *v);
        if (!f->sameAsStored(edited, *v)) {
            mColumns << f->name;
            mNewValues.push_back(f->value(edited));
            mOldValues.push_back(v->Value());
        }
    }
    for (const KE_FieldInfo* f : pictures)
        if (rs->IdxField(col++)->IntegerValue() == 0)
            changedPictures << f->name;
    if (!changedPictures.isEmpty()) {
        QString photoSql = QStringLiteral("SELECT ");
        for (int i = 0; i < changedPictures.size(); ++i)
            photoSql += (i ? QStringLiteral(", ") : QString()) + quoted(changedPictures[i]);
        photoSql += QStringLiteral(" FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?");
        auto stmt = mDb->Prepare(photoSql);
        auto photos = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, uuid); }) : nullptr;
        if (!photos || photos->RecordCount() < 1) {
            ErrorMsg(mDb->ErrorMessage());
            mOld = OldState::Unread;
            mColumns.clear();
            mNewValues.clear();
            mOldValues.clear();
            mOldShown.reset();
            mWholeNew = cloneOf(edited);
            return;
        }
        for (int i = 0; i < changedPictures.size(); ++i) {
            const KE_FieldInfo* f = CCueList_CueInfo::Fields().Find(changedPictures[i]);
            mColumns << f->name;
            mNewValues.push_back(f->value(edited));
            mOldValues.push_back(photos->IdxField(i + 1)->Value());
        }
    }
    mOld = OldState::Row;
}

CmdEditCueInfo::~CmdEditCueInfo() = default;

cntCueList* CmdEditCueInfo::View() const { return mView; }

QString CmdEditCueInfo::RecordUUID() const { return mNewShown->GetUUID(); }

bool CmdEditCueInfo::writeColumns(bool undo)
{
    if (mColumns.isEmpty())
        return true;
    auto rs = storedRow();
    if (!rs) {
        ErrorMsg(mDb->ErrorMessage());
        return false;
    }
    if (rs->RecordCount() < 1)
        return reinsert(undo);
    const int64_t rowID = rs->IdxField(1)->IntegerValue();
    if (mDb->UpdateRowColumns(table(), mColumns, undo ? mOldValues : mNewValues, rowID))
        return true;
    ErrorMsg(mDb->ErrorMessage());
    return false;
}

bool CmdEditCueInfo::reinsert(bool undo)
{
    // The row was removed since the command was made: it is stored again as
    // the step means it, the texts as read then and the step's own columns.
    // Photos the step does not change went with the row; it holds none.
    std::unique_ptr<CCueList_CueInfo> record = cloneOf(*mOldShown);
    const std::vector<QVariant>& values = undo ? mOldValues : mNewValues;
    for (int i = 0; i < mColumns.size(); ++i)
        record->SetFieldValue(mColumns[i], values[size_t(i)]);
    record->mPhotosLeftStored = false;
    MatchStoredRow(*record);
    record->Save();
    if (!record->Error())
        return true;
    ErrorMsg(record->ErrorMessage());
    return false;
}

bool CmdEditCueInfo::insertWhole()
{
    // A fresh copy each time, so a redo after the undo's delete inserts again
    // under the same UUID. A row the show still holds under it (the undo's
    // delete refused or rolled back) is written over, not stored twice.
    auto copy = cloneOf(*mWholeNew);
    MatchStoredRow(*copy);
    copy->Save();
    if (!copy->Error())
        return true;
    ErrorMsg(copy->ErrorMessage());
    return false;
}

bool CmdEditCueInfo::deleteRow()
{
    auto stmt = mDb->Prepare(QStringLiteral("DELETE FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?"));
    if (stmt && stmt->Execute([&](SQLiteBinder& b) { b.Text(0, mNewShown->GetUUID()); }))
        return true;
    ErrorMsg(mDb->ErrorMessage());
    return false;
}

void CmdEditCueInfo::Execute()
{
    if (!mDb) {
        ErrorMsg(QStringLiteral("CmdEditCueInfo - no show database is open."));
        return;
    }
    // Stored whole, the record would blank the photos it never read: nothing
    // is written, and the failed read above is what the history shows.
    if (mOld == OldState::Unread && mPhotosLeftStored)
        return;
    const bool written = mOld == OldState::Row ? writeColumns(false) : insertWhole();
    if (!mView)
        return;
    // A write the show refused leaves the row as it was: the views show that,
    // or the next edit of any field would store what was refused.
    if (!written) {
        refreshStored();
        return;
    }
    mView->RefreshListCueInfo(mNewShown.get(), mNewShown->SequenceID, mNewShown->CueNumber, mNewShown->Part);
    const auto whole = wholeNewForPanel();
    mView->RefreshCueInfo(whole ? whole.get() : mNewShown.get(), mPhotoNumber);
}

bool CmdEditCueInfo::panelHoldsThisCueAlone() const
{
    const auto& held = mView->mCurrentInfoObjects;
    return held.size() == 1 && held.front() && held.front()->GetUUID().compare(mNewShown->GetUUID(), Qt::CaseInsensitive) == 0;
}

std::shared_ptr<RecordSet> CmdEditCueInfo::storedRow() const
{
    auto find = mDb->Prepare(QStringLiteral("SELECT rowID FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?"));
    const QString uuid = mNewShown->GetUUID();
    return find ? find->Select([&](SQLiteBinder& b) { b.Text(0, uuid); }) : nullptr;
}

std::shared_ptr<CCueList_CueInfo> CmdEditCueInfo::wholeNewForPanel() const
{
    if (!panelHoldsThisCueAlone())
        return nullptr;
    if (mWholeNew)
        return cloneOf(*mWholeNew);
    // The step keeps no photos it does not change: the stored record with the
    // columns the step writes.
    auto whole = CueInfoLookup::ByUUID(mDb, mNewShown->GetUUID(), true);
    if (whole)
        for (int i = 0; i < mColumns.size(); ++i)
            whole->SetFieldValue(mColumns[i], mNewValues[size_t(i)]);
    return whole;
}

void CmdEditCueInfo::Unexecute()
{
    // Writing values that were never read would blank the cue: the undo writes nothing.
    if (mOld == OldState::Unread)
        return;
    if (!mDb) {
        ErrorMsg(QStringLiteral("CmdEditCueInfo - no show database is open."));
        return;
    }
    const bool written = mOld == OldState::Row ? writeColumns(true) : deleteRow();
    if (!written) {
        refreshStored();
        return;
    }
    // After an undo that removed the row the cue has no documentation again.
    refreshUndone(mOld == OldState::Row ? mOldShown.get() : nullptr);
}

void CmdEditCueInfo::refreshStored()
{
    if (!mView)
        return;
    const QString uuid = mNewShown->GetUUID();
    auto rs = storedRow();
    // A show that cannot be read tells nothing of the row: what is shown stays.
    if (!rs)
        return;
    const auto stored = rs->RecordCount() > 0 ? CueInfoLookup::ByUUID(mDb, uuid, panelHoldsThisCueAlone()) : nullptr;
    if (rs->RecordCount() > 0 && !stored)
        return;
    if (stored) {
        mView->RefreshListCueInfo(stored.get(), stored->SequenceID, stored->CueNumber, stored->Part);
        // The held record is replaced by the stored one, photos included when
        // the panel shows this cue alone, and the panel and cue view show it.
        mView->RefreshCueInfo(stored.get(), mPhotoNumber);
        return;
    }
    // No row under the UUID: the cue has no documentation, whatever was typed.
    refreshUndone(nullptr);
    if (!mRefreshPanel)
        mView->RefreshCueInfoNoInfo(mNewShown->SequenceID, mNewShown->CueNumber, mNewShown->Part);
}

void CmdEditCueInfo::refreshUndone(const CCueList_CueInfo* shown)
{
    if (!mView)
        return;
    mView->RefreshListCueInfo(shown, mNewShown->SequenceID, mNewShown->CueNumber, mNewShown->Part);
    // The cue view may show this cue while the list has another selected; a
    // removed row reaches it as a blank record under the same UUID.
    std::shared_ptr<CCueList_CueInfo> blank;
    if (!shown) {
        blank = CueInfoLookup::New(mDb, mNewShown->SequenceID, mNewShown->CueNumber, mNewShown->Part);
        blank->UUID = mNewShown->UUID;
        blank->SetUUID(mNewShown->GetUUID());
    }
    mView->RefreshCueViewInfo(shown ? shown : blank.get(), mPhotoNumber);
    if (!mRefreshPanel)
        return;
    if (shown)
        mView->RefreshCurrentCueInfo(mPhotoNumber);
    else
        mView->RefreshCueInfoNoInfo(mNewShown->SequenceID, mNewShown->CueNumber, mNewShown->Part);
}

void CmdGrpEditCueInfo::Execute() { run(true); }

void CmdGrpEditCueInfo::Unexecute() { run(false); }

void CmdGrpEditCueInfo::run(bool forward)
{
    cntCueList* view = nullptr;
    int64_t photo = 0;
    QSet<QString> uuids;
    for (const CommandPtr& child : mCommandList)
        if (auto* edit = dynamic_cast<CmdEditCueInfo*>(child.get())) {
            edit->SetRefreshPanel(false);
            uuids.insert(edit->RecordUUID());
            if (!view && edit->View()) {
                view = edit->View();
                photo = edit->PhotoNumber();
            }
        }
    QPointer<cntCueList> shown(view);
    RunChildrenThen(forward, [&] {
        // Each step that runs shows its own record; an undo reloads the panel once.
        if (forward || !shown)
            return;
        // Only a panel showing one of the edited cues is shown again: what
        // is typed for another cue stays in its fields.
        for (const auto& info : shown->mCurrentInfoObjects)
            if (info && uuids.contains(info->GetUUID())) {
                shown->RefreshCurrentCueInfo(photo);
                return;
            }
    });
}
