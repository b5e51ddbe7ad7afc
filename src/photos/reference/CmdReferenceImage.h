#pragma once

#include "commands/CommandBase.h"
#include "photos/reference/CReferenceImageCache.h"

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

// Stores a new image; undo deletes its row (the one the show holds under its
// UUID at that moment), redo stores it again under the same UUID and
// reference number.
class CmdAddReferenceImage : public CmdReferenceImageBase {
public:
    CmdAddReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache);
    void Execute() override;
    void Unexecute() override;
    CReferenceImagePtr mImageObject;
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

// Stores an edited image whole; undo stores the row as the show held it when
// the command was made. Make it after changing the record and before anything
// saves it. The display switches go into the cache the same way. A row that
// could not be read at construction is reported and the change still written,
// but its undo writes nothing; for a row that was gone, the execution stores
// the image again and the undo removes it (never a blank record).
class CmdEditReferenceImage : public CmdReferenceImageBase {
public:
    CmdEditReferenceImage(CReferenceImagePtr image, CReferenceImageCachePtr cache);
    void Execute() override;
    void Unexecute() override;

    CReferenceImagePtr mNewImageObject;
    // The row as stored when the command was made.
    CReferenceImagePtr mOldImageObject;

private:
    bool mOldRead = false;
    CReferenceImageCache::DisplaySwitches mNewSwitches;
    CReferenceImageCache::DisplaySwitches mOldSwitches;
};
