#include "records/console/CFixtureTypeCache.h"

#include "platform/runtime/OrvException.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "records/console/CFixtureType.h"

CFixtureTypeCache::CFixtureTypeCache(Loader loader)
    : mFixtureTypeDictionary([loader = std::move(loader)](const int64_t& index) -> FixtureTypePtr {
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
    return [showDB = std::move(showDB)](int64_t index) -> FixtureTypePtr {
        if (index < 1 || !showDB)
            return {};
        const QString sql = QStringLiteral("SELECT UUID FROM FixtureTypes WHERE FixtureTypeIndex = ?");
        auto stmt = showDB->Prepare(sql);
        auto rs = stmt ? stmt->SQLSelect({QVariant::fromValue<qint64>(index)}) : nullptr;
        if (!rs)
            ShowDBQuery::LogSelectError(*showDB, sql);
        if (!rs || rs->RecordCount() < 1)
            return {};
        const QString uuid = rs->Field(QStringLiteral("UUID"))->StringValue();
        rs->Close();
        // A load that reports a database error still hands back what was loaded.
        auto type = std::make_shared<CFixtureType>(uuid, showDB, QStringLiteral("FixtureTypes"));
        type->Load();
        return type;
    };
}
