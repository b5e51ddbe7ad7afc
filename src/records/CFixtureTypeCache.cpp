/*
 * Looks up fixture types by index through a shared cache built on the given loader, and puts the
 * failing method's name on errors that pass through.
 */
#include "records/CFixtureTypeCache.h"

#include "platform/OrvException.h"
#include "records/CFixtureType.h"

CFixtureTypeCache::CFixtureTypeCache(Loader loader)
    : mFixtureTypeDictionary([loader = std::move(loader)](const int64_t& index) -> FixtureTypePtr {
          // Index 0 and negatives give null without a read; calling an empty loader would throw.
          if (index < 1 || !loader)
              return {};
          return loader(index);
      })
{
}

CFixtureTypeCache::~CFixtureTypeCache() = default;

CFixtureTypeCache::FixtureTypePtr CFixtureTypeCache::GetFixtureType(int64_t index)
{
    try {
        return mFixtureTypeDictionary.Get(index);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixtureTypeCache.GetFixtureType"));
        throw;
    } catch (const std::exception&) {
        // Other standard exceptions also leave as OrvException, without their own text.
        throw OrvException(QStringLiteral("CFixtureTypeCache.GetFixtureType"));
    }
}

void CFixtureTypeCache::ClearCache()
{
    try {
        mFixtureTypeDictionary.Clear();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixtureTypeCache.ClearCache"));
        throw;
    }
}
