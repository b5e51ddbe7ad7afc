/*
 * Gathers reconciliation edits in one shared command group and one shared log, then runs the group
 * as a whole. BeginReconciliation replaces both, ClearReconciliationState adds to them, and
 * ExecuteReconciliationCommands takes the group away but leaves the log readable until the next
 * start.
 */
#include "presets/modReconciliation.h"

#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CommandHistory.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/OrvException.h"
#include "presets/CmdEditPresetChannel.h"
#include "presets/CmdEditPresetInfo.h"
#include "records/CPresetData_PresetInfo.h"

#include <memory>

namespace modReconciliation {

namespace {

// Returns a reference so that callers can replace or reset the pointer itself. It is null before
// the first start and again after each execution.
std::shared_ptr<CmdGrpAddPresetInfo>& commandGroup()
{
    static std::shared_ptr<CmdGrpAddPresetInfo> group;
    return group;
}

QStringList& log()
{
    static QStringList lines;
    return lines;
}

} // namespace

void BeginReconciliation(const QString& actionText)
{
    commandGroup() = std::make_shared<CmdGrpAddPresetInfo>(actionText);
    log().clear();
}

void ClearReconciliationState()
{
    try {
        // Without a start, or after an execution, a new group with an empty action text is begun,
        // which also empties the log.
        if (!commandGroup())
            BeginReconciliation(QString());
        const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM PresetData_PresetInfo"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            auto entry = std::make_shared<CPresetData_PresetInfo>(db, CPresetData_PresetInfo::kTableName);
            entry->LoadFromRecordSet(rs.get());
            if (entry->Error() || entry->IsNew())
                continue;
            bool changed = false;
            for (int64_t* state : {&entry->Reconcilliation_PresetState, &entry->Reconcilliation_ChannelState}) {
                if (*state == 0)
                    continue;
                // Has to be tested before the state is zeroed. Example: states 3 and 0 clear the
                // unused flag, set the first state to 0 and lead to one command; states 0 and 0
                // lead to none.
                if (*state == 3)
                    entry->PresetUnused = false;
                *state = 0;
                changed = true;
            }
            if (!changed)
                continue;
            // The command reads the stored row as its undo state now, before
            // anything is written.
            if (entry->IsChannelEntry)
                commandGroup()->AppendCommand(std::make_shared<CmdEditPresetChannel>(entry));
            else
                commandGroup()->AppendCommand(std::make_shared<CmdEditPresetInfo>(entry));
        }
        log().append(QStringLiteral("---- Cleared Reconciliation State ----"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("modReconciliation.ClearReconciliationState"));
        throw;
    }
}

void ExecuteReconciliationCommands()
{
    const std::shared_ptr<CmdGrpAddPresetInfo> group = commandGroup();
    // The shared pointer is emptied before the group runs, so a second call finds nothing to
    // execute, even if the first one raised.
    commandGroup().reset();
    if (group && group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

QStringList ReconciliationLog() { return log(); }

} // namespace modReconciliation
