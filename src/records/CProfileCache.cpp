/*
 * Looks up fixture profiles by name through a shared cache built on the given loader, labelling
 * errors with the method that failed.
 */
#include "records/CProfileCache.h"

#include "platform/OrvException.h"

CProfileCache::CProfileCache(Loader loader)
    : mProfileDictionary([loader = std::move(loader)](const QString& name) -> ProfilePtr {
          // An empty name gives null without a read; calling an empty loader would throw.
          if (name.isEmpty() || !loader)
              return {};
          return loader(name);
      })
{
}

CProfileCache::~CProfileCache() = default;

CProfileCache::ProfilePtr CProfileCache::GetFixtureProfile(const QString& name)
{
    try {
        return mProfileDictionary.Get(name);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CProfileCache.GetFixtureProfile"));
        throw;
    } catch (const std::exception&) {
        // Callers thus see OrvException for any standard exception raised during the lookup.
        throw OrvException(QStringLiteral("CProfileCache.GetFixtureProfile"));
    }
}

void CProfileCache::ClearCache()
{
    try {
        mProfileDictionary.Clear();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CProfileCache.ClearCache"));
        throw;
    }
}
