#pragma once

#include "records/SharedRecordCache.h"

#include <QString>
#include <functional>
#include <memory>

class CFixtureProfile;

// The library's fixture profiles by name, read once and shared by the user
// interface and the report threads until the cache is emptied.
class CProfileCache {
public:
    using ProfilePtr = std::shared_ptr<const CFixtureProfile>;
    // Reads the profile of exactly that name from the profile library, or gives none.
    using Loader = std::function<ProfilePtr(const QString& name)>;

    explicit CProfileCache(Loader loader);
    virtual ~CProfileCache();

    virtual ProfilePtr GetFixtureProfile(const QString& name);
    virtual void ClearCache();

    size_t CachedCount() const { return mProfileDictionary.Size(); }

private:
    SharedRecordCache<QString, CFixtureProfile> mProfileDictionary;
};
