#pragma once

#include "commands/CommandGroupBase.h"

class IDocumentWindow;

// One save of the positions dialog: the show window's positions replaced by
// the dialog's in list order, and the fixtures of renamed positions renamed.
// Every run, the save's own included, then writes the Positions table from
// the list it leaves and rebuilds the rig view's position filter, inside the
// step: a write of the table that the show refuses (a table refusing writes,
// a commit another program's read holds back) takes the whole step back, the
// list in memory with it, so the list never holds what the table does not.
class CmdGrpEditPositions : public CommandGroupBase {
public:
    explicit CmdGrpEditPositions(const QString& action);

    void Execute() override;
    void Unexecute() override;

    // Writes the show window's positions to the Positions table and has the
    // rig view rebuild its position filter. Raises the database exception
    // when the show refused a write of the table.
    static void StorePositions(IDocumentWindow& doc);
};
