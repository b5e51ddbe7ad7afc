#include "rig/patch/CRigPatchController.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "records/profiles/ProfileCacheTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CFixture.h"
#include "records/rig/CPosition.h"
#include "rig/patch/CDMXPatchEntry.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/DMXPatchEntry.h"

namespace {

const QString kPositions = QStringLiteral("Positions");

bool connected(const std::shared_ptr<SQLiteDatabase>& db) { return db && db->IsConnected(); }

// A select whose failure is written to the debug log, as the show database's
// shared select does.
RecordSetPtr selectLogged(SQLiteDatabase& db, const QString& sql)
{
    auto rs = db.SQLSelect(sql);
    if (db.Error())
        ShowDBQuery::LogSelectError(db, sql);
    return rs;
}

void countPatchPoints(CPatchSystem& system, const CDMXPatchEntry& e)
{
    if (e.mUniverse >= 1)
        system.Patch(e.mUniverse, e.mStartDMXAddress, e.mNumChannels);
    if (e.mIntensityNumChannels > 0 && e.mIntensityUniverse >= 1)
        system.Patch(e.mIntensityUniverse, e.mIntensityStartAddress, e.mIntensityNumChannels);
    if (e.mColourNumChannels > 0 && e.mColourUniverse >= 1)
        system.Patch(e.mColourUniverse, e.mColourStartAddress, e.mColourNumChannels);
    if (e.mBeamNumChannels > 0 && e.mBeamUniverse >= 1)
        system.Patch(e.mBeamUniverse, e.mBeamStartAddress, e.mBeamNumChannels);
    if (e.mSupplyUniverse >= 1)
        system.Patch(e.mSupplyUniverse, e.mSupplyStartAddress, e.mSupplyNumChannels);
}

} // namespace

CRigPatchController::CRigPatchController()
{
    for (int i = 0; i < kSystemSlots; ++i)
        mDMXSystemArray.append(QString());
    mPatchSystemArray.resize(kSystemSlots);
}

CRigPatchController::~CRigPatchController() = default;

// ---- DMX systems and occupancy ------------------------------------------------------

void CRigPatchController::BuildDMXSystemArray(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    mDMXSystemArray.clear();
    for (int i = 0; i < kSystemSlots; ++i)
        mDMXSystemArray.append(QString());
    mPatchSystemArray.assign(kSystemSlots, nullptr);
    mPatchCache.reset();
    if (connected(showDB)) {
        if (auto rs = selectLogged(*showDB, QStringLiteral("SELECT * FROM Systems"))) {
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                const DatabaseField* number = rs->Field(QStringLiteral("System_Number"));
                const DatabaseField* name = rs->Field(QStringLiteral("System_Name"));
                if (!number || !name)
                    throw NilObjectException(QStringLiteral("BuildDMXSystemArray"));
                const int64_t n = number->IntegerValue();
                // Systems are numbered 1 to 10; any other number names nothing.
                if (n < 1 || n > 10)
                    continue;
                mDMXSystemArray[int(n)] = name->StringValue();
                mPatchSystemArray[size_t(n)] = std::make_shared<CPatchSystem>();
            }
        }
    }
    mPatchCache = std::make_shared<CPatchCache>();
}

QString CRigPatchController::GetDMXSystemName(int64_t system) const
{
    if (system < 1 || system > 10 || system >= mDMXSystemArray.size())
        return QString();
    return mDMXSystemArray.at(int(system));
}

int64_t CRigPatchController::GetDMXSystemID(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    for (int64_t n = 1; n <= 10 && n < mDMXSystemArray.size(); ++n)
        if (mDMXSystemArray.at(int(n)).compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return 0;
}

void CRigPatchController::LoadPatchedUniverseArray(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    for (auto it = mPatchSystemArray.rbegin(); it != mPatchSystemArray.rend(); ++it)
        if (*it)
            (*it)->ClearSystemPatch();
    if (mPatchCache)
        mPatchCache->ClearCache();
    if (!connected(showDB))
        return;
    // One read of the patch columns alone: a rig of thousands of fixtures is
    // recounted after every full refresh, and whole records would cost ten
    // times as much to read.
    static const char* const kColumns[] = {"UUID",
                                           "FixtureType",
                                           "DMXSystem",
                                           "DMXUniverse",
                                           "DMXAddress",
                                           "NumDMXChans",
                                           "IntensityDMXUniverse",
                                           "IntensityDMXAddress",
                                           "ColourDMXUniverse",
                                           "ColourDMXAddress",
                                           "BeamDMXUniverse",
                                           "BeamDMXAddress",
                                           "SupplyDMXUniverse",
                                           "SupplyDMXAddress"};
    QStringList columns;
    for (const char* c : kColumns)
        columns << QString::fromLatin1(c);
    const QString sql = QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM Fixtures");
    // Straight to the connection: a rig that cannot be read is recounted as
    // empty without a log line, as the shared select would write one.
    auto rs = showDB->SQLSelect(sql);
    if (!rs || rs->RecordCount() == 0)
        return;
    // The cache fills an entry from the patch fields of a record; one record,
    // refilled per row, carries them.
    CFixture fixture;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // Before the systems were read there is no cache to count through.
        if (!mPatchCache)
            throw NilObjectException(QStringLiteral("windMain.LoadPatchedUniverseArray"));
        int c = 1;
        auto text = [&] { return rs->IdxField(c++)->StringValue(); };
        auto number = [&] { return rs->IdxField(c++)->IntegerValue(); };
        fixture.UUID = text();
        fixture.FixtureType = text();
        fixture.DMXSystem = number();
        fixture.DMXUniverse = number();
        fixture.DMXAddress = number();
        fixture.NumDMXChans = number();
        fixture.IntensityDMXUniverse = number();
        fixture.IntensityDMXAddress = number();
        fixture.ColourDMXUniverse = number();
        fixture.ColourDMXAddress = number();
        fixture.BeamDMXUniverse = number();
        fixture.BeamDMXAddress = number();
        fixture.SupplyDMXUniverse = number();
        fixture.SupplyDMXAddress = number();
        const CPatchCache::EntryPtr entry = mPatchCache->PatchInCache(&fixture);
        const int64_t s = entry->mSystem;
        if (s < 0 || s >= int64_t(mPatchSystemArray.size()) || !mPatchSystemArray[size_t(s)])
            continue;
        countPatchPoints(*mPatchSystemArray[size_t(s)], *entry);
    }
}

bool CRigPatchController::IsDMXAddressOverlapping(int64_t system, int64_t universe, int64_t address, int64_t count) const
{
    if (universe <= 0)
        return false;
    if (system < 0 || system >= int64_t(mPatchSystemArray.size()) || !mPatchSystemArray[size_t(system)])
        return false;
    return mPatchSystemArray[size_t(system)]->DoesPatchOverlap(universe, address, count);
}

CPatchSystem* CRigPatchController::GetPatchSystem(int64_t system) const
{
    if (system < 1 || system > 10 || system >= int64_t(mPatchSystemArray.size()))
        return nullptr;
    return mPatchSystemArray[size_t(system)].get();
}

// ---- Patched fixtures ---------------------------------------------------------------

void CRigPatchController::SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system)
{
    for (const auto& entry : mPatchedFixtureArray)
        if (entry && entry->mChannelUUID.compare(uuid, Qt::CaseInsensitive) == 0) {
            entry->mSystem = system;
            return;
        }
}

void CRigPatchController::RemoveFromPatchedFixtureArray(const QString& uuid)
{
    for (auto it = mPatchedFixtureArray.begin(); it != mPatchedFixtureArray.end(); ++it)
        if (*it && (*it)->mChannelUUID.compare(uuid, Qt::CaseInsensitive) == 0) {
            mPatchedFixtureArray.erase(it);
            return;
        }
}

// ---- Positions ----------------------------------------------------------------------

bool CRigPatchController::ensurePositionsLoaded(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    if (mPositionsArrayLoaded)
        return true;
    if (!connected(showDB))
        return false;
    auto rs = selectLogged(*showDB, QStringLiteral("SELECT * FROM Positions ORDER BY ListOrderNumber"));
    if (!rs)
        return false;
    // Entries made before the table was read came from the fixtures alone;
    // the next update finds them again after the stored positions.
    mPositionsArray.clear();
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        auto position = std::make_shared<CPosition>(showDB, kPositions);
        position->LoadFromRecordSet(rs.get());
        // A row without a key could be neither found nor written back.
        if (position->UUID.isEmpty())
            position->AssignNewUUID();
        mPositionsArray.push_back(std::move(position));
    }
    mPositionsArrayLoaded = true;
    return true;
}

void CRigPatchController::AddNamedPositions(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric)
{
    if (!connected(showDB))
        return;
    ensurePositionsLoaded(showDB);
    auto rs = showDB->SQLSelect(QStringLiteral("SELECT DISTINCT Position FROM Fixtures"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        const QString name = rs->IdxField(1)->StringValue();
        if (name.isEmpty())
            continue;
        bool known = false;
        for (const auto& p : mPositionsArray)
            if (p && p->PositionName.compare(name, Qt::CaseInsensitive) == 0) {
                known = true;
                break;
            }
        if (known)
            continue;
        auto position = std::make_shared<CPosition>(showDB, kPositions);
        position->PositionName = name;
        position->ListOrderNumber = int64_t(mPositionsArray.size());
        position->IsMetric = metric;
        mPositionsArray.push_back(std::move(position));
    }
}

void CRigPatchController::CountPositions(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric)
{
    if (!connected(showDB))
        return;
    ensurePositionsLoaded(showDB);
    // A fixture counts at the position the list knows it by, which ignores
    // letter case: a truss's load must include every fixture hung on it.
    auto byPosition = showDB->Prepare(QStringLiteral("SELECT FixtureType FROM Fixtures WHERE Position = ? COLLATE NOCASE"));
    for (const auto& p : mPositionsArray) {
        if (!p)
            continue;
        p->mNonDB_NumberOfFixtures = 0;
        p->mNonDB_PositionWeight = 0;
        p->mNonDB_Error_Weight = false;
        auto rs = byPosition ? byPosition->SQLSelect({p->PositionName}) : nullptr;
        if (!rs || rs->RecordCount() == 0)
            continue;
        p->mNonDB_NumberOfFixtures = rs->RecordCount();
        double sum = 0;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const double weight = ProfileCacheTools::GetProfileWeight(rs->IdxField(1)->StringValue(), !metric);
            if (weight > 0)
                sum += weight;
            else
                p->mNonDB_Error_Weight = true;
        }
        p->mNonDB_PositionWeight = sum;
    }
}

void CRigPatchController::UpdatePositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric, bool skipCounts)
{
    AddNamedPositions(showDB, metric);
    if (!skipCounts)
        CountPositions(showDB, metric);
}

void CRigPatchController::BuildPositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric)
{
    mPositionsArray.clear();
    mPositionsArrayLoaded = false;
    ensurePositionsLoaded(showDB);
    UpdatePositionsArray(showDB, metric, false);
}

bool CRigPatchController::SavePositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, QStringList* refusals)
{
    if (!connected(showDB))
        return false;
    // The log lines name the window operation the user's save runs under.
    if (!ensurePositionsLoaded(showDB)) {
        modAppGlobals::WriteDebugLog(
            QStringLiteral("windMain.SavePositionsArray: the stored positions could not be read; nothing written"), true);
        return false;
    }
    auto existing = selectLogged(*showDB, QStringLiteral("SELECT COUNT(*) FROM Positions"));
    const bool hadRows = existing && existing->RecordCount() > 0 && existing->IdxField(1)->IntegerValue() > 0;

    if (hadRows) {
        SQLiteTransaction tx(showDB);
        if (!showDB->SQLExecute(QStringLiteral("DELETE FROM Positions")) || !tx.Commit()) {
            // Taken back before it is told, once: a box waiting on the open
            // transaction would hold the show file locked against every other
            // program, and each save after it would wait for the same read and
            // tell the same refusal again. The table keeps its rows; the next
            // save writes the list.
            const QString reason = showDB->ErrorMessage();
            if (tx.IsOpen())
                tx.Rollback();
            if (refusals)
                *refusals << reason;
            else
                ShowDBTools::ReportCommitError(reason);
            return false;
        }
    }
    // Each position on its own: a refused one is told, the others are still saved.
    for (const auto& p : mPositionsArray) {
        if (!p)
            continue;
        p->Save();
        if (!p->Error())
            continue;
        if (refusals)
            *refusals << p->ErrorMessage();
        else
            Prompts::instance().MsgBox(p->ErrorMessage());
    }
    return hadRows;
}

void CRigPatchController::Clear()
{
    mPatchedFixtureArray.clear();
    mDMXSystemArray.clear();
    mPatchSystemArray.clear();
    mPositionsArray.clear();
}
