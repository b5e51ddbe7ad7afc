#include "rig/positions/CmdRemovePositionFromArray.h"

#include "commands/IDocumentWindow.h"

#include <algorithm>

CmdRemovePositionFromArray::CmdRemovePositionFromArray(int64_t index)
    : CommandBase(QStringLiteral("Remove Position")), mArrayIndex(index)
{}

void CmdRemovePositionFromArray::Execute()
{
    ClearErrorState();
    auto* positions = IDocumentWindow::Require(QStringLiteral("CmdRemovePositionFromArray")).PositionsArray();
    // A redo takes out the position its first run took. The list may have
    // grown since (a position the fixtures named meanwhile is appended, and
    // the undo appended the removed ones behind it), so the element now at
    // the index can be another one, and the renamed position would stay
    // listed beside its new name.
    if (positions && mPositionItem) {
        const auto taken = std::find(positions->begin(), positions->end(), mPositionItem);
        if (taken != positions->end()) {
            positions->erase(taken);
            return;
        }
    }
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
