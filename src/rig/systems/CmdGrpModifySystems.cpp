/*
 * Runs the child commands of one save and hands the same Refresh to RunChildrenThen for Execute
 * and Unexecute, so an undo renews the views just as the edit did.
 */
#include "rig/systems/CmdGrpModifySystems.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"

CmdGrpModifySystems::CmdGrpModifySystems(const QString& action, bool fullRefresh)
    : CommandGroupBase(action), mFullRefresh(fullRefresh)
{}

void CmdGrpModifySystems::Refresh()
{
    IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("CmdGrpModifySystems"));
    doc.BuildDMXSystemArray();
    // New, empty occupancy maps would drop every overlap mark and start the
    // incremental patch commands from nothing.
    doc.LoadPatchedUniverseArray();
    // A document without a rig view still gets its system array and patch occupancy renewed above.
    if (IRigDataView* rig = doc.viewRigData()) {
        if (mFullRefresh) {
            rig->UpdateFixtureList();
            rig->UpdateDMXAddressColumn();
        } else {
            rig->RefreshFixtureList();
        }
    }
}

void CmdGrpModifySystems::Execute()
{
    RunChildrenThen(true, [this] { Refresh(); });
}

void CmdGrpModifySystems::Unexecute()
{
    RunChildrenThen(false, [this] { Refresh(); });
}
