#include "commands/CommandGroupBase.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"

#include <mutex>

namespace {

std::mutex& runnerMutex()
{
    static std::mutex m;
    return m;
}

CommandGroupBase::TransactionRunner& runner()
{
    static CommandGroupBase::TransactionRunner r;
    return r;
}

// Without an installed runner, a unit of work is one transaction on the open
// show's database: everything a command or group writes lands together or not
// at all. A write refused because another thread holds the show's transaction
// comes back as an error, so the command is not recorded half-done.
void runInShowTransaction(const std::function<void()>& work, const std::function<void()>& revert)
{
    std::shared_ptr<SQLiteDatabase> db;
    try {
        db = ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        // No show open: nothing to protect.
    }
    if (!db || !db->IsConnected()) {
        work();
        return;
    }
    SQLiteTransaction tx(db);
    if (!tx.Began())
        throw DatabaseException(QStringLiteral("The show is busy with another task. Please try again when it has "
                                               "finished. (DB error : %1)")
                                    .arg(db->ErrorMessage()),
                                int(db->ErrorCode()));
    // SQLite rolled the step back by itself (a full disk) before the revert
    // could run inside it, as it does below for a refused commit: the step and
    // its revert run again, in that order, in a transaction that writes
    // nothing to the file and is rolled back too, once the step's level is gone.
    const auto replayEnded = [&] {
        if (!revert || !db->TransactionEndedItself())
            return false;
        tx.Rollback();
        if (db->TransactionDepth() == 0 && !db->TransactionEndedItself())
            db->RunDiscarded([&] {
                try {
                    work();
                } catch (...) {
                    // Only what it leaves the commands holding matters here.
                }
                try {
                    revert();
                } catch (...) {
                }
            });
        return true;
    };
    try {
        work();
    } catch (...) {
        replayEnded();
        throw;
    }
    if (!tx.Commit()) {
        const QString message = db->ErrorMessage();
        const int code = int(db->ErrorCode());
        // The rollback gives the show back the rows it held before the step, but
        // the commands keep what the step did to them: a flag that the row is
        // stored, a record's new state, the values read for undo, the cells and
        // patch maps of the views. The step's other direction, run first inside
        // the transaction that is still open (another program reading the file
        // holds the commit back) and rolled back with it, puts them back too, so
        // a later undo or redo neither misses nor doubles a row.
        if (!replayEnded() && revert && tx.IsOpen()) {
            try {
                revert();
            } catch (...) {
                // The refused commit is the failure worth reporting.
            }
        }
        throw DatabaseException(QStringLiteral("The change could not be saved. DB error : ") + message, code);
    }
}

} // namespace

CommandGroupBase::CommandGroupBase(const QString& actionText) : CommandBase(actionText) {}

CommandGroupBase::~CommandGroupBase()
{
    // Release the children last first, as they were built up.
    while (!mCommandList.empty())
        mCommandList.pop_back();
}

void CommandGroupBase::SetTransactionRunner(TransactionRunner r)
{
    std::lock_guard g(runnerMutex());
    runner() = std::move(r);
}

void CommandGroupBase::AppendCommand(CommandPtr command) { mCommandList.push_back(std::move(command)); }

void CommandGroupBase::AppendErrorMsg(const QString& message) { mErrorString += message; }

CommandPtr CommandGroupBase::GetCommandByIndex(int64_t index) const
{
    if (index < 0)
        throw OutOfBoundsException(QStringLiteral("CommandGroupBase.GetCommandByIndex - index %1 out of range").arg(index));
    if (index >= CommandCount())
        return nullptr;
    return mCommandList[size_t(index)];
}

void CommandGroupBase::runChildren(bool forward, bool revertOnFailure)
{
    mErrorOccurred = false;
    mErrorString.clear();

    const size_t n = mCommandList.size();
    size_t done = 0;
    try {
        for (; done < n; ++done) {
            // A child keeps what it reported on earlier runs; the group gathers it all again.
            Command& child = *mCommandList[forward ? done : n - 1 - done];
            if (forward)
                child.Execute();
            else
                child.Unexecute();
            if (child.DidErrorOccur()) {
                mErrorOccurred = true;
                AppendErrorMsg(child.GetErrorMsg());
            }
        }
    } catch (...) {
        // Exactly the children that ran on this pass; the ones that never ran
        // are left alone.
        if (revertOnFailure)
            revertChildren(done, forward);
        throw;
    }
}

void CommandGroupBase::revertChildren(size_t count, bool forward)
{
    // Newest first, each the other way round from how it just ran.
    const size_t n = mCommandList.size();
    for (size_t k = count; k-- > 0;) {
        Command& child = *mCommandList[forward ? k : n - 1 - k];
        try {
            if (forward)
                child.Unexecute();
            else
                child.Execute();
        } catch (...) {
            // The original failure is the one worth reporting.
        }
    }
}

void CommandGroupBase::RunAsUnit(const std::function<void()>& work, const std::function<void()>& revert)
{
    TransactionRunner r;
    {
        std::lock_guard g(runnerMutex());
        r = runner();
    }
    if (r)
        r(work);
    else
        runInShowTransaction(work, revert);
}

void CommandGroupBase::Execute()
{
    RunAsUnit([this] { runChildren(true); });
}

void CommandGroupBase::Unexecute()
{
    RunAsUnit([this] { runChildren(false); });
}

void CommandGroupBase::RunChildrenThen(bool forward, const std::function<void()>& after)
{
    RunAsUnit([&] {
        runChildren(forward);
        try {
            after();
        } catch (...) {
            revertChildren(mCommandList.size(), forward);
            throw;
        }
    });
}

QString CommandGroupBase::Debug_GetDebugString() const
{
    const QString eol = fw::EndOfLine();
    QString out = QStringLiteral("DEBUG - ") + GetTimeStampString() + QStringLiteral(" Group Command: ")
                  + GetCommandActionString() + QStringLiteral(" User : ") + GetUserString() + eol;
    for (const CommandPtr& c : mCommandList)
        out += QString(10, QLatin1Char(' ')) + c->Debug_GetDebugString() + eol;
    return out;
}
