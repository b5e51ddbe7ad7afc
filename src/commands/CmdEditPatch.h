#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class CFixture;
class ListMarker;

// Sets the universe and address of one patch point of one fixture (0 main,
// 1 intensity, 2 colour, 3 beam, 4 supply), keeps the document's patch maps
// and patch cache in step and rewrites the fixture's grid cell with a
// changed-field marker; undo puts back all that the last Execute changed, a
// NULL the row held as NULL.
class CmdEditPatch : public CommandBase {
public:
    CmdEditPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy);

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
    void Repatch(const CFixture& fixture, int64_t fromUniverse, int64_t fromAddress, int64_t toUniverse, int64_t toAddress);
    void UpdateCell(int64_t universe, int64_t address, bool restoreMarker);
    // Whether the last Execute wrote the row: only then has undo anything to
    // put back, and the patch maps hold the new patch to be freed again.
    bool mApplied = false;
    // The last undo's write was refused: the row, the maps and the cell still
    // hold the new patch, and the next Execute keeps the old one to put back.
    bool mUndoRefused = false;
};
