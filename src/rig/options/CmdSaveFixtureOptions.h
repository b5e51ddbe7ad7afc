#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>

// Writes one fixture's option state text (FixtureOptionState, and nothing
// else) into its Fixtures row, found by rowID. Execute keeps the text the row
// held, which undo writes back (NULL where the row held NULL). A row that is
// gone or cannot be read is reported through ErrorMsg on execute and undo
// alike, and so is a refused write ("Unable to set fixture options - DB Error
// :" and the database's message); either way the group writes the other
// fixtures and the step is recorded. Main thread only.
class CmdSaveFixtureOptions : public CommandBase {
public:
    CmdSaveFixtureOptions(int64_t rowID, const QString& newOptionString);

    void Execute() override;
    void Unexecute() override;

    int64_t mDB_RowID = -1;
    QString mNewOptionString;
    QString mOriginalOptionString;

private:
    // The row's state text (and into nulls whether it was NULL); false
    // (reported) when the row is not there or the read fails.
    bool readRow(QString& state, FixtureFieldEdit::StoredNulls* nulls = nullptr);
    // False (reported) when the show refuses the write; NULL where noted.
    bool write(const QString& state, const FixtureFieldEdit::StoredNulls& nulls = {});
    // Whether the kept text was NULL in the row: undo writes NULL back.
    FixtureFieldEdit::StoredNulls mOriginalNulls;
    // The last undo's write was refused: the row still holds the change, and
    // the next Execute keeps what it read before to put back.
    bool mUndoRefused = false;
};
