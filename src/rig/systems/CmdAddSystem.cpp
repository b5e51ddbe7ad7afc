#include "rig/systems/CmdAddSystem.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/rig/CSystem.h"

CmdAddSystem::CmdAddSystem(std::shared_ptr<CSystem> system)
    : CommandBase(QStringLiteral("Add System")), mSystem(std::move(system))
{}

bool CmdAddSystem::InsertSystem(CommandBase& command, CSystem& system)
{
    if (const auto& db = system.Database()) {
        auto stmt = db->Prepare(QStringLiteral("SELECT rowID FROM Systems WHERE System_Number = ?"));
        auto rs = stmt ? stmt->SQLSelect({QVariant::fromValue<qlonglong>(system.System_Number)}) : nullptr;
        if (!rs) {
            command.ErrorMsg(db->ErrorMessage());
            return false;
        }
        if (rs->RecordCount() > 0) {
            command.ErrorMsg(QStringLiteral("System number %1 is already in use.").arg(system.System_Number));
            return false;
        }
    }
    system.Save();
    if (system.Error()) {
        command.ErrorMsg(system.ErrorMessage());
        return false;
    }
    return true;
}

void CmdAddSystem::FindStoredRow(CSystem& system)
{
    const auto& db = system.Database();
    if (!db)
        return;
    std::shared_ptr<RecordSet> rs;
    if (system.GetRowID() >= 0) {
        auto byRowID = db->Prepare(QStringLiteral("SELECT rowID FROM Systems WHERE rowID = ?"));
        rs = byRowID ? byRowID->SQLSelect({QVariant::fromValue<qlonglong>(system.GetRowID())}) : nullptr;
        if (!rs || rs->RecordCount() > 0)
            return;
    }
    auto byValues = db->Prepare(QStringLiteral("SELECT rowID FROM Systems WHERE System_Number = ? AND "
                                               "IFNULL(System_Name, '') = ? AND IFNULL(UUID, '') = ?"));
    rs = byValues ? byValues->SQLSelect({QVariant::fromValue<qlonglong>(system.System_Number), system.System_Name, system.UUID})
                  : nullptr;
    if (rs && rs->RecordCount() == 1)
        system.SetRowID(rs->IdxField(1)->IntegerValue());
}

void CmdAddSystem::Execute()
{
    if (!mSystem)
        return;
    // After an undo whose delete the show refused, the row is still this
    // command's: the redo writes it again instead of refusing its own number,
    // so the next undo still removes it.
    if (mInserted && !mSystem->IsNew()) {
        FindStoredRow(*mSystem);
        mSystem->Save();
        if (mSystem->Error())
            ErrorMsg(mSystem->ErrorMessage());
        return;
    }
    mInserted = InsertSystem(*this, *mSystem);
}

// Only a row this command inserted is removed. The flag stays: an undo that
// the show rolled back at its commit is done again, and the row it has to
// delete is then still there.
void CmdAddSystem::Unexecute()
{
    if (!mSystem || !mInserted)
        return;
    FindStoredRow(*mSystem);
    mSystem->Delete();
    if (mSystem->Error())
        ErrorMsg(mSystem->ErrorMessage());
}
