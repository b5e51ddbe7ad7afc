#include "rig/positions/CmdGrpEditPositions.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"

CmdGrpEditPositions::CmdGrpEditPositions(const QString& action) : CommandGroupBase(action) {}

void CmdGrpEditPositions::Store()
{
    IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("CmdGrpEditPositions"));
    doc.SavePositionsArray();
    if (IRigDataView* rig = doc.viewRigData())
        rig->UserActionDispatch(QStringLiteral("Rebuild Positons Filter"));
}

void CmdGrpEditPositions::Execute()
{
    CommandGroupBase::Execute();
    Store();
}

void CmdGrpEditPositions::Unexecute()
{
    CommandGroupBase::Unexecute();
    Store();
}
