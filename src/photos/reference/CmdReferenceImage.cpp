#include "photos/reference/CmdReferenceImage.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "platform/runtime/OrvException.h"

namespace {

QString quoted(const QString& name) { return SQLiteDatabase::QuoteIdentifier(name); }

std::shared_ptr<SQLiteDatabase> databaseOf(const CReferenceImage& image)
{
    if (image.Database())
        return image.Database();
    try {
        return ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        return nullptr;
    }
}

} // namespace

CmdReferenceImageBase::CmdReferenceImageBase(const QString& actionText, CReferenceImageCachePtr cache)
    : CommandBase(actionText), mCache(std::move(cache))
{}

void CmdReferenceImageBase::finish()
{
    if (mCache)
        mCache->LoadCache();
    if (IPhotoViewsRefresh* views = IPhotoViewsRefresh::Current())
        views->RefreshPhotoViews();
}

bool CmdReferenceImageBase::written(CReferenceImage& image)
{
    if (!image.Error())
        return true;
    ErrorMsg(image.ErrorMessage());
    return false;
}

// ------------------------------------------------------------------ add

CmdAddReferenceImage::CmdAddReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache)
    : CmdReferenceImageBase(QStringLiteral("Add Reference Image"), std::move(cache)), mImageObject(std::move(image))
{}

void CmdAddReferenceImage::Execute()
{
    if (!mImageObject)
        return;
    mImageObject->Save();
    if (written(*mImageObject) && mCache)
        mCache->SetDisplaySwitches(*mImageObject);
    mStored = !mImageObject->IsNew();
    finish();
}

void CmdAddReferenceImage::Unexecute()
{
    if (!mImageObject)
        return;
    // An insert the database refused wrote no row: the undo deletes nothing that holds the UUID.
    if (mStored) {
        mImageObject->Delete();
        written(*mImageObject);
        mStored = !mImageObject->IsNew();
    }
    finish();
}

// ------------------------------------------------------------------ delete

CmdDeleteReferenceImage::CmdDeleteReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache)
    : CmdReferenceImageBase(QStringLiteral("Delete Reference Image"), std::move(cache)), mImageObject(std::move(image))
{}

void CmdDeleteReferenceImage::Execute()
{
    if (!mImageObject)
        return;
    mImageObject->Delete();
    written(*mImageObject);
    finish();
}

void CmdDeleteReferenceImage::Unexecute()
{
    if (!mImageObject)
        return;
    // Deleted, the record counts as new: saving inserts it again under its UUID.
    mImageObject->Save();
    written(*mImageObject);
    finish();
}

// ------------------------------------------------------------------ edit

CmdEditReferenceImage::CmdEditReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache)
    : CmdReferenceImageBase(QStringLiteral("Edit Reference Image"), std::move(cache)), mNewImageObject(std::move(image))
{
    if (!mNewImageObject)
        return;
    mUUID = mNewImageObject->GetUUID();
    mNewSwitches = {mNewImageObject->ImageDisplayPicture, mNewImageObject->ImageDisplayAnnotation};
    mOldSwitches = mCache ? mCache->GetDisplaySwitches(mUUID) : mNewSwitches;
    const auto db = databaseOf(*mNewImageObject);
    if (!db) {
        ErrorMsg(QStringLiteral("CmdEditReferenceImage - no show database is open."));
        return;
    }
    const CReferenceImage old(mUUID, db, CReferenceImage::kTableName);
    if (old.Error()) {
        // The change is still written, whole; only its undo has nothing to go back to.
        ErrorMsg(old.ErrorMessage());
        mOldRead = false;
        for (const KE_FieldInfo& f : CReferenceImage::Fields().Fields()) {
            if (!f.stored)
                continue;
            mColumns << f.name;
            mNewValues.push_back(f.value(*mNewImageObject));
        }
        return;
    }
    if (old.IsNew()) {
        mGone = true;
        return;
    }
    mOldRead = true;
    for (const KE_FieldInfo& f : CReferenceImage::Fields().Fields()) {
        if (!f.stored || f.sameValue(*mNewImageObject, old))
            continue;
        mColumns << f.name;
        mNewValues.push_back(f.value(*mNewImageObject));
        mOldValues.push_back(f.value(old));
    }
}

void CmdEditReferenceImage::step(bool undo)
{
    if (!mNewImageObject)
        return;
    // Gone when the command was made: an edit does not bring back part of a
    // row. Not read: an undo would write values it never had.
    if (mGone && !undo)
        ErrorMsg(QStringLiteral("CmdEditReferenceImage - the image ") + mUUID
                 + QStringLiteral(" is no longer in the show, so the change is not written."));
    if (mGone || (undo && !mOldRead)) {
        finish();
        return;
    }
    const auto db = databaseOf(*mNewImageObject);
    bool ok = db != nullptr;
    if (ok && !mColumns.isEmpty()) {
        auto find = db->Prepare(QStringLiteral("SELECT rowID FROM ") + quoted(CReferenceImage::kTableName)
                                + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto rs = find ? find->Select([&](SQLiteBinder& b) { b.Text(0, mUUID); }) : nullptr;
        if (!rs) {
            ErrorMsg(db->ErrorMessage());
            ok = false;
        } else if (rs->RecordCount() < 1) {
            // Removed since: an edit never brings back part of a row.
            ErrorMsg(QStringLiteral("CmdEditReferenceImage - the image ") + mUUID
                     + QStringLiteral(" is no longer in the show, so ")
                     + (undo ? QStringLiteral("the change is not undone.") : QStringLiteral("the change is not written.")));
            ok = false;
        } else {
            QString sql = QStringLiteral("UPDATE ") + quoted(CReferenceImage::kTableName) + QStringLiteral(" SET ");
            for (int i = 0; i < mColumns.size(); ++i)
                sql += (i ? QStringLiteral(", ") : QString()) + quoted(mColumns[i]) + QStringLiteral(" = ?");
            sql += QStringLiteral(" WHERE \"UUID\" = ?");
            const std::vector<QVariant>& values = undo ? mOldValues : mNewValues;
            auto stmt = db->Prepare(sql);
            ok = stmt && stmt->Execute([&](SQLiteBinder& b) {
                for (int i = 0; i < mColumns.size(); ++i)
                    b.Variant(i, values[size_t(i)]);
                b.Text(int(mColumns.size()), mUUID);
            });
            if (!ok)
                ErrorMsg(db->ErrorMessage());
        }
    }
    if (ok && mCache)
        mCache->SetDisplaySwitches(mUUID, undo ? mOldSwitches : mNewSwitches);
    finish();
}

void CmdEditReferenceImage::Execute() { step(false); }
void CmdEditReferenceImage::Unexecute() { step(true); }
