#include "photos/reference/CmdReferenceImage.h"

#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "platform/runtime/OrvException.h"
#include "records/activerecord/StoredRowMark.h"

namespace {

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
    // An undo rolled back after its delete leaves the image marked new while
    // the show holds its row again: saving it as new would store it twice.
    MatchStoredRow(*mImageObject);
    mImageObject->Save();
    if (written(*mImageObject) && mCache)
        mCache->SetDisplaySwitches(*mImageObject);
    finish();
}

void CmdAddReferenceImage::Unexecute()
{
    if (!mImageObject)
        return;
    // An insert the database refused wrote no row: the undo deletes nothing that holds the UUID.
    // The show decides, not the mark the last step left: a step rolled back
    // after it ran leaves the mark as that step set it.
    MatchStoredRow(*mImageObject);
    if (!mImageObject->IsNew()) {
        mImageObject->Delete();
        written(*mImageObject);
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
    // Undo stores the row again whole: read as stored, its NULLs come back as NULL.
    mImageObject->KeepStoredNulls();
    mImageObject->Load();
    mImageObject->Delete();
    written(*mImageObject);
    finish();
}

void CmdDeleteReferenceImage::Unexecute()
{
    if (!mImageObject)
        return;
    // Deleted, the record counts as new: saving inserts it again under its UUID.
    // A redo rolled back after its delete left it marked new while the show
    // still holds the row: that row is written over, not stored twice.
    MatchStoredRow(*mImageObject);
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
    const QString uuid = mNewImageObject->GetUUID();
    mNewSwitches = {mNewImageObject->ImageDisplayPicture, mNewImageObject->ImageDisplayAnnotation};
    mOldSwitches = mCache ? mCache->GetDisplaySwitches(uuid) : mNewSwitches;
    const auto db = databaseOf(*mNewImageObject);
    if (!db) {
        ErrorMsg(QStringLiteral("CmdEditReferenceImage - no show database is open."));
        return;
    }
    mOldImageObject = std::make_shared<CReferenceImage>(uuid, db, CReferenceImage::kTableName);
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    mOldImageObject->KeepStoredNulls();
    mOldImageObject->Load();
    mOldRead = !mOldImageObject->Error();
    if (!mOldRead)
        ErrorMsg(mOldImageObject->ErrorMessage());
}

void CmdEditReferenceImage::Execute()
{
    if (!mNewImageObject)
        return;
    // An image whose row had gone is stored again by the execution and taken
    // away by the undo; an undo rolled back after that delete leaves it marked
    // new while the show holds the row again.
    MatchStoredRow(*mNewImageObject);
    mNewImageObject->Save();
    if (written(*mNewImageObject) && mCache)
        mCache->SetDisplaySwitches(mNewImageObject->GetUUID(), mNewSwitches);
    finish();
}

void CmdEditReferenceImage::Unexecute()
{
    if (!mNewImageObject || !mOldImageObject)
        return;
    if (!mOldRead) {
        // Nothing was read to go back to: saving the unread record would add a
        // blank image under the same UUID.
        finish();
        return;
    }
    if (mOldImageObject->IsNew()) {
        // The row was gone when the edit was made, and its execution stored the
        // image again: the undo takes that row away rather than adding a blank
        // second one.
        mNewImageObject->Delete();
        written(*mNewImageObject);
        finish();
        return;
    }
    mOldImageObject->Save();
    if (written(*mOldImageObject) && mCache)
        mCache->SetDisplaySwitches(mOldImageObject->GetUUID(), mOldSwitches);
    finish();
}
