#pragma once

#include "commands/IPatchCache.h"

#include <QHash>
#include <QString>
#include <memory>

class CDMXPatchEntry;
class CFixture;

// Every fixture's patch points by fixture UUID, taken from its record and the
// external device channel counts of its profile. The entries handed out are the
// stored ones, shared with the caller (and still valid after a clear).
class CPatchCache : public IPatchCache {
public:
    using EntryPtr = std::shared_ptr<CDMXPatchEntry>;

    CPatchCache();
    ~CPatchCache() override;

    // Removes every entry.
    virtual void ClearCache();
    // The fixture's entry (made and stored on first use), filled again from the
    // fixture; none, and nothing changed, without a fixture.
    virtual EntryPtr PatchInCache(const CFixture* fixture);
    void PatchInCache(const CFixture& fixture) override { PatchInCache(&fixture); }
    // The entry stored under the UUID, or none.
    virtual EntryPtr GetPatchEntry(const QString& uuid) const;

    qsizetype Count() const { return mPatchDictionary.size(); }

private:
    QHash<QString, EntryPtr> mPatchDictionary;
};
