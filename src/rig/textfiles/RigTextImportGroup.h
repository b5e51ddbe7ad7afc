#pragma once

#include "commands/CmdGrpModifyFixturesTable.h"

// The one undoable step of a rig text import ("Text Import", full refresh).
// An import lands whole or not at all: when any of its commands reports an
// error (a row the database refuses), the group takes back what its other
// commands did and raises the collected messages, so the transaction it runs
// in is rolled back, the undo history does not keep it and the user is shown
// why.
class RigTextImportGroup : public CmdGrpModifyFixturesTable {
public:
    RigTextImportGroup();

    void Execute() override;
    void Unexecute() override;
};
