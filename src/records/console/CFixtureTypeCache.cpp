/*
 * Serves fixture types by index from a dictionary that is given a wrapped loader at construction.
 * ShowDatabaseLoader makes the usual loader, which turns an index into a UUID and then loads the
 * record of that UUID. Errors leave GetFixtureType as OrvException, carrying the name of the
 * operation.
 */
#include "records/console/CFixtureTypeCache.h"

#include "common/DebugAssert.h"
#include "db/ShowDBToolsRig.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CFixtureType.h"

CFixtureTypeCache::CFixtureTypeCache(Loader loader)
    : mFixtureTypeDictionary([loader = std::move(loader)](const int64_t& index) -> FixtureTypePtr {
          // An index below 1 never reaches the loader, and an empty loader gives no type instead
          // of throwing when called.
          if (index < 1 || !loader)
              return {};
          return loader(index);
      })
{}

CFixtureTypeCache::~CFixtureTypeCache() = default;

CFixtureTypeCache::FixtureTypePtr CFixtureTypeCache::GetFixtureType(int64_t index)
{
    try {
        return mFixtureTypeDictionary.Get(index);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixtureTypeCache.GetFixtureType"));
        throw;
    } catch (const std::exception&) {
        // Other standard exceptions are replaced, so callers need to catch one type; the original
        // text is not carried over.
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

CFixtureTypeCache::Loader CFixtureTypeCache::ShowDatabaseLoader(std::shared_ptr<SQLiteDatabase> showDB)
{
    // The lambda holds its own share of the database, which therefore lives at least as long as
    // the loader.
    return [showDB = std::move(showDB)](int64_t index) -> FixtureTypePtr {
        if (!showDB)
            return {};
        const QString uuid = ShowDBTools::GetFixtureTypeUUID(showDB, index);
        // No UUID means no row has this index, so no record is built for it.
        if (uuid.isEmpty())
            return {};
        // A load that reports a database error still hands back what was loaded.
        auto type = std::make_shared<CFixtureType>(uuid, showDB, QStringLiteral("FixtureTypes"));
        type->Load();
        DebugAssert(!type->Error(), QStringLiteral("ShowDBTools.GetFixtureType:Load error :") + type->ErrorMessage());
        return type;
    };
}
