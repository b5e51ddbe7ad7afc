#pragma once

#include "records/SharedRecordCache.h"

#include <cstdint>
#include <functional>
#include <memory>

class CFixtureType;

// The open show's console fixture types by index, read once per grandMA2 import.
class CFixtureTypeCache {
public:
    using FixtureTypePtr = std::shared_ptr<const CFixtureType>;
    // Reads the fixture type of that index from the show database, or gives none.
    using Loader = std::function<FixtureTypePtr(int64_t index)>;

    explicit CFixtureTypeCache(Loader loader);
    virtual ~CFixtureTypeCache();

    virtual FixtureTypePtr GetFixtureType(int64_t index);
    virtual void ClearCache();

    size_t CachedCount() const { return mFixtureTypeDictionary.Size(); }

private:
    SharedRecordCache<int64_t, CFixtureType> mFixtureTypeDictionary;
};
