#include "commands/CmdClickPatch.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"

namespace {

void recheckOverlaps()
{
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        if (IRigDataView* rig = doc->viewRigData())
            rig->UpdateDMXAddressColumn();
}

} // namespace

CmdClickPatch::CmdClickPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy)
    : CmdEditPatch(uuid, newAddress, newUniverse, patchPoint, changedBy)
{
    SetCommandActionString(QStringLiteral("Click Patch ") + mColumnName);
}

void CmdClickPatch::Execute()
{
    CmdEditPatch::Execute();
    recheckOverlaps();
}

void CmdClickPatch::Unexecute()
{
    CmdEditPatch::Unexecute();
    recheckOverlaps();
}
