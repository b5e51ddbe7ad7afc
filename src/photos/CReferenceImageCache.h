#pragma once

#include "photos/CReferenceImage.h"

#include <functional>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The open show's reference images, loaded once and kept in load order.
// Observers hear of every reload.
class CReferenceImageCache {
public:
    using Observer = std::function<void()>;

    // Empties the cache and loads every row of ReferenceImages from the open
    // show; a show without that table gives an empty cache.
    void LoadCache();
    void LoadCache(const std::shared_ptr<SQLiteDatabase>& db);
    // The first image in load order with this reference number, or null.
    CReferenceImagePtr GetImage(int64_t reference) const;
    const std::vector<CReferenceImagePtr>& Images() const { return mImageCache; }

    // Observers are told synchronously; the id removes one again.
    int AddObserver(Observer observer);
    void RemoveObserver(int id);

private:
    void notify();

    std::vector<CReferenceImagePtr> mImageCache;
    std::vector<std::pair<int, Observer>> mObservers;
    int mNextObserverId = 1;
};

using CReferenceImageCachePtr = std::shared_ptr<CReferenceImageCache>;
