/*
 * Loads the ReferenceImages table into memory and serves lookups from there. Each load empties the
 * list, refills it in rowid order and then calls the observers, also when there was no database to
 * read. Images are shared pointers, so one handed out earlier outlives a reload but no longer
 * belongs to the cache.
 */
#include "photos/CReferenceImageCache.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/OrvException.h"

void CReferenceImageCache::LoadCache()
{
    std::shared_ptr<SQLiteDatabase> db;
    try {
        db = ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        // No show open: nothing to load.
    }
    // A null database still has to go through, because that call clears the old show's images and
    // tells the observers.
    LoadCache(db);
}

void CReferenceImageCache::LoadCache(const std::shared_ptr<SQLiteDatabase>& db)
{
    mImageCache.clear();
    if (db && db->IsConnected()) {
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM \"ReferenceImages\" ORDER BY rowid"));
        if (rs) {
            while (!rs->AfterLastRow()) {
                auto image = std::make_shared<CReferenceImage>();
                auto text = [&rs](const char* name) {
                    DatabaseField* f = rs->Field(QString::fromLatin1(name));
                    return f ? f->StringValue() : QString();
                };
                // A column the table lacks gives a null field, and the member keeps its default.
                if (DatabaseField* f = rs->Field(QStringLiteral("ImageRefID")))
                    image->ImageRefID = f->IntegerValue();
                if (DatabaseField* f = rs->Field(QStringLiteral("ImageData")))
                    image->ImageData = f->BlobValue();
                image->ImageTitle = text("ImageTitle");
                image->ImageFileName = text("ImageFileName");
                image->UUID = text("UUID");
                image->ImageVectorData = text("ImageVectorData");
                mImageCache.push_back(std::move(image));
                rs->MoveNext();
            }
        }
    }
    notify();
}

CReferenceImagePtr CReferenceImageCache::GetImage(int64_t reference) const
{
    for (const auto& image : mImageCache) {
        if (image && image->ImageRefID == reference)
            return image;
    }
    return nullptr;
}

int CReferenceImageCache::AddObserver(Observer observer)
{
    // Ids count up and are not reused after a removal, so a stale id cannot remove a later
    // observer.
    const int id = mNextObserverId++;
    mObservers.emplace_back(id, std::move(observer));
    return id;
}

void CReferenceImageCache::RemoveObserver(int id)
{
    std::erase_if(mObservers, [id](const auto& o) { return o.first == id; });
}

void CReferenceImageCache::notify()
{
    // Iterates over a copy, so a callback may add or remove observers without invalidating the
    // loop. One removed during the round is still called in it.
    const auto observers = mObservers;
    for (const auto& o : observers) {
        if (o.second)
            o.second();
    }
}
