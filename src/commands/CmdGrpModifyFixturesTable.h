#pragma once

#include "commands/CommandGroupBase.h"

// The one undoable step of a user action or import on the fixture table: runs
// its children (one or more per fixture) and then brings the rig data view up
// to date once, fully (patch occupancy, grid, overlap marks) or by a repaint.
class CmdGrpModifyFixturesTable : public CommandGroupBase {
public:
    CmdGrpModifyFixturesTable(const QString& action, bool fullRefresh);

    void Execute() override;
    void Unexecute() override;

    // Adds the update of the DMX address columns to the repaint; cannot be undone.
    void UpdateDMXColumn() { mUpdateDMXColumn = true; }

    bool mFullRefresh = false;
    bool mUpdateDMXColumn = false;

private:
    // A child that changes a fixture's system or slot count moves its patch
    // between occupancy maps, so only the full refresh marks overlaps right.
    bool ChangesPatchOccupancy() const;
    void Refresh();
};
