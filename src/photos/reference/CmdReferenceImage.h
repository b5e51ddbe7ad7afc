#pragma once

#include "commands/CommandBase.h"
#include "photos/reference/CReferenceImageCache.h"

#include <QStringList>
#include <QVariant>
#include <vector>

// What the three reference image commands share: each step writes one
// record, then reloads the whole cache (its observers hear "Cache Reloaded")
// and has the photo views display their photos again, also after a failed
// write, so everything shows what the show really holds. A command made
// without a record does nothing at all. Database failures become the
// command's error text, never an exception; the text is never cleared, so
// each run shows the messages of every earlier run too. Main thread only.
class CmdReferenceImageBase : public CommandBase {
public:
    CmdReferenceImageBase(const QString& actionText, CReferenceImageCachePtr cache);

protected:
    // Reloads the cache and refreshes the views.
    void finish();
    // Runs a save or delete of `image` and reports its database error.
    bool written(CReferenceImage& image);

    CReferenceImageCachePtr mCache;
};

// Stores a new image; undo deletes its row, redo stores it again under the
// same UUID and reference number.
class CmdAddReferenceImage : public CmdReferenceImageBase {
public:
    CmdAddReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache);
    void Execute() override;
    void Unexecute() override;
    CReferenceImagePtr mImageObject;

private:
    bool mStored = false; // the row is stored after the last Save
};

// Deletes a stored image; undo stores the same record again (same UUID,
// number, picture, annotation, title and file name, a new row).
class CmdDeleteReferenceImage : public CmdReferenceImageBase {
public:
    CmdDeleteReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache);
    void Execute() override;
    void Unexecute() override;
    CReferenceImagePtr mImageObject;
};

// Stores an edited image; undo writes back the row as the show held it when
// the command was made. Make it after changing the record and before anything
// saves it. Only the columns that differ are written and kept, so a title
// edit neither rewrites nor holds the picture; the display switches are
// written into the cache the same way. A row that could not be read at
// construction is reported and the change written whole, but its undo writes
// nothing; a row that is gone is reported and neither step writes (an undo
// never inserts a blank record).
class CmdEditReferenceImage : public CmdReferenceImageBase {
public:
    CmdEditReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache);
    void Execute() override;
    void Unexecute() override;

    CReferenceImagePtr mNewImageObject;
    // The columns a step writes, in field order.
    const QStringList& Columns() const { return mColumns; }

private:
    void step(bool undo);

    QString mUUID;
    bool mOldRead = false;
    bool mGone = false;
    QStringList mColumns;
    std::vector<QVariant> mNewValues;
    std::vector<QVariant> mOldValues;
    CReferenceImageCache::DisplaySwitches mNewSwitches;
    CReferenceImageCache::DisplaySwitches mOldSwitches;
};
