#pragma once

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"

#include <memory>

class CCueList_Cue;
class StoredRowMarks;

// Rewrites one stored CueList row with the record's values; each Execute
// first reads the row as it is stored then into a copy of the record, for its
// undo (which gives back a NULL the row held as NULL), except after an undo
// whose write the show refused: the row then still holds the record's values,
// and the copy read before them is kept. A row that had vanished is inserted,
// and a row that could not be read is written; the copy then keeps the
// record's values, so their undo writes those again. A write the show refuses
// becomes the command's error (the database's message); only when SQLite ended
// a transaction it ran in by itself (a full disk) does it raise a
// DatabaseException. The command holds the caller's record itself.
class CmdModifyCueList_Cue : public CommandBase {
public:
    explicit CmdModifyCueList_Cue(std::shared_ptr<CCueList_Cue> cue);
    ~CmdModifyCueList_Cue() override;
    void Execute() override;
    void Unexecute() override;

    // Gives its records the row ids the read found for their UUID, so that
    // their next loads and saves find the row by it (StoredRowMarks::HintRow).
    void HintStoredRows(const StoredRowMarks& marks);
    const std::shared_ptr<CCueList_Cue>& Cue() const { return mCue; }

private:
    std::shared_ptr<CCueList_Cue> mCue;
    std::unique_ptr<CCueList_Cue> mOldCue;
    bool mUndoRefused = false; // the last undo's write failed
};

// Inserts one new CueList row under the UUID its record carries; undo deletes
// it, redo inserts it again with the same UUID and values (over the row of
// that UUID, should the show still hold it). An insert the show refuses
// becomes the command's error, as for the change above; its undo, with no row
// to delete, adds nothing to it. The record is a new one with a UUID of its
// own, which no row holds before this command's first Execute stores it.
class CmdAddCueList_Cue : public CommandBase {
public:
    explicit CmdAddCueList_Cue(std::shared_ptr<CCueList_Cue> cue);
    ~CmdAddCueList_Cue() override;
    void Execute() override;
    void Unexecute() override;

    // The marks the next runs take the show's row from, instead of a lookup
    // of their own (nullptr: each run after the first looks its row up). Its
    // group sets them for one of its runs, read just before it.
    void UseStoredRowMarks(const StoredRowMarks* marks) { mMarks = marks; }
    const std::shared_ptr<CCueList_Cue>& Cue() const { return mCue; }

private:
    // Sets the record's mark to what the show holds now; false when unknown.
    bool markStoredRow();

    std::shared_ptr<CCueList_Cue> mCue;
    bool mHasRun = false;
    const StoredRowMarks* mMarks = nullptr;
};

// Row commands of one cue list import as one undo step. The group opens no
// transaction: each row lands as its command writes it, and a row the show
// refuses adds its message to the group's error text while the other rows
// still land. Children keep their errors, so a later run tells them again. A
// failure raised inside ends the run and is raised again; the rows before it
// stay. After each run on the main thread the current window's sequence list
// and console data views follow. A run after the first reads the UUIDs of
// CueList once for all its cues, not once for each: what the show holds of
// each added cue, and the row of each changed one.
class CmdGrpModifyCueList : public CommandGroupBase {
public:
    using CommandGroupBase::CommandGroupBase;
    void Execute() override;
    void Unexecute() override;

private:
    void run(bool forward);
    void refreshWindow();

    bool mHasRun = false;
};
