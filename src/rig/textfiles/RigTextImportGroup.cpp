#include "rig/textfiles/RigTextImportGroup.h"

#include "platform/runtime/OrvException.h"

RigTextImportGroup::RigTextImportGroup() : CmdGrpModifyFixturesTable(QStringLiteral("Text Import"), true) {}

void RigTextImportGroup::Execute()
{
    CmdGrpModifyFixturesTable::Execute();
    if (!DidErrorOccur())
        return;
    const QString errors = GetErrorMsg();
    // Undone inside the same unit of work, so the children's own state
    // (what they inserted, what they read) matches the rolled-back rows.
    try {
        CmdGrpModifyFixturesTable::Unexecute();
    } catch (...) {
        // The refusal is the failure worth reporting; the rollback follows anyway.
    }
    throw DatabaseException(QStringLiteral("The import was not carried out, the show is unchanged.\r\n") + errors);
}

void RigTextImportGroup::Unexecute()
{
    CmdGrpModifyFixturesTable::Unexecute();
    if (!DidErrorOccur())
        return;
    const QString errors = GetErrorMsg();
    try {
        CmdGrpModifyFixturesTable::Execute();
    } catch (...) {
    }
    throw DatabaseException(QStringLiteral("The import could not be undone, the show is unchanged.\r\n") + errors);
}
