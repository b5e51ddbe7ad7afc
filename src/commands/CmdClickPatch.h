#pragma once

#include "commands/CmdEditPatch.h"

// One click-patch step: the patch of one patch point of one fixture as its own
// undo entry ("Click Patch " and the point's column heading). It writes like
// CmdEditPatch and then re-checks the rig's address overlaps, also on undo.
class CmdClickPatch : public CmdEditPatch {
public:
    CmdClickPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy);

    void Execute() override;
    void Unexecute() override;
};
