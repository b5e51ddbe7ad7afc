#include "records/console/CConsoleFixtureProfileCache.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsoleFixtureProfile.h"

CConsoleFixtureProfileCache::CConsoleFixtureProfileCache(std::shared_ptr<SQLiteDatabase> showDB)
{
    if (!showDB)
        return;
    try {
        load(showDB);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CConsoleFixtureProfileCache.LoadDictionary"));
        throw;
    }
}

void CConsoleFixtureProfileCache::load(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    // rowID order makes "the later row wins" hold for every read, not only by chance.
    const QString sql = QStringLiteral("SELECT * FROM Console_FixtureProfiles ORDER BY rowID");
    auto rs = showDB->SQLSelect(sql);
    // A failed query is no error here: the cache stays empty and every lookup misses.
    if (!rs)
        return;
    // Each profile is taken from its own row, so two rows sharing a UUID still file both types.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        auto profile = std::make_shared<CConsoleFixtureProfile>(showDB, QString::fromLatin1(CConsoleFixtureProfile::kTable));
        profile->LoadFromRecordSet(rs.get());
        mProfiles.insert(key(profile->ConsoleFixtureType), profile);
    }
    rs->Close();
}

CConsoleFixtureProfileCache::~CConsoleFixtureProfileCache() = default;

CConsoleFixtureProfileCache::ProfilePtr CConsoleFixtureProfileCache::GetConsoleFixtureProfile(const QString& type) const
{
    return mProfiles.value(key(type));
}
