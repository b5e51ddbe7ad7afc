#pragma once

#include "common/observers/CMessageSubject.h"
#include "photos/reference/CReferenceImage.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The open show's reference images, one shared record per row of
// ReferenceImages, in the order the rows were stored; an image's
// position is its index. Only reads the database: the reference image
// commands write through the records and then reload the whole cache, which
// tells every observer "Cache Reloaded" (no data), synchronously, every time.
// Main thread only.
//
// The display switches of each image live here for the session, by UUID: the
// commands set them before they reload, and every load puts them back on the
// new records, so a reload or an undo never loses them. An image without an
// entry shows both picture and annotation.
class CReferenceImageCache : public CMessageSubject {
public:
    static inline const QString kCacheReloaded = QStringLiteral("Cache Reloaded");

    CReferenceImageCache();

    // Empties the list and loads every image with a UUID from the open show
    // (or from `db`, which later reloads then use); a failed query (logged)
    // or no show leaves it empty. Always notifies the observers at the end.
    void LoadCache();
    void LoadCache(const std::shared_ptr<SQLiteDatabase>& db);
    // The first image, in index order, with this reference number, or null.
    CReferenceImagePtr GetImage(int64_t reference) const;
    bool DoesReferenceExist(int64_t reference) const;
    // Appends without touching the database or telling anyone; null is ignored.
    void AddImage(CReferenceImagePtr image);
    // The last index; -1 for an empty cache.
    int64_t GetImageCacheUbound() const;
    // Null outside 0..GetImageCacheUbound().
    CReferenceImagePtr GetImageByIndex(int64_t index) const;
    // One above the largest reference number in use: of the cache's images and
    // of every cue and preset photo slot that points to a reference image, so a
    // deleted image's number, still held by old slots, is never handed out
    // again. At least 1.
    int64_t GetNewReference() const;

    struct DisplaySwitches {
        bool picture = true;
        bool annotation = true;
    };
    DisplaySwitches GetDisplaySwitches(const QString& uuid) const;
    // Kept for the session; takes effect on the next load.
    void SetDisplaySwitches(const QString& uuid, DisplaySwitches switches);
    void SetDisplaySwitches(const CReferenceImage& image)
    {
        SetDisplaySwitches(image.GetUUID(), {image.ImageDisplayPicture, image.ImageDisplayAnnotation});
    }

private:
    int64_t largestSlotReference() const;

    std::vector<CReferenceImagePtr> mImageCache;
    QHash<QString, DisplaySwitches> mDisplaySwitches;
    std::shared_ptr<SQLiteDatabase> mDatabase;
};

using CReferenceImageCachePtr = std::shared_ptr<CReferenceImageCache>;
