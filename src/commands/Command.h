#pragma once

#include <QString>
#include <memory>

// An undoable change. The history runs, undoes and redoes commands only
// through this interface.
class Command {
public:
    virtual ~Command() = default;

    virtual void Execute() = 0;
    virtual void Unexecute() = 0;
    virtual QString GetCommandActionString() const = 0;
    virtual QString Debug_GetDebugString() const = 0;
    virtual bool DidErrorOccur() const = 0;
    virtual QString GetErrorMsg() const = 0;
    virtual void SetCommandActionString(const QString& text) = 0;
    // Forgets what earlier runs reported. A command keeps its errors for life
    // (every later undo and redo shows them again); only a command or group
    // whose runs each report for themselves calls this, at the start of a run.
    virtual void ClearErrorState() = 0;
    // Whether the last Execute or Unexecute wrote, in a transaction of its own,
    // to a store that refused it and took every write of it back, so that the
    // store holds what it held before the step. The history asks it besides
    // watching the writes the step made itself.
    virtual bool StepRolledBack() const { return false; }
    // Tells the user that the show refused to commit the last Execute or
    // Unexecute (another program reading the file held the commit back), in
    // the words the step's own store has for a write it could not make, and
    // answers true; false leaves the telling to the history's command error
    // window. `databaseMessage` is the show's own text for the refusal.
    virtual bool TellRefusedCommit(const QString& databaseMessage)
    {
        (void)databaseMessage;
        return false;
    }
    // Tells, once the step the store refused whole is taken back, a refusal
    // the step's own store kept for then instead of telling it with the
    // step's transaction still open; false when it kept none.
    virtual bool TellRefusedStep() { return false; }
};

using CommandPtr = std::shared_ptr<Command>;
