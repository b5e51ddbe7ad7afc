#pragma once

#include "commands/CommandBase.h"

#include <functional>
#include <vector>

// Base of composite commands (class names begin with "CmdGrp"): runs its
// children in order, undoes them in reverse, and collects their error texts.
class CommandGroupBase : public CommandBase {
public:
    explicit CommandGroupBase(const QString& actionText = QString());
    ~CommandGroupBase() override;

    void Execute() override;
    void Unexecute() override;
    QString Debug_GetDebugString() const override;

    void AppendCommand(CommandPtr command);
    virtual void AppendErrorMsg(const QString& message);
    int64_t CommandCount() const { return int64_t(mCommandList.size()); }
    // The child at a 0-based position; null past the end. A negative index
    // raises the out-of-bounds exception.
    CommandPtr GetCommandByIndex(int64_t index) const;

    // Runs a group's children inside one unit of work, so that they land
    // together or not at all: by default one transaction on the open show's
    // database (nothing when no show is open). Tests may install another.
    using TransactionRunner = std::function<void(const std::function<void()>& work)>;
    static void SetTransactionRunner(TransactionRunner runner);
    // Runs `work` as one unit through the installed runner (or directly). When
    // the show's transaction cannot be committed after `work` ran, `revert`
    // (the step's other direction) runs inside it before it is rolled back,
    // so the commands are left as the show is; the refusal is then raised, the
    // connection's error code as its number.
    static void RunAsUnit(const std::function<void()>& work, const std::function<void()>& revert = {});

protected:
    // Runs the children forward (Execute) or back (Unexecute) as one unit, then
    // `after` (a view refresh). When `after` raises, the children's work is
    // reverted before the exception goes on, so nothing is left half-done.
    void RunChildrenThen(bool forward, const std::function<void()>& after);

    // Runs the children forward or back, gathering their errors. A child that
    // raises ends the pass; the children before it are reverted first unless
    // `revertOnFailure` is false (their work then stays).
    void runChildren(bool forward, bool revertOnFailure = true);

    std::vector<CommandPtr> mCommandList;

private:
    // Undoes the first `count` children of a pass that ran `forward`.
    void revertChildren(size_t count, bool forward);
};
