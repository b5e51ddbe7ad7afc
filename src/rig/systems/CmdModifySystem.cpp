#include "rig/systems/CmdModifySystem.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/rig/CSystem.h"

namespace {

// The row's stored values before a change; none when they cannot be read, or when
// no row is stored under the record's row id any more: the save then inserts the
// system anew, and writing a snapshot back would insert a second system of that
// number.
std::shared_ptr<CSystem> storedSnapshot(const CSystem& system)
{
    const auto& db = system.Database();
    if (!db)
        return nullptr;
    auto stmt = db->Prepare(QStringLiteral("SELECT rowID FROM Systems WHERE rowID = ?"));
    auto rs = stmt ? stmt->SQLSelect({QVariant::fromValue<qlonglong>(system.GetRowID())}) : nullptr;
    if (!rs || rs->RecordCount() == 0)
        return nullptr;
    auto old = std::make_shared<CSystem>(system);
    // The undo gives back what was stored: a NULL stays NULL.
    old->KeepStoredNulls();
    old->Load();
    return old->Error() ? nullptr : old;
}

} // namespace

CmdModifySystem::CmdModifySystem(std::shared_ptr<CSystem> system)
    : CommandBase(QStringLiteral("Modify System")), mSystem(std::move(system))
{}

void CmdModifySystem::Execute()
{
    if (!mSystem)
        return;
    // Without the old values an undo could only write guesses over the row.
    if (!mOldSystem || !mUndoRefused)
        mOldSystem = storedSnapshot(*mSystem);
    mSystem->Save();
    if (mSystem->Error())
        ErrorMsg(mSystem->ErrorMessage());
}

void CmdModifySystem::Unexecute()
{
    if (!mSystem)
        return;
    // No snapshot was taken: writing one would insert a second system of that
    // number or write values never read.
    if (!mOldSystem)
        return;
    mOldSystem->Save();
    mUndoRefused = mOldSystem->Error();
    if (mOldSystem->Error())
        ErrorMsg(mOldSystem->ErrorMessage());
}
