/*
 * Appends a position to the show window's list and notes its index, by which undo erases it again.
 * Undo therefore relies on later changes to the list having been undone first.
 */
#include "rig/positions/CmdAddPositionToArray.h"

#include "commands/IDocumentWindow.h"

CmdAddPositionToArray::CmdAddPositionToArray(std::shared_ptr<CPosition> position)
    : CommandBase(QStringLiteral("Add Position")), mPositionItem(std::move(position))
{}

void CmdAddPositionToArray::Execute()
{
    ClearErrorState();
    auto* positions = IDocumentWindow::Require(QStringLiteral("CmdAddPositionToArray")).PositionsArray();
    // A first run that fails here leaves the index at -1, so a following undo reports an error and
    // erases nothing.
    if (!mPositionItem || !positions) {
        ErrorMsg(QStringLiteral("Nil position item pointer passed to command."));
        return;
    }
    positions->push_back(mPositionItem);
    mArrayIndex = int64_t(positions->size()) - 1;
}

void CmdAddPositionToArray::Unexecute()
{
    ClearErrorState();
    auto* positions = IDocumentWindow::Require(QStringLiteral("CmdAddPositionToArray")).PositionsArray();
    if (!positions || mArrayIndex < 0 || mArrayIndex >= int64_t(positions->size())) {
        ErrorMsg(QStringLiteral("Out of bounds array index : ") + QString::number(mArrayIndex));
        return;
    }
    // The command's own shared pointer keeps the position alive for a redo.
    positions->erase(positions->begin() + mArrayIndex);
}
