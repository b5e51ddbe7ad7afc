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

void CmdAddSystem::Execute()
{
    if (mSystem)
        mInserted = InsertSystem(*this, *mSystem);
}

// Only a row this command inserted is removed.
void CmdAddSystem::Unexecute()
{
    if (!mSystem || !mInserted)
        return;
    mSystem->Delete();
    if (mSystem->Error()) {
        ErrorMsg(mSystem->ErrorMessage());
        return;
    }
    mInserted = false;
}
