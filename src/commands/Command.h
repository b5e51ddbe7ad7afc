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
    // Forgets what an earlier run reported, so an old failure is never shown
    // again after a later run succeeds. Called before every Execute/Unexecute.
    virtual void ClearErrorState() = 0;
};

using CommandPtr = std::shared_ptr<Command>;
