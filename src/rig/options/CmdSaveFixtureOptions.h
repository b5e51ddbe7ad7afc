#pragma once

#include "commands/CommandBase.h"

#include <cstdint>

// Writes one fixture's option state text (FixtureOptionState, and nothing
// else) into its Fixtures row, found by rowID. Execute keeps the text the row
// held, which undo writes back. A row that is gone is reported through ErrorMsg
// on execute and undo alike, and the group writes the other fixtures; a
// database error raises DatabaseException ("Unable to set fixture options - DB
// Error :" and the database's message), so the group's transaction rolls back
// and nothing is recorded. An undo after an execute that wrote nothing writes
// nothing. Main thread only.
class CmdSaveFixtureOptions : public CommandBase {
public:
    CmdSaveFixtureOptions(int64_t rowID, const QString& newOptionString);

    void Execute() override;
    void Unexecute() override;

    int64_t mDB_RowID = -1;
    QString mNewOptionString;
    QString mOriginalOptionString;

private:
    // The row's state text; false (reported) when the row is not there.
    // A failing read raises.
    bool readRow(QString& state);
    void write(const QString& state);
    bool mApplied = false;
};
