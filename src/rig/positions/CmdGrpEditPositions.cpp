#include "rig/positions/CmdGrpEditPositions.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"

CmdGrpEditPositions::CmdGrpEditPositions(const QString& action) : CommandGroupBase(action) {}

void CmdGrpEditPositions::StorePositions(IDocumentWindow& doc)
{
    doc.SavePositionsArray();
    if (IRigDataView* rig = doc.viewRigData())
        rig->UserActionDispatch(QStringLiteral("Rebuild Positons Filter"));
}

void CmdGrpEditPositions::Execute()
{
    CommandGroupBase::Execute();
    // The first run is the save's, which stores the list itself afterwards;
    // a redo has no one else to store it.
    if (mRan)
        StorePositions(IDocumentWindow::Require(QStringLiteral("CmdGrpEditPositions")));
    mRan = true;
}

void CmdGrpEditPositions::Unexecute()
{
    CommandGroupBase::Unexecute();
    StorePositions(IDocumentWindow::Require(QStringLiteral("CmdGrpEditPositions")));
}
