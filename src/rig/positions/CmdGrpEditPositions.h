#pragma once

#include "commands/CommandGroupBase.h"

class IDocumentWindow;

// One save of the positions dialog: the show window's positions replaced by
// the dialog's in list order, and the fixtures of renamed positions renamed.
// The save's own run writes no table: the dialog stores the list once the
// group has run. Undo and redo then write the Positions table from the list
// and rebuild the rig view's position filter, so the stored table follows the
// list they leave.
class CmdGrpEditPositions : public CommandGroupBase {
public:
    explicit CmdGrpEditPositions(const QString& action);

    void Execute() override;
    void Unexecute() override;

    // Writes the show window's positions to the Positions table and has the
    // rig view rebuild its position filter.
    static void StorePositions(IDocumentWindow& doc);

private:
    bool mRan = false;
};
