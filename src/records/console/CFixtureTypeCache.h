#pragma once

#include "records/activerecord/SharedRecordCache.h"

#include <cstdint>
#include <functional>
#include <memory>

class CFixtureType;
class SQLiteDatabase;

// The open show's console fixture types by index, read once per grandMA2 import.
class CFixtureTypeCache {
public:
    using FixtureTypePtr = std::shared_ptr<const CFixtureType>;
    // Reads the fixture type of that index from the show database, or gives none.
    using Loader = std::function<FixtureTypePtr(int64_t index)>;

    explicit CFixtureTypeCache(Loader loader);
    // The loader of a show database: the FixtureTypes row of that index (the first when
    // several hold it), loaded by its UUID; none for an index below 1 or without a row.
    static Loader ShowDatabaseLoader(std::shared_ptr<SQLiteDatabase> showDB);
    virtual ~CFixtureTypeCache();

    virtual FixtureTypePtr GetFixtureType(int64_t index);
    virtual void ClearCache();

    size_t CachedCount() const { return mFixtureTypeDictionary.Size(); }

private:
    SharedRecordCache<int64_t, CFixtureType> mFixtureTypeDictionary;
};
