#include "imports/ma3/MA3ImportRun.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "imports/ma3/MA3ImportContext.h"

void MA3ImportRun::StartImport(const std::shared_ptr<SQLiteDatabase>& db)
{
    mHasTable = true;
    mFixtureTypeNames.clear();
    mPatchTypes = std::make_shared<MA3PatchTypes>();
    const QString sql = QStringLiteral("SELECT PresetType FROM PresetData");
    const auto rs = db ? db->SQLSelect(sql) : nullptr;
    if (db && !rs)
        ShowDBQuery::LogSelectError(*db, sql);
    mShowHasPresetData = rs && rs->RecordCount() > 0;
    modAppGlobals::WriteDebugLog(mShowHasPresetData ? QStringLiteral("MA3 Import - Show Document contains preset data")
                                                    : QStringLiteral("MA3 Import - Show Document does not contain preset data"),
                                 true);
}

void MA3ImportRun::EndImport()
{
    mFixtureTypeNames.clear();
    mPatchTypes.reset();
}

void MA3ImportRun::DropPatchTypes()
{
    if (mPatchTypes)
        mPatchTypes = std::make_shared<MA3PatchTypes>();
}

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
