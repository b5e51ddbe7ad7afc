#pragma once

#include "commands/CommandBase.h"

#include <QStringList>
#include <memory>

class CFixture;

// Gives one fixture the fixture type its record was set to: writes only the
// ten fields that follow from the type (FixtureType, NumDMXChans, DMXProfile,
// DeviceType, Lamp, FrontLens, InternalLens, Bay1Option, Bay2Option,
// FixtureOptionState) and ChangedFields, as the record holds them, then moves
// the fixture's main patch in its system's occupancy from the old slot count
// to the new one and renews its patch cache entry.
//
// Execute first reads the stored row, so undo writes back exactly what was
// there (also after a failed write, though the occupancy then stays). A command
// without a fixture, or an undo before any Execute, does nothing; an Execute
// that found no row says so, and its undo does nothing. A failed write
// reports the database's message through ErrorMsg; main thread only.
class CmdChangeFixtureType : public CommandBase {
public:
    explicit CmdChangeFixtureType(std::unique_ptr<CFixture> fixture);
    ~CmdChangeFixtureType() override;

    void Execute() override;
    void Unexecute() override;

    // The fields the command writes, in the order the type sets them.
    static const QStringList& ChangedColumns();
    // Whether the show holds the change: false before a run, after a refused
    // write, and after the step was taken back (its commit refused).
    bool Applied() const { return mApplied; }

private:
    bool write(const CFixture& fixture);
    void repatch(const CFixture& fixture, int64_t fromCount, int64_t toCount);

    std::unique_ptr<CFixture> mFixture;
    std::unique_ptr<CFixture> mOldFixture;
    bool mApplied = false;
    // The last undo's write was refused: the row still holds the change, and
    // the next Execute keeps what it read before to put back.
    bool mUndoRefused = false;
};
