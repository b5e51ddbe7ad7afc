/*
 * Runs the children in either direction and then refreshes the rig data view by the cheapest way
 * that is still right. Refresh decides this anew after each run, from the full-refresh flag and
 * the types and field names of the children.
 */
#include "commands/CmdGrpModifyFixturesTable.h"

#include "commands/CmdEditIntegerField.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

CmdGrpModifyFixturesTable::CmdGrpModifyFixturesTable(const QString& action, bool fullRefresh)
    : CommandGroupBase(action), mFullRefresh(fullRefresh)
{}

bool CmdGrpModifyFixturesTable::ChangesPatchOccupancy() const
{
    for (const CommandPtr& child : mCommandList) {
        // A child of another type gives null here and is passed over; a group with such children
        // alone needs mFullRefresh for the full update.
        const auto* edit = dynamic_cast<const CmdEditIntegerField*>(child.get());
        if (edit
            && (fw::TextEquals(edit->mFieldName, QStringLiteral("DMXSystem"))
                || fw::TextEquals(edit->mFieldName, QStringLiteral("NumDMXChans"))))
            return true;
    }
    return false;
}

void CmdGrpModifyFixturesTable::Refresh()
{
    const QString who = QStringLiteral("CmdGrpModifyFixturesTable");
    if (mFullRefresh || ChangesPatchOccupancy()) {
        // The occupancy is reloaded even with no rig data view, and before the address column that
        // marks overlaps from it.
        IDocumentWindow::Require(who).LoadPatchedUniverseArray();
        if (IRigDataView* rig = IDocumentWindow::Require(who).viewRigData()) {
            rig->UpdateFixtureList();
            rig->UpdateDMXAddressColumn();
        }
        return;
    }
    if (IRigDataView* rig = IDocumentWindow::Require(who).viewRigData()) {
        rig->RefreshFixtureList();
        if (mUpdateDMXColumn)
            rig->UpdateDMXAddressColumn();
    }
}

void CmdGrpModifyFixturesTable::Execute()
{
    RunChildrenThen(true, [this] { Refresh(); });
}

void CmdGrpModifyFixturesTable::Unexecute()
{
    RunChildrenThen(false, [this] { Refresh(); });
}
