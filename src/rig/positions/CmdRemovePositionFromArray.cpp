#include "rig/positions/CmdRemovePositionFromArray.h"

#include "commands/IDocumentWindow.h"

CmdRemovePositionFromArray::CmdRemovePositionFromArray(int64_t index)
    : CommandBase(QStringLiteral("Remove Position")), mArrayIndex(index)
{}

void CmdRemovePositionFromArray::Execute()
{
    ClearErrorState();
    auto* positions = IDocumentWindow::Require(QStringLiteral("CmdRemovePositionFromArray")).PositionsArray();
    if (!positions || mArrayIndex < 0 || mArrayIndex >= int64_t(positions->size())) {
        ErrorMsg(QStringLiteral("Out of bounds array index : ") + QString::number(mArrayIndex));
        return;
    }
    mPositionItem = (*positions)[size_t(mArrayIndex)];
    positions->erase(positions->begin() + mArrayIndex);
}

void CmdRemovePositionFromArray::Unexecute()
{
    ClearErrorState();
    auto* positions = IDocumentWindow::Require(QStringLiteral("CmdRemovePositionFromArray")).PositionsArray();
    if (!mPositionItem || !positions) {
        ErrorMsg(QStringLiteral("Undo position item was nil."));
        return;
    }
    positions->push_back(mPositionItem);
}
