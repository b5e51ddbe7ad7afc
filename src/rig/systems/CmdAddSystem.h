#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CSystem;

// Stores a system added in the systems dialog; undo removes its row again.
// The command holds the dialog's own record, which takes the row id of every
// insert.
class CmdAddSystem : public CommandBase {
public:
    explicit CmdAddSystem(std::shared_ptr<CSystem> system);

    void Execute() override;
    void Unexecute() override;

    // Inserts the record as a new row unless another row holds its number,
    // which is reported through the command: two rows never share a number.
    static bool InsertSystem(CommandBase& command, CSystem& system);
    // A step the show rolled back may have left the record without a row id,
    // or with one the rollback took back: when its row id names no row, the
    // record takes the row id of the one row that holds its number, name and
    // UUID, if there is one.
    static void FindStoredRow(CSystem& system);

    std::shared_ptr<CSystem> mSystem;

private:
    bool mInserted = false;
};
