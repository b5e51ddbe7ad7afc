/*
 * Carries one import run's parsed records and hands what the parses report on to the progress
 * target. MA2_ModuleInitilse has to follow MA2_ClearAllData, because clearing drops both the
 * target and the fixture type cache that it sets. Reports made while no target is set are dropped.
 * A fixture type lookup goes from channel and fixture to a type id in the show, then through the
 * cache to the type itself.
 */
#include "imports/ma2/MA2ParseSession.h"

#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBToolsRig.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma2/CMA2CueItem.h"
#include "imports/ma2/CMA2TrackedIntensity.h"
#include "platform/runtime/OrvException.h"
#include "records/cues/CCueData.h"
#include "records/console/CFixtureType.h"
#include "records/console/CFixtureTypeCache.h"
#include "records/console/CGroup.h"
#include "records/presets/CPresetData.h"
#include "records/console/CTimecodeList.h"

namespace modMA2 {

void ProductionInfoWriter::Write(const QString& showFileName)
{
    ConsoleDataOps::SetProductionInfoLastImportedFileName(mCtx, showFileName);
}

MA2ParseSession::MA2ParseSession(std::shared_ptr<SQLiteDatabase> db, IMA2ProgressTarget* target,
                                 std::shared_ptr<ProductionInfoWriter> productionInfo)
    : mProgressTarget(target), mDb(std::move(db)), mProductionInfo(std::move(productionInfo))
{}

MA2ParseSession::~MA2ParseSession() = default;

void MA2ParseSession::MA2_ModuleInitilse(IMA2ProgressTarget* target)
{
    mProgressTarget = target;
    // A new cache at each start keeps types loaded in an earlier run from being handed out. The
    // constructor makes none, so a lookup before this call ends in the cache error line.
    mFixtureTypeCache = std::make_shared<CFixtureTypeCache>(CFixtureTypeCache::ShowDatabaseLoader(mDb));
}

void MA2ParseSession::MA2_ClearAllData()
{
    MA2_ClearCueDataItems();
    MA2_ClearCueListItems();
    MA2_ClearPresetItems();
    MA2_ClearPatchItems();
    MA2_ClearFixtureTypes();
    MA2_ClearGroups();
    MA2_ClearEffects();
    MA2_ClearForms();
    MA2_ClearTimecodeLists();
    mMA2CueItems.clear();
    mMA2PresetItems.clear();
    mMA2FixtureTypes.clear();
    mTrackedIntensityObject.reset();
    mFixtureTypeCache.reset();
    mProgressTarget = nullptr;
}

void MA2ParseSession::MA2_ClearPatchItems() { mMA2PatchItems.clear(); }
void MA2ParseSession::MA2_ClearCueListItems()
{
    mCueListItems.clear();
    mCueListEntries.clear();
    // The element count restarts with the cue lists, so the next file's ordinals begin anew.
    // MA2_ClearCueDataItems leaves it as it is.
    mCueElements = 0;
}

void MA2ParseSession::MA2_ClearCueDataItems()
{
    mCueDataItems.clear();
    mCueDataEntries.clear();
}
void MA2ParseSession::MA2_ClearFixtureTypes() { mFixtureTypes.clear(); }
void MA2ParseSession::MA2_ClearGroups() { mGroups.clear(); }
void MA2ParseSession::MA2_ClearPresetItems() { mPresetDataItems.clear(); }
void MA2ParseSession::MA2_ClearForms() { mForms.clear(); }
void MA2ParseSession::MA2_ClearTimecodeLists() { mTimecodeLists.clear(); }

void MA2ParseSession::MA2_ClearEffects()
{
    mEffects.clear();
    mEffectLines.clear();
    mEffectData.clear();
}

void MA2ParseSession::MA2_SetProgressMaximum(int64_t maximum)
{
    if (mProgressTarget)
        mProgressTarget->SetProgressMaximum(maximum);
}

void MA2ParseSession::MA2_SetProgressValue(int64_t value)
{
    if (mProgressTarget)
        mProgressTarget->SetProgressValue(value);
}

void MA2ParseSession::MA2_LogText(const QString& text, bool isError)
{
    if (mProgressTarget)
        mProgressTarget->LogText(text, isError);
}

void MA2ParseSession::WriteProductionInfo(const QString& showFileName)
{
    // The running thread's target comes first and the writer is only the fallback, so one name is
    // not stored by both.
    if (mShowFileTarget)
        mShowFileTarget(showFileName);
    else if (mProductionInfo)
        mProductionInfo->Write(showFileName);
}

std::shared_ptr<const CFixtureType> MA2ParseSession::MA2_GetFixtureTypeForChannel(int64_t channel, int64_t fixture)
{
    // A patch that cannot be read gives 0, as an unpatched pair does.
    const int64_t id = mDb ? ShowDBTools::GetFixtureTypeIDForChannel(mDb, channel, fixture) : 0;
    if (id > 0) {
        // Reached only for a patched pair, so a missing cache and a missing patch give different
        // error lines. Channel 12, fixture 3 without a type ends below with "12/3" in its line.
        if (!mFixtureTypeCache) {
            MA2_LogText(QStringLiteral("Fixture Type Cache Error : mFixtureTypeCache = nil"), true);
            return {};
        }
        return mFixtureTypeCache->GetFixtureType(id);
    }
    MA2_LogText(QStringLiteral("ERROR ! Could not get fixture type for channel/fixture : ") + QString::number(channel)
                    + QLatin1Char('/') + QString::number(fixture),
                true);
    return {};
}

} // namespace modMA2
