#include "commands/CmdReplacePresetInfo.h"

#include "commands/CmdAddPresetInfo.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/graphics/FwPicture.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <algorithm>

namespace {

const QString& table() { return CPresetData_PresetInfo::kTableName; }

QString quoted(const QString& name) { return SQLiteDatabase::QuoteIdentifier(name); }

std::shared_ptr<CPresetData_PresetInfo> cloneOf(const CPresetData_PresetInfo& r)
{
    return std::shared_ptr<CPresetData_PresetInfo>(static_cast<CPresetData_PresetInfo*>(r.Clone().release()));
}

std::shared_ptr<SQLiteDatabase> databaseFor(std::shared_ptr<SQLiteDatabase> db) { return db ? db : ShowDBTools::GetShowDB(); }

} // namespace

CmdReplacePresetInfo::CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record,
                                           Photos photos, const QString& who, std::shared_ptr<SQLiteDatabase> db)
    : CommandBase(actionText), mWho(who)
{
    if (!record)
        return;
    mDb = databaseFor(std::move(db));
    capture(record, nullptr, photos);
}

CmdReplacePresetInfo::CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record,
                                           const QStringList& columns, const QString& who, std::shared_ptr<SQLiteDatabase> db)
    : CommandBase(actionText), mWho(who)
{
    if (!record)
        return;
    mDb = databaseFor(std::move(db));
    capture(record, &columns, Photos::Left);
}

CmdReplacePresetInfo::CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record,
                                           const QString& who, std::shared_ptr<SQLiteDatabase> db)
    : CommandBase(actionText), mDb(std::move(db)), mWho(who)
{
    if (!record)
        return;
    capture(record, nullptr, Photos::Compared);
}

void CmdReplacePresetInfo::capture(const std::shared_ptr<CPresetData_PresetInfo>& record, const QStringList* fixed, Photos photos)
{
    const CPresetData_PresetInfo& now = *record;
    mUUID = now.GetUUID();
    mBuilt = true;

    std::vector<const KE_FieldInfo*> plain, pictures;
    for (const KE_FieldInfo& f : CPresetData_PresetInfo::Fields().Fields()) {
        if (!f.stored)
            continue;
        (f.kind == KE_FieldKind::Picture ? pictures : plain).push_back(&f);
    }
    auto wanted = [&](const KE_FieldInfo& f) { return fixed && fixed->contains(f.name, Qt::CaseInsensitive); };
    const bool comparePhotos = !fixed && photos == Photos::Compared;
    // A photo the caller neither read nor set is unchanged, whatever its member holds.
    auto photoNumber = [](const KE_FieldInfo& f) { return f.name.right(1).toInt(); };
    auto callerChanged = [&](const KE_FieldInfo& f) { return record->ImageNeedsWrite(photoNumber(f)); };

    // The caller's side of every kept column, and while the old state is
    // unread the entry itself (without the photos it does not write).
    enum class Whole { No, AllPhotos, WrittenPhotos };
    auto keepNewSide = [&](Whole whole) {
        const KE_FieldTable& fields = CPresetData_PresetInfo::Fields();
        mNewValues.clear();
        for (const QString& c : mColumns)
            mNewValues.push_back(fields.Find(c)->value(now));
        if (whole == Whole::No)
            return;
        mUnstored = cloneOf(now);
        mUnstored->SetRowID(-1);
        if (whole == Whole::WrittenPhotos)
            for (const KE_FieldInfo* f : pictures)
                if (!mColumns.contains(f->name))
                    f->setPicture(*mUnstored, FwPicture());
    };

    // Pictures are compared inside SQLite against the caller's bytes, so no
    // stored photo is read unless it is one the command changes.
    QString sql = QStringLiteral("SELECT rowID");
    for (const KE_FieldInfo* f : plain)
        sql += QStringLiteral(", ") + quoted(f->name);
    if (comparePhotos)
        for (const KE_FieldInfo* f : pictures)
            // No photo stored as NULL or as no bytes is the same no photo.
            sql += QStringLiteral(", (ifnull(") + quoted(f->name) + QStringLiteral(", x'') IS ?)");
    sql += QStringLiteral(" FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?");

    std::shared_ptr<RecordSet> rs;
    if (mDb) {
        if (auto stmt = mDb->Prepare(sql))
            rs = stmt->Select([&](SQLiteBinder& b) {
                int i = 0;
                if (comparePhotos)
                    for (const KE_FieldInfo* f : pictures)
                        b.Blob(i++, f->picture(now).bytes());
                b.Text(i, mUUID);
            });
    }

    if (!rs || rs->RecordCount() < 1) {
        if (!rs) {
            mReadFailure = mDb ? mDb->ErrorMessage() : QStringLiteral("no show database");
            ErrorMsg(mReadFailure);
        } else {
            mReadFailure = QStringLiteral("no such row");
        }
        // Nothing to compare with: the columns a write would need, should the row appear.
        for (const KE_FieldInfo* f : plain)
            if (!fixed || wanted(*f))
                mColumns << f->name;
        for (const KE_FieldInfo* f : pictures)
            if ((comparePhotos && callerChanged(*f)) || wanted(*f))
                mColumns << f->name;
        // An entry the show does not hold yet is stored whole by Execute, so
        // the copy keeps its photos.
        keepNewSide(Whole::AllPhotos);
        return;
    }

    const int64_t rowID = rs->IdxField(1)->IntegerValue();
    int col = 2;
    for (const KE_FieldInfo* f : plain) {
        const DatabaseField* v = rs->IdxField(col++);
        if (fixed ? wanted(*f) : !f->sameAsStored(now, *v)) {
            mColumns << f->name;
            mOldValues.push_back(v->Value());
        }
    }
    QStringList changedPictures;
    for (const KE_FieldInfo* f : pictures) {
        const bool changed = comparePhotos ? rs->IdxField(col++)->IntegerValue() == 0 && callerChanged(*f) : wanted(*f);
        if (changed)
            changedPictures << f->name;
    }
    if (!changedPictures.isEmpty()) {
        QString photoSql = QStringLiteral("SELECT ");
        for (int i = 0; i < changedPictures.size(); ++i)
            photoSql += (i ? QStringLiteral(", ") : QString()) + quoted(changedPictures[i]);
        photoSql += QStringLiteral(" FROM ") + quoted(table()) + QStringLiteral(" WHERE rowID = ?");
        auto stmt = mDb->Prepare(photoSql);
        auto photosRs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Integer(0, rowID); }) : nullptr;
        if (!photosRs || photosRs->RecordCount() < 1) {
            // The change can still be written; only its undo has nothing to go back to.
            mReadFailure = mDb->ErrorMessage();
            ErrorMsg(mReadFailure);
            mColumns << changedPictures;
            mOldValues.clear();
            keepNewSide(Whole::WrittenPhotos);
            return;
        }
        for (int i = 0; i < changedPictures.size(); ++i) {
            mColumns << changedPictures[i];
            mOldValues.push_back(photosRs->IdxField(i + 1)->Value());
        }
    }
    // Field-table order, whatever order they were found in.
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < mColumns.size(); ++i)
        order.emplace_back(CPresetData_PresetInfo::Fields().Find(mColumns[i])->index, i);
    std::sort(order.begin(), order.end());
    QStringList columns;
    std::vector<QVariant> values;
    for (const auto& [index, i] : order) {
        columns << mColumns[i];
        values.push_back(mOldValues[size_t(i)]);
    }
    mColumns = columns;
    mOldValues = std::move(values);
    keepNewSide(Whole::No);
    mOldRead = true;
}

QVariant CmdReplacePresetInfo::NewValue(const QString& column) const
{
    for (qsizetype i = 0; i < mColumns.size() && size_t(i) < mNewValues.size(); ++i)
        if (mColumns[i].compare(column, Qt::CaseInsensitive) == 0)
            return mNewValues[size_t(i)];
    return {};
}

bool CmdReplacePresetInfo::write(bool undo)
{
    mGone = false;
    // Writing values that were never read would blank the entry: the undo
    // writes nothing, and the read's failure was told when the command was made.
    if (undo && !mOldRead)
        return false;
    if (mColumns.isEmpty() && mOldRead)
        return true;
    if (!mDb) {
        ErrorMsg(mWho + QStringLiteral(" - no show database is open."));
        return false;
    }
    auto find = mDb->Prepare(QStringLiteral("SELECT rowID FROM ") + quoted(table()) + QStringLiteral(" WHERE \"UUID\" = ?"));
    auto rs = find ? find->Select([&](SQLiteBinder& b) { b.Text(0, mUUID); }) : nullptr;
    if (!rs) {
        ErrorMsg(mDb->ErrorMessage());
        return false;
    }
    if (rs->RecordCount() < 1) {
        if (!undo && !mOldRead && mUnstored) {
            // Not in the show when the command was made: the entry is stored
            // whole, under its own UUID.
            auto copy = cloneOf(*mUnstored);
            copy->SetRowID(-1);
            copy->Save();
            if (copy->Error()) {
                ErrorMsg(copy->ErrorMessage());
                return false;
            }
            return true;
        }
        // Removed since: the update by UUID finds no row to change. Storing the
        // entry again would bring it back holding only the columns kept here.
        mGone = true;
        return false;
    }
    const int64_t rowID = rs->IdxField(1)->IntegerValue();
    if (mColumns.isEmpty())
        return true;

    const bool ok = mDb->UpdateRowColumns(table(), mColumns, undo ? mOldValues : mNewValues, rowID);
    if (!ok) {
        ErrorMsg(mDb->ErrorMessage());
        return false;
    }
    return true;
}

std::shared_ptr<CPresetData_PresetInfo> CmdReplacePresetInfo::stored(bool undo, bool wrote) const
{
    // The views show the row as the show holds it: after a refused write the
    // value the step meant to write is stored nowhere, and a view showing it
    // would hand it to the next ordinary edit.
    if (mDb) {
        auto now = std::make_shared<CPresetData_PresetInfo>(mUUID, mDb, table());
        if (!now->Error())
            return now; // an entry no longer stored shows as none
    }
    // Unreadable: the side the step left in the show.
    const bool oldSide = undo == wrote && mOldRead;
    if (!oldSide && mUnstored)
        return cloneOf(*mUnstored);
    const std::vector<QVariant>& values = oldSide ? mOldValues : mNewValues;
    auto r = std::make_shared<CPresetData_PresetInfo>(mDb, table());
    r->SetUUID(mUUID);
    r->UUID = mUUID;
    for (int i = 0; i < mColumns.size() && size_t(i) < values.size(); ++i)
        r->SetFieldValue(mColumns[i], values[size_t(i)]);
    return r;
}

void CmdReplacePresetInfo::Execute()
{
    // What went wrong at construction stays in the error text, so every run tells it again.
    if (!mBuilt)
        return;
    // An entry moved to a preset entry the show refused would belong to no
    // stored preset: no list would show it until the step was undone.
    if (auto row = mPointsAt.lock(); row && !row->Stored()) {
        mLeftOut = true;
        return;
    }
    mLeftOut = false;
    const bool wrote = write(false);
    AfterWrite(*stored(false, wrote), false);
}

void CmdReplacePresetInfo::Unexecute()
{
    if (!mBuilt || mLeftOut)
        return;
    const bool wrote = write(true);
    // Still pointing at the tied preset entry: its add keeps it in the show.
    if (!wrote && !mGone)
        if (auto row = mPointsAt.lock())
            row->KeepRow();
    AfterWrite(*stored(true, wrote), true);
}
