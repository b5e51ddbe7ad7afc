#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class CFixture;
class ListMarker;

// Gives one fixture a new DMX mode: writes only DMXProfile, NumDMXChans and
// ChangedFields, moves the fixture's main patch in its system's occupancy
// from the old slot count to the new one, refreshes its patch cache entry and
// rewrites its "DMX Mode" and "DMX Slots" cells with changed-field markers.
// Any name and count are taken as given (0 slots for a mode the profile lacks).
//
// Undo writes back what the last Execute found (NULL where the row held
// NULL), moves the occupancy from the new slot count to the old one and puts
// the cells' markers back. A missing row is reported on execute; undo then
// writes nothing and says nothing. Failures go to ErrorMsg; main thread only.
class CmdChangeDMXMode : public CommandBase {
public:
    CmdChangeDMXMode(const QString& uuid, const QString& newMode, int64_t newNumChans, int64_t changedBy);

    void Execute() override;
    void Unexecute() override;

    QString mUUID;
    QString mNewMode;
    QString mOldMode;
    QString mColumnName;
    int64_t mFieldChangedBy = 0;
    QString mOldChangedFields;
    int64_t mOldNumChans = 0;
    int64_t mNewNumChans = 0;
    int64_t mNumChans = 0;
    std::shared_ptr<ListMarker> mOldNumChansListMarker;
    std::shared_ptr<ListMarker> mOldModeListMarker;
    // Which of the mode, the slot count and the list the row held as NULL:
    // undo writes NULL back.
    FixtureFieldEdit::StoredNulls mOldNulls;

private:
    bool write(const CFixture& fixture, const QString& mode, int64_t numChans, const QString& changedFields,
               const FixtureFieldEdit::StoredNulls& nulls = {});
    void repatch(const CFixture& fixture, int64_t fromCount, int64_t toCount);
    void updateRow(const QString& mode, int64_t numChans, bool undo);
    // The last undo's write was refused: the row still holds the change, and
    // the next Execute keeps what it read before to put back.
    bool mUndoRefused = false;
};
