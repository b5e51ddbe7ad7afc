/*
 * Hands out library profiles by name through a shared record cache that calls a loader to fetch
 * them. The loader is passed in, so the cache itself knows nothing of the database; LibraryLoader
 * supplies the one that reads FixtureProfiles.
 */
#include "records/profiles/CProfileCache.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/OrvException.h"
#include "records/profiles/CFixtureProfile.h"

CProfileCache::CProfileCache(Loader loader)
    : mProfileDictionary([loader = std::move(loader)](const QString& name) -> ProfilePtr {
          // An empty name or a missing loader gives no profile; calling an empty std::function
          // would throw.
          if (name.isEmpty() || !loader)
              return {};
          return loader(name);
      })
{}

CProfileCache::~CProfileCache() = default;

CProfileCache::ProfilePtr CProfileCache::GetFixtureProfile(const QString& name)
{
    try {
        return mProfileDictionary.Get(name);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CProfileCache.GetFixtureProfile"));
        throw;
    } catch (const std::exception&) {
        // Other standard exceptions leave here as an OrvException, so callers have one type to
        // handle; the original message is not passed on.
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

CProfileCache::Loader CProfileCache::LibraryLoader(std::shared_ptr<SQLiteDatabase> profileDB)
{
    // The returned function shares ownership of the database, which therefore lives at least as
    // long as the loader.
    return [profileDB = std::move(profileDB)](const QString& name) -> ProfilePtr {
        if (name.isEmpty() || !profileDB)
            return {};
        auto stmt = profileDB->Prepare(QStringLiteral("SELECT UUID FROM FixtureProfiles WHERE Name = ?"));
        if (!stmt)
            return {};
        auto rs = stmt->SQLSelect({name});
        if (!rs || rs->RecordCount() < 1)
            return {};
        // If several rows carry the name, the first one delivered is used. The UUID is copied out
        // before the record set is closed.
        const QString uuid = rs->Field(QStringLiteral("UUID"))->StringValue();
        rs->Close();
        auto profile = std::make_shared<CFixtureProfile>(uuid, profileDB, QStringLiteral("FixtureProfiles"));
        profile->Load();
        return profile;
    };
}
