#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class CFixture;
class ListMarker;

// One click-patch step: moves one patch point of one fixture (0 main, 1
// intensity, 2 colour, 3 beam, 4 supply) to a new universe and address as its
// own undo entry ("Click Patch " and the point's column heading).
//
// It writes only the point's two columns and ChangedFields, keeps the
// document's slot occupancy and patch cache in step, rewrites the fixture's
// address cell with a changed-field marker and has the rig re-check its
// address overlaps, also after a refused write. Values are written as given:
// a range the occupancy cannot hold is stored but not counted.
//
// Undo writes back what the last Execute found (NULL where the row held
// NULL), and moves the occupancy only when that Execute moved it, so a
// refused write never leaves slots counted twice. Failures go to ErrorMsg; exceptions of the calls it makes pass on.
class CmdClickPatch : public CommandBase {
public:
    CmdClickPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy);

    void Execute() override;
    void Unexecute() override;

    QString mUUID;
    int64_t mNewAddress = 0;
    int64_t mOldAddress = 0;
    QString mColumnName;
    int64_t mFieldChangedBy = 0;
    QString mOldChangedFields;
    int64_t mOldUniverse = 0;
    int64_t mNewUniverse = 0;
    int64_t mPatchPoint = 0;
    int64_t mNumChans = 0;
    std::shared_ptr<ListMarker> mOldListMarker;
    // Which of the point's columns and the list the row held as NULL: undo
    // writes NULL back.
    FixtureFieldEdit::StoredNulls mOldNulls;

private:
    void repatch(const CFixture& fixture, int64_t fromUniverse, int64_t fromAddress, int64_t toUniverse, int64_t toAddress);
    void updateCell(int64_t universe, int64_t address, bool undo);
    // Whether the last Execute wrote the row and moved the occupancy.
    bool mApplied = false;
    // The last undo's write was refused: the row, the maps and the cell still
    // hold the new patch, and the next Execute keeps the old one to put back.
    bool mUndoRefused = false;
};
