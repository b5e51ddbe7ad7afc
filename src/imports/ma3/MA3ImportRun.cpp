/*
 * Holds what one import run learns up front: the fixture type names gathered by number and whether
 * the show already has preset rows. StartImport comes first, since names added before it are
 * dropped; EndImport empties the names but leaves mHasTable set, so a later lookup gives "Unknown"
 * and not an empty text.
 */
#include "imports/ma3/MA3ImportRun.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"

void MA3ImportRun::StartImport(const std::shared_ptr<SQLiteDatabase>& db)
{
    mHasTable = true;
    mFixtureTypeNames.clear();
    const QString sql = QStringLiteral("SELECT PresetType FROM PresetData");
    const auto rs = db ? db->SQLSelect(sql) : nullptr;
    // Only a failed select is logged; with no database there is nothing to report, and in both
    // cases the flag below becomes false.
    if (db && !rs)
        ShowDBQuery::LogSelectError(*db, sql);
    mShowHasPresetData = rs && rs->RecordCount() > 0;
    modAppGlobals::WriteDebugLog(mShowHasPresetData ? QStringLiteral("MA3 Import - Show Document contains preset data")
                                                    : QStringLiteral("MA3 Import - Show Document does not contain preset data"),
                                 true);
}

void MA3ImportRun::EndImport() { mFixtureTypeNames.clear(); }

void MA3ImportRun::AddFixtureTypeName(const QString& number, const QString& name)
{
    if (mHasTable)
        mFixtureTypeNames.insert(number, name);
}

QString MA3ImportRun::GetFixtureTypeName(const QString& number) const
{
    if (!mHasTable)
        return {};
    return mFixtureTypeNames.value(number, QStringLiteral("Unknown"));
}
