#pragma once

#include "records/activerecord/SharedRecordCache.h"

#include <QString>
#include <functional>
#include <memory>

class CFixtureProfile;
class SQLiteDatabase;

// The library's fixture profiles by name, read once and shared by the user
// interface and the report threads until the cache is emptied.
class CProfileCache {
public:
    using ProfilePtr = std::shared_ptr<const CFixtureProfile>;
    // Reads the profile of exactly that name from the profile library, or gives none.
    using Loader = std::function<ProfilePtr(const QString& name)>;

    explicit CProfileCache(Loader loader);
    // The loader of a profile library: the FixtureProfiles row of exactly that name,
    // loaded by its UUID; none for an empty name or without a row.
    static Loader LibraryLoader(std::shared_ptr<SQLiteDatabase> profileDB);
    virtual ~CProfileCache();

    virtual ProfilePtr GetFixtureProfile(const QString& name);
    virtual void ClearCache();

    size_t CachedCount() const { return mProfileDictionary.Size(); }

private:
    // Profile names compare without regard to letter case, as the program's texts do.
    struct NameLess {
        bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
    };
    SharedRecordCache<QString, CFixtureProfile, NameLess> mProfileDictionary;
};
