/*
 * Fills a list of shared records from the open show and answers lookups by reference number or
 * index from that list. LoadCache asks the database for the UUIDs, builds one record per UUID and
 * puts its display switches back before the observers are told. New reference numbers come from
 * both this list and the photo slots in the show, so the database of the last load is kept for
 * later calls.
 */
#include "photos/reference/CReferenceImageCache.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"

#include <algorithm>

namespace {

// No order is asked for: the cache keeps whatever order the database gives.
const QString kKeyQuery = QStringLiteral("SELECT UUID FROM ReferenceImages");

// The largest reference any photo slot of that table holds (NULL counts as 0).
QString slotReferenceQuery(const char* table)
{
    // The inner MAX takes the largest of a row's four slots, the outer one the largest over the
    // rows. SQLite's MAX with several arguments gives NULL as soon as one of them is NULL, hence a
    // COALESCE around each slot.
    return QStringLiteral("SELECT MAX(MAX(COALESCE(Image1UseReference, 0), COALESCE(Image2UseReference, 0), "
                          "COALESCE(Image3UseReference, 0), COALESCE(Image4UseReference, 0))) FROM ")
           + SQLiteDatabase::QuoteIdentifier(QLatin1String(table));
}

} // namespace

CReferenceImageCache::CReferenceImageCache() : CMessageSubject(QStringLiteral("CReferenceImageCache")) {}

void CReferenceImageCache::LoadCache()
{
    // The database of the last load is used again while it is connected. Otherwise the open show's
    // is asked for, and having none arrives as an exception.
    std::shared_ptr<SQLiteDatabase> db = mDatabase;
    if (!db || !db->IsConnected()) {
        try {
            db = ShowDBTools::GetShowDB();
        } catch (const NilObjectException&) {
            db = nullptr; // no show open: an empty cache
        }
    }
    LoadCache(db);
}

void CReferenceImageCache::LoadCache(const std::shared_ptr<SQLiteDatabase>& db)
{
    mImageCache.clear();
    mDatabase = db;
    if (db && db->IsConnected()) {
        auto rs = db->SQLSelect(kKeyQuery);
        if (!rs || db->Error()) {
            ShowDBQuery::LogSelectError(*db, kKeyQuery);
        } else {
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                DatabaseField* field = rs->IdxField(1);
                const QString uuid = field ? field->StringValue() : QString();
                if (uuid.isEmpty())
                    continue;
                // A row whose load failed is still listed, with what the load left.
                auto image = std::make_shared<CReferenceImage>(uuid, db, CReferenceImage::kTableName);
                // Looked up by UUID because the new record starts with both switches on.
                const DisplaySwitches switches = GetDisplaySwitches(uuid);
                image->ImageDisplayPicture = switches.picture;
                image->ImageDisplayAnnotation = switches.annotation;
                mImageCache.push_back(std::move(image));
            }
        }
    }
    NotifyObservers(kCacheReloaded, QVariant());
}

CReferenceImagePtr CReferenceImageCache::GetImage(int64_t reference) const
{
    for (const auto& image : mImageCache) {
        if (image->ImageRefID == reference)
            return image;
    }
    return nullptr;
}

bool CReferenceImageCache::DoesReferenceExist(int64_t reference) const { return GetImage(reference) != nullptr; }

void CReferenceImageCache::AddImage(CReferenceImagePtr image)
{
    if (image)
        mImageCache.push_back(std::move(image));
}

int64_t CReferenceImageCache::GetImageCacheUbound() const { return int64_t(mImageCache.size()) - 1; }

CReferenceImagePtr CReferenceImageCache::GetImageByIndex(int64_t index) const
{
    if (index < 0 || index > GetImageCacheUbound())
        return nullptr;
    return mImageCache[size_t(index)];
}

int64_t CReferenceImageCache::largestSlotReference() const
{
    int64_t highest = 0;
    if (!mDatabase || !mDatabase->IsConnected())
        return highest;
    // A table whose query fails is logged and skipped, so the other one still counts.
    for (const char* table : {"CueList_CueInfo", "PresetData_PresetInfo"}) {
        const QString sql = slotReferenceQuery(table);
        auto rs = mDatabase->SQLSelect(sql);
        if (!rs || mDatabase->Error()) {
            ShowDBQuery::LogSelectError(*mDatabase, sql);
            continue;
        }
        if (!rs->AfterLastRow())
            if (DatabaseField* f = rs->IdxField(1))
                highest = std::max(highest, f->IntegerValue());
    }
    return highest;
}

int64_t CReferenceImageCache::GetNewReference() const
{
    int64_t highest = largestSlotReference();
    for (const auto& image : mImageCache)
        highest = std::max(highest, image->ImageRefID);
    // With images 3 and 7 and a slot still holding 9 the answer is 10; with nothing in use, 0 + 1
    // gives 1.
    return highest + 1;
}

CReferenceImageCache::DisplaySwitches CReferenceImageCache::GetDisplaySwitches(const QString& uuid) const
{
    return mDisplaySwitches.value(uuid, DisplaySwitches{});
}

void CReferenceImageCache::SetDisplaySwitches(const QString& uuid, DisplaySwitches switches)
{
    if (uuid.isEmpty())
        return;
    // Both on is what GetDisplaySwitches answers for a missing entry, so only images with
    // something hidden take up an entry.
    if (switches.picture && switches.annotation)
        mDisplaySwitches.remove(uuid);
    else
        mDisplaySwitches.insert(uuid, switches);
}
